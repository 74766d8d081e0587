/*
 * Shows the declaration of changes for the current establishment and period, read from and written
 * back to the single Calculo row picked by IdEstActual and PeriodoActual of the shared Module1.
 * Carga ticks one of the two boxes from CambiosMivra and fills the file and certificate numbers.
 * The boxes act as an exclusive pair through Check1_Click and Marca, so exactly one is ticked from
 * then on. "Siguiente >>" requires both numbers, updates the row, and moves on to FRenCheFinal;
 * "Salir" closes the chain without saving.
 */
#include "renewal/FRenChe5.h"

#include "app/Module1.h"
#include "pages/Diseno.h"
#include "platform/db/Database.h"
#include "platform/ui/Geometria.h"
#include "platform/ui/Mensajes.h"
#include "platform/ui/MovimientoCampos.h"
#include "renewal/Periodo.h"
#include "renewal/RegistraPantallas.h"

#include <QCheckBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace quorvel {

namespace {
// The screen size is in twips, like every RectTwips rectangle below; the buttons sit 840 twips
// above the bottom edge.
constexpr int kAncho = 8760;
constexpr int kAlto = 4680;
// Shown when the row cannot be opened, when it does not exist, and when the update finds no row to
// change.
const QString kFaltaCalculo = QStringLiteral("ERROR DE ARCHIVO DE CALCULO");
} // namespace

FRenChe5::FRenChe5(QWidget* parent) : ui::PantallaCadena(parent) {
    PreparaPantallaRenovacion(this, QStringLiteral("FRenChe5"), kAncho, kAlto);
    // The only screen of the renewal without a title band.
    setAccessibleName(QStringLiteral("Declaración de Modificaciones"));
    Label3_0 = CreaEtiquetaPeriodo(this, kAncho);
    const char* const leyendas[4] = {
        "Manifiesto que las modificaciones producidas se encuentran detalladas en las planillas "
        "que adjunto a la presente",
        "Manifiesto no existir modificaciones con respecto a la declaración jurada presentada el "
        "año anterior",
        "N° de Expediente donde se encuentra la Declaración Jurada",
        "N° de Certificado de Habilitación Especial"};
    // Label1(0) and Label1(1) are the two declarations, and Label1(2) and Label1(3) are the
    // captions of the two boxes.
    for (int i = 0; i < 4; ++i) {
        Label1[i] = new QLabel(QString::fromUtf8(leyendas[i]), this);
        Label1[i]->setObjectName(QStringLiteral("Label1_%1").arg(i));
        // The two declarations take two lines; the captions of the boxes one.
        Label1[i]->setWordWrap(i < 2);
    }
    for (int i = 0; i < 2; ++i) {
        Check1[i] = new QCheckBox(this);
        Check1[i]->setObjectName(QStringLiteral("Check1_%1").arg(i));
        // The pair keeps its own state: a click is handled by Check1_Click.
        Check1[i]->setCheckable(true);
        connect(Check1[i], &QCheckBox::clicked, this, [this, i] { Check1_Click(i); });
        Text1[i] = new QLineEdit(this);
        Text1[i]->setObjectName(QStringLiteral("Text1_%1").arg(i));
        // The file number takes at most 20 characters and the certificate number at most 30.
        Text1[i]->setMaxLength(i == 0 ? 20 : 30);
        ui::TomaComoTecleado(Text1[i]);
        QLineEdit* caja = Text1[i];
        // Uppercases as the user types and puts the cursor back where it was. textEdited is not
        // emitted by setText, so this handler does not call itself again.
        connect(caja, &QLineEdit::textEdited, this, [caja](const QString& texto) {
            const int cursor = caja->cursorPosition();
            caja->setText(texto.toUpper());
            caja->setCursorPosition(cursor);
        });
        // The filter lets Return, Enter and Escape jump between the two boxes.
        caja->installEventFilter(this);
    }
    Command1[0] = new QPushButton(QStringLiteral("Salir"), this);
    Command1[1] = new QPushButton(QStringLiteral("Siguiente >>"), this);
    for (int i = 0; i < 2; ++i) {
        Command1[i]->setObjectName(QStringLiteral("Command1_%1").arg(i));
        connect(Command1[i], &QPushButton::clicked, this, [this, i] { Command1_Click(i); });
    }
    // The pairs are placed crosswise: Check1(0) goes with Label1(1), the "no changes" declaration,
    // and stands on top; Check1(1) goes with Label1(0), "changes detailed", and stands below it.
    Check1[0]->setGeometry(ui::RectTwips(240, 720, 300, 300));
    Label1[1]->setGeometry(ui::RectTwips(660, 660, kAncho - 900, 480));
    Check1[1]->setGeometry(ui::RectTwips(240, 1320, 300, 300));
    Label1[0]->setGeometry(ui::RectTwips(660, 1260, kAncho - 900, 480));
    Label1[2]->setGeometry(ui::RectTwips(240, 2040, 5280, 285));
    Text1[0]->setGeometry(ui::RectTwips(5520, 2000, 3000, 345));
    Label1[3]->setGeometry(ui::RectTwips(240, 2580, 5280, 285));
    Text1[1]->setGeometry(ui::RectTwips(5520, 2540, 3000, 345));
    Rotula(Check1[0], Label1[1]);
    Rotula(Check1[1], Label1[0]);
    Rotula(Text1[0], Label1[2]);
    Rotula(Text1[1], Label1[3]);
    Command1[0]->setGeometry(ui::RectTwips(240, kAlto - 840, 1620, 495));
    Command1[1]->setGeometry(ui::RectTwips(kAncho - 1860, kAlto - 840, 1620, 495));
}

// Both boxes are set explicitly, so the pair cannot end up with both or neither ticked whatever
// state the click left.
void FRenChe5::Marca(int index) {
    Check1[index]->setChecked(true);
    Check1[1 - index]->setChecked(false);
    // The caption beside the ticked box is bold: Label1(1) goes with Check1(0).
    QFont negrita = font();
    negrita.setBold(true);
    QFont normal = font();
    normal.setBold(false);
    Label1[1]->setFont(index == 0 ? negrita : normal);
    Label1[0]->setFont(index == 1 ? negrita : normal);
}

bool FRenChe5::Carga() {
    const Module1& m = M();
    db::Recordset rs;
    try {
        rs.open(*m.BaseE, QStringLiteral("SELECT * FROM Calculo WHERE IdEst = ? AND Periodo = ?"),
                {m.IdEstActual, m.PeriodoActual}, db::RecordsetKind::Snapshot);
    } catch (const db::DbError& e) {
        ui::MuestraAviso(kFaltaCalculo + QStringLiteral(": ") + e.message());
        return false;
    }
    if (rs.Eof()) {
        ui::MuestraAviso(kFaltaCalculo);
        return false;
    }
    // Zero ticks "no changes" (box 0); any other value, not only 1, ticks box 1.
    Marca(rs.field(QStringLiteral("CambiosMivra")).toLong() == 0 ? 0 : 1);
    Text1[0]->setText(rs.field(QStringLiteral("Expediente")).toText().trimmed());
    Text1[1]->setText(rs.field(QStringLiteral("NroCHE")).toText().trimmed());
    return true;
}

void FRenChe5::Check1_Click(int index) {
    // Clicking the ticked box ticks the other: one of them is always ticked.
    // (The click has already flipped the box clicked.)
    Marca(Check1[index]->isChecked() ? index : 1 - index);
}

// Escape only moves focus here: it is consumed and never reaches the base class. Every other key
// and every other object falls through to PantallaCadena.
bool FRenChe5::eventFilter(QObject* objeto, QEvent* evento) {
    if (evento->type() == QEvent::KeyPress) {
        const int tecla = static_cast<QKeyEvent*>(evento)->key();
        const bool mueve =
            tecla == Qt::Key_Return || tecla == Qt::Key_Enter || tecla == Qt::Key_Escape;
        for (int i = 0; i < 2; ++i)
            if (objeto == Text1[i] && mueve) {
                Text1[1 - i]->setFocus();
                return true;
            }
    }
    return ui::PantallaCadena::eventFilter(objeto, evento);
}

void FRenChe5::Command1_Click(int index) {
    if (index == 0) {
        cierraCadena();
        return;
    }
    // The file number is checked before the certificate number. Text made only of spaces counts as
    // empty, and the same trimmed text is what gets saved.
    if (Text1[0]->text().trimmed().isEmpty()) {
        ui::MuestraAviso(QStringLiteral("DEBE INGRESAR EL NÚMERO DE EXPEDIENTE DONDE SE "
                                        "ENCUENTRA LA DECLARACIÓN JURADA"));
        return;
    }
    if (Text1[1]->text().trimmed().isEmpty()) {
        ui::MuestraAviso(QStringLiteral("DEBE INGRESAR EL NÚMERO DE CERTIFICADO DE "
                                        "HABILITACIÓN ESPECIAL DEL AÑO ANTERIOR"));
        return;
    }
    const Module1& m = M();
    int cambiadas = 0;
    try {
        // The rowid subquery with LIMIT 1 changes a single row even if several share the same
        // establishment and period. CambiosMivra is written as 1 only when box 1 ("changes
        // detailed") is ticked, the reverse of how Carga reads it.
        cambiadas = m.BaseE->exec(
            QStringLiteral("UPDATE Calculo SET CambiosMivra = ?, Expediente = ?, NroCHE = ?"
                           " WHERE rowid = (SELECT rowid FROM Calculo WHERE IdEst = ?"
                           " AND Periodo = ? LIMIT 1)"),
            {Check1[1]->isChecked() ? 1 : 0, Text1[0]->text().trimmed(), Text1[1]->text().trimmed(),
             m.IdEstActual, m.PeriodoActual});
    } catch (const db::DbError& e) {
        ui::MuestraAviso(QStringLiteral("ERROR AL GRABAR LA DECLARACIÓN DE CAMBIOS: ") +
                         e.message());
        return;
    }
    // No row changed means the row read by Carga is gone, so the chain is closed rather than
    // moving on.
    if (cambiadas == 0) {
        ui::MuestraAviso(kFaltaCalculo);
        cierraCadena();
        return;
    }
    pasaA(PantallaRenovacion(QStringLiteral("FRenCheFinal")));
}

} // namespace quorvel
