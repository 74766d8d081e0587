// Layout tables and the window kinds: pieces placed in twips with their
// captions as accessible names and the table's tab order, the title band, and
// the page and dialog windows.

#include "pages/Diseno.h"
#include "platform/ui/ParSiNo.h"
#include "tallix/TalEdit.h"

#include <QAccessible>
#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QScreen>
#include <QTest>

using namespace quorvel;

class TstDiseno : public QObject {
    Q_OBJECT

private slots:
    void coloca();
    void ventanas();
};

void TstDiseno::coloca() {
    QWidget w;
    // The name's caption stands after its box in the table.
    const Pieza piezas[] = {
        {Tipo::Texto, "Text1_0", 1500, 300, 3000, 300, {}, 10, "Label1_0"},
        {Tipo::Etiqueta, "Label1_0", 15, 300, 1400, 300, "1.1 Nombre:"},
        {Tipo::Numero, "IntText1_0", 1500, 700, 1500, 300, {}, 2, "Label1_1"},
        {Tipo::Etiqueta, "Label1_1", 15, 700, 1400, 300, "1.2 Cantidad"},
        {Tipo::Texto, "Text1_1", 1500, 1100, 3000, 300, {}, 0, nullptr, SoloLectura},
        {Tipo::Combo, "Combo1", 1500, 1500, 1500, 300, "Kg.|Litros", 0, "Label1_1"},
        {Tipo::Par, "Check1", 1500, 1900, 600, 255, {}, 0, "Label1_0"},
        {Tipo::Par, "Check2", 3000, 1900, 600, 255, "|", 0, "Label1_0"},
        {Tipo::Texto, "Text1_2", 1500, 2300, 3000, 300, {}, 0, nullptr, Oculta},
    };
    Coloca(&w, piezas);

    auto* nombre = Control<QLineEdit>(&w, QStringLiteral("Text1_0"));
    auto* cantidad = Control<tallix::TalEdit>(&w, QStringLiteral("IntText1_0"));
    auto* descripcion = Control<QLineEdit>(&w, QStringLiteral("Text1_1"));
    auto* lista = Control<QComboBox>(&w, QStringLiteral("Combo1"));
    ui::ParSiNo* par = ParDe(&w, QStringLiteral("Check1"));
    auto* oculto = Control<QLineEdit>(&w, QStringLiteral("Text1_2"));
    QVERIFY(nombre && cantidad && descripcion && lista && par && oculto);

    QCOMPARE(nombre->geometry(), QRect(100, 20, 200, 20)); // 15 twips to the pixel
    QCOMPARE(nombre->maxLength(), 10);
    QCOMPARE(cantidad->Text(), QStringLiteral("0,00"));
    QCOMPARE(lista->count(), 2);
    QCOMPARE(lista->itemText(1), QStringLiteral("Litros"));
    QCOMPARE(par->si()->text(), QStringLiteral("Si"));
    QCOMPARE(par->no()->geometry().left(), par->si()->geometry().right() + 1);
    QCOMPARE(descripcion->focusPolicy(), Qt::NoFocus);
    QVERIFY(descripcion->isReadOnly());
    QVERIFY(oculto->isHidden());

    // Every entry control reads as its caption, without the trailing colon: a
    // number box on the entry that takes its focus, a drop-down list through
    // its label too (the platform reads its current value as its name).
    const auto leido = [](QWidget* control) {
        QAccessibleInterface* a = QAccessible::queryAccessibleInterface(control);
        return QStringList{a->text(QAccessible::Name), a->text(QAccessible::Description)};
    };
    QCOMPARE(leido(nombre).first(), QStringLiteral("1.1 Nombre"));
    QCOMPARE(leido(cantidad->textBox()).first(), QStringLiteral("1.2 Cantidad"));
    QCOMPARE(lista->accessibleName(), QStringLiteral("1.2 Cantidad"));
    QCOMPARE(Control<QLabel>(&w, QStringLiteral("Label1_1"))->buddy(), lista);
    // A yes/no box is named by its own caption, or by its answer when it shows
    // none; the question is its description.
    ui::ParSiNo* sinCaption = ParDe(&w, QStringLiteral("Check2"));
    QCOMPARE(leido(par->si()), (QStringList{QStringLiteral("Si"), QStringLiteral("1.1 Nombre")}));
    QCOMPARE(leido(par->no()), (QStringList{QStringLiteral("No"), QStringLiteral("1.1 Nombre")}));
    QCOMPARE(leido(sinCaption->no()),
             (QStringList{QStringLiteral("No"), QStringLiteral("1.1 Nombre")}));

    // The table's controls in its order, labels too, the pair as its two boxes.
    QCOMPARE(ControlesDe(&w, piezas),
             (QList<QWidget*>{nombre, ControlDe(&w, QStringLiteral("Label1_0")), cantidad,
                              ControlDe(&w, QStringLiteral("Label1_1")), descripcion, lista,
                              par->si(), par->no(), sinCaption->si(), sinCaption->no(), oculto}));

    // Tab follows the table among the controls that take the focus.
    QWidget* esperado[] = {nombre,           cantidad,         lista, par->si(), par->no(),
                           sinCaption->si(), sinCaption->no(), oculto};
    for (std::size_t i = 0; i + 1 < std::size(esperado); ++i) {
        QWidget* siguiente = esperado[i]->nextInFocusChain();
        while (siguiente->focusPolicy() == Qt::NoFocus || siguiente->parentWidget() != &w)
            siguiente = siguiente->nextInFocusChain();
        QCOMPARE(siguiente, esperado[i + 1]);
    }
}

void TstDiseno::ventanas() {
    const QRect zona = QGuiApplication::primaryScreen()->availableGeometry();

    QDialog pagina;
    VentanaPagina(&pagina, 9000, 6000);
    QLabel* banda = BandaTitulo(&pagina, QStringLiteral("LabelTitulo"), QStringLiteral("B-2"),
                                QRect(0, 0, 9000, 555), 18);
    QVERIFY(pagina.windowFlags() & Qt::FramelessWindowHint);
    QCOMPARE(pagina.size(), QSize(600, 400));
    QCOMPARE(banda->geometry(), QRect(0, 0, 600, 37));
    QCOMPARE(banda->palette().color(QPalette::Window), QColor(Qt::black));
    QCOMPARE(banda->palette().color(QPalette::WindowText), QColor(Qt::white));
    QVERIFY(banda->font().bold());
    QCOMPARE(banda->font().pointSizeF(), 18.0);
    // A title too long for its band at that size is drawn smaller, whole.
    const QString largo = QStringLiteral(
        "E-4 Memoria Técnica de Procesos, Tecnologías empleadas, Líneas y Áreas de Procesos");
    QLabel* larga =
        BandaTitulo(&pagina, QStringLiteral("LabelTitulo2"), largo, QRect(0, 600, 9000, 555), 18);
    QCOMPARE(larga->geometry(), QRect(0, 40, 600, 37));
    QVERIFY(larga->font().pointSizeF() < 18.0);
    const QRect leida =
        QFontMetrics(larga->font())
            .boundingRect(QRect(0, 0, 600, 1000), larga->wordWrap() ? Qt::TextWordWrap : 0, largo);
    QVERIFY(leida.width() <= 600 && leida.height() <= 37);
    pagina.show();
    QVERIFY(QTest::qWaitForWindowExposed(&pagina));
    QVERIFY((pagina.frameGeometry().center() - zona.center()).manhattanLength() <= 2);

    // A dialog has no window buttons unless asked, and stands over its owner.
    QDialog dialogo(&pagina);
    VentanaDialogo(&dialogo, QString(), 3000, 1500, false);
    QVERIFY(!(dialogo.windowFlags() & (Qt::WindowTitleHint | Qt::WindowCloseButtonHint |
                                       Qt::WindowMinMaxButtonsHint | Qt::WindowSystemMenuHint)));
    dialogo.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialogo));
    QVERIFY(
        (dialogo.frameGeometry().center() - pagina.frameGeometry().center()).manhattanLength() <=
        2);
    QDialog conCierre;
    VentanaDialogo(&conCierre, QStringLiteral("Datos"), 3000, 1500, true);
    QVERIFY(conCierre.windowFlags() & Qt::WindowCloseButtonHint);
    QCOMPARE(conCierre.windowTitle(), QStringLiteral("Datos"));

    // A bare title bar of the window's own, that no window manager can give
    // buttons or drag: the page keeps its size below it.
    QDialog conBarra;
    QLabel* arriba = BandaTitulo(&conBarra, QStringLiteral("LabelTitulo"), QStringLiteral("B-8.2"),
                                 QRect(0, 0, 3000, 555), 18);
    VentanaFijaConBarra(&conBarra, 3000, 1500);
    const int barra = AltoBarraVacia(&conBarra);
    QVERIFY(barra >= 15);
    QVERIFY(conBarra.windowFlags() & Qt::FramelessWindowHint);
    QVERIFY(!(conBarra.windowFlags() & (Qt::WindowTitleHint | Qt::WindowCloseButtonHint |
                                        Qt::WindowMinMaxButtonsHint | Qt::WindowSystemMenuHint)));
    QCOMPARE(conBarra.size(), QSize(200, 100 + barra));
    QCOMPARE(arriba->geometry(), QRect(0, barra, 200, 37));
    const QImage imagen = conBarra.grab().toImage();
    const QColor fondo = conBarra.palette().color(QPalette::Window);
    QVERIFY(imagen.pixelColor(100, barra / 2) != fondo);
}

QTEST_MAIN(TstDiseno)
#include "tst_diseno.moc"
