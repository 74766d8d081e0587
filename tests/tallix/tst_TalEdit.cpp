// TalEdit driven as a user drives it: focus, then key events into its text box.

#include "tallix/TalEdit.h"
#include "tests/support/MenuDelTeclado.h"

#include <QClipboard>
#include <QDialog>
#include <QDropEvent>
#include <QLineEdit>
#include <QMenu>
#include <QMimeData>
#include <QPixmap>
#include <QPushButton>
#include <QScreen>
#include <QSignalSpy>
#include <QVBoxLayout>
#include <QtTest>

#include <memory>

using tallix::TalEdit;

namespace {

// Types `teclas` into `destino`: "\b" Backspace, "\r" Enter, "\x1b" Esc,
// "\x7f" the Delete key, any other code below 32 Control and its letter
// ("\x01" Control+A, "\x16" Control+V), "«12,5»" puts 12,5 on the clipboard
// and pastes it with Control+V; any other character as itself. Returns how
// many of the keys type a character (and so reach the host's KeyPress).
int teclea(QWidget* destino, const QString& teclas) {
    // Counts the keys that should reach the host's KeyPress; callers compare this count with the
    // number of KeyPress signals they heard.
    int tecleadas = 0;
    for (qsizetype i = 0; i < teclas.size(); ++i) {
        const QChar c = teclas.at(i);
        switch (c.unicode()) {
        case 0x08:
            QTest::keyClick(destino, Qt::Key_Backspace);
            break;
        case 0x0D:
            QTest::keyClick(destino, Qt::Key_Return);
            break;
        case 0x1B:
            QTest::keyClick(destino, Qt::Key_Escape);
            break;
        // Delete produces no character, so it skips the count at the end of the loop.
        case 0x7F:
            QTest::keyClick(destino, Qt::Key_Delete);
            continue; // types no character
        // The text between the marks goes to the clipboard before Control+V. For "«12,5»" at i =
        // 0, fin is 5 and mid(1, 4) is "12,5". Each use in this file closes the mark, and the loop
        // resumes after the ».
        case u'«': {
            const auto fin = teclas.indexOf(u'»', i);
            QGuiApplication::clipboard()->setText(teclas.mid(i + 1, fin - i - 1));
            QTest::keyClick(destino, Qt::Key_V, Qt::ControlModifier);
            i = fin;
            continue;
        }
        default:
            if (c.unicode() < 0x20) {
                // Control letters are mapped by code: 0x02 gives Key_A + 1, that is Control+B, and
                // 0x16 gives Key_A + 21, that is Control+V. The codes 0x08, 0x0D and 0x1B never
                // reach here, because they are handled above.
                QTest::keyClick(destino, Qt::Key(Qt::Key_A + c.unicode() - 1), Qt::ControlModifier);
                // Select-all and paste are commands, not characters.
                if (c.unicode() == 0x01 || c.unicode() == 0x16)
                    continue;
            } else {
                // Every other character in the strings used here is ASCII, so toLatin1 keeps it as
                // it is.
                QTest::keyClick(destino, c.toLatin1());
            }
        }
        // Any key that was not skipped above is counted, refused ones included; the rows show that
        // a refused key still reaches KeyPress, with 0.
        ++tecleadas;
    }
    return tecleadas;
}

// What a host screen hears from one box.
struct Oyente {
    QStringList eventos;
    QList<int> keyPress;

    void escucha(TalEdit* caja) {
        // KeyDown and KeyUp hand their arguments by reference, so a slot could change the key;
        // these slots only record it.
        QObject::connect(caja, &TalEdit::KeyDown, caja, [this](qint16& codigo, qint16&) {
            eventos << QStringLiteral("KeyDown");
            Q_UNUSED(codigo)
        });
        QObject::connect(caja, &TalEdit::KeyPress, caja, [this](qint16& ascii) {
            eventos << QStringLiteral("KeyPress(%1)").arg(ascii);
            keyPress << ascii;
        });
        // Change is logged with the box's text as it stands when the signal fires, so the log
        // shows whether formatting came before or after the signal.
        QObject::connect(caja, &TalEdit::Change, caja, [this, caja] {
            eventos << QStringLiteral("Change(%1)").arg(caja->Text());
        });
        QObject::connect(caja, &TalEdit::KeyUp, caja,
                         [this](qint16&, qint16&) { eventos << QStringLiteral("KeyUp"); });
    }
};

// Records the focus notifications a host receives for the control.
class FiltroFoco : public QObject {
public:
    QStringList vistos;

protected:
    // Returning false lets the event go on to the box, so the filter only watches.
    bool eventFilter(QObject*, QEvent* evento) override {
        if (evento->type() == QEvent::FocusIn)
            vistos << QStringLiteral("FocusIn");
        else if (evento->type() == QEvent::FocusOut)
            vistos << QStringLiteral("FocusOut");
        return false;
    }
};

// What a host reads from the box when it hears that the box lost the focus.
class TextoAlSalir : public QObject {
public:
    // Installed on the TalEdit itself. The text is read when FocusOut is delivered, which is the
    // moment a host's own handler would read it.
    explicit TextoAlSalir(TalEdit* caja) : caja_(caja) { caja->installEventFilter(this); }
    QString leido;

protected:
    bool eventFilter(QObject*, QEvent* evento) override {
        if (evento->type() == QEvent::FocusOut)
            leido = caja_->Text();
        return false;
    }

private:
    TalEdit* caja_;
};

} // namespace

// Each test function builds a fresh window through pantalla, and cleanup destroys it. caja_ and
// otro_ point into that window and are valid only until cleanup.
class TstTalEdit : public QObject {
    Q_OBJECT

private:
    // Owns the window. The box and the plain line edit are its children and are destroyed with it.
    std::unique_ptr<QWidget> ventana_;
    TalEdit* caja_ = nullptr;
    // A second focusable widget, created after the box, so Tab goes from the box to it and Backtab
    // goes from it back to the box.
    QLineEdit* otro_ = nullptr;

    // A screen with one box, loaded from a design as the host's screens do.
    TalEdit* pantalla(const QVariantMap& diseno) {
        // Replacing the window destroys any previous one together with its children.
        ventana_ = std::make_unique<QWidget>();
        auto* disposicion = new QVBoxLayout(ventana_.get());
        caja_ = new TalEdit(ventana_.get());
        // The design is loaded before the window is shown, so the box shows it from the start.
        caja_->cargaPropiedades(diseno);
        otro_ = new QLineEdit(ventana_.get());
        disposicion->addWidget(caja_);
        disposicion->addWidget(otro_);
        ventana_->show();
        ventana_->activateWindow();
        // A window that never becomes active only produces a warning here; tests that need the
        // focus then fail at enfoca's own check.
        if (!QTest::qWaitForWindowActive(ventana_.get()))
            qWarning("window not active");
        return caja_;
    }

    // Builds a design with a border and alignment 1, which idaYVueltaDelDiseno shows becoming
    // right alignment. disenoCon(3) gives the text "0,000" with decimales 3, and disenoCon(0)
    // gives "0".
    static QVariantMap disenoCon(int decimales) {
        QVariantMap diseno{{QStringLiteral("borderstyle"), 1}, {QStringLiteral("alignment"), 1}};
        // Zero written with that many decimals: "0", "0,0", "0,00"...
        const QString cero =
            decimales > 0 ? QStringLiteral("0,") + QString(decimales, u'0') : QStringLiteral("0");
        diseno.insert(QStringLiteral("text"), cero);
        // Two decimals is the default, so that key is left out, just as guardaSoloLoDistinto shows
        // a saved design leaving out default values.
        if (decimales != 2)
            diseno.insert(QStringLiteral("decimales"), decimales);
        return diseno;
    }

    // Moving the focus away first makes setFocus deliver a real FocusIn, the event that formats
    // the text and selects it.
    void enfoca(TalEdit* caja) {
        otro_->setFocus();
        caja->setFocus();
        // The focus must end up in the inner line edit, not on the TalEdit widget.
        QVERIFY(caja->textBox()->hasFocus());
    }

    // Puts the box in a state: the host writes the text, the user places the
    // caret (and selects `seleccion` characters from it).
    void prepara(TalEdit* caja, const QString& texto, int caret, int seleccion) {
        // setText after the focus replaces the text the focus selected, and the caret is then
        // placed by hand. The comparison requires texto to be already written in the box's own
        // format.
        enfoca(caja);
        caja->setText(texto);
        QCOMPARE(caja->Text(), texto);
        if (seleccion > 0)
            caja->textBox()->setSelection(caret, seleccion);
        else
            caja->textBox()->setCursorPosition(caret);
    }

    // When text is selected, its start counts as the caret, so rows with a selection compare
    // against its start.
    static int caret(const TalEdit* caja) {
        const QLineEdit* box = caja->textBox();
        return box->hasSelectedText() ? box->selectionStart() : box->cursorPosition();
    }

private slots:
    void cleanup() {
        // Destroys the window and its children before the next test builds its own.
        ventana_.reset();
        caja_ = nullptr;
    }

    void escribeConTeclas_data() {
        QTest::addColumn<int>("decimales");
        // When inicial is empty, the box keeps the fully selected zero that the focus left in it.
        QTest::addColumn<QString>("inicial"); // empty: the box just focused
        QTest::addColumn<int>("caretInicial");
        QTest::addColumn<int>("seleccion");
        QTest::addColumn<QString>("teclas");
        QTest::addColumn<QString>("esperado");
        QTest::addColumn<int>("caretFinal");
        // A value of -1 means that no KeyPress fired at all; the test function compares against
        // that value when the list is empty.
        QTest::addColumn<int>("ultimoKeyPress");

        // Typing into a box that gained the focus with everything selected.
        QTest::newRow("1 replaces the selection") << 2 << "" << 0 << 0 << "1"
                                                  << "1,00" << 1 << int('1');
        QTest::newRow("12") << 2 << "" << 0 << 0 << "12"
                            << "12,00" << 2 << int('2');
        QTest::newRow("123") << 2 << "" << 0 << 0 << "123"
                             << "123,00" << 3 << int('3');
        // The comma only moves the caret past the box's own comma; the host hears KeyPress with 0.
        QTest::newRow("comma jumps to the decimals") << 2 << "" << 0 << 0 << "123,"
                                                     << "123,00" << 4 << 0;
        QTest::newRow("first decimal") << 2 << "" << 0 << 0 << "123,4"
                                       << "123,40" << 5 << int('4');
        QTest::newRow("second decimal") << 2 << "" << 0 << 0 << "123,45"
                                        << "123,45" << 6 << int('5');
        // A third decimal does not fit two places: the text stays as it was and KeyPress carries
        // 0.
        QTest::newRow("refused at the end") << 2 << "" << 0 << 0 << "123,456"
                                            << "123,45" << 6 << 0;
        QTest::newRow("point is a comma") << 2 << "" << 0 << 0 << "123.4"
                                          << "123,40" << 5 << int('4');
        // A minus typed on zero shows at once and waits for the digits.
        QTest::newRow("minus on zero") << 2 << "" << 0 << 0 << "-"
                                       << "-0,00" << 2 << 0;

        // Editing a number the host wrote.
        QTest::newRow("digit inside the decimals") << 2 << "123,40" << 5 << 0 << "7"
                                                   << "123,47" << 6 << int('7');
        // Inserting 7 after the 3 gives 12,379, which rounds to 12,38 and not 12,37: the extra
        // place is rounded, not cut off.
        QTest::newRow("decimals rounded back") << 2 << "12,39" << 4 << 0 << "7"
                                               << "12,38" << 5 << int('7');
        QTest::newRow("minus anywhere") << 2 << "123,45" << 6 << 0 << "-"
                                        << "-123,45" << 7 << 0;
        QTest::newRow("minus inside") << 2 << "123,45" << 2 << 0 << "-"
                                      << "-123,45" << 3 << 0;
        QTest::newRow("second minus refused") << 2 << "-123,45" << 7 << 0 << "-"
                                              << "-123,45" << 7 << 0;
        QTest::newRow("plus after minus") << 2 << "123,45" << 6 << 0 << "-+"
                                          << "123,45" << 6 << 0;
        QTest::newRow("plus on positive") << 2 << "123,45" << 3 << 0 << "+"
                                          << "123,45" << 3 << 0;
        QTest::newRow("plus before the minus") << 2 << "-5,00" << 0 << 0 << "+"
                                               << "5,00" << 0 << 0;
        // With the caret after the comma, Backspace only moves it before the comma. The text is
        // unchanged and KeyPress still carries 8.
        QTest::newRow("backspace over the comma") << 2 << "12,00" << 3 << 0 << "\b"
                                                  << "12,00" << 2 << 8;
        // A lone zero before the comma holds the place of the integer part:
        // a digit typed next to it takes its place.
        QTest::newRow("leading zero goes") << 2 << "0,00" << 1 << 0 << "7"
                                           << "7,00" << 1 << int('7');
        QTest::newRow("then another digit") << 2 << "0,00" << 1 << 0 << "73"
                                            << "73,00" << 2 << int('3');
        // Deleting the only integer digit leaves a zero in its place, with the caret after that
        // zero.
        QTest::newRow("last integer digit") << 2 << "5,00" << 1 << 0 << "\b"
                                            << "0,00" << 1 << 8;
        // Selecting "3,4" from "23,45" and typing 9 leaves 295, which is formatted as 295,00, with
        // the caret after the 9.
        QTest::newRow("selection with the comma") << 2 << "23,45" << 1 << 3 << "9"
                                                  << "295,00" << 3 << int('9');
        QTest::newRow("letter refused") << 2 << "12,00" << 2 << 0 << "a"
                                        << "12,00" << 2 << 0;
        QTest::newRow("blank refused") << 2 << "12,00" << 2 << 0 << " "
                                       << "12,00" << 2 << 0;
        QTest::newRow("control character refused") << 2 << "12,00" << 2 << 0 << "\x02"
                                                   << "12,00" << 2 << 0;
        QTest::newRow("Esc reaches the host") << 2 << "12,00" << 2 << 0 << "\x1b"
                                              << "12,00" << 2 << 27;
        QTest::newRow("Enter reaches the host") << 2 << "12,00" << 2 << 0 << "\r"
                                                << "12,00" << 2 << 13;
        // In "1,500" with the caret at 1, the 2 gives 12,500. The comma moves the caret past the
        // comma. The next 2 gives 12,2500, formatted as 12,250. The 5 gives 12,2550, formatted as
        // 12,255, with the caret at 5.
        QTest::newRow("three decimals") << 3 << "1,500" << 1 << 0 << "2,25"
                                        << "12,255" << 5 << int('5');

        // Small amounts: a zero typed among the decimals keeps its place.
        QTest::newRow("small, three decimals") << 3 << "" << 0 << 0 << "0,001"
                                               << "0,001" << 5 << int('1');
        QTest::newRow("small, two decimals") << 2 << "" << 0 << 0 << "0,05"
                                             << "0,05" << 4 << int('5');
        QTest::newRow("small, comma first") << 2 << "" << 0 << 0 << ",05"
                                            << "0,05" << 4 << int('5');
        QTest::newRow("small, comma first, three decimals") << 3 << "" << 0 << 0 << ",001"
                                                            << "0,001" << 5 << int('1');
        QTest::newRow("zero among the decimals") << 2 << "0,00" << 2 << 0 << "0"
                                                 << "0,00" << 3 << int('0');
        QTest::newRow("backspace among the decimals of zero") << 2 << "0,05" << 4 << 0 << "\b"
                                                              << "0,00" << 3 << 8;
        // Zero in the integer part: the caret goes back before the comma.
        QTest::newRow("zero before the comma") << 2 << "0,00" << 1 << 0 << "0"
                                               << "0,00" << 1 << int('0');
        QTest::newRow("zero before the zero") << 3 << "0,000" << 0 << 0 << "0"
                                              << "0,000" << 1 << int('0');
        QTest::newRow("zero, then the integer part") << 2 << "" << 0 << 0 << "07"
                                                     << "7,00" << 1 << int('7');
        QTest::newRow("leading zero goes, three decimals") << 3 << "0,000" << 1 << 0 << "7"
                                                           << "7,000" << 1 << int('7');
        // The 5 makes 5,00. Backspace leaves 0,00 with the caret at 1. The 7 takes the zero's
        // place, and the 3 follows it: 73,00.
        QTest::newRow("a mistake taken back") << 2 << "" << 0 << 0 << "5\b73"
                                              << "73,00" << 2 << int('3');
        QTest::newRow("zero typed first") << 2 << "" << 0 << 0 << "012,5"
                                          << "12,50" << 4 << int('5');
        QTest::newRow("caret before the zero") << 2 << "0,00" << 0 << 0 << "20"
                                               << "20,00" << 2 << int('0');
        QTest::newRow("whole: caret before the zero") << 0 << "0" << 0 << 0 << "20"
                                                      << "20" << 2 << int('0');
        QTest::newRow("whole: caret after the zero") << 0 << "0" << 1 << 0 << "5"
                                                     << "5" << 1 << int('5');

        // The sign typed first stays, and the digits make a negative number.
        QTest::newRow("minus, then a digit") << 2 << "" << 0 << 0 << "-3"
                                             << "-3,00" << 2 << int('3');
        QTest::newRow("minus, then decimals") << 2 << "" << 0 << 0 << "-,05"
                                              << "-0,05" << 5 << int('5');
        QTest::newRow("minus, then a number") << 2 << "" << 0 << 0 << "-12,5"
                                              << "-12,50" << 5 << int('5');
        QTest::newRow("minus on zero, whole") << 0 << "" << 0 << 0 << "-3"
                                              << "-3" << 2 << int('3');
        QTest::newRow("minus among the decimals of zero") << 2 << "0,00" << 3 << 0 << "-5"
                                                          << "-0,05" << 5 << int('5');
        // A second minus takes away the sign the first one put on zero, and the caret ends after
        // the zero.
        QTest::newRow("second minus takes the sign away") << 2 << "" << 0 << 0 << "--"
                                                          << "0,00" << 1 << 0;
        QTest::newRow("second minus, whole") << 0 << "" << 0 << 0 << "--"
                                             << "0" << 1 << 0;
        QTest::newRow("plus takes the sign away") << 2 << "" << 0 << 0 << "-+"
                                                  << "0,00" << 1 << 0;
        QTest::newRow("backspace takes the sign away") << 2 << "" << 0 << 0 << "-\b"
                                                       << "0,00" << 1 << 8;
        QTest::newRow("backspace keeps the sign of a digit") << 2 << "" << 0 << 0 << "-5\b"
                                                             << "-0,00" << 2 << 8;
        QTest::newRow("a negative mistake taken back") << 2 << "" << 0 << 0 << "-5\b7"
                                                       << "-7,00" << 2 << int('7');
        QTest::newRow("whole: backspace keeps the sign") << 0 << "" << 0 << 0 << "-5\b"
                                                         << "-0" << 2 << 8;
        // A digit typed before the minus goes in after the sign: 7 at caret 0 of -5,000 gives
        // -75,000, with the caret at 2.
        QTest::newRow("digit before the sign") << 3 << "-5,000" << 0 << 0 << "7"
                                               << "-75,000" << 2 << int('7');
        QTest::newRow("backspace among negative decimals") << 2 << "-0,05" << 5 << 0 << "\b3"
                                                           << "-0,03" << 5 << int('3');

        // Control+A selects the whole text.
        QTest::newRow("select all, then a digit") << 2 << "12,50" << 2 << 0
                                                  << "\x01"
                                                     "7"
                                                  << "7,00" << 1 << int('7');

        // A minus over the whole text starts a new negative value, as a digit
        // over it starts a new value; over part of it, or with no selection,
        // it gives the number its sign.
        QTest::newRow("minus over the selection") << 2 << "12,00" << 0 << 5 << "-5"
                                                  << "-5,00" << 2 << int('5');
        QTest::newRow("minus after select all") << 2 << "12,00" << 2 << 0
                                                << "\x01"
                                                   "-5"
                                                << "-5,00" << 2 << int('5');
        QTest::newRow("minus over the selection, three decimals") << 3 << "4,000" << 0 << 5 << "-7"
                                                                  << "-7,000" << 2 << int('7');
        QTest::newRow("minus over the selection, whole") << 0 << "150" << 0 << 3 << "-15"
                                                         << "-15" << 3 << int('5');
        QTest::newRow("minus over a negative selection") << 2 << "-12,00" << 0 << 6 << "-3"
                                                         << "-3,00" << 2 << int('3');
        QTest::newRow("minus over the selection alone") << 2 << "12,00" << 0 << 5 << "-"
                                                        << "-0,00" << 2 << 0;
        QTest::newRow("minus over the selection, then decimals") << 2 << "12,00" << 0 << 5 << "-,05"
                                                                 << "-0,05" << 5 << int('5');
        // Over part of the text, the minus drops the selection, signs the whole number, and leaves
        // the caret at 1.
        QTest::newRow("minus over part of the text") << 2 << "12,00" << 0 << 2 << "-"
                                                     << "-12,00" << 1 << 0;

        // Paste puts in the clipboard's number with the box's decimals; a
        // clipboard that is no number for the box leaves it as it was.
        QTest::newRow("paste a whole number") << 2 << "5,00" << 1 << 0 << "«12»"
                                              << "12,00" << 2 << -1;
        QTest::newRow("paste into the focused box") << 2 << "" << 0 << 0 << "«12»"
                                                    << "12,00" << 2 << -1;
        QTest::newRow("paste decimals") << 2 << "5,00" << 1 << 0 << "«12,5»"
                                        << "12,50" << 4 << -1;
        QTest::newRow("paste, then type") << 2 << "5,00" << 1 << 0 << "«12»3"
                                          << "123,00" << 3 << int('3');
        // Points between groups of three digits, with a comma after them, are read as grouping:
        // 1.234,5 with three decimals becomes 1234,500.
        QTest::newRow("paste grouped") << 3 << "5,000" << 1 << 0 << "«1.234,5»"
                                       << "1234,500" << 6 << -1;
        // Two groups of three after the point mark it as grouping even without a comma.
        QTest::newRow("paste grouped twice") << 2 << "5,00" << 1 << 0 << "«1.234.567»"
                                             << "1234567,00" << 7 << -1;
        QTest::newRow("paste grouped negative") << 2 << "5,00" << 1 << 0 << "«-12.345,25»"
                                                << "-12345,25" << 9 << -1;
        // A "." that may be a decimal point is never read as grouping: the
        // box would take ten or a thousand times the number copied.
        QTest::newRow("paste decimal point refused") << 2 << "5,00" << 1 << 0 << "«12.34»"
                                                     << "5,00" << 1 << -1;
        QTest::newRow("paste one decimal after a point refused") << 2 << "5,00" << 1 << 0 << "«1.5»"
                                                                 << "5,00" << 1 << -1;
        // A single point followed by exactly three digits and no comma is refused, because it
        // reads equally well as a decimal point.
        QTest::newRow("paste one point, three digits refused") << 2 << "5,00" << 1 << 0 << "«1.234»"
                                                               << "5,00" << 1 << -1;
        QTest::newRow("paste short group refused") << 2 << "5,00" << 1 << 0 << "«1.23,5»"
                                                   << "5,00" << 1 << -1;
        QTest::newRow("paste long first group refused") << 2 << "5,00" << 1 << 0 << "«1234.567,5»"
                                                        << "5,00" << 1 << -1;
        QTest::newRow("paste uneven groups refused") << 2 << "5,00" << 1 << 0 << "«1.234.56»"
                                                     << "5,00" << 1 << -1;
        QTest::newRow("paste negative") << 2 << "5,00" << 1 << 0 << "«-3,25»"
                                        << "-3,25" << 5 << -1;
        // The blank and the newline around the copied number are dropped before it is read.
        QTest::newRow("paste a copied cell") << 2 << "5,00" << 1 << 0 << "« 12\n»"
                                             << "12,00" << 2 << -1;
        QTest::newRow("paste whole") << 0 << "5" << 1 << 0 << "«12»"
                                     << "12" << 2 << -1;
        QTest::newRow("paste letters refused") << 2 << "5,00" << 1 << 0 << "«12a»"
                                               << "5,00" << 1 << -1;
        QTest::newRow("paste empty refused") << 2 << "5,00" << 1 << 0 << "«»"
                                             << "5,00" << 1 << -1;
        // 1,234 pasted into a two-decimal box rounds to 1,23, the same as any written text.
        QTest::newRow("paste more decimals rounded") << 2 << "5,00" << 1 << 0 << "«1,234»"
                                                     << "1,23" << 4 << -1;
        // 12,5 in a box with no decimals rounds half away from zero, giving 13.
        QTest::newRow("paste decimals, whole box rounded") << 0 << "5" << 1 << 0 << "«12,5»"
                                                           << "13" << 2 << -1;
        QTest::newRow("paste beyond the range refused")
            << 2 << "5,00" << 1 << 0 << "«9999999999999999»"
            << "5,00" << 1 << -1;
        // Trailing zeros beyond the box's one decimal are dropped: 2,500 becomes 2,5, with the
        // caret after the 5.
        QTest::newRow("paste trailing zeros") << 1 << "5,0" << 1 << 0 << "«2,500»"
                                              << "2,5" << 3 << -1;

        // Whole numbers.
        QTest::newRow("whole: typing at the end") << 0 << "" << 0 << 0 << "75"
                                                  << "75" << 2 << int('5');
        QTest::newRow("whole: comma refused") << 0 << "75" << 2 << 0 << ","
                                              << "75" << 2 << 0;
        QTest::newRow("whole: point refused") << 0 << "75" << 2 << 0 << "."
                                              << "75" << 2 << 0;
        QTest::newRow("whole: backspace") << 0 << "75" << 2 << 0 << "\b"
                                          << "7" << 1 << 8;
        // Deleting the last digit of a whole number leaves 0, with the caret after it.
        QTest::newRow("whole: backspace to zero") << 0 << "75" << 2 << 0 << "\b\b"
                                                  << "0" << 1 << 8;
        QTest::newRow("whole: minus") << 0 << "75" << 2 << 0 << "-"
                                      << "-75" << 3 << 0;

        // The range of the number: a digit beyond it is refused, never wrapped.
        QTest::newRow("largest whole value") << 0 << "92233720368547" << 14 << 0 << "7"
                                             << "922337203685477" << 15 << int('7');
        QTest::newRow("beyond, whole") << 0 << "922337203685477" << 15 << 0 << "0"
                                       << "922337203685477" << 15 << 0;
        // A sixteenth integer digit is refused even with decimals present, and KeyPress carries 0.
        QTest::newRow("beyond, decimals") << 2 << "922337203685477,00" << 15 << 0 << "9"
                                          << "922337203685477,00" << 15 << 0;
        QTest::newRow("beyond, selection replaced") << 2 << "922337203685477,00" << 15 << 2 << "9"
                                                    << "922337203685477,00" << 15 << 0;
        // Every value up to 922337203685477,5807 either way is taken, and no more.
        QTest::newRow("a half at the top") << 2 << "" << 0 << 0 << "922337203685477,5"
                                           << "922337203685477,50" << 17 << int('5');
        QTest::newRow("top, two decimals") << 2 << "922337203685477,50" << 17 << 0 << "8"
                                           << "922337203685477,58" << 18 << int('8');
        QTest::newRow("top, four decimals") << 4 << "922337203685477,5800" << 19 << 0 << "7"
                                            << "922337203685477,5807" << 20 << int('7');
        // Putting 8 in the last place would pass the top, so the text stays at ,5800 and KeyPress
        // carries 0.
        QTest::newRow("one beyond the top") << 4 << "922337203685477,5800" << 19 << 0 << "8"
                                            << "922337203685477,5800" << 19 << 0;
        QTest::newRow("bottom, two decimals") << 2 << "-922337203685477,50" << 18 << 0 << "8"
                                              << "-922337203685477,58" << 19 << int('8');
        QTest::newRow("bottom, four decimals") << 4 << "-922337203685477,5800" << 20 << 0 << "7"
                                               << "-922337203685477,5807" << 21 << int('7');
        QTest::newRow("one beyond the bottom") << 4 << "-922337203685477,5800" << 20 << 0 << "8"
                                               << "-922337203685477,5800" << 20 << 0;
        // Signing the top value gives the bottom value, which the range also holds.
        QTest::newRow("sign of the top") << 4 << "922337203685477,5807" << 0 << 0 << "-"
                                         << "-922337203685477,5807" << 1 << 0;
    }

    void escribeConTeclas() {
        QFETCH(int, decimales);
        QFETCH(QString, inicial);
        QFETCH(int, caretInicial);
        QFETCH(int, seleccion);
        QFETCH(QString, teclas);
        QFETCH(QString, esperado);
        QFETCH(int, caretFinal);
        QFETCH(int, ultimoKeyPress);

        TalEdit* caja = pantalla(disenoCon(decimales));
        // For the empty rows, the check confirms that the focus left the whole text selected
        // before any key is typed.
        if (inicial.isEmpty()) {
            enfoca(caja);
            QVERIFY(caja->textBox()->hasSelectedText());
        } else {
            prepara(caja, inicial, caretInicial, seleccion);
        }
        Oyente oyente;
        oyente.escucha(caja);
        const int tecleadas = teclea(caja->textBox(), teclas);

        QCOMPARE(caja->Text(), esperado);
        // Reading through the property system must agree with Text(), because that is how host
        // screens read the box.
        QCOMPARE(caja->property("Text").toString(), esperado); // what the screens read
        QCOMPARE(caret(caja), caretFinal);
        // Only a refused key leaves a selection in place.
        const bool quedaSeleccion = seleccion > 0 && esperado == inicial;
        QCOMPARE(caja->textBox()->hasSelectedText(), quedaSeleccion);
        // Every counted key reached KeyPress exactly once, and keys that were not counted never
        // did.
        QCOMPARE(oyente.keyPress.size(), tecleadas);
        // An empty list is turned into -1, so paste rows can state that no KeyPress fired.
        QCOMPARE(oyente.keyPress.isEmpty() ? -1 : oyente.keyPress.last(), ultimoKeyPress);
    }

    // What a box takes follows its design: without "-" among its characters
    // it takes no negative value, typed or pasted; with a length, no longer
    // number.
    void segunElDiseno_data() {
        QTest::addColumn<QVariantMap>("propias");
        QTest::addColumn<QString>("teclas");
        QTest::addColumn<QString>("esperado");
        QTest::addColumn<QList<int>>("keyPress");
        // Without a minus among the allowed characters, a typed minus still reaches KeyPress with
        // 0 and changes nothing. A negative paste is refused whole.
        const QVariantMap positiva{{"limittext", "0123456789,+"}};
        // The tenth typed digit still reaches KeyPress with its own code, but the text stops at
        // nine digits. A ten-digit paste is refused whole and leaves 0.
        const QVariantMap nueveDigitos{{"maxlength", 9}, {"decimales", 0}, {"text", "0"}};
        QTest::newRow("minus refused") << positiva << "-3"
                                       << "3,00" << QList<int>{0, '3'};
        QTest::newRow("negative paste refused") << positiva << "«-3»"
                                                << "0,00" << QList<int>{};
        QTest::newRow("positive paste") << positiva << "«3»"
                                        << "3,00" << QList<int>{};
        QTest::newRow("ten digits typed")
            << nueveDigitos << "1234567890"
            << "123456789" << QList<int>{'1', '2', '3', '4', '5', '6', '7', '8', '9', '0'};
        QTest::newRow("ten digits pasted") << nueveDigitos << "«1234567890»"
                                           << "0" << QList<int>{};
        QTest::newRow("nine digits pasted") << nueveDigitos << "«123456789»"
                                            << "123456789" << QList<int>{};
    }

    void segunElDiseno() {
        QFETCH(QVariantMap, propias);
        QFETCH(QString, teclas);
        QFETCH(QString, esperado);
        QFETCH(QList<int>, keyPress);
        QVariantMap diseno = disenoCon(2);
        // The row's keys are merged over the base design and replace any key with the same name.
        diseno.insert(propias);
        TalEdit* caja = pantalla(diseno);
        enfoca(caja);
        Oyente oyente;
        oyente.escucha(caja);
        teclea(caja->textBox(), teclas);
        QCOMPARE(caja->Text(), esperado);
        QCOMPARE(oyente.keyPress, keyPress);
    }

    // A paste with more decimals than the box shows is rounded to them, a
    // half away from zero, as the box formats any text; what still does not
    // fit the box (its length, the range) is refused and the box keeps 5.
    void pegaRedondeado_data() {
        QTest::addColumn<int>("decimales");
        QTest::addColumn<int>("largo");
        QTest::addColumn<QString>("pegado");
        QTest::addColumn<QString>("esperado");
        QTest::newRow("2: half up") << 2 << 0 << "12,345"
                                    << "12,35";
        QTest::newRow("2: half of the last place") << 2 << 0 << "0,005"
                                                   << "0,01";
        QTest::newRow("2: below half") << 2 << 0 << "0,004"
                                       << "0,00";
        QTest::newRow("2: negative, away from zero") << 2 << 0 << "-1,995"
                                                     << "-2,00";
        QTest::newRow("2: grouped") << 2 << 0 << "1.234,567"
                                    << "1234,57";
        QTest::newRow("2: five decimals") << 2 << 0 << "7,12345"
                                          << "7,12";
        QTest::newRow("2: rounds to zero, no sign") << 2 << 0 << "-0,004"
                                                    << "0,00";
        QTest::newRow("0: half up") << 0 << 0 << "12,5"
                                    << "13";
        QTest::newRow("0: negative half") << 0 << 0 << "-12,5"
                                          << "-13";
        QTest::newRow("0: below half") << 0 << 0 << "12,49"
                                       << "12";
        QTest::newRow("3: half up") << 3 << 0 << "1,2345"
                                    << "1,235";
        QTest::newRow("3: grouped") << 3 << 0 << "1.234,5678"
                                    << "1234,568";
        QTest::newRow("3: fewer decimals") << 3 << 0 << "1,5"
                                           << "1,500";
        QTest::newRow("fits its length once rounded") << 2 << 4 << "9,994"
                                                      << "9,99";
        QTest::newRow("longer than its length once rounded") << 2 << 4 << "9,995"
                                                             << "5,00";
        QTest::newRow("beyond the range") << 2 << 0 << "922337203685477,59"
                                          << "5,00";
        QTest::newRow("not a number") << 2 << 0 << "12,3a"
                                      << "5,00";
        QTest::newRow("two commas") << 2 << 0 << "1,2,3"
                                    << "5,00";
    }
    void pegaRedondeado() {
        QFETCH(int, decimales);
        QFETCH(int, largo);
        QFETCH(QString, pegado);
        QFETCH(QString, esperado);
        QVariantMap diseno = disenoCon(decimales);
        if (largo > 0)
            diseno.insert(QStringLiteral("maxlength"), largo);
        TalEdit* caja = pantalla(diseno);
        // Writing 5 gives the box a known value in its own format, such as 5,00. antes keeps that
        // text, so a refused paste, write or drop can be recognised.
        caja->setText(QStringLiteral("5"));
        enfoca(caja);
        const QString antes = caja->Text();
        // Example rows: with maxlength 4, 9,994 rounds to 9,99, which has four characters and is
        // taken. 9,995 rounds to 10,00, which has five characters, so the box keeps 5,00.
        teclea(caja->textBox(), QStringLiteral("«") + pegado + QStringLiteral("»"));
        QCOMPARE(caja->Text(), esperado);
        // The same text put in without the clipboard (a reader's write) is
        // taken or refused alike, and says which.
        caja->setText(QStringLiteral("5"));
        // pegaTexto reports whether the text was taken, and that must match whether the box's text
        // changed.
        QCOMPARE(caja->pegaTexto(pegado), esperado != antes);
        QCOMPARE(caja->Text(), esperado);
        // Dropped on a box that takes drops, alike too.
        caja->setText(QStringLiteral("5"));
        caja->setOLEDropMode(2);
        QMimeData datos;
        datos.setText(pegado);
        const QPoint punto = caja->textBox()->rect().center();
        // The drag-enter event is sent before the drop, the order in which a real drag delivers
        // them.
        QDragEnterEvent entra(punto, Qt::CopyAction, &datos, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(caja->textBox(), &entra);
        QDropEvent suelta(QPointF(punto), Qt::CopyAction, &datos, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(caja->textBox(), &suelta);
        // The drop is accepted exactly when the box took the text.
        QCOMPARE(suelta.isAccepted(), esperado != antes);
        QCOMPARE(caja->Text(), esperado);
    }

    // A sign left alone on zero does not stay once the box is left: the host
    // already reads the box's text as it will show. A negative value keeps
    // its sign.
    void signoSoloAlSalir_data() {
        QTest::addColumn<int>("decimales");
        QTest::addColumn<QString>("teclas");
        QTest::addColumn<QString>("esperado");
        QTest::newRow("minus on zero") << 2 << "-"
                                       << "0,00";
        QTest::newRow("digit taken back") << 2 << "-5\b"
                                          << "0,00";
        QTest::newRow("decimals taken back") << 3 << "-,5\b"
                                             << "0,000";
        QTest::newRow("whole") << 0 << "-"
                               << "0";
        QTest::newRow("negative value") << 2 << "-5"
                                        << "-5,00";
    }

    void signoSoloAlSalir() {
        QFETCH(int, decimales);
        QFETCH(QString, teclas);
        QFETCH(QString, esperado);
        TalEdit* caja = pantalla(disenoCon(decimales));
        enfoca(caja);
        teclea(caja->textBox(), teclas);
        // Before the box is left, the lone sign is still shown, as escribeConTeclas also checks.
        QVERIFY(caja->Text().startsWith(QLatin1Char('-')));
        // Installed after typing, so the filter records only the FocusOut caused by the Tab.
        TextoAlSalir anfitrion(caja);
        // Tab moves the focus from the box to otro_, the next widget in creation order.
        QTest::keyClick(caja->textBox(), Qt::Key_Tab);
        QVERIFY(otro_->hasFocus());
        QCOMPARE(caja->Text(), esperado);
        // The host's own FocusOut handler already reads the text without the lone sign, so the
        // box's cleanup must come before that event reaches the filter.
        QCOMPARE(anfitrion.leido, esperado);
    }

    // The box's menu, asked for by the keyboard, opens at the box: the Menu
    // key and Shift+F10 open it, and a request the windowing system places
    // at the mouse pointer is moved to the box. The sign waiting on zero
    // stays while the menu is open.
    void menuDelTecladoEnLaCaja_data() {
        QTest::addColumn<quorvel::test::PedidoDeMenu>("pedido");
        for (const auto pedido : quorvel::test::kPedidosDeMenu)
            QTest::newRow(quorvel::test::NombreDe(pedido)) << pedido;
    }

    void menuDelTecladoEnLaCaja() {
        QFETCH(quorvel::test::PedidoDeMenu, pedido);
        TalEdit* caja = pantalla(disenoCon(2));
        enfoca(caja);
        teclea(caja->textBox(), QStringLiteral("-"));
        QLineEdit* box = caja->textBox();
        // A point two pixels inside the bottom-right corner of the screen, far from the box, so a
        // menu opened at the mouse pointer would fail the check below.
        const QPoint puntero = ventana_->screen()->geometry().bottomRight() - QPoint(2, 2);
        QMenu* menu = quorvel::test::PideMenu(box, pedido, puntero);
        QVERIFY(menu);
        // The box's rectangle in global coordinates; the menu's top-left corner must fall inside
        // it.
        const QRect enPantalla(box->mapToGlobal(QPoint(0, 0)), box->size());
        const QPoint esquina = menu->geometry().topLeft();
        // The menu is closed before the checks, so a failing check does not leave a popup open for
        // the next row.
        menu->close();
        QApplication::processEvents();
        QVERIFY2(enPantalla.contains(esquina),
                 qPrintable(QStringLiteral("menu at %1,%2").arg(esquina.x()).arg(esquina.y())));
        // Opening and closing the menu does not count as leaving the box, so the sign waiting on
        // zero stays.
        QCOMPARE(caja->Text(), QStringLiteral("-0,00"));
    }

    // Shift+Insert and the Paste of the box's own menu put in a number as
    // Control+V does.
    void pegaPorOtrosCaminos_data() {
        QTest::addColumn<bool>("menu");
        QTest::newRow("Shift+Insert") << false;
        QTest::newRow("context menu") << true;
    }

    void pegaPorOtrosCaminos() {
        QFETCH(bool, menu);
        TalEdit* caja = pantalla(disenoCon(2));
        // Five followed by 12 pasted with the caret at 1 must come out as 12,00, which shows that
        // the paste replaces the value and does not insert into it.
        prepara(caja, QStringLiteral("5,00"), 1, 0);
        QGuiApplication::clipboard()->setText(QStringLiteral("12"));
        QLineEdit* box = caja->textBox();
        if (!menu) {
            QTest::keyClick(box, Qt::Key_Insert, Qt::ShiftModifier);
        } else {
            QContextMenuEvent evento(QContextMenuEvent::Mouse, QPoint(2, 2),
                                     box->mapToGlobal(QPoint(2, 2)));
            QCoreApplication::sendEvent(box, &evento);
            auto* abierto = qobject_cast<QMenu*>(QApplication::activePopupWidget());
            QVERIFY(abierto);
            // The label is translated the same way as the line edit's own menu. startsWith allows
            // for anything the action's text carries after it.
            const QString pegar = QCoreApplication::translate("QLineEdit", "&Paste");
            QAction* accion = nullptr;
            for (QAction* a : abierto->actions())
                if (a->text().startsWith(pegar))
                    accion = a;
            QVERIFY(accion);
            QVERIFY(accion->isEnabled());
            // The popup is closed first, so the action runs with no popup active, as after a real
            // click.
            abierto->close();
            accion->trigger();
        }
        QCOMPARE(caja->Text(), QStringLiteral("12,00"));
    }

    // Each entry of the box's menu that shows a key does what that key does,
    // whatever is selected, in a box that takes changes and in a locked one.
    // The box offers no undo: the line edit's history holds texts the
    // formatting has replaced, and no key undoes.
    void entradasComoSusTeclas_data() {
        QTest::addColumn<bool>("bloqueada");
        QTest::addColumn<int>("desde");
        QTest::addColumn<int>("largo");
        QTest::newRow("all selected") << false << 0 << 5;
        QTest::newRow("part selected") << false << 1 << 2;
        QTest::newRow("nothing selected") << false << 2 << 0;
        QTest::newRow("locked, all selected") << true << 0 << 5;
        QTest::newRow("locked, part selected") << true << 1 << 2;
    }

    void entradasComoSusTeclas() {
        QFETCH(bool, bloqueada);
        QFETCH(int, desde);
        QFETCH(int, largo);
        QVariantMap diseno = disenoCon(2);
        diseno.insert(QStringLiteral("locked"), bloqueada);
        TalEdit* caja = pantalla(diseno);
        QLineEdit* box = caja->textBox();
        // Typed, so that the line edit has a history behind the text.
        const auto prepara = [&] {
            // A locked box refuses typing, so it starts from 12, which focus formats to 12,00. An
            // unlocked box starts from 0 and types 12 into the selected 0,00. Both paths reach
            // 12,00.
            caja->setText(bloqueada ? QStringLiteral("12") : QStringLiteral("0"));
            enfoca(caja);
            teclea(box, QStringLiteral("12"));
            QCOMPARE(caja->Text(), QStringLiteral("12,00"));
            if (largo > 0)
                box->setSelection(desde, largo);
            else
                box->setCursorPosition(desde);
        };
        // The helper returns a description of each menu entry that did not act like its key; an
        // empty list means all of them matched.
        const QStringList faltas = quorvel::test::EntradasQueNoSonSuTecla(box, prepara);
        QVERIFY2(faltas.isEmpty(), qPrintable(faltas.join(u'\n')));

        const auto nombre = [](const char* texto) {
            return QCoreApplication::translate("QLineEdit", texto).remove(QLatin1Char('&'));
        };
        // A locked box offers only Copy and Select All. An unlocked one offers five entries, in
        // the order compared here.
        QStringList esperadas{nombre("&Copy"), nombre("Select All")};
        if (!bloqueada)
            esperadas = QStringList{nombre("Cu&t"), nombre("&Copy"), nombre("&Paste"),
                                    nombre("Delete"), nombre("Select All")};
        prepara();
        QStringList ofrecidas;
        for (const auto& entrada : quorvel::test::EntradasDelMenu(box))
            ofrecidas << entrada.nombre;
        QCOMPARE(ofrecidas, esperadas);
        // Every binding the platform has for Undo and Redo must leave the box's state exactly as
        // it was.
        for (const QKeySequence::StandardKey tecla : {QKeySequence::Undo, QKeySequence::Redo}) {
            for (const QKeySequence& secuencia : QKeySequence::keyBindings(tecla)) {
                prepara();
                const auto antes = quorvel::test::EstadoDe(box);
                QTest::keySequence(box, secuencia);
                QCOMPARE(quorvel::test::EstadoDe(box), antes);
            }
        }
    }

    // A cut is a change like Delete, by either of its keys or the menu's
    // entry: the selection goes to the clipboard, the rest is formatted and
    // the host hears the change. A locked box keeps its text and the clipboard.
    void cortar_data() {
        // With 123,45 and the selection 23, any cut leaves 1,45. Plain Delete does the same but
        // leaves the clipboard holding 7.
        QTest::addColumn<int>("camino"); // 0 Ctrl+X, 1 Shift+Delete, 2 the menu, 3 Delete
        QTest::addColumn<bool>("bloqueada");
        QTest::addColumn<QString>("esperado");
        QTest::addColumn<QString>("portapapeles");
        const QString cortado = QStringLiteral("1,45");
        QTest::newRow("Ctrl+X") << 0 << false << cortado << "23";
        QTest::newRow("Shift+Delete") << 1 << false << cortado << "23";
        QTest::newRow("menu") << 2 << false << cortado << "23";
        QTest::newRow("Delete") << 3 << false << cortado << "7";
        QTest::newRow("locked, Ctrl+X") << 0 << true << "123,45"
                                        << "7";
        QTest::newRow("locked, Shift+Delete") << 1 << true << "123,45"
                                              << "7";
        QTest::newRow("locked, Delete") << 3 << true << "123,45"
                                        << "7";
    }

    void cortar() {
        QFETCH(int, camino);
        QFETCH(bool, bloqueada);
        QFETCH(QString, esperado);
        QFETCH(QString, portapapeles);
        QVariantMap diseno = disenoCon(2);
        diseno.insert(QStringLiteral("locked"), bloqueada);
        TalEdit* caja = pantalla(diseno);
        prepara(caja, QStringLiteral("123,45"), 1, 2);
        // The clipboard starts with 7, so a cut that wrote nothing, or a locked box, shows up as
        // 7.
        QGuiApplication::clipboard()->setText(QStringLiteral("7"));
        QStringList cambios;
        connect(caja, &TalEdit::Change, caja, [&] { cambios << caja->Text(); });
        QLineEdit* box = caja->textBox();
        if (camino == 0)
            QTest::keyClick(box, Qt::Key_X, Qt::ControlModifier);
        else if (camino == 1)
            QTest::keyClick(box, Qt::Key_Delete, Qt::ShiftModifier);
        else if (camino == 2)
            QVERIFY(quorvel::test::EligeEntrada(
                box, QCoreApplication::translate("QLineEdit", "Cu&t").remove(QLatin1Char('&'))));
        else
            QTest::keyClick(box, Qt::Key_Delete);
        QCOMPARE(caja->Text(), esperado);
        QCOMPARE(QGuiApplication::clipboard()->text(), portapapeles);
        // An unlocked box emits exactly one Change, carrying the formatted text; a locked box
        // emits none.
        QCOMPARE(cambios, bloqueada ? QStringList() : QStringList{esperado});
    }

    // A key press notes whether it replaced a selection; Esc and Enter leave
    // that note alone, and a change without a key press (Delete) reads it.
    void escYEnterNoTocanLaSeleccion_data() {
        QTest::addColumn<QString>("entreMedio");
        QTest::addColumn<QString>("esperado");
        // After the 9 replaced "3,4", Delete at the comma joins 295 with 00, giving 29500,00.
        // After a key pressed with no selection, even a refused one, the same Delete leaves
        // 295,00.
        QTest::newRow("nothing") << ""
                                 << "29500,00";
        QTest::newRow("Enter") << "\r"
                               << "29500,00";
        QTest::newRow("Esc") << "\x1b"
                             << "29500,00";
        QTest::newRow("a key without selection") << "a"
                                                 << "295,00";
    }

    void escYEnterNoTocanLaSeleccion() {
        QFETCH(QString, entreMedio);
        QFETCH(QString, esperado);
        TalEdit* caja = pantalla(disenoCon(2));
        prepara(caja, QStringLiteral("23,45"), 1, 3);
        teclea(caja->textBox(), QStringLiteral("9"));
        QCOMPARE(caja->Text(), QStringLiteral("295,00"));
        teclea(caja->textBox(), entreMedio);
        // Placing the caret with setCursorPosition drops the selection but is no key, so it does
        // not change the note about the last key.
        caja->textBox()->setCursorPosition(3);
        teclea(caja->textBox(), QStringLiteral("\x7f"));
        QCOMPARE(caja->Text(), esperado);
    }

    void escrituraDeText_data() {
        QTest::addColumn<int>("decimales");
        QTest::addColumn<QString>("escrito");
        QTest::addColumn<QString>("esperado");

        QTest::newRow("grouped by points") << 3 << "1.234.567,5"
                                           << "1234567,500";
        QTest::newRow("list format") << 2 << "1.000,00"
                                     << "1000,00";
        // Text that does not read as a number becomes zero in the box's format. Text that reads as
        // a number beyond the range is refused, and the earlier value stays.
        QTest::newRow("empty") << 3 << ""
                               << "0,000";
        QTest::newRow("letters") << 3 << "12abc"
                                 << "0,000";
        QTest::newRow("exponent") << 2 << "1e3"
                                  << "0,00";
        QTest::newRow("lone minus") << 2 << "-"
                                    << "0,00";
        QTest::newRow("lone comma") << 2 << ","
                                    << "0,00";
        QTest::newRow("point not between digits") << 2 << "1..2"
                                                  << "0,00";
        QTest::newRow("leading point") << 2 << ".5"
                                       << "0,00";
        QTest::newRow("rounded to whole") << 0 << "12,5"
                                          << "13";
        QTest::newRow("negative half away from zero") << 0 << "-3,5"
                                                      << "-4";
        QTest::newRow("one decimal half") << 1 << "0,05"
                                          << "0,1";
        QTest::newRow("two decimals half") << 2 << "-12,345"
                                           << "-12,35";
        QTest::newRow("blanks around") << 2 << " 12,345 "
                                       << "12,35";
        QTest::newRow("plus sign") << 2 << "+7"
                                   << "7,00";
        QTest::newRow("comma first") << 2 << ",5"
                                     << "0,50";
        QTest::newRow("comma last") << 2 << "12,"
                                    << "12,00";
        QTest::newRow("negative zero") << 2 << "-0,001"
                                       << "0,00";
        QTest::newRow("four decimals kept") << 4 << "1,23456"
                                            << "1,2346";
        QTest::newRow("more decimals than kept") << 6 << "1,5"
                                                 << "1,500000";
        QTest::newRow("largest value") << 2 << "-922.337.203.685.477"
                                       << "-922337203685477,00";
        // The earlier value here is the 5 written first, shown as 5,00.
        QTest::newRow("beyond the range keeps the text") << 2 << "922337203685478"
                                                         << "5,00";
        QTest::newRow("top of the range") << 4 << "922337203685477,5807"
                                          << "922337203685477,5807";
        QTest::newRow("bottom of the range") << 4 << "-922337203685477,5807"
                                             << "-922337203685477,5807";
        QTest::newRow("one beyond the top") << 4 << "922337203685477,5808"
                                            << "5,0000";
        QTest::newRow("one beyond the bottom") << 4 << "-922337203685477,5808"
                                               << "5,0000";
        QTest::newRow("fifth decimal rounds beyond") << 4 << "922337203685477,58075"
                                                     << "5,0000";
        // Rounded up, the top would show a value beyond the range.
        QTest::newRow("top, fewer decimals") << 3 << "922337203685477,5807"
                                             << "922337203685477,580";
        // With no decimals, the top stays 922337203685477 instead of rounding up to
        // 922337203685478, which would lie outside the range.
        QTest::newRow("top, whole") << 0 << "922337203685477,5807"
                                    << "922337203685477";
        QTest::newRow("bottom, whole") << 0 << "-922337203685477,5807"
                                       << "-922337203685477";
        QTest::newRow("top, two decimals") << 2 << "922337203685477,5807"
                                           << "922337203685477,58";
        QTest::newRow("many digits keep the text") << 2 << "99999999999999999999"
                                                   << "5,00";
    }

    void escrituraDeText() {
        QFETCH(int, decimales);
        QFETCH(QString, escrito);
        QFETCH(QString, esperado);
        TalEdit* caja = pantalla(disenoCon(decimales));
        caja->setText(QStringLiteral("5"));
        // The spy is attached after the first write, so only the write under test counts. Every
        // row, refused ones included, emits exactly one PropertyChanged, named Text.
        QSignalSpy propiedad(caja, &TalEdit::PropertyChanged);
        caja->setText(escrito);
        QCOMPARE(caja->Text(), esperado);
        QCOMPARE(propiedad.size(), 1);
        QCOMPARE(propiedad.at(0).at(0).toString(), QStringLiteral("Text"));
    }

    void textIgualNoAvisa() {
        TalEdit* caja = pantalla(disenoCon(2));
        caja->setText(QStringLiteral("12,5"));
        Oyente oyente;
        oyente.escucha(caja);
        // 12,50 and 12,499 both format to the 12,50 already shown, so neither fires any event. 7
        // becomes 7,00 and fires only Change.
        caja->setText(QStringLiteral("12,50"));
        caja->setText(QStringLiteral("12,499"));
        QCOMPARE(oyente.eventos, QStringList());
        caja->setText(QStringLiteral("7"));
        QCOMPARE(oyente.eventos, QStringList{QStringLiteral("Change(7,00)")});
    }

    void decimalesReformatea() {
        TalEdit* caja = pantalla(disenoCon(3));
        caja->setText(QStringLiteral("12,346"));
        QSignalSpy propiedad(caja, &TalEdit::PropertyChanged);
        caja->setDecimales(2);
        QCOMPARE(caja->Text(), QStringLiteral("12,35"));
        QCOMPARE(caja->Decimales(), qint16(2));
        // Reformatting the text does not add a second PropertyChanged; the change of decimals
        // emits one.
        QCOMPARE(propiedad.size(), 1);
        caja->setDecimales(0);
        QCOMPARE(caja->Text(), QStringLiteral("12"));
        // A count above 14 is clamped to 14.
        caja->setDecimales(40);
        QCOMPARE(caja->Decimales(), qint16(14));
    }

    void ordenDeEventos_data() {
        QTest::addColumn<QString>("inicial");
        QTest::addColumn<int>("caretInicial");
        QTest::addColumn<QString>("tecla");
        QTest::addColumn<QStringList>("eventos");

        QTest::newRow("digit") << "12,00" << 2 << "3"
                               << QStringList{"KeyDown", "KeyPress(51)", "Change(123,00)", "KeyUp"};
        // The sign is set while the key is handled, before KeyPress.
        QTest::newRow("minus") << "12,00" << 2 << "-"
                               << QStringList{"KeyDown", "Change(-12,00)", "KeyPress(0)", "KeyUp"};
        QTest::newRow("backspace over the comma")
            << "12,00" << 3 << "\b"
            << QStringList{"KeyDown", "KeyPress(8)", "Change(12,00)", "KeyUp"};
        QTest::newRow("zero left")
            << "5,00" << 1 << "\b"
            << QStringList{"KeyDown", "KeyPress(8)", "Change(0,00)", "Change(0,00)", "KeyUp"};
        QTest::newRow("refused") << "12,00" << 2 << "x"
                                 << QStringList{"KeyDown", "KeyPress(0)", "KeyUp"};
        QTest::newRow("Enter") << "12,00" << 2 << "\r"
                               << QStringList{"KeyDown", "KeyPress(13)", "KeyUp"};
        QTest::newRow("Delete types no character")
            << "12,00" << 1 << "\x7f" << QStringList{"KeyDown", "Change(1,00)", "KeyUp"};
    }

    void ordenDeEventos() {
        QFETCH(QString, inicial);
        QFETCH(int, caretInicial);
        QFETCH(QString, tecla);
        QFETCH(QStringList, eventos);
        TalEdit* caja = pantalla(disenoCon(2));
        prepara(caja, inicial, caretInicial, 0);
        Oyente oyente;
        oyente.escucha(caja);
        teclea(caja->textBox(), tecla);
        QCOMPARE(oyente.eventos, eventos);
    }

    void anfitrionCambiaLaTecla_data() {
        QTest::addColumn<QString>("evento");
        QTest::addColumn<QString>("tecla");
        QTest::addColumn<int>("nueva");
        QTest::addColumn<QString>("esperado");
        QTest::addColumn<int>("keyPress");

        QTest::newRow("KeyDown suppresses a digit") << "KeyDown"
                                                    << "3" << 0 << "12,00" << 0;
        QTest::newRow("KeyDown suppresses Delete") << "KeyDown"
                                                   << "\x7f" << 0 << "12,00" << 0;
        QTest::newRow("KeyPress drops a digit") << "KeyPress"
                                                << "3" << 0 << "12,00" << 1;
        // Changing the character in KeyPress to 9 types that 9 instead: with the caret at 2 of
        // 12,00 the result is 129,00.
        QTest::newRow("KeyPress replaces a digit") << "KeyPress"
                                                   << "3" << int('9') << "129,00" << 1;
        QTest::newRow("KeyPress drops a backspace") << "KeyPress"
                                                    << "\b" << 0 << "12,00" << 1;
    }

    void anfitrionCambiaLaTecla() {
        QFETCH(QString, evento);
        QFETCH(QString, tecla);
        QFETCH(int, nueva);
        QFETCH(QString, esperado);
        QFETCH(int, keyPress);
        TalEdit* caja = pantalla(disenoCon(2));
        prepara(caja, QStringLiteral("12,00"), 2, 0);
        // Counts KeyPress signals. The rows expect none when KeyDown swallowed the key, and one
        // otherwise.
        int keyPressVistos = 0;
        if (evento == QLatin1String("KeyDown"))
            connect(caja, &TalEdit::KeyDown, this,
                    [nueva](qint16& codigo, qint16&) { codigo = static_cast<qint16>(nueva); });
        // The slot receives the character by reference; only the KeyPress rows write to it.
        connect(caja, &TalEdit::KeyPress, this, [&, nueva](qint16& ascii) {
            ++keyPressVistos;
            if (evento == QLatin1String("KeyPress"))
                ascii = static_cast<qint16>(nueva);
        });
        teclea(caja->textBox(), tecla);
        QCOMPARE(caja->Text(), esperado);
        QCOMPARE(keyPressVistos, keyPress);
    }

    // Enter and Esc belong to the host through KeyPress: they neither press a
    // dialog's default button nor close the dialog.
    void enterYEscQuedanEnLaCaja() {
        QDialog dialogo;
        auto* disposicion = new QVBoxLayout(&dialogo);
        auto* caja = new TalEdit(&dialogo);
        // A default button that Enter would normally press, in a dialog that Esc would normally
        // close.
        auto* boton = new QPushButton(QStringLiteral("Siguiente >>"), &dialogo);
        boton->setDefault(true);
        disposicion->addWidget(caja);
        disposicion->addWidget(boton);
        QSignalSpy pulsado(boton, &QPushButton::clicked);
        dialogo.show();
        QVERIFY(QTest::qWaitForWindowActive(&dialogo));
        caja->setFocus();
        teclea(caja->textBox(), QStringLiteral("\r\x1b"));
        QVERIFY(dialogo.isVisible());
        QCOMPARE(pulsado.size(), 0);
    }

    // Keys sent to the control rather than to its text box are typed all the
    // same, and a key neither takes goes on to the screen once.
    void teclasEnviadasAlControl() {
        // A parent screen that counts the key presses reaching it and accepts them, so each key is
        // counted at most once.
        struct Pantalla : QWidget {
            int teclas = 0;
            void keyPressEvent(QKeyEvent* evento) override {
                ++teclas;
                evento->accept();
            }
        } pantallaPropia;
        auto* caja = new TalEdit(&pantallaPropia);
        caja->cargaPropiedades(disenoCon(2));
        Oyente oyente;
        oyente.escucha(caja);
        pantallaPropia.show();
        QVERIFY(QTest::qWaitForWindowActive(&pantallaPropia));
        caja->setFocus();
        // keyClicks goes to the TalEdit itself, not its text box, and the digits are still typed
        // and reported to KeyPress.
        QTest::keyClicks(caja, QStringLiteral("12"));
        QCOMPARE(caja->Text(), QStringLiteral("12,00"));
        QCOMPARE(oyente.keyPress, (QList<int>{'1', '2'}));
        QCOMPARE(pantallaPropia.teclas, 0);
        // F5 sent once to the TalEdit and once to its text box reaches the screen once from each,
        // two in total.
        for (QWidget* destino :
             {static_cast<QWidget*>(caja), static_cast<QWidget*>(caja->textBox())})
            QTest::keyClick(destino, Qt::Key_F5);
        QCOMPARE(pantallaPropia.teclas, 2);
    }

    void cajaBloqueadaNoCambia() {
        QVariantMap diseno = disenoCon(2);
        diseno.insert(QStringLiteral("locked"), true);
        TalEdit* caja = pantalla(diseno);
        prepara(caja, QStringLiteral("12,00"), 2, 0);
        Oyente oyente;
        oyente.escucha(caja);
        // The locked box reports each key as an unlocked one would: minus 0, the digit 7,
        // Backspace 8, nothing for Control+A, then minus 0 again. The text never changes.
        teclea(caja->textBox(), QStringLiteral("-7\b\x01-"));
        QCOMPARE(caja->Text(), QStringLiteral("12,00"));
        QCOMPARE(oyente.keyPress, (QList<int>{0, int('7'), 8, 0}));
    }

    void cambioSinTeclaFueraDeRango() {
        TalEdit* caja = pantalla(disenoCon(2));
        prepara(caja, QStringLiteral("5,00"), 1, 0);
        // Text inserted into the line edit without a key goes through the same range check and is
        // refused.
        caja->textBox()->insert(QStringLiteral("99999999999999999999"));
        QCOMPARE(caja->Text(), QStringLiteral("5,00"));
        caja->textBox()->setCursorPosition(1);
        // An ordinary insert without a key is still formatted: a 3 at caret 1 of 5,00 gives 53,00.
        caja->textBox()->insert(QStringLiteral("3"));
        QCOMPARE(caja->Text(), QStringLiteral("53,00"));
    }

    // An input method delivers composed text instead of keys; it passes the
    // same filter as typing.
    void textoCompuestoPasaElFiltro_data() {
        QTest::addColumn<QString>("compuesto");
        QTest::addColumn<QString>("esperado");
        QTest::addColumn<QList<int>>("keyPress");
        // A composed letter, like a typed one, reaches KeyPress with 0 and is refused.
        QTest::newRow("accented letter") << QString::fromUtf8("á") << "12,00" << QList<int>{0};
        QTest::newRow("digits") << "34"
                                << "1234,00" << QList<int>{'3', '4'};
        // With the caret at 2, just before the comma, a composed comma changes nothing and reports
        // 0.
        QTest::newRow("comma") << ","
                               << "12,00" << QList<int>{0};
    }

    void textoCompuestoPasaElFiltro() {
        QFETCH(QString, compuesto);
        QFETCH(QString, esperado);
        QFETCH(QList<int>, keyPress);
        TalEdit* caja = pantalla(disenoCon(2));
        prepara(caja, QStringLiteral("12,00"), 2, 0);
        Oyente oyente;
        oyente.escucha(caja);
        // The commit string arrives in one event; each digit in it is still reported through its
        // own KeyPress, as the digits row shows.
        QInputMethodEvent evento;
        evento.setCommitString(compuesto);
        QCoreApplication::sendEvent(caja->textBox(), &evento);
        QCOMPARE(caja->Text(), esperado);
        QCOMPARE(oyente.keyPress, keyPress);
    }

    // A host may pass the focus on as soon as a box receives it.
    void anfitrionPasaElFocoEnSeguida() {
        TalEdit* caja = pantalla(disenoCon(2));
        caja->setText(QStringLiteral("12,5"));
        otro_->setFocus();
        struct Desvia : QObject {
            QWidget* destino;
            explicit Desvia(QWidget* d) : destino(d) {}
            bool eventFilter(QObject*, QEvent* evento) override {
                if (evento->type() == QEvent::FocusIn)
                    destino->setFocus();
                return false;
            }
        } desvia(otro_);
        // The filter on the inner text box moves the focus on while FocusIn is still being
        // delivered.
        caja->textBox()->installEventFilter(&desvia);
        caja->setFocus();
        QVERIFY(otro_->hasFocus());
        // The box must not leave a selection behind after losing the focus at once, yet it still
        // formats 12,5 as 12,50.
        QVERIFY(!caja->textBox()->hasSelectedText());
        QCOMPARE(caja->Text(), QStringLiteral("12,50"));
    }

    void cajaNueva() {
        ventana_ = std::make_unique<QWidget>();
        auto* disposicion = new QVBoxLayout(ventana_.get());
        caja_ = new TalEdit(ventana_.get());
        otro_ = new QLineEdit(ventana_.get());
        disposicion->addWidget(caja_);
        disposicion->addWidget(otro_);
        // A box with no design loaded holds 0 and two decimals; only the focus formats it.
        QCOMPARE(caja_->Text(), QStringLiteral("0"));
        QCOMPARE(caja_->Decimales(), qint16(2));
        ventana_->show();
        QVERIFY(QTest::qWaitForWindowActive(ventana_.get()));
        enfoca(caja_);
        QCOMPARE(caja_->Text(), QStringLiteral("0,00"));
        QCOMPARE(caja_->textBox()->selectedText(), QStringLiteral("0,00"));
    }

    void sinHighLightNoSelecciona() {
        QVariantMap diseno = disenoCon(2);
        diseno.insert(QStringLiteral("highlight"), false);
        TalEdit* caja = pantalla(diseno);
        caja->setText(QStringLiteral("12"));
        otro_->setFocus();
        // Backtab from otro_ goes back to the box, which comes before it in creation order.
        QTest::keyClick(otro_, Qt::Key_Backtab);
        QVERIFY(caja->textBox()->hasFocus());
        QCOMPARE(caja->Text(), QStringLiteral("12,00"));
        // With highlight off, the focus still formats the text but selects nothing.
        QVERIFY(!caja->textBox()->hasSelectedText());
    }

    void elAnfitrionVeElFoco() {
        TalEdit* caja = pantalla(disenoCon(0));
        otro_->setFocus();
        FiltroFoco filtro;
        caja->installEventFilter(&filtro);
        caja->setFocus();
        otro_->setFocus();
        // The filter on the TalEdit sees exactly one FocusIn and one FocusOut, even though the
        // focus itself goes to the inner line edit.
        QCOMPARE(filtro.vistos, (QStringList{"FocusIn", "FocusOut"}));
    }

    void cargaDiseno_data() {
        QTest::addColumn<QVariantMap>("diseno");
        QTest::addColumn<QString>("cargado");
        QTest::addColumn<QString>("conFoco");
        QTest::addColumn<int>("decimales");
        // The number of Change signals emitted while the design loads. Loading never emits
        // PropertyChanged, as the test function checks.
        QTest::addColumn<int>("cambios");

        QTest::newRow("two decimals, not stored") << QVariantMap{{"text", "0,00"}} << "0,00"
                                                  << "0,00" << 2 << 1;
        QTest::newRow("stored empty text") << QVariantMap{{"text", ""}} << "0"
                                           << "0,00" << 2 << 2;
        QTest::newRow("whole numbers") << QVariantMap{{"decimales", 0}, {"text", "0"}} << "0"
                                       << "0" << 0 << 0;
        QTest::newRow("three decimals")
            << QVariantMap{{"decimales", 3}, {"text", "0,000"}} << "0,000"
            << "0,000" << 3 << 1;
        // Property names match in any case. The lone "-" loads as 0, and focus then shows it with
        // the one decimal asked for.
        QTest::newRow("names in any case") << QVariantMap{{"TEXT", "-"}, {"Decimales", 1}} << "0"
                                           << "0,0" << 1 << 2;
        QTest::newRow("unformatted until the focus")
            << QVariantMap{{"text", "12,3456"}} << "12,3456"
            << "12,35" << 2 << 1;
        // With no text in the design, the box keeps the text TextBox as loaded; only the focus
        // turns it into 0,00.
        QTest::newRow("no text stored") << QVariantMap{} << "TextBox"
                                        << "0,00" << 2 << 1;
    }

    void cargaDiseno() {
        QFETCH(QVariantMap, diseno);
        QFETCH(QString, cargado);
        QFETCH(QString, conFoco);
        QFETCH(int, decimales);
        QFETCH(int, cambios);

        QWidget contenedor;
        TalEdit caja(&contenedor);
        QSignalSpy change(&caja, &TalEdit::Change);
        QSignalSpy propiedad(&caja, &TalEdit::PropertyChanged);
        caja.cargaPropiedades(diseno);
        QCOMPARE(caja.Text(), cargado);
        QCOMPARE(int(caja.Decimales()), decimales);
        QCOMPARE(change.size(), cambios);
        QCOMPARE(propiedad.size(), 0);

        // The same design is loaded again into a shown window, so the focused text can be
        // compared; the stack-built caja only shows what loading itself does.
        pantalla(diseno);
        enfoca(caja_);
        QCOMPARE(caja_->Text(), conFoco);
    }

    void guardaSoloLoDistinto() {
        QWidget contenedor;
        TalEdit nueva(&contenedor);
        const QVariantMap guardado = nueva.guardaPropiedades();
        // A new box saves nothing but its text, unformatted.
        QCOMPARE(guardado, (QVariantMap{{"Text", "0"}}));

        TalEdit cargada(&contenedor);
        cargada.cargaPropiedades(disenoCon(2));
        // Decimales is left out because two is the default; only the values the design set, and
        // the formatted text, are saved.
        QCOMPARE(cargada.guardaPropiedades(),
                 (QVariantMap{{"Text", "0,00"}, {"BorderStyle", 1}, {"Alignment", 1}}));
    }

    void idaYVueltaDelDiseno() {
        QPixmap icono(16, 16);
        icono.fill(Qt::red);
        const QFont arial(QStringLiteral("Arial"), 14);
        // Every design property away from its default, in lower case as the
        // host's designs write them.
        const QVariantMap diseno{
            {"backcolor", QVariant::fromValue<quint32>(0x80000005)},
            {"forecolor", QVariant::fromValue<quint32>(0x000000FF)},
            {"enabled", false},
            {"font", arial},
            {"borderstyle", 1},
            {"tooltiptext", "Kilos"},
            {"alignment", 1},
            {"causesvalidation", false},
            {"linkitem", "R1C1"},
            {"linkmode", 2},
            {"linktimeout", 100},
            {"linktopic", "Hoja|Uno"},
            {"locked", true},
            {"maxlength", 12},
            {"mouseicon", QVariant::fromValue(icono)},
            {"mousepointer", 99},
            {"oledragmode", 1},
            {"oledropmode", 2},
            {"passwordchar", "*"},
            {"righttoleft", true},
            {"text", "0,000"},
            {"whatsthishelpid", 7},
            {"limittext", "0123456789"},
            {"limitduplicates", ""},
            {"appearance", 0},
            {"highlight", false},
            {"decimales", 3},
        };
        // The design names as many properties as the box has, so every one of them goes through
        // the round trip.
        QCOMPARE(diseno.size(), TalEdit::nombresPropiedades().size());

        QWidget contenedor;
        TalEdit caja(&contenedor);
        caja.cargaPropiedades(diseno);
        const QVariantMap guardado = caja.guardaPropiedades();
        QCOMPARE(guardado.size(), diseno.size());
        for (const QString& nombre : TalEdit::nombresPropiedades()) {
            QVERIFY2(guardado.contains(nombre), qPrintable(nombre));
            const QVariant valor = guardado.value(nombre);
            // The design keys are lower case while saved names are mixed case, so each saved name
            // is matched through toLower.
            const QVariant original = diseno.value(nombre.toLower());
            // Font and MouseIcon are compared as values; every other property is compared as text.
            if (nombre == QLatin1String("Font"))
                QCOMPARE(valor.value<QFont>(), arial);
            else if (nombre == QLatin1String("MouseIcon"))
                QCOMPARE(valor.value<QPixmap>().toImage(), icono.toImage());
            else
                QCOMPARE(valor.toString(), original.toString());
        }
        // What the inner box does with them.
        QLineEdit* box = caja.textBox();
        QVERIFY(!box->isEnabled());
        QVERIFY(box->isReadOnly());
        QVERIFY(box->hasFrame());
        QVERIFY(box->alignment() & Qt::AlignRight);
        QCOMPARE(box->echoMode(), QLineEdit::Password);
        QCOMPARE(box->layoutDirection(), Qt::RightToLeft);
        QCOMPARE(box->font(), arial);
        // The backcolor value set above leaves the Base colour equal to the application palette's
        // active Base.
        QCOMPARE(box->palette().color(QPalette::Base),
                 QGuiApplication::palette().color(QPalette::Active, QPalette::Base));
        // The forecolor 0x000000FF becomes red 255: the lowest byte is red, the same byte order
        // backColorPasaAlTextBox uses.
        QCOMPARE(box->palette().color(QPalette::Active, QPalette::Text), QColor(255, 0, 0));
    }

    void ordenDelDiseno() {
        const QStringList nombres = TalEdit::nombresPropiedades();
        // Twenty-seven names, with BackColor first and Decimales last, after Text.
        QCOMPARE(nombres.size(), 27);
        QCOMPARE(nombres.first(), QStringLiteral("BackColor"));
        QVERIFY(nombres.indexOf("Text") < nombres.indexOf("Decimales"));
        QCOMPARE(nombres.last(), QStringLiteral("Decimales"));
    }

    void backColorPasaAlTextBox() {
        QWidget contenedor;
        TalEdit caja(&contenedor);
        QSignalSpy propiedad(&caja, &TalEdit::PropertyChanged);
        caja.setBackColor(0x00FF8000); // blue 0xFF, green 0x80, red 0x00
        QCOMPARE(caja.textBox()->palette().color(QPalette::Base), QColor(0x00, 0x80, 0xFF));
        QCOMPARE(caja.BackColor(), quint32(0x00FF8000));
        // A single setBackColor emits one PropertyChanged, and the saved design keeps the number
        // exactly as it was written.
        QCOMPARE(propiedad.size(), 1);
        QCOMPARE(propiedad.at(0).at(0).toString(), QStringLiteral("BackColor"));
        QCOMPARE(caja.guardaPropiedades().value("BackColor").toUInt(), quint32(0x00FF8000));
        // Through the property system as well.
        QVERIFY(caja.setProperty("BackColor", QVariant::fromValue<quint32>(0x80000005)));
        QCOMPARE(caja.textBox()->palette().color(QPalette::Base),
                 QGuiApplication::palette().color(QPalette::Active, QPalette::Base));
    }

    void redimensionarCubreTodo() {
        QWidget contenedor;
        TalEdit caja(&contenedor);
        QSignalSpy resize(&caja, &TalEdit::Resize);
        contenedor.show();
        // The inner text box fills the whole control at every size, down to 1 by 1.
        for (const QSize tamano : {QSize(105, 21), QSize(3, 2), QSize(400, 60), QSize(1, 1)}) {
            caja.resize(tamano);
            QCOMPARE(caja.textBox()->geometry(), QRect(QPoint(0, 0), tamano));
        }
        // Resizing the control never emits the Resize signal.
        QCOMPARE(resize.size(), 0);
    }

    // A click that gives the box the focus leaves the whole text selected, as
    // the focus by Tab does, however the hand moves before the release; a
    // click in the box that has the focus places the caret.
    void clicQueDaElFoco_data() {
        QTest::addColumn<bool>("arrastra");
        QTest::newRow("click") << false;
        QTest::newRow("press, drag and release") << true;
    }

    void clicQueDaElFoco() {
        QFETCH(bool, arrastra);
        TalEdit* caja = pantalla(disenoCon(3));
        QLineEdit* box = caja->textBox();
        otro_->setFocus();
        QVERIFY(otro_->hasFocus());
        // Right-aligned: the left end is clear of the text, the right end after it.
        const QPoint izquierda(2, box->height() / 2);
        const QPoint derecha(box->width() - 3, box->height() / 2);
        if (arrastra) {
            QTest::mousePress(box, Qt::LeftButton, {}, derecha);
            // The press and drag move two zero widths to the left, which would normally select
            // part of the text; the focusing click still leaves everything selected.
            QTest::mouseMove(box, derecha - QPoint(box->fontMetrics().horizontalAdvance("00"), 0));
            QTest::mouseRelease(box, Qt::LeftButton, {}, izquierda);
        } else {
            QTest::mouseClick(box, Qt::LeftButton, {}, izquierda);
        }
        QVERIFY(box->hasFocus());
        QCOMPARE(box->selectedText(), QStringLiteral("0,000"));
        // Typing replaces the full selection, so 12,5 becomes 12,500.
        QTest::keyClicks(box, QStringLiteral("12,5"));
        QCOMPARE(caja->property("Text").toString(), QStringLiteral("12,500"));

        // A click in the box that already has the focus, at the left end clear of the
        // right-aligned text, drops the selection and puts the caret at 0.
        QTest::mouseClick(box, Qt::LeftButton, {}, izquierda);
        QVERIFY(!box->hasSelectedText());
        QCOMPARE(box->cursorPosition(), 0);
        QTest::keyClicks(box, QStringLiteral("3"));
        // The 3 typed at caret 0 gives 312,500.
        QCOMPARE(caja->property("Text").toString(), QStringLiteral("312,500"));
    }

    void clicDelRaton() {
        TalEdit* caja = pantalla(disenoCon(2));
        QStringList eventos;
        connect(caja, &TalEdit::MouseDown, this, [&](qint16& boton, qint16&, float& x, float&) {
            eventos << QStringLiteral("MouseDown(%1,%2)").arg(boton).arg(x);
        });
        connect(caja, &TalEdit::MouseUp, this,
                [&](qint16&, qint16&, float&, float&) { eventos << QStringLiteral("MouseUp"); });
        connect(caja, &TalEdit::Click, this, [&] { eventos << QStringLiteral("Click"); });
        QTest::mouseClick(caja->textBox(), Qt::LeftButton, {}, QPoint(4, 5));
        // The order is MouseDown, MouseUp, then Click. The left button is reported as 1, and the
        // press at pixel 4 gives an x of 60, so the event does not report pixels.
        QCOMPARE(eventos, (QStringList{"MouseDown(1,60)", "MouseUp", "Click"}));
    }
};

// QTEST_MAIN creates the application object the widgets need; the moc include is required because
// the Q_OBJECT class is declared in this .cpp file.
QTEST_MAIN(TstTalEdit)
#include "tst_TalEdit.moc"
