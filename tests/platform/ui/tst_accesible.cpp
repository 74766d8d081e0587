// What assistive tools read of a drop-down list and of a box that scrolls,
// once a window kind has installed the program's reading.

#include "platform/ui/Accesible.h"
#include "platform/ui/MaskEdBox.h"
#include "platform/ui/Teclado.h"
#include "tallix/TalEdit.h"

#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTest>
#include <QTreeWidget>

#include <functional>
#include <memory>

using namespace quorvel;

namespace {

// A kind of text box, made with a text and read-only or not as the keyboard
// finds it; `caja` is the box a reader reads, `texto` what it holds.
struct Caja {
    std::unique_ptr<QWidget> propia;
    QWidget* caja = nullptr;
    std::function<QString()> texto;
};
using HazCaja = std::function<Caja(const QString& texto, bool soloLectura)>;

Caja DeLinea(QLineEdit* linea) {
    return {std::unique_ptr<QWidget>(linea), linea, [linea] { return linea->text(); }};
}

} // namespace

Q_DECLARE_METATYPE(HazCaja)

class TstAccesible : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() {
        // Installed by the window kinds; twice is once.
        QWidget ventana;
        ui::TecladoDeVentana(&ventana);
        ui::NombresAccesibles();
    }

    // A drop-down is named by its caption and reads its chosen row as its
    // value, whatever row is chosen; without a caption its value names it.
    void listaPorSuRotulo() {
        QWidget ventana;
        auto* rotulo = new QLabel(QStringLiteral("Unidad"), &ventana);
        auto* lista = new QComboBox(&ventana);
        lista->addItems({QStringLiteral("Kg."), QStringLiteral("Litros")});
        rotulo->setBuddy(lista);
        lista->setAccessibleName(QStringLiteral("Unidad"));
        auto* sinRotulo = new QComboBox(&ventana);
        sinRotulo->addItems({QStringLiteral("NO"), QStringLiteral("SI")});
        for (int fila : {-1, 0, 1}) {
            lista->setCurrentIndex(fila);
            QAccessibleInterface* a = QAccessible::queryAccessibleInterface(lista);
            QCOMPARE(a->role(), QAccessible::ComboBox);
            QCOMPARE(a->text(QAccessible::Name), QStringLiteral("Unidad"));
            QCOMPARE(a->text(QAccessible::Value), lista->currentText());
            QCOMPARE(a->relations(QAccessible::Label).size(), 1);
            // Its text is the chosen row, which its list marks as chosen.
            QVERIFY(a->textInterface());
            QCOMPARE(a->textInterface()->text(0, -1), lista->currentText());
            QCOMPARE(lista->view()->selectionModel()->selectedRows().size(), fila < 0 ? 0 : 1);
            if (fila >= 0)
                QCOMPARE(lista->view()->selectionModel()->selectedRows().constFirst().row(), fila);
        }
        QCOMPARE(QAccessible::queryAccessibleInterface(sinRotulo)->text(QAccessible::Name),
                 QStringLiteral("NO"));
    }

    // Its list is its child, and its action opens and closes it.
    void listaSeAbre() {
        QWidget ventana;
        auto* lista = new QComboBox(&ventana);
        lista->addItems({QStringLiteral("Kg."), QStringLiteral("Litros")});
        ventana.show();
        QVERIFY(QTest::qWaitForWindowExposed(&ventana));
        QAccessibleInterface* a = QAccessible::queryAccessibleInterface(lista);
        QCOMPARE(a->childCount(), 1);
        QCOMPARE(a->child(0)->object(), lista->view());
        QCOMPARE(a->indexOfChild(a->child(0)), 0);
        QVERIFY(a->state().collapsed);
        QAccessibleActionInterface* acciones = a->actionInterface();
        QVERIFY(acciones);
        acciones->doAction(QAccessibleActionInterface::showMenuAction());
        QTRY_VERIFY(lista->view()->isVisible());
        QVERIFY(a->state().expanded);
        acciones->doAction(QAccessibleActionInterface::showMenuAction());
        QTRY_VERIFY(!lista->view()->isVisible());
    }

    // A text box is editable exactly when it can be typed into; locked, it is
    // read-only and offers no editing, and is still read.
    void cajaSoloLectura() {
        QLineEdit caja(QStringLiteral("12"));
        QAccessibleInterface* a = QAccessible::queryAccessibleInterface(&caja);
        for (bool bloqueada : {true, false, true}) {
            caja.setReadOnly(bloqueada);
            QCOMPARE(bool(a->state().readOnly), bloqueada);
            QCOMPARE(bool(a->state().editable), !bloqueada);
            QCOMPARE(a->editableTextInterface() != nullptr, !bloqueada);
            QCOMPARE(a->textInterface()->text(0, -1), QStringLiteral("12"));
            QCOMPARE(a->text(QAccessible::Value), QStringLiteral("12"));
        }
        // Disabled, the keyboard cannot write into it either.
        caja.setEnabled(false);
        QVERIFY(a->state().readOnly);
        QVERIFY(!a->editableTextInterface());
        a->setText(QAccessible::Value, QStringLiteral("13"));
        QCOMPARE(caja.text(), QStringLiteral("12"));
    }

    // A box the keyboard cannot write into takes no text from a reader
    // either, by any of the ways a reader sets one (its value, its editing);
    // once it can be typed into, each of them writes.
    void cajaSinEscrituraDelLector_data() {
        QTest::addColumn<HazCaja>("haz");
        QTest::newRow("line") << HazCaja([](const QString& t, bool soloLectura) {
            auto* linea = new QLineEdit(t);
            linea->setReadOnly(soloLectura);
            return DeLinea(linea);
        });
        QTest::newRow("masked") << HazCaja([](const QString& t, bool soloLectura) {
            auto* caja = new ui::MaskEdBox;
            caja->setText(t);
            caja->setReadOnly(soloLectura);
            return DeLinea(caja);
        });
        QTest::newRow("number (locked)") << HazCaja([](const QString& t, bool soloLectura) {
            auto* numero = new tallix::TalEdit;
            numero->setDecimales(0);
            numero->setText(t);
            numero->setLocked(soloLectura);
            QLineEdit* linea = numero->textBox();
            return Caja{std::unique_ptr<QWidget>(numero), linea, [linea] { return linea->text(); }};
        });
        QTest::newRow("multi-line") << HazCaja([](const QString& t, bool soloLectura) {
            auto* memo = new QPlainTextEdit(t);
            memo->setReadOnly(soloLectura);
            return Caja{std::unique_ptr<QWidget>(memo), memo,
                        [memo] { return memo->toPlainText(); }};
        });
    }
    void cajaSinEscrituraDelLector() {
        QFETCH(HazCaja, haz);
        // Each way a reader sets a text: the text set as is, and as the
        // editing the bus offers (a reader's paste, typing, cut).
        const std::function<void(QAccessibleInterface*)> maneras[] = {
            [](QAccessibleInterface* a) { a->setText(QAccessible::Value, QStringLiteral("13")); },
            [](QAccessibleInterface* a) {
                if (auto* e = a->editableTextInterface())
                    e->replaceText(0, a->textInterface()->characterCount(), QStringLiteral("13"));
            },
            [](QAccessibleInterface* a) {
                if (auto* e = a->editableTextInterface())
                    e->insertText(0, QStringLiteral("1"));
            },
            [](QAccessibleInterface* a) {
                if (auto* e = a->editableTextInterface())
                    e->deleteText(0, 1);
            },
            [](QAccessibleInterface* a) {
                if (auto* v = a->valueInterface())
                    v->setCurrentValue(13);
            },
        };
        for (int i = 0; i < int(std::size(maneras)); ++i) {
            const Caja caja = haz(QStringLiteral("42"), true);
            QAccessibleInterface* a = QAccessible::queryAccessibleInterface(caja.caja);
            QVERIFY(a);
            QVERIFY(a->state().readOnly);
            QVERIFY(!a->state().editable);
            QVERIFY(!a->editableTextInterface());
            maneras[i](a);
            QCOMPARE(caja.texto(), QStringLiteral("42"));
            QCOMPARE(a->textInterface()->text(0, -1), QStringLiteral("42"));
        }
        // Unlocked, each changes the box as it does today.
        const QString escritos[] = {QStringLiteral("13"), QStringLiteral("13"),
                                    QStringLiteral("142"), QStringLiteral("2")};
        for (int i = 0; i < int(std::size(escritos)); ++i) {
            const Caja caja = haz(QStringLiteral("42"), false);
            QAccessibleInterface* a = QAccessible::queryAccessibleInterface(caja.caja);
            QVERIFY(a->state().editable);
            QVERIFY(a->editableTextInterface());
            maneras[i](a);
            QCOMPARE(caja.texto(), escritos[i]);
        }
    }

    // A reader's text in a number box is a user's: taken as the same text
    // pasted, by each way a reader writes, with the box's decimals; what a
    // paste refuses leaves the box as it was.
    void numeroComoPegado_data() {
        QTest::addColumn<int>("decimales");
        QTest::addColumn<int>("manera"); // 0 its value, 1 its whole text, 2 typed in at 0
        QTest::addColumn<QString>("texto");
        QTest::addColumn<QString>("esperado");
        QTest::newRow("digits as the value") << 2 << 0 << "1234"
                                             << "1234,00";
        QTest::newRow("digits as the text") << 2 << 1 << "1234"
                                            << "1234,00";
        QTest::newRow("one digit") << 2 << 1 << "7"
                                   << "7,00";
        QTest::newRow("one digit, three decimals") << 3 << 1 << "7"
                                                   << "7,000";
        QTest::newRow("more decimals rounded") << 2 << 1 << "12,345"
                                               << "12,35";
        QTest::newRow("whole box rounded") << 0 << 0 << "12,5"
                                           << "13";
        QTest::newRow("typed in front") << 2 << 2 << "1"
                                        << "142,00";
        QTest::newRow("letters refused") << 2 << 1 << "abc"
                                         << "42,00";
        QTest::newRow("empty refused") << 2 << 1 << ""
                                       << "42,00";
    }
    void numeroComoPegado() {
        QFETCH(int, decimales);
        QFETCH(int, manera);
        QFETCH(QString, texto);
        QFETCH(QString, esperado);
        tallix::TalEdit numero;
        numero.setDecimales(static_cast<qint16>(decimales));
        numero.setText(QStringLiteral("42"));
        QAccessibleInterface* a = QAccessible::queryAccessibleInterface(numero.textBox());
        QVERIFY(a && a->editableTextInterface());
        if (manera == 0)
            a->setText(QAccessible::Value, texto);
        else if (manera == 1)
            a->editableTextInterface()->replaceText(0, a->textInterface()->characterCount(), texto);
        else
            a->editableTextInterface()->insertText(0, texto);
        QCOMPARE(numero.Text(), esperado);
        QCOMPARE(a->textInterface()->text(0, -1), esperado);
    }

    // The inner area of a multi-line text or a list has the focus whenever
    // its box has it, and is read by the box's name, as it is now.
    void interiorPorSuCaja() {
        QWidget ventana;
        auto* texto = new QPlainTextEdit(&ventana);
        auto* filas = new QTreeWidget(&ventana);
        for (QAbstractScrollArea* caja :
             {static_cast<QAbstractScrollArea*>(texto), static_cast<QAbstractScrollArea*>(filas)}) {
            QAccessibleInterface* interior =
                QAccessible::queryAccessibleInterface(caja->viewport());
            QVERIFY(interior->text(QAccessible::Name).isEmpty());
            caja->setAccessibleName(QStringLiteral("Descripción"));
            QCOMPARE(interior->text(QAccessible::Name), QStringLiteral("Descripción"));
            caja->viewport()->setAccessibleName(QStringLiteral("Propio"));
            QCOMPARE(interior->text(QAccessible::Name), QStringLiteral("Propio"));
        }
    }
};

QTEST_MAIN(TstAccesible)
#include "tst_accesible.moc"
