/*
 * Tests the main window, the establishment selection dialog and the establishment file editor
 * against test databases. The databases are opened in init and closed in cleanup, so each slot
 * starts from fresh files. Each slot also records the screens the menu asks to open through
 * ObservaPantallas, and drives the windows by calling their handlers directly or by typing into
 * them. Expected message boxes are announced to ui::CapturaMensajes with espera and checked with
 * ok. Dialogs shown through ui::Cadena are replaced by FijaMuestra callbacks that click as a user
 * would. Steps within a slot build on one another; slots share only the environment.
 */
#include "EntornoApp.h"

#include "app/Arranque.h"
#include "app/FEstable.h"
#include "app/FPrincipal.h"
#include "app/HabilitaEstab.h"
#include "app/Module1.h"
#include "app/ModuloSQL.h"
#include "app/Pantallas.h"
#include "app/PantallasShell.h"
#include "platform/db/Currency.h"
#include "platform/db/DbError.h"
#include "platform/ui/Cadena.h"
#include "platform/ui/ListaVista.h"
#include "platform/ui/MaskEdBox.h"
#include "platform/ui/Mensajes.h"
#include "tallix/TalEdit.h"

#include <QAction>
#include <QApplication>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QTest>

using namespace quorvel;
using quorvel::db::Currency;
using quorvel::db::Value;

namespace {

// The text must be one Currency::fromText accepts, since its result is dereferenced without a
// check; it is only called here with literal amounts.
Currency Monto(const char* texto) {
    return *Currency::fromText(QLatin1String(texto));
}

// Inserts one establishment row into BaseE; industria defaults to 0, which the selection dialog's
// plant list shows as "0" in its third column.
void Establecimiento(int id, const QString& cuit, const QString& razon, const QString& planta,
                     qint64 industria = 0) {
    M().BaseE->exec(
        QStringLiteral("INSERT INTO Establecimiento (IdEst, IdIndustria, CUIT, RazonSocial,"
                       " Planta) VALUES (?, ?, ?, ?, ?)"),
        {id, industria, cuit, razon, planta});
}

// Inserts a form A row with a fixed CUIT and plant. The rubro decides the establishment's kind in
// these tests: 0 brings the non-industrial refusals, 15 the industrial screens.
// grabarDosArchivosTodoONada reads "PLANTA A" back to prove the row was left untouched.
void FormularioA(int id, qint64 rubro, int preexistente = 0) {
    M().BaseA->exec(
        QStringLiteral("INSERT INTO AEstablecimiento (IdEst, CodRubro, Preexistente, CUIT,"
                       " Planta) VALUES (?, ?, ?, ?, ?)"),
        {id, rubro, preexistente, "20-12345678/6", "PLANTA A"});
}

// isHidden reflects only the widget's own show and hide state, so this works on screens never
// shown; isVisible would be false for every child of an unshown window.
bool Visible(const QWidget* w) {
    return !w->isHidden();
}

// Finds a menu action by object name; callers dereference the result directly, so the name must
// exist in FPrincipal.
QAction* Accion(FPrincipal& p, const char* nombre) {
    return p.findChild<QAction*>(QLatin1String(nombre));
}

// Visible texts of the list, item by item.
QList<QStringList> Filas(const ui::ListaVista* lista) {
    return lista->filas();
}

// kA1 is the refusal for every guarded form entry except Mnu0203, which uses kA2, as the rows of
// entradasDeFormularios_data expect.
const QString kA1 = QStringLiteral("PRIMERO DEBE DEBE INGRESAR EL FORMULARIO GENERAL");
const QString kA2 = QStringLiteral("PRIMERO DEBE INGRESAR EL FORMULARIO GENERAL");
// The trailing carriage return separates this first line from the second line that nB, nC and nE
// append.
const QString kNoInd =
    QStringLiteral("EL FORMULARIO GENERAL DETERMINA QUE EL ESTABLECIMIENTO ES NO INDUSTRIAL\r");
// Title under which renovacion expects each residue mismatch message.
const QString kTituloResiduos =
    QStringLiteral("DECLARACIÓN JURADA GENERADORES DE RESIDUOS ESPECIALES");

} // namespace

// One test::EntornoApp serves the whole run; its databases are reopened for every slot by init and
// closed by cleanup.
class TstPantallas : public QObject {
    Q_OBJECT
    test::EntornoApp entorno;
    // Cleared before each slot. Tests compare it with the expected screen names, where an empty
    // list means the entry must open nothing.
    QStringList pantallas; // screens the menu asked for

private slots:
    // Runs once, before any slot, so every FPrincipal created later can ask for the shell screens.
    void initTestCase() { RegistraPantallasShell(); }
    // On failure the message carries the database layer's error text. The list is cleared before
    // the observer is installed, so a slot sees only the screens it caused itself.
    void init() {
        QVERIFY2(entorno.abre(), qPrintable(entorno.bases->error()));
        pantallas.clear();
        ObservaPantallas([this](const QString& n) { pantallas << n; });
    }
    // Resets the two process-wide hooks a slot may set, so no callback from one slot runs in the
    // next, then closes the databases.
    void cleanup() {
        ObservaPantallas({});
        ui::Cadena::FijaMuestra({});
        entorno.cierra();
    }

    // Main window.
    void primeraActivacion();
    void versionAlBordeDerecho();
    void entradasDeFormularios_data();
    void entradasDeFormularios();
    void renovacion_data();
    void renovacion();
    void seleccionMuestraMenus();
    void archivoDeEstablecimientosBorraSeleccion();
    void salirCierraLasBases();
    void baseQueNoAbre_data();
    void baseQueNoAbre();

    // Selection.
    void seleccion();
    void seleccionMismaCuitDosNombres();

    // Establishment file.
    void altaPrimeraYNumeroLibre();
    void industriaDeNueveCifras();
    void verificacionesDeGrabar_data();
    void verificacionesDeGrabar();
    void modificaActualizaFormularioYEmpresa();
    void grabarDosArchivosTodoONada_data();
    void grabarDosArchivosTodoONada();
    void estadosDelEditor();
    void errorDeLectura();
    void verificacionesAlSalirDelCampo();
    void camposConElTeclado();
    void listaLlena();
    void textoConComillas();
    void eliminaEnCascada();
    void eliminaTodoONada();
};

// --- Main window ----------------------------------------------------------------

void TstPantallas::primeraActivacion() {
    // With no establishment selected, the company and plant labels are empty.
    FPrincipal p;
    p.Activa();
    QCOMPARE(p.findChild<QLabel*>(QStringLiteral("Label2"))->text(),
             QStringLiteral("Versión: 2.2.0"));
    QCOMPARE(p.findChild<QLabel*>(QStringLiteral("Label1_0"))->text(), QString());
    QCOMPARE(p.findChild<QLabel*>(QStringLiteral("Label1_1"))->text(), QString());
    // The entries that need a selected establishment start hidden; seleccionMuestraMenus shows how
    // three of them appear after a choice.
    for (const char* oculto : {"Mnu0200", "Mnu0300", "Mnu0400", "Mnu0500", "Mnu0600"})
        QVERIFY2(!Accion(p, oculto)->isVisible(), oculto);
    QVERIFY(Accion(p, "Mnu0100")->isVisible());
    QVERIFY(Accion(p, "Mnu0900")->isVisible());
    // The print entry's text keeps its trailing space.
    QCOMPARE(Accion(p, "Mnu0300")->text(), QStringLiteral("Imprimir "));
}

void TstPantallas::versionAlBordeDerecho() {
    FPrincipal p;
    // Two widths check that the version label is laid out again on resize. If the central widget
    // is 800 wide, the label's right() must be 792: right() is x + width - 1, so 792 + 1 = 793 =
    // 800 - 7.
    for (int ancho : {800, 1400}) {
        p.resize(ancho, 600);
        p.show();
        p.Activa();
        const QLabel* version = p.findChild<QLabel*>(QStringLiteral("Label2"));
        QCOMPARE(version->geometry().right() + 1, p.centralWidget()->width() - 7);
    }
}

// Each row gives a menu entry, a form A rubro (-1: no form A row), the preexistente flag, the
// refusal expected (empty: none) and the screen expected (empty: none).
void TstPantallas::entradasDeFormularios_data() {
    QTest::addColumn<QString>("entrada");
    QTest::addColumn<int>("rubro"); // -1: no form A row
    QTest::addColumn<int>("preexistente");
    QTest::addColumn<QString>("mensaje");
    QTest::addColumn<QString>("pantalla");

    const QString nB =
        kNoInd +
        QStringLiteral("POR LO TANTO NO PUEDE INGRESAR EL FORMULARIO BASE DE CATEGORIZACIÓN");
    const QString nC =
        kNoInd +
        QStringLiteral("POR LO TANTO NO PUEDE INGRESAR EL FORMULARIO DE IMPACTO AMBIENTAL");
    const QString nE =
        kNoInd +
        QStringLiteral("POR LO TANTO NO PUEDE INGRESAR LA DECLARACIÓN JURADA DE INDUSTRIALES");
    const QString iE1 =
        QStringLiteral("EL FORMULARIO GENERAL DETERMINA QUE EL ESTABLECIMIENTO ES INDUSTRIAL\r"
                       "POR LO TANTO NO PUEDE INGRESAR LA DECLARACIÓN JURADA DE NO INDUSTRIALES");
    struct Fila {
        const char* entrada;
        int rubro, pre;
        QString mensaje;
        const char* pantalla;
    };
    // Without form A every guarded entry refuses. With rubro 0, entries Mnu0202, Mnu0203 and
    // Mnu0205 refuse with nB, nC and nE, while Mnu0204, Mnu020501 and Mnu0206 open. With rubro 15
    // all open except Mnu020501, which refuses with iE1. Mnu0203 opens FC1I or FC1P depending on
    // preexistente.
    const Fila filas[] = {
        {"Mnu0202", -1, 0, kA1, ""},    {"Mnu0203", -1, 0, kA2, ""},
        {"Mnu0204", -1, 0, kA1, ""},    {"Mnu0205", -1, 0, kA1, ""},
        {"Mnu020501", -1, 0, kA1, ""},  {"Mnu0206", -1, 0, kA1, ""},
        {"Mnu0207", -1, 0, kA1, ""},    {"Mnu0202", 0, 0, nB, ""},
        {"Mnu0203", 0, 1, nC, ""},      {"Mnu0204", 0, 0, {}, "FD11"},
        {"Mnu0205", 0, 0, nE, ""},      {"Mnu020501", 0, 0, {}, "FEC1"},
        {"Mnu0206", 0, 0, {}, "FF1"},   {"Mnu0202", 15, 0, {}, "FB1"},
        {"Mnu0203", 15, 0, {}, "FC1I"}, {"Mnu0203", 15, 1, {}, "FC1P"},
        {"Mnu0204", 15, 0, {}, "FD11"}, {"Mnu0205", 15, 0, {}, "FE11"},
        {"Mnu020501", 15, 0, iE1, ""},  {"Mnu0206", 15, 0, {}, "FF1"},
    };
    // The row name joins entry, rubro and flag, since the same entry appears in several rows.
    for (const Fila& f : filas)
        QTest::addRow("%s rubro %d pre %d", f.entrada, f.rubro, f.pre)
            << QString::fromLatin1(f.entrada) << f.rubro << f.pre << f.mensaje
            << QString::fromLatin1(f.pantalla);

    // The unguarded entries open their screen straight away.
    for (auto [e, s] : {std::pair{"Mnu0201", "FA1"},
                        {"Mnu0300", "FImpresion"},
                        {"Mnu0400", "FNCA"},
                        {"Mnu0500", "FGeneraDisco"},
                        {"Mnu0600", "FLecturaDisco"}})
        QTest::addRow("%s", e) << QString::fromLatin1(e) << -1 << 0 << QString()
                               << QString::fromLatin1(s);
}

void TstPantallas::entradasDeFormularios() {
    QFETCH(QString, entrada);
    QFETCH(int, rubro);
    QFETCH(int, preexistente);
    QFETCH(QString, mensaje);
    QFETCH(QString, pantalla);

    M().IdEstActual = 4;
    // Establishment 4 is the current one. Establishment 5 gets a form A row of the opposite kind
    // (15 when 4 has 0, otherwise 0), so an entry that read any row other than establishment 4's
    // would choose the wrong branch.
    if (rubro >= 0) {
        FormularioA(4, rubro, preexistente);
        FormularioA(5, rubro == 0 ? 15 : 0); // another establishment's row must not count
    }
    FPrincipal p;
    ui::CapturaMensajes c;
    // Only rows with a refusal announce one; the other rows announce no message.
    if (!mensaje.isEmpty())
        c.espera(mensaje);
    // trigger runs the entry's connected handler before returning, so the screens and messages are
    // already recorded when they are checked below.
    Accion(p, qPrintable(entrada))->trigger();
    QVERIFY2(c.ok(), qPrintable(c.informe()));
    QCOMPARE(pantallas, pantalla.isEmpty() ? QStringList() : QStringList{pantalla});
    // When Mnu0203 opens a screen, the flag travels as text: preexistente 1 gives "1" and opens
    // FC1P.
    if (entrada == QLatin1String("Mnu0203") && !pantalla.isEmpty())
        QCOMPARE(M().PreexistenteActual, QString::number(preexistente));
}

// cantidades[i] is the quantity of residue i+1, masas[i] its constituents' masses, and fallan the
// residue numbers whose masses do not add up to the quantity.
void TstPantallas::renovacion_data() {
    QTest::addColumn<int>("rubro");
    QTest::addColumn<QStringList>("cantidades");   // per residue 1, 2, ...
    QTest::addColumn<QList<QStringList>>("masas"); // constituents of each residue
    QTest::addColumn<QList<int>>("fallan");

    QTest::newRow("sin residuos") << 15 << QStringList() << QList<QStringList>() << QList<int>();
    QTest::newRow("suma exacta") << 15 << QStringList{"100.5"}
                                 << QList<QStringList>{{"50.25", "50.25"}} << QList<int>();
    // 50.25 + 50.2499 = 100.4999, which differs from 100.5, so the sums are compared exactly to
    // the fourth decimal.
    QTest::newRow("falta una diezmilesima")
        << 15 << QStringList{"100.5"} << QList<QStringList>{{"50.25", "50.2499"}} << QList<int>{1};
    // Residue 1 has 9 against 10, residue 2 has 15 + 5 = 20 and passes, and residue 3 has no
    // constituents, which add to 0 against 30.
    QTest::newRow("1 y 3 fallan") << 15 << QStringList{"10", "20", "30"}
                                  << QList<QStringList>{{"9"}, {"15", "5"}, {}} << QList<int>{1, 3};
    // A residue with quantity 0 and no constituents adds up and passes.
    QTest::newRow("sin constituyentes y cero")
        << 15 << QStringList{"0"} << QList<QStringList>{{}} << QList<int>();
    // Rubro 0 reads residues from DatosRE1. Residue 1 has 50.25 + 50.24 = 100.49 against 100.5 and
    // fails; residue 2 has 1 = 1.
    QTest::newRow("no industrial")
        << 0 << QStringList{"100.5", "1"} << QList<QStringList>{{"50.25", "50.24"}, {"1"}}
        << QList<int>{1};
}

void TstPantallas::renovacion() {
    QFETCH(int, rubro);
    QFETCH(QStringList, cantidades);
    QFETCH(QList<QStringList>, masas);
    QFETCH(QList<int>, fallan);

    Module1& m = M();
    m.IdEstActual = 4;
    FormularioA(4, rubro);
    // Residues of the other kind, and of another establishment, must be ignored.
    const QString propia = rubro == 0 ? QStringLiteral("DatosRE1") : QStringLiteral("Datos");
    const QString ajena = rubro == 0 ? QStringLiteral("Datos") : QStringLiteral("DatosRE1");
    // Both stray rows have quantity 1 and no constituents: the foreign-kind row for establishment
    // 4 as residue 7 and the own-kind row for establishment 5 as residue 8. Counting either would
    // add a failing residue and raise CantRegistros.
    m.BaseE->exec(
        QStringLiteral("INSERT INTO %1 (IdEst, IdResiduo, Cantidad) VALUES (4, 7, ?)").arg(ajena),
        {Monto("1")});
    m.BaseE->exec(
        QStringLiteral("INSERT INTO %1 (IdEst, IdResiduo, Cantidad) VALUES (5, 8, ?)").arg(propia),
        {Monto("1")});
    // Residues are numbered from 1 in row order, and constituents from 1 within each residue.
    for (int r = 0; r < cantidades.size(); ++r) {
        m.BaseE->exec(QStringLiteral("INSERT INTO %1 (IdEst, IdResiduo, Cantidad) VALUES (4, ?, ?)")
                          .arg(propia),
                      {r + 1, *Currency::fromText(cantidades[r])});
        for (int c = 0; c < masas[r].size(); ++c)
            m.BaseE->exec(QStringLiteral(
                              "INSERT INTO Constituyentes (IdEst, IdResiduo, IdConstituyente, Masa)"
                              " VALUES (4, ?, ?, ?)"),
                          {r + 1, c + 1, *Currency::fromText(masas[r][c])});
    }

    FPrincipal p;
    ui::CapturaMensajes c;
    for (int r : fallan)
        c.espera(QStringLiteral(
                     "NO COINCIDE LA SUMA DE LOS KILOS Y LOS CONSTITUYENTES EN EL RESIDUO Nº %1")
                     .arg(r),
                 kTituloResiduos);
    p.Mnu0207_Click();
    QVERIFY2(c.ok(), qPrintable(c.informe()));
    // FRenChe opens only when there is at least one residue and none fails; "sin residuos" opens
    // nothing and shows no message.
    const bool abre = !cantidades.isEmpty() && fallan.isEmpty();
    QCOMPARE(pantallas, abre ? QStringList{QStringLiteral("FRenChe")} : QStringList());
    QCOMPARE(m.NoIndustrial, rubro == 0 ? -1 : 0);
    // CantRegistros counts only establishment 4's residues of its own kind, whether or not the
    // check passed.
    QCOMPARE(m.CantRegistros, cantidades.size());
}

void TstPantallas::seleccionMuestraMenus() {
    Establecimiento(3, QStringLiteral("20-12345678/6"), QStringLiteral("ACME SA"),
                    QStringLiteral("NORTE"));
    ObservaPantallas({});
    // The dialog is driven as the user would: a company, then a plant.
    ui::Cadena::FijaMuestra([](QDialog& d) {
        auto& h = dynamic_cast<HabilitaEstab&>(d);
        h.LV1_ItemClick(h.LV1->item(0));
        h.LV2_ItemClick(h.LV2->item(0));
        h.Command1_Click(0);
        return 1;
    });
    FPrincipal p;
    p.Activa();
    p.HabEsta_Click();
    // ACME SA has one plant, establishment 3, so the first plant gives 3.
    QCOMPARE(M().IdEstActual, 3);
    // A chosen establishment shows three of the hidden entries; Mnu0400 stays hidden.
    for (const char* visible : {"Mnu0200", "Mnu0300", "Mnu0500"})
        QVERIFY2(Accion(p, visible)->isVisible(), visible);
    QVERIFY(!Accion(p, "Mnu0400")->isVisible());
    QCOMPARE(p.findChild<QLabel*>(QStringLiteral("Label1_0"))->text(), QStringLiteral("ACME SA"));
    QCOMPARE(p.findChild<QLabel*>(QStringLiteral("Label1_1"))->text(), QStringLiteral("NORTE"));

    // Leaving without a plant hides them again.
    ui::Cadena::FijaMuestra([](QDialog& d) {
        dynamic_cast<HabilitaEstab&>(d).Command1_Click(1);
        return 1;
    });
    p.HabEsta_Click();
    QCOMPARE(M().IdEstActual, 0);
    for (const char* oculto : {"Mnu0200", "Mnu0300", "Mnu0400", "Mnu0500"})
        QVERIFY2(!Accion(p, oculto)->isVisible(), oculto);
    QCOMPARE(p.findChild<QLabel*>(QStringLiteral("Label1_0"))->text(), QString());
}

void TstPantallas::archivoDeEstablecimientosBorraSeleccion() {
    ObservaPantallas({});
    // The callback leaves the establishment file at once with Command2_Click(1); even so, opening
    // it drops the current selection.
    ui::Cadena::FijaMuestra([](QDialog& d) {
        dynamic_cast<FEstable&>(d).Command2_Click(1);
        return 1;
    });
    FPrincipal p;
    M().IdEstActual = 3;
    M().RazonSocialActual = QStringLiteral("ACME");
    // These two calls set up the window as if an establishment had been chosen, so the test can
    // watch the label and the menus being cleared.
    p.MuestraMenus(true);
    p.Activa();
    QCOMPARE(p.findChild<QLabel*>(QStringLiteral("Label1_0"))->text(), QStringLiteral("ACME"));
    p.altaest_Click();
    QCOMPARE(M().IdEstActual, 0);
    QVERIFY(!Accion(p, "Mnu0200")->isVisible());
    QCOMPARE(p.findChild<QLabel*>(QStringLiteral("Label1_0"))->text(), QString());
}

void TstPantallas::salirCierraLasBases() {
    bool fin = false;
    const auto anterior = FPrincipal::FinPrograma;
    FPrincipal::FinPrograma = [&fin] { fin = true; };
    FPrincipal p;
    Accion(p, "Mnu0900")->trigger();
    FPrincipal::FinPrograma = anterior;
    QVERIFY(fin);
    Module1& m = M();
    // Every one of the six database handles is empty after the exit entry runs.
    for (auto* base : {&m.BaseA, &m.BaseB, &m.BaseC, &m.BaseD, &m.BaseE, &m.BaseF})
        QVERIFY(!*base);
}

void TstPantallas::baseQueNoAbre_data() {
    // Four ways a database can fail to open: a missing file, a text file, a file with other
    // contents, and a wrong password in the settings file.
    QTest::addColumn<QString>("archivo");
    QTest::addColumn<QByteArray>("contenido"); // empty: the file is missing
    QTest::addColumn<bool>("otraClave");
    QTest::newRow("falta FC.mdb") << "FC.mdb" << QByteArray() << false;
    // The explicit lengths keep the embedded zero bytes; the constructor without a length would
    // stop at the first zero.
    QTest::newRow("FE.mdb dañado")
        << "FE.mdb" << QByteArray("esto no es una base de datos\n", 29) << false;
    QTest::newRow("FF.mdb ajeno") << "FF.mdb"
                                  << QByteArray("SQLite format 3\0\x10\0\x01\x01\0@  ", 24)
                                  << false;
    QTest::newRow("clave equivocada") << "FA.mdb" << QByteArray() << true;
}

// A database that cannot be opened is named in a message, the program ends,
// and nothing is created or written in its place.
void TstPantallas::baseQueNoAbre() {
    QFETCH(QString, archivo);
    QFETCH(QByteArray, contenido);
    QFETCH(bool, otraClave);
    // The shared environment is closed first, so this test runs the program against its own
    // BasesPrueba folder.
    entorno.cierra();
    test::BasesPrueba bases;
    QVERIFY(bases.isValid());
    const QString ruta = bases.ruta(archivo);
    // The wrong-password row only rewrites quorvel.ini and leaves FA.mdb as it is. The other rows
    // remove the file and, when there are contents, write them 200 times over.
    if (otraClave) {
        QFile ini(bases.ruta(QStringLiteral("quorvel.ini")));
        QVERIFY(ini.open(QIODevice::WriteOnly | QIODevice::Truncate));
        ini.write("[Passwords]\nDatabase=otra\n");
    } else {
        QVERIFY(QFile::remove(ruta));
        if (!contenido.isEmpty()) {
            QFile f(ruta);
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write(contenido.repeated(200));
        }
    }
    // antes stays empty when the file is missing, so the check below expects the file still to be
    // missing. Otherwise the file must be byte for byte as it was.
    QByteArray antes;
    if (QFile f(ruta); f.open(QIODevice::ReadOnly))
        antes = f.readAll();

    ui::CapturaMensajes c;
    // A password the file refuses is named as the settings file's.
    c.espera(otraClave ? MensajeClaveNoAbre(ruta, bases.carpeta()) : MensajeBaseNoAbre(ruta));
    // The program runs from the folder and must end with exit code 1 after the message.
    QCOMPARE(EjecutaPrograma(bases.carpeta()), 1);
    QVERIFY2(c.ok(), qPrintable(c.informe()));
    QVERIFY(c.textos().first().contains(archivo));
    QCOMPARE(QFile::exists(ruta), !antes.isEmpty());
    if (QFile f(ruta); f.open(QIODevice::ReadOnly))
        QCOMPARE(f.readAll(), antes);
    // The program leaves no handle open on the first database.
    QVERIFY(!M().BaseA);
}

// --- Selection --------------------------------------------------------------------

void TstPantallas::seleccion() {
    Establecimiento(1, QStringLiteral("30-50001091/2"), QStringLiteral("ZETA SRL"),
                    QStringLiteral("UNICA"));
    Establecimiento(2, QStringLiteral("20-12345678/6"), QStringLiteral("ACME SA"),
                    QStringLiteral("SUR"), 12345672);
    Establecimiento(7, QStringLiteral("20-12345678/6"), QStringLiteral("ACME SA"),
                    QStringLiteral("NORTE"));
    // Quote and percent characters in the CUIT reach the list and the current CUIT unchanged.
    Establecimiento(9, QStringLiteral("O'B%"), QStringLiteral("ÁLAMO"), QStringLiteral("X"));
    Module1& m = M();
    m.IdEstActual = 9;

    HabilitaEstab h;
    QVERIFY(h.Carga());
    // Loading the dialog clears any current establishment: 9 becomes 0.
    QCOMPARE(m.IdEstActual, 0);
    // Companies appear once per CUIT and are listed by name: ACME SA, ÁLAMO, ZETA SRL.
    QCOMPARE(Filas(h.LV1),
             (QList<QStringList>{
                 {"20-12345678/6", "ACME SA"}, {"O'B%", "ÁLAMO"}, {"30-50001091/2", "ZETA SRL"}}));
    QVERIFY(!Visible(h.LV2));
    QVERIFY(!Visible(h.Command1_0));

    h.LV1_ItemClick(h.LV1->item(0));
    // The plants of the chosen CUIT are listed by plant name with their number and industry; the
    // industry column has width 0.
    QCOMPARE(Filas(h.LV2), (QList<QStringList>{{"NORTE", "7", "0"}, {"SUR", "2", "12345672"}}));
    QCOMPARE(h.LV2->anchoTwips(2), 0);
    QCOMPARE(m.CuitActual, QStringLiteral("20-12345678/6"));
    QCOMPARE(m.RazonSocialActual, QStringLiteral("ACME SA"));
    QVERIFY(Visible(h.LV2) && Visible(h.Label1_1) && !Visible(h.Command1_0));

    h.LV2_ItemClick(h.LV2->item(1));
    QCOMPARE(m.IdEstActual, 2);
    QCOMPARE(m.PlantaActual, QStringLiteral("SUR"));
    QVERIFY(Visible(h.Command1_0));

    // Another company: the plant chosen under the first one is dropped.
    h.LV1_ItemClick(h.LV1->item(1));
    QCOMPARE(m.IdEstActual, 0);
    QCOMPARE(m.PlantaActual, QString());
    QCOMPARE(m.CuitActual, QStringLiteral("O'B%"));
    QCOMPARE(Filas(h.LV2), (QList<QStringList>{{"X", "9", "0"}}));
    QVERIFY(!Visible(h.Command1_0));

    // Focus back on the company list hides the plant list and its label again.
    h.LV1_GotFocus();
    QVERIFY(!Visible(h.LV2) && !Visible(h.Label1_1));
    h.Command1_Click(1);
    QVERIFY(h.cerrada());
}

void TstPantallas::seleccionMismaCuitDosNombres() {
    Establecimiento(1, QStringLiteral("20-12345678/6"), QStringLiteral("ACME SA"),
                    QStringLiteral("B"));
    Establecimiento(2, QStringLiteral("20-12345678/6"), QStringLiteral("ACME S.A."),
                    QStringLiteral("A"));
    HabilitaEstab h;
    h.Carga();
    // Two names under one CUIT give two company entries.
    QCOMPARE(h.LV1->cuenta(), 2);
    for (int i = 0; i < 2; ++i) {
        h.LV1_ItemClick(h.LV1->item(i));
        // Either entry lists both plants of the CUIT, ordered A then B, and the current company
        // name follows the entry clicked.
        QCOMPARE(Filas(h.LV2), (QList<QStringList>{{"A", "2", "0"}, {"B", "1", "0"}}));
        QCOMPARE(M().RazonSocialActual, h.LV1->item(i)->text(1));
    }
}

// --- Establishment file --------------------------------------------------------------

namespace {

// Fills the entry controls as the user types them.
void Llena(FEstable& f, const QString& cuit, const QString& razon, const QString& industria,
           const QString& planta) {
    // The CUIT is given as bare digits; the mask edit shows "20123456786" as "20-12345678/6", as
    // the tests compare.
    f.MaskEdBox1()->setText(cuit);
    f.Text1_0()->setText(razon);
    f.IntText1_1()->setText(industria);
    f.Text1_1()->setText(planta);
}

// Counts rows of a BaseE table; an empty condition counts them all.
qint64 Filas(const QString& tabla, const QString& donde = {}) {
    return test::Cuenta(*M().BaseE, tabla, donde);
}

} // namespace

void TstPantallas::altaPrimeraYNumeroLibre() {
    FEstable f;
    M().IdEstActual = 4;
    // Loading clears the current establishment, and with no rows the editor starts in EnConsulta.
    QVERIFY(f.Carga());
    QCOMPARE(M().IdEstActual, 0);
    QCOMPARE(f.LV1()->cuenta(), 0);
    QCOMPARE(f.estado(), EditorRenglones::EnConsulta);

    ui::CapturaMensajes c;
    // Five saves under one CUIT, with a trailing space in the company name and a leading space in
    // the plant.
    for (int i = 1; i <= 5; ++i) {
        f.Agrega();
        Llena(f, QStringLiteral("20123456786"), QStringLiteral("ACME SA "),
              QStringLiteral("12345672"), QStringLiteral(" PLANTA %1").arg(i));
        f.Grabar();
    }
    QVERIFY2(c.ok(), qPrintable(c.informe()));
    // Establishment numbers are shown padded to three digits.
    QCOMPARE(f.LV1()->item(0)->text(0), QStringLiteral("001"));
    // The list keeps the text as typed, while the table stores the company and plant trimmed, as
    // the query below shows.
    QCOMPARE(f.LV1()->filas().first(),
             (QStringList{"001", "12345672", " PLANTA 1", "20-12345678/6", "ACME SA "}));
    QCOMPARE(
        M().BaseE
            ->scalar(QStringLiteral("SELECT RazonSocial || '|' || Planta || '|' || CUIT || '|' ||"
                                    " IdIndustria FROM Establecimiento WHERE IdEst = 1"))
            .toText(),
        QStringLiteral("ACME SA|PLANTA 1|20-12345678/6|12345672"));
    QCOMPARE(f.NroActual(), 5);

    // Number 3 freed is the next one given, and shown last.
    f.LV1_ItemClick(f.LV1()->buscaNumero(3));
    f.Elimina();
    QCOMPARE(f.NroActual(), 0);
    QCOMPARE(f.NroUsado(3), 0);
    f.Agrega();
    Llena(f, QStringLiteral("20123456786"), QStringLiteral("ACME"), QStringLiteral("0"),
          QStringLiteral("NUEVA"));
    f.Grabar();
    QCOMPARE(f.NroActual(), 3);
    QCOMPARE(f.LV1()->item(f.LV1()->cuenta() - 1)->text(0), QStringLiteral("003"));
    // An industry typed as "0" is stored as 0.
    QCOMPARE(
        Filas(QStringLiteral("Establecimiento"), QStringLiteral("IdEst = 3 AND IdIndustria = 0")),
        1);
    // A new CUIT creates no company.
    QCOMPARE(test::Cuenta(*M().BaseA, QStringLiteral("Empresas")), 0);
}

// Only the first eight digits carry the check: a longer number whose eight pass is taken whole,
// when leaving the box and when saving.
void TstPantallas::industriaDeNueveCifras() {
    FEstable f;
    QVERIFY(f.Carga());
    ui::CapturaMensajes c;
    f.Agrega();
    Llena(f, QStringLiteral("20123456786"), QStringLiteral("ACME"), QStringLiteral("123456729"),
          QStringLiteral("SUR"));
    // Leaving the box runs the same industry check as saving; both must accept 123456729, whose
    // first eight digits are 12345672.
    f.IntText1_1_LostFocus();
    f.Grabar();
    QVERIFY2(c.ok(), qPrintable(c.informe()));
    QCOMPARE(M().BaseE->scalar(QStringLiteral("SELECT IdIndustria FROM Establecimiento")).toLong(),
             123456729);
    QCOMPARE(f.LV1()->filas().first().at(1), QStringLiteral("123456729"));
}

void TstPantallas::verificacionesDeGrabar_data() {
    QTest::addColumn<QString>("cuit");
    QTest::addColumn<QString>("razon");
    QTest::addColumn<QString>("industria");
    QTest::addColumn<QString>("planta");
    QTest::addColumn<QString>("mensaje");
    QTest::addColumn<QString>("titulo");
    const QString mivra = QStringLiteral("Mivra");
    QTest::newRow("sin cuit") << ""
                              << "A"
                              << "0"
                              << "P"
                              << "DEBE SELECCIONAR UN NUMERO DE CUIT VALIDO" << mivra;
    QTest::newRow("sin razon") << "20123456786"
                               << "  "
                               << "0"
                               << "P"
                               << "DEBE INGRESAR UNA RAZON SOCIAL" << mivra;
    QTest::newRow("sin planta") << "20123456786"
                                << "A"
                                << "0"
                                << " "
                                << "DEBE INGRESAR EL NOMBRE$ DE UNA PLANTA" << mivra;
    // With every field empty, the CUIT message comes first, so the CUIT is checked before the
    // company name and the plant.
    QTest::newRow("el vacio va primero") << ""
                                         << ""
                                         << "0"
                                         << ""
                                         << "DEBE SELECCIONAR UN NUMERO DE CUIT VALIDO" << mivra;
    // Ten digits instead of eleven is refused as incomplete.
    QTest::newRow("cuit incompleta") << "2012345678"
                                     << "A"
                                     << "0"
                                     << "P"
                                     << "EL Nº DE CUIT NO ESTA COMPLETO" << mivra;
    // This CUIT differs from the accepted 20123456786 only in its last digit.
    QTest::newRow("cuit invalida") << "20123456787"
                                   << "A"
                                   << "0"
                                   << "P"
                                   << "EL Nº DE CUIT NO ES VALIDO" << mivra;
    // 12345679 differs from the accepted 12345672 only in its last digit; the industry messages
    // are expected with an empty title, the others with "Mivra".
    QTest::newRow("industria") << "20123456786"
                               << "A"
                               << "12345679"
                               << "P"
                               << "LA IDENTIFICACION DE LA INDUSTRIA NO ES CORRECTA" << QString();
    // Its first eight digits pass, but it is too large for its Long column.
    QTest::newRow("industria mayor que su columna")
        << "20123456786"
        << "A"
        << "4455667900000"
        << "P"
        << "LA IDENTIFICACION DE LA INDUSTRIA NO ES CORRECTA" << QString();
}

// Every check refuses with its message and saves nothing, adding or changing.
void TstPantallas::verificacionesDeGrabar() {
    QFETCH(QString, cuit);
    QFETCH(QString, razon);
    QFETCH(QString, industria);
    QFETCH(QString, planta);
    QFETCH(QString, mensaje);
    QFETCH(QString, titulo);
    // One existing row gives the changing half of the test something to edit.
    Establecimiento(1, QStringLiteral("20-12345678/6"), QStringLiteral("ACME"),
                    QStringLiteral("SUR"));

    FEstable f;
    f.Carga();
    ui::CapturaMensajes c;
    c.espera(mensaje, titulo);
    f.Agrega();
    Llena(f, cuit, razon, industria, planta);
    f.Grabar();
    QVERIFY2(c.ok(), qPrintable(c.informe()));
    // A refused save leaves the editor in EnAlta and writes nothing.
    QCOMPARE(f.estado(), EditorRenglones::EnAlta);
    QCOMPARE(Filas(QStringLiteral("Establecimiento")), 1);

    // The same values are then refused when editing the existing row, which keeps ACME and SUR.
    c.espera(mensaje, titulo);
    f.LV1_ItemClick(f.LV1()->item(0));
    f.Modifica();
    Llena(f, cuit, razon, industria, planta);
    f.Grabar();
    QVERIFY2(c.ok(), qPrintable(c.informe()));
    QCOMPARE(f.estado(), EditorRenglones::EnModificacion);
    QCOMPARE(f.LV1()->cuenta(), 1); // the row's item is still in place
    QCOMPARE(Filas(QStringLiteral("Establecimiento"),
                   QStringLiteral("RazonSocial = 'ACME' AND Planta = 'SUR'")),
             1);
}

void TstPantallas::modificaActualizaFormularioYEmpresa() {
    Establecimiento(1, QStringLiteral("20-12345678/6"), QStringLiteral("ACME"),
                    QStringLiteral("SUR"));
    Establecimiento(2, QStringLiteral("20-12345678/6"), QStringLiteral("ACME"),
                    QStringLiteral("NORTE"));
    FormularioA(2, 15);
    M().BaseA->exec(QStringLiteral(
        "INSERT INTO Empresas (CUIT, RazonSocial) VALUES ('20-12345678/6', 'ACME')"));

    FEstable f;
    f.Carga();
    ui::CapturaMensajes c;
    f.LV1_ItemClick(f.LV1()->buscaNumero(2));
    // Clicking number 2 loads its number, plant and masked CUIT into the fields.
    QCOMPARE(f.IntText1_0()->Text().toInt(), 2);
    QCOMPARE(f.Text1_1()->text(), QStringLiteral("NORTE"));
    QCOMPARE(f.MaskEdBox1()->Text(), QStringLiteral("20-12345678/6"));
    f.Modifica();
    // Every field changes: a new CUIT, company name, industry 24 and plant name.
    Llena(f, QStringLiteral("30500010912"), QStringLiteral("ACME NUEVA"), QStringLiteral("24"),
          QStringLiteral("NORTE II"));
    f.Grabar();
    QVERIFY2(c.ok(), qPrintable(c.informe()));
    QCOMPARE(f.NroActual(), 2);
    QCOMPARE(f.LV1()->filas().last(),
             (QStringList{"002", "24", "NORTE II", "30-50001091/2", "ACME NUEVA"}));
    QCOMPARE(f.LV1()->cuenta(), 2);
    QCOMPARE(Filas(QStringLiteral("Establecimiento"),
                   QStringLiteral("IdEst = 2 AND CUIT = '30-50001091/2'")),
             1);
    // Form A follows the industry number and plant, but keeps its CUIT.
    QCOMPARE(M().BaseA
                 ->scalar(QStringLiteral("SELECT IdIndustria || '|' || Planta || '|' || CUIT FROM"
                                         " AEstablecimiento WHERE IdEst = 2"))
                 .toText(),
             QStringLiteral("24|NORTE II|20-12345678/6"));
    // The new CUIT has no company row; the old company keeps its name.
    QCOMPARE(test::Cuenta(*M().BaseA, QStringLiteral("Empresas")), 1);

    // Renaming under the company's CUIT renames the company, not the other plants.
    f.LV1_ItemClick(f.LV1()->buscaNumero(1));
    f.Modifica();
    f.Text1_0()->setText(QStringLiteral("ACME RENOMBRADA"));
    f.Grabar();
    // Establishment 1 still carries the company's CUIT, so renaming it renames the Empresas row;
    // establishment 2 keeps ACME NUEVA.
    QCOMPARE(M().BaseA->scalar(QStringLiteral("SELECT RazonSocial FROM Empresas")).toText(),
             QStringLiteral("ACME RENOMBRADA"));
    QCOMPARE(
        M().BaseE->scalar(QStringLiteral("SELECT RazonSocial FROM Establecimiento WHERE IdEst = 2"))
            .toText(),
        QStringLiteral("ACME NUEVA"));
    // Establishment 1 has no form A row, and saving it adds none.
    QCOMPARE(test::Cuenta(*M().BaseA, QStringLiteral("AEstablecimiento")), 1);
}

void TstPantallas::grabarDosArchivosTodoONada_data() {
    QTest::addColumn<QString>("archivo");
    QTest::addColumn<QString>("bloqueo");
    // Another program writes FA.mdb: the form A part fails after FE.mdb's row.
    QTest::newRow("FA.mdb escrito por otro") << "FA.mdb"
                                             << "BEGIN IMMEDIATE";
    // Another program reads FE.mdb: both files are written, the commit fails.
    QTest::newRow("FE.mdb leido al confirmar") << "FE.mdb"
                                               << "BEGIN; SELECT count(*) FROM Establecimiento";
}

// The establishment and its form A row are saved in one transaction: when
// either part fails, neither file changes and one message names the file.
void TstPantallas::grabarDosArchivosTodoONada() {
    QFETCH(QString, archivo);
    QFETCH(QString, bloqueo);
    Establecimiento(2, QStringLiteral("20-12345678/6"), QStringLiteral("ACME"),
                    QStringLiteral("SUR"));
    FormularioA(2, 0);
    FEstable f;
    f.Carga();
    f.LV1_ItemClick(f.LV1()->item(0));
    f.Modifica();
    f.Text1_1()->setText(QStringLiteral("NORTE"));
    const QString plantaE = QStringLiteral("SELECT Planta FROM Establecimiento WHERE IdEst = 2");
    const QString plantaA = QStringLiteral("SELECT Planta FROM AEstablecimiento WHERE IdEst = 2");

    // A second connection to the same file holds the lock taken by the row's script until the
    // ROLLBACK below.
    db::Database otro;
    otro.open(entorno.bases->ruta(archivo), entorno.bases->clave());
    otro.execScript(bloqueo);
    ui::CapturaMensajes c;
    f.Grabar();
    // The failure shows exactly one message, and that message names the locked file.
    QCOMPARE(c.mensajes().size(), 1);
    QVERIFY2(c.textos().first().startsWith(QStringLiteral("ERROR AL GRABAR: ")) &&
                 c.textos().first().contains(archivo),
             qPrintable(c.textos().first()));
    // The lock is released before reading back, so the reads see what is committed: both files
    // unchanged, the editor still changing, the list still showing SUR.
    otro.exec(QStringLiteral("ROLLBACK"));
    otro.close();
    QCOMPARE(M().BaseE->scalar(plantaE).toText(), QStringLiteral("SUR"));
    QCOMPARE(M().BaseA->scalar(plantaA).toText(), QStringLiteral("PLANTA A"));
    QCOMPARE(f.estado(), EditorRenglones::EnModificacion);
    QCOMPARE(f.LV1()->filas().first().at(2), QStringLiteral("SUR"));

    // With the lock gone, the same save writes both files.
    c.limpia();
    f.Grabar();
    QVERIFY2(c.ok(), qPrintable(c.informe()));
    QCOMPARE(M().BaseE->scalar(plantaE).toText(), QStringLiteral("NORTE"));
    QCOMPARE(M().BaseA->scalar(plantaA).toText(), QStringLiteral("NORTE"));
}

void TstPantallas::estadosDelEditor() {
    Establecimiento(1, QStringLiteral("20-12345678/6"), QStringLiteral("ACME"),
                    QStringLiteral("SUR"));
    FEstable f;
    f.Carga();
    // One character per button, 1 for visible: five Command1 buttons, a bar, then two Command2
    // buttons. "10000|11" shows only Command1(0), which starts an addition, and both Command2
    // buttons.
    auto botones = [&f] {
        QString s;
        for (int i = 0; i < 5; ++i)
            s += Visible(f.Command1(i)) ? QLatin1Char('1') : QLatin1Char('0');
        s += QLatin1Char('|');
        for (int i = 0; i < 2; ++i)
            s += Visible(f.Command2(i)) ? QLatin1Char('1') : QLatin1Char('0');
        return s;
    };
    QCOMPARE(botones(), QStringLiteral("10000|11"));
    QVERIFY(Visible(f.LblExplica()) && !Visible(f.MaskEdBox1()));

    // A click in EnConsulta fills the hidden fields.
    f.LV1_ItemClick(f.LV1()->item(0));
    QCOMPARE(f.estado(), EditorRenglones::EnSeleccion);
    QCOMPARE(botones(), QStringLiteral("01101|11"));
    QVERIFY(!Visible(f.MaskEdBox1()));
    QCOMPARE(f.Text1_0()->text(), QStringLiteral("ACME"));

    f.Cancelar();
    QCOMPARE(botones(), QStringLiteral("10000|11"));
    QCOMPARE(f.NroActual(), 1);

    f.Agrega();
    QCOMPARE(f.estado(), EditorRenglones::EnAlta);
    // While adding, only Command1(3) and Command1(4) show, and the Command2 buttons are hidden.
    QCOMPARE(botones(), QStringLiteral("00011|00"));
    QVERIFY(Visible(f.MaskEdBox1()) && !Visible(f.LblExplica()));
    QCOMPARE(f.Text1_0()->text(), QString());
    QCOMPARE(f.IntText1_1()->Text(), QStringLiteral("0"));
    f.Text1_0()->setText(QStringLiteral("TIPEADO"));

    // A click while adding shows the row; nothing typed is saved.
    f.LV1_ItemClick(f.LV1()->item(0));
    QCOMPARE(botones(), QStringLiteral("01101|00"));
    QCOMPARE(f.Text1_0()->text(), QStringLiteral("ACME"));
    // A click while adding sets ModoAlta to -1; Modifica then sets it to 0.
    QCOMPARE(M().ModoAlta, -1);

    f.Modifica();
    QCOMPARE(f.estado(), EditorRenglones::EnModificacion);
    QCOMPARE(botones(), QStringLiteral("00011|00"));
    QCOMPARE(M().ModoAlta, 0);

    // Cancelar while adding stores nothing and keeps NroActual.
    f.Cancelar();
    f.Agrega();
    Llena(f, QStringLiteral("20123456786"), QStringLiteral("X"), QStringLiteral("0"),
          QStringLiteral("Y"));
    f.Cancelar();
    QCOMPARE(f.NroActual(), 1);
    QCOMPARE(Filas(QStringLiteral("Establecimiento")), 1);
    QCOMPARE(botones(), QStringLiteral("10000|11"));

    // The window's own close request (Alt+F4) is not "Salir".
    f.show();
    QVERIFY(QTest::qWaitForWindowExposed(&f));
    // The close request is refused: close() returns false and the window stays. Only
    // Command2_Click(0) closes it.
    QVERIFY(!f.close());
    QVERIFY(f.isVisible() && !f.cerrada());

    f.Command2_Click(0);
    QVERIFY(f.cerrada());
}

void TstPantallas::errorDeLectura() {
    Establecimiento(4, QStringLiteral("20-12345678/6"), QStringLiteral("ACME"),
                    QStringLiteral("SUR"));
    FEstable f;
    f.Carga();
    // The rows are deleted behind the loaded list, so clicking the listed item reads nothing.
    M().BaseE->exec(QStringLiteral("DELETE FROM Establecimiento"));
    ui::CapturaMensajes c;
    c.espera(QStringLiteral("ERROR DE LECTURA DEL ESTABLECIMIENTO"));
    f.LV1_ItemClick(f.LV1()->item(0));
    QVERIFY2(c.ok(), qPrintable(c.informe()));
    // After the read error the editor moves to EnModificacion and keeps the clicked number 4.
    QCOMPARE(f.estado(), EditorRenglones::EnModificacion);
    QCOMPARE(f.NroActual(), 4);
    // Saving adds the row again under the clicked number.
    Llena(f, QStringLiteral("20123456786"), QStringLiteral("ACME"), QStringLiteral("0"),
          QStringLiteral("SUR"));
    f.Grabar();
    QCOMPARE(Filas(QStringLiteral("Establecimiento"), QStringLiteral("IdEst = 4")), 1);
    QCOMPARE(f.LV1()->cuenta(), 1);
}

void TstPantallas::verificacionesAlSalirDelCampo() {
    M().BaseA->exec(QStringLiteral(
        "INSERT INTO Empresas (CUIT, RazonSocial) VALUES ('20-12345678/6', 'ACME SA')"));
    FEstable f;
    f.Carga();
    f.Agrega();
    ui::CapturaMensajes c;

    f.MaskEdBox1_LostFocus(); // empty: nothing
    f.MaskEdBox1()->setText(QStringLiteral("2012345678"));
    c.espera(QStringLiteral("EL Nº DE CUIT NO ESTA COMPLETO"));
    f.MaskEdBox1_LostFocus();
    // A refused CUIT is cleared: ClipText is empty, and Text shows only the mask's placeholders.
    QCOMPARE(f.MaskEdBox1()->ClipText(), QString());
    QCOMPARE(f.MaskEdBox1()->Text(), QStringLiteral("__-________/_"));

    f.MaskEdBox1()->setText(QStringLiteral("20123456780"));
    c.espera(QStringLiteral("EL Nº DE CUIT NO ES VALIDO"));
    f.MaskEdBox1_LostFocus();
    QCOMPARE(f.MaskEdBox1()->ClipText(), QString());

    // A known CUIT brings its company name over what was typed; an unknown
    // one leaves it.
    f.Text1_0()->setText(QStringLiteral("OTRA"));
    f.MaskEdBox1()->setText(QStringLiteral("30500010912"));
    f.MaskEdBox1_LostFocus();
    QCOMPARE(f.Text1_0()->text(), QStringLiteral("OTRA"));
    f.MaskEdBox1()->setText(QStringLiteral("20123456786"));
    f.MaskEdBox1_LostFocus();
    QCOMPARE(f.Text1_0()->text(), QStringLiteral("ACME SA"));

    // The wrong industry is refused on leaving the box, then "0" is accepted with no message.
    f.IntText1_1()->setText(QStringLiteral("12345679"));
    c.espera(QStringLiteral("LA IDENTIFICACION DE LA INDUSTRIA NO ES CORRECTA"), QString());
    f.IntText1_1_LostFocus();
    f.IntText1_1()->setText(QStringLiteral("0"));
    f.IntText1_1_LostFocus();
    QVERIFY2(c.ok(), qPrintable(c.informe()));

    // Esc in an empty company name refuses to move.
    f.show();
    QVERIFY(QTest::qWaitForWindowExposed(&f));
    f.Text1_0()->clear();
    f.Text1_0()->setFocus();
    c.espera(QStringLiteral("LA RAZON SOCIAL NO PUEDE SER NULA."));
    QTest::keyClick(f.Text1_0(), Qt::Key_Escape);
    QVERIFY2(c.ok(), qPrintable(c.informe()));
    QVERIFY(f.isVisible());
    f.hide();
}

// The field checks and moves as the keyboard reaches them on a shown screen.
void TstPantallas::camposConElTeclado() {
    FEstable f;
    f.Carga();
    f.show();
    QVERIFY(QTest::qWaitForWindowActive(&f));
    f.Command1(0)->setFocus();
    f.Agrega();
    // The hidden Agrega hands the focus on along the tab order.
    QCOMPARE(QApplication::focusWidget(), f.Command1(3));

    ui::CapturaMensajes c;
    f.MaskEdBox1()->setFocus();
    QTest::keyClicks(f.MaskEdBox1(), QStringLiteral("2012345678"));
    c.espera(QStringLiteral("EL Nº DE CUIT NO ESTA COMPLETO"));
    QTest::keyClick(f.MaskEdBox1(), Qt::Key_Tab);
    QVERIFY2(c.ok(), qPrintable(c.informe()));
    QCOMPARE(f.MaskEdBox1()->ClipText(), QString());
    // After the refused CUIT, Tab leaves the focus in the box.
    QVERIFY(f.MaskEdBox1()->hasFocus());

    QTest::keyClicks(f.MaskEdBox1(), QStringLiteral("20123456786"));
    // Return moves on as Tab would, and the company name shows typed lower case in upper case.
    QTest::keyClick(f.MaskEdBox1(), Qt::Key_Return);
    QVERIFY(f.Text1_0()->hasFocus());
    QTest::keyClicks(f.Text1_0(), QStringLiteral("acme sa"));
    QCOMPARE(f.Text1_0()->text(), QStringLiteral("ACME SA"));

    // The establishment number never keeps the focus.
    f.IntText1_0()->setFocus();
    // The focus may land on a widget inside IntText1_1, so either one counts.
    QVERIFY(f.IntText1_1()->isAncestorOf(QApplication::focusWidget()) ||
            QApplication::focusWidget() == f.IntText1_1());

    QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("12345679"));
    c.espera(QStringLiteral("LA IDENTIFICACION DE LA INDUSTRIA NO ES CORRECTA"), QString());
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    QVERIFY2(c.ok(), qPrintable(c.informe()));
    QVERIFY(f.IntText1_1()->isAncestorOf(QApplication::focusWidget()) ||
            QApplication::focusWidget() == f.IntText1_1());

    // Leaving by Tab runs the check once, not once per focus notification.
    c.limpia();
    c.espera(QStringLiteral("LA IDENTIFICACION DE LA INDUSTRIA NO ES CORRECTA"), QString());
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QVERIFY2(c.ok(), qPrintable(c.informe()));
    // Exactly one message is shown for the one Tab.
    QCOMPARE(c.mensajes().size(), 1);
    QVERIFY(f.IntText1_1()->isAncestorOf(QApplication::focusWidget()) ||
            QApplication::focusWidget() == f.IntText1_1());
    c.limpia();
    // With a valid industry, Tab moves on to the plant.
    f.IntText1_1()->setText(QStringLiteral("12345672"));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QVERIFY2(c.ok(), qPrintable(c.informe()));
    QVERIFY(f.Text1_1()->hasFocus());
    f.hide();
}

void TstPantallas::listaLlena() {
    Module1& m = M();
    {
        // The 500 rows go in one transaction committed before the editor loads.
        db::Transaction t(*m.BaseE);
        for (int i = 1; i <= 500; ++i)
            Establecimiento(i, QStringLiteral("20-12345678/6"), QStringLiteral("ACME"),
                            QStringLiteral("P%1").arg(i));
        t.commit();
    }
    FEstable f;
    f.Carga();
    QCOMPARE(f.LV1()->cuenta(), 500);
    ui::CapturaMensajes c;
    // 500 is the limit: the 501st is refused, and neither the table nor the list changes.
    c.espera(QStringLiteral("NO SE PUEDEN INGRESAR MAS DE 500 ESTABLECIMIENTOS"));
    f.Agrega();
    Llena(f, QStringLiteral("20123456786"), QStringLiteral("NUEVA"), QStringLiteral("0"),
          QStringLiteral("NUEVA"));
    f.Grabar();
    QVERIFY2(c.ok(), qPrintable(c.informe()));
    QCOMPARE(Filas(QStringLiteral("Establecimiento")), 500);
    QCOMPARE(Filas(QStringLiteral("Establecimiento"), QStringLiteral("Planta = 'NUEVA'")), 0);
    QCOMPARE(f.LV1()->cuenta(), 500);
}

void TstPantallas::textoConComillas() {
    // Quotes, percent, underscore and semicolons must be stored and read back unchanged.
    const QString razon = QStringLiteral("O'REILLY 100% \"SA\"; DROP TABLE Establecimiento; --");
    const QString planta = QStringLiteral("PLANTA '_%");
    FEstable f;
    f.Carga();
    f.Agrega();
    Llena(f, QStringLiteral("20123456786"), razon, QStringLiteral("0"), planta);
    f.Grabar();
    QCOMPARE(M().BaseE->scalar(QStringLiteral("SELECT RazonSocial FROM Establecimiento")).toText(),
             razon);
    // A second editor and the selection dialog load from the database, not from the first editor's
    // list.
    FEstable otra;
    otra.Carga();
    QCOMPARE(otra.LV1()->filas().first().at(2), planta);
    HabilitaEstab h;
    h.Carga();
    h.LV1_ItemClick(h.LV1->item(0));
    QCOMPARE(h.LV2->filas(), (QList<QStringList>{{planta, "1", "0"}}));
}

namespace {

// Every table of the six databases with an IdEst column, by database letter.
QList<QPair<char, QString>> TablasDeclaracion() {
    // Matches the column name without regard to case; the list includes Establecimiento itself.
    QList<QPair<char, QString>> lista;
    Module1& m = M();
    const std::pair<char, db::Database*> bases[] = {{'A', m.BaseA.get()}, {'B', m.BaseB.get()},
                                                    {'C', m.BaseC.get()}, {'D', m.BaseD.get()},
                                                    {'E', m.BaseE.get()}, {'F', m.BaseF.get()}};
    for (auto [letra, base] : bases)
        for (const QString& tabla : base->tableNames())
            for (const db::Column& col : base->columns(tabla))
                if (col.name.compare(QStringLiteral("IdEst"), Qt::CaseInsensitive) == 0)
                    lista.append({letra, tabla});
    return lista;
}

db::Database& BaseDe(char letra) {
    Module1& m = M();
    // Any letter other than A to E gives BaseF.
    return *(letra == 'A'   ? m.BaseA
             : letra == 'B' ? m.BaseB
             : letra == 'C' ? m.BaseC
             : letra == 'D' ? m.BaseD
             : letra == 'E' ? m.BaseE
                            : m.BaseF);
}

// Two rows for establishments 2 and 3 in every declaration table.
void LlenaTodo() {
    // Establecimiento is skipped, and only IdEst is given, so the other columns must take their
    // defaults. With 60 declaration tables that is 60 × 2 ids × 2 rows = 240 rows.
    for (const auto& [letra, tabla] : TablasDeclaracion())
        for (int id : {2, 3})
            if (tabla != QLatin1String("Establecimiento"))
                for (int i = 0; i < 2; ++i)
                    BaseDe(letra).exec(
                        QStringLiteral("INSERT INTO %1 (IdEst) VALUES (?)").arg(tabla), {id});
}

} // namespace

void TstPantallas::eliminaEnCascada() {
    Establecimiento(2, QStringLiteral("20-12345678/6"), QStringLiteral("ACME"),
                    QStringLiteral("SUR"));
    Establecimiento(3, QStringLiteral("20-12345678/6"), QStringLiteral("ACME"),
                    QStringLiteral("NORTE"));
    M().BaseA->exec(QStringLiteral(
        "INSERT INTO Empresas (CUIT, RazonSocial) VALUES ('20-12345678/6', 'ACME')"));
    LlenaTodo();
    // The establishment file itself and the 60 declaration tables.
    QCOMPARE(TablasDeclaracion().size(), 61);
    // Partidos is counted beforehand to show that the deletion leaves it alone.
    const qint64 partidos = test::Cuenta(*M().BaseA, QStringLiteral("Partidos"));

    FEstable f;
    f.Carga();
    ui::CapturaMensajes c;
    f.LV1_ItemClick(f.LV1()->buscaNumero(2));
    f.Elimina();
    QVERIFY2(c.ok(), qPrintable(c.informe()));
    QCOMPARE(f.LV1()->cuenta(), 1);
    // After deleting number 2, every table has no rows for 2 and still has rows for 3,
    // Establecimiento included.
    for (const auto& [letra, tabla] : TablasDeclaracion()) {
        QVERIFY2(test::Cuenta(BaseDe(letra), tabla, QStringLiteral("IdEst = 2")) == 0,
                 qPrintable(tabla));
        QVERIFY2(test::Cuenta(BaseDe(letra), tabla, QStringLiteral("IdEst = 3")) > 0,
                 qPrintable(tabla));
    }
    // The company row stays although its CUIT was establishment 2's.
    QCOMPARE(test::Cuenta(*M().BaseA, QStringLiteral("Empresas")), 1);
    QCOMPARE(test::Cuenta(*M().BaseA, QStringLiteral("Partidos")), partidos);
    // The freed number comes back empty.
    QCOMPARE(AbreBRiesgos(2), 0);
}

// When any deletion fails, nothing is deleted in any of the six files.
void TstPantallas::eliminaTodoONada() {
    Establecimiento(2, QStringLiteral("20-12345678/6"), QStringLiteral("ACME"),
                    QStringLiteral("SUR"));
    LlenaTodo();
    // With FDeclaracion gone, the deletion in BaseF fails after the other files' deletions have
    // run.
    M().BaseF->exec(QStringLiteral("DROP TABLE FDeclaracion"));

    FEstable f;
    f.Carga();
    f.LV1_ItemClick(f.LV1()->item(0));
    ui::CapturaMensajes c;
    f.Elimina();
    // One message starting with ERROR, then rows for establishment 2 are still present in files A,
    // B and F, with the list and the current number unchanged.
    QCOMPARE(c.mensajes().size(), 1);
    QVERIFY(c.textos().first().startsWith(QStringLiteral("ERROR")));
    c.limpia();
    QCOMPARE(Filas(QStringLiteral("Establecimiento")), 1);
    QCOMPARE(test::Cuenta(*M().BaseA, QStringLiteral("ACertificados"), QStringLiteral("IdEst = 2")),
             2);
    QCOMPARE(test::Cuenta(*M().BaseB, QStringLiteral("BGenerales"), QStringLiteral("IdEst = 2")),
             2);
    QCOMPARE(test::Cuenta(*M().BaseF, QStringLiteral("FAparatos"), QStringLiteral("IdEst = 2")), 2);
    QCOMPARE(f.LV1()->cuenta(), 1);
    QCOMPARE(f.NroActual(), 2);
    // The files are free again: the databases can still be written.
    M().BaseA->exec(QStringLiteral("DELETE FROM ACertificados"));
}

QTEST_MAIN(TstPantallas)
#include "tst_pantallas.moc"
