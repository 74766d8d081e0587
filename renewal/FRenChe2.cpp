/*
 * Builds the operations-book screen for residues that are generated but not treated, on the same
 * LibroOperaciones base as FRenChe1. It has no withdrawal, manifest or registration boxes: those
 * columns are written as fixed zeros and shown blank or as 0 in the list. The combo's answer is
 * stored as its index in "Insumo". That answer sets the caption of the container text box through
 * Combo1_Click, and it picks which of two save checks names the empty text. The caption is
 * refreshed when the edit area opens for a new or a changed row, and whenever the user picks an
 * answer.
 */
#include "renewal/FRenChe2.h"

#include "app/Module1.h"
#include "pages/Diseno.h"
#include "platform/db/Recordset.h"
#include "platform/ui/DateBox.h"
#include "platform/ui/Formato.h"
#include "platform/ui/MovimientoCampos.h"
#include "renewal/Periodo.h"
#include "renewal/RegistraPantallas.h"
#include "tallix/TalEdit.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>

namespace quorvel {

namespace {

// Same width as FRenChe1, on a shorter screen with fewer boxes to place.
constexpr int kAncho = 11880;
constexpr int kAlto = 7800;
// The two captions of Label1_4: the container while the answer is "NO", the receiving company
// otherwise.
const QString kContenedor = QStringLiteral("Tipo y Capacidad del Contenedor");
const QString kEmpresa = QStringLiteral("Empresa que recibió el Residuo");

// The combo's items come in the order "NO|SI", so index 0 is "NO" and index 1 is "SI", as Insumo()
// and the "Res. 643" column expect.
const Pieza kPiezas[] = {
    {Tipo::Marco, "Shape1", 120, 1020, 11640, 2100},
    {Tipo::Etiqueta, "Label1_1", 240, 1140, 2280, 255, "Identificación del Residuo"},
    {Tipo::Numero, "IntText1_1", 240, 1395, 1500, 315, "0", 0, "Label1_1"},
    {Tipo::Etiqueta, "Label1_5", 2640, 1140, 3720, 255,
     "¿ Utilizado como Insumo de Otro Proceso ?"},
    {Tipo::Combo, "Combo1", 2640, 1395, 1200, 315, "NO|SI", 0, "Label1_5"},
    {Tipo::Etiqueta, "Label1_2", 6480, 1140, 2040, 255, "Kgr. de Residuo Total"},
    {Tipo::Numero, "IntText1_2", 6480, 1395, 1800, 315, "0,00", 2, "Label1_2"},
    {Tipo::Etiqueta, "Label1_3", 240, 1800, 4320, 255,
     "Fecha de Ingreso al Almacenamiento Transitorio"},
    {Tipo::Fecha, "DateText1_1", 240, 2055, 1500, 315, nullptr, 0, "Label1_3"},
    {Tipo::Etiqueta, "Label3_1", 4680, 2085, 6960, 255, "Detalle", 0, nullptr, Negrita},
    {Tipo::Etiqueta, "Label1_4", 240, 2460, 4000, 255, "Tipo y Capacidad del Contenedor"},
    {Tipo::Texto, "Text1", 240, 2715, 11400, 285, nullptr, 200, "Label1_4"},
};

// The columns a generated waste leaves at 0.
const char* const kEnCero[] = {"Transportista", "Tratador", "CertTratador", "DispoFinal",
                               "CertDispoFinal"};
// Runs parallel to kEnCero: header k titles the column kEnCero[k].
const char* const kEncabezadosEnCero[] = {"Transportista", "Tratador", "Cert.Trat.", "Disp.Final",
                                          "Cert.Disp.Final"};

} // namespace

FRenChe2::FRenChe2(QWidget* parent) : LibroOperaciones(parent) {
    PreparaPantallaRenovacion(this, QStringLiteral("FRenChe2"), kAncho, kAlto);
    // The title label is renamed LabelTitulo_0 so that it and the band below it, LabelTitulo_1,
    // can be told apart.
    labelTitulo_[0] = CreaTituloRenovacion(this, QStringLiteral("Libro de Operaciones"), kAncho);
    labelTitulo_[0]->setObjectName(QStringLiteral("LabelTitulo_0"));
    labelTitulo_[1] = BandaTitulo(
        this, QStringLiteral("LabelTitulo_1"),
        QStringLiteral("Residuos Generados (NO Tratados ó Utilizado como Insumo de otro Proceso)"),
        QRect(0, 555, kAncho, 405), 10);
    CreaEtiquetaPeriodo(this, kAncho);
    Coloca(this, kPiezas);
    combo1_ = Control<QComboBox>(this, QStringLiteral("Combo1"));
    label1_4_ = Control<QLabel>(this, QStringLiteral("Label1_4"));
    // With no date box on this screen, the residue number is the first field; the chain runs back
    // to FRenChe1 and on to FRenChe3.
    PreparaLibro({.tratados = false,
                  .piezas = kPiezas,
                  .primerCampo = "IntText1_1",
                  .yBotones = 3240,
                  .yLista = 3780,
                  .altoLista = 3300,
                  .anterior = QStringLiteral("FRenChe1"),
                  .siguiente = QStringLiteral("FRenChe3")});
    // Nine characters for the residue number and twelve for the kilos, the same limits FRenChe1
    // sets.
    IntText1_1()->setMaxLength(9);
    IntText1_2()->setMaxLength(12);

    // Fields, in the order the row is written: no withdrawal, no manifest and
    // no registrations; the answer stored as its index (0 "NO", 1 "SI").
    campo(Campo::Valor(QStringLiteral("FechaRetiro"), [] { return db::Value::fecha(0.0); }));
    // Written as constants, because this screen has no boxes for these columns.
    campo(Campo::Valor(QStringLiteral("Manifesto"), [] { return db::Value(0); }));
    CampoResiduo();
    CamposAlmacen();
    // Each of the five registrations is written as 0.
    for (const char* columna : kEnCero)
        campo(Campo::Valor(QLatin1String(columna), [] { return db::Value(0); }));
    campo(Campo::De(QStringLiteral("Insumo"), combo1_));

    using ui::Alineacion;
    // A row whose stored day count is 0, as this screen writes it, shows a single space as its
    // date; any other day count is formatted as on FRenChe1.
    columna({.encabezado = QStringLiteral("Retiro"),
             .anchoTwips = 1100,
             .alCargar =
                 [](const db::Recordset& rs) {
                     const double dias = rs.field(QStringLiteral("FechaRetiro")).toDias();
                     return dias == 0 ? QStringLiteral(" ") : ui::FormatoFecha(dias);
                 },
             .alGrabar = [] { return QStringLiteral(" "); }});
    // The manifest cell is blank on load whatever the column holds, and a saved row shows "0".
    columna({.encabezado = QStringLiteral("Manifiesto"),
             .anchoTwips = 1100,
             .alineacion = Alineacion::Derecha,
             .alCargar = [](const db::Recordset&) { return QStringLiteral(" "); },
             .alGrabar = [] { return QStringLiteral("0"); }});
    ColumnaAuditoria();
    ColumnasResiduo();
    // These columns read the stored value in the ########0 format, so a stored 0 shows as "0"; a
    // saved row shows "0" too.
    for (int k = 0; k < 5; ++k)
        columna({.encabezado = QLatin1String(kEncabezadosEnCero[k]),
                 .anchoTwips = 1300,
                 .alineacion = Alineacion::Derecha,
                 .columna = QLatin1String(kEnCero[k]),
                 .formato = QStringLiteral("########0"),
                 .alGrabar = [] { return QStringLiteral("0"); }});
    // Any stored Insumo other than 1 shows "NO"; a saved row shows the combo's own text.
    columna({.encabezado = QStringLiteral("Res. 643"),
             .anchoTwips = 900,
             .alCargar =
                 [](const db::Recordset& rs) {
                     return rs.field(QStringLiteral("Insumo")).toLong() == 1 ? QStringLiteral("SI")
                                                                             : QStringLiteral("NO");
                 },
             .alGrabar = [this] { return combo1_->currentText(); }});

    // Checks of Grabar, in order.
    chequeo(ChequeoResiduoPositivo());
    chequeo(ChequeoKilosPositivos());
    // An empty text: the message names what the box holds for the answer given.
    chequeo({[this] { return Insumo() && EnBlanco(Text1()); },
             QStringLiteral("DEBE INDICAR LA EMPRESA A QUIEN ENTREGO EL RESIDUO")});
    // The two checks split on the answer, so an empty text triggers exactly one of them: with "SI"
    // the company message, with "NO" the container message.
    chequeo({[this] { return !Insumo() && EnBlanco(Text1()); },
             QStringLiteral("DEBE INDICAR EL TIPO Y CAPACIDAD DEL CONTENEDOR")});
    for (const Chequeo& c : ChequeosAlmacen())
        chequeo(c);
    for (const Chequeo& c : ChequeosResiduo())
        chequeo(c);

    // The caption follows the answer each time the edit area is shown.
    alEntrar(EnAlta, [this] { Combo1_Click(); });
    // On a changed row, the "Detalle" label is cleared before the caption follows the answer.
    alEntrar(EnModificacion, [this] {
        Label3_1()->clear();
        Combo1_Click();
    });
    // QComboBox::activated is emitted only on a user's choice, not when code sets the index, which
    // is why the alEntrar hooks above refresh the caption too.
    connect(combo1_, &QComboBox::activated, this, [this] { Combo1_Click(); });

    // Enter and Esc field by field; Esc in the residue number stays, and Enter
    // in a number box holding a negative number keeps the focus.
    ordenCampos({IntText1_1(), combo1_, IntText1_2(), DateText1_1(), Text1()}, true);
    ui::MovimientoCampos* mov = movimiento();
    // Enter in the residue number goes to the combo, and Enter in the kilos goes to the storage
    // date, unless the box holds a negative number.
    mov->alEnter(IntText1_1(), [this] { return SiNoNegativo(IntText1_1(), combo1_); });
    mov->alEnter(IntText1_2(), [this] { return SiNoNegativo(IntText1_2(), DateText1_1()); });
    // Enter in the text box wraps back to the residue number, with no check for an empty text.
    mov->alEnter(Text1(), IntText1_1());
}

// True for "SI", the second item.
bool FRenChe2::Insumo() const {
    return combo1_->currentIndex() == 1;
}

// Compares the text, not the index: only "NO" gives the container caption, and any other text, an
// empty combo included, gives the company caption.
void FRenChe2::Combo1_Click() {
    label1_4_->setText(combo1_->currentText() == QStringLiteral("NO") ? kContenedor : kEmpresa);
}

} // namespace quorvel
