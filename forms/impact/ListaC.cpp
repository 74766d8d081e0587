/*
 * Builds the two row-list pages from one Config. It places one multi-line box per Caja side by
 * side, each with its label. Every box then becomes a field of the table, a list column and a
 * not-blank check. The action buttons, the list, the explanation and the navigation buttons are
 * laid out last. Rows belong to the current establishment through the IdEst owner and are numbered
 * in Renglon. FC5 and FC6 differ only in the Config they pass.
 */
#include "forms/impact/ListaC.h"

#include "app/Module1.h"
#include "forms/impact/Comun.h"
#include "forms/impact/FC4.h"
#include "forms/impact/FC7.h"
#include "pages/Diseno.h"

#include <QLabel>
#include <QPlainTextEdit>

#include <memory>

namespace quorvel {

namespace {

constexpr int Ancho = 11700;
constexpr int Alto = 8100;

} // namespace

ListaC::ListaC(const Config& c) {
    setObjectName(c.objeto);
    VentanaPagina(this, Ancho, Alto);
    titulo(c.titulo, Ancho, 555, 18);

    QList<QWidget*> area;
    // With a header (C-5), the labels drop from 720 to 960 so that the header line at 690 sits
    // above them.
    const int arriba = c.encabezado.isEmpty() ? 720 : 960;
    if (!c.encabezado.isEmpty()) {
        Coloca(this,
               {{Tipo::Etiqueta, "Label1_3", 120, 690, 6000, 255, nullptr, 0, nullptr, Negrita}});
        auto* encabezado = Control<QLabel>(this, QStringLiteral("Label1_3"));
        encabezado->setText(c.encabezado);
        area.append(encabezado);
    }
    // The boxes share the width left after the 120-twip margins and gaps, so cantidad must be at
    // least 1. For three boxes: (11700 - 240 - 240) / 3 = 3740, at x = 120, 3980 and 7840. For
    // two: 5670 each, at 120 and 5910.
    const int ancho = (Ancho - 240 - (c.cantidad - 1) * 120) / c.cantidad;
    for (int i = 0; i < c.cantidad; ++i) {
        const int x = 120 + i * (ancho + 120);
        // The names stay in these byte arrays for as long as Coloca reads them through constData.
        const QByteArray etiqueta = QStringLiteral("Label1_%1").arg(i).toUtf8();
        const QByteArray caja = QStringLiteral("Text1_%1").arg(i).toUtf8();
        Coloca(this,
               {{Tipo::Etiqueta, etiqueta.constData(), x, arriba, ancho, 255, c.cajas[i].etiqueta},
                {Tipo::Multilinea, caja.constData(), x, arriba + 270, ancho, 1560, nullptr, 0,
                 etiqueta.constData()}});
        auto* texto = Control<QPlainTextEdit>(this, QString::fromLatin1(caja));
        texto->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
        FondoBoton(texto);
        cajas_.append(texto);
        area << Control<QLabel>(this, QString::fromLatin1(etiqueta)) << texto;
    }

    // The owner value is read each time the lambda is called, so rows go to the establishment that
    // is current at that moment, not the one current at construction.
    configura({.base = [] { return M().BaseC.get(); },
               .tabla = c.tabla,
               .dueno = {{QStringLiteral("IdEst"), [] { return db::Value(M().IdEstActual); }}},
               .numero = QStringLiteral("Renglon"),
               .limite = 500,
               .patron = QStringLiteral("00000")});
    columna({QStringLiteral("Renglon"), 900});
    // After the 900-twip Renglon column, the others share the rest: 3500 each for three boxes,
    // 5250 each for two.
    const int anchoColumna = (Ancho - 1200) / c.cantidad;
    for (int i = 0; i < c.cantidad; ++i) {
        const QString columnaTabla = QString::fromLatin1(c.cajas[i].columna);
        campo(Campo::De(columnaTabla, cajas_[i]));
        columna({.encabezado = QString::fromUtf8(c.cajas[i].etiqueta),
                 .anchoTwips = anchoColumna,
                 .alineacion = ui::Alineacion::Izquierda,
                 .columna = columnaTabla,
                 .control = cajas_[i],
                 .recortaAlCopiar = c.recortaAlCopiar});
        QPlainTextEdit* caja = cajas_[i];
        // The check is true when its box is blank, and the save is then refused with that Caja's
        // message.
        chequeo({[caja] { return EnBlanco(caja); }, QString::fromUtf8(c.cajas[i].mensaje)});
    }
    variantes({.llegada = Llegada::Lista,
               .focoAlAgregar = cajas_[0],
               .focoAlModificar = cajas_[0],
               .navegacionConservada = true});
    areaEdicion(area);

    // The three captions from the Config plus Grabar and Cancelar make five buttons, one for each
    // left edge given below.
    QStringList captions = c.botones;
    captions << QStringLiteral("Grabar") << QStringLiteral("Cancelar");
    botones(captions, 2900, 2100, 375, {120, 2340, 4560, 7200, 9420});
    // The list runs from 3420 down to 7380, above the navigation row at Alto - 555 = 7545.
    lista(120, 3420, Ancho - 240, 3960);
    explica(c.explica, 120, 720, Ancho - 240, 2000);
    // Both navigation buttons sit at the bottom right, at x 8340 and 10005; the second ends 150
    // twips from the edge.
    navegacion(0, QStringLiteral("<<Anterior"), {Ancho - 3360, Alto - 555, 1545, 405}, c.anterior);
    navegacion(1, QStringLiteral("Siguiente >>"), {Ancho - 1695, Alto - 555, 1545, 405},
               c.siguiente);
}

namespace {

// Each Caja gives the column, the label that also heads its list column, and the message for a
// blank box.
const ListaC::Caja kImpactos[] = {
    {"FacAmbiental", "Factor Ambiental Afectado", "DEBE TENER UN FACTORA AMBIENTAL INGRESADo"},
    {"AGdelImp", "Acción Generadora del Impacto", "DEBE TENER UNA ACCIÓN GENERADORA DE IMPÁCTO"},
    {"MeMitApli", "Medidas Mitigadoras Aplicadas", "DEBE TENER UNA MEDIDA MITIGADORA APLICADA"},
};

const ListaC::Caja kCronograma[] = {
    {"Tarea", "Tarea o Medida a Implementar",
     "DEBE TENER UNA TAREA O MEDIDA A IMPLEMENTAR INGRESADA"},
    {"Fecha", "Fecha o Plazo Cierto de Implementación",
     "DEBE TENER UNA FECHA O PLAZO CIERTO DE IMPLEMENTACIÓN INGRESADA"},
};

} // namespace

FC5::FC5()
    : ListaC(
          {.titulo = QStringLiteral("C-5 Evaluación de Impactos"),
           .objeto = QStringLiteral("FC5"),
           .tabla = QStringLiteral("CEdeImpactos"),
           .encabezado = QStringLiteral("Impactos Negativos Significativos"),
           .cajas = kImpactos,
           .cantidad = int(std::size(kImpactos)),
           .botones = {QStringLiteral("Agrega Evaluación"), QStringLiteral("Modifica Evaluación"),
                       QStringLiteral("Elimina Evaluación")},
           .explica = QStringLiteral(
               "Para agregar una Evaluación de Impacto, haga <click> sobre el botón "
               "\"Agrega Evaluación\". Para modificar o eliminar una Evaluación, "
               "selecciónela de la lista haciendo <click> sobre el renglón y luego haga "
               "<click> sobre el botón correpondiente."),
           .recortaAlCopiar = true,
           .anterior = [] { return std::make_unique<FC4>(); },
           .siguiente = [] { return std::make_unique<FC6>(); }}) {}

// Without a header the labels start at 720, and a clicked line is copied into the boxes untrimmed.
FC6::FC6()
    : ListaC(
          {.titulo = QStringLiteral("C-6 Cronograma de Correcciones y/o adecuaciones"),
           .objeto = QStringLiteral("FC6"),
           .tabla = QStringLiteral("CCronograma"),
           .encabezado = {},
           .cajas = kCronograma,
           .cantidad = int(std::size(kCronograma)),
           .botones = {QStringLiteral("Agrega Cronograma"), QStringLiteral("Modifica Cronograma"),
                       QStringLiteral("Elimina Cronograma")},
           .explica = QStringLiteral(
               "Para agregar un Cronograma de Corrección y/o Adecuación, haga <click> sobre "
               "el botón \"Agrega Cronograma\". Para modificar o eliminar un Cronograma, "
               "selecciónelo de la lista haciendo <click> sobre el renglón y luego haga "
               "<click> sobre el botón correpondiente."),
           .recortaAlCopiar = false,
           .anterior = [] { return std::make_unique<FC5>(); },
           .siguiente = [] { return std::make_unique<FC7>(); }}) {}

} // namespace quorvel
