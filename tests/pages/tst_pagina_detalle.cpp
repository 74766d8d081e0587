// The memo page kind in its two modes: a missing row, the storage rules of
// each mode (blanks cut, line breaks kept, the empty text), both buttons
// saving, and the add-or-edit page's own query.

#include "tests/support/Entorno.h"

#include "app/ModuloSQL.h"
#include "pages/PaginaDetalle.h"
#include "platform/ui/Mensajes.h"

#include <QKeyEvent>
#include <QPlainTextEdit>
#include <QTest>

using namespace quorvel;
using quorvel::db::Value;
using quorvel::test::Cuenta;

Q_DECLARE_METATYPE(quorvel::PaginaDetalle::Modo)

namespace {

db::Database& B() {
    return *M().BaseB;
}

class Siguiente : public ui::PantallaCadena {};

// An edit-only page over BNotas.
class Notas : public PaginaDetalle {
public:
    Notas()
        : PaginaDetalle(QStringLiteral("B-14 Notas"),
                        {.abre = &AbreBNotas,
                         .registro = &M().RsTrabajo,
                         .mensaje = QStringLiteral("ERROR LECTURA NOTAS")},
                        Modo::SoloEdicion) {
        botones([] { return std::make_unique<Siguiente>(); }, QStringLiteral("Terminar"), {});
    }
};

// An add-or-edit page over the same table through its own query.
class NotasAlta : public PaginaDetalle {
public:
    NotasAlta()
        : PaginaDetalle(QStringLiteral("D-4 Prueba"),
                        TablaPropia([] { return M().BaseB.get(); }, QStringLiteral("BNotas")),
                        Modo::AltaOEdicion) {
        botones([] { return std::make_unique<Siguiente>(); }, QStringLiteral("Siguiente >>"),
                [] { return std::make_unique<Siguiente>(); });
    }
};

std::unique_ptr<PaginaDetalle> Pagina(PaginaDetalle::Modo modo) {
    if (modo == PaginaDetalle::Modo::SoloEdicion)
        return std::make_unique<Notas>();
    return std::make_unique<NotasAlta>();
}

Value Detalle() {
    return B().scalar(QStringLiteral("SELECT Detalle FROM BNotas WHERE IdEst = 7"));
}

} // namespace

class TstPaginaDetalle : public QObject {
    Q_OBJECT
    test::Entorno entorno;

private slots:
    void init() { QVERIFY(entorno.abre()); }
    void cleanup() { entorno.cierra(); }
    void filaFaltante();
    void guarda_data();
    void guarda();
    void mayusculas();
    void altaUnaVez();
};

// Edit only: the table's message, the page does not open, nothing is
// written. Add or edit: no message, ModoAlta -1.
void TstPaginaDetalle::filaFaltante() {
    ui::CapturaMensajes c;
    c.espera(QStringLiteral("ERROR LECTURA NOTAS"));
    QVERIFY(!Pagina(PaginaDetalle::Modo::SoloEdicion)->Carga());
    QVERIFY2(c.ok(), qPrintable(c.informe()));
    QCOMPARE(Cuenta(B(), QStringLiteral("BNotas")), 0);

    auto p = Pagina(PaginaDetalle::Modo::AltaOEdicion);
    QVERIFY(p->Carga());
    QCOMPARE(M().ModoAlta, qint16(-1));
    QVERIFY(p->Text1()->toPlainText().isEmpty());
    QVERIFY2(c.ok(), qPrintable(c.informe()));
}

void TstPaginaDetalle::guarda_data() {
    QTest::addColumn<PaginaDetalle::Modo>("modo");
    QTest::addColumn<QString>("texto");
    QTest::addColumn<QString>("guardado");
    QTest::addColumn<int>("boton");
    using M = PaginaDetalle::Modo;
    const M modos[] = {M::SoloEdicion, M::AltaOEdicion};
    for (M m : modos) {
        const bool alta = m == M::AltaOEdicion;
        const char* n = alta ? "alta" : "edicion";
        QTest::addRow("%s: vacio", n) << m << "" << (alta ? " " : "") << 1;
        QTest::addRow("%s: solo blancos", n) << m << "    " << (alta ? " " : "") << 1;
        QTest::addRow("%s: blancos alrededor", n) << m << "  UNO DOS  "
                                                  << "UNO DOS" << 0;
        QTest::addRow("%s: salto final", n) << m << "UNO\nDOS\n"
                                            << "UNO\nDOS\n"
                                            << 1;
        QTest::addRow("%s: saltos y blancos", n) << m << "  \nUNO \n  "
                                                 << "\nUNO \n"
                                                 << 0;
        QTest::addRow("%s: solo un salto", n) << m << "\n"
                                              << "\n"
                                              << 1;
    }
}

// Either button saves; the stored text follows the mode's rule; the next
// visit shows what was stored.
void TstPaginaDetalle::guarda() {
    QFETCH(PaginaDetalle::Modo, modo);
    QFETCH(QString, texto);
    QFETCH(QString, guardado);
    QFETCH(int, boton);
    if (modo == PaginaDetalle::Modo::SoloEdicion)
        B().exec(QStringLiteral("INSERT INTO BNotas (IdEst) VALUES (7)"));
    ui::CapturaMensajes c;
    auto p = Pagina(modo);
    QVERIFY(p->Carga());
    p->Text1()->setPlainText(texto);
    p->Command1_Click(boton);
    QVERIFY2(c.ok(), qPrintable(c.informe()));
    QVERIFY(p->cerrada());
    // The edit-only page here is the last of its chain: "Terminar" ends it.
    QCOMPARE(p->tieneSiguiente(), modo == PaginaDetalle::Modo::AltaOEdicion || boton == 0);
    QCOMPARE(Detalle(), Value(guardado));
    QCOMPARE(Cuenta(B(), QStringLiteral("BNotas")), 1);

    auto otra = Pagina(modo);
    QVERIFY(otra->Carga());
    QCOMPARE(otra->Text1()->toPlainText(), guardado);
    if (modo == PaginaDetalle::Modo::AltaOEdicion)
        QCOMPARE(M().ModoAlta, qint16(0));
}

// Typed letters turn into capitals, accented ones too; a line break typed
// with Enter stays a line break.
void TstPaginaDetalle::mayusculas() {
    B().exec(QStringLiteral("INSERT INTO BNotas (IdEst) VALUES (7)"));
    Notas p;
    QVERIFY(p.Carga());
    QVERIFY(test::Activa(&p));
    p.Text1()->setFocus();
    // Letters beyond ASCII come as key events carrying their text.
    for (const QChar ch : QStringLiteral("año é")) {
        QKeyEvent pulsa(QEvent::KeyPress, 0, Qt::NoModifier, QString(ch));
        QKeyEvent suelta(QEvent::KeyRelease, 0, Qt::NoModifier, QString(ch));
        QApplication::sendEvent(p.Text1(), &pulsa);
        QApplication::sendEvent(p.Text1(), &suelta);
    }
    QTest::keyClick(p.Text1(), Qt::Key_Return);
    QTest::keyClicks(p.Text1(), QStringLiteral("x"));
    QCOMPARE(p.Text1()->toPlainText(), QStringLiteral("AÑO É\nX"));
    QVERIFY(p.Text1()->hasFocus());
}

// An add-or-edit page adds its row once, whichever button is used, then edits it.
void TstPaginaDetalle::altaUnaVez() {
    ui::CapturaMensajes c;
    for (int boton : {0, 1, 0}) {
        NotasAlta p;
        QVERIFY(p.Carga());
        p.Text1()->setPlainText(QStringLiteral("VUELTA %1").arg(boton));
        p.Command1_Click(boton);
        QCOMPARE(Cuenta(B(), QStringLiteral("BNotas")), 1);
        QCOMPARE(Detalle(), Value(QStringLiteral("VUELTA %1").arg(boton)));
    }
    // Another establishment's row is not this one's.
    B().exec(QStringLiteral("INSERT INTO BNotas (IdEst, Detalle) VALUES (8, 'OTRA')"));
    NotasAlta p;
    QVERIFY(p.Carga());
    QCOMPARE(p.Text1()->toPlainText(), QStringLiteral("VUELTA 0"));
    QVERIFY2(c.ok(), qPrintable(c.informe()));
}

QTEST_MAIN(TstPaginaDetalle)
#include "tst_pagina_detalle.moc"
