/*
 * Collects the period's request note: the holder's data, and the scores of installed power, staff
 * and covered surface with the E computed from them. It also holds the fixed fee, computed from
 * To, NCA and an Mre factor drawn from the period's summary, the fee to pay from the annual
 * turnover, and the responsible professional. Carga fills the boxes from the stored note, or sets
 * only a default To, and then recomputes Mre and the fixed fee. "Calcular Alicuota Fija" runs the
 * steps in turn, stopping at the first that leaves CalculoValido false, and shows the lower area
 * only at the end. "Siguiente >>" checks the boxes, recomputes everything and replaces the stored
 * note before FRenChe5.
 */
#include "renewal/FRenChe4.h"

#include "app/Module1.h"
#include "pages/Campo.h"
#include "pages/Diseno.h"
#include "pages/Resguardo.h"
#include "platform/db/Database.h"
#include "platform/ui/CursorEspera.h"
#include "platform/ui/Foco.h"
#include "platform/ui/Formato.h"
#include "platform/ui/Geometria.h"
#include "platform/ui/Mensajes.h"
#include "platform/ui/MovimientoCampos.h"
#include "renewal/CalculoTasa.h"
#include "renewal/Periodo.h"
#include "renewal/RegistraPantallas.h"
#include "tallix/TalEdit.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace quorvel {

using db::Currency;
namespace rv = renovacion;

namespace {

constexpr int kAncho = 9240;
constexpr int kAlto = 8400;
constexpr quint32 kGrisBoton = 0x8000000F; // system colour 15, button face

// The boxes the fee is computed into: never typed into, they pass the focus
// on at once (Mre back to NCA, the fixed fee to the turnover, the one per mil
// and the fee to pay to the professional's number).
constexpr int kCalculadas[] = {6, 7, 10, 11};
// Indexed in step with kCalculadas: the focus landing on box kCalculadas[k] goes on to box
// kDestinoCalculada[k], so box 7 sends it to box 9, past the hidden box 8.
constexpr int kDestinoCalculada[] = {5, 9, 12, 12};

// Captions in one column, boxes in the next, a row every 390 twips; the
// scores of the installed power, staff and surface in a framed grid beside
// them. The variable fee is never shown and takes no row.
const Pieza kPiezas[] = {
    {Tipo::Etiqueta, "Label1_0", 240, 720, 4500, 315, "Datos del Titular", 0, nullptr,
     Centrada | Negrita},
    {Tipo::Etiqueta, "Label1_1", 240, 1110, 2700, 315, "Cargo"},
    {Tipo::Texto, "Text1_0", 3000, 1080, 4500, 345, nullptr, 80, "Label1_1"},
    {Tipo::Etiqueta, "Label1_2", 240, 1500, 2700, 315, "Apellido y Nombres"},
    {Tipo::Texto, "Text1_1", 3000, 1470, 4500, 345, nullptr, 80, "Label1_2"},
    {Tipo::Etiqueta, "Label1_3", 240, 1890, 2700, 315, "D.N.I."},
    {Tipo::Numero, "IntText1_0", 3000, 1860, 1500, 345, nullptr, 0, "Label1_3", FondoVentana},
    {Tipo::Etiqueta, "Label1_4", 240, 2280, 2700, 315, "Potencia Instalada en HP"},
    {Tipo::Numero, "IntText1_1", 3000, 2250, 1500, 345, nullptr, 0, "Label1_4", FondoVentana},
    {Tipo::Etiqueta, "Label1_5", 240, 2670, 2700, 315, "Personal Total"},
    {Tipo::Numero, "IntText1_2", 3000, 2640, 1500, 345, nullptr, 0, "Label1_5", FondoVentana},
    {Tipo::Etiqueta, "Label1_6", 240, 3060, 2700, 315, "Superficie Cubierta"},
    {Tipo::Numero, "IntText1_3", 3000, 3030, 1500, 345, nullptr, 2, "Label1_6", FondoVentana},
    {Tipo::Etiqueta, "Label1_11", 240, 3450, 2700, 315, "Valor \"To\""},
    {Tipo::Numero, "IntText1_4", 3000, 3420, 1500, 345, nullptr, 2, "Label1_11", FondoVentana},
    {Tipo::Etiqueta, "Label1_12", 240, 3840, 2700, 315, "NCA"},
    {Tipo::Numero, "IntText1_5", 3000, 3810, 1500, 345, nullptr, 1, "Label1_12", FondoVentana},
    {Tipo::Etiqueta, "Label1_13", 240, 4230, 2700, 315, "Mre"},
    {Tipo::Numero, "IntText1_6", 3000, 4200, 1500, 345, nullptr, 1, "Label1_13"},
    {Tipo::Etiqueta, "Label1_8", 5760, 2280, 1500, 315, "Ehp"},
    {Tipo::Etiqueta, "Label1_9", 5760, 2670, 1500, 315, "Ep"},
    {Tipo::Etiqueta, "Label1_10", 5760, 3060, 1500, 315, "Es"},
    {Tipo::Etiqueta, "Label1_7", 5760, 3450, 1500, 315, "Valor de \"E\""},
    {Tipo::Boton, "Command1_2", 5760, 3840, 2460, 495, "Calcular Alicuota Fija"},
    {Tipo::Etiqueta, "Label1_14", 240, 4680, 2700, 315, "Alícuota Fija"},
    {Tipo::Numero, "IntText1_7", 3000, 4650, 1500, 345, nullptr, 2, "Label1_14"},
    {Tipo::Etiqueta, "Label1_15", 5760, 4680, 1500, 315, "Alícuota Variable", 0, nullptr, Oculta},
    {Tipo::Numero, "IntText1_8", 7320, 4650, 1500, 345, nullptr, 2, "Label1_15",
     FondoVentana | Oculta},
    {Tipo::Etiqueta, "Label1_16", 240, 5070, 2700, 315, "Facturación Anual"},
    {Tipo::Numero, "IntText1_9", 3000, 5040, 1500, 345, nullptr, 2, "Label1_16", FondoVentana},
    {Tipo::Etiqueta, "Label1_17", 240, 5460, 2700, 315, "Valor 1‰"},
    {Tipo::Numero, "IntText1_10", 3000, 5430, 1500, 345, nullptr, 2, "Label1_17"},
    {Tipo::Etiqueta, "Label1_18", 240, 5850, 2700, 315, "Tasa a Abonar"},
    {Tipo::Numero, "IntText1_11", 3000, 5820, 1500, 345, nullptr, 2, "Label1_18"},
    {Tipo::Etiqueta, "Label1_21", 240, 6240, 4500, 315, "Datos del Profesional Responsable", 0,
     nullptr, Centrada | Negrita},
    {Tipo::Etiqueta, "Label1_19", 240, 6630, 2700, 315, "Nº Registro Profesional"},
    {Tipo::Numero, "IntText1_12", 3000, 6600, 1500, 345, nullptr, 0, "Label1_19", FondoVentana},
    {Tipo::Etiqueta, "Label1_20", 240, 7020, 2700, 315, "Apellido y Nombres"},
    {Tipo::Texto, "Text1_2", 3000, 6990, 4500, 345, nullptr, 80, "Label1_20"},
    {Tipo::Boton, "Command1_1", kAncho - 1860, kAlto - 700, 1620, 495, "Siguiente >>"},
    {Tipo::Boton, "Command1_0", 240, kAlto - 700, 1620, 495, "<< Anterior"},
};

// A missing score is shown as "ERROR", which LeePuntaje cannot parse, so the failure carries into
// E as an empty optional.
QString Puntaje(std::optional<int> p) {
    return p ? QString::number(*p) : QStringLiteral("ERROR");
}

// Reads a score back from its label: "ERROR" or any other non-number gives nullopt, and "0" gives
// 0.
std::optional<int> LeePuntaje(const QLabel* etiqueta) {
    bool ok = false;
    const int v = etiqueta->text().toInt(&ok);
    return ok ? std::optional<int>(v) : std::nullopt;
}

} // namespace

FRenChe4::FRenChe4(QWidget* parent) : ui::PantallaCadena(parent) {
    PreparaPantallaRenovacion(this, QStringLiteral("FRenChe4"), kAncho, kAlto);
    LabelTitulo = CreaTituloRenovacion(this, QStringLiteral("NOTA DE SOLICITUD"), kAncho);
    Label3_0 = CreaEtiquetaPeriodo(this, kAncho);
    // Every name the loops below build (Label1_0 to Label1_21, Text1_0 to Text1_2, IntText1_0 to
    // IntText1_12 and Command1_0 to Command1_2) is placed by this table; the loop counts must
    // match it.
    Coloca(this, kPiezas);
    for (int i = 0; i < 22; ++i)
        Label1[i] = Control<QLabel>(this, QStringLiteral("Label1_%1").arg(i));
    for (int i = 0; i < 3; ++i) {
        Text1[i] = Control<QLineEdit>(this, QStringLiteral("Text1_%1").arg(i));
        QLineEdit* caja = Text1[i];
        ui::AlRecibirFoco(caja, [caja] { caja->selectAll(); });
    }
    for (int i = 0; i < 13; ++i) {
        IntText1[i] = Control<tallix::TalEdit>(this, QStringLiteral("IntText1_%1").arg(i));
        // The key is changed through the reference before the box takes it, so a typed '.' enters
        // as the comma the boxes use for decimals ("0,00").
        connect(IntText1[i], &tallix::TalEdit::KeyPress, this, [](qint16& KeyAscii) {
            if (KeyAscii == '.')
                KeyAscii = ',';
        });
    }
    for (int i = 0; i < 3; ++i)
        Command1[i] = Control<QPushButton>(this, QStringLiteral("Command1_%1").arg(i));
    // i is captured by value, so each button passes its own index.
    for (int i = 0; i < 3; ++i)
        connect(Command1[i], &QPushButton::clicked, this, [this, i] { Command1_Click(i); });

    // The four scores, blue and bold in a framed grid beside their captions.
    for (int i = 0; i < 4; ++i) {
        // Each score starts at "0"; row i sits 390 twips below the one before, level with its
        // caption: i = 3 gives 2280 + 1170 = 3450, the row of "Valor de "E"".
        Label2[i] = new QLabel(QStringLiteral("0"), this);
        Label2[i]->setObjectName(QStringLiteral("Label2_%1").arg(i));
        Label2[i]->setAlignment(Qt::AlignCenter);
        Label2[i]->setFrameShape(QFrame::Box);
        QFont f = font();
        f.setBold(true);
        Label2[i]->setFont(f);
        Label2[i]->setStyleSheet(QStringLiteral("color: #0000FF;"));
        Label2[i]->setGeometry(ui::RectTwips(7320, 2280 + i * 390, 900, 315));
    }

    // A hidden box of the same control as the others; Verifica writes the recomputed per-mil value
    // into it and reads it back, so that value goes through the same text formatting before the
    // comparison.
    IntText2 = new tallix::TalEdit(this);
    IntText2->setObjectName(QStringLiteral("IntText2"));
    IntText2->cargaPropiedades({{QStringLiteral("Text"), QStringLiteral("0,00")},
                                {QStringLiteral("Appearance"), tallix::TalEdit::Flat}});
    IntText2->hide();

    // The computed boxes keep the control's own grey and are left out of the
    // Tab order: Tab from NCA reaches "Calcular Alicuota Fija".
    for (int k = 0; k < 4; ++k) {
        tallix::TalEdit* calculada = IntText1[kCalculadas[k]];
        calculada->setBackColor(kGrisBoton);
        // Never typed into, so written by nobody else either (a reader): only
        // the computation writes them.
        calculada->setLocked(true);
        // Click focus only, on both the control and its inner text box, so Tab passes them by; a
        // click still focuses them, and the handler below moves the focus on.
        calculada->setFocusPolicy(Qt::ClickFocus);
        calculada->textBox()->setFocusPolicy(Qt::ClickFocus);
        tallix::TalEdit* destino = IntText1[kDestinoCalculada[k]];
        // Clicking Mre (box 6), for instance, sends the focus back to NCA (box 5).
        ui::AlRecibirFoco(calculada, [destino] { destino->setFocus(Qt::OtherFocusReason); });
    }

    // Both names are captioned "Apellido y Nombres": the professional's says whose it is.
    Nombra(Text1[2], QStringLiteral("Apellido y Nombres del Profesional Responsable"));

    // Enter goes to the next field and Esc to the one before, both consumed.
    auto* mov = new ui::MovimientoCampos(this);
    // Text1_0, Text1_1, the thirteen number boxes in index order, then Text1_2: the order that
    // Enter and Esc follow.
    QList<QWidget*> orden{Text1[0], Text1[1]};
    for (auto* caja : IntText1)
        orden.append(caja);
    orden.append(Text1[2]);
    mov->orden(orden);
    mov->alEnter(IntText1[7], IntText1[9]); // over the variable fee, never shown
    mov->alEsc(IntText1[9], IntText1[7]);
    // Enter in the professional's name goes back to the professional's number rather than on.
    mov->alEnter(Text1[2], IntText1[12]);

    // The upper area hides the result area when it gets the focus; the result
    // boxes work out the fee to pay when they lose it.
    for (int i = 0; i <= 6; ++i)
        ui::AlRecibirFoco(IntText1[i], [this] { EscondeCampos(); });
    // The holder's texts and the Calcular button also hide the result area, which only VerCampos
    // shows again, so the fee and "Siguiente >>" appear only right after a full calculation.
    for (int i = 0; i < 2; ++i)
        ui::AlRecibirFoco(Text1[i], [this] { EscondeCampos(); });
    ui::AlRecibirFoco(Command1[2], [this] { EscondeCampos(); });
    // Leaving any of boxes 9 to 12 rewrites boxes 9 to 11 from the turnover (box 9) and the fixed
    // fee (box 7).
    for (int i = 9; i <= 12; ++i)
        ui::AlPerderFoco(IntText1[i], [this] { CalculaTasaAPagar(); });
    Text1[0]->setFocus();
}

// Each box the note stores takes no more than its column of Calculo holds:
// the texts their characters, the whole numbers the digits of a Long.
void FRenChe4::LimitaALasColumnas() {
    // Pairs each column of Calculo that takes text or a whole number with the box that feeds it;
    // the amounts get no limit here.
    const QList<Campo> campos{
        Campo::De(QStringLiteral("Cargo"), Text1[0]),
        Campo::De(QStringLiteral("Apellido"), Text1[1]),
        Campo::De(QStringLiteral("DNI"), IntText1[0]),
        Campo::De(QStringLiteral("HP"), IntText1[1]),
        Campo::De(QStringLiteral("PT"), IntText1[2]),
        Campo::De(QStringLiteral("RegProf"), IntText1[12]),
        Campo::De(QStringLiteral("NombreProf"), Text1[2]),
    };
    const QString tabla = QStringLiteral("Calculo");
    // Runs inside Carga's guarded read, since it reads the table's column list from the database.
    LimitaCampos(campos, tabla, M().BaseE->columns(tabla));
}

// Text that does not parse reads as 0, so an empty DNI fails Verifica's "<= 0" check instead of
// raising an error.
qint64 FRenChe4::Entero(int i) const {
    return ui::LeeEntero(IntText1[i]->Text()).value_or(0);
}

// Amounts work the same way: unparsable text gives a raw value of 0.
Currency FRenChe4::Moneda(int i) const {
    return Currency::fromRaw(ui::LeeMoneda(IntText1[i]->Text()).value_or(0));
}

// Writes with four decimals, in the form Moneda() reads back through LeeMoneda.
void FRenChe4::EscribeMoneda(tallix::TalEdit* caja, Currency valor) {
    caja->setText(ui::FormatoMoneda(valor.raw(), QStringLiteral("0.0000")));
}

// All thirteen boxes go to "0", the hidden variable fee and the computed boxes included, and so do
// the four scores.
void FRenChe4::LimpiaCampos() {
    for (auto* caja : IntText1)
        caja->setText(QStringLiteral("0"));
    for (auto* etiqueta : Label2)
        etiqueta->setText(QStringLiteral("0"));
    for (auto* texto : Text1)
        texto->clear();
}

// Hides the result area, "Siguiente >>" (Command1[1]) included, so the note cannot be saved until
// a calculation shows it again.
void FRenChe4::EscondeCampos() {
    for (int i = 14; i <= 21; ++i)
        Label1[i]->hide();
    for (int i = 7; i <= 12; ++i)
        IntText1[i]->hide();
    Text1[2]->hide();
    Command1[1]->hide();
}

// The loops include box 8 and Label1_15, so the variable fee is hidden again after them.
void FRenChe4::VerCampos() {
    for (int i = 14; i <= 21; ++i)
        Label1[i]->show();
    for (int i = 7; i <= 12; ++i)
        IntText1[i]->show();
    Text1[2]->show();
    Command1[1]->show();
    // The variable fee is never on screen.
    IntText1[8]->hide();
    Label1[15]->hide();
}

// Each load starts from a blank form with the result area hidden.
bool FRenChe4::Carga() {
    LimpiaCampos();
    EscondeCampos();
    // These three go unchanged into the saved note, so they are reset here to keep an earlier
    // load's values out of a new note.
    cambiosMivra_ = 0;
    expediente_.clear();
    nroCHE_.clear();
    const Module1& m = M();
    std::optional<rv::NotaSolicitud> nota;
    // A failed guarded read makes Carga fail; the column limits are set inside the same guard.
    if (!Resguarda(Operacion::Lee, m.BaseE.get(), [&] {
            LimitaALasColumnas();
            nota = rv::LeeNota(*m.BaseE, m.IdEstActual, m.PeriodoActual);
        }))
        return false;
    // With no stored note, the form stays blank, with To set to 1 when NoIndustrial is -1 and to 5
    // otherwise.
    if (!nota) {
        IntText1[4]->setText(m.NoIndustrial == -1 ? QStringLiteral("1") : QStringLiteral("5"));
        return true;
    }
    const auto entero = [](tallix::TalEdit* caja, qint64 v) { caja->setText(QString::number(v)); };
    Text1[0]->setText(nota->cargo);
    Text1[1]->setText(nota->apellido);
    entero(IntText1[0], nota->dni);
    entero(IntText1[1], nota->hp);
    // Each score is computed right after its input is written, since it reads that box; CalculaE
    // comes after all three because it reads their labels.
    CalculaHP();
    entero(IntText1[2], nota->pt);
    CalculaPersonal();
    EscribeMoneda(IntText1[3], nota->supCub);
    CalculaSuperficie();
    CalculaE();
    EscribeMoneda(IntText1[4], nota->tasaTO);
    EscribeMoneda(IntText1[5], nota->nca);
    // The hidden variable fee is loaded so that saving writes it back unchanged.
    EscribeMoneda(IntText1[8], nota->variableA);
    EscribeMoneda(IntText1[9], nota->factAnual);
    EscribeMoneda(IntText1[10], nota->unoPorMil);
    EscribeMoneda(IntText1[11], nota->tasa);
    entero(IntText1[12], nota->regProf);
    Text1[2]->setText(nota->nombreProf);
    expediente_ = nota->expediente;
    nroCHE_ = nota->nroCHE;
    cambiosMivra_ = nota->cambiosMivra;
    // The stored Mre and fixed fee are not loaded, because CalculaMRE writes both afresh. Its
    // result becomes Carga's and is false only when the summary cannot be read; a missing E, To or
    // NCA shows a message and Carga still succeeds.
    return CalculaMRE();
}

// CalculoValido is overwritten with this step's result alone and not combined with earlier steps,
// so callers test it after each step.
void FRenChe4::CalculaHP() {
    const auto p = rv::PuntajeHP(Entero(1));
    Label2[0]->setText(Puntaje(p));
    CalculoValido = p.has_value();
}

void FRenChe4::CalculaPersonal() {
    const auto p = rv::PuntajePersonal(Entero(2));
    Label2[1]->setText(Puntaje(p));
    CalculoValido = p.has_value();
}

void FRenChe4::CalculaSuperficie() {
    const auto p = rv::PuntajeSuperficie(Moneda(3));
    Label2[2]->setText(Puntaje(p));
    CalculoValido = p.has_value();
}

// Reads the three scores back from their labels; any label showing "ERROR" reaches ValorE as
// nullopt.
void FRenChe4::CalculaE() {
    const auto e = rv::ValorE(LeePuntaje(Label2[0]), LeePuntaje(Label2[1]), LeePuntaje(Label2[2]));
    Label2[3]->setText(e ? ui::FormatoEntero(*e, QStringLiteral("##0")) : QStringLiteral("ERROR"));
    CalculoValido = e.has_value();
}

bool FRenChe4::CalculaMRE() {
    // Cleared first and set only at the end, so every early return leaves it false.
    CalculoValido = false;
    const Module1& m = M();
    rv::SumasResumen sumas;
    if (!Resguarda(Operacion::Lee, m.BaseE.get(),
                   [&] { sumas = rv::SumaResumen(*m.BaseE, m.IdEstActual, m.PeriodoActual); }))
        return false;
    // Mre is computed from the summary's two sums before any check, but written only once the
    // fixed fee is found.
    const Currency mre = rv::FactorMre(sumas.alta, sumas.baja);
    const std::optional<int> e = LeePuntaje(Label2[3]);
    // Missing values are reported one at a time, in the order E, To, NCA, with the focus put where
    // the value comes from: the HP box for E.
    switch (rv::VerificaAlicuota(e, Moneda(4), Moneda(5))) {
    case rv::FaltaAlicuota::ValorE:
        ui::MuestraAviso(QStringLiteral("FALTA CALCULAR EL VALOR 'E'"));
        IntText1[1]->setFocus();
        return true;
    case rv::FaltaAlicuota::ValorTo:
        ui::MuestraAviso(QStringLiteral("DEBE INGRESAR UN VALOR AL CAMPO Valor 'To'"));
        IntText1[4]->setFocus();
        return true;
    case rv::FaltaAlicuota::ValorNCA:
        ui::MuestraAviso(QStringLiteral("DEBE INGRESAR UN VALOR DE NCA"));
        IntText1[5]->setFocus();
        return true;
    case rv::FaltaAlicuota::Ninguna:
        break;
    }
    const auto fija = rv::AlicuotaFija(Moneda(4), *e, Moneda(5), mre);
    // A fee over the maximum leaves boxes 6 and 7 as they were.
    if (!fija) {
        ui::MuestraAviso(QStringLiteral("EL VALOR DE LA ALÍCUOTA FIJA EXCEDE EL MÁXIMO PERMITIDO"));
        return true;
    }
    EscribeMoneda(IntText1[6], mre);
    EscribeMoneda(IntText1[7], *fija);
    CalculoValido = true;
    return true;
}

void FRenChe4::CalculaTasaAPagar() {
    // Box 9 is rewritten too, with the turnover CalculaTasa returns.
    const rv::TasaAPagar t = rv::CalculaTasa(Moneda(9), Moneda(7));
    EscribeMoneda(IntText1[9], t.facturacion);
    EscribeMoneda(IntText1[10], t.unoPorMil);
    EscribeMoneda(IntText1[11], t.tasa);
}

// Checks run in order and stop at the first failure, whose message is the only one shown.
bool FRenChe4::Verifica() {
    const auto falla = [](const QString& texto) {
        ui::MuestraAviso(texto);
        return false;
    };
    if (Text1[0]->text().trimmed().isEmpty())
        return falla(QStringLiteral("DEBE INGRESAR EL CARGO DEL TITULAR"));
    if (Text1[1]->text().trimmed().isEmpty())
        return falla(QStringLiteral("DEBE INGRESAR EL NOMBRE Y APELLIDO DEL TITULAR"));
    if (Entero(0) <= 0)
        return falla(QStringLiteral("DEBE INGRESAR EL NUMERO DE D.N.I. DEL TITULAR"));
    if (Moneda(7) <= Currency())
        return falla(QStringLiteral("EL VALOR DE LA ALÍCUOTA FIJA NO PUEDE SER CERO O NEGATIVA"));
    if (Moneda(8) < Currency())
        return falla(QStringLiteral("EL VALOR DE LA ALÍCUOTA VARIABLE NO PUEDE SER NEGATIVA"));
    if (Moneda(9) < Currency())
        return falla(QStringLiteral("EL VALOR DE LA FACTURACIÓN ANUAL NO PUEDE SER NEGATIVO"));
    if (Moneda(10) < Currency())
        return falla(
            QStringLiteral("EL VALOR DEL UNO POR MIL DE LA FACTURACIÓN NO PUEDE SER NEGATIVO"));
    // A turnover of 0 skips this check. Otherwise the per mil is recomputed, written into the
    // hidden IntText2 and read back, so it is compared after the same formatting that box 10's
    // value went through.
    if (Moneda(9) != Currency()) {
        EscribeMoneda(IntText2, rv::UnoPorMil(Moneda(9)));
        const Currency fresco = Currency::fromRaw(ui::LeeMoneda(IntText2->Text()).value_or(0));
        if (fresco != Moneda(10))
            return falla(QStringLiteral(
                "EL CALCULO DEL UNO POR MIL NO COINCIDE CON EL VALOR DE LA FACTURACIÓN"));
    }
    if (Moneda(11) <= Currency())
        return falla(QStringLiteral("EL VALOR DE LA TASA A ABONAR NO PUEDE SER CERO O NEGATIVA"));
    if (Entero(12) <= 0)
        return falla(QStringLiteral("DEBE INGRESAR UN NÚMERO DE REGISTRO DE PROFESIONAL VÁLIDO"));
    if (Text1[2]->text().trimmed().isEmpty())
        return falla(QStringLiteral("DEBE INGRESAR EL NOMBRE DEL PROFESIONAL RESPONSABLE"));
    // Whole numbers beyond 32 bits cannot be stored.
    for (int i : {0, 1, 2, 12})
        if (Entero(i) > 2147483647LL || Entero(i) < -2147483647LL)
            return falla(QStringLiteral("EL VALOR INGRESADO ES DEMASIADO GRANDE"));
    return true;
}

// Button 0 goes back to FRenChe3, button 2 calculates and button 1 saves.
void FRenChe4::Command1_Click(int index) {
    if (index == 0) {
        pasaA(PantallaRenovacion(QStringLiteral("FRenChe3")));
        return;
    }
    if (index == 2) {
        // Each step runs only if the one before left CalculoValido true: an HP score that fails,
        // for instance, shows "ERROR" in its label and stops the chain, and the result area stays
        // hidden.
        CalculoValido = false;
        CalculaHP();
        if (CalculoValido)
            CalculaPersonal();
        if (CalculoValido)
            CalculaSuperficie();
        if (CalculoValido)
            CalculaE();
        // Its return value is not needed here: a failed read returns with CalculoValido still
        // false.
        if (CalculoValido)
            CalculaMRE();
        if (CalculoValido) {
            VerCampos();
            // The turnover is the first box of the result area now shown.
            IntText1[9]->setFocus();
        }
        return;
    }
    // The typed values are checked first, and then the whole chain reruns without stopping;
    // CalculaMRE resets CalculoValido, so the test below tells only whether its own step finished.
    if (!Verifica())
        return;
    CalculaHP();
    CalculaPersonal();
    CalculaSuperficie();
    CalculaE();
    // A summary that cannot be read has had its one message.
    if (!CalculaMRE())
        return;
    if (!CalculoValido) {
        ui::MuestraAviso(QStringLiteral("ERROR EN EL CALCULO DE LOS VALORES"));
        return;
    }
    // The fee is recomputed from the new fixed fee before the note is built.
    CalculaTasaAPagar();

    rv::NotaSolicitud n;
    n.cargo = Text1[0]->text();
    n.apellido = Text1[1]->text();
    // Verifica has kept these within 32 bits, so the narrowing keeps the value.
    n.dni = qint32(Entero(0));
    n.hp = qint32(Entero(1));
    // Scores are read back from their labels, as written by the chain just run.
    n.ehp = *LeePuntaje(Label2[0]);
    n.pt = qint32(Entero(2));
    n.ep = *LeePuntaje(Label2[1]);
    n.supCub = Moneda(3);
    n.es = *LeePuntaje(Label2[2]);
    n.e = *LeePuntaje(Label2[3]);
    n.tasaTO = Moneda(4);
    n.nca = Moneda(5);
    n.mre = Moneda(6);
    n.pesos = Moneda(7);
    n.variableA = Moneda(8);
    n.factAnual = Moneda(9);
    n.unoPorMil = Moneda(10);
    n.tasa = Moneda(11);
    n.regProf = qint32(Entero(12));
    n.nombreProf = Text1[2]->text();
    // The fields loaded by Carga and never shown go back as they were.
    n.cambiosMivra = cambiosMivra_;
    n.expediente = expediente_;
    n.nroCHE = nroCHE_;
    const Module1& m = M();
    bool reemplazada = false;
    // ReemplazaNota reports whether the stored note was replaced; a failed guard returns at once,
    // and a false result shows "ERROR DE PROCESO" and leaves the screen open.
    if (!Resguarda(Operacion::Graba, m.BaseE.get(), [&] {
            reemplazada = rv::ReemplazaNota(*m.BaseE, m.IdEstActual, m.PeriodoActual, n);
        }))
        return;
    if (!reemplazada) {
        ui::MuestraAviso(QStringLiteral("ERROR DE PROCESO"));
        return;
    }
    // Only a replaced note moves on.
    pasaA(PantallaRenovacion(QStringLiteral("FRenChe5")));
}

} // namespace quorvel
