// Every chain screen opened as a user meets it, on a filled establishment:
// where the focus stands once it is shown, how much each box bound to a
// column takes, and that a loaded text shows from its start.

#include "app/Module1.h"
#include "app/Pantallas.h"
#include "platform/ui/Cadena.h"
#include "platform/ui/MaskEdBox.h"
#include "platform/ui/Mensajes.h"
#include "platform/ui/MovimientoCampos.h"
#include "platform/ui/SelectorCarpeta.h"
#include "tests/output/Llenado.h"
#include "tests/support/TodasLasPantallas.h"
#include "tests/support/Entorno.h"

#include "pages/Diseno.h"
#include "tallix/TalEdit.h"

#include <QApplication>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>

#include <optional>

using namespace quorvel;

namespace {

struct Pantalla {
    const char* nombre;
    // The control that has the focus once it is shown; empty for the
    // renewal's own screens, which follow rules of their own.
    const char* foco;
};

// Every screen of a chain, in menu order, as the registry names it.
const QList<Pantalla>& Pantallas() {
    static const QList<Pantalla> todas = {
        {"FEstable", "Command1_0"},
        {"HabilitaEstab", "LV1"},
        {"FA1", "Check0_0"},
        {"FA2", "Text1_0"},
        {"FA21", "Text1_0"},
        {"FB1", "IntText1_0"},
        {"FB2", "IntText1_0"},
        {"FB3", "Combo1"},
        {"FB4", "Command1_0"},
        {"FB5", "Command1_0"},
        {"FB6", "Command1_0"},
        {"FB7", "Command1_0"},
        {"FB71", "Command1_0"},
        {"FB8", "Command1_0"},
        {"FB81", "Command1_0"},
        {"FB82", "Check1_0"},
        {"FB9", "IntText1_0"},
        {"FB10", "Text1_0"},
        {"FB11", "Text1_0"},
        {"FB12", "Check1_0"},
        {"FB13", "Text1_0"},
        {"FB14", "Text1_0"},
        {"FArticulo9", "Check1_0"},
        {"FC1I", "Combo1_0"},
        {"FC1P", "Combo1_0"},
        {"FC2", "Text1_0"},
        {"FC3", "Text1_0"},
        {"FC4", "Check1_0"},
        {"FC5", "Command1_0"},
        {"FC6", "Command1_0"},
        {"FC7", "Text1_0"},
        {"FC8", "Check1_0"},
        {"FD11", "Command1_0"},
        {"FD12", "Command1_0"},
        {"FD13", "Command1_0"},
        {"FD21", "Command1_0"},
        {"FD22", "Command1_0"},
        {"FD23", "Command1_0"},
        {"FD24", "Command1_0"},
        {"FD25", "Command1_0"},
        {"FD31", "Command1_0"},
        {"FD32", "Command1_0"},
        {"FD4", "Text1_0"},
        {"FD5", "Text1_0"},
        {"FD6", "Check1_0"},
        {"FE11", "Command1_0"},
        {"FE12", "Command1_0"},
        {"FE13", "Text1_0"},
        {"FE14", "Text1_0"},
        {"FE15", "Text1_0"},
        {"FE16", "Text1_0"},
        {"FE2", "Text1_0"},
        {"FE3", "Text1_0"},
        {"FE4", "Text1_0"},
        {"FEC1", "Check1_0"},
        {"FEC12", "Check1_0"},
        {"FEC2", "Command1_0"},
        {"FEC22", "Command1_0"},
        {"FEC23", "Text1_0"},
        {"FEC24", "Command1_0"},
        {"FEC25", "Check1_0"},
        {"FEC3", "Text1_0"},
        {"FF1", "Command1_0"},
        {"FF2", "LV1"},
        {"FNCA", "Command1_0"},
        {"FImpresion", "LV1"},
        {"FGeneraDisco", "CF1"},
        {"FLecturaDisco", "CF1"},
        {"FRenChe", ""},
        {"FRenChe1", "Command1_0"},
        {"FRenChe2", "Command1_0"},
        {"FRenChe3", ""},
        {"FRenChe4", ""},
        {"FRenChe5", ""},
        {"FRenCheFinal", ""},
    };
    return todas;
}

// The named control that holds the focus (a number box for its inner entry).
QString NombreDelFoco(const QWidget* pantalla) {
    const QWidget* w = QApplication::focusWidget();
    while (w && w != pantalla && w->objectName().isEmpty())
        w = w->parentWidget();
    if (!w)
        return QStringLiteral("(nada)");
    if (w->parentWidget() && w->parentWidget()->focusProxy() == w)
        w = w->parentWidget();
    return w->objectName();
}

// The column "Tabla.Columna" names, in whichever of the six files holds it.
std::optional<db::Column> ColumnaDe(const QString& enlace) {
    const QString tabla = enlace.section(QLatin1Char('.'), 0, 0);
    const QString nombre = enlace.section(QLatin1Char('.'), 1);
    Module1& m = M();
    for (db::Database* base :
         {m.BaseA.get(), m.BaseB.get(), m.BaseC.get(), m.BaseD.get(), m.BaseE.get(), m.BaseF.get()})
        for (const db::Column& c : base->columns(tabla))
            if (c.name.compare(nombre, Qt::CaseInsensitive) == 0)
                return c;
    return std::nullopt;
}

// The largest value of a whole-number column (0: not a whole number).
std::int64_t MaximoEntero(db::ColumnType tipo) {
    switch (tipo) {
    case db::ColumnType::Byte:
        return 255;
    case db::ColumnType::Short:
        return 32767;
    case db::ColumnType::Long:
    case db::ColumnType::Counter:
        return 2147483647;
    default:
        return 0;
    }
}

} // namespace

class TstTodasLasPantallas : public QObject {
    Q_OBJECT
    std::unique_ptr<test::BasesPrueba> bases;
    // What the screens show is recorded, not checked: these tests look at
    // the controls.
    std::unique_ptr<ui::CapturaMensajes> mensajes;
    static constexpr int kEst = 7;

private slots:
    void initTestCase() { test::RegistraTodasLasPantallas(); }
    // Every registered chain screen is in the table, so a new one cannot
    // escape these checks.
    void todasEnLaTabla() {
        QStringList enTabla;
        for (const Pantalla& p : Pantallas())
            enTabla << QString::fromLatin1(p.nombre);
        for (const QString& n : PantallasRegistradas())
            if (qobject_cast<ui::PantallaCadena*>(CreaVentana(n).get()))
                QVERIFY2(enTabla.contains(n),
                         qPrintable(n + QStringLiteral(" is not in the table")));
    }
    void init() {
        M().Reinicia();
        bases = std::make_unique<test::BasesPrueba>();
        QVERIFY2(bases->isValid(), qPrintable(bases->error()));
        M().RutaApp = bases->carpeta() + QLatin1Char('/');
        AbreBases(M().RutaApp, bases->clave());
        test::LlenaEstablecimiento(kEst, QStringLiteral("20-12345678/6"));
        Module1& m = M();
        m.IdEstActual = kEst;
        m.CuitActual = QStringLiteral("20-12345678/6");
        m.RazonSocialActual = QStringLiteral("LA 'COMPAÑÍA' \"S.A.\"");
        m.PlantaActual = QStringLiteral("PLANTA ÑANDÚ");
        m.EquipoActual = 1;
        m.ConductoActual = 1;
        m.DifusaActual = 1;
        m.IdResiduoActual = 1;
        m.PeriodoActual = 2024;
        // The rows some pages need and the exchange tables do not bring.
        m.BaseB->exec(
            QStringLiteral("INSERT INTO BRNEspGral (IdEst, Tipo) VALUES (?, 'O'), (?, 'S')"),
            {kEst, kEst});
        m.BaseB->exec(QStringLiteral("INSERT INTO BRiesgos (IdEst) VALUES (?)"), {kEst});
        m.BaseE->exec(QStringLiteral("INSERT INTO Datos1 (IdEst, IdResiduo) VALUES (?, 1)"),
                      {kEst});
        m.BaseE->exec(QStringLiteral("INSERT INTO Calculo (IdEst, Periodo) VALUES (?, 2024)"),
                      {kEst});
        mensajes = std::make_unique<ui::CapturaMensajes>();
    }
    void cleanup() {
        mensajes.reset();
        ui::Cadena::FijaMuestra({});
        CierraBases();
        M().Reinicia();
        bases.reset();
    }

    void focoInicial_data();
    void focoInicial();
    void largosSegunSusColumnas_data() { PorPantalla(); }
    void largosSegunSusColumnas();
    void textosCargadosDesdeSuComienzo_data() { PorPantalla(); }
    void textosCargadosDesdeSuComienzo();
    void pegadoComoTecleado_data() { PorPantalla(); }
    void pegadoComoTecleado();

private:
    // The screen, loaded; nullptr when it does not open.
    static std::unique_ptr<ui::PantallaCadena> Abierta(const QString& nombre) {
        std::unique_ptr<QWidget> w = CreaVentana(nombre);
        std::unique_ptr<ui::PantallaCadena> p(qobject_cast<ui::PantallaCadena*>(w.get()));
        if (p)
            w.release();
        return p && p->Carga() ? std::move(p) : nullptr;
    }
    static void PorPantalla() {
        QTest::addColumn<QString>("pantalla");
        for (const Pantalla& p : Pantallas())
            QTest::newRow(p.nombre) << QString::fromLatin1(p.nombre);
    }
};

// Every box bound to a column takes no more than the column holds: a text
// box at most the characters of a TEXT(n) column, a number box for a
// whole-number column no more digits than any value of its type, so that a
// save never fails on what a box let in.
void TstTodasLasPantallas::largosSegunSusColumnas() {
    QFETCH(QString, pantalla);
    auto p = Abierta(pantalla);
    QVERIFY2(p, qPrintable(mensajes->informe()));
    for (QWidget* w : p->findChildren<QWidget*>()) {
        const QString enlace = w->property("columna").toString();
        if (enlace.isEmpty())
            continue;
        const QString que = w->objectName() + QStringLiteral(" -> ") + enlace;
        const std::optional<db::Column> c = ColumnaDe(enlace);
        QVERIFY2(c, qPrintable(que + QStringLiteral(": no such column")));
        const int largo = c->type == db::ColumnType::Text ? c->size : 0;
        if (auto* n = qobject_cast<tallix::TalEdit*>(w)) {
            const std::int64_t maximo = MaximoEntero(c->type);
            if (maximo == 0)
                continue; // amounts: the box's own range is a Currency's
            const int decimales = n->Decimales();
            const int digitos = n->MaxLength() - (decimales > 0 ? decimales + 1 : 0);
            QVERIFY2(n->MaxLength() > 0 && digitos > 0, qPrintable(que));
            std::int64_t mayor = 1;
            for (int i = 0; i < digitos; ++i)
                mayor *= 10;
            QVERIFY2(mayor - 1 <= maximo, qPrintable(que));
        } else if (auto* t = qobject_cast<QLineEdit*>(w)) {
            if (largo > 0 && !qobject_cast<ui::MaskEdBox*>(t))
                QVERIFY2(t->maxLength() <= largo, qPrintable(que));
            else if (auto* m = qobject_cast<ui::MaskEdBox*>(t); m && largo > 0)
                QVERIFY2(m->mask().size() <= largo, qPrintable(que));
        } else if (auto* t = qobject_cast<QPlainTextEdit*>(w)) {
            if (largo == 0)
                continue; // a memo holds any text
            t->setPlainText(QString(largo + 10, QLatin1Char('X')));
            QVERIFY2(t->toPlainText().size() <= largo, qPrintable(que));
        }
    }
}

// A text loaded into a box shows from its start: a long one would otherwise
// show its end.
void TstTodasLasPantallas::textosCargadosDesdeSuComienzo() {
    QFETCH(QString, pantalla);
    auto p = Abierta(pantalla);
    QVERIFY2(p, qPrintable(mensajes->informe()));
    for (QLineEdit* t : p->findChildren<QLineEdit*>()) {
        // A masked box always shows its whole text, a number box keeps its
        // own caret, a folder is read from its end.
        if (qobject_cast<ui::MaskEdBox*>(t) || qobject_cast<tallix::TalEdit*>(t->parentWidget()) ||
            qobject_cast<ui::SelectorCarpeta*>(t->parentWidget()))
            continue;
        QVERIFY2(t->text().isEmpty() || t->cursorPosition() == 0,
                 qPrintable(t->objectName() + QStringLiteral(": ") + t->text()));
    }
    for (QPlainTextEdit* t : p->findChildren<QPlainTextEdit*>())
        QVERIFY2(t->textCursor().position() == 0, qPrintable(t->objectName()));
}

// Every text box with a length limit takes pasted or dropped text as typed
// text, cut to its limit between two characters: a paste cut by the line
// edit itself could keep half of an emoji and store it.
void TstTodasLasPantallas::pegadoComoTecleado() {
    QFETCH(QString, pantalla);
    auto p = Abierta(pantalla);
    QVERIFY2(p, qPrintable(mensajes->informe()));
    for (QLineEdit* t : p->findChildren<QLineEdit*>()) {
        if (qobject_cast<ui::MaskEdBox*>(t) || qobject_cast<tallix::TalEdit*>(t->parentWidget()) ||
            t->isReadOnly() || t->maxLength() >= QLineEdit().maxLength())
            continue;
        QVERIFY2(ui::TomaComoTecleadoPuesto(t), qPrintable(t->objectName()));
    }
    for (QPlainTextEdit* t : p->findChildren<QPlainTextEdit*>()) {
        if (!t->isReadOnly() && t->property("largoMaximo").toInt() > 0)
            QVERIFY2(ui::TomaComoTecleadoPuesto(t), qPrintable(t->objectName()));
    }
}

// Where the focus stands once the screen is shown: a list page on its add
// button, a one-record page on its first entry box, never on a button that
// leaves the page; a screen's own rule where it has one.
void TstTodasLasPantallas::focoInicial_data() {
    QTest::addColumn<QString>("pantalla");
    QTest::addColumn<QString>("foco");
    for (const Pantalla& p : Pantallas())
        QTest::newRow(p.nombre) << QString::fromLatin1(p.nombre) << QString::fromLatin1(p.foco);
}

void TstTodasLasPantallas::focoInicial() {
    QFETCH(QString, pantalla);
    QFETCH(QString, foco);
    auto p = Abierta(pantalla);
    QVERIFY2(p, qPrintable(mensajes->informe()));
    QVERIFY(test::Activa(p.get()));
    if (!foco.isEmpty())
        QCOMPARE(NombreDelFoco(p.get()), foco);
    if (auto* b = qobject_cast<QPushButton*>(QApplication::focusWidget())) {
        const QString texto = b->text().remove(QLatin1Char(' '));
        QVERIFY2(texto != QStringLiteral("<<Anterior") && texto != QStringLiteral("Siguiente>>"),
                 qPrintable(b->text()));
    }
}

QTEST_MAIN(TstTodasLasPantallas)
#include "tst_todas_las_pantallas.moc"
