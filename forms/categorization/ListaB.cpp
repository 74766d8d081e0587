/*
 * Shared set-up for form B's list pages. It places the edit area and takes its first focusable
 * non-label control as the first field. It then configures the row table under IdEst plus any
 * sub-list keys and adds the row-number column. campoLista binds one control and adds its list
 * column. eventFilter hides the edit buttons on the first field's focus, but only once
 * ocultaBotonesEnPrimerCampo has been called.
 */
#include "forms/categorization/ListaB.h"

#include "app/Module1.h"
#include "platform/db/Database.h"
#include "platform/ui/ParSiNo.h"
#include "tallix/TalEdit.h"

#include <QComboBox>
#include <QEvent>
#include <QLabel>
#include <QPushButton>

namespace quorvel {

namespace {

const QString kPatronCantidad = QStringLiteral("###,###,##0.000");
constexpr int AltoTitulo = 495;

} // namespace

ListaB::ListaB(const QString& nombre, const QString& textoTitulo, int anchoTwips, int altoTwips,
               std::span<const Pieza> edicion, const QString& tabla,
               const QList<ClaveDueno>& sublista, QWidget* parent)
    : EditorRenglones(parent) {
    setObjectName(nombre);
    VentanaPagina(this, anchoTwips, altoTwips);
    titulo(textoTitulo, anchoTwips, AltoTitulo, 18);

    Coloca(this, edicion);
    const QList<QWidget*> area = ControlesDe(this, edicion);
    areaEdicion(area);
    // The first field is the earliest control in layout-table order that can take focus and is not
    // a caption.
    for (QWidget* w : std::as_const(area)) {
        if (w->focusPolicy() != Qt::NoFocus && !qobject_cast<QLabel*>(w)) {
            primerCampo_ = w;
            break;
        }
    }
    // The filter is always installed; eventFilter checks the flag each time, so
    // ocultaBotonesEnPrimerCampo works even when called after construction.
    primerCampo_->installEventFilter(this);

    // The lambda reads IdEstActual each time it runs rather than once here, so the rows follow the
    // establishment that is current at that moment.
    QList<ClaveDueno> dueno{{QStringLiteral("IdEst"), [] { return db::Value(M().IdEstActual); }}};
    dueno += sublista;
    configura({.base = [] { return M().BaseB.get(); },
               .tabla = tabla,
               .dueno = dueno,
               .numero = QStringLiteral("Renglon"),
               .limite = 500,
               .patron = QStringLiteral("00000")});
    variantes({.llegada = Llegada::Lista,
               .focoAlAgregar = primerCampo_,
               .focoAlModificar = primerCampo_,
               .navegacionConservada = true});
    columna({QStringLiteral("Renglón"), 960});
}

void ListaB::campoLista(const char* encabezado, int anchoTwips, const QString& columnaTabla,
                        QWidget* control, ui::Alineacion alineacion) {
    QString formato;
    // Only number boxes get a list format. Text boxes and drop-downs are listed with an empty
    // format.
    if (qobject_cast<tallix::TalEdit*>(control)) {
        formato = kPatronCantidad;
        campo(Campo::DeNumero(columnaTabla, control, kPatronCantidad));
    } else if (qobject_cast<QComboBox*>(control)) {
        campo(Campo::DeLista(columnaTabla, control));
    } else {
        campo(Campo::De(columnaTabla, control));
    }
    columna(
        {QString::fromUtf8(encabezado), anchoTwips, alineacion, columnaTabla, formato, control});
}

bool ListaB::eventFilter(QObject* objeto, QEvent* evento) {
    // Buttons 0 to 2 are hidden on every focus-in to the first field, and the event is still
    // passed on to the base filter.
    if (ocultaEnPrimerCampo_ && objeto == primerCampo_ && evento->type() == QEvent::FocusIn) {
        Command1(0)->hide();
        Command1(1)->hide();
        Command1(2)->hide();
    }
    return EditorRenglones::eventFilter(objeto, evento);
}

} // namespace quorvel
