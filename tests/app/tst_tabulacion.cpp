// The keyboard on every window of the program, as a user who never touches
// the mouse meets it: Tab and Shift+Tab reach every control a user can use,
// in reading order (top to bottom, left to right) unless the screen's own
// order is stated below, never open a window and meet no message but those
// a box's check shows on leaving it; Enter and the keypad's Enter on a
// focused button press it, as Space does; Space and Enter choose a list's
// highlighted row, a list of one row too; every drop-down opens. Each
// registered window is walked in every state a user reaches (as the check
// over every screen lists them), and with each of its pop-up lists open.

#include "EntornoApp.h"

#include "app/HabilitaEstab.h"
#include "app/ModuloSQL.h"
#include "app/Pantallas.h"
#include "forms/general/Selector.h"
#include "output/FExhibeReporte.h"
#include "pages/Diseno.h"
#include "pages/EditorRenglones.h"
#include "platform/ui/Cadena.h"
#include "platform/ui/Mensajes.h"
#include "platform/ui/SelectorCarpeta.h"
#include "tests/output/Llenado.h"
#include "tests/support/TodasLasPantallas.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QDate>
#include <QPointer>
#include <QPushButton>
#include <QSet>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>
#include <memory>

using namespace quorvel;

namespace {

constexpr int kIdEst = 7;

// The orders the screens' own descriptions state, where they are not the
// reading order: the screen and its controls in Tab order, in every state.
// Controls a state does not show are skipped. `reinicia`: the controls that,
// taking the focus, bring the screen back to its first state.
struct OrdenPropio {
    const char* pantalla;
    QStringList controles;
    QStringList reinicia = {};
};

const QList<OrdenPropio>& OrdenesPropios() {
    static const QList<OrdenPropio> ordenes = {
        // The fields, then the buttons of the row, the lower buttons, the list
        // and the buttons of a chosen row.
        {"FEstable",
         {"MaskEdBox1", "Text1_0", "IntText1_1", "Text1_1", "Command1_0", "Command1_3",
          "Command1_4", "Command2_0", "Command2_1", "LV1", "Command1_2", "Command1_1"}},
        // The disk, its forms, the establishment fields, the buttons, the
        // local list, the lower buttons and the number boxes last.
        {"FLecturaDisco",
         {"CF1", "Examinar", "File1", "Command5_0", "Command5_1", "LV5", "MaskEdBox1", "Text1_0",
          "Text1_1", "Command1_0", "Command1_1", "Command1_2", "Command1_3", "Command1_4", "LV1",
          "Command2_0", "Command2_1", "IntText1_0", "IntText1_1"},
         {"CF1", "File1"}},
    };
    return ordenes;
}

// The messages a window shows while the walks leave its boxes, as its checks
// on leaving a box say, on the filled establishment: a list left with nothing
// chosen, a box left empty, an industry number whose check digit fails (the
// exchange disk's); and the renewal's fee, worked out as its stored note
// loads, asks for 'E' first.
const QHash<QString, QStringList>& MensajesAlSalir() {
    static const QStringList residuos = {QStringLiteral("DEBE INGRESAR EL TIPO DE RESIDUO"),
                                         QStringLiteral("DEBE INGRESAR UN CONSTITUYENTE")};
    static const QHash<QString, QStringList> mensajes = {
        {QStringLiteral("FE12"), residuos},
        {QStringLiteral("FEC22"), residuos},
        {QStringLiteral("FLecturaDisco"),
         {QStringLiteral("LA IDENTIFICACION DE LA INDUSTRIA NO ES CORRECTA")}},
        {QStringLiteral("FRenChe1"),
         {QStringLiteral("DEBE INGRESAR EL TIPO Y CAPACIDAD DEL CONTENEDOR")}},
        {QStringLiteral("FRenChe4"), {QStringLiteral("FALTA CALCULAR EL VALOR 'E'")}},
    };
    return mensajes;
}

const OrdenPropio* OrdenDe(const QString& pantalla) {
    for (const OrdenPropio& o : OrdenesPropios())
        if (pantalla == QLatin1String(o.pantalla))
            return &o;
    return nullptr;
}

// The control a focused widget belongs to: a number box for its inner entry.
QWidget* ControlDe(QWidget* w) {
    while (w && w->parentWidget() && w->parentWidget()->focusProxy() == w)
        w = w->parentWidget();
    return w;
}

QString Nombre(const QWidget* w, const QWidget* ventana) {
    if (!w)
        return QStringLiteral("(nothing)");
    QStringList partes;
    for (const QWidget* p = w; p && p != ventana; p = p->parentWidget())
        partes.prepend(p->objectName().isEmpty() ? QLatin1String(p->metaObject()->className())
                                                 : p->objectName());
    return partes.join(QLatin1Char('/'));
}

// Every control of the window a keyboard user must be able to reach: shown,
// enabled and taking the focus by Tab.
QList<QWidget*> Alcanzables(QWidget* ventana) {
    QList<QWidget*> controles;
    for (QWidget* w : ventana->findChildren<QWidget*>()) {
        if (w->window() != ventana || !w->isVisible() || !w->isEnabled() || w->focusProxy() ||
            !(w->focusPolicy() & Qt::TabFocus))
            continue;
        // Tab enters a group of exclusive options at its chosen one; the
        // arrow keys move inside it.
        if (auto* b = qobject_cast<QAbstractButton*>(w);
            b && b->autoExclusive() && b->isCheckable() && !b->isChecked())
            continue;
        QWidget* c = ControlDe(w);
        if (!controles.contains(c))
            controles.append(c);
    }
    return controles;
}

QRect EnVentana(const QWidget* w, const QWidget* ventana) {
    return QRect(w->mapTo(ventana, QPoint(0, 0)), w->size());
}

// True when `b` is read before `a`: on the same line (the middle of each
// level with the other) and further left, or on an earlier line and not in a
// column to the right of `a` (a column is read down before the next one).
bool Antes(const QRect& b, const QRect& a) {
    const auto nivel = [](int y, const QRect& r) { return y >= r.top() && y <= r.bottom(); };
    if (nivel(a.center().y(), b) && nivel(b.center().y(), a))
        return b.right() < a.left();
    return b.center().y() < a.center().y() && b.left() <= a.right();
}

// What one walk of the keyboard found.
struct Recorrido {
    QList<QWidget*> controles; // where the focus came to rest, in order, from where it stood
    qsizetype vuelta = 0;      // where in `controles` the round that repeats begins
    QList<QWidget*> tocados;   // every control that took the focus, even to pass it on
    QString problema;          // why the walk stopped short of going round
    bool salio = false;        // the walk came to a control that ends the state
};

// Presses Tab (or Shift+Tab) from the control that holds the focus until the
// focus comes back to it, or goes round a circle it has gone before (a
// control the screen hides when another takes the focus is not met again),
// or comes to one of `reinicia` that hides controls of the state.
Recorrido Recorre(QWidget* ventana, bool adelante, int pasosMaximos, const QList<QWidget*>& estado,
                  const QStringList& reinicia) {
    Recorrido r;
    int ventanasAbiertas = 0;
    const ui::Cadena::Muestra anterior = ui::Cadena::FijaMuestra([&](QDialog& d) {
        ++ventanasAbiertas;
        r.problema = QStringLiteral("Tab opens the window %1").arg(d.objectName());
        return int(QDialog::Rejected);
    });
    QWidget* inicio = ControlDe(QApplication::focusWidget());
    if (!inicio || inicio->window() != ventana) {
        r.problema = QStringLiteral("no control holds the focus");
        ui::Cadena::FijaMuestra(anterior);
        return r;
    }
    r.controles.append(inicio);
    r.tocados.append(inicio);
    // A box that hands the focus on as it takes it (a box opening its list)
    // is reached all the same.
    const QMetaObject::Connection vigia =
        QObject::connect(qApp, &QApplication::focusChanged, [&r](QWidget* antes, QWidget* ahora) {
            for (QWidget* w : {antes, ahora})
                if (QWidget* c = ControlDe(w); c && !r.tocados.contains(c))
                    r.tocados.append(c);
        });
    for (int i = 0; i < pasosMaximos; ++i) {
        QWidget* desde = QApplication::focusWidget();
        QTest::keyClick(desde, Qt::Key_Tab, adelante ? Qt::NoModifier : Qt::ShiftModifier);
        QApplication::processEvents();
        if (ventanasAbiertas > 0)
            break;
        QWidget* ahora = ControlDe(QApplication::focusWidget());
        if (!ahora || ahora->window() != ventana) {
            r.problema = QStringLiteral("the focus leaves the window from %1")
                             .arg(Nombre(ControlDe(desde), ventana));
            break;
        }
        if (ahora == inicio)
            break;
        if (reinicia.contains(ahora->objectName()) &&
            std::any_of(estado.begin(), estado.end(), [](QWidget* w) { return !w->isVisible(); })) {
            r.salio = true;
            break;
        }
        if (ahora == ControlDe(desde)) {
            r.problema = QStringLiteral("the focus stays in %1").arg(Nombre(ahora, ventana));
            break;
        }
        // The same step taken twice: the focus goes round from there on.
        bool repetido = false;
        for (qsizetype k = 1; k < r.controles.size() && !repetido; ++k)
            if (r.controles[k] == ahora && r.controles[k - 1] == r.controles.last()) {
                r.vuelta = k;
                repetido = true;
            }
        if (repetido)
            break;
        r.controles.append(ahora);
        if (i + 1 == pasosMaximos)
            r.problema = QStringLiteral("the focus goes round without coming back to %1")
                             .arg(Nombre(inicio, ventana));
    }
    QObject::disconnect(vigia);
    ui::Cadena::FijaMuestra(anterior);
    return r;
}

// What a walk of Tab (or Shift+Tab) found wrong.
struct Tabulacion {
    QStringList faltas;
    QStringList nunca;  // the controls it never reached
    QString secuencia;  // where the focus came to rest
    bool salio = false; // the walk ended the state before going round
};

// The faults of Tab (or Shift+Tab) in the state the window stands in, walked
// from where the focus stands (going back, from the control read last).
Tabulacion FaltasDeTabulacion(QWidget* ventana, const QString& pantalla, bool adelante) {
    Tabulacion t;
    QStringList& faltas = t.faltas;
    const QList<QWidget*> alcanzables = Alcanzables(ventana);
    if (alcanzables.isEmpty())
        return t;
    if (!adelante) {
        // As a user going back from the end.
        const auto ultimo = std::find_if(alcanzables.begin(), alcanzables.end(), [&](QWidget* w) {
            return std::none_of(alcanzables.begin(), alcanzables.end(), [&](QWidget* otro) {
                return otro != w && Antes(EnVentana(w, ventana), EnVentana(otro, ventana));
            });
        });
        if (ultimo != alcanzables.end())
            (*ultimo)->setFocus(Qt::TabFocusReason);
        QApplication::processEvents();
    }
    if (QWidget* inicio = ControlDe(QApplication::focusWidget());
        !inicio || inicio->window() != ventana || !alcanzables.contains(inicio)) {
        alcanzables.first()->setFocus(Qt::TabFocusReason);
        QApplication::processEvents();
    }
    const QString tecla = adelante ? QStringLiteral("Tab") : QStringLiteral("Shift+Tab");
    const OrdenPropio* propio = OrdenDe(pantalla);
    const Recorrido ida = Recorre(ventana, adelante, int(alcanzables.size()) * 3 + 4, alcanzables,
                                  propio ? propio->reinicia : QStringList());
    t.salio = ida.salio;

    QStringList nombres;
    for (QWidget* w : ida.controles)
        nombres << Nombre(w, ventana);
    const QString& secuencia = t.secuencia = nombres.join(QStringLiteral(" > "));
    if (!ida.problema.isEmpty())
        faltas << tecla + QStringLiteral(": ") + ida.problema + QStringLiteral(" (") + secuencia +
                      QLatin1Char(')');
    for (QWidget* w : alcanzables)
        if (!ida.tocados.contains(w))
            t.nunca << Nombre(w, ventana);
    if (!adelante)
        return t;

    if (propio) {
        // The visited controls the stated order names, from its earliest one.
        QList<int> indices;
        for (QWidget* w : ida.controles)
            if (const int i = int(propio->controles.indexOf(w->objectName())); i >= 0)
                indices << i;
        const auto menor = std::min_element(indices.begin(), indices.end());
        if (menor != indices.end())
            std::rotate(indices.begin(), menor, indices.end());
        if (!std::is_sorted(indices.begin(), indices.end()))
            faltas << QStringLiteral("Tab departs from the screen's own order: ") + secuencia;
        return t;
    }
    // From the control read first, going round once, Tab never steps back.
    // A list that a box opens as it takes the focus stands in the box's place
    // and is left out.
    QList<QWidget*> vuelta1;
    for (QWidget* w : ida.controles.mid(ida.vuelta))
        if (alcanzables.contains(w))
            vuelta1 << w;
    const auto leidoAntes = [ventana, &vuelta1](QWidget* w) {
        return std::any_of(vuelta1.begin(), vuelta1.end(), [&](QWidget* otro) {
            return Antes(EnVentana(otro, ventana), EnVentana(w, ventana));
        });
    };
    const auto primeroLeido = std::find_if_not(vuelta1.begin(), vuelta1.end(), leidoAntes);
    if (primeroLeido != vuelta1.end())
        std::rotate(vuelta1.begin(), primeroLeido, vuelta1.end());
    QStringList atras;
    for (qsizetype i = 0; i + 1 < vuelta1.size(); ++i)
        if (Antes(EnVentana(vuelta1[i + 1], ventana), EnVentana(vuelta1[i], ventana)))
            atras << Nombre(vuelta1[i], ventana) + QStringLiteral(" > ") +
                         Nombre(vuelta1[i + 1], ventana);
    if (!atras.isEmpty())
        faltas << QStringLiteral("Tab goes against the reading order (%1): %2")
                      .arg(atras.join(QStringLiteral(", ")), secuencia);
    return t;
}

// Tab (or Shift+Tab) pressed while a pop-up list opened by `control` stands
// open: the focus leaves the list and goes on in reading order, never to a
// control read before `control` (after it, going back) but round to the first
// (last).
QString FaltaDeEmergente(QWidget* ventana, QWidget* control, QWidget* emergente, bool adelante) {
    const QList<QWidget*> alcanzables = Alcanzables(ventana);
    QString ventanaAbierta;
    const ui::Cadena::Muestra anterior = ui::Cadena::FijaMuestra([&](QDialog& d) {
        ventanaAbierta = d.objectName();
        return int(QDialog::Rejected);
    });
    // The key goes where a keyboard's would: to the open pop-up window, if any.
    QWidget* desde = QApplication::focusWidget();
    if (QWidget* arriba = QApplication::activePopupWidget())
        desde = arriba->focusWidget() ? arriba->focusWidget() : arriba;
    QTest::keyClick(desde ? desde : emergente, Qt::Key_Tab,
                    adelante ? Qt::NoModifier : Qt::ShiftModifier);
    QApplication::processEvents();
    ui::Cadena::FijaMuestra(anterior);
    QWidget* ahora = ControlDe(QApplication::focusWidget());
    if (!ventanaAbierta.isEmpty())
        return QStringLiteral("opens the window ") + ventanaAbierta;
    if (ahora && (ahora == emergente || emergente->isAncestorOf(ahora) ||
                  (ahora->window() == emergente->window() && emergente->isWindow())))
        return QStringLiteral("the focus stays in the list");
    if (!ahora || ahora->window() != ventana)
        return QStringLiteral("the focus leaves the window");
    if (ahora == control)
        return QStringLiteral("the focus stays in ") + Nombre(control, ventana);
    const QRect c = EnVentana(control, ventana);
    const QRect a = EnVentana(ahora, ventana);
    const bool atras = adelante ? Antes(a, c) : Antes(c, a);
    const bool deVuelta = std::none_of(alcanzables.begin(), alcanzables.end(), [&](QWidget* w) {
        return w != ahora &&
               (adelante ? Antes(EnVentana(w, ventana), a) : Antes(a, EnVentana(w, ventana)));
    });
    if (atras && !deVuelta)
        return QStringLiteral("goes against the reading order to ") + Nombre(ahora, ventana);
    return {};
}

} // namespace

class TstTabulacion : public QObject {
    Q_OBJECT
    test::EntornoApp entorno;
    QTemporaryDir disco; // an exchange disk, for the reader's states

private slots:
    void initTestCase() {
        QVERIFY(entorno.abre());
        FuentesClasicas();
        test::RegistraTodasLasPantallas();
        test::LlenaEstablecimientoDePrueba(kIdEst);
        // No window opened from inside a screen waits for a user, and no
        // folder dialog either.
        ui::Cadena::FijaMuestra([](QDialog&) { return int(QDialog::Rejected); });
        ui::SelectorCarpeta::FijaDialogo(
            [](QWidget*, const QString&, const QString&) { return QString(); });
        ObservaReportes([](const SolicitudReporte&) {});
        QVERIFY(disco.isValid());
        ui::CapturaMensajes mensajes;
        test::GrabaDiscoDePrueba(disco.path());
    }
    void init() { test::FijaActuales(kIdEst); }
    void cleanupTestCase() {
        ObservaReportes({});
        ui::SelectorCarpeta::FijaDialogo({});
        ui::Cadena::FijaMuestra({});
        entorno.cierra();
    }

    void tabulacion_data() {
        test::FilasDePantallas();
    }
    // Tab and Shift+Tab in every state a user reaches, and from each pop-up
    // list standing open.
    void tabulacion() {
        QFETCH(QString, nombre);
        ui::CapturaMensajes mensajes; // a check on leaving a field never waits for a user
        QStringList faltas;
        for (const test::EstadoPantalla& estado : test::EstadosDe(nombre, disco.path())) {
            const QString donde = estado.nombre + QStringLiteral(": ");
            // A new window for each walk: a walk may leave the state.
            const auto abre = [&]() -> std::unique_ptr<QWidget> {
                init();
                std::unique_ptr<QWidget> w = CreaVentana(nombre);
                auto* cadena = qobject_cast<ui::PantallaCadena*>(w.get());
                if (!w || (cadena && !cadena->Carga()) || !test::Muestra(w.get()) ||
                    !estado.entra(w.get()))
                    return nullptr;
                QApplication::processEvents();
                return w;
            };
            QList<Tabulacion> paseos;
            for (const bool adelante : {true, false}) {
                const std::unique_ptr<QWidget> ventana = abre();
                QVERIFY2(ventana, qPrintable(donde + mensajes.textos().join(u'|')));
                paseos << FaltasDeTabulacion(ventana.get(), nombre, adelante);
                const std::unique_ptr<QWidget> otra = abre();
                QVERIFY(otra);
                test::RecorreEmergentes(otra.get(), [&](const QString& que, QWidget* emergente,
                                                        QWidget* control) {
                    // A list standing open; not other controls a focus shows.
                    if (!emergente->isWindow() && !qobject_cast<QAbstractItemView*>(emergente) &&
                        !qobject_cast<QComboBox*>(emergente))
                        return;
                    const QString f = FaltaDeEmergente(otra.get(), control, emergente, adelante);
                    if (!f.isEmpty())
                        faltas << donde + que +
                                      (adelante ? QStringLiteral(", Tab: ")
                                                : QStringLiteral(", Shift+Tab: ")) +
                                      f;
                });
            }
            // A control a walk never reached; where the walk ended the state
            // before going round, reached the other way round will do, and
            // the parts of a control that starts the screen over (the folder
            // chooser's button) are met with it.
            const OrdenPropio* propio = OrdenDe(nombre);
            for (int i = 0; i < 2; ++i) {
                const Tabulacion& t = paseos[i];
                for (const QString& f : t.faltas)
                    faltas << donde + f;
                QStringList nunca = t.nunca;
                if (t.salio)
                    nunca.removeIf([&](const QString& n) {
                        return !paseos[1 - i].nunca.contains(n) ||
                               (propio && propio->reinicia.contains(n.section(u'/', 0, 0)) &&
                                n.contains(u'/'));
                    });
                if (!nunca.isEmpty())
                    faltas << donde +
                                  (i == 0 ? QStringLiteral("Tab") : QStringLiteral("Shift+Tab")) +
                                  QStringLiteral(" never reaches ") +
                                  nunca.join(QStringLiteral(", ")) + QStringLiteral(" (") +
                                  t.secuencia + QLatin1Char(')');
            }
        }
        // Leaving a box shows only what that box's check says.
        for (const ui::Mensaje& m : mensajes.mensajes())
            if (!MensajesAlSalir().value(nombre).contains(m.texto))
                faltas << QStringLiteral("shows \"%1\"").arg(m.texto);
        faltas.removeDuplicates();
        mensajes.limpia();
        QVERIFY2(faltas.isEmpty(), qPrintable(QLatin1Char('\n') + faltas.join(u'\n')));
    }

    // Every drop-down list opens and stays open until a choice or a key
    // closes it, in every state of every window: a list that shuts as it
    // opens cannot be used.
    void desplegables_data() { tabulacion_data(); }
    void desplegables() {
        QFETCH(QString, nombre);
        ui::CapturaMensajes mensajes;
        QStringList faltas;
        for (const test::EstadoPantalla& estado : test::EstadosDe(nombre, disco.path())) {
            init();
            std::unique_ptr<QWidget> ventana = CreaVentana(nombre);
            auto* cadena = qobject_cast<ui::PantallaCadena*>(ventana.get());
            QVERIFY(!cadena || cadena->Carga());
            QVERIFY(test::Muestra(ventana.get()));
            QVERIFY2(estado.entra(ventana.get()), qPrintable(estado.nombre));
            QApplication::processEvents();
            // Each control takes the focus as a click gives it; where the
            // focus lands on a list (the control itself, or a list it shows),
            // the list opens.
            QList<QPointer<QWidget>> controles;
            for (QWidget* w : Alcanzables(ventana.get()))
                controles << w;
            QSet<QComboBox*> probadas;
            for (const QPointer<QWidget>& w : controles) {
                if (!w || !w->isVisible() || !w->isEnabled())
                    continue;
                w->setFocus(Qt::MouseFocusReason);
                QApplication::processEvents();
                auto* lista = qobject_cast<QComboBox*>(ControlDe(QApplication::focusWidget()));
                if (!lista || probadas.contains(lista) || !lista->isVisible() ||
                    lista->count() == 0)
                    continue;
                probadas.insert(lista);
                lista->showPopup();
                QApplication::processEvents();
                if (!lista->view()->isVisible())
                    faltas << estado.nombre + QStringLiteral(": ") + lista->objectName();
                lista->hidePopup();
                QApplication::processEvents();
            }
        }
        mensajes.limpia();
        QVERIFY2(faltas.isEmpty(), qPrintable(faltas.join(QStringLiteral(", "))));
    }

    // A list page adding a row: Tab visits every box of the row before the
    // row's "Grabar", which is read after them.
    void camposAntesDeGrabar_data() {
        QTest::addColumn<QString>("nombre");
        for (const QString& n : PantallasRegistradas())
            if (qobject_cast<EditorRenglones*>(CreaVentana(n).get()))
                QTest::newRow(qPrintable(n)) << n;
    }
    void camposAntesDeGrabar() {
        QFETCH(QString, nombre);
        ui::CapturaMensajes mensajes;
        std::unique_ptr<QWidget> ventana = CreaVentana(nombre);
        auto* pagina = qobject_cast<EditorRenglones*>(ventana.get());
        QVERIFY(pagina->Carga());
        QVERIFY(test::Muestra(pagina));
        const QList<test::EstadoPantalla> estados = test::EstadosDe(nombre);
        QVERIFY(estados.size() > 1 && estados[1].entra(pagina));
        QPushButton* grabar = pagina->Command1(3);
        if (!grabar->isVisible())
            QSKIP("the row is not typed on this page while adding");
        // Where the focus rests, Tab by Tab, once round.
        QWidget* inicio = ControlDe(QApplication::focusWidget());
        QVERIFY(inicio);
        QList<QWidget*> vistos{inicio};
        for (int i = 0; i < 80; ++i) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            QApplication::processEvents();
            QWidget* w = ControlDe(QApplication::focusWidget());
            if (!w || vistos.contains(w))
                break;
            vistos << w;
        }
        // The round from the box of the row read first (top, then left).
        const QList<QWidget*>& area = pagina->AreaEdicion();
        const auto primero = std::find_if(vistos.begin(), vistos.end(), [&](QWidget* w) {
            return area.contains(w) && std::none_of(vistos.begin(), vistos.end(), [&](QWidget* o) {
                       return area.contains(o) && Antes(EnVentana(o, pagina), EnVentana(w, pagina));
                   });
        });
        if (primero != vistos.end())
            std::rotate(vistos.begin(), primero, vistos.end());
        const qsizetype g = vistos.indexOf(grabar);
        QVERIFY2(g >= 0, qPrintable(QStringLiteral("Tab never reaches Grabar")));
        QStringList despues;
        for (QWidget* w : area)
            if (vistos.indexOf(w) > g)
                despues << Nombre(w, pagina);
        QStringList secuencia;
        for (QWidget* w : vistos)
            secuencia << Nombre(w, pagina);
        QVERIFY2(despues.isEmpty(),
                 qPrintable(despues.join(QStringLiteral(", ")) + QStringLiteral(" after Grabar: ") +
                            secuencia.join(QStringLiteral(" > "))));
        for (const ui::Mensaje& m : mensajes.mensajes())
            QVERIFY2(MensajesAlSalir().value(nombre).contains(m.texto), qPrintable(m.texto));
        mensajes.limpia();
    }

    // Space and Enter on a list's highlighted row choose it as a click does,
    // on every list of every window: a list of one row (its others taken
    // away) is chosen so, and the window goes on as after a click (a list
    // page to its chosen row, the selection to its plants and "Correcto").
    void unRenglonPorTeclado_data() {
        QTest::addColumn<QString>("nombre");
        QTest::addColumn<int>("tecla");
        for (const QString& n : PantallasRegistradas()) {
            QTest::newRow(qPrintable(n + QStringLiteral(" Space"))) << n << int(Qt::Key_Space);
            QTest::newRow(qPrintable(n + QStringLiteral(" Enter"))) << n << int(Qt::Key_Return);
        }
    }
    void unRenglonPorTeclado() {
        QFETCH(QString, nombre);
        QFETCH(int, tecla);
        ui::CapturaMensajes mensajes;
        std::unique_ptr<QWidget> ventana = CreaVentana(nombre);
        auto* cadena = qobject_cast<ui::PantallaCadena*>(ventana.get());
        if (cadena)
            QVERIFY2(cadena->Carga(), qPrintable(mensajes.textos().join(u'|')));
        QVERIFY(test::Muestra(ventana.get()));
        mensajes.limpia(); // what a window shows as it loads is not the lists'
        QList<ui::ListaVista*> probadas;
        QStringList faltas;
        // A list chosen may show another (the selection's plants).
        for (;;) {
            ui::ListaVista* lista = nullptr;
            for (ui::ListaVista* l : ventana->findChildren<ui::ListaVista*>())
                if (!lista && l->isVisible() && l->isEnabled() && l->cuenta() > 0 &&
                    !probadas.contains(l))
                    lista = l;
            if (!lista)
                break;
            probadas << lista;
            // The row kept is the second where there is one: the filled
            // establishment's first row holds the empty values (no number).
            QTreeWidgetItem* fila = lista->item(std::min(1, lista->cuenta() - 1));
            while (lista->cuenta() > 1)
                lista->quitaItem(lista->item(0) == fila ? lista->item(1) : lista->item(0));
            lista->setFocus(Qt::TabFocusReason);
            QApplication::processEvents();
            if (!lista->hasFocus())
                continue; // a list that hands the focus on is not typed into
            QList<QTreeWidgetItem*> elegidas;
            const QMetaObject::Connection c =
                connect(lista, &ui::ListaVista::ItemClick,
                        [&elegidas](QTreeWidgetItem* item) { elegidas << item; });
            QTest::keyClick(lista, Qt::Key(tecla));
            QApplication::processEvents();
            disconnect(c);
            if (elegidas != QList<QTreeWidgetItem*>{fila})
                faltas << Nombre(lista, ventana.get());
        }
        QVERIFY2(faltas.isEmpty(), qPrintable(QStringLiteral("no row chosen in ") +
                                              faltas.join(QStringLiteral(", "))));
        if (auto* pagina = qobject_cast<EditorRenglones*>(ventana.get());
            pagina && probadas.contains(pagina->LV1()))
            QCOMPARE(pagina->estado(), EditorRenglones::EnSeleccion);
        if (auto* seleccion = qobject_cast<HabilitaEstab*>(ventana.get())) {
            QCOMPARE(probadas.size(), 2);
            QVERIFY(seleccion->Command1_0->isVisible());
        }
        QVERIFY2(mensajes.mensajes().isEmpty(), qPrintable(mensajes.textos().join(u'|')));
    }

    // Enter and the keypad's Enter on a focused button press it, once, on
    // every window: its first button of the Tab order.
    void enter_data() {
        QTest::addColumn<QString>("nombre");
        QTest::addColumn<int>("tecla");
        QTest::addColumn<int>("modificadores");
        for (const QString& n : PantallasRegistradas()) {
            const std::unique_ptr<QWidget> w = CreaVentana(n);
            const QList<QPushButton*> botones = w->findChildren<QPushButton*>();
            if (std::none_of(botones.begin(), botones.end(),
                             [](const QPushButton* b) { return !b->isHidden(); }))
                continue; // no button to press (the main window)
            QTest::newRow(qPrintable(n + QStringLiteral(" Enter")))
                << n << int(Qt::Key_Return) << int(Qt::NoModifier);
            QTest::newRow(qPrintable(n + QStringLiteral(" keypad Enter")))
                << n << int(Qt::Key_Enter) << int(Qt::KeypadModifier);
        }
    }
    void enter() {
        QFETCH(QString, nombre);
        QFETCH(int, tecla);
        QFETCH(int, modificadores);
        ui::CapturaMensajes mensajes; // what the button shows is recorded, not checked
        std::unique_ptr<QWidget> ventana = CreaVentana(nombre);
        auto* cadena = qobject_cast<ui::PantallaCadena*>(ventana.get());
        if (cadena)
            QVERIFY2(cadena->Carga(), qPrintable(mensajes.textos().join(u'|')));
        QVERIFY(test::Muestra(ventana.get()));
        QApplication::processEvents();
        // The first button Tab reaches from where the focus stands.
        QWidget* desde = QApplication::focusWidget() ? QApplication::focusWidget() : ventana.get();
        QPushButton* boton = nullptr;
        for (QWidget* w = desde->nextInFocusChain(); w != desde && !boton;
             w = w->nextInFocusChain()) {
            auto* b = qobject_cast<QPushButton*>(w);
            if (b && b->window() == ventana.get() && b->isVisible() && b->isEnabled() &&
                (b->focusPolicy() & Qt::TabFocus))
                boton = b;
        }
        QVERIFY2(boton, "no button takes the focus");
        boton->setFocus(Qt::TabFocusReason);
        QApplication::processEvents();
        QCOMPARE(QApplication::focusWidget(), boton);
        QSignalSpy pulsado(boton, &QAbstractButton::clicked);
        QTest::keyClick(boton, Qt::Key(tecla), Qt::KeyboardModifiers(modificadores));
        QCOMPARE(pulsado.count(), 1);
        mensajes.limpia();
    }

    // The pickers' navigator moves by keyboard wherever the focus stands.
    void selectorPorTeclado_data() {
        QTest::addColumn<QString>("nombre");
        QTest::addColumn<QList<int>>("teclas");
        // The row reached: from the first when not negative, from the last when negative.
        QTest::addColumn<int>("fila");
        for (const char* n : {"FRubros", "FActividad"}) {
            const QString nombre = QString::fromLatin1(n);
            QTest::newRow(qPrintable(nombre + QStringLiteral(" Down Down")))
                << nombre << QList<int>{Qt::Key_Down, Qt::Key_Down} << 2;
            QTest::newRow(qPrintable(nombre + QStringLiteral(" Right Left Right")))
                << nombre << QList<int>{Qt::Key_Right, Qt::Key_Left, Qt::Key_Right} << 1;
            QTest::newRow(qPrintable(nombre + QStringLiteral(" Up at the first")))
                << nombre << QList<int>{Qt::Key_Up} << 0;
            QTest::newRow(qPrintable(nombre + QStringLiteral(" End")))
                << nombre << QList<int>{Qt::Key_End} << -1;
            QTest::newRow(qPrintable(nombre + QStringLiteral(" End Up")))
                << nombre << QList<int>{Qt::Key_End, Qt::Key_Up} << -2;
            QTest::newRow(qPrintable(nombre + QStringLiteral(" End Home")))
                << nombre << QList<int>{Qt::Key_End, Qt::Key_Home} << 0;
            QTest::newRow(qPrintable(nombre + QStringLiteral(" Page Down")))
                << nombre << QList<int>{Qt::Key_PageDown} << 10;
            QTest::newRow(qPrintable(nombre + QStringLiteral(" Page Down Down Page Up")))
                << nombre << QList<int>{Qt::Key_PageDown, Qt::Key_Down, Qt::Key_PageUp} << 1;
        }
    }
    void selectorPorTeclado() {
        QFETCH(QString, nombre);
        QFETCH(QList<int>, teclas);
        QFETCH(int, fila);
        std::unique_ptr<QWidget> ventana = CreaVentana(nombre);
        auto* selector = qobject_cast<Selector*>(ventana.get());
        QVERIFY(selector);
        QVERIFY(test::Muestra(selector));
        const int cuenta = selector->Data1()->RecordCount();
        QVERIFY2(cuenta > 11, qPrintable(QString::number(cuenta)));
        // The focus on "Correcto", as the picker opens; then on "Cancelar".
        QCOMPARE(QApplication::focusWidget(), selector->Command1(0));
        for (int i = 0; i < teclas.size(); ++i) {
            QWidget* foco = QApplication::focusWidget();
            QTest::keyClick(foco, Qt::Key(teclas[i]));
            QCOMPARE(QApplication::focusWidget(), foco); // the keys move the row, not the focus
            if (i == 0)
                selector->Command1(1)->setFocus(Qt::TabFocusReason);
        }
        const int esperada = fila >= 0 ? fila : cuenta + fila;
        QCOMPARE(selector->Data1()->Posicion(), esperada);
        // Enter on "Correcto" takes the row reached.
        const QString elegido = selector->FilaActual()->nombre;
        selector->Command1(0)->setFocus(Qt::TabFocusReason);
        QTest::keyClick(selector->Command1(0), Qt::Key_Return);
        QVERIFY(selector->Elegida());
        QCOMPARE(selector->Elegida()->nombre, elegido);
        QCOMPARE(selector->Label2()->text(), elegido);
    }
};

QTEST_MAIN(TstTabulacion)
#include "tst_tabulacion.moc"
