// The keyboard helper of every window: which Enter presses a button, and the
// Tab order it makes from the controls' places.

#include "platform/ui/MovimientoCampos.h"
#include "platform/ui/Teclado.h"
#include "tests/support/MenuDelTeclado.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QSignalSpy>
#include <QTest>
#include <QVBoxLayout>

#include <memory>

using namespace quorvel;

namespace {

// The controls of `ventana` named in `nombres`, in Tab order from the first.
QStringList OrdenTab(QWidget* ventana, const QStringList& nombres) {
    QWidget* primero = ventana->findChild<QWidget*>(nombres.first());
    QStringList orden{primero->objectName()};
    for (QWidget* w = primero->nextInFocusChain(); w != primero; w = w->nextInFocusChain())
        if (nombres.contains(w->objectName()) && (w->focusPolicy() & Qt::TabFocus))
            orden << w->objectName();
    return orden;
}

template <class T> T* Pone(QWidget* padre, const char* nombre, int x, int y, int ancho, int alto) {
    auto* w = new T(padre);
    w->setObjectName(QLatin1String(nombre));
    w->setGeometry(x, y, ancho, alto);
    return w;
}

} // namespace

class TstTeclado : public QObject {
    Q_OBJECT

private slots:
    // Enter presses the focused button only when nothing else used the key.
    void enter_data() {
        QTest::addColumn<int>("tecla");
        QTest::addColumn<int>("modificadores");
        QTest::addColumn<bool>("conMovimiento");
        QTest::addColumn<int>("pulsaciones");
        QTest::newRow("Enter") << int(Qt::Key_Return) << int(Qt::NoModifier) << false << 1;
        QTest::newRow("keypad Enter")
            << int(Qt::Key_Enter) << int(Qt::KeypadModifier) << false << 1;
        QTest::newRow("Ctrl+Enter")
            << int(Qt::Key_Return) << int(Qt::ControlModifier) << false << 0;
        QTest::newRow("Space, as before")
            << int(Qt::Key_Space) << int(Qt::NoModifier) << false << 1;
        // A field move set on the button keeps Enter for itself.
        QTest::newRow("field move") << int(Qt::Key_Return) << int(Qt::NoModifier) << true << 0;
    }
    void enter() {
        QFETCH(int, tecla);
        QFETCH(int, modificadores);
        QFETCH(bool, conMovimiento);
        QFETCH(int, pulsaciones);
        QDialog ventana;
        ui::TecladoDeVentana(&ventana);
        auto* boton = Pone<QPushButton>(&ventana, "boton", 10, 10, 80, 25);
        boton->setAutoDefault(false);
        auto* otro = Pone<QLineEdit>(&ventana, "otro", 10, 50, 80, 25);
        ui::MovimientoCampos movimiento;
        if (conMovimiento)
            movimiento.alEnter(boton, otro);
        ventana.show();
        QVERIFY(QTest::qWaitForWindowActive(&ventana));
        boton->setFocus();
        QSignalSpy pulsado(boton, &QAbstractButton::clicked);
        QTest::keyClick(boton, Qt::Key(tecla), Qt::KeyboardModifiers(modificadores));
        QCOMPARE(pulsado.count(), pulsaciones);
        if (conMovimiento)
            QCOMPARE(ventana.focusWidget(), otro);
    }

    // Enter in a box still presses the dialog's default button, not another.
    void enterEnUnaCajaConBotonPorDefecto() {
        QDialog ventana;
        ui::TecladoDeVentana(&ventana);
        auto* caja = Pone<QLineEdit>(&ventana, "caja", 10, 10, 80, 25);
        auto* porDefecto = Pone<QPushButton>(&ventana, "porDefecto", 10, 50, 80, 25);
        auto* otro = Pone<QPushButton>(&ventana, "otro", 100, 50, 80, 25);
        porDefecto->setDefault(true);
        ventana.show();
        QVERIFY(QTest::qWaitForWindowActive(&ventana));
        caja->setFocus();
        QSignalSpy pulsadoPorDefecto(porDefecto, &QAbstractButton::clicked);
        QSignalSpy pulsadoOtro(otro, &QAbstractButton::clicked);
        QTest::keyClick(caja, Qt::Key_Return);
        QCOMPARE(pulsadoPorDefecto.count(), 1);
        QCOMPARE(pulsadoOtro.count(), 0);
    }

    // Shown, the window's controls follow the reading order; where reading
    // does not decide, the order they were built in stays.
    void ordenDeLectura() {
        QWidget ventana;
        ui::TecladoDeVentana(&ventana);
        // Built in an order of their own: the buttons right before left, the
        // box above everything last, two columns of boxes one after the
        // other, and a two-column table by rows.
        Pone<QPushButton>(&ventana, "derecha", 200, 300, 80, 25);
        Pone<QPushButton>(&ventana, "izquierda", 10, 300, 80, 25);
        Pone<QCheckBox>(&ventana, "i0", 10, 100, 80, 20);
        Pone<QCheckBox>(&ventana, "i1", 10, 125, 80, 20);
        Pone<QCheckBox>(&ventana, "d0", 200, 100, 80, 20);
        Pone<QCheckBox>(&ventana, "d1", 200, 125, 80, 20);
        Pone<QLineEdit>(&ventana, "fila0a", 10, 200, 80, 20);
        Pone<QLineEdit>(&ventana, "fila0b", 200, 200, 80, 20);
        Pone<QLineEdit>(&ventana, "fila1a", 10, 225, 80, 20);
        Pone<QLineEdit>(&ventana, "fila1b", 200, 225, 80, 20);
        Pone<QLineEdit>(&ventana, "arriba", 10, 10, 270, 20)->hide(); // hidden: keeps its place
        ventana.show();
        QVERIFY(QTest::qWaitForWindowActive(&ventana));
        const QStringList nombres{"arriba", "i0",     "i1",     "d0",      "d1",       "fila0a",
                                  "fila0b", "fila1a", "fila1b", "derecha", "izquierda"};
        QCOMPARE(OrdenTab(&ventana, nombres),
                 (QStringList{"arriba", "i0", "i1", "d0", "d1", "fila0a", "fila0b", "fila1a",
                              "fila1b", "izquierda", "derecha"}));
    }

    // A window whose own order is stated keeps it.
    void ordenPropio() {
        QWidget ventana;
        ui::TecladoDeVentana(&ventana);
        ui::ConservaOrdenPropio(&ventana);
        Pone<QPushButton>(&ventana, "derecha", 200, 300, 80, 25);
        Pone<QPushButton>(&ventana, "izquierda", 10, 300, 80, 25);
        ventana.show();
        QVERIFY(QTest::qWaitForWindowActive(&ventana));
        QCOMPARE(OrdenTab(&ventana, {"derecha", "izquierda"}),
                 (QStringList{"derecha", "izquierda"}));
    }

    // Tab and Shift+Tab in an open drop-down list take the row it points at,
    // as Enter does, and go on from its box, instead of being caught in it.
    void tabEnListaDesplegada_data() {
        QTest::addColumn<int>("modificadores");
        QTest::addColumn<QString>("destino");
        QTest::newRow("Tab") << int(Qt::NoModifier) << QStringLiteral("despues");
        QTest::newRow("Shift+Tab") << int(Qt::ShiftModifier) << QStringLiteral("antes");
    }
    void tabEnListaDesplegada() {
        QFETCH(int, modificadores);
        QFETCH(QString, destino);
        QWidget ventana;
        ui::TecladoDeVentana(&ventana);
        Pone<QLineEdit>(&ventana, "antes", 10, 10, 100, 20);
        auto* caja = Pone<QComboBox>(&ventana, "caja", 10, 40, 100, 20);
        caja->addItems({"uno", "dos", "tres"});
        Pone<QLineEdit>(&ventana, "despues", 10, 70, 100, 20);
        ventana.show();
        QVERIFY(QTest::qWaitForWindowActive(&ventana));
        QSignalSpy elegida(caja, &QComboBox::activated);
        caja->setFocus(Qt::MouseFocusReason);
        caja->showPopup();
        QTRY_VERIFY(caja->view()->isVisible());
        caja->view()->setCurrentIndex(caja->model()->index(2, 0));
        QWidget* lista = QApplication::activePopupWidget();
        QVERIFY(lista);
        QTest::keyClick(lista->focusWidget() ? lista->focusWidget() : lista, Qt::Key_Tab,
                        Qt::KeyboardModifiers(modificadores));
        QVERIFY(!caja->view()->isVisible());
        QCOMPARE(caja->currentIndex(), 2);
        QCOMPARE(elegida.count(), 1);
        QCOMPARE(QApplication::focusWidget(), ventana.findChild<QWidget*>(destino));
    }

    // Tab and Shift+Tab enter a group of options at its chosen one, before
    // any option has had the focus.
    void grupoDeOpciones_data() {
        QTest::addColumn<QString>("elegida");
        QTest::addColumn<bool>("adelante");
        for (const char* o : {"primera", "segunda"}) {
            QTest::newRow(qPrintable(QStringLiteral("Tab, %1").arg(QLatin1String(o))))
                << QString::fromLatin1(o) << true;
            QTest::newRow(qPrintable(QStringLiteral("Shift+Tab, %1").arg(QLatin1String(o))))
                << QString::fromLatin1(o) << false;
        }
    }
    void grupoDeOpciones() {
        QFETCH(QString, elegida);
        QFETCH(bool, adelante);
        QWidget ventana;
        ui::TecladoDeVentana(&ventana);
        auto* antes = Pone<QLineEdit>(&ventana, "antes", 10, 10, 100, 20);
        Pone<QRadioButton>(&ventana, "primera", 10, 40, 80, 20);
        Pone<QRadioButton>(&ventana, "segunda", 100, 40, 80, 20);
        auto* despues = Pone<QPushButton>(&ventana, "despues", 10, 70, 100, 25);
        ventana.findChild<QRadioButton*>(elegida)->setChecked(true);
        ventana.show();
        QVERIFY(QTest::qWaitForWindowActive(&ventana));
        QWidget* desde = adelante ? static_cast<QWidget*>(antes) : despues;
        desde->setFocus(Qt::MouseFocusReason);
        QTest::keyClick(desde, Qt::Key_Tab, adelante ? Qt::NoModifier : Qt::ShiftModifier);
        QCOMPARE(QApplication::focusWidget()->objectName(), elegida);
    }

    // A menu asked for by the keyboard opens at the focused box, whatever
    // the mouse pointer: the Menu key and Shift+F10 the box leaves unused,
    // and the request the windowing system places at the pointer. The window
    // here is built before it is given its keyboard, twice.
    void menuDelTeclado_data() {
        QTest::addColumn<bool>("multilinea");
        QTest::addColumn<test::PedidoDeMenu>("pedido");
        for (const bool multilinea : {false, true})
            for (const auto pedido : test::kPedidosDeMenu)
                QTest::newRow(qPrintable(QStringLiteral("%1, %2").arg(
                    multilinea ? "multi-line" : "one line", test::NombreDe(pedido))))
                    << multilinea << pedido;
    }
    void menuDelTeclado() {
        QFETCH(bool, multilinea);
        QFETCH(test::PedidoDeMenu, pedido);
        QDialog ventana;
        auto* disposicion = new QVBoxLayout(&ventana);
        QWidget* caja = multilinea ? static_cast<QWidget*>(new QPlainTextEdit(QStringLiteral("AB")))
                                   : new QLineEdit(QStringLiteral("AB"));
        disposicion->addWidget(caja);
        auto* boton = new QPushButton(QStringLiteral("Grabar"));
        boton->setAutoDefault(false);
        disposicion->addWidget(boton);
        ui::TecladoDeVentana(&ventana);
        ui::TecladoDeVentana(&ventana);
        ventana.show();
        QVERIFY(QTest::qWaitForWindowActive(&ventana));
        caja->setFocus();
        const QRect enPantalla(caja->mapToGlobal(QPoint(0, 0)), caja->size());
        QMenu* menu =
            test::PideMenu(caja, pedido, ventana.screen()->geometry().bottomRight() - QPoint(2, 2));
        QVERIFY(menu);
        const QPoint esquina = menu->geometry().topLeft();
        menu->close();
        QVERIFY2(enPantalla.contains(esquina),
                 qPrintable(QStringLiteral("menu at %1,%2").arg(esquina.x()).arg(esquina.y())));
        // The window has its keyboard: Enter presses the focused button.
        ventana.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&ventana));
        boton->setFocus();
        QSignalSpy pulsado(boton, &QAbstractButton::clicked);
        QTest::keyClick(boton, Qt::Key_Return);
        QCOMPARE(pulsado.count(), 1);
    }
};

QTEST_MAIN(TstTeclado)
#include "tst_teclado.moc"
