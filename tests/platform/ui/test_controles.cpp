// The screen toolkit driven as a user drives it: message capture, masked and
// date boxes, the list view, yes/no pairs, field moves and upper-casing, the
// hourglass cursor and the chain navigator.

#include "platform/ui/Cadena.h"
#include "platform/ui/CursorEspera.h"
#include "platform/ui/DateBox.h"
#include "platform/ui/Foco.h"
#include "platform/ui/Formato.h"
#include "platform/ui/ListaVista.h"
#include "platform/ui/MaskEdBox.h"
#include "platform/ui/Mensajes.h"
#include "platform/ui/MovimientoCampos.h"
#include "platform/ui/ParSiNo.h"
#include "platform/ui/SelectorCarpeta.h"

#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QCursor>
#include <QHeaderView>
#include <QInputMethodEvent>
#include <QLineEdit>
#include <QMenu>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QProcess>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QVBoxLayout>

using namespace quorvel::ui;

// QTest::addColumn and QFETCH need these enums to be known as metatypes.
Q_DECLARE_METATYPE(ParSiNo::Regla)
Q_DECLARE_METATYPE(ParSiNo::Estado)

namespace {

// A window with some fields, shown and active so focus moves are real.
struct Ventana {
    QWidget w;
    // The layout is a child of w, so it is destroyed with the window along with every field added
    // through agrega.
    QVBoxLayout* capa = new QVBoxLayout(&w);
    template <class T> T* agrega(const QString& nombre) {
        // Each field is parented to w and placed in the layout. The object name is what the
        // screens and MovimientoCampos tests refer to.
        auto* c = new T(&w);
        c->setObjectName(nombre);
        capa->addWidget(c);
        return c;
    }
    bool muestra() {
        w.show();
        w.activateWindow();
        // Returns false if the window never becomes active. Callers verify this before moving
        // focus, because focus changes in an inactive window do not take place.
        return QTest::qWaitForWindowActive(&w);
    }
};

// Types a text key by key; letters beyond ASCII arrive as a Spanish keyboard
// sends them (a key event carrying the character).
void Teclea(QWidget* w, const QString& texto) {
    for (QChar c : texto) {
        if (c.unicode() < 128) {
            // ASCII characters go through QTest::keyClick, which maps them to key codes.
            QTest::keyClick(w, c.toLatin1());
        } else {
            // A non-ASCII character is sent as a key press with key code 0 that carries only the
            // text, as a Spanish layout delivers ñ or á.
            QKeyEvent e(QEvent::KeyPress, 0, Qt::NoModifier, QString(c));
            QApplication::sendEvent(w, &e);
        }
    }
}

} // namespace

class TestControles : public QObject {
    Q_OBJECT
private slots:
    void mensajes();
    void mensajeSinCapturaNoBloquea();
    void maskEdBox_data();
    void maskEdBox();
    void maskEdBoxVaciadoYFoco();
    void dateBox_data();
    void dateBox();
    void dateBoxAsignado();
    void listaVista();
    void listaVistaCasillasYClick();
    void listaVistaTeclas_data();
    void listaVistaTeclas();
    void parSiNoClick_data();
    void parSiNoClick();
    void parSiNoCarga_data();
    void parSiNoCarga();
    void movimientoCampos();
    void mayusculas();
    void pegadoComoTecleado_data();
    void pegadoComoTecleado();
    void focoEntreControles();
    void cursorEspera();
    void selectorCarpeta();
    void cadenaDeTresPantallas();
    void pantallaIgnoraEnterYEsc();
};

void TestControles::mensajes() {
    // Each expectation is checked in the order it was given. espera without a title expects the
    // default one: mensajes()[0] reads "Mivra". Passing QString() expects an empty title.
    CapturaMensajes c;
    c.espera("DEBE INGRESAR UNA RAZON SOCIAL");
    c.espera("LA IDENTIFICACION DE LA INDUSTRIA NO ES CORRECTA", QString());
    // The scripted answer, true, is what the Pregunta call below returns.
    c.esperaPregunta("Mivra", "EL ARCHIVO YA EXISTE. ¿DESEA REEMPLAZARLO?", true);
    c.esperaTerminacion("ERROR DE LECTURA");

    MuestraAviso("DEBE INGRESAR UNA RAZON SOCIAL");
    MuestraAviso("LA IDENTIFICACION DE LA INDUSTRIA NO ES CORRECTA", QString());
    QVERIFY(Pregunta("Mivra", "EL ARCHIVO YA EXISTE. ¿DESEA REEMPLAZARLO?"));
    // TerminaConAviso returns under the recorder instead of ending the process. terminado() tells
    // whether it was called.
    QVERIFY(!c.terminado());
    TerminaConAviso("ERROR DE LECTURA");
    QVERIFY(c.terminado());
    QVERIFY2(c.ok(), qPrintable(c.informe()));
    QCOMPARE(c.mensajes().size(), 4);
    QCOMPARE(c.mensajes()[0].titulo, QString("Mivra"));
    QCOMPARE(c.mensajes()[1].titulo, QString());
    QCOMPARE(c.mensajes()[3].tipo, Mensaje::Tipo::Terminacion);

    // Unscripted boxes are errors; an unscripted question answers No; a box
    // other than the expected one is an error and leaves the expectation
    // pending.
    c.limpia();
    // An unscripted question returns false and is also counted as an error, together with the
    // unscripted box that follows: two errors.
    QVERIFY(!Pregunta("Mivra", "¿SEGURO?"));
    MuestraAviso("OTRO");
    QCOMPARE(c.errores().size(), 2);
    QVERIFY(!c.ok());
    c.limpia();
    c.espera("PRIMERO");
    // The unexpected box is an error, and "PRIMERO" stays pending. informe() names the pending
    // text.
    MuestraAviso("SEGUNDO");
    QCOMPARE(c.errores().size(), 1);
    QCOMPARE(c.pendientes().size(), 1);
    QVERIFY(c.informe().contains("PRIMERO"));
    // Titles count: the same text under another title is not the message.
    c.limpia();
    c.espera("X");
    MuestraAviso("X", "DECLARACIÓN JURADA EMISIONES GASEOSAS");
    QVERIFY(!c.ok());

    // Nested recorders: the inner one takes the boxes while it lives.
    c.limpia();
    {
        // While the inner recorder lives, it takes "DENTRO". The outer one therefore ends with
        // only "FUERA" in textos().
        CapturaMensajes interno;
        interno.espera("DENTRO");
        MuestraAviso("DENTRO");
        QVERIFY(interno.ok());
    }
    c.espera("FUERA");
    MuestraAviso("FUERA");
    QVERIFY2(c.ok(), qPrintable(c.informe()));
    QCOMPARE(c.textos(), QStringList{"FUERA"});
}

void TestControles::mensajeSinCapturaNoBloquea() {
    // A box without a recorder on the test display stops the process with the
    // message instead of waiting for an answer nobody can give.
    QProcess p;
    // Runs this same test binary with the argument that main handles by showing an unrecorded box.
    p.start(QCoreApplication::applicationFilePath(), {"--caja-sin-captura"});
    QVERIFY(p.waitForFinished(30000));
    // Either a crash or a nonzero exit is accepted. The process must finish within 30 seconds and
    // not wait for an answer.
    QVERIFY(p.exitStatus() == QProcess::CrashExit || p.exitCode() != 0);
    QVERIFY(p.readAllStandardError().contains("NADIE RESPONDE"));
}

void TestControles::maskEdBox_data() {
    QTest::addColumn<QString>("mascara");
    QTest::addColumn<QString>("teclas");
    QTest::addColumn<QString>("texto");
    QTest::addColumn<QString>("clip");
    // Each # takes one digit, and the literals - and / are placed by the mask. ClipText holds only
    // the digits typed.
    QTest::newRow("cuit complete") << "##-########/#"
                                   << "20123456786"
                                   << "20-12345678/6"
                                   << "20123456786";
    // Places not typed show "_" in Text, while ClipText stops at the last digit typed.
    QTest::newRow("cuit partial") << "##-########/#"
                                  << "20123"
                                  << "20-123_____/_"
                                  << "20123";
    // Letters are dropped, not placed. Only 2, 0 and 1 of "2a0-b1" fill places. The typed "-" is
    // also dropped, since it does not stand at the literal's position.
    QTest::newRow("cuit letters refused") << "##-########/#"
                                          << "2a0-b1"
                                          << "20-1_______/_"
                                          << "201";
    // Digits typed after the last place are ignored.
    QTest::newRow("cuit overflow ignored") << "##-########/#"
                                           << "201234567861234"
                                           << "20-12345678/6"
                                           << "20123456786";
    QTest::newRow("cuit empty") << "##-########/#"
                                << ""
                                << "__-________/_"
                                << "";
    QTest::newRow("file number") << "####-######/####-##"
                                 << "1234567890123456"
                                 << "1234-567890/1234-56"
                                 << "1234567890123456";
    QTest::newRow("file number partial") << "####-######/####-##"
                                         << "12345"
                                         << "1234-5_____/____-__"
                                         << "12345";
    // With no mask, every key is accepted as typed.
    QTest::newRow("no mask") << ""
                             << "ab-1"
                             << "ab-1"
                             << "ab-1";
}

void TestControles::maskEdBox() {
    QFETCH(QString, mascara);
    QFETCH(QString, teclas);
    QFETCH(QString, texto);
    QFETCH(QString, clip);
    Ventana v;
    auto* box = v.agrega<MaskEdBox>("MaskEdBox1");
    box->setMask(mascara);
    QVERIFY(v.muestra());
    box->setFocus();
    // Typing starts at position 0, so the expected texts do not depend on where the box put the
    // cursor.
    box->setCursorPosition(0);
    QTest::keyClicks(box, teclas);
    QCOMPARE(box->Text(), texto);
    QCOMPARE(box->ClipText(), clip);
    // The text read back fills an empty box with the same mask the same way.
    MaskEdBox copia(mascara);
    copia.setText(box->Text());
    QCOMPARE(copia.Text(), texto);
}

void TestControles::maskEdBoxVaciadoYFoco() {
    Ventana v;
    auto* box = v.agrega<MaskEdBox>("MaskEdBox1");
    auto* otro = v.agrega<QLineEdit>("Text1_0");
    box->setMask("##-########/#");
    QVERIFY(v.muestra());

    // Stored text with literals, and plain digits, fill the same places.
    box->setText("20-12345678/6");
    // Setting text with literals fills the same places as setting the bare digits on the next
    // line.
    QCOMPARE(box->ClipText(), QString("20123456786"));
    box->setText("20123456786");
    QCOMPARE(box->Text(), QString("20-12345678/6"));

    // Emptied as the screens do: mask removed, text emptied, mask set again.
    box->setMask("");
    // Removing the mask keeps the current text, literals included.
    QCOMPARE(box->Text(), QString("20-12345678/6"));
    box->setText("");
    QCOMPARE(box->Text(), QString());
    box->setMask("##-########/#");
    // When the mask is set again over empty text, every place shows "_". ClipText is then blank
    // after trimming.
    QCOMPARE(box->Text(), QString("__-________/_"));
    QCOMPARE(box->ClipText().trimmed(), QString());
    // Typing into the re-masked box starts at its first place.
    box->setFocus();
    QTest::keyClicks(box, "27");
    QCOMPARE(box->ClipText(), QString("27"));

    // Typing over a filled place replaces it; Backspace empties the place.
    box->setText("20-12345678/6");
    box->setFocus();
    box->setCursorPosition(0);
    QTest::keyClicks(box, "3");
    QCOMPARE(box->Text(), QString("30-12345678/6"));
    // Position 13 is after the last of the 13 characters, so Backspace empties place 12, the check
    // digit, and leaves "_".
    box->setCursorPosition(13);
    QTest::keyClick(box, Qt::Key_Backspace);
    QCOMPARE(box->Text(), QString("30-12345678/_"));

    // The screens check a box when it is left.
    QSignalSpy perdido(box, &MaskEdBox::LostFocus);
    QSignalSpy recibido(box, &MaskEdBox::GotFocus);
    otro->setFocus();
    // A focus move to another field emits LostFocus exactly once, and coming back emits GotFocus
    // once.
    QCOMPARE(perdido.count(), 1);
    box->setFocus();
    QCOMPARE(recibido.count(), 1);
}

void TestControles::dateBox_data() {
    QTest::addColumn<QString>("teclas");
    QTest::addColumn<QString>("texto");
    QTest::addColumn<bool>("vacia");
    QTest::addColumn<bool>("valida");
    // The empty box keeps its slashes and blanks, "  /  /    ". vacia is true and valida is false.
    QTest::newRow("nothing typed") << ""
                                   << "  /  /    " << true << false;
    QTest::newRow("complete") << "05032001"
                              << "05/03/2001" << false << true;
    QTest::newRow("slashes typed too") << "05/03/2001"
                                       << "05/03/2001" << false << true;
    QTest::newRow("leap day") << "29022000"
                              << "29/02/2000" << false << true;
    // 1900 was not a leap year, so 29/02/1900 is placed but is not valid.
    QTest::newRow("no leap day 1900") << "29021900"
                                      << "29/02/1900" << false << false;
    QTest::newRow("31 February") << "31022000"
                                 << "31/02/2000" << false << false;
    // A partly typed date is neither empty nor valid, and Dias() is empty for it.
    QTest::newRow("partial") << "0503"
                             << "05/03/    " << false << false;
    // Letters are refused and the digits still fill the places, giving a valid date.
    QTest::newRow("letters refused") << "x05y03z2001"
                                     << "05/03/2001" << false << true;
}

void TestControles::dateBox() {
    QFETCH(QString, teclas);
    QFETCH(QString, texto);
    QFETCH(bool, vacia);
    QFETCH(bool, valida);
    Ventana v;
    auto* box = v.agrega<DateBox>("DateText1_0");
    QVERIFY(v.muestra());
    box->setFocus();
    box->setCursorPosition(0);
    QTest::keyClicks(box, teclas);
    QCOMPARE(box->Text(), texto);
    QCOMPARE(box->vacia(), vacia);
    // Empty means exactly that the trimmed text equals the trimmed empty template. A partial date
    // does not qualify.
    QCOMPARE(box->Text().trimmed() == DateBox::TextoVacioRecortado(), vacia);
    QCOMPARE(box->valida(), valida);
    QCOMPARE(box->Dias().has_value(), valida);
    if (valida)
        QCOMPARE(FormatoFecha(*box->Dias()), texto);
}

void TestControles::dateBoxAsignado() {
    DateBox box;
    QCOMPARE(box.Text(), DateBox::TextoVacio());
    // Day count 36955 shows as 05/03/2001, and Dias() returns the same count.
    box.setDias(36955);
    QCOMPARE(box.Text(), QString("05/03/2001"));
    QCOMPARE(box.Dias(), std::optional<double>(36955));
    // A list column's single blank, the empty text, no date and the zero
    // date all leave the box empty.
    box.setText(" ");
    QVERIFY(box.vacia());
    box.setText("01/01/2024");
    QCOMPARE(box.Fecha(), std::optional<QDate>(QDate(2024, 1, 1)));
    box.setText("");
    // Setting the text to "" shows the empty template, which trims to "/  /".
    QCOMPARE(box.Text().trimmed(), QString("/  /"));
    box.setDiasOVacia(36955);
    QVERIFY(!box.vacia());
    // With setDiasOVacia, day 0.0 empties the box instead of showing that date.
    box.setDiasOVacia(0.0);
    QVERIFY(box.vacia());
    box.setDiasOVacia(36955);
    // nullopt also empties the box, and Dias() then has no value.
    box.setDiasOVacia(std::nullopt);
    QVERIFY(box.vacia());
    QVERIFY(!box.Dias().has_value());
}

void TestControles::listaVista() {
    ListaVista lv;
    lv.setObjectName("LV1");
    // agregaColumna returns the new column's index, and takes its width in twips.
    QCOMPARE(lv.agregaColumna("Establecimiento", 1440), 0);
    lv.agregaColumna("Industria", 1440, Alineacion::Derecha);
    lv.agregaColumna("Oculta", 0);
    lv.agregaColumna("CUIT", 1440, Alineacion::Centro);
    QCOMPARE(lv.columnas(), 4);
    QCOMPARE(lv.encabezado(3), QString("CUIT"));
    // 1440 twips at 15 twips per pixel is 96 pixels.
    QCOMPARE(lv.columnWidth(3), 96); // 1440 twips at 15 twips a pixel
    QCOMPARE(lv.anchoTwips(1), 1440);
    // A column is never narrower than its heading.
    QVERIFY(lv.columnWidth(0) >
            lv.fontMetrics().horizontalAdvance(QStringLiteral("Establecimiento")));
    QCOMPARE(lv.anchoTwips(0), 1440);
    // A width of 0 hides the column.
    QVERIFY(lv.isColumnHidden(2));
    QVERIFY(!lv.isColumnHidden(1));

    // agregaItem takes the first column's text separately. agregaFila takes every column in one
    // list.
    lv.agregaItem("001", {"12345678", "oculto", "20-12345678/6"});
    lv.agregaItem("003", {"0", "", "30-00000000/0"});
    lv.agregaFila({"002", "7", "x", "27-11111111/1"});
    QCOMPARE(lv.cuenta(), 3);
    QCOMPARE(lv.item(1)->text(0), QString("003"));
    // The hidden column keeps its text.
    QCOMPARE(lv.item(0)->text(2), QString("oculto"));
    QCOMPARE(lv.item(0)->textAlignment(1) & Qt::AlignHorizontal_Mask, int(Qt::AlignRight));
    QCOMPARE(lv.item(0)->textAlignment(3) & Qt::AlignHorizontal_Mask, int(Qt::AlignHCenter));
    QCOMPARE(lv.item(0)->textAlignment(0) & Qt::AlignHorizontal_Mask, int(Qt::AlignLeft));

    QCOMPARE(lv.buscaTexto("002"), lv.item(2));
    // buscaTexto matches the first column exactly, so "2" does not find "002".
    QCOMPARE(lv.buscaTexto("2"), nullptr);
    // buscaNumero compares the first column as a number, so 2 finds "002".
    QCOMPARE(lv.buscaNumero(2), lv.item(2));
    QCOMPARE(lv.buscaNumero(9), nullptr);
    // Removes the row "003". The removal returns true, and a null item returns false.
    QVERIFY(lv.quitaItem(lv.buscaNumero(3)));
    QVERIFY(!lv.quitaItem(nullptr));
    QCOMPARE(lv.filas(), (QList<QStringList>{{"001", "12345678", "oculto", "20-12345678/6"},
                                             {"002", "7", "x", "27-11111111/1"}}));

    // Kept sorted by a column once asked, later items included.
    lv.agregaItem("000", {"b"});
    // Sorted as text, not as numbers: "10" < "12345678" < "7" < "b". The item "009", added after
    // ordena, still lands first.
    lv.ordena(1);
    lv.agregaItem("009", {"10"});
    QStringList orden;
    for (int i = 0; i < lv.cuenta(); ++i)
        orden << lv.item(i)->text(1);
    QCOMPARE(orden, (QStringList{"10", "12345678", "7", "b"}));

    // limpia removes the rows but keeps the four columns.
    lv.limpia();
    QCOMPARE(lv.cuenta(), 0);
    QCOMPARE(lv.columnas(), 4);
}

void TestControles::listaVistaCasillasYClick() {
    Ventana v;
    auto* lv = v.agrega<ListaVista>("LV5");
    lv->agregaColumna("Formulario", 1500);
    lv->agregaColumna("Archivo", 3000);
    lv->setCasillas(true);
    auto* a = lv->agregaItem("A", {"VLQFA-0000001.mdb"});
    auto* b = lv->agregaItem("B", {"VLQFB-0000001.mdb"});
    QVERIFY(v.muestra());
    QVERIFY(!lv->marcado(a));
    QSignalSpy marcas(lv, &ListaVista::ItemCheck);
    // Ticking by code emits ItemCheck once.
    lv->setMarcado(b, true);
    QVERIFY(lv->marcado(b));
    QCOMPARE(marcas.count(), 1);

    QSignalSpy clicks(lv, &ListaVista::ItemClick);
    QSignalSpy columnas(lv, &ListaVista::ColumnClick);
    // The click lands 60 pixels right of the row's centre, still on b's row. ItemClick carries b.
    QTest::mouseClick(lv->viewport(), Qt::LeftButton, {},
                      lv->visualItemRect(b).center() + QPoint(60, 0));
    QCOMPARE(clicks.count(), 1);
    QCOMPARE(clicks[0][0].value<QTreeWidgetItem*>(), b);
    // The arrow keys reach another item as a click does.
    QTest::keyClick(lv, Qt::Key_Up);
    QCOMPARE(clicks.count(), 2);
    QCOMPARE(clicks[1][0].value<QTreeWidgetItem*>(), a);
    // Clicks section 1 of the header 5 pixels in, which emits ColumnClick with index 1. Row 0 is
    // still a, so nothing was sorted.
    QTest::mouseClick(lv->header()->viewport(), Qt::LeftButton, {},
                      QPoint(lv->header()->sectionPosition(1) + 5, 5));
    QCOMPARE(columnas.count(), 1);
    QCOMPARE(columnas[0][0].toInt(), 1);
    // Clicking a header sorts nothing by itself.
    QCOMPARE(lv->item(0), a);
}

// Space and Enter choose the highlighted row as a click does (a check list
// ticks it too); the arrow keys choose the row they reach unless switched off.
void TestControles::listaVistaTeclas_data() {
    QTest::addColumn<int>("filas");
    QTest::addColumn<bool>("casillas");
    QTest::addColumn<bool>("eligeAlMover");
    QTest::addColumn<QList<int>>("teclas");
    QTest::addColumn<QList<int>>("elegidas");
    const QList<int> espacio{Qt::Key_Space};
    QTest::newRow("one row, Space") << 1 << false << true << espacio << QList<int>{0};
    QTest::newRow("one row, Enter and keypad Enter")
        << 1 << false << true << QList<int>{Qt::Key_Return, Qt::Key_Enter} << QList<int>{0, 0};
    // With a single row, the arrows and Home reach no other row, so nothing is chosen.
    QTest::newRow("one row, arrows and Home")
        << 1 << false << true << QList<int>{Qt::Key_Down, Qt::Key_Up, Qt::Key_Home} << QList<int>{};
    // Down chooses row 1, End chooses row 2, and Return chooses row 2 again.
    QTest::newRow("arrows choose")
        << 3 << false << true << QList<int>{Qt::Key_Down, Qt::Key_End, Qt::Key_Return}
        << QList<int>{1, 2, 2};
    // With eligeAlMover off, Down, End and Up only move (to 1, 2, then 1). Space then chooses row
    // 1, the only choice.
    QTest::newRow("arrows only move")
        << 3 << false << false << QList<int>{Qt::Key_Down, Qt::Key_End, Qt::Key_Up, Qt::Key_Space}
        << QList<int>{1};
    // In a check list, Space on row 0 both chooses it and ticks it, as checked after the keys.
    QTest::newRow("check list, Space ticks and chooses")
        << 2 << true << true << espacio << QList<int>{0};
}

void TestControles::listaVistaTeclas() {
    QFETCH(int, filas);
    QFETCH(bool, casillas);
    QFETCH(bool, eligeAlMover);
    QFETCH(QList<int>, teclas);
    QFETCH(QList<int>, elegidas);
    Ventana v;
    auto* lv = v.agrega<ListaVista>("LV1");
    lv->agregaColumna("Renglón", 900);
    lv->setCasillas(casillas);
    lv->setEligeAlMover(eligeAlMover);
    for (int i = 0; i < filas; ++i)
        lv->agregaItem(QString::number(i));
    QVERIFY(v.muestra());
    lv->setFocus();
    // Every row starts highlighted on row 0, so the expected indices count from there.
    lv->setCurrentItem(lv->item(0));
    QList<int> vistas;
    // Records the index of each chosen row in the order ItemClick reports them.
    connect(lv, &ListaVista::ItemClick, lv,
            [&](QTreeWidgetItem* item) { vistas << lv->indexOfTopLevelItem(item); });
    for (int t : teclas)
        QTest::keyClick(lv, Qt::Key(t));
    QCOMPARE(vistas, elegidas);
    if (casillas)
        QVERIFY(lv->marcado(lv->item(0)));
}

void TestControles::parSiNoClick_data() {
    QTest::addColumn<ParSiNo::Regla>("regla");
    QTest::addColumn<ParSiNo::Estado>("antes");
    QTest::addColumn<int>("indice");
    QTest::addColumn<ParSiNo::Estado>("despues");
    using R = ParSiNo::Regla;
    using E = ParSiNo::Estado;
    // With Exclusiva, clicking the other box switches the answer to that box. Clicking the box
    // already showing the answer clears it to SinRespuesta.
    QTest::newRow("excl no, click si") << R::Exclusiva << E::No << 0 << E::Si;
    QTest::newRow("excl no, click no") << R::Exclusiva << E::No << 1 << E::SinRespuesta;
    QTest::newRow("excl si, click si") << R::Exclusiva << E::Si << 0 << E::SinRespuesta;
    QTest::newRow("excl si, click no") << R::Exclusiva << E::Si << 1 << E::No;
    QTest::newRow("excl none, click si") << R::Exclusiva << E::SinRespuesta << 0 << E::Si;
    QTest::newRow("excl none, click no") << R::Exclusiva << E::SinRespuesta << 1 << E::No;
    // With Alterna, each click flips between Si and No, whichever box is clicked. There is no
    // unanswered state.
    QTest::newRow("toggle no, click si") << R::Alterna << E::No << 0 << E::Si;
    QTest::newRow("toggle no, click no") << R::Alterna << E::No << 1 << E::Si;
    QTest::newRow("toggle si, click si") << R::Alterna << E::Si << 0 << E::No;
    QTest::newRow("toggle si, click no") << R::Alterna << E::Si << 1 << E::No;
}

void TestControles::parSiNoClick() {
    QFETCH(ParSiNo::Regla, regla);
    QFETCH(ParSiNo::Estado, antes);
    QFETCH(int, indice);
    QFETCH(ParSiNo::Estado, despues);
    QWidget w;
    ParSiNo par(&w, "Check1", regla);
    // The boxes are named from the base name with suffixes _0 and _1. The no box is captioned
    // "No".
    QCOMPARE(par.si()->objectName(), QString("Check1_0"));
    QCOMPARE(par.no()->text(), QString("No"));
    if (antes == ParSiNo::Estado::Si)
        par.cargaValor(1);
    else if (antes == ParSiNo::Estado::No)
        par.cargaValor(0);
    QCOMPARE(par.estado(), antes);

    par.casilla(indice)->click(); // as the user clicks it
    QCOMPARE(par.estado(), despues);
    // valor is 1 only for Si. Both No and SinRespuesta give 0.
    QCOMPARE(par.valor(), despues == ParSiNo::Estado::Si ? 1 : 0);
    QCOMPARE(par.contestado(), despues != ParSiNo::Estado::SinRespuesta);
    // After any click, at most one box is ticked.
    QVERIFY(!(par.si()->isChecked() && par.no()->isChecked()));
}

void TestControles::parSiNoCarga_data() {
    QTest::addColumn<int>("valor");
    QTest::addColumn<ParSiNo::Estado>("estado");
    QTest::newRow("1") << 1 << ParSiNo::Estado::Si;
    QTest::newRow("0") << 0 << ParSiNo::Estado::No;
    // Only 1 loads as Si. Any other value, -1 and 2 included, loads as No.
    QTest::newRow("-1") << -1 << ParSiNo::Estado::No;
    QTest::newRow("2") << 2 << ParSiNo::Estado::No;
}

void TestControles::parSiNoCarga() {
    QFETCH(int, valor);
    QFETCH(ParSiNo::Estado, estado);
    for (auto regla : {ParSiNo::Regla::Exclusiva, ParSiNo::Regla::Alterna}) {
        QWidget w;
        // Boxes the screen made itself, captioned its own way.
        auto* si = new QCheckBox("SI", &w);
        auto* no = new QCheckBox("NO", &w);
        // Wraps two boxes the screen already made, keeping their captions.
        ParSiNo par(si, no, regla);
        // limpia leaves the pair at No under either rule.
        par.limpia();
        QCOMPARE(par.estado(), ParSiNo::Estado::No);
        par.cargaValor(valor);
        QCOMPARE(par.estado(), estado);
        // Setting the answer it already shows runs no rule.
        QSignalSpy clicks(&par, &ParSiNo::Click);
        // Loading the answer already shown emits no Click.
        par.cargaValor(valor);
        QCOMPARE(clicks.count(), 0);
        // A change by code runs the rule as a click does.
        const bool eraSi = estado == ParSiNo::Estado::Si;
        // Ticks the box opposite the current answer: index 1 (No) when it is Si, index 0 (Si) when
        // it is No. The rule then runs and the state flips.
        par.setMarcada(eraSi ? 1 : 0, true);
        QCOMPARE(par.estado(), eraSi ? ParSiNo::Estado::No : ParSiNo::Estado::Si);
        QVERIFY(clicks.count() >= 1);
    }
}

void TestControles::movimientoCampos() {
    Ventana v;
    auto* a = v.agrega<QLineEdit>("Text1_0");
    auto* b = v.agrega<QLineEdit>("Text1_1");
    auto* memo = v.agrega<QPlainTextEdit>("Text1_2");
    auto* c = v.agrega<QLineEdit>("Text1_3");
    auto* libre = v.agrega<QLineEdit>("Text1_4");
    MovimientoCampos mov(&v.w);
    // Only these four fields take part in the moves. libre is left out to show unlisted fields
    // keep their keys.
    mov.orden({a, b, memo, c});
    QVERIFY(v.muestra());

    a->setFocus();
    QTest::keyClick(a, Qt::Key_Return);
    QVERIFY(b->hasFocus());
    // The keypad Enter moves forward just like Return.
    QTest::keyClick(b, Qt::Key_Enter); // the keypad's Enter too
    QVERIFY(memo->hasFocus());
    // A multi-line text keeps Enter as a line break; Esc still moves back.
    QTest::keyClicks(memo, "uno");
    // Return inside the multi-line box inserts a line break and does not move.
    QTest::keyClick(memo, Qt::Key_Return);
    QTest::keyClicks(memo, "dos");
    QCOMPARE(memo->toPlainText(), QString("uno\ndos"));
    QVERIFY(memo->hasFocus());
    // Esc moves back from the multi-line box to the previous field in the order.
    QTest::keyClick(memo, Qt::Key_Escape);
    QVERIFY(b->hasFocus());
    QTest::keyClick(b, Qt::Key_Escape);
    QVERIFY(a->hasFocus());
    // Esc in the first field is consumed and moves nothing.
    QSignalSpy intro(a, &QLineEdit::returnPressed);
    // Esc in the first field has no field before it. The key is consumed and focus stays.
    QTest::keyClick(a, Qt::Key_Escape);
    QVERIFY(a->hasFocus());

    // A screen's own rule: a message instead of the move.
    mov.alEsc(c, [&]() -> QWidget* {
        if (c->text().trimmed().isEmpty()) {
            MuestraAviso("LA RAZON SOCIAL NO PUEDE SER NULA.");
            return nullptr;
        }
        return memo;
    });
    c->setFocus();
    {
        CapturaMensajes cap;
        cap.espera("LA RAZON SOCIAL NO PUEDE SER NULA.");
        QTest::keyClick(c, Qt::Key_Escape);
        QVERIFY2(cap.ok(), qPrintable(cap.informe()));
    }
    // With c still empty the hook returned nullptr, so focus stays on c.
    QVERIFY(c->hasFocus());
    QTest::keyClicks(c, "x");
    QTest::keyClick(c, Qt::Key_Escape);
    QVERIFY(memo->hasFocus());

    // Consumed keys never reach the field; unhandled ones do.
    c->setFocus();
    QSignalSpy enterEnC(c, &QLineEdit::returnPressed);
    // c is last in the order, so Return has nowhere to go and reaches the field: returnPressed
    // fires once.
    QTest::keyClick(c, Qt::Key_Return); // last field: Enter not handled
    QCOMPARE(enterEnC.count(), 1);
    // A null target for Enter consumes the key without moving. The count stays at 1.
    mov.alEnter(c, nullptr);
    QTest::keyClick(c, Qt::Key_Return);
    QCOMPARE(enterEnC.count(), 1);
    QVERIFY(c->hasFocus());
    QSignalSpy enterLibre(libre, &QLineEdit::returnPressed);
    libre->setFocus();
    // A field outside the order gets its Return unchanged.
    QTest::keyClick(libre, Qt::Key_Return);
    QCOMPARE(enterLibre.count(), 1);
    QCOMPARE(intro.count(), 0);

    // A field whose keys go to an inner box (a focus proxy) moves all the same.
    auto* compuesto = v.agrega<QWidget>("IntText1_0");
    auto* interior = new QLineEdit(compuesto);
    compuesto->setFocusProxy(interior);
    // The hook is registered on the outer widget. Return typed in its inner box still moves to a.
    mov.alEnter(compuesto, a);
    compuesto->setFocus();
    QVERIFY(interior->hasFocus());
    QTest::keyClick(interior, Qt::Key_Return);
    QVERIFY(a->hasFocus());
}

void TestControles::mayusculas() {
    Ventana v;
    auto* t = v.agrega<QLineEdit>("Text1_0");
    auto* m = v.agrega<QPlainTextEdit>("Text1_1");
    ConvierteAMayusculas(t);
    ConvierteAMayusculas(m);
    QVERIFY(v.muestra());
    t->setFocus();
    // Typed letters, accented ones included, arrive in upper case.
    Teclea(t, QString::fromUtf8("peña 12 áü"));
    QCOMPARE(t->text(), QString::fromUtf8("PEÑA 12 ÁÜ"));
    // A letter composed with a dead key arrives through the input method.
    QInputMethodEvent compuesta;
    compuesta.setCommitString(QString::fromUtf8("é"));
    // Text committed through the input method is upper-cased too.
    QApplication::sendEvent(t, &compuesta);
    QCOMPARE(t->text(), QString::fromUtf8("PEÑA 12 ÁÜÉ"));
    m->setFocus();
    Teclea(m, QString::fromUtf8("río"));
    QCOMPARE(m->toPlainText(), QString::fromUtf8("RÍO"));
    // Text the program writes is left as it is.
    t->clear();
    // Text inserted by code is not converted.
    t->insert("abc");
    QCOMPARE(t->text(), QString("abc"));
}

void TestControles::pegadoComoTecleado_data() {
    QTest::addColumn<bool>("multilinea");
    QTest::addColumn<bool>("mayusculas");
    QTest::addColumn<int>("largo"); // 0: no limit
    QTest::addColumn<QString>("camino");
    QTest::addColumn<QString>("inicial");
    QTest::addColumn<QString>("entra");
    QTest::addColumn<QString>("esperado");
    // One emoji is two UTF-16 units. pulgar is four units: a hand and a skin-tone modifier, each a
    // surrogate pair.
    const QString emoji = QString::fromUtf8("\xF0\x9F\x98\x80"); // two UTF-16 units
    const QString pulgar = QString::fromUtf8("\xF0\x9F\x91\x8D\xF0\x9F\x8F\xBD"); // and a skin tone
    QTest::newRow("upper case") << false << true << 0 << "Control+V"
                                << "" << QString::fromUtf8("peña á") << QString::fromUtf8("PEÑA Á");
    QTest::newRow("as it is") << false << false << 0 << "Control+V"
                              << "" << QString::fromUtf8("peña") << QString::fromUtf8("peña");
    // CR LF, LF and tab each become one blank in a single-line box, and the control character \x07
    // is dropped.
    QTest::newRow("line breaks and tabs as blanks") << false << true << 0 << "Control+V"
                                                    << ""
                                                    << "uno\r\ndos\ntres\tx\x07"
                                                    << "UNO DOS TRES X";
    // Limit 5 with "ABC" already in the box leaves room for two characters, so "DE" goes in.
    QTest::newRow("cut at the limit") << false << true << 5 << "Control+V"
                                      << "ABC"
                                      << "defgh"
                                      << "ABCDE";
    // Limit 5 with "abc" leaves two units, which is exactly one emoji. The second emoji is
    // dropped.
    QTest::newRow("emoji that fits") << false << false << 5 << "Control+V"
                                     << "abc" << emoji + emoji << "abc" + emoji;
    // Limit 4 leaves one unit, which cannot hold the two-unit emoji. Nothing goes in, including
    // the "x" after it.
    QTest::newRow("emoji never cut in half") << false << false << 4 << "Control+V"
                                             << "abc" << emoji + "x"
                                             << "abc";
    // Limit 6 with "abx" leaves three units. The four-unit hand and tone would not fit whole, so
    // neither half goes in.
    QTest::newRow("emoji kept with its tone") << false << false << 6 << "Control+V"
                                              << "ab"
                                              << "x" + pulgar << "abx";
    // Three emoji are six units. With limit 5, two emoji (four units) go in.
    QTest::newRow("context menu") << false << true << 5 << "menu"
                                  << "" << emoji + emoji + emoji << emoji + emoji;
    QTest::newRow("dropped") << false << true << 4 << "drop"
                             << ""
                             << "hola que tal"
                             << "HOLA";
    QTest::newRow("input method") << false << true << 4 << "input method"
                                  << "abc" << emoji << "abc";
    QTest::newRow("key with two units") << false << false << 4 << "key"
                                        << "abc" << emoji << "abc";
    QTest::newRow("multi-line keeps its line breaks") << true << true << 0 << "Control+V"
                                                      << ""
                                                      << "uno\r\ndos"
                                                      << "UNO\nDOS";
    // A multi-line box takes its limit from the "largoMaximo" property. "ab" plus the emoji makes
    // four units, leaving one for "c".
    QTest::newRow("multi-line limit") << true << false << 5 << "Control+V"
                                      << ""
                                      << "ab" + emoji + "cd"
                                      << "ab" + emoji + "c";
    // Limit 3 with "ab" leaves one unit, so the emoji is dropped.
    QTest::newRow("multi-line emoji never cut in half") << true << false << 3 << "Control+V"
                                                        << "ab" << emoji << "ab";
    QTest::newRow("multi-line context menu") << true << true << 0 << "menu"
                                             << ""
                                             << "abc"
                                             << "ABC";
    QTest::newRow("multi-line dropped") << true << true << 3 << "drop"
                                        << ""
                                        << "hola"
                                        << "HOL";
}

// Text that reaches a box without being typed key by key goes in as typed:
// upper case where typing gives it, line breaks a single line cannot hold
// as blanks, and no more than the box's limit, cut between two characters.
void TestControles::pegadoComoTecleado() {
    QFETCH(bool, multilinea);
    QFETCH(bool, mayusculas);
    QFETCH(int, largo);
    QFETCH(QString, camino);
    QFETCH(QString, inicial);
    QFETCH(QString, entra);
    QFETCH(QString, esperado);
    Ventana v;
    QLineEdit* linea = nullptr;
    QPlainTextEdit* multi = nullptr;
    QWidget* caja = nullptr;
    if (multilinea) {
        multi = v.agrega<QPlainTextEdit>("Text1_1");
        // The multi-line limit is set even when largo is 0, the value the data column uses for no
        // limit.
        multi->setProperty("largoMaximo", largo);
        multi->setPlainText(inicial);
        multi->moveCursor(QTextCursor::End);
        caja = multi;
    } else {
        linea = v.agrega<QLineEdit>("Text1_0");
        // A line box with largo 0 keeps its own default maximum length.
        if (largo > 0)
            linea->setMaxLength(largo);
        linea->setText(inicial);
        caja = linea;
    }
    // TomaComoTecleado is applied before upper-casing, and TomaComoTecleadoPuesto confirms it took
    // hold.
    TomaComoTecleado(caja);
    if (mayusculas)
        ConvierteAMayusculas(caja);
    QVERIFY(TomaComoTecleadoPuesto(caja));
    QVERIFY(v.muestra());
    caja->setFocus();
    // Mouse events of a multi-line box go to its viewport.
    QWidget* raton = multi ? multi->viewport() : caja;

    if (camino == QLatin1String("Control+V")) {
        QGuiApplication::clipboard()->setText(entra);
        QTest::keyClick(caja, Qt::Key_V, Qt::ControlModifier);
    } else if (camino == QLatin1String("menu")) {
        QGuiApplication::clipboard()->setText(entra);
        // A mouse context-menu event opens the box's own menu, which becomes the active popup.
        QContextMenuEvent evento(QContextMenuEvent::Mouse, QPoint(3, 3),
                                 raton->mapToGlobal(QPoint(3, 3)));
        QApplication::sendEvent(raton, &evento);
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        QVERIFY(menu);
        QAction* pegar = nullptr;
        // Finds the paste action by its standard caption "&Paste". The menu is closed before
        // triggering, so the paste happens with no popup open.
        for (QAction* a : menu->actions())
            if (a->text().startsWith(QLatin1String("&Paste")))
                pegar = a;
        QVERIFY(pegar);
        menu->close();
        pegar->trigger();
    } else if (camino == QLatin1String("drop")) {
        QMimeData datos;
        datos.setText(entra);
        // Drag-enter goes first and then the drop. Both are sent to the viewport for a multi-line
        // box.
        QDragEnterEvent llega(QPoint(3, 3), Qt::CopyAction, &datos, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(raton, &llega);
        QDropEvent evento(QPointF(3, 3), Qt::CopyAction, &datos, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(raton, &evento);
    } else if (camino == QLatin1String("input method")) {
        QInputMethodEvent evento;
        evento.setCommitString(entra);
        QApplication::sendEvent(caja, &evento);
    } else {
        // One key event carrying the whole string, so a two-unit emoji arrives as a single key.
        QKeyEvent evento(QEvent::KeyPress, 0, Qt::NoModifier, entra);
        QApplication::sendEvent(caja, &evento);
    }
    QCOMPARE(multi ? multi->toPlainText() : linea->text(), esperado);
}

void TestControles::focoEntreControles() {
    Ventana v;
    auto* a = v.agrega<QLineEdit>("Text1_0");
    auto* cuit = v.agrega<MaskEdBox>("MaskEdBox1");
    auto* compuesto = v.agrega<QWidget>("IntText1_0");
    auto* interior = new QLineEdit(compuesto);
    compuesto->setFocusProxy(interior);
    int recibe = 0, pierde = 0, pierdeCompuesto = 0;
    AlRecibirFoco(a, [&] { ++recibe; });
    AlPerderFoco(a, [&] { ++pierde; });
    AlPerderFoco(compuesto, [&] { ++pierdeCompuesto; });
    QSignalSpy cuitPierde(cuit, &MaskEdBox::LostFocus);
    QVERIFY(v.muestra());

    cuit->setFocus();
    // Giving focus to cuit first takes it away from a. The counters are reset so only the moves
    // below count.
    recibe = pierde = 0;
    a->setFocus();
    QCOMPARE(recibe, 1);
    compuesto->setFocus();
    // Moving to the compound widget, whose focus lands in its inner box, counts as a loss for a.
    QCOMPARE(pierde, 1);
    a->setFocus();
    // Leaving the inner box counts as a loss for the compound widget that has the hook.
    QCOMPARE(pierdeCompuesto, 1);
    QCOMPARE(recibe, 2);

    // Another window (a message box) taking over and giving back the focus
    // is neither a loss nor a gain for the field underneath.
    for (QWidget* campo : {static_cast<QWidget*>(a), static_cast<QWidget*>(cuit)}) {
        campo->setFocus();
        // Snapshot of both callbacks and the MaskEdBox signal before another window takes over.
        const auto antes = std::tuple(recibe, pierde, cuitPierde.count());
        QWidget otra;
        otra.show();
        QApplication::setActiveWindow(&otra);
        QVERIFY(QTest::qWaitForWindowActive(&otra));
        QVERIFY(!campo->hasFocus());
        v.w.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&v.w));
        QVERIFY(campo->hasFocus());
        // Losing and regaining window activation must leave every count unchanged, for both the
        // plain field and the masked box.
        QCOMPARE(std::tuple(recibe, pierde, cuitPierde.count()), antes);
    }
}

void TestControles::cursorEspera() {
    QVERIFY(!QGuiApplication::overrideCursor());
    {
        CursorEspera espera;
        // Creating CursorEspera sets the wait cursor as the override.
        QCOMPARE(QGuiApplication::overrideCursor()->shape(), Qt::WaitCursor);
        // restaura removes the override early, and the end of the scope leaves none behind.
        espera.restaura();
        QVERIFY(!QGuiApplication::overrideCursor());
    }
    QVERIFY(!QGuiApplication::overrideCursor());
    {
        CursorEspera espera;
        QVERIFY(QGuiApplication::overrideCursor());
    }
    // Without restaura, the destructor removes the override.
    QVERIFY(!QGuiApplication::overrideCursor());
}

void TestControles::selectorCarpeta() {
    SelectorCarpeta cf;
    cf.setObjectName("CF1");
    cf.setTituloDialogo(
        "Seleccione la Unidad y el Directorio donde Grabará los Informes para Presentar");
    QSignalSpy cambios(&cf, &SelectorCarpeta::Cambio);
    cf.setValor("/media/disco/");
    QCOMPARE(cf.Valor(), QString("/media/disco/"));
    QCOMPARE(cambios.count(), 1);
    // Setting the same folder again emits no second Cambio.
    cf.setValor("/media/disco/");
    QCOMPARE(cambios.count(), 1);

    QString tituloVisto, inicialVisto;
    QString respuesta = "/tmp/entrega";
    const auto anterior =
        SelectorCarpeta::FijaDialogo([&](QWidget*, const QString& t, const QString& i) {
            tituloVisto = t;
            inicialVisto = i;
            return respuesta;
        });
    // The tool button opens the dialog with the selector's title and its current folder as the
    // starting point.
    cf.findChild<QToolButton*>()->click();
    QCOMPARE(tituloVisto, cf.tituloDialogo());
    QCOMPARE(inicialVisto, QString("/media/disco/"));
    QCOMPARE(cf.Valor(), QString("/tmp/entrega"));
    QCOMPARE(cambios.count(), 2);
    // A cancelled dialog keeps the folder.
    respuesta.clear();
    cf.eligeCarpeta();
    QCOMPARE(cf.Valor(), QString("/tmp/entrega"));
    QCOMPARE(cambios.count(), 2);
    SelectorCarpeta::FijaDialogo(anterior);
}

namespace {

// Records each Carga call, in order, across the chain.
QStringList gVisitas;

// A screen of a chain: "Siguiente >>" names the next screen, "Salir" ends.
class Pagina : public PantallaCadena {
public:
    Pagina(QString nombre, Fabrica siguiente, bool abre = true)
        : nombre_(std::move(nombre)), siguiente_(std::move(siguiente)), abre_(abre) {
        setObjectName(nombre_);
        auto* capa = new QVBoxLayout(this);
        auto* texto = new QLineEdit(this);
        texto->setObjectName("Text1_0");
        capa->addWidget(texto);
        auto* boton = new QPushButton("Siguiente >>", this);
        boton->setObjectName("Command1_0");
        capa->addWidget(boton);
        connect(boton, &QPushButton::clicked, this, &Pagina::Command1_0_Click);
    }
    bool Carga() override {
        // A page that cannot open is recorded with " (no abre)".
        gVisitas << nombre_ + (abre_ ? "" : " (no abre)");
        if (!abre_)
            pasaA(siguiente_); // a page that cannot open may name another
        return abre_;
    }
    void Command1_0_Click() {
        // With a successor, the button passes to it. The last page, whose successor is null, ends
        // the chain.
        if (siguiente_)
            pasaA(siguiente_);
        else
            cierraCadena();
    }

private:
    QString nombre_;
    Fabrica siguiente_;
    bool abre_;
};

} // namespace

void TestControles::cadenaDeTresPantallas() {
    // Each factory captures the next one by value, so FB1 builds FB2 and FB2 builds FB3.
    const PantallaCadena::Fabrica tercera = [] { return std::make_unique<Pagina>("FB3", nullptr); };
    const PantallaCadena::Fabrica segunda = [tercera] {
        return std::make_unique<Pagina>("FB2", tercera);
    };
    const PantallaCadena::Fabrica primera = [segunda] {
        return std::make_unique<Pagina>("FB1", segunda);
    };

    // The handler alone, without exec(): the result names the next screen.
    {
        auto p = primera();
        QVERIFY(p->Carga());
        QVERIFY(!p->cerrada());
        // Calling the handler directly closes the page with Accepted and records a successor.
        // creaSiguiente then builds FB2.
        static_cast<Pagina*>(p.get())->Command1_0_Click();
        QVERIFY(p->cerrada());
        QVERIFY(p->tieneSiguiente());
        QCOMPARE(p->result(), int(QDialog::Accepted));
        QCOMPARE(p->creaSiguiente()->objectName(), QString("FB2"));
    }

    // The navigator shows one screen at a time, each only after the previous
    // one has closed; the hook stands in for the user pressing "Siguiente >>".
    gVisitas.clear();
    QStringList mostradas;
    int abiertas = 0;
    // FijaMuestra replaces how a screen is shown. The hook counts the chain screens that are
    // top-level windows and presses the button. It returns the dialog's result in place of a modal
    // exec.
    const auto anterior = Cadena::FijaMuestra([&](QDialog& d) {
        mostradas << d.objectName();
        abiertas = 0;
        for (QWidget* w : QApplication::topLevelWidgets()) {
            if (qobject_cast<PantallaCadena*>(w))
                ++abiertas;
        }
        QTest::mouseClick(d.findChild<QPushButton*>("Command1_0"), Qt::LeftButton);
        return d.result();
    });
    Cadena::Ejecuta(primera);
    QCOMPARE(mostradas, (QStringList{"FB1", "FB2", "FB3"}));
    // abiertas holds the count from the last screen shown, FB3. A value of 1 means the earlier
    // screens were gone by then.
    QCOMPARE(abiertas, 1);

    // A screen that cannot open passes on to the one it named.
    mostradas.clear();
    gVisitas.clear();
    // FE12 is loaded but never shown. Its Carga names FB2, so only FB2 and FB3 reach the hook.
    Cadena::Ejecuta(std::make_unique<Pagina>("FE12", segunda, false));
    QCOMPARE(gVisitas, (QStringList{"FE12 (no abre)", "FB2", "FB3"}));
    QCOMPARE(mostradas, (QStringList{"FB2", "FB3"}));
    Cadena::FijaMuestra(anterior);
}

void TestControles::pantallaIgnoraEnterYEsc() {
    Pagina p("FA1", [] { return std::make_unique<Pagina>("FA2", nullptr); });
    p.show();
    QVERIFY(QTest::qWaitForWindowActive(&p));
    auto* texto = p.findChild<QLineEdit*>("Text1_0");
    texto->setFocus();
    // Enter in a field presses no default button; Esc does not close.
    QTest::keyClick(texto, Qt::Key_Return);
    QTest::keyClick(texto, Qt::Key_Escape);
    QVERIFY(!p.cerrada());
    QVERIFY(p.isVisible());
    // Closing the window by other means ends the chain.
    p.reject();
    QVERIFY(p.cerrada());
    QVERIFY(!p.tieneSiguiente());
}

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    // Must be checked after the QApplication exists, since a message box needs it. It shows a box
    // with no recorder, which stops the process before the return.
    if (app.arguments().contains("--caja-sin-captura")) {
        MuestraAviso("NADIE RESPONDE");
        return 0; // not reached
    }
    TestControles t;
    // Without the special argument, the test functions run normally.
    return QTest::qExec(&t, argc, argv);
}

#include "test_controles.moc"
