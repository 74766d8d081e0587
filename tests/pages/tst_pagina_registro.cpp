// The one-record page kind on its own: add and fatal rules, loading and saving
// each kind of control, the checks, the text storage rules and the buttons.

#include "tests/support/Entorno.h"

#include "app/ModuloSQL.h"
#include "pages/PaginaDetalle.h"
#include "pages/PaginaRegistro.h"
#include "platform/db/Database.h"
#include "platform/ui/Mensajes.h"
#include "tallix/TalEdit.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTest>

using namespace quorvel;
using quorvel::db::Currency;
using quorvel::db::Value;
using quorvel::test::Cuenta;

namespace {

// Every query and insert in these tests goes through this database, the one the module's BaseB
// points at.
db::Database& B() {
    return *M().BaseB;
}

// An empty chained screen whose type alone shows which page a button hands on to.
class PaginaSiguiente : public ui::PantallaCadena {};

// A page over BGenerales with the add rule: a number, a group of exclusive
// boxes, a list and a check on the number's whole value.
class PaginaAlta : public PaginaRegistro {
public:
    // The add rule (SiFalta::Alta) lets a missing row open the page with ModoAlta at -1 instead of
    // failing; the first save then inserts the row, as altaYModificacion checks with a count of 1.
    PaginaAlta() : PaginaRegistro(QStringLiteral("B-1 Prueba"), 9000, 4000) {
        configura({&AbreBGenerales, &M().RsBGenerales, SiFalta::Alta, {}});
        // A fresh page shows this box as "0,00", and a stored 1234.5 comes back as "1234,50", so
        // the display uses a decimal comma.
        numero = Numero(QStringLiteral("IntText1_0"), 3000, 800, 1800, 315, 2);
        // The typed text is stored as a Currency in SupTotal; "1234,5" typed is compared against
        // Currency::fromText("1234.5").
        campo(
            Campo::DeNumero(QStringLiteral("SupTotal"), numero, QStringLiteral("###,###,##0.00")));
        // The three boxes are auto-exclusive, so at most one stays checked; the group field stores
        // the index of the checked one, so checking zona[2] writes Zona = 2.
        for (int i = 0; i < 3; ++i) {
            auto* b = new QCheckBox(this);
            b->setObjectName(QStringLiteral("Check1_%1").arg(i));
            b->setAutoExclusive(true);
            zona.append(b);
        }
        campo(Campo::DeGrupo(QStringLiteral("Zona"), zona));
        // The list stores its current index, so picking "SI" (index 1) writes PresentoRE = 1 and
        // reloads as index 1.
        lista = new QComboBox(this);
        lista->addItems({QStringLiteral("NO"), QStringLiteral("SI")});
        campo(Campo::De(QStringLiteral("PresentoRE"), lista));
        // The check fails when the number's whole value is 0, so "0,4" is refused too. On failure
        // the message is shown, the page stays open and nothing is written (chequeoNoGraba).
        chequeo({[this] { return ValorEntero(numero) == 0; },
                 QStringLiteral("DEBE INGRESAR LA SUPERFICIE"), numero});
        // Button 0 saves, closes the page and creates a PaginaSiguiente as the next screen.
        boton(0, QStringLiteral("Siguiente >>"), Accion::Graba,
              [] { return std::make_unique<PaginaSiguiente>(); });
        // Button 1 closes without saving and leaves no next screen, so a typed 5 is never written
        // (salirNoGraba).
        boton(1, QStringLiteral("Salir"), Accion::Cierra);
    }
    tallix::TalEdit* numero;
    QList<QCheckBox*> zona;
    QComboBox* lista;
};

// A page over BRiesgoAmb with the fatal rule and one text of each storage rule.
class PaginaFatal : public PaginaRegistro {
public:
    // The storage rule for the single text field is passed in, so one page class covers every
    // guardaTexto row.
    explicit PaginaFatal(GuardaTexto guarda)
        : PaginaRegistro(QStringLiteral("B-3 Prueba"), 9000, 4000) {
        // With the fatal rule, a missing row makes Carga return false after a termination message
        // carrying this text, as filaFaltanteTermina expects.
        configura({&AbreBRiesgoAmb, &M().RsTrabajo, SiFalta::Fatal,
                   QStringLiteral("ERROR, BASE DE DATOS BRiesgoAmbiental")});
        texto = TextoMultilinea(QStringLiteral("Text1_0"), 300, 800, 6000, 900);
        campo(Campo::De(QStringLiteral("EquiInstTexto"), texto, guarda));
        // Both buttons save; neither is given a next screen.
        boton(0, QStringLiteral("<< Anterior"), Accion::Graba);
        boton(1, QStringLiteral("Siguiente >>"), Accion::Graba);
    }
    QPlainTextEdit* texto;
};

// The last memo page of a chain.
class PaginaNotas : public PaginaDetalle {
public:
    explicit PaginaNotas(Modo modo)
        : PaginaDetalle(QStringLiteral("B-14 Notas"),
                        {.abre = &AbreBNotas,
                         .registro = &M().RsTrabajo,
                         .mensaje = QStringLiteral("ERROR LECTURA NOTAS")},
                        modo) {
        // Neither button is given a next-screen factory, so tieneSiguiente stays false after
        // either button.
        botones({}, QStringLiteral("Terminar"), {});
    }
};

} // namespace

class TstPaginaRegistro : public QObject {
    Q_OBJECT
    test::Entorno entorno;

private slots:
    // The environment is opened before every test and closed after it, so each test starts from
    // empty tables; the opening error is shown if it fails.
    void init() { QVERIFY2(entorno.abre(), qPrintable(entorno.bases->error())); }
    void cleanup() { entorno.cierra(); }

    void altaYModificacion();
    void chequeoNoGraba();
    void valorEntero_data();
    void valorEntero();
    void salirNoGraba();
    void filaFaltanteTermina();
    void guardaTexto_data();
    void guardaTexto();
    void consultaNoMueveLaGrabacion();
    void grabacionFallida_data();
    void grabacionFallida();
    void paginaDetalle();
};

// First visit adds the row, second visit edits the same row: the count stays 1 and only SupTotal
// changes.
void TstPaginaRegistro::altaYModificacion() {
    {
        PaginaAlta p;
        QVERIFY(p.Carga());
        // -1 means no row was found and the page is adding one; after the save the second Carga
        // reports 0.
        QCOMPARE(M().ModoAlta, qint16(-1));
        QCOMPARE(p.numero->Text(), QStringLiteral("0,00"));
        QCOMPARE(p.lista->currentIndex(), 0);
        p.numero->setText(QStringLiteral("1234,5"));
        p.zona[2]->setChecked(true);
        p.lista->setCurrentIndex(1);
        ui::CapturaMensajes c;
        p.Command1_Click(0);
        QVERIFY2(c.ok(), qPrintable(c.informe()));
        QVERIFY(p.cerrada());
        QVERIFY(dynamic_cast<PaginaSiguiente*>(p.creaSiguiente().get()));
    }
    QCOMPARE(Cuenta(B(), QStringLiteral("BGenerales")), 1);
    QCOMPARE(B().scalar(QStringLiteral("SELECT SupTotal FROM BGenerales WHERE IdEst = 7")),
             Value(*Currency::fromText(QStringLiteral("1234.5"))));
    QCOMPARE(B().scalar(QStringLiteral("SELECT Zona FROM BGenerales")), Value(2));
    QCOMPARE(B().scalar(QStringLiteral("SELECT PresentoRE FROM BGenerales")), Value(1));

    PaginaAlta p;
    QVERIFY(p.Carga());
    QCOMPARE(M().ModoAlta, qint16(0));
    QCOMPARE(p.numero->Text(), QStringLiteral("1234,50"));
    QVERIFY(p.zona[2]->isChecked());
    QCOMPARE(p.lista->currentIndex(), 1);
    p.numero->setText(QStringLiteral("7"));
    ui::CapturaMensajes c;
    p.Command1_Click(0);
    QCOMPARE(Cuenta(B(), QStringLiteral("BGenerales")), 1);
    QCOMPARE(B().scalar(QStringLiteral("SELECT SupTotal FROM BGenerales")),
             Value(Currency::fromUnits(7)));
}

// A refused check must not leave a half-saved row: nothing is written until the check passes, and
// then only once.
void TstPaginaRegistro::chequeoNoGraba() {
    PaginaAlta p;
    QVERIFY(p.Carga());
    ui::CapturaMensajes c;
    c.espera(QStringLiteral("DEBE INGRESAR LA SUPERFICIE"));
    p.Command1_Click(0);
    QVERIFY2(c.ok(), qPrintable(c.informe()));
    QVERIFY(!p.cerrada());
    QCOMPARE(Cuenta(B(), QStringLiteral("BGenerales")), 0);
    // Once corrected, the next press saves the row once.
    p.numero->setText(QStringLiteral("3"));
    // The expected message was already seen; clearing lets the second ok() confirm the corrected
    // press shows nothing.
    c.limpia();
    p.Command1_Click(0);
    QVERIFY2(c.ok(), qPrintable(c.informe()));
    QCOMPARE(Cuenta(B(), QStringLiteral("BGenerales")), 1);
}

// Worked cases of the rounding: 2,5 goes to 2 and 3,5 to 4 (half to even), -2,5 to -2, and 1234,51
// is past the half so it goes to 1235.
void TstPaginaRegistro::valorEntero_data() {
    QTest::addColumn<QString>("texto");
    QTest::addColumn<qint64>("entero");
    QTest::newRow("0,4") << "0,4" << qint64(0);
    QTest::newRow("2,5") << "2,5" << qint64(2);
    QTest::newRow("3,5") << "3,5" << qint64(4);
    QTest::newRow("-2,5") << "-2,5" << qint64(-2);
    QTest::newRow("1234,51") << "1234,51" << qint64(1235);
}

// Checks on numbers read the box's whole value, a half going to the even neighbour.
void TstPaginaRegistro::valorEntero() {
    QFETCH(QString, texto);
    QFETCH(qint64, entero);
    PaginaAlta p;
    p.numero->setText(texto);
    // ValorEntero is static and reads only the box text, so no Carga is needed.
    QCOMPARE(PaginaRegistro::ValorEntero(p.numero), entero);
}

void TstPaginaRegistro::salirNoGraba() {
    PaginaAlta p;
    QVERIFY(p.Carga());
    p.numero->setText(QStringLiteral("5"));
    p.Command1_Click(1);
    QVERIFY(p.cerrada());
    QVERIFY(!p.tieneSiguiente());
    QCOMPARE(Cuenta(B(), QStringLiteral("BGenerales")), 0);
}

// BRiesgoAmb has no row for the establishment here, so the fatal rule applies.
void TstPaginaRegistro::filaFaltanteTermina() {
    PaginaFatal p(PaginaRegistro::GuardaTexto::ComoEsta);
    ui::CapturaMensajes c;
    c.esperaTerminacion(QStringLiteral("ERROR, BASE DE DATOS BRiesgoAmbiental"));
    QVERIFY(!p.Carga());
    QVERIFY2(c.ok(), qPrintable(c.informe()));
    QVERIFY(c.terminado());
}

// Each rule on the same kind of input: Recortado cuts blanks at both ends, so an all-blank text
// stores ""; BlancoSiVacio also cuts, but an empty result stores one blank; ComoEsta stores the
// text unchanged, line breaks and blanks included; SinBlancos cuts only blanks at the ends, so "
// \nA B \n  " keeps both line breaks and the blank after B.
void TstPaginaRegistro::guardaTexto_data() {
    using G = PaginaRegistro::GuardaTexto;
    QTest::addColumn<int>("regla");
    QTest::addColumn<QString>("texto");
    QTest::addColumn<QString>("guardado");
    QTest::newRow("recortado") << int(G::Recortado) << "  A B  "
                               << "A B";
    QTest::newRow("recortado vacio") << int(G::Recortado) << "   "
                                     << "";
    QTest::newRow("blanco") << int(G::BlancoSiVacio) << "  A B  "
                            << "A B";
    QTest::newRow("blanco vacio") << int(G::BlancoSiVacio) << ""
                                  << " ";
    QTest::newRow("como esta") << int(G::ComoEsta) << "  A\nB  "
                               << "  A\nB  ";
    QTest::newRow("como esta vacio") << int(G::ComoEsta) << ""
                                     << "";
    QTest::newRow("sin blancos") << int(G::SinBlancos) << "  \nA B \n  "
                                 << "\nA B \n";
}

void TstPaginaRegistro::guardaTexto() {
    QFETCH(int, regla);
    QFETCH(QString, texto);
    QFETCH(QString, guardado);
    // The row exists with a null EquiInstTexto, so the fatal rule does not stop the load.
    B().exec(QStringLiteral("INSERT INTO BRiesgoAmb (IdEst) VALUES (7)"));
    PaginaFatal p(static_cast<PaginaRegistro::GuardaTexto>(regla));
    QVERIFY(p.Carga());
    QCOMPARE(p.texto->toPlainText(), QString()); // Null loads as the empty text
    p.texto->setPlainText(texto);
    ui::CapturaMensajes c;
    p.Command1_Click(0); // the back button saves as well
    QVERIFY2(c.ok(), qPrintable(c.informe()));
    QVERIFY(p.cerrada());
    QCOMPARE(B().scalar(QStringLiteral("SELECT EquiInstTexto FROM BRiesgoAmb")), Value(guardado));
}

// The page holds its row: a query that reuses the shared recordset between
// load and save (here the same table, another establishment) moves nothing.
void TstPaginaRegistro::consultaNoMueveLaGrabacion() {
    // Two rows so that moving to establishment 8 has something to land on.
    B().exec(QStringLiteral("INSERT INTO BRiesgoAmb (IdEst, EquiInstTexto) VALUES (7, 'A'), "
                            "(8, 'B')"));
    PaginaFatal p(PaginaRegistro::GuardaTexto::ComoEsta);
    QVERIFY(p.Carga());
    QCOMPARE(p.texto->toPlainText(), QStringLiteral("A"));
    // Reopening the shared recordset on establishment 8 between load and save; the save must still
    // go to row 7 and leave row 8 as "B".
    QVERIFY(AbreBRiesgoAmb(8) != 0);
    p.texto->setPlainText(QStringLiteral("NUEVO"));
    ui::CapturaMensajes c;
    p.Command1_Click(1);
    QVERIFY2(c.ok(), qPrintable(c.informe()));
    QCOMPARE(B().scalar(QStringLiteral("SELECT EquiInstTexto FROM BRiesgoAmb WHERE IdEst = 7")),
             Value("NUEVO"));
    QCOMPARE(B().scalar(QStringLiteral("SELECT EquiInstTexto FROM BRiesgoAmb WHERE IdEst = 8")),
             Value("B"));
}

// Two ways for the engine to refuse the save: another connection holding the write lock, and a
// damaged file.
void TstPaginaRegistro::grabacionFallida_data() {
    QTest::addColumn<bool>("danada");
    QTest::newRow("archivo bloqueado") << false;
    QTest::newRow("pagina dañada") << true;
}

// A save the engine refuses shows one message naming the file, changes
// nothing, and leaves the page open to try again.
void TstPaginaRegistro::grabacionFallida() {
    QFETCH(bool, danada);
    // The row already exists with SupTotal 1, so the failed save can be seen to change nothing.
    B().exec(QStringLiteral("INSERT INTO BGenerales (IdEst, SupTotal) VALUES (7, ?)"),
             {Value(Currency::fromUnits(1))});
    PaginaAlta p;
    QVERIFY(p.Carga());
    p.numero->setText(QStringLiteral("99"));

    const QString ruta = B().path();
    db::Database otra;
    // The bytes read before the damage are written back afterwards to restore the file.
    QByteArray original;
    if (danada) {
        // The first page after its salt no longer matches its check.
        QFile f(ruta);
        QVERIFY(f.open(QIODevice::ReadWrite));
        original = f.readAll();
        // Overwrites 1000 bytes starting at offset 16 with a fixed byte.
        f.seek(16);
        f.write(QByteArray(1000, '\x5a'));
        f.close();
    } else {
        // A second connection to the same file and key; BEGIN IMMEDIATE takes the write lock and
        // holds it until the ROLLBACK.
        otra.open(ruta, entorno.bases->clave());
        otra.exec(QStringLiteral("BEGIN IMMEDIATE"));
    }
    ui::CapturaMensajes c;
    p.Command1_Click(0);
    // Exactly one message, prefixed "ERROR AL GRABAR: " and naming the file, case ignored.
    QCOMPARE(c.mensajes().size(), 1);
    const QString texto = c.mensajes().constFirst().texto;
    QVERIFY2(texto.startsWith(QStringLiteral("ERROR AL GRABAR: ")) &&
                 texto.contains(QStringLiteral("FB.mdb"), Qt::CaseInsensitive),
             qPrintable(texto));
    // Clears the failure message so the ok() after the retry checks only the second press.
    c.limpia();
    QVERIFY(!p.cerrada());

    if (danada) {
        QFile f(ruta);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(original);
    } else {
        otra.exec(QStringLiteral("ROLLBACK"));
        otra.close();
    }
    // Read only after the file is restored or the lock released; the value is still 1.
    QCOMPARE(B().scalar(QStringLiteral("SELECT SupTotal FROM BGenerales")),
             Value(Currency::fromUnits(1)));
    // Once the file is free again the same page saves.
    p.Command1_Click(0);
    QVERIFY2(c.ok(), qPrintable(c.informe()));
    QVERIFY(p.cerrada());
    QCOMPARE(B().scalar(QStringLiteral("SELECT SupTotal FROM BGenerales")),
             Value(Currency::fromUnits(99)));
}

// The memo page in its two modes.
void TstPaginaRegistro::paginaDetalle() {
    using Modo = PaginaDetalle::Modo;
    // Each call builds a fresh page, so each block below is a separate visit.
    auto notas = [](Modo modo) { return std::make_unique<PaginaNotas>(modo); };
    auto detalle = [] {
        return B().scalar(QStringLiteral("SELECT Detalle FROM BNotas WHERE IdEst = 7"));
    };
    // One capture spans all three blocks: the message expected at the first block must have
    // appeared by the final ok() check.
    ui::CapturaMensajes c;
    {
        // Edit only: no row, no page; nothing is written.
        c.espera(QStringLiteral("ERROR LECTURA NOTAS"));
        QVERIFY(!notas(Modo::SoloEdicion)->Carga());
        QCOMPARE(Cuenta(B(), QStringLiteral("BNotas")), 0);
    }
    {
        // Add or edit: the first save adds the row, an empty text as one blank.
        auto p = notas(Modo::AltaOEdicion);
        QVERIFY(p->Carga());
        p->Command1_Click(1);
        // The text was left empty, and add-or-edit mode stores an empty text as one blank.
        QCOMPARE(detalle(), Value(" "));
        QVERIFY(!p->tieneSiguiente());
    }
    {
        // Edit only: blanks at the ends go, line breaks stay.
        auto p = notas(Modo::SoloEdicion);
        QVERIFY(p->Carga());
        // The stored blank loads back as it is; the cut applies only when saving.
        QCOMPARE(p->Text1()->toPlainText(), QStringLiteral(" "));
        p->Text1()->setPlainText(QStringLiteral("  UNO\nDOS\n  "));
        p->Command1_Click(1);
        QCOMPARE(detalle(), Value("UNO\nDOS\n"));
        QCOMPARE(Cuenta(B(), QStringLiteral("BNotas")), 1);
    }
    QVERIFY2(c.ok(), qPrintable(c.informe()));
}

QTEST_MAIN(TstPaginaRegistro)
#include "tst_pagina_registro.moc"
