// Every window known where it stands, as a user's desktop has it: each
// registered window is opened several times from the main window on a virtual
// display with a window manager that reparents its windows (run by
// tests/support/escritorio.sh), and each time where the program believes it
// stands is compared with where the display has it. A window the program
// believes elsewhere opens its keyboard menus and message boxes away from
// their place, and sends a magnifier or a screen reader's review there: so
// each opening also checks that the window stands centred, that a box's menu
// asked for by the keyboard opens at the box, and that a message box opened
// from the window, of one line or wrapped to its width, stands centred over it.

#include "EntornoApp.h"

#include "app/FPrincipal.h"
#include "app/Pantallas.h"
#include "pages/Diseno.h"
#include "platform/ui/Cadena.h"
#include "platform/ui/Mensajes.h"
#include "tests/support/MenuDelTeclado.h"
#include "tests/support/TodasLasPantallas.h"

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QScreen>
#include <QTest>
#include <QTimer>
#include <QtGui/qguiapplication_platform.h>

#include <xcb/xcb.h>

#include <cstdlib>
#include <memory>
#include <optional>

using namespace quorvel;

namespace {

constexpr int kIdEst = 7;
// Openings of each window: the window manager's timing changes from one to the next.
constexpr int kAperturas = 3;
// The texts of the message boxes opened from each window: one line, and one
// the box wraps to its width as it is shown.
const char* const kAvisos[] = {
    "AVISO DE PRUEBA",
    "AVISO DE PRUEBA QUE NO CABE EN UNA LÍNEA DEL CUADRO: EL CUADRO PARTE SU TEXTO EN VARIAS "
    "LÍNEAS AL MOSTRARSE, Y QUEDA CENTRADO SOBRE LA VENTANA CON EL ANCHO QUE TIENE ENTONCES, "
    "NO CON EL DE SU TEXTO EN UNA SOLA LÍNEA"};

template <typename T> using Respuesta = std::unique_ptr<T, decltype(&std::free)>;

xcb_connection_t* Conexion() {
    const auto* x11 = qApp->nativeInterface<QNativeInterface::QX11Application>();
    return x11 ? x11->connection() : nullptr;
}

// Where the display has a window: its rectangle on the screen, read from the
// display server itself.
QRect EnPantalla(xcb_window_t ventana) {
    xcb_connection_t* c = Conexion();
    const Respuesta<xcb_get_geometry_reply_t> geometria(
        xcb_get_geometry_reply(c, xcb_get_geometry(c, ventana), nullptr), &std::free);
    if (!geometria)
        return {};
    const Respuesta<xcb_translate_coordinates_reply_t> origen(
        xcb_translate_coordinates_reply(
            c, xcb_translate_coordinates(c, ventana, geometria->root, 0, 0), nullptr),
        &std::free);
    if (!origen)
        return {};
    return {origen->dst_x, origen->dst_y, geometria->width, geometria->height};
}

QRect EnPantalla(const QWidget* ventana) {
    return EnPantalla(xcb_window_t(ventana->winId()));
}

// The window as it stands on the display with the frame the window manager
// put around it (the window itself where it has none).
QRect MarcoEnPantalla(const QWidget* ventana) {
    xcb_connection_t* c = Conexion();
    xcb_window_t w = xcb_window_t(ventana->winId());
    for (;;) {
        const Respuesta<xcb_query_tree_reply_t> arbol(
            xcb_query_tree_reply(c, xcb_query_tree(c, w), nullptr), &std::free);
        if (!arbol || arbol->parent == arbol->root || arbol->parent == XCB_WINDOW_NONE)
            break;
        w = arbol->parent;
    }
    return EnPantalla(w);
}

// Lets the display and the window manager finish what showing `ventana`
// started: its place on the display stays the same for a while, and the
// program has handled every event the display sent until then.
void Asienta(const QWidget* ventana) {
    QRect antes;
    int quieta = 0;
    for (int i = 0; i < 100 && quieta < 3; ++i) {
        QTest::qWait(15);
        const QRect ahora = MarcoEnPantalla(ventana);
        quieta = ahora == antes ? quieta + 1 : 0;
        antes = ahora;
    }
    xcb_connection_t* c = Conexion();
    std::free(xcb_get_input_focus_reply(c, xcb_get_input_focus(c), nullptr));
    QTest::qWait(15);
}

QString Texto(const QRect& r) {
    return QStringLiteral("%1,%2 %3x%4").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height());
}
QString Texto(const QPoint& p) {
    return QStringLiteral("%1,%2").arg(p.x()).arg(p.y());
}

// The first box of `ventana` a user types into.
QWidget* PrimeraCaja(QWidget* ventana) {
    for (QWidget* w : ventana->findChildren<QWidget*>()) {
        const bool caja =
            (qobject_cast<QLineEdit*>(w) && !qobject_cast<QComboBox*>(w->parentWidget())) ||
            qobject_cast<QPlainTextEdit*>(w);
        if (caja && w->isVisible() && w->isEnabled() && w->focusPolicy() != Qt::NoFocus)
            return w;
    }
    return nullptr;
}

} // namespace

class TstLugarVentanas : public QObject {
    Q_OBJECT
    test::EntornoApp entorno;
    std::unique_ptr<FPrincipal> principal;

    // Where the display has the room under the main window's menu bar, in
    // which a page is centred.
    QRect BajoLaBarra() const {
        QRect zona = principal->screen()->availableGeometry();
        const QRect ventana = EnPantalla(principal.get());
        const QMenuBar* barra = principal->menuBar();
        zona.setTop(std::max(zona.top(),
                             ventana.top() +
                                 barra->mapTo(principal.get(), QPoint(0, barra->height())).y()));
        return zona;
    }

    // The window stands centred in the room of its kind: a page under the
    // main window's menu bar, a dialog over the main window it opens from; a
    // window taller than its room from the room's top.
    QStringList Centrada(const QWidget* ventana) const {
        const QRect marco = MarcoEnPantalla(ventana);
        const auto centrada = [&marco](const QRect& zona) {
            return std::abs(marco.center().x() - zona.center().x()) <= 1 &&
                   (marco.height() > zona.height()
                        ? marco.top() == zona.top()
                        : std::abs(marco.center().y() - zona.center().y()) <= 1);
        };
        const QRect pagina = BajoLaBarra();
        const QRect dialogo = MarcoEnPantalla(principal.get());
        if (!centrada(pagina) && !centrada(dialogo))
            return {QStringLiteral("stands at %1, centred neither under the menu bar (%2) nor "
                                   "over the main window (%3)")
                        .arg(Texto(marco), Texto(pagina), Texto(dialogo))};
        return {};
    }

    // The Menu key on the window's first box opens the box's menu at the
    // box as the display has it.
    static QStringList MenuEnSuCaja(QWidget* ventana) {
        QWidget* caja = PrimeraCaja(ventana);
        if (!caja)
            return {};
        caja->setFocus(Qt::TabFocusReason);
        QApplication::processEvents();
        if (QApplication::focusWidget() != caja)
            return {};
        const QRect enPantalla(EnPantalla(ventana).topLeft() + caja->mapTo(ventana, QPoint(0, 0)),
                               caja->size());
        const QRect pantalla = ventana->screen()->geometry();
        const QPoint puntero = test::EsquinaLejana(enPantalla, pantalla);
        QMenu* menu = test::PideMenu(caja, test::PedidoDeMenu::TeclaMenu, puntero);
        if (!menu)
            return {caja->objectName() + QStringLiteral(": the Menu key opens no menu")};
        if (!QTest::qWaitForWindowExposed(menu))
            return {caja->objectName() + QStringLiteral(": its menu is never shown")};
        const QRect r = EnPantalla(menu);
        menu->close();
        QApplication::processEvents();
        if (!r.adjusted(-2, -2, 2, 2).intersects(enPantalla))
            return {caja->objectName() +
                    QStringLiteral(": the Menu key opens its menu at %1, away from the box at %2")
                        .arg(Texto(r.topLeft()), Texto(enPantalla))};
        return {};
    }

    // A message shown while the window is active stands centred over it and
    // is known where it stands.
    static QStringList AvisoCentrado(QWidget* ventana, const QString& aviso) {
        QRect caja;
        QPoint conocida;
        QPoint real;
        int vueltas = 0;
        QRect antes;
        int quieta = 0;
        QTimer reloj;
        reloj.setInterval(15);
        connect(&reloj, &QTimer::timeout, [&] {
            auto* abierta = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            if (!abierta || !abierta->isVisible())
                return;
            // A box of the window's own (a check on leaving a box) is closed at once.
            const QRect ahora = MarcoEnPantalla(abierta);
            quieta = ahora == antes ? quieta + 1 : 0;
            antes = ahora;
            if (abierta->text() != aviso || quieta >= 3 || ++vueltas > 200) {
                if (abierta->text() == aviso) {
                    caja = ahora;
                    conocida = abierta->mapToGlobal(QPoint(0, 0));
                    real = EnPantalla(abierta).topLeft();
                }
                abierta->done(0);
            }
        });
        reloj.start();
        ui::MuestraAviso(aviso);
        reloj.stop();
        const QRect marco = MarcoEnPantalla(ventana);
        const QString cual = QStringLiteral("the message box of %1 characters").arg(aviso.size());
        if (!caja.isValid())
            return {cual + QStringLiteral(" was not seen")};
        if (conocida != real)
            return {
                cual +
                QStringLiteral(" is known at %1, stands at %2").arg(Texto(conocida), Texto(real))};
        // The size of the box's frame is known only once it stands: the box is
        // centred by its inside, its frame up to half a title bar higher.
        const QPoint desvio = caja.center() - marco.center();
        if (std::abs(desvio.x()) > 2 || std::abs(desvio.y()) > 12)
            return {cual + QStringLiteral(" stands at %1, not centred over the window at %2")
                               .arg(Texto(caja), Texto(marco))};
        return {};
    }

private slots:
    void initTestCase() {
        if (QGuiApplication::platformName() != QLatin1String("xcb") || !Conexion())
            QSKIP("needs a desktop with a window manager: run under tests/support/escritorio.sh");
        QVERIFY(entorno.abre());
        FuentesClasicas();
        test::RegistraTodasLasPantallas();
        test::LlenaEstablecimientoDePrueba(kIdEst);
        // No window opened from inside a screen may wait for a user.
        ui::Cadena::FijaMuestra([](QDialog&) { return int(QDialog::Rejected); });
        // The main window as the program shows it.
        principal = std::make_unique<FPrincipal>();
        principal->setGeometry(principal->screen()->availableGeometry());
        principal->showMaximized();
        principal->Activa();
        QVERIFY(QTest::qWaitForWindowExposed(principal.get()));
        Asienta(principal.get());
    }
    void cleanupTestCase() {
        principal.reset();
        ui::Cadena::FijaMuestra({});
        entorno.cierra();
    }

    void ventana_data() {
        test::FilasDePantallas();
    }
    void ventana() {
        QFETCH(QString, nombre);
        QStringList faltas;
        for (int apertura = 1; apertura <= kAperturas; ++apertura) {
            const auto anota = [&](const QStringList& halladas) {
                for (const QString& f : halladas)
                    faltas << QStringLiteral("opening %1: %2").arg(apertura).arg(f);
            };
            test::FijaActuales(kIdEst);
            // A screen's own messages never wait for a user.
            std::optional<ui::CapturaMensajes> mensajes(std::in_place);
            std::unique_ptr<QWidget> ventana = CreaVentana(nombre);
            QVERIFY(ventana);
            // Opened from the main window, as the program opens its screens.
            if (!ventana->parentWidget())
                ventana->setParent(principal.get(), ventana->windowFlags() | Qt::Dialog);
            auto* cadena = qobject_cast<ui::PantallaCadena*>(ventana.get());
            if (cadena && !cadena->Carga())
                QFAIL(
                    qPrintable(QStringLiteral("does not open: ") + mensajes->textos().join(u'|')));
            if (!test::Muestra(ventana.get()))
                anota({QStringLiteral("never becomes the active window")});
            Asienta(ventana.get());

            const QPoint programa = ventana->mapToGlobal(QPoint(0, 0));
            const QRect pantalla = EnPantalla(ventana.get());
            if (programa != pantalla.topLeft()) {
                anota({QStringLiteral("known at %1, stands at %2")
                           .arg(Texto(programa), Texto(pantalla.topLeft()))});
            }
            // The main window is no page: it covers the screen.
            if (!qobject_cast<QMainWindow*>(ventana.get()))
                anota(Centrada(ventana.get()));
            anota(MenuEnSuCaja(ventana.get()));
            mensajes.reset();
            for (const char* aviso : kAvisos) {
                ventana->activateWindow();
                QApplication::setActiveWindow(ventana.get());
                QApplication::processEvents();
                anota(AvisoCentrado(ventana.get(), QString::fromUtf8(aviso)));
            }
            mensajes.emplace();
            ventana.reset();
            QApplication::processEvents();
        }
        QVERIFY2(faltas.isEmpty(), qPrintable(QLatin1Char('\n') + faltas.join(u'\n')));
    }
};

QTEST_MAIN(TstLugarVentanas)
#include "tst_lugar_ventanas.moc"
