// The forms present with their checks, the print screen and the menu entries
// that open the output screens.
#include "tests/app/EntornoApp.h"

#include "app/Module1.h"
#include "app/Pantallas.h"
#include "output/ArmaListaFormularios.h"
#include "output/FExhibeReporte.h"
#include "output/FGeneraDisco.h"
#include "output/FImpresion.h"
#include "output/RegistraPantallas.h"
#include "platform/db/Currency.h"
#include "platform/report/Dialogos.h"
#include "platform/report/VisorInforme.h"
#include "platform/ui/ListaVista.h"
#include "platform/ui/Mensajes.h"
#include "tests/support/InformePrueba.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <QToolBar>

using namespace quorvel;
using db::Currency;

namespace {

const QString kGaseosas = QStringLiteral("DECLARACIÓN JURADA EMISIONES GASEOSAS");
const QString kResiduos = QStringLiteral("DECLARACIÓN JURADA GENERADORES DE RESIDUOS ESPECIALES");

// Parses a decimal literal such as "49.99" into a Currency for the inserts below; the result of
// Currency::fromText is dereferenced as it comes.
Currency Monto(const char* texto) {
    return *Currency::fromText(QLatin1String(texto));
}

// Adds equipment number `equipo` of establishment 12 to DEquipo and one DEquiComb row per
// percentage, numbered from Renglon 1. For example, Equipo(2, {"33.3333", "33.3333", "33.3334"})
// writes three fuels that add up to exactly 100, while Equipo(1, {}) leaves the equipment with no
// fuels at all.
void Equipo(int equipo, std::initializer_list<const char*> porcentajes) {
    M().BaseD->exec(QStringLiteral("INSERT INTO DEquipo (IdEst, Equipo) VALUES (12, ?)"), {equipo});
    int renglon = 0;
    for (const char* p : porcentajes)
        M().BaseD->exec(QStringLiteral("INSERT INTO DEquiComb (IdEst, Equipo, Renglon, Porc)"
                                       " VALUES (12, ?, ?, ?)"),
                        {equipo, ++renglon, Monto(p)});
}

// A residue of Datos or DatosRE1 with its kilos (nullptr: empty) and constituents.
void Residuo(const char* tabla, int residuo, const char* kilos,
             std::initializer_list<const char*> masas) {
    // The table name is spliced into the statement, so only "Datos" or "DatosRE1" are meant here;
    // a null `kilos` binds an empty value, which leaves Cantidad NULL.
    M().BaseE->exec(QStringLiteral("INSERT INTO %1 (IdEst, IdResiduo, Cantidad) VALUES (12, ?, ?)")
                        .arg(QLatin1String(tabla)),
                    {residuo, kilos ? db::Value(Monto(kilos)) : db::Value()});
    // Constituents are numbered from 1 on each call, so two residues may both have constituent 1
    // without clashing.
    int n = 0;
    for (const char* m : masas)
        M().BaseE->exec(QStringLiteral("INSERT INTO Constituyentes (IdEst, IdResiduo,"
                                       " IdConstituyente, Masa) VALUES (12, ?, ?, ?)"),
                        {residuo, ++n, Monto(m)});
}

// Takes the first column of each row, which holds the form code ("A", "E1", …), in list order.
QStringList Codigos(const ui::ListaVista* lista) {
    QStringList c;
    for (const QStringList& fila : lista->filas())
        c << fila.value(0);
    return c;
}

// Sets the mark on every item: items whose code is listed are checked and all others are
// unchecked, so an earlier marking never survives a call.
void Marca(ui::ListaVista* lista, const QStringList& codigos) {
    for (int i = 0; i < lista->cuenta(); ++i)
        lista->setMarcado(lista->item(i), codigos.contains(lista->item(i)->text(0)));
}

// The user's click on "Exportar a PDF" in the viewer of the request in the shared variables;
// false when the viewer or its button is missing.
bool ExportaDesdeElVisor() {
    // Builds a fresh viewer from the current request state. Callers run this inside a request
    // observer, where that state names the template being requested.
    FExhibeReporte visor;
    if (!visor.Form_Load())
        return false;
    // The tool bar is looked up by its object name and used without a null check; the export
    // action is matched by its visible text.
    for (QAction* a : visor.CRV1()->findChild<QToolBar*>(QStringLiteral("BarraVisor"))->actions())
        if (a->text() == u"Exportar a PDF") {
            // The callers inspect the written files right after this returns, so the export must
            // finish within trigger().
            a->trigger();
            return true;
        }
    return false;
}

} // namespace

// Each test starts from a freshly opened environment with establishment 12 current and its
// Establecimiento row in place; cleanup closes it again.
class TstImpresion : public QObject {
    Q_OBJECT

    test::EntornoApp entorno;
    // These hold the template names and destinations of the requests, in request order, as
    // recorded by the observer set in init; some tests replace that observer with their own.
    QStringList pedidos;
    QList<qint32> destinos;

private slots:
    void init() {
        QVERIFY(entorno.abre());
        Module1& m = M();
        m.IdEstActual = 12;
        m.RazonSocialActual = QStringLiteral("EMPRESA 'UNO'");
        m.PlantaActual = QStringLiteral("PLANTA NORTE");
        // The table row carries a different RazonSocial and Planta from the module fields set
        // above. Because formulariosPresentes expects "EMPRESA 'UNO'" on the labels, that test
        // shows the labels come from the module, not from this row.
        m.BaseE->exec(
            QStringLiteral("INSERT INTO Establecimiento (IdEst, CUIT, RazonSocial, Planta)"
                           " VALUES (12, '20-12345678/6', 'EMPRESA', 'PLANTA')"));
        pedidos.clear();
        destinos.clear();
        // Every request is expected to select on AEstablecimiento. A failing QCOMPARE only leaves
        // this lambda, but it still marks the test as failed.
        ObservaReportes([this](const SolicitudReporte& s) {
            pedidos << s.nombre;
            destinos << s.destino;
            QCOMPARE(s.tabla, QStringLiteral("AEstablecimiento"));
        });
    }
    void cleanup() {
        // The observer is removed before the environment closes, so no later request reaches a
        // lambda bound to this test's fields.
        ObservaReportes({});
        entorno.cierra();
    }

    // Only A for an establishment with nothing else; each form by its main table.
    void formulariosPresentes() {
        FImpresion p;
        QVERIFY(p.Carga());
        // With no rows in any other base, only form A is listed, so A needs no data of its own.
        QCOMPARE(Codigos(p.LV1), QStringList{"A"});
        QCOMPARE(p.Label2_0->text(), QStringLiteral("EMPRESA 'UNO'"));
        QCOMPARE(p.Label2_1->text(), QStringLiteral("PLANTA NORTE"));

        Module1& m = M();
        // One row in each main table of B, C and F is enough to make those forms present.
        m.BaseB->exec(QStringLiteral("INSERT INTO BGenerales (IdEst) VALUES (12)"));
        m.BaseC->exec(QStringLiteral("INSERT INTO CEstablecimiento (IdEst) VALUES (12)"));
        m.BaseF->exec(QStringLiteral("INSERT INTO FDeclaracion (IdEst, IdAparato) VALUES (12, 1)"));
        // Rows of another establishment count for nothing.
        m.BaseD->exec(QStringLiteral("INSERT INTO DEquipo (IdEst, Equipo) VALUES (13, 1)"));
        Equipo(1, {}); // no fuels: passes
        Equipo(2, {"33.3333", "33.3333", "33.3334"});
        // 0 kilos and no constituents sum to 0 on both sides, so the residue passes; the one below
        // passes because 2.5 + 5 = 7.5.
        Residuo("Datos", 1, "0", {});
        Residuo("DatosRE1", 2, "7.5", {"2.5", "5"});
        FImpresion q;
        QVERIFY(q.Carga());
        QCOMPARE(q.LV1->filas(),
                 (QList<QStringList>{{"A", " ", "Formulario General"},
                                     {"B", " ", "Formulario Base de Categorización"},
                                     {"C", " ", "Formulario Resumen Impacto Ambiental"},
                                     {"D", " ", "Formulario Emisiones Gaseosas"},
                                     {"E", " ", "Formulario Residuos Especiales Industriales"},
                                     {"E1", " ", "Formulario Residuos Especiales NO Industriales"},
                                     {"F", " ", "Formulario Aparatos Sometidos a Presión"}}));
        // After loading, no form is marked; the user has to choose.
        for (int i = 0; i < q.LV1->cuenta(); ++i)
            QVERIFY(!q.LV1->marcado(q.LV1->item(i)));
        // Column 1 holds only a blank and has width 0, so it is hidden.
        QCOMPARE(q.LV1->anchoTwips(1), 0);

        // The disk screen builds the same rows but for the wording of E1.
        FGeneraDisco g;
        // Row 5 is E1, counting A, B, C, D, E, E1 from index 0.
        QVERIFY(g.Carga());
        QCOMPARE(Codigos(g.LV1), Codigos(q.LV1));
        QCOMPARE(g.LV1->item(5)->text(2),
                 QStringLiteral("Formulario Residuos Especiales No Industriales"));
    }

    // Each failing equipment and residue has its own titled message, in order;
    // only the failing form is left out.
    void chequeos() {
        // Equipment 3 sums to 50 + 49.99 = 99.99 and fails, equipment 1 sums to 100 and passes,
        // and equipment 2 sums to 60 and fails. They are inserted as 3, 1, 2, yet 2 is expected
        // first.
        Equipo(3, {"50", "49.99"});
        Equipo(1, {"100"});
        Equipo(2, {"60"});
        // Here 5 kilos face a constituent sum of 0; the next residue has 10 kilos against 4 + 5 =
        // 9.
        Residuo("Datos", 4, "5", {});          // no constituents, 5 kilos: fails
        Residuo("Datos", 2, "10", {"4", "5"}); // fails
        Residuo("Datos", 3, nullptr, {"1"});   // empty kilos: never reported
        Residuo("DatosRE1", 1, "0", {});       // passes
        ui::CapturaMensajes c;
        // Equipment in the order the query gives them (by number), residues by number.
        c.espera(QStringLiteral("LOS PORCENTAJES DE LOS COMBUSTIBLES, NO SUMAN EL 100% EN EL "
                                "EQUIPO Nº 2"),
                 kGaseosas);
        c.espera(QStringLiteral("LOS PORCENTAJES DE LOS COMBUSTIBLES, NO SUMAN EL 100% EN EL "
                                "EQUIPO Nº 3"),
                 kGaseosas);
        c.espera(QStringLiteral("NO COINCIDE LA SUMA DE LOS KILOS Y LOS CONSTITUYENTES EN EL "
                                "RESIDUO Nº 2"),
                 kResiduos);
        c.espera(QStringLiteral("NO COINCIDE LA SUMA DE LOS KILOS Y LOS CONSTITUYENTES EN EL "
                                "RESIDUO Nº 4"),
                 kResiduos);
        // The checks and their messages happen while the list is loaded, before any button is
        // pressed.
        FGeneraDisco g;
        QVERIFY(g.Carga());
        QVERIFY2(c.ok(), qPrintable(c.informe()));
        // D drops out for its failing equipment and E for its Datos residues. B, C and F have no
        // rows in this test, and E1 passes because its only residue is balanced.
        QCOMPARE(Codigos(g.LV1), (QStringList{"A", "E1"}));
    }

    // `especiales` encodes BRNEsp rows as tokens: the first letter is Tipo and the rest is
    // Especial, with "null" meaning an empty value. So "O1 O0 S0 Snull" gives four rows, and only
    // the first has Especial 1, which makes B8E appear without B8SemiE.
    void plantillas_data() {
        QTest::addColumn<QStringList>("marcados");
        QTest::addColumn<QString>("especiales"); // Especial of the solid and semi-solid wastes
        QTest::addColumn<bool>("profesional");
        QTest::addColumn<QStringList>("esperados");
        // These B templates are requested in every B case; which of B8E, B8SemiE and B13 appear
        // depends on the special wastes and on the professional.
        const QStringList comunB{"B1", "B4", "B5", "B6", "B71", "B72", "B8NE"};
        QTest::newRow("B, un sólido especial, sin profesional")
            << QStringList{"B"} << "O1 O0 S0 Snull" << false
            << comunB + QStringList{"B8E", "B8SemiNE", "B9", "B10", "B11", "B12", "B14"};
        QTest::newRow("B sin residuos, con profesional")
            << QStringList{"B"} << "" << true
            << comunB + QStringList{"B8SemiNE", "B9", "B10", "B11", "B12", "B13", "B14"};
        QTest::newRow("B con varios especiales de ambos tipos")
            << QStringList{"B"} << "O1 O1 S1 S1" << false
            << comunB + QStringList{"B8E", "B8SemiNE", "B8SemiE", "B9", "B10", "B11", "B12", "B14"};
        QTest::newRow("E1 no pide los de E")
            << QStringList{"E1"} << "" << false << QStringList{"EC1", "EC2", "EC3"};
        QTest::newRow("E") << QStringList{"E"} << "" << false
                           << QStringList{"E1", "E2", "E3", "E4"};
        // Although marked as F, C, A, the requests follow the order of the list, A first.
        QTest::newRow("A, C y F en orden de lista")
            << QStringList{"F", "C", "A"} << "" << false
            << QStringList{"A1", "C1", "C2", "C4", "C7", "F1"};
        QTest::newRow("D") << QStringList{"D"} << "" << false
                           << QStringList{"D1", "D2", "D3", "D4", "D5", "D6"};
        // With nothing marked, no request is made.
        QTest::newRow("nada marcado") << QStringList{} << "" << false << QStringList{};
    }
    void plantillas() {
        QFETCH(QStringList, marcados);
        QFETCH(QString, especiales);
        QFETCH(bool, profesional);
        QFETCH(QStringList, esperados);
        Module1& m = M();
        m.BaseB->exec(QStringLiteral("INSERT INTO BGenerales (IdEst) VALUES (12)"));
        m.BaseC->exec(QStringLiteral("INSERT INTO CEstablecimiento (IdEst) VALUES (12)"));
        m.BaseF->exec(QStringLiteral("INSERT INTO FDeclaracion (IdEst, IdAparato) VALUES (12, 1)"));
        // Balanced equipment and residues keep D, E and E1 present, so marking them in the rows
        // above actually selects them.
        Equipo(1, {"100"});
        Residuo("Datos", 1, "0", {});
        Residuo("DatosRE1", 1, "0", {});
        int renglon = 0;
        for (const QString& e : especiales.split(u' ', Qt::SkipEmptyParts))
            m.BaseB->exec(QStringLiteral("INSERT INTO BRNEsp (IdEst, Tipo, Renglon, Especial)"
                                         " VALUES (12, ?, ?, ?)"),
                          {e.left(1), ++renglon,
                           e.mid(1) == u"null" ? db::Value() : db::Value(e.mid(1).toInt())});
        if (profesional)
            m.BaseB->exec(QStringLiteral("INSERT INTO BProfesional (IdEst) VALUES (12)"));

        FImpresion p;
        QVERIFY(p.Carga());
        Marca(p.LV1, marcados);
        // Option1_1 is the printer choice, seen as destination 1 in every request; Option1_0 below
        // gives destination 0.
        p.Option1_1->setChecked(true);
        // Button 0 makes the requests and leaves the screen open, so it can be pressed again;
        // button 1 closes it.
        p.Command1_Click(0);
        QCOMPARE(pedidos, esperados);
        QVERIFY(std::all_of(destinos.begin(), destinos.end(), [](qint32 d) { return d == 1; }));

        // Pressed again with the screen chosen: the same sequence, destination 0.
        pedidos.clear();
        destinos.clear();
        p.Option1_0->setChecked(true);
        p.Command1_Click(0);
        QCOMPARE(pedidos, esperados);
        QVERIFY(std::all_of(destinos.begin(), destinos.end(), [](qint32 d) { return d == 0; }));
        QVERIFY(!p.cerrada());
        p.Command1_Click(1);
        QVERIFY(p.cerrada());
    }

    // A template that is not there is told and the next request follows.
    void plantillaFaltante() {
        // Without an observer the requests reach the viewer, which reports each template it cannot
        // find.
        ObservaReportes({});
        M().BaseC->exec(QStringLiteral("INSERT INTO CEstablecimiento (IdEst) VALUES (12)"));
        FImpresion p;
        QVERIFY(p.Carga());
        Marca(p.LV1, {"C"});
        ui::CapturaMensajes c;
        for (const char* n : {"C1", "C2", "C4", "C7"})
            QFile::remove(M().RutaApp + QLatin1String(n) + QStringLiteral(".rpt"));
        // One message per missing template, in request order, shows that each failure lets the
        // next request go on.
        for (const char* n : {"C1", "C2", "C4", "C7"})
            c.espera(QStringLiteral("NO SE ENCUENTRA EL REPORTE %1%2.rpt")
                         .arg(M().RutaApp, QLatin1String(n)));
        p.Command1_Click(0);
        QVERIFY2(c.ok(), qPrintable(c.informe()));
    }

    // "Exportar a PDF" in the viewer of a request's second template asks once, for a folder,
    // and writes there every template of the request, numbered in the request's order and named
    // after form and template; the viewers still come one after another. Exported again, it asks
    // once before replacing: No leaves the files as they were, Yes writes them anew. A file that
    // cannot be replaced is told, naming it, and ends the export.
    void exportaPedido() {
        // With C and F present, plus A, the request holds six templates: A1, C1, C2, C4, C7 and
        // F1.
        Module1& m = M();
        m.BaseC->exec(QStringLiteral("INSERT INTO CEstablecimiento (IdEst) VALUES (12)"));
        m.BaseF->exec(QStringLiteral("INSERT INTO FDeclaracion (IdEst, IdAparato) VALUES (12, 1)"));
        QTemporaryDir destino;
        QStringList carpetasPedidas;
        report::InstalaDialogoCarpeta([&](QWidget*, const QString& titulo, const QString&) {
            carpetasPedidas << titulo;
            return destino.path();
        });
        // The files are numbered 1 to 6 in request order and named "Formulario <form> -
        // <template>.pdf".
        const QStringList esperados{"1 Formulario A - A1.pdf", "2 Formulario C - C1.pdf",
                                    "3 Formulario C - C2.pdf", "4 Formulario C - C4.pdf",
                                    "5 Formulario C - C7.pdf", "6 Formulario F - F1.pdf"};
        // This is C1's file, the one rewritten below to tell the No answer from the Yes answer.
        const QString viejo = destino.filePath(esperados[1]);
        const QString reemplazar = QStringLiteral("Ya existen 6 de los 6 archivos en la carpeta "
                                                  "%1.\r¿ Desea Reemplazarlos ?")
                                       .arg(destino.path());
        ObservaReportes([&](const SolicitudReporte& s) {
            pedidos << s.nombre;
            // The exports all run while C1's viewer is up, yet the files also cover A1, whose
            // viewer has already gone, and the templates still to come.
            if (s.nombre != u"C1")
                return;
            ui::CapturaMensajes c;
            QVERIFY(ExportaDesdeElVisor());
            QCOMPARE(carpetasPedidas,
                     QStringList{QStringLiteral("Exportar a PDF: carpeta de los 6 reportes")});
            QCOMPARE(QDir(destino.path()).entryList(QDir::Files | QDir::Hidden, QDir::Name),
                     esperados);
            for (const QString& archivo : esperados) {
                const QStringList paginas = test::TextoPdf(destino.filePath(archivo));
                QVERIFY2(!paginas.isEmpty(), qPrintable(archivo));
                // The text after the last space without ".pdf" is the template code, for example
                // "2 Formulario C - C1.pdf" gives "C1".
                const QString plantilla = archivo.section(u' ', -1).chopped(4);
                // The foot of its pages names the template.
                QVERIFY2(paginas.first().contains(
                             QRegularExpression(QStringLiteral(" - %1\\b").arg(plantilla))),
                         qPrintable(archivo + u'\n' + paginas.first()));
            }

            QFile f(viejo);
            QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
            f.write("anterior");
            f.close();
            // The false answer is No; the file must keep "anterior" afterwards.
            c.esperaPregunta(ui::TituloPrograma(), reemplazar, false);
            QVERIFY(ExportaDesdeElVisor());
            QVERIFY(f.open(QIODevice::ReadOnly));
            QCOMPARE(f.readAll(), QByteArray("anterior"));
            f.close();
            c.esperaPregunta(ui::TituloPrograma(), reemplazar, true);
            QVERIFY(ExportaDesdeElVisor());
            // The Yes answer rewrote the file as a PDF whose first page names C1.
            QVERIFY(test::TextoPdf(viejo).value(0).contains(QStringLiteral(" - C1 ")));

            // A folder where a file should go: the export stops there, told.
            QVERIFY(QFile::remove(destino.filePath(esperados[3])));
            QVERIFY(QDir(destino.path()).mkdir(esperados[3]));
            QVERIFY(QFile::remove(destino.filePath(esperados[4])));
            c.esperaPregunta(ui::TituloPrograma(),
                             QStringLiteral("Ya existen 5 de los 6 archivos en la carpeta "
                                            "%1.\r¿ Desea Reemplazarlos ?")
                                 .arg(destino.path()),
                             true);
            c.espera(QStringLiteral("NO SE PUEDE ESCRIBIR EL ARCHIVO %1")
                         .arg(destino.filePath(esperados[3])));
            QVERIFY(ExportaDesdeElVisor());
            QVERIFY(!QFile::exists(destino.filePath(esperados[4])));
            QVERIFY2(c.ok(), qPrintable(c.informe()));
            // The folder is asked for once per export: four exports, four prompts.
            QCOMPARE(carpetasPedidas.size(), 4);
        });
        FImpresion p;
        QVERIFY(p.Carga());
        Marca(p.LV1, {"A", "C", "F"});
        p.Command1_Click(0);
        report::InstalaDialogoCarpeta({});
        // Even while exporting, the viewers still came one per template, in request order.
        QCOMPARE(pedidos, (QStringList{"A1", "C1", "C2", "C4", "C7", "F1"}));
    }

    // A request of one template asks for a file, offered under the form's and the template's
    // name; a file that exists is replaced only when the user says so.
    void exportaUnaPlantilla() {
        // Only form A is present here, so the request holds the single template A1 and a file
        // dialog is used instead of a folder dialog.
        QTemporaryDir destino;
        const QString ruta = destino.filePath(QStringLiteral("formulario.pdf"));
        QStringList sugeridos;
        report::InstalaDialogoArchivo([&](QWidget*, const QString&, const QString& sugerido) {
            sugeridos << sugerido;
            return ruta;
        });
        ObservaReportes([&](const SolicitudReporte& s) {
            pedidos << s.nombre;
            ui::CapturaMensajes c;
            QVERIFY(ExportaDesdeElVisor());
            QVERIFY(test::TextoPdf(ruta).value(0).contains(QStringLiteral(" - A1 ")));
            // The second export finds the file from the first and asks; the answer is No.
            c.esperaPregunta(
                ui::TituloPrograma(),
                QStringLiteral("El archivo %1 ya existe.\r¿ Desea Reemplazarlo ?").arg(ruta),
                false);
            QVERIFY(ExportaDesdeElVisor());
            QVERIFY2(c.ok(), qPrintable(c.informe()));
        });
        FImpresion p;
        QVERIFY(p.Carga());
        Marca(p.LV1, {"A"});
        p.Command1_Click(0);
        report::InstalaDialogoArchivo({});
        QCOMPARE(pedidos, QStringList{"A1"});
        // Both times the dialog offers the form-and-template name in the home folder, not the path
        // chosen before.
        QCOMPARE(sugeridos, (QStringList{QDir::home().filePath("Formulario A - A1.pdf"),
                                         QDir::home().filePath("Formulario A - A1.pdf")}));
    }

    // The main menu's entries reach the screens by their registered names.
    void registro() {
        // The output screens are registered first; the menu then finds each by the name checked
        // here.
        RegistraPantallasSalida();
        for (const char* n : {"FImpresion", "FGeneraDisco", "FLecturaDisco"})
            QVERIFY2(ExistePantalla(QLatin1String(n)), n);
    }
};

QTEST_MAIN(TstImpresion)
#include "tst_impresion.moc"
