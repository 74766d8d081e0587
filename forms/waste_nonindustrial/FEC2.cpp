/*
 * Edits the residues of a non-industrial establishment as numbered DatosRE1 rows (at most 500,
 * keyed by IdEst and IdResiduo). A shared layout table places the controls, and the same table is
 * used as the edit area. A marked category list fills the categories box. Save hooks run in order:
 * the orphan check may stop the save; when a row is being added, its DatosRE2 row is inserted; the
 * current residue is recorded and FEC22 opens. Deleting also clears DatosRE2, Constituyentes and
 * Insumos rows with the same key. Enter and Esc move the focus along a fixed chain of fields.
 */
#include "forms/waste_nonindustrial/FEC2.h"

#include "app/Module1.h"
#include "app/ModuloSQL.h"
#include "complexity/FEC12.h"
#include "forms/waste_industrial/FE11.h"
#include "forms/waste_industrial/ListaMarcable.h"
#include "forms/waste_nonindustrial/FEC22.h"
#include "forms/waste_nonindustrial/FEC3.h"
#include "pages/Diseno.h"
#include "pages/Resguardo.h"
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

namespace quorvel {

namespace {

// Display pattern shared by the Cantidad and Densidad fields and their list columns.
const QString kMiles = QStringLiteral("###,###,##0.000");

// Combo entries list their choices separated by '|'. The name near the end of an entry is the
// caption label of that control. The Marco frames outline the groups, and Shape1's rectangle is
// reused for the explanation area.
const Pieza kPiezas[] = {
    {Tipo::Marco, "Shape1", 120, 660, 11430, 4620},
    {Tipo::Marco, "Shape2_0", 240, 1020, 3120, 705},
    {Tipo::Marco, "Shape2_1", 3480, 1020, 7950, 705},
    {Tipo::Marco, "Shape2_2", 240, 1800, 11190, 975},
    {Tipo::Marco, "Shape2_3", 240, 2850, 3120, 705},
    {Tipo::Marco, "Shape2_4", 3480, 2850, 7950, 705},
    {Tipo::Marco, "Shape2_5", 240, 3630, 11190, 705},
    {Tipo::Marco, "Shape2_6", 240, 4410, 11190, 810},
    {Tipo::Etiqueta, "Label1_0", 240, 720, 2400, 255, "2.1 Descripción", 0, nullptr, Negrita},
    {Tipo::Etiqueta, "Label1_1", 8400, 720, 1500, 255, "Nº de Residuo"},
    {Tipo::Etiqueta, "Label2", 9960, 720, 900, 255, "", 0, nullptr, Negrita},
    {Tipo::Etiqueta, "Label1_2", 360, 1080, 2880, 255, "2.1.1 Descripción del Residuo"},
    {Tipo::Combo, "Combo1", 360, 1335, 2880, 315, "NO ESPECIAL|ESPECIAL", 0, "Label1_2"},
    {Tipo::Etiqueta, "Label1_3", 3600, 1080, 5000, 255, "2.1.2 Categorías (Anexo I Ley 40.518)"},
    {Tipo::Etiqueta, "Label1_4", 3600, 1395, 1000, 255, "Categorías"},
    {Tipo::Texto, "Text1_0", 4680, 1365, 6630, 285, nullptr, 0, "Label1_4"},
    {Tipo::Etiqueta, "Label1_5", 360, 1860, 4000, 255, "2.1.3 Identificación del Residuo"},
    {Tipo::Multilinea, "Text1_1", 360, 2115, 10950, 600, nullptr, 0, "Label1_5"},
    {Tipo::Etiqueta, "Label1_6", 360, 2910, 2880, 255, "2.1.4 Estado Fisico"},
    {Tipo::Combo, "Combo2", 360, 3165, 2880, 315, "Sólido|Semisólido|Líquido|Gaseoso", 0,
     "Label1_6"},
    {Tipo::Etiqueta, "Label1_7", 3600, 2910, 3840, 255, "2.1.5 Cantidad Promedio Mensual (Kg/mes)"},
    {Tipo::Numero, "IntText1_0", 3600, 3165, 2400, 315, "0,000", 3, "Label1_7"},
    {Tipo::Etiqueta, "Label1_8", 7560, 2910, 3000, 255, "2.1.6 Densidad (gr/cm³)"},
    {Tipo::Numero, "IntText1_1", 7560, 3165, 2400, 315, "0,000", 3, "Label1_8"},
    {Tipo::Etiqueta, "Label1_9", 360, 3690, 5280, 255, "2.1.7 Sitio de Generación del Residuo"},
    {Tipo::Texto, "Text1_2", 360, 3945, 5280, 285, nullptr, 0, "Label1_9"},
    {Tipo::Etiqueta, "Label1_10", 5760, 3690, 5550, 255,
     "2.1.8 Contenedor del Residuo en el Lugar de Generación"},
    {Tipo::Texto, "Text1_3", 5760, 3945, 5550, 285, nullptr, 0, "Label1_10"},
    {Tipo::Etiqueta, "Label1_11", 360, 4470, 5000, 255, "2.1.9 Punto de Vertido al Contenedor"},
    {Tipo::Multilinea, "Text1_4", 360, 4725, 10950, 435, nullptr, 0, "Label1_11"},
};

} // namespace

FEC2::FEC2(QWidget* parent) : EditorRenglones(parent) {
    setObjectName(QStringLiteral("FEC2"));
    VentanaPagina(this, 11700, 9000);
    titulo(QStringLiteral("E1-2  Residuos Especiales y No Especiales"), 11700, 555, 18);
    Coloca(this, kPiezas);
    // These lookups rely on the object names in kPiezas, so they must follow Coloca.
    combo1_ = Control<QComboBox>(this, QStringLiteral("Combo1"));
    combo2_ = Control<QComboBox>(this, QStringLiteral("Combo2"));
    intText1_[0] = Control<tallix::TalEdit>(this, QStringLiteral("IntText1_0"));
    intText1_[1] = Control<tallix::TalEdit>(this, QStringLiteral("IntText1_1"));
    categorias_ = Control<QLineEdit>(this, QStringLiteral("Text1_0"));
    detalle_ = Control<QPlainTextEdit>(this, QStringLiteral("Text1_1"));
    sitio_ = Control<QLineEdit>(this, QStringLiteral("Text1_2"));
    contenedor_ = Control<QLineEdit>(this, QStringLiteral("Text1_3"));
    vertido_ = Control<QPlainTextEdit>(this, QStringLiteral("Text1_4"));
    label2_ = Control<QLabel>(this, QStringLiteral("Label2"));

    // The list sits right under the categories box: same left edge (4680) and width (6630), and
    // its top 1650 is the box's 1365 plus its 285 height.
    lv2_ = ListaMarcable::ListaCategorias(this, {4680, 1650, 6630, 1900});
    lista_ = new ListaMarcable(categorias_, lv2_, detalle_, this);
    // The open list would cover the two number boxes: they are hidden while
    // it has the focus and shown again when it is left or closed, unless the
    // edit area itself was hidden meanwhile (Cancelar with the list open).
    lista_->alAbrir([this] {
        intText1_[0]->hide();
        intText1_[1]->hide();
    });
    lista_->alSalir([this] {
        if (categorias_->isHidden() || detalle_->isHidden())
            return;
        intText1_[0]->show();
        intText1_[1]->show();
    });

    // The base is fetched through a lambda, so BaseE is read when used. The limit of 500 matches
    // the "MAS DE 500 RESIDUOS" message given to variantes.
    configura({.base = [] { return M().BaseE.get(); },
               .tabla = QStringLiteral("DatosRE1"),
               .dueno = {{QStringLiteral("IdEst"), [] { return db::Value(M().IdEstActual); }}},
               .numero = QStringLiteral("IdResiduo"),
               .limite = 500,
               .patron = QStringLiteral("00000"),
               .orden = QStringLiteral("IdResiduo")});
    // Empty texts are stored empty.
    campo(Campo::DeLista(QStringLiteral("Descripcion"), combo1_));
    campo(Campo::De(QStringLiteral("Categorias"), categorias_));
    campo(Campo::De(QStringLiteral("Detalle"), detalle_));
    campo(Campo::DeLista(QStringLiteral("Estado"), combo2_));
    // Both numbers are stored and shown with kMiles, the same pattern as their list columns.
    campo(Campo::DeNumero(QStringLiteral("Cantidad"), intText1_[0], kMiles));
    campo(Campo::DeNumero(QStringLiteral("Densidad"), intText1_[1], kMiles));
    campo(Campo::De(QStringLiteral("Sitio"), sitio_));
    campo(Campo::De(QStringLiteral("Contenedor"), contenedor_));
    campo(Campo::De(QStringLiteral("Vertido"), vertido_));

    using ui::Alineacion;
    // Helper for a left-aligned column with no display format, bound to the control that edits it.
    auto texto = [](const char* encabezado, int ancho, const char* columna, QWidget* control) {
        return Columna{QString::fromUtf8(encabezado), ancho, Alineacion::Izquierda,
                       QString::fromUtf8(columna),    {},    control};
    };
    // The first column has a heading and width only, with no stored column or control.
    columna({QStringLiteral("Residuo"), 900});
    columna(texto("Tipo", 1300, "Descripcion", combo1_));
    columna(texto("Categorias", 1500, "Categorias", categorias_));
    columna(texto("Identificación", 3000, "Detalle", detalle_));
    columna(texto("Estado", 1100, "Estado", combo2_));
    columna({QStringLiteral("Cantidad"), 1400, Alineacion::Derecha, QStringLiteral("Cantidad"),
             kMiles, intText1_[0]});
    // The column headed "Concentración" shows the Densidad field.
    columna({QStringLiteral("Concentración"), 1400, Alineacion::Derecha, QStringLiteral("Densidad"),
             kMiles, intText1_[1]});
    columna(texto("Sitio", 2000, "Sitio", sitio_));
    columna(texto("Contenedor", 2000, "Contenedor", contenedor_));
    columna(texto("Punto Vertido", 2000, "Vertido", vertido_));

    // The parenthesis of the first message is left open, as the form has it.
    for (Chequeo& c : ChequeosResiduo(
             {combo1_, combo2_, intText1_[0], intText1_[1], categorias_, detalle_, sitio_},
             QStringLiteral("DEBE SELECCIONAR UNA DESCRIPCIÓN DEL RESIDUO (ESPECIAL ó NO ESPECIAL"),
             QStringLiteral("LA DENSIDAD NO PUEDE SER NEGATIVA O CERO"),
             QStringLiteral("LOS KILOS NO PUEDEN SER NEGATIVOS O CERO")))
        chequeo(std::move(c));

    // Adding and modifying both put the focus on the description combo. The missing-numbers
    // message goes with the 500 limit set in configura.
    variantes({.llegada = Llegada::Tabla,
               .mensajeLectura = QStringLiteral("ERROR DE LECTURA DEL RESIDUO"),
               .focoAlAgregar = combo1_,
               .focoAlModificar = combo1_,
               .navegacionConservada = true,
               .mensajeSinNumeros = QStringLiteral("NO SE PUEDEN INGRESAR MAS DE 500 RESIDUOS")});
    areaEdicion(kPiezas);

    // A false result here stops the save. It also sets agregaFila_, which the next hook reads.
    antesDeGrabar([this](qint16 numero) { return SinRE2Huerfana(numero); });
    // The companion row of a residue whose DatosRE1 row was just added, in
    // the same transaction.
    alGrabar([this](qint16 numero) {
        Module1& m = M();
        // The chosen state is published as its index in text form, e.g. "2" for "Líquido".
        m.IndiceEstado = QString::number(combo2_->currentIndex());
        // The insert depends on agregaFila_ from SinRE2Huerfana of the same save, so the two hooks
        // must keep this order.
        if (agregaFila_)
            m.BaseE->exec(QStringLiteral("INSERT INTO DatosRE2 (IdEst, IdResiduo) VALUES (?, ?)"),
                          {db::Value(m.IdEstActual), db::Value(int(numero))});
    });
    // The key is built once and bound to each of the three deletes.
    alEliminar([](qint16 numero) {
        Module1& m = M();
        const db::Params clave{db::Value(m.IdEstActual), db::Value(int(numero))};
        for (const char* tabla : {"DatosRE2", "Constituyentes", "Insumos"})
            m.BaseE->exec(QStringLiteral("DELETE FROM %1 WHERE IdEst = ? AND IdResiduo = ?")
                              .arg(QLatin1String(tabla)),
                          clave);
    });
    // The residue number and its identification text become the current residue that FEC22 and the
    // pages after it read.
    despuesDeGrabar([this](qint16 numero) {
        Module1& m = M();
        m.IdResiduoActual = numero;
        m.DetalleResiduoActual = detalle_->toPlainText();
        pasaA([] { return std::make_unique<FEC22>(); });
    });
    // On selection, the number label shows the residue's number with the "000" pattern, e.g. 12 as
    // "012".
    alEntrar(EnSeleccion, [this] {
        Module1& m = M();
        m.IdResiduoActual = NroActual();
        label2_->setText(ui::FormatoEntero(NroActual(), QStringLiteral("000")));
        m.DetalleResiduoActual = detalle_->toPlainText();
    });
    alEntrar(EnAlta, [this] { label2_->clear(); });
    alEntrar(EnConsulta, [this] { lista_->cierra(); });

    // The five buttons share a width of 1935 and a height of 375 at top 5400. Their left edges
    // step by 2040, except for a wider gap before "Grabar".
    botones({QStringLiteral("Agrega Residuo"), QStringLiteral("Modifica Residuo"),
             QStringLiteral("Elimina Residuo"), QStringLiteral("Grabar"),
             QStringLiteral("Cancelar")},
            5400, 1935, 375, {120, 2160, 4200, 7560, 9600});
    navegacion(0, QStringLiteral("<<Anterior"), {8220, 8460, 1695, 375},
               [] { return std::make_unique<FEC12>(); });
    navegacion(1, QStringLiteral("Siguiente>>"), {9960, 8460, 1695, 375},
               [] { return std::make_unique<FEC3>(); });
    // The row list starts at 5880, below the last button row. The explanation covers the same
    // rectangle as Shape1.
    lista(120, 5880, 11460, 2400);
    explica(ExplicaResiduos(), 120, 660, 11430, 4620);

    ui::MovimientoCampos* mov = movimiento();
    const auto quieto = static_cast<QWidget*>(nullptr);
    // Enter walks from the description to the categories, then from identification through state,
    // kilos, density, site, container and discharge point back to the description. Esc steps back
    // only among the state combo and the two number boxes.
    mov->alEnter(combo1_, categorias_);
    mov->alEsc(combo1_, quieto);
    mov->alEnter(detalle_, combo2_);
    mov->alEsc(detalle_, quieto);
    mov->alEnter(combo2_, intText1_[0]);
    mov->alEsc(combo2_, quieto);
    mov->alEnter(intText1_[0], intText1_[1]);
    mov->alEsc(intText1_[0], combo2_);
    mov->alEnter(intText1_[1], sitio_);
    mov->alEsc(intText1_[1], intText1_[0]);
    mov->alEnter(sitio_, contenedor_);
    mov->alEsc(sitio_, quieto);
    mov->alEnter(contenedor_, vertido_);
    mov->alEsc(contenedor_, quieto);
    mov->alEnter(vertido_, combo1_);
    mov->alEsc(vertido_, quieto);

    // Only the text boxes after the categories close the list on taking the
    // focus; the combos and number boxes leave it open.
    for (QWidget* w : {static_cast<QWidget*>(detalle_), static_cast<QWidget*>(sitio_),
                       static_cast<QWidget*>(contenedor_), static_cast<QWidget*>(vertido_)})
        w->installEventFilter(this);

    // Loading goes ahead only when the category list's CargaAlAbrir result allows it.
    antesDeCargar([this] { return lista_->CargaAlAbrir(); });
}

FEC2::~FEC2() = default;

QWidget* FEC2::Text1(int i) const {
    switch (i) {
    case 0:
        // Any index other than 0 to 3, negatives included, falls to the discharge-point box.
        return categorias_;
    case 1:
        return detalle_;
    case 2:
        return sitio_;
    case 3:
        return contenedor_;
    default:
        return vertido_;
    }
}

// The two combos keep their choice: a new residue starts with the
// description and state chosen last.
void FEC2::LimpiaCampos() {
    const int descripcion = combo1_->currentIndex();
    const int estado = combo2_->currentIndex();
    // The indexes are read before the base clear, which would otherwise lose them.
    EditorRenglones::LimpiaCampos();
    combo1_->setCurrentIndex(descripcion);
    combo2_->setCurrentIndex(estado);
}

bool FEC2::SinRE2Huerfana(qint16 numero) {
    Module1& m = M();
    bool huerfana = false;
    // The reads run inside Resguarda for a save on BaseE. A false result there stops the save
    // without a message from this method.
    const bool leido = Resguarda(Operacion::Graba, m.BaseE.get(), [&] {
        // Only the count is needed, so the recordset is closed right after each open.
        m.CantRegistros = AbreDatosRE1(m.IdEstActual, numero);
        m.RsTrabajo.Close();
        agregaFila_ = m.CantRegistros == 0;
        // ModoAlta becomes -1 when the residue has no DatosRE1 row yet, otherwise 0.
        m.ModoAlta = agregaFila_ ? -1 : 0;
        // An existing residue skips the DatosRE2 check, since no DatosRE2 row is inserted for it.
        if (!agregaFila_)
            return;
        m.CantRegistros = AbreDatosRE2(m.IdEstActual, numero);
        m.RsTrabajo.Close();
        huerfana = m.CantRegistros != 0;
    });
    if (!leido)
        return false;
    if (huerfana) {
        // A DatosRE2 row already present for a number being added ends the program with this
        // notice, and nothing is written.
        ui::TerminaConAviso(QStringLiteral("ERROR LECTURA RE2, YA EXISTE"));
        return false;
    }
    return true;
}

bool FEC2::eventFilter(QObject* objeto, QEvent* evento) {
    // Only focus arriving at the four text boxes closes the list; every event still reaches the
    // base filter.
    if (evento->type() == QEvent::FocusIn &&
        (objeto == detalle_ || objeto == sitio_ || objeto == contenedor_ || objeto == vertido_))
        lista_->cierra();
    return EditorRenglones::eventFilter(objeto, evento);
}

} // namespace quorvel
