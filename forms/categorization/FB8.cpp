/*
 * Builds the B-8 waste pages. One constructor taking a Clase record serves page 8.1 (solids, from
 * Solidos, letter "O") and derived pages with their own record. Each row of BRNEsp is owned by the
 * establishment and the page's letter. The text box, the two combos and the two tick groups are
 * bound to its columns, and Marcada turns each group into a stored number or letter and back. The
 * page's free text Cuales lives apart in one row of BRNEspGral: LeeCuales reads it before the page
 * loads, and GrabaCuales writes it when either navigation button is used.
 */
#include "forms/categorization/FB8.h"

#include "app/Module1.h"
#include "app/ModuloSQL.h"
#include "forms/categorization/FB71.h"
#include "forms/categorization/FB81.h"
#include "pages/Diseno.h"
#include "pages/Resguardo.h"
#include "platform/db/Database.h"
#include "platform/db/Recordset.h"
#include "platform/ui/Formato.h"
#include "platform/ui/Mensajes.h"
#include "platform/ui/MovimientoCampos.h"
#include "platform/ui/ParSiNo.h"
#include "tallix/TalEdit.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>

#include <algorithm>

namespace quorvel {

namespace {

// Taller than the B-7 pages. The navigation buttons at y 7260 and 375 high end at 7635, and the
// free text box ends at 7065.
constexpr int Ancho = 9510;
constexpr int Alto = 7800;

// Shared by the quantity box and its list column, with one digit group more than B-7's pattern.
const QString kPatronCantidad = QStringLiteral("###,###,###,##0.000");

// Index of the ticked box of a group, -1 for none.
int Marcada(const QList<QCheckBox*>& grupo) {
    // Scans from the first box and stops at the first ticked one, so if two are ticked the lower
    // index wins.
    for (int i = 0; i < grupo.size(); ++i)
        if (grupo[i]->isChecked())
            return i;
    return -1;
}

// Declared here because the default constructor below delegates with it, while its body comes at
// the end of the file.
const FB8::Clase* Solidos();

} // namespace

// The edit area; the quantity box moves with the page (x given per page).
static QList<Pieza> PiezasEdicion(int xCantidad) {
    // Built per call rather than kept as a constant table, because the quantity label and box take
    // the x passed in: 120 on 8.1 and 60 on 8.2. LimpiaCampos sets index 0 on Combo2, which shows
    // "NO".
    return {
        {Tipo::Etiqueta, "Label1_0", 120, 900, 3000, 240, "Composición"},
        {Tipo::Texto, "Text1_0", 120, 1140, 9255, 285, nullptr, 80, "Label1_0"},
        {Tipo::Etiqueta, "Label1_1", xCantidad, 1530, 1755, 240, "Cantidad Mensual"},
        {Tipo::Numero, "IntText1_0", xCantidad, 1770, 1755, 315, nullptr, 3, "Label1_1"},
        {Tipo::Etiqueta, "Label1_2", 2040, 1530, 1200, 240, "Unidad"},
        {Tipo::Combo, "Combo1", 2040, 1770, 1200, 315, "Kg.", 0, "Label1_2"},
        {Tipo::Etiqueta, "Label1_3", 3420, 1530, 2200, 240, "¿ Es Residuo Especial ?"},
        {Tipo::Combo, "Combo2", 3420, 1770, 1200, 315, "NO|SI", 0, "Label1_3"},
        {Tipo::Etiqueta, "Label1_4", 120, 2220, 1200, 240, "Donde", 0, nullptr, Negrita},
        {Tipo::Casilla, "Check1_0", 1320, 2220, 1500, 255, "1. Propio"},
        {Tipo::Casilla, "Check1_1", 2880, 2220, 1900, 255, "2. T.O.R.V.E.N."},
        {Tipo::Casilla, "Check1_2", 4860, 2220, 1500, 255, "3. Terceros"},
        {Tipo::Casilla, "Check1_3", 6420, 2220, 2200, 255, "4. Predio Municipal"},
        {Tipo::Etiqueta, "Label1_5", 120, 2640, 1200, 240, "Cómo", 0, nullptr, Negrita},
        {Tipo::Casilla, "Check2_0", 1320, 2640, 1500, 255, "A. Incineración"},
        {Tipo::Casilla, "Check2_1", 2880, 2640, 1900, 255, "B. Relleno"},
        {Tipo::Casilla, "Check2_2", 4860, 2640, 1500, 255, "C. Otros"},
    };
}

// Builds the solids page. The protected constructor sets no object name, so each page names itself
// afterwards.
FB8::FB8(QWidget* parent) : FB8(*Solidos(), parent) {
    setObjectName(QStringLiteral("FB8"));
}

// Only letra and mensajeLectura are copied into members; the other fields of clase are used during
// this constructor.
FB8::FB8(const Clase& clase, QWidget* parent)
    : EditorRenglones(parent), letra_(QString::fromUtf8(clase.letra)),
      mensajeLectura_(QString::fromUtf8(clase.mensajeLectura)) {
    VentanaPagina(this, Ancho, Alto);
    titulo(QString::fromUtf8(clase.titulo), Ancho, 495, 18);
    const QByteArray seccion = QByteArray(clase.seccion);
    Coloca(this, {{Tipo::Etiqueta, "Label1_6", 120, 570, 9255, 255, seccion.constData(), 0, nullptr,
                   Negrita}});
    // Kept in a local because the same pieces go to areaEdicion further down.
    const QList<Pieza> edicion = PiezasEdicion(clase.xCantidad);
    Coloca(this, std::span<const Pieza>(edicion.constData(), std::size_t(edicion.size())));
    // The free text and its label lie below the list and outside the edit area. Text1_1 is bound
    // to no row column, only to BRNEspGral through LeeCuales and GrabaCuales.
    Coloca(this, {{Tipo::Etiqueta, "Label1_7", 120, 6045, 6000, 240,
                   "En caso de ser C. Otros, especificar cuales"},
                  {Tipo::Multilinea, "Text1_1", 120, 6285, 9255, 780, nullptr, 0, "Label1_7"}});

    composicion_ = Control<QLineEdit>(this, QStringLiteral("Text1_0"));
    cantidad_ = Control<tallix::TalEdit>(this, QStringLiteral("IntText1_0"));
    unidad_ = Control<QComboBox>(this, QStringLiteral("Combo1"));
    especial_ = Control<QComboBox>(this, QStringLiteral("Combo2"));
    for (int i = 0; i < 4; ++i)
        donde_.append(Control<QCheckBox>(this, QStringLiteral("Check1_%1").arg(i)));
    for (int i = 0; i < 3; ++i)
        como_.append(Control<QCheckBox>(this, QStringLiteral("Check2_%1").arg(i)));
    cuales_ = Control<QPlainTextEdit>(this, QStringLiteral("Text1_1"));
    // Ticking a box unticks the others of its group; unticking leaves none.
    ui::GrupoExclusivo(donde_);
    ui::GrupoExclusivo(como_);

    // Rows 1..500 of the establishment and the page's letter.
    const QString letra = letra_;
    // The owner lambda captures the copy letra by value, not this. "O" on FB8 and "S" on FB81 keep
    // the two pages' rows apart in BRNEsp.
    configura({.base = [] { return M().BaseB.get(); },
               .tabla = QStringLiteral("BRNEsp"),
               .dueno = {{QStringLiteral("IdEst"), [] { return db::Value(M().IdEstActual); }},
                         {QStringLiteral("Tipo"), [letra] { return db::Value(letra); }}},
               .numero = QStringLiteral("Renglon"),
               .limite = 500,
               .patron = QStringLiteral("00000")});
    campo(Campo::De(QStringLiteral("Composicion"), composicion_));
    campo(Campo::DeNumero(QStringLiteral("Cantidad"), cantidad_, kPatronCantidad));
    // Unidad goes through the list binding and Especial through the plain one, though both are
    // combos.
    campo(Campo::DeLista(QStringLiteral("Unidad"), unidad_));
    campo(Campo::De(QStringLiteral("Especial"), especial_));
    // Donde is the ticked box's number (1..4), Como its index (0..2).
    campo(Campo::Propio(QStringLiteral("Donde"), {},
                        [this] { return db::Value(Marcada(donde_) + 1); }));
    // If no box is ticked, Donde stores 0 and Como stores 0, the same value as "A. Incineración";
    // the group checks below carry the messages for that case.
    campo(Campo::Propio(QStringLiteral("Como"), {},
                        [this] { return db::Value(std::max(Marcada(como_), 0)); }));

    columna({QStringLiteral("Renglón"), 960});
    columna({QStringLiteral("Composición"),
             3000,
             ui::Alineacion::Izquierda,
             QStringLiteral("Composicion"),
             {},
             composicion_});
    // Same pattern as the field binding, so the list shows the quantity as typed: 12.5 as 12.500.
    columna({QStringLiteral("Cantidad Mensual"), 1680, ui::Alineacion::Derecha,
             QStringLiteral("Cantidad"), kPatronCantidad, cantidad_});
    columna({QStringLiteral("Unidad"),
             900,
             ui::Alineacion::Izquierda,
             QStringLiteral("Unidad"),
             {},
             unidad_});
    columna({.encabezado = QStringLiteral("Residuo Especial?"),
             .anchoTwips = 1500,
             .control = especial_,
             .alCargar = [](const db::Recordset& rs) {
                 // The list shows the stored number as text: 0 gives "NO" and any other value
                 // "SI", 2 included.
                 return rs.field(QStringLiteral("Especial")).toLong() == 0 ? QStringLiteral("NO")
                                                                           : QStringLiteral("SI");
             }});
    // A line's digit and letter tick the boxes again, each change under the
    // groups' rule.
    columna({.encabezado = QStringLiteral("Donde"),
             .anchoTwips = 720,
             .alCargar =
                 [](const db::Recordset& rs) {
                     // The stored number is written with pattern "0", so 3 shows as "3".
                     return ui::FormatoEntero(rs.field(QStringLiteral("Donde")).toLong(),
                                              QStringLiteral("0"));
                 },
             .alGrabar = [this] { return QString::number(Marcada(donde_) + 1); },
             .alCopiar =
                 [this](const QString& texto) {
                     // Ticks the box whose number equals the trimmed text and unticks the rest:
                     // "2" ticks "2. T.O.R.V.E.N.", and text outside 1..4 leaves none ticked.
                     const QString d = texto.trimmed();
                     for (int k = 0; k < 4; ++k)
                         donde_[k]->setChecked(d == QString::number(k + 1));
                 }});
    columna({.encabezado = QStringLiteral("Como"),
             .anchoTwips = 720,
             .alCargar =
                 [](const db::Recordset& rs) {
                     // 65 is 'A', so the stored index becomes the caption's letter: 0 shows "A"
                     // and 2 shows "C".
                     return QString(QChar(65 + int(rs.field(QStringLiteral("Como")).toLong())));
                 },
             .alGrabar = [this] { return QString(QChar(65 + std::max(Marcada(como_), 0))); },
             .alCopiar =
                 [this](const QString& texto) {
                     // Matches the trimmed letter exactly: "B" ticks "B. Relleno", and a
                     // lower-case "b" ticks none.
                     const QString c = texto.trimmed();
                     for (int k = 0; k < 3; ++k)
                         como_[k]->setChecked(c == QString(QChar(65 + k)));
                 }});

    // Checks of Grabar in order; the focus stays where it is.
    chequeo({[this] { return EnBlanco(composicion_); },
             QStringLiteral("DEBE TENER UNA COMPOSICIÓN INGRESADA")});
    // Fails unless the quantity is above a default-constructed Currency.
    chequeo({[this] { return ValorDe(cantidad_) <= db::Currency(); },
             QStringLiteral("DEBE INGRESAR UNA CANTIDAD MENSUAL")});
    // Index -1 means no unit is chosen; LimpiaCampos sets 0, "Kg.".
    chequeo({[this] { return unidad_->currentIndex() < 0; },
             QStringLiteral("DEBE INDICAR UNA UNIDAD DE MEDIDA")});
    chequeo({[this] { return Marcada(donde_) < 0; },
             QStringLiteral("DEBE MARCAR UN CASILLERO 'DONDE'")});
    chequeo(
        {[this] { return Marcada(como_) < 0; }, QStringLiteral("DEBE MARCAR UN CASILLERO 'COMO'")});

    variantes({.llegada = Llegada::Lista,
               .focoAlAgregar = composicion_,
               .focoAlModificar = composicion_,
               .navegacionConservada = true});
    // The same pieces that were placed, so the free text box stays out of the edit area.
    areaEdicion(edicion);

    // Buttons at y 3120, between the edit area ending at 2895 (2640 + 255) and the list at 3660.
    botones({QStringLiteral("Agrega Residuo"), QStringLiteral("Modifica Residuo"),
             QStringLiteral("Elimina Residuo"), QStringLiteral("Grabar"),
             QStringLiteral("Cancelar")},
            3120, 1515, 435, {120, 1860, 3600, 6120, 7860});
    lista(90, 3660, 9300, 2280);
    // The help text's corner comes from the record: 60, 1080 on 8.1 and 120, 1140 on 8.2.
    explica(QString::fromUtf8(clase.explica), clase.xExplica, clase.yExplica, 9255, 1920);

    // The free text is read with the page and saved by either navigation
    // button; a row being added or changed is dropped.
    antesDeCargar([this] { return LeeCuales(); });
    // Each neighbour comes from the record: FB71 and FB81 for the solids page.
    navegacion(0, QStringLiteral("<< Anterior"), {5760, 7260, 1695, 375}, clase.anterior,
               [this] { return GrabaCuales(); });
    navegacion(1, QStringLiteral("Siguiente >>"), {7680, 7260, 1695, 375}, clase.siguiente,
               [this] { return GrabaCuales(); });

    // Enter and Esc run only through the text, the quantity and the two combos. The ticks and the
    // free text stay outside, and Enter in Especial returns to Composición.
    ordenCampos({composicion_, cantidad_, unidad_, especial_}, true);
    movimiento()->alEnter(especial_, composicion_);
}

void FB8::LimpiaCampos() {
    // The base runs first, so these defaults come after whatever it clears.
    EditorRenglones::LimpiaCampos();
    unidad_->setCurrentIndex(0);
    especial_->setCurrentIndex(0);
    // Both groups start with their first box ticked, so a new row passes the two group checks.
    donde_[0]->setChecked(true);
    como_[0]->setChecked(true);
}

// The page's row of BRNEspGral must exist: without it the page does not open.
bool FB8::LeeCuales() {
    Module1& m = M();
    bool hallada = false;
    const bool leida = Resguarda(Operacion::Lee, m.BaseB.get(), [&] {
        // A count of 0 means no row for this establishment and letter. Cuales is filled only when
        // a row is found, and the recordset is closed on both paths.
        m.CantRegistros = AbreBRNEspGral(m.IdEstActual, letra_);
        hallada = m.CantRegistros != 0;
        if (hallada)
            cuales_->setPlainText(m.RsTrabajo.field(QStringLiteral("Cuales")).toText());
        m.RsTrabajo.Close();
    });
    // If Resguarda reports failure, the method returns false with no message of its own.
    if (!leida)
        return false;
    if (!hallada) {
        // Row missing: the record's read message is shown, and the load gets false.
        ui::MuestraAviso(mensajeLectura_);
        return false;
    }
    return true;
}

// Runs inside the page's guard. A row gone since the page opened: the
// message, and the page closes without showing a neighbour.
bool FB8::GrabaCuales() {
    Module1& m = M();
    // The row is looked up again at save time rather than kept from the read.
    m.CantRegistros = AbreBRNEspGral(m.IdEstActual, letra_);
    if (m.CantRegistros == 0) {
        m.RsTrabajo.Close();
        ui::MuestraAviso(mensajeLectura_);
        cierraCadena();
        return false;
    }
    // Edit, then setField, then Update write the one column; Close follows here as it does on the
    // missing-row path.
    m.RsTrabajo.Edit();
    // The text goes through a temporary Campo, so it is converted as a field binding would convert
    // it, under GuardaTexto::SinBlancos.
    m.RsTrabajo.setField(
        QStringLiteral("Cuales"),
        ValorCampo(Campo::De(QStringLiteral("Cuales"), cuales_, GuardaTexto::SinBlancos)));
    m.RsTrabajo.Update();
    m.RsTrabajo.Close();
    return true;
}

namespace {

const FB8::Clase* Solidos() {
    // A function-local static, built once on the first call, so the returned pointer stays valid
    // for the rest of the run.
    static const FB8::Clase clase{
        .letra = "O",
        .titulo = "B-8 Residuos (Sólidos)",
        .seccion = "8.1 Sólidos - Disposición",
        .explica = "Para agregar un Residuo Sólido, haga <click> sobre el botón \"Agrega "
                   "Residuo\". Para modificar o eliminar un Residuo Sólido, selecciónelo de la "
                   "lista haciendo <click> sobre el renglón y luego haga <click> sobre el botón "
                   "correpondiente.",
        .mensajeLectura = "ERROR LECTURA RESIDUOS NO ESPECIALES SOLIDOS",
        .anterior = [] { return std::make_unique<FB71>(); },
        .siguiente = [] { return std::make_unique<FB81>(); },
        .xCantidad = 120,
        .xExplica = 60,
        .yExplica = 1080};
    return &clase;
}

} // namespace

} // namespace quorvel
