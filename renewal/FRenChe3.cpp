/*
 * Lists the period's kilos per residue, read by renovacion::LeeResumen into residuos_, which LV1
 * follows row for row, so the selected row indexes residuos_. The selected residue's analytic
 * technique can be edited in Text1_0, which writes back only into residuos_ and LV1, and its
 * constituents can be listed in LV2. "Siguiente >>" hands residuos_, edits included, to
 * renovacion::ReconstruyeResumen. Depending on the result, the screen moves on to FRenChe4, stays
 * with a message, or closes the chain. The technique box, its label, LV2 and the constituents
 * button are shown and hidden as the focus moves between the list and the box.
 */
#include "renewal/FRenChe3.h"

#include "app/Module1.h"
#include "pages/Diseno.h"
#include "platform/db/Database.h"
#include "platform/ui/CursorEspera.h"
#include "platform/ui/Foco.h"
#include "platform/ui/Formato.h"
#include "platform/ui/Geometria.h"
#include "platform/ui/ListaVista.h"
#include "platform/ui/Mensajes.h"
#include "platform/ui/MovimientoCampos.h"
#include "renewal/Periodo.h"
#include "renewal/RegistraPantallas.h"

#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace quorvel {

using renovacion::EstadoReconstruccion;

namespace {

// Width and height passed to PreparaPantallaRenovacion; the lists and the technique box are sized
// from the width.
constexpr int kAncho = 11880;
constexpr int kAlto = 8280;
// Kilos with thousands separators and two decimals, used in both lists.
const QString kKilos = QStringLiteral("###,###,##0.00");

// Formats a Currency from its raw value with kKilos.
QString Kilos(db::Currency c) {
    return ui::FormatoMoneda(c.raw(), kKilos);
}

} // namespace

FRenChe3::FRenChe3(QWidget* parent) : ui::PantallaCadena(parent) {
    PreparaPantallaRenovacion(this, QStringLiteral("FRenChe3"), kAncho, kAlto);
    LabelTitulo = CreaTituloRenovacion(this, QStringLiteral("RESUMEN DE OPERACIONES"), kAncho);
    Label3_0 = CreaEtiquetaPeriodo(this, kAncho);

    // LV1's five columns must stay in the order Carga fills them; column 2, the technique, is
    // rewritten by Text1_0_Enter.
    LV1 = new ui::ListaVista(this);
    LV1->setObjectName(QStringLiteral("LV1"));
    LV1->setAccessibleName(QStringLiteral("Residuos"));
    LV1->agregaColumna(QStringLiteral("Residuo"), 900);
    LV1->agregaColumna(QStringLiteral("Descripción del Residuo"), 3600);
    LV1->agregaColumna(QStringLiteral("Técnica Analítica"), 3600);
    LV1->agregaColumna(QStringLiteral("Total Kilos"), 1500, ui::Alineacion::Derecha);
    LV1->agregaColumna(QStringLiteral("Res.643"), 1500, ui::Alineacion::Derecha);
    LV1->setGeometry(ui::RectTwips(120, 960, kAncho - 240, 2760));
    ui::AlRecibirFoco(LV1, [this] { ListaConFoco(); });

    Label1_0 = new QLabel(QStringLiteral("Técnica Analítica"), this);
    Label1_0->setObjectName(QStringLiteral("Label1_0"));
    Label1_0->setGeometry(ui::RectTwips(120, 3840, 2000, 285));
    Text1_0 = new QLineEdit(this);
    Text1_0->setObjectName(QStringLiteral("Text1_0"));
    Text1_0->setMaxLength(200);
    ui::TomaComoTecleado(Text1_0);
    Text1_0->setGeometry(ui::RectTwips(2160, 3780, kAncho - 2280, 345));
    // textEdited fires only on user edits, so the setText here does not call the handler again.
    // setText moves the cursor to the end, so the position is put back: typing "a" after the first
    // letter of "ABC" gives "AaBC", which becomes "AABC" with the cursor after the new letter.
    connect(Text1_0, &QLineEdit::textEdited, this, [this](const QString& texto) {
        const int cursor = Text1_0->cursorPosition();
        Text1_0->setText(texto.toUpper());
        Text1_0->setCursorPosition(cursor);
    });
    // The filter takes Enter and Esc in this box; see eventFilter.
    Text1_0->installEventFilter(this);
    Rotula(Text1_0, Label1_0);
    // Editing the technique hides LV2 and the constituents button; ListaConFoco puts the button
    // back when LV1 gets the focus again.
    ui::AlRecibirFoco(Text1_0, [this] {
        Label1_0->show();
        LV2->hide();
        Command1_1->hide();
    });

    // LV2's seven columns must stay in the order Command1_Click fills them.
    LV2 = new ui::ListaVista(this);
    LV2->setObjectName(QStringLiteral("LV2"));
    LV2->setAccessibleName(QStringLiteral("Constituyentes"));
    LV2->agregaColumna(QStringLiteral("Constituyente"), 1200);
    LV2->agregaColumna(QStringLiteral("Detalle"), 3000);
    LV2->agregaColumna(QStringLiteral("Tipo"), 1300);
    LV2->agregaColumna(QStringLiteral("Total Kilos"), 1500, ui::Alineacion::Derecha);
    LV2->agregaColumna(QStringLiteral("Peligrosidad"), 1100);
    LV2->agregaColumna(QStringLiteral("Relación Producto"), 2000);
    LV2->agregaColumna(QStringLiteral("CodConstituyente"), 1300);
    LV2->setGeometry(ui::RectTwips(120, 4260, kAncho - 240, 2760));

    Command1_0 = new QPushButton(
        QStringLiteral("Ingresar o Modificar el Detalle de la Técnica Analítica"), this);
    Command1_0->setObjectName(QStringLiteral("Command1_0"));
    Command1_0->setGeometry(ui::RectTwips(120, 7200, 4620, 495));
    Command1_1 =
        new QPushButton(QStringLiteral("Ver Detalle de los Constituyentes del Residuo"), this);
    Command1_1->setObjectName(QStringLiteral("Command1_1"));
    Command1_1->setGeometry(ui::RectTwips(4830, 7200, 4020, 495));
    Command2_0 = new QPushButton(QStringLiteral("<< Anterior"), this);
    Command2_0->setObjectName(QStringLiteral("Command2_0"));
    Command2_0->setGeometry(ui::RectTwips(8940, 7200, 1380, 495));
    Command2_1 = new QPushButton(QStringLiteral("Siguiente >>"), this);
    Command2_1->setObjectName(QStringLiteral("Command2_1"));
    Command2_1->setGeometry(ui::RectTwips(10410, 7200, 1380, 495));
    // Each button passes its index, which Command1_Click and Command2_Click branch on.
    connect(Command1_0, &QPushButton::clicked, this, [this] { Command1_Click(0); });
    connect(Command1_1, &QPushButton::clicked, this, [this] { Command1_Click(1); });
    connect(Command2_0, &QPushButton::clicked, this, [this] { Command2_Click(0); });
    connect(Command2_1, &QPushButton::clicked, this, [this] { Command2_Click(1); });
}

// The screen opens with only the list and the buttons: the editor and LV2 stay hidden until asked
// for.
bool FRenChe3::Carga() {
    Label1_0->hide();
    Text1_0->hide();
    LV2->hide();
    ui::CursorEspera espera;
    const Module1& m = M();
    std::optional<std::vector<renovacion::ResiduoResumen>> filas;
    // A database error and a missing result are reported separately, and either makes Carga fail;
    // the wait cursor is restored first so the message is not shown under it.
    try {
        filas =
            renovacion::LeeResumen(*m.BaseE, m.IdEstActual, m.PeriodoActual, m.NoIndustrial == -1);
    } catch (const db::DbError& e) {
        espera.restaura();
        ui::MuestraAviso(QStringLiteral("ERROR AL LEER EL LIBRO DE OPERACIONES: ") + e.message());
        return false;
    }
    // An empty vector is not this case: it passes and leaves LV1 without rows.
    if (!filas) {
        espera.restaura();
        ui::MuestraAviso(QStringLiteral("ERROR DE SISTEMA - INSUMO POR OTRO PROCESO"));
        return false;
    }
    // Row i of LV1 is added from residuos_[i], which Seleccionado relies on.
    residuos_ = std::move(*filas);
    for (const auto& r : residuos_)
        LV1->agregaFila({ui::FormatoEntero(r.residuo, QStringLiteral("######0")), r.descripcion,
                         r.tecnica, Kilos(r.totalKilos), Kilos(r.res643)});
    return true;
}

// Gives -1 when LV1 has no current row or its index falls outside residuos_; otherwise gives the
// index into residuos_.
int FRenChe3::Seleccionado() const {
    const int fila = LV1->indexOfTopLevelItem(LV1->currentItem());
    return fila >= 0 && fila < int(residuos_.size()) ? fila : -1;
}

// Returning to the list hides the technique editor and LV2 and shows both buttons again.
void FRenChe3::ListaConFoco() {
    Text1_0->hide();
    Label1_0->hide();
    Command1_0->show();
    Command1_1->show();
    LV2->hide();
}

void FRenChe3::Command1_Click(int index) {
    // With an empty list there is no row to act on: nothing happens.
    const int fila = Seleccionado();
    if (fila < 0)
        return;
    // Button 0 loads the selected residue's technique, trimmed, into the box; giving the box the
    // focus runs its focus handler, which shows the label and hides LV2.
    if (index == 0) {
        Text1_0->setText(residuos_[fila].tecnica.trimmed());
        Text1_0->show();
        Text1_0->setFocus();
        return;
    }
    // Cleared before the read, so a failed read leaves LV2 empty and hidden, with only the
    // message.
    LV2->limpia();
    const Module1& m = M();
    try {
        // The residue's total kilos go along with its number. In the rows, a type or a danger of 0
        // shows "NO ESPECIAL" or "BAJA", any other value "ESPECIAL" or "ALTA", and an empty
        // product relation shows a single space.
        const auto constituyentes =
            renovacion::ConstituyentesDeResiduo(*m.BaseE, m.IdEstActual, residuos_[fila].residuo,
                                                residuos_[fila].totalKilos, m.NoIndustrial == -1);
        for (const auto& c : constituyentes)
            LV2->agregaFila(
                {ui::FormatoEntero(c.idConstituyente, QStringLiteral("######0")), c.detalle,
                 c.tipo == 0 ? QStringLiteral("NO ESPECIAL") : QStringLiteral("ESPECIAL"),
                 Kilos(c.kilos.dosDecimales),
                 c.peligrosidad == 0 ? QStringLiteral("BAJA") : QStringLiteral("ALTA"),
                 c.rProducto.isEmpty() ? QStringLiteral(" ") : c.rProducto,
                 ui::FormatoEntero(c.codConstituyente, QStringLiteral("#####0"))});
    } catch (const db::DbError& e) {
        ui::MuestraAviso(QStringLiteral("ERROR AL LEER LOS CONSTITUYENTES: ") + e.message());
        return;
    }
    LV2->show();
    // The list the button shows takes the focus, so that the keyboard reaches
    // it: Tab on from the buttons would come round to LV1, which hides it.
    LV2->setFocus(Qt::OtherFocusReason);
}

// Nothing is written to the database here: the text goes into residuos_ and LV1 column 2, and is
// stored only when "Siguiente >>" rebuilds the summary. An empty or all-blank box is kept as " ".
// With no row selected, the text is dropped and only the focus returns.
void FRenChe3::Text1_0_Enter() {
    const int fila = Seleccionado();
    if (fila >= 0) {
        const QString texto = Text1_0->text().trimmed();
        residuos_[fila].tecnica = texto.isEmpty() ? QStringLiteral(" ") : texto;
        LV1->item(fila)->setText(2, residuos_[fila].tecnica);
    }
    LV1->setFocus();
    ListaConFoco();
}

// Drops what was typed; residuos_ keeps the previous technique, which the box loads again next
// time.
void FRenChe3::Text1_0_Esc() {
    LV1->setFocus();
    ListaConFoco();
}

// Returning true consumes Return, keypad Enter and Esc, so the line edit never sees them; every
// other event goes on to the base class.
bool FRenChe3::eventFilter(QObject* objeto, QEvent* evento) {
    if (objeto == Text1_0 && evento->type() == QEvent::KeyPress) {
        const int tecla = static_cast<QKeyEvent*>(evento)->key();
        if (tecla == Qt::Key_Return || tecla == Qt::Key_Enter) {
            Text1_0_Enter();
            return true;
        }
        if (tecla == Qt::Key_Escape) {
            Text1_0_Esc();
            return true;
        }
    }
    return ui::PantallaCadena::eventFilter(objeto, evento);
}

// "<< Anterior" goes back with no write, so a technique edited here is not stored unless the
// summary is rebuilt.
void FRenChe3::Command2_Click(int index) {
    if (index == 0) {
        pasaA(PantallaRenovacion(QStringLiteral("FRenChe2")));
        return;
    }
    ui::CursorEspera espera;
    const Module1& m = M();
    renovacion::Reconstruccion r;
    try {
        r = renovacion::ReconstruyeResumen(*m.BaseE, m.IdEstActual, m.PeriodoActual, residuos_,
                                           m.NoIndustrial == -1);
    } catch (const db::DbError& e) {
        // Rolled back: the summary of the last rebuild stays; the screen stays open.
        espera.restaura();
        ui::MuestraAviso(QStringLiteral("ERROR AL GRABAR EL RESUMEN: ") + e.message());
        return;
    }
    // Restored before any message or move to another screen.
    espera.restaura();
    // Only Hecha moves on; a missing technique keeps the screen open and names the residue; the
    // two summary errors close the whole chain.
    switch (r.estado) {
    case EstadoReconstruccion::Hecha:
        pasaA(PantallaRenovacion(QStringLiteral("FRenChe4")));
        return;
    case EstadoReconstruccion::FaltaTecnica:
        ui::MuestraAviso(QStringLiteral("DEBE INDICAR LA TÉCNICA ANALÍTICA DEL RESIDUO Nº ") +
                         ui::FormatoEntero(r.residuo, QStringLiteral("#####0")));
        return;
    case EstadoReconstruccion::ErrorConstituyentes:
        ui::MuestraAviso(QStringLiteral("ERROR EN EL ARMADO DEL RESUMEN CON LOS CONSTITUYENTES"));
        cierraCadena();
        return;
    case EstadoReconstruccion::ErrorResumen:
        ui::MuestraAviso(QStringLiteral("ERROR DE RESUMEN EN EL RESIDUO") +
                         ui::FormatoEntero(r.residuo, QStringLiteral("#####0")));
        cierraCadena();
        return;
    }
}

} // namespace quorvel
