/*
 * Edits the constituents of the current residue, one row each in Constituyentes keyed by IdEst,
 * IdResiduo and IdConstituyente, and serves both forms E and E1 through a Variante that supplies
 * the captions, the edit area, the residue table and an optional technique combo. Before each load
 * the substance combo is rebuilt from SustEsp plus every free name already stored, kept in Spanish
 * alphabetical order. A constituent that is not listed is picked as "OTROS", which swaps a hidden
 * free-name box into the combo's place; the typed name then joins the list with code 0. The event
 * filter drives that swap from focus changes, and enNombre_ guards against re-entry while
 * NombreLibre hides the box. "Siguiente >>" runs ValidaResiduo against the residue's own row.
 */
#include "forms/waste_industrial/FE12.h"

#include "app/Module1.h"
#include "forms/waste_industrial/FE11.h"
#include "forms/waste_industrial/FE13.h"
#include "pages/Diseno.h"
#include "pages/Resguardo.h"
#include "platform/db/Database.h"
#include "platform/db/Recordset.h"
#include "platform/ui/Formato.h"
#include "platform/ui/Mensajes.h"
#include "platform/ui/MovimientoCampos.h"
#include "platform/ui/ParSiNo.h"
#include "tallix/TalEdit.h"

#include <QComboBox>
#include <QFocusEvent>
#include <QLabel>
#include <QLineEdit>

namespace quorvel {

namespace {

// Display format of concentration and mass in both the fields and the list: digit grouping, at
// least one integer digit and three decimals.
const QString kMiles = QStringLiteral("###,###,##0.000");

// Form E's edit area. Combo1's items put "NO ESPECIAL" at index 0 and "ESPECIAL" at index 1; Tipo
// stores this index, which is why ValidaResiduo counts Tipo = 1. Combo2 starts empty and is filled
// by CargaSustancias.
const Pieza kPiezas[] = {
    {Tipo::Marco, "Shape1", 120, 1380, 11430, 1995},
    {Tipo::Etiqueta, "Label1_2", 240, 1440, 1800, 255, "Nº de Constituyente"},
    {Tipo::Etiqueta, "Label2", 2100, 1440, 900, 255, "", 0, nullptr, Negrita},
    {Tipo::Etiqueta, "Label1_1", 240, 1800, 2400, 255, "1.4.1.1 Tipo"},
    {Tipo::Combo, "Combo1", 240, 2055, 2400, 315, "NO ESPECIAL|ESPECIAL", 0, "Label1_1"},
    {Tipo::Etiqueta, "Label1_3", 2880, 1800, 5000, 255, "1.4.1.2 Constituyente"},
    {Tipo::Combo, "Combo2", 2880, 2055, 6000, 315, nullptr, 0, "Label1_3"},
    {Tipo::Etiqueta, "Label1_4", 9120, 1800, 2300, 255, "1.4.1.3 Alta Peligrosidad"},
    {Tipo::Par, "Check1", 9120, 2085, 900, 255, "SI|NO", 0, "Label1_4", Alterno},
    {Tipo::Etiqueta, "Label1_5", 240, 2520, 2400, 255, "1.4.1.4 Concentración"},
    {Tipo::Numero, "IntText1_0", 240, 2775, 2400, 315, "0,000", 3, "Label1_5"},
    {Tipo::Etiqueta, "Label1_6", 2880, 2520, 2400, 255, "1.4.1.5 Masa (Kg/Mes)"},
    {Tipo::Numero, "IntText1_1", 2880, 2775, 2400, 315, "0,000", 3, "Label1_6"},
    {Tipo::Etiqueta, "Label1_7", 5520, 2520, 3000, 255, "Relación con el Producto"},
    {Tipo::Texto, "Text1_1", 5520, 2775, 5880, 285, nullptr, 200, "Label1_7"},
};

} // namespace

// Form E: the constituents of a residue described in the Datos table, between FE11 and FE13, with
// no technique combo.
FE12::FE12(QWidget* parent)
    : FE12({.titulo = QStringLiteral("E-1 Datos de los Constituyentes"),
            .seccion = QStringLiteral("1.4 Constituyentes"),
            .piezas = kPiezas,
            .encabezadoRelacion = QStringLiteral("Relación con el Producto"),
            .tablaResiduo = QStringLiteral("Datos"),
            .anterior = [] { return std::make_unique<FE11>(); },
            .siguiente = [] { return std::make_unique<FE13>(); }},
           parent) {
    setObjectName(QStringLiteral("FE12"));
}

// Shared by both forms. Combo3 is looked up only when tecnica is set, and then from the variant's
// own pieces, since kPiezas places none.
FE12::FE12(const Variante& variante, QWidget* parent)
    : EditorRenglones(parent), tablaResiduo_(variante.tablaResiduo) {
    VentanaPagina(this, 11700, 8010);
    titulo(variante.titulo, 11700, 555, 18);
    Coloca(this, {{Tipo::Etiqueta, "Label3_0", 240, 660, 2400, 255, "", 0, nullptr, Negrita},
                  {Tipo::Etiqueta, "Label3_1", 2760, 660, 8700, 255, "", 0, nullptr, Negrita},
                  {Tipo::Etiqueta, "Label1_0", 240, 1020, 3000, 255, "", 0, nullptr, Negrita}});
    // Label1_0 is placed with an empty text and then takes the variant's section caption.
    Control<QLabel>(this, QStringLiteral("Label1_0"))->setText(variante.seccion);
    Coloca(this, variante.piezas);
    // The free-name box sits exactly over Combo2 (same left, top and width) and starts hidden; the
    // two take turns in that spot.
    Coloca(this, {{Tipo::Texto, "Text1_0", 2880, 2055, 6000, 285, nullptr, 150, nullptr, Oculta}});
    label3_[0] = Control<QLabel>(this, QStringLiteral("Label3_0"));
    label3_[1] = Control<QLabel>(this, QStringLiteral("Label3_1"));
    label2_ = Control<QLabel>(this, QStringLiteral("Label2"));
    combo1_ = Control<QComboBox>(this, QStringLiteral("Combo1"));
    combo2_ = Control<QComboBox>(this, QStringLiteral("Combo2"));
    peligrosidad_ = ParDe(this, QStringLiteral("Check1"));
    intText1_[0] = Control<tallix::TalEdit>(this, QStringLiteral("IntText1_0"));
    intText1_[1] = Control<tallix::TalEdit>(this, QStringLiteral("IntText1_1"));
    text1_[0] = Control<QLineEdit>(this, QStringLiteral("Text1_0"));
    text1_[1] = Control<QLineEdit>(this, QStringLiteral("Text1_1"));
    if (variante.tecnica)
        combo3_ = Control<QComboBox>(this, QStringLiteral("Combo3"));

    // Rows belong to the current establishment and residue; new IdConstituyente numbers go up to
    // 500 and are shown with the pattern 00000.
    configura(
        {.base = [] { return M().BaseE.get(); },
         .tabla = QStringLiteral("Constituyentes"),
         .dueno = {{QStringLiteral("IdEst"), [] { return db::Value(M().IdEstActual); }},
                   {QStringLiteral("IdResiduo"), [] { return db::Value(M().IdResiduoActual); }}},
         .numero = QStringLiteral("IdConstituyente"),
         .limite = 500,
         .patron = QStringLiteral("00000")});
    campo(Campo::De(QStringLiteral("Tipo"), combo1_));
    // Free names carry the code 0 in the combo's data, so they are saved with CodConstituyente 0,
    // which is how CargaSustancias finds them again.
    campo(Campo::Valor(QStringLiteral("CodConstituyente"),
                       [this] { return db::Value(qint64(combo2_->currentData().toLongLong())); }));
    campo(Campo::Propio(
        QStringLiteral("Detalle"),
        [this](const db::Value& v) {
            // Detalle is loaded by finding its exact text among Combo2's entries; a text that is
            // not listed leaves no choice, which the second check then refuses on save.
            combo2_->setCurrentIndex(Entrada(v.isNull() ? QString() : v.toText()));
        },
        [this] { return db::Value(combo2_->currentText().trimmed()); }));
    campo(Campo::DePar(QStringLiteral("Peligrosidad"), peligrosidad_));
    campo(Campo::DeNumero(QStringLiteral("Concentracion"), intText1_[0], kMiles));
    if (combo3_)
        // A stored value other than 0 or 1 chooses nothing.
        campo(Campo::Propio(
            QStringLiteral("TipoConc"),
            [this](const db::Value& v) {
                const qint64 i = v.isNull() ? -1 : v.toLong();
                combo3_->setCurrentIndex(i >= 0 && i < combo3_->count() ? int(i) : -1);
            },
            [this] { return db::Value(combo3_->currentIndex()); }));
    campo(Campo::DeNumero(QStringLiteral("Masa"), intText1_[1], kMiles));
    campo(Campo::De(QStringLiteral("RProducto"), text1_[1]).cargaRecortado());

    using ui::Alineacion;
    // The list's columns. Where a column has alCargar and alGrabar, the first renders the stored
    // row and the second the current controls when a row is saved.
    columna({QStringLiteral("Nº Constituyente"), 1500});
    columna({.encabezado = QStringLiteral("Tipo"),
             .anchoTwips = 1300,
             .alCargar =
                 [this](const db::Recordset& rs) {
                     // Stored Tipo is an index into Combo1, so 1 shows "ESPECIAL".
                     return combo1_->itemText(int(rs.field(QStringLiteral("Tipo")).toLong()));
                 },
             .alGrabar = [this] { return combo1_->currentText(); }});
    columna({.encabezado = QStringLiteral("CodConst"),
             .anchoTwips = 900,
             .alCargar =
                 [](const db::Recordset& rs) {
                     // For example, a stored code of 12 shows as 0012.
                     return ui::FormatoEntero(rs.field(QStringLiteral("CodConstituyente")).toLong(),
                                              QStringLiteral("0000"));
                 },
             .alGrabar = [this] { return QString::number(combo2_->currentData().toLongLong()); }});
    columna({.encabezado = QStringLiteral("Descripción"),
             .anchoTwips = 3600,
             .columna = QStringLiteral("Detalle"),
             .alGrabar = [this] { return combo2_->currentText(); }});
    columna({.encabezado = QStringLiteral("Alta Peligrosidad"),
             .anchoTwips = 1500,
             .alCargar =
                 [](const db::Recordset& rs) {
                     // Any nonzero Peligrosidad shows as SI.
                     return rs.field(QStringLiteral("Peligrosidad")).toLong() == 0
                                ? QStringLiteral("NO")
                                : QStringLiteral("SI");
                 },
             .alGrabar =
                 [this] {
                     return peligrosidad_->si()->isChecked() ? QStringLiteral("SI")
                                                             : QStringLiteral("NO");
                 }});
    if (combo3_)
        columna({.encabezado = QStringLiteral("Tipo"),
                 .anchoTwips = 1100,
                 .alCargar =
                     [this](const db::Recordset& rs) {
                         const db::Value v = rs.field(QStringLiteral("TipoConc"));
                         // A null TipoConc leaves the cell blank rather than showing item 0.
                         return v.isNull() ? QString() : combo3_->itemText(int(v.toLong()));
                     },
                 .alGrabar = [this] { return combo3_->currentText(); }});
    columna({QStringLiteral("Concentración"), 1500, Alineacion::Derecha,
             QStringLiteral("Concentracion"), kMiles, intText1_[0]});
    columna({QStringLiteral("Masa"), 1500, Alineacion::Derecha, QStringLiteral("Masa"), kMiles,
             intText1_[1]});
    columna({variante.encabezadoRelacion,
             3000,
             Alineacion::Izquierda,
             QStringLiteral("RProducto"),
             {},
             text1_[1]});

    // These checks run in this order on Grabar, and the first that fails gives its message.
    chequeo({[this] { return combo1_->currentIndex() < 0; },
             QStringLiteral("DEBE SELECCIONAR UN TIPO DE CONSTITUYENTE")});
    chequeo({[this] {
                 // The "OTROS" entry only opens the free-name box. Saving it as such is refused,
                 // so a real name must be typed or picked.
                 return combo2_->currentIndex() < 0 ||
                        combo2_->currentText().trimmed() == QStringLiteral("OTROS");
             },
             QStringLiteral("DEBE SELECCIONAR UN CONSTITUYENTE")});
    // Compared with a default Currency, that is zero, so both zero and negative concentrations are
    // refused; the mass below is checked the same way.
    chequeo({[this] { return ValorDe(intText1_[0]) <= db::Currency(); },
             QStringLiteral("DEBE INGRESAR UN VALOR POSITIVO EN CONCENTRACIÓN")});
    chequeo({[this] { return ValorDe(intText1_[1]) <= db::Currency(); },
             QStringLiteral("DEBE INGRESAR UN VALOR POSITIVO EN MASA")});
    if (combo3_)
        chequeo({[this] { return combo3_->currentIndex() < 0; },
                 QStringLiteral("DEBE SELECCIONAR UN TIPO DE CONCENTRACIÓN")});

    // Adding and modifying both start at Combo1; past 500 rows, adding is refused with the given
    // message.
    variantes(
        {.llegada = Llegada::Tabla,
         .mensajeLectura = QStringLiteral("ERROR DE LECTURA DEL CONSTITUYENTE"),
         .focoAlAgregar = combo1_,
         .focoAlModificar = combo1_,
         .navegacionConservada = false,
         .mensajeSinNumeros = QStringLiteral("NO SE PUEDEN INGRESAR MAS DE 500 CONSTITUYENTES")});
    areaEdicion(variante.piezas);

    // Shows the selected row's number with three digits, for example 7 as 007.
    alEntrar(EnSeleccion,
             [this] { label2_->setText(ui::FormatoEntero(NroActual(), QStringLiteral("000"))); });
    if (combo3_)
        // Form E1 hides the free-name box with the edit area.
        alEntrar(EnConsulta, [this] { text1_[0]->hide(); });

    botones({QStringLiteral("Agrega Constituyente"), QStringLiteral("Modifica Constituyente"),
             QStringLiteral("Elimina Constituyente"), QStringLiteral("Grabar"),
             QStringLiteral("Cancelar")},
            3480, 2100, 375, {120, 2340, 4560, 7320, 9480});
    navegacion(0, QStringLiteral("<< Anterior"), {8220, 7500, 1695, 375}, variante.anterior);
    // Only the forward move is gated and goes on only when ValidaResiduo returns true; going back
    // is not checked.
    navegacion(1, QStringLiteral("Siguiente >>"), {9960, 7500, 1695, 375}, variante.siguiente,
               [this] { return ValidaResiduo(); });
    lista(120, 3960, 11460, 3420);
    explica(QStringLiteral("Para agregar un Constituyente, haga <click> sobre el botón \"Agrega "
                           "Constituyente\". Para modificar o eliminar un constituyente, "
                           "selecciónelo de la lista haciendo <click> sobre el renglón y luego "
                           "haga <click> sobre el botón correpondiente."),
            120, 1380, 11430, 1995);

    ui::MovimientoCampos* mov = movimiento();
    // Enter on Combo1 restores Combo2 in case the free-name box was left showing.
    mov->alEnter(combo1_, [this]() -> QWidget* {
        text1_[0]->hide();
        combo2_->show();
        return combo2_;
    });
    mov->alEnter(combo2_, [this]() -> QWidget* {
        // With nothing chosen in Combo2, Enter gives no next field.
        return combo2_->currentIndex() < 0 ? nullptr : intText1_[0];
    });
    // Form E1 puts the technique combo between concentration and mass, in both the Enter and the
    // Esc direction.
    QWidget* trasConcentracion = combo3_ ? static_cast<QWidget*>(combo3_) : intText1_[1];
    mov->alEnter(intText1_[0], trasConcentracion);
    mov->alEsc(intText1_[0], combo2_);
    mov->alEnter(intText1_[1], text1_[1]);
    mov->alEsc(intText1_[1], combo3_ ? static_cast<QWidget*>(combo3_) : intText1_[0]);
    if (combo3_) {
        mov->alEnter(combo3_, intText1_[1]);
        mov->alEsc(combo3_, intText1_[0]);
    }
    // Enter on the relation text wraps back to Combo1.
    mov->alEnter(text1_[1], combo1_);
    // Enter in the free-name box is handled by NombreLibre, which sets the focus itself, so no
    // next field is returned.
    mov->alEnter(text1_[0], [this]() -> QWidget* {
        Text1_0_Enter();
        return nullptr;
    });
    ui::ConvierteAMayusculas(text1_[0]);
    ui::ConvierteAMayusculas(text1_[1]);
    // Focus events of these three controls feed the swap between Combo2 and the free-name box.
    for (QWidget* w : {static_cast<QWidget*>(combo1_), static_cast<QWidget*>(combo2_),
                       static_cast<QWidget*>(text1_[0])})
        w->installEventFilter(this);

    // Before each load the residue headers are refreshed from Module1 and the substance list is
    // rebuilt; the rebuild's result is returned to the load.
    antesDeCargar([this] {
        Module1& m = M();
        label3_[0]->setText(QStringLiteral("Residuo Nº ") +
                            ui::FormatoEntero(m.IdResiduoActual, QStringLiteral("000")));
        label3_[1]->setText(m.DetalleResiduoActual);
        return CargaSustancias();
    });
}

FE12::~FE12() = default;

void FE12::LimpiaCampos() {
    EditorRenglones::LimpiaCampos();
    // Index -1 rather than 0, so an untouched combo fails its check instead of saving the first
    // item.
    combo1_->setCurrentIndex(-1);
    combo2_->setCurrentIndex(-1);
    label2_->clear();
    if (combo3_) {
        combo3_->setCurrentIndex(-1);
        text1_[0]->clear();
    }
}

// Rebuilt on every load so that free names typed on other residues appear. Entries take their
// Spanish sort place whatever order the two queries give: SustEsp ones carry CodigoSE and free
// ones carry 0.
bool FE12::CargaSustancias() {
    combo2_->clear();
    return Resguarda(Operacion::Lee, M().BaseE.get(), [this] {
        db::Recordset& rs = M().RsSustEsp;
        rs.open(*M().BaseE, QStringLiteral("SELECT * FROM SustEsp ORDER BY Detalle"), {},
                db::RecordsetKind::Snapshot);
        for (; !rs.Eof(); rs.MoveNext())
            AgregaEntrada(rs.field(QStringLiteral("Detalle")).toText(),
                          rs.field(QStringLiteral("CodigoSE")).toLong());
        rs.Close();
        // Every free name ever stored, of either form and any establishment.
        rs.open(*M().BaseE,
                QStringLiteral("SELECT DISTINCT Detalle FROM Constituyentes "
                               "WHERE CodConstituyente=0"),
                {}, db::RecordsetKind::Snapshot);
        for (; !rs.Eof(); rs.MoveNext())
            AgregaEntrada(rs.field(QStringLiteral("Detalle")).toText(), 0);
        rs.Close();
        combo2_->setCurrentIndex(-1);
    });
}

int FE12::Entrada(const QString& texto) const {
    // Linear search where the first match wins; the comparison is exact and case-sensitive.
    for (int i = 0; i < combo2_->count(); ++i)
        if (combo2_->itemText(i) == texto)
            return i;
    return -1;
}

int FE12::AgregaEntrada(const QString& texto, qint64 codigo) {
    // The list keeps itself in alphabetical order, whatever order entries come in.
    int i = 0;
    // Stops at the first entry that sorts after texto, so an equal entry stays ahead of the new
    // one. For example, "AMONIACO" inserted into "ACIDO", "BENCENO" lands at index 1.
    while (i < combo2_->count() && db::compareSpanish(combo2_->itemText(i), texto) <= 0)
        ++i;
    // Inserting into an empty QComboBox makes the new item current, so the earlier index is kept
    // to undo that when nothing had been chosen.
    const int elegida = combo2_->currentIndex();
    combo2_->insertItem(i, texto, QVariant::fromValue(codigo));
    if (elegida < 0)
        combo2_->setCurrentIndex(-1);
    return i;
}

void FE12::Combo1_LostFocus() {
    if (combo1_->currentIndex() < 0)
        ui::MuestraAviso(QStringLiteral("DEBE INGRESAR EL TIPO DE RESIDUO"));
}

// Runs when Combo2 is left; see eventFilter for which leavings count.
void FE12::Combo2_LostFocus() {
    if (combo2_->currentIndex() < 0) {
        ui::MuestraAviso(QStringLiteral("DEBE INGRESAR UN CONSTITUYENTE"));
        return;
    }
    // The entry "OTROS" with code 0 swaps in the free-name box: the box is shown, focused and
    // cleared, and Combo2 is hidden.
    if (combo2_->currentData().toLongLong() == 0 &&
        combo2_->currentText() == QStringLiteral("OTROS")) {
        text1_[0]->show();
        text1_[0]->setFocus();
        Text1_0_GotFocus();
    }
}

void FE12::Text1_0_GotFocus() {
    text1_[0]->clear();
    combo2_->hide();
}

void FE12::Text1_0_Enter() {
    NombreLibre(true);
}

void FE12::Text1_0_LostFocus() {
    // Skipped while NombreLibre runs, because its hiding of the box moves the focus out, and
    // skipped when the box is already hidden.
    if (!enNombre_ && !text1_[0]->isHidden())
        NombreLibre(false);
}

void FE12::NombreLibre(bool porEnter) {
    const QString t = text1_[0]->text().trimmed();
    // A blank name keeps the box open with its warning; nothing is chosen or added.
    if (t.isEmpty()) {
        ui::MuestraAviso(QStringLiteral("DEBE INGRESAR UN NOMBRE DE CONSTITUYENTE"));
        return;
    }
    // Set for the rest of the method so the focus changes below do not call back into GotFocus or
    // LostFocus.
    enNombre_ = true;
    const int hallada = Entrada(t);
    int elegida = hallada;
    if (hallada < 0) {
        const int nueva = AgregaEntrada(t, 0);
        // Confirmed with Enter the new name ends up chosen: the box's leaving,
        // as it is hidden, finds the entry just added.
        elegida = porEnter ? nueva : -1;
    }
    if (elegida >= 0)
        combo2_->setCurrentIndex(elegida);
    combo2_->show();
    text1_[0]->hide();
    // Focus goes to Combo2 only for a listed name confirmed with Enter. A new name, or a listed
    // one taken on leaving, moves on to Combo1. When nothing was chosen, the focus stays where the
    // leaving put it.
    if (elegida >= 0)
        (porEnter && hallada >= 0 ? combo2_ : combo1_)->setFocus();
    enNombre_ = false;
}

bool FE12::eventFilter(QObject* objeto, QEvent* evento) {
    const auto tipo = evento->type();
    // FocusIn on Combo1 undoes any pending free-name swap.
    if (tipo == QEvent::FocusIn) {
        if (objeto == combo1_) {
            text1_[0]->hide();
            combo2_->show();
        } else if (objeto == text1_[0] && !enNombre_) {
            Text1_0_GotFocus();
        }
    } else if (tipo == QEvent::FocusOut && !isHidden()) {
        const Qt::FocusReason motivo = static_cast<QFocusEvent*>(evento)->reason();
        // Losing focus to another window, or to a popup such as a combo's own drop-down, does not
        // count as leaving the field.
        if (motivo != Qt::ActiveWindowFocusReason && motivo != Qt::PopupFocusReason) {
            // Combo checks run only while the combo is visible, so Combo2 hidden under the
            // free-name box raises no warning.
            if (objeto == combo1_ && combo1_->isVisible())
                Combo1_LostFocus();
            else if (objeto == combo2_ && combo2_->isVisible())
                Combo2_LostFocus();
            else if (objeto == text1_[0])
                Text1_0_LostFocus();
        }
    }
    // No event is consumed here; each one goes on to the base class.
    return EditorRenglones::eventFilter(objeto, evento);
}

// Two gates on the residue: its constituents' total mass must equal its Cantidad, and a residue
// whose Descripcion is "ESPECIAL" needs at least one Tipo 1 constituent.
bool FE12::ValidaResiduo() {
    Module1& m = M();
    db::Database& e = *m.BaseE;
    const db::Params clave{db::Value(m.IdEstActual), db::Value(m.IdResiduoActual)};
    db::Recordset suma;
    // sum(Masa) is read as Currency. It is null when the residue has no constituents, which skips
    // the mass gate. For example, masses 10.500 and 4.500 pass against a Cantidad of 15.000 but
    // not against 15.001.
    suma.open(e,
              QStringLiteral("SELECT sum(Masa) AS TotalMasa FROM Constituyentes "
                             "WHERE IdEst = ? AND IdResiduo = ?"),
              clave, db::RecordsetKind::Snapshot,
              {{QStringLiteral("TotalMasa"), db::ColumnType::Currency}});
    const db::Value total = suma.field(QStringLiteral("TotalMasa"));
    suma.Close();
    db::Recordset rs;
    rs.open(e,
            QStringLiteral("SELECT Descripcion,Cantidad FROM %1 WHERE IdEst = ? AND IdResiduo = ?")
                .arg(tablaResiduo_),
            clave, db::RecordsetKind::Snapshot);
    QString descripcion;
    // CantidadResiduoActual is reset to zero, then left at the row's Cantidad for later pages
    // whether or not the gates pass. A missing residue row leaves zero and an empty description.
    m.CantidadResiduoActual = db::Currency();
    if (!rs.Eof()) {
        m.CantidadResiduoActual = rs.field(QStringLiteral("Cantidad")).toCurrency();
        descripcion = rs.field(QStringLiteral("Descripcion")).toText();
    }
    rs.Close();
    // Exact: both are currency values of four decimals.
    if (!total.isNull() && total.toCurrency() != m.CantidadResiduoActual) {
        ui::MuestraAviso(QStringLiteral("LA SUMA DE LAS MASAS DE LOS CONSTITUYENTES, NO COINCIDE "
                                        "CON EL TOTAL DE KILOS DEL RESIDUO"));
        return false;
    }
    // Tipo = 1 is Combo1's "ESPECIAL". With no constituents and a residue declared ESPECIAL, the
    // count is zero and the move is refused.
    const qint64 especiales =
        e.scalar(QStringLiteral("SELECT count(*) AS TipoEspecial FROM Constituyentes "
                                "WHERE IdEst = ? AND IdResiduo = ? AND Tipo = 1"),
                 clave)
            .toLong();
    if (especiales == 0 && descripcion == QStringLiteral("ESPECIAL")) {
        ui::MuestraAviso(QStringLiteral(
            "TIENE DECLARADO EL RESIDUO 'ESPECIAL' Y NO TIENE UN CONSTITUYENTE ESPECIAL"));
        return false;
    }
    return true;
}

} // namespace quorvel
