/*
 * Lays out the C-1 checklist from a static table of items. Each item gets an optional "Inciso"
 * label, a caption, a NO/SI list and an observation box, and the list and box are bound to the
 * item's two columns of CEstablecimiento. The constructor also binds Tipo and sets the Tab and Esc
 * order. Before each save, AntesDeGrabar builds the row in memory and asks FilaNoAdmitida whether
 * it is admitted. FC1I and FC1P differ only in their table, kind letter and texts.
 */
#include "forms/impact/FC1.h"

#include "app/Module1.h"
#include "app/ModuloSQL.h"
#include "forms/impact/Comun.h"
#include "forms/impact/FC2.h"
#include "output/Intercambio.h"
#include "pages/Diseno.h"
#include "platform/db/Recordset.h"
#include "platform/ui/Geometria.h"
#include "platform/ui/Mensajes.h"
#include "platform/ui/MovimientoCampos.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>

#include <memory>

namespace quorvel {

namespace {

// Nine items for an establishment to be installed. A nullptr inciso draws no label, so the item
// sits under the inciso above it. The last item, index 8, is the one with a multi-line observation
// box.
const FC1::Item kInstalarse[] = {
    {"Inciso 1", "Nota de Solicitud CAA", "NotaArt", "Observa"},
    {nullptr, "Datos Representante Legal o Apoderado", "RepLeg", "ObservaLeg"},
    {nullptr, "Testimonio Social Inscripto.", "Testimonio", "ObservaTes"},
    {"Inciso 2", "Formulario Base de Categorización", "FormularioCat", "ObservaFor"},
    {"Inciso 3",
     "Factibilidad de provisión e informe sobre los consumos máximos estimados de agua, energia "
     "eléctrica y gas.",
     "Factibilidad", "ObservaFact"},
    {"Inciso 4",
     "Constancia de Inicio de trámite para obtención del permiso de vuelco de efluentes líquidos "
     "industriales.",
     "Constancia", "ObservaCost"},
    {"Inciso 5", "Memoria descriptiva de procesos productivos con detalle en cada etapa.",
     "Memoria", "ObservaMemo"},
    {"Inciso 6",
     "Croquis con identificación de equipos o instalaciones productores de efluentes gaseosos, "
     "líquidos, y residuos, sólidos y/o semisolidos.",
     "Croquis", "ObservaCro"},
    {"Inciso 7",
     "Descripción de elementos e instalaciones para seguridad y preservación de salud del "
     "personal y para prevención de accidentes.",
     "Descripcion", "ObservaDes"},
};

// Eight items for a pre-existing establishment. The first three share columns with the other list,
// because both lists live in the same row. With indices 0 to 7, none of these items gets the
// multi-line box.
const FC1::Item kPreexistente[] = {
    {"Inciso 1", "Nota de Solicitud CAA", "NotaArt", "Observa"},
    {nullptr, "Datos Representante Legal o Apoderado", "RepLeg", "ObservaLeg"},
    {nullptr, "Testimonio Social Inscripto.", "Testimonio", "ObservaTes"},
    {"Inciso 2", "Informe técnico s/ Anexo 5.", "Anexo", "ObservaAnexo"},
    {"Inciso 3", "Permiso de vuelco Efluentes Líquidos.", "Permiso", "ObservaPer"},
    {"Inciso 4", "Mivra Emisiones Gaseosas.", "Emisiones", "ObservaEmi"},
    {"Inciso 5", "Documentación sobre gestión residuos.", "Documentacion", "ObservaDocu"},
    {"Inciso 6", "Aparatos Sometidos a Presión.", "Aparatos", "ObservaApa"},
};

constexpr int Ancho = 11700;
constexpr int PrimeraFila = 1320;
// Page layout in twips. The page height is PrimeraFila + items × 600 + 700, so 7420 for nine items
// and 6820 for eight.
constexpr int AltoFila = 600;
// Passed as the length argument of every observation box.
constexpr int LargoObservacion = 200;

} // namespace

FC1::FC1(const QString& titulo, const QString& banda, const QString& articulo, const QString& tipo,
         const Item* items, int cantidad, const QString& nombre)
    : PaginaRegistro(titulo, Ancho, PrimeraFila + cantidad * AltoFila + 700) {
    setObjectName(nombre);
    // The band spans the page minus 120-twip margins on both sides, centred.
    auto* b = Etiqueta(QStringLiteral("Label2"), banda, 120, 660, Ancho - 240, 285, true);
    b->setAlignment(Qt::AlignCenter);
    Etiqueta(QStringLiteral("Label3_0"), articulo, 120, 1020, 1000, 255, true);
    Etiqueta(QStringLiteral("Label3_1"), QStringLiteral("Si/No"), 6480, 1020, 900, 255, true);
    Etiqueta(QStringLiteral("Label3_2"), QStringLiteral("Observaciones"), 7500, 1020, 2000, 255,
             true);

    // The row, found by IdEst whatever its Tipo; its first save creates the
    // starting rows of the other pages first, in the save's transaction.
    tabla({.abre = &AbreCEstablecimiento,
           .registro = &M().RsTrabajo,
           .siFalta = SiFalta::Alta,
           .antesDeAgregar = [] { M().CantRegistros = CreaFormularioC(M().IdEstActual); }});
    // Tipo is written on every save with "I" or "P". The row is found by IdEst alone, so saving
    // from the other checklist rewrites Tipo in the same row.
    campo(Campo::Valor(QStringLiteral("Tipo"), [tipo] { return db::Value(tipo); }));

    for (int i = 0; i < cantidad; ++i) {
        const Item& it = items[i];
        // Item 3 lies at 1320 + 3 × 600 = 3120 twips.
        const int y = PrimeraFila + i * AltoFila;
        if (it.inciso)
            Etiqueta(QStringLiteral("Label4_%1").arg(i), QString::fromUtf8(it.inciso), 120, y, 900,
                     255, true);
        auto* caption = Etiqueta(QStringLiteral("Label1_%1").arg(i), QString::fromUtf8(it.caption),
                                 1080, y, 5280, AltoFila - 45);
        caption->setWordWrap(true);
        caption->setAlignment(Qt::AlignLeft | Qt::AlignTop);

        auto* combo = new QComboBox(this);
        combo->setObjectName(QStringLiteral("Combo1_%1").arg(i));
        combo->setEditable(false);
        combo->addItems({QStringLiteral("NO"), QStringLiteral("SI")});
        combo->setGeometry(ui::RectTwips(6480, y, 900, 315));
        Rotula(combo, caption);
        combos_.append(combo);

        // The ninth item of the to-be-installed list has a multi-line box.
        const bool multilinea = i == 8;
        QWidget* texto = nullptr;
        if (multilinea)
            texto = TextoMultilinea(QStringLiteral("Text1_%1").arg(i), 7500, y, 4080, AltoFila - 45,
                                    LargoObservacion);
        else
            texto = Texto(QStringLiteral("Text1_%1").arg(i), 7500, y, 4080, 315, LargoObservacion);
        // Observation boxes take the button-face background, as on the form's other pages.
        FondoBoton(texto);
        Rotula(texto, caption);
        // The answer and the remark share the item's caption: the remark is read with its column.
        Nombra(texto, caption->text().simplified() + QStringLiteral(" - Observaciones"));
        textos_.append(texto);

        // Each item binds two columns: its answer list and its observation box.
        campo(Campo::De(QString::fromLatin1(it.respuesta), combo));
        campo(Campo::De(QString::fromLatin1(it.observa), texto, GuardaTexto::ComoEsta));
    }
    // Tab runs from each observation box to the next item's list, for example from Text1_0 to
    // Combo1_1.
    for (int i = 0; i + 1 < cantidad; ++i)
        setTabOrder(textos_[i], combos_[i + 1]);

    // Esc in an observation box goes to the first observation box; from the
    // first one to the first list. Enter is not handled.
    for (int i = 0; i < cantidad; ++i)
        movimiento()->alEsc(textos_[i], i == 0 ? static_cast<QWidget*>(combos_[0]) : textos_[0]);

    // "Siguiente >>" saves and then opens C-2; "Salir" closes the page.
    boton(0, QStringLiteral("Siguiente >>"), Accion::Graba, [] { return std::make_unique<FC2>(); });
    boton(1, QStringLiteral("Salir"), Accion::Cierra);
}

bool FC1::AntesDeGrabar() {
    // The row as this save would leave it: the other checklist's columns as
    // they are stored, this page's as they are typed. Nothing is written.
    Module1& m = M();
    db::Recordset fila;
    fila.open(*m.BaseC, QStringLiteral("SELECT * FROM CEstablecimiento WHERE IdEst = ?"),
              {db::Value(int(m.IdEstActual))});
    // When no row exists for IdEst, a new one is built, and agrega tells EscribeCampos the row is
    // new.
    const bool agrega = fila.RecordCount() == 0;
    if (agrega)
        fila.AddNew();
    else
        fila.Edit();
    EscribeCampos(fila, {}, agrega);
    // A non-empty result is the refusal message for form C; an empty result admits the row.
    const QString rechazo = FilaNoAdmitida(QStringLiteral("C"), fila);
    // The recordset is closed before any message is shown, so the check leaves no pending add or
    // edit.
    fila.Close();
    if (rechazo.isEmpty())
        return true;
    ui::MuestraAviso(rechazo);
    // The longest observation is where most can go.
    QWidget* mayor = textos_.first();
    // The comparison is strict, so ties keep the earlier box: for lengths 10, 40 and 40 the focus
    // goes to the second box.
    for (QWidget* t : std::as_const(textos_))
        if (TextoDe(t).size() > TextoDe(mayor).size())
            mayor = t;
    mayor->setFocus();
    return false;
}

// The to-be-installed variant: kind "I", nine items, Art. 14.
FC1I::FC1I()
    : FC1(QStringLiteral("C-1-I Encuadre de la Presentación"),
          QStringLiteral("Establecimiento a Instalarse"), QStringLiteral("Art. 14"),
          QStringLiteral("I"), kInstalarse, int(std::size(kInstalarse)), QStringLiteral("FC1I")) {}

// The pre-existing variant: kind "P", eight items, Art. 110.
FC1P::FC1P()
    : FC1(QStringLiteral("C-1-P Encuadre de la Presentación"),
          QStringLiteral("Establecimiento Preexistente"), QStringLiteral("Art. 110"),
          QStringLiteral("P"), kPreexistente, int(std::size(kPreexistente)),
          QStringLiteral("FC1P")) {}

} // namespace quorvel
