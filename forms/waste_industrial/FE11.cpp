/*
 * Builds the E-1 residue page, an EditorRenglones over the Datos table of BaseE, keyed by the
 * current establishment and IdResiduo up to 500. The constructor places a fixed layout, looks up
 * its controls by name, and wires fields, list columns, checks and Enter/Esc moves. Its hooks
 * extend each operation: a save adds the keys-only Datos1 row if it is missing, a delete removes
 * the Datos1 and Constituyentes rows, and a completed save makes the residue current in Module1
 * and moves on to FE12. A ListaMarcable links the categories line, a second list and the detail
 * box, and the list closes when focus enters another edit field.
 */
#include "forms/waste_industrial/FE11.h"

#include "app/Module1.h"
#include "forms/waste_industrial/FE12.h"
#include "forms/waste_industrial/FE2.h"
#include "forms/waste_industrial/ListaMarcable.h"
#include "pages/Diseno.h"
#include "platform/db/Database.h"
#include "platform/ui/Formato.h"
#include "platform/ui/Mensajes.h"
#include "platform/ui/MovimientoCampos.h"
#include "tallix/TalEdit.h"

#include <QComboBox>
#include <QEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>

namespace quorvel {

namespace {

// Message for the first check; kEstado is used both by the state check and by Enter on Combo2.
const QString kDescripcion = QStringLiteral("DEBE SELECCIONAR UNA DESCRIPCIÓN DEL RESIDUO");
const QString kEstado = QStringLiteral("DEBE SELECCIONAR UN ESTADO DEL RESIDUO");

// Each entry gives a piece's kind, object name and rectangle. Combos carry their entries joined by
// '|', and entry controls name their label. The constructor finds controls by these names, so
// renaming a piece here breaks those lookups.
const Pieza kPiezas[] = {
    {Tipo::Marco, "Shape1", 120, 660, 11430, 1395},
    {Tipo::Etiqueta, "Label1_0", 240, 720, 2400, 255, "1.1 Descripción", 0, nullptr, Negrita},
    {Tipo::Etiqueta, "Label1_1", 8400, 720, 1500, 255, "Nº de Residuo"},
    {Tipo::Etiqueta, "Label2", 9960, 720, 900, 255, "", 0, nullptr, Negrita},
    {Tipo::Etiqueta, "Label1_2", 240, 1080, 2700, 255, "1.1.1 Descripción del residuo"},
    {Tipo::Combo, "Combo1", 240, 1335, 2700, 315, "NO ESPECIAL|ESPECIAL", 0, "Label1_2"},
    {Tipo::Etiqueta, "Label1_3", 3120, 1080, 2400, 255, "1.1.2 EstadoFísico"},
    {Tipo::Combo, "Combo2", 3120, 1335, 2400, 315, "Sólido|Semisólido|Líquido|Gaseoso", 0,
     "Label1_3"},
    {Tipo::Etiqueta, "Label1_4", 5760, 1080, 2400, 255, "Cantidad (Kg/mes)"},
    {Tipo::Numero, "IntText1_0", 5760, 1335, 2400, 315, "0,000", 3, "Label1_4"},
    {Tipo::Etiqueta, "Label1_5", 8400, 1080, 2400, 255, "Densidad (Kg/dm³)"},
    {Tipo::Numero, "IntText1_1", 8400, 1335, 2400, 315, "0,000", 3, "Label1_5"},
    {Tipo::Marco, "Shape2", 120, 2115, 11430, 2520},
    {Tipo::Etiqueta, "Label1_6", 240, 2175, 5000, 255, "1.2 Categorías (Anexo I Ley 40.518)", 0,
     nullptr, Negrita},
    {Tipo::Etiqueta, "Label1_7", 240, 2490, 1800, 255, "1.2.1 Categorías"},
    {Tipo::Texto, "Text1_0", 2040, 2460, 9360, 285, nullptr, 0, "Label1_7"},
    {Tipo::Etiqueta, "Label1_8", 240, 2850, 1800, 255, "1.2.2 Descripción"},
    {Tipo::Multilinea, "Text1_1", 2040, 2820, 9360, 735, nullptr, 0, "Label1_8"},
    {Tipo::Etiqueta, "Label1_9", 240, 3630, 4000, 255, "1.3 Sitio de Generación de Residuos", 0,
     nullptr, Negrita},
    {Tipo::Multilinea, "Text1_2", 2040, 3870, 9360, 690, nullptr, 0, "Label1_9"},
};

} // namespace

QString ExplicaResiduos() {
    return QStringLiteral("Para agregar un Residuo, haga <click> sobre el botón \"Agrega "
                          "Residuo\". Para modificar o eliminar un residuo, selecciónelo de la "
                          "lista haciendo <click> sobre el renglón y luego haga <click> sobre el "
                          "botón correpondiente.");
}

// Returns the residue checks in the order they run. First a description must be chosen. Categories
// must be present exactly when the description is ESPECIAL, and a state must be chosen. Density,
// then kilos, must be above a default db::Currency, and detail and site must not be blank. Callers
// supply the messages that differ; each lambda holds copies of the control pointers, so the
// controls must outlive the checks.
QList<Chequeo> ChequeosResiduo(const CamposResiduo& c, const QString& sinDescripcion,
                               const QString& densidad, const QString& kilos) {
    // Compares the shown text, not the index, so the two category checks depend on the combo's
    // entry texts staying exactly "NO ESPECIAL" and "ESPECIAL".
    auto es = [c](const char* texto) {
        return c.descripcion->currentText() == QString::fromUtf8(texto);
    };
    return {
        {[c] { return c.descripcion->currentIndex() < 0; }, sinDescripcion},
        {[=] { return es("NO ESPECIAL") && !EnBlanco(c.categorias); },
         QStringLiteral("NO PUEDE TENER CATEGORIAS UN RESIDUO NO ESPECIAL")},
        {[=] { return es("ESPECIAL") && EnBlanco(c.categorias); },
         QStringLiteral("DEBE TENER CATEGORIAS UN RESIDUO ESPECIAL")},
        {[c] { return c.estado->currentIndex() < 0; }, kEstado},
        {[c] { return ValorDe(c.densidad) <= db::Currency(); }, densidad},
        {[c] { return ValorDe(c.kilos) <= db::Currency(); }, kilos},
        {[c] { return EnBlanco(c.detalle); },
         QStringLiteral("DEBE INGRESAR UNA DESCRIPCIÓN DEL RESIDUO")},
        {[c] { return EnBlanco(c.sitio); },
         QStringLiteral("DEBE INGRESAR EL SITIO DE GENERACIÓN DEL RESIDUO")},
    };
}

FE11::FE11(QWidget* parent) : EditorRenglones(parent) {
    setObjectName(QStringLiteral("FE11"));
    VentanaPagina(this, 11700, 8010);
    titulo(QStringLiteral("E-1 Datos de Residuos"), 11700, 555, 18);
    // Controls must be placed before the lookups below, which find them by their names in kPiezas.
    Coloca(this, kPiezas);
    combo1_ = Control<QComboBox>(this, QStringLiteral("Combo1"));
    combo2_ = Control<QComboBox>(this, QStringLiteral("Combo2"));
    intText1_[0] = Control<tallix::TalEdit>(this, QStringLiteral("IntText1_0"));
    intText1_[1] = Control<tallix::TalEdit>(this, QStringLiteral("IntText1_1"));
    categorias_ = Control<QLineEdit>(this, QStringLiteral("Text1_0"));
    detalle_ = Control<QPlainTextEdit>(this, QStringLiteral("Text1_1"));
    sitio_ = Control<QPlainTextEdit>(this, QStringLiteral("Text1_2"));
    label2_ = Control<QLabel>(this, QStringLiteral("Label2"));

    // The second list starts at y 2745, where the categories line ends (2460 + 285). It reaches
    // down 1815 to 4560, the bottom of Text1_2 (3870 + 690), so it covers the detail and site
    // boxes.
    lv2_ = ListaMarcable::ListaCategorias(this, {2040, 2745, 9360, 1815});
    lista_ = new ListaMarcable(categorias_, lv2_, detalle_, this);

    // Rows are owned by the current establishment through IdEst and listed in IdResiduo order; the
    // limit of 500 matches the message given in variantes.
    configura({.base = [] { return M().BaseE.get(); },
               .tabla = QStringLiteral("Datos"),
               .dueno = {{QStringLiteral("IdEst"), [] { return db::Value(M().IdEstActual); }}},
               .numero = QStringLiteral("IdResiduo"),
               .limite = 500,
               .patron = QStringLiteral("000"),
               .orden = QStringLiteral("IdResiduo")});
    campo(Campo::DeLista(QStringLiteral("Descripcion"), combo1_));
    campo(Campo::DeLista(QStringLiteral("Estado"), combo2_));
    campo(Campo::DeNumero(QStringLiteral("Cantidad"), intText1_[0],
                          QStringLiteral("###,###,##0.000")));
    campo(Campo::DeNumero(QStringLiteral("Densidad"), intText1_[1],
                          QStringLiteral("###,###,##0.000")));
    campo(Campo::De(QStringLiteral("Categorias"), categorias_, GuardaTexto::BlancoSiVacio));
    campo(Campo::De(QStringLiteral("Detalle"), detalle_, GuardaTexto::BlancoSiVacio));
    campo(Campo::De(QStringLiteral("Sitio"), sitio_, GuardaTexto::BlancoSiVacio));

    using ui::Alineacion;
    const QString kMiles = QStringLiteral("###,###,##0.000");
    // The number column has no stored column or control. The others name the stored column, a
    // format for the two amounts, and their control. The last "Descripción" column is the Detalle
    // text, not the combo.
    columna({QStringLiteral("Residuo"), 900});
    columna({QStringLiteral("Descripción"),
             1500,
             Alineacion::Izquierda,
             QStringLiteral("Descripcion"),
             {},
             combo1_});
    columna({QStringLiteral("Estado"),
             1200,
             Alineacion::Izquierda,
             QStringLiteral("Estado"),
             {},
             combo2_});
    columna({QStringLiteral("Cantidad"), 1500, Alineacion::Derecha, QStringLiteral("Cantidad"),
             kMiles, intText1_[0]});
    columna({QStringLiteral("Densidad"), 1500, Alineacion::Derecha, QStringLiteral("Densidad"),
             kMiles, intText1_[1]});
    columna({QStringLiteral("Descripción"),
             4500,
             Alineacion::Izquierda,
             QStringLiteral("Detalle"),
             {},
             detalle_});

    // The returned list is a temporary, so each check is moved into the page, keeping its order.
    for (Chequeo& c : ChequeosResiduo(
             {combo1_, combo2_, intText1_[0], intText1_[1], categorias_, detalle_, sitio_},
             kDescripcion, QStringLiteral("LA DENSIDAD NO PUEDE SER NEGATIVA"),
             QStringLiteral("LOS KILOS NO PUEDEN SER NEGATIVOS")))
        chequeo(std::move(c));

    variantes({.llegada = Llegada::Tabla,
               .mensajeLectura = QStringLiteral("ERROR DE LECTURA DEL RESIDUO"),
               .focoAlAgregar = combo1_,
               .focoAlModificar = combo1_,
               .navegacionConservada = false,
               .mensajeSinNumeros = QStringLiteral("NO SE PUEDEN INGRESAR MAS DE 500 RESIDUOS")});
    // The whole kPiezas table forms the edit area, so both frames and every label are shown and
    // hidden together.
    areaEdicion(kPiezas);

    // The residue's keys-only companion row comes with its first save, in the
    // same transaction.
    alGrabar([this](qint16 numero) {
        Module1& m = M();
        // The state combo's index is kept as text, e.g. "2" when Líquido is chosen.
        m.IndiceEstado = QString::number(combo2_->currentIndex());
        db::Database& e = *m.BaseE;
        const db::Params clave{db::Value(m.IdEstActual), db::Value(int(numero))};
        // The count makes the insert happen only once per establishment and residue, so saving a
        // modified residue adds no second Datos1 row.
        if (e.scalar(
                 QStringLiteral("SELECT count(*) FROM Datos1 WHERE IdEst = ? AND IdResiduo = ?"),
                 clave)
                .toLong() == 0)
            e.exec(QStringLiteral("INSERT INTO Datos1 (IdEst, IdResiduo) VALUES (?, ?)"), clave);
    });
    // The residue's Datos1 row and every Constituyentes row under the same establishment and
    // number go with it.
    alEliminar([](qint16 numero) {
        Module1& m = M();
        const db::Params clave{db::Value(m.IdEstActual), db::Value(int(numero))};
        m.BaseE->exec(QStringLiteral("DELETE FROM Datos1 WHERE IdEst = ? AND IdResiduo = ?"),
                      clave);
        m.BaseE->exec(
            QStringLiteral("DELETE FROM Constituyentes WHERE IdEst = ? AND IdResiduo = ?"), clave);
    });
    // After a save, the residue and its detail text become current in Module1, and the page moves
    // on to FE12.
    despuesDeGrabar([this](qint16 numero) {
        Module1& m = M();
        m.IdResiduoActual = numero;
        m.DetalleResiduoActual = detalle_->toPlainText();
        pasaA([] { return std::make_unique<FE12>(); });
    });
    // A selected line becomes the current residue too, with its number shown in Label2.
    alEntrar(EnSeleccion, [this] {
        Module1& m = M();
        m.IdResiduoActual = NroActual();
        label2_->setText(formatoClave(NroActual()));
        m.DetalleResiduoActual = detalle_->toPlainText();
    });
    // A new residue shows no number until it is saved.
    alEntrar(EnAlta, [this] { label2_->clear(); });
    alEntrar(EnModificacion, [this] { label2_->setText(formatoClave(NroActual())); });
    // Returning to browsing closes the categories list.
    alEntrar(EnConsulta, [this] { lista_->cierra(); });

    // Unlike the pressure pages, Grabar and Cancelar share the row of the list buttons at y 4740,
    // each 1935 wide, with the x values as their left edges.
    botones({QStringLiteral("Agrega Residuo"), QStringLiteral("Modifica Residuo"),
             QStringLiteral("Elimina Residuo"), QStringLiteral("Grabar"),
             QStringLiteral("Cancelar")},
            4740, 1935, 375, {120, 2160, 4200, 7560, 9600});
    navegacion(0, QStringLiteral("Siguiente >>"), {8220, 7500, 1695, 375},
               [] { return std::make_unique<FE2>(); });
    navegacion(1, QStringLiteral("Salir"), {9960, 7500, 1695, 375});
    lista(120, 5220, 11460, 2160);
    // The explanation covers exactly the edit area: from y 660 down 3975 to 4635, the bottom of
    // Shape2 (2115 + 2520).
    explica(ExplicaResiduos(), 120, 660, 11430, 3975);

    ui::MovimientoCampos* mov = movimiento();
    // Enter on the description combo gives a notice and no next field until an entry is chosen;
    // otherwise it moves to the state.
    mov->alEnter(combo1_, [this]() -> QWidget* {
        if (combo1_->currentIndex() < 0) {
            ui::MuestraAviso(QStringLiteral("DEBE SELECCIONAR UNA DESCRIPCION DEL RESIDUO"));
            return nullptr;
        }
        return combo2_;
    });
    // Esc on either combo has no target.
    mov->alEsc(combo1_, static_cast<QWidget*>(nullptr));
    mov->alEnter(combo2_, [this]() -> QWidget* {
        if (combo2_->currentIndex() < 0) {
            ui::MuestraAviso(kEstado);
            return nullptr;
        }
        return intText1_[0];
    });
    mov->alEsc(combo2_, static_cast<QWidget*>(nullptr));
    mov->alEnter(intText1_[0], intText1_[1]);
    mov->alEsc(intText1_[0], combo2_);
    // Enter on density moves to the categories line; categories_ gets no Enter or Esc binding
    // here.
    mov->alEnter(intText1_[1], categorias_);
    mov->alEsc(intText1_[1], intText1_[0]);
    mov->alEnter(detalle_, sitio_);
    mov->alEsc(detalle_, categorias_);
    // Enter on the site wraps back to the description combo.
    mov->alEnter(sitio_, combo1_);
    mov->alEsc(sitio_, detalle_);
    ui::ConvierteAMayusculas(detalle_);
    ui::ConvierteAMayusculas(sitio_);

    // Any other field of the edit area taking the focus closes the list.
    for (QWidget* w : {static_cast<QWidget*>(combo1_), static_cast<QWidget*>(combo2_),
                       static_cast<QWidget*>(intText1_[0]), static_cast<QWidget*>(intText1_[1]),
                       static_cast<QWidget*>(detalle_), static_cast<QWidget*>(sitio_)})
        w->installEventFilter(this);

    // Before the page loads, the categories list loads through CargaAlAbrir, and its result is
    // handed back to the page's loading.
    antesDeCargar([this] { return lista_->CargaAlAbrir(); });
}

FE11::~FE11() = default;

// Focus entering either list, the categories line or Command1(0) leaves the categories list open;
// focus entering any other filtered object closes it. The event always goes on to the base filter.
bool FE11::eventFilter(QObject* objeto, QEvent* evento) {
    if (evento->type() == QEvent::FocusIn && objeto != LV1() && objeto != lv2_ &&
        objeto != categorias_ && objeto != static_cast<QObject*>(Command1(0)))
        lista_->cierra();
    return EditorRenglones::eventFilter(objeto, evento);
}

} // namespace quorvel
