// Form B from B-7.2 to B-14 and the technical-information page, driven as a
// user would: fields filled, buttons pressed, rows and messages read back.

#include "tests/support/Entorno.h"

#include "app/Module1.h"
#include "app/ModuloSQL.h"
#include "forms/categorization/FArticulo9.h"
#include "forms/categorization/FB10.h"
#include "forms/categorization/FB11.h"
#include "forms/categorization/FB12.h"
#include "forms/categorization/FB13.h"
#include "forms/categorization/FB14.h"
#include "forms/categorization/FB71.h"
#include "forms/categorization/FB8.h"
#include "forms/categorization/FB81.h"
#include "forms/categorization/FB82.h"
#include "forms/categorization/FB9.h"
#include "pages/Diseno.h"
#include "platform/db/Database.h"
#include "platform/db/Recordset.h"
#include "platform/ui/Geometria.h"
#include "platform/ui/ListaVista.h"
#include "platform/ui/Mensajes.h"
#include "platform/ui/ParSiNo.h"
#include "tallix/TalEdit.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>

using namespace quorvel;
using quorvel::db::Currency;
using quorvel::db::Value;
using quorvel::test::Entorno;

namespace {

// The form B database of the environment, as in the shared header.
db::Database& B() {
    return *M().BaseB;
}

// One column of the establishment's row of a table (Null when there is none).
Value Lee(const QString& tabla, const QString& columna, const QString& donde = {}) {
    QString sql = QStringLiteral("SELECT %1 FROM %2 WHERE IdEst = 7").arg(columna, tabla);
    if (!donde.isEmpty())
        sql += QStringLiteral(" AND ") + donde;
    return B().scalar(sql);
}

// Counts rows of `tabla` matching `donde`, by default all of the establishment's rows.
qint64 Filas(const QString& tabla, const QString& donde = QStringLiteral("IdEst = 7")) {
    return test::Cuenta(B(), tabla, donde);
}

// The establishment as the first save of B-1 leaves it.
void FormularioBIniciado() {
    B().exec(QStringLiteral("INSERT INTO BGenerales (IdEst, SupTotal, SupAfectada) VALUES (7, "
                            "1000000, 1000000)"));
    CreaFormularioB();
    M().RsTrabajo.Close();
}

// The next screen a page asked for, as its type (nullptr: another type or none).
template <class T> std::unique_ptr<T> Siguiente(const ui::PantallaCadena& p) {
    auto s = p.creaSiguiente();
    if (auto* t = dynamic_cast<T*>(s.get())) {
        s.release();
        return std::unique_ptr<T>(t);
    }
    return nullptr;
}

// Column 0 of each top-level line, in list order, which is where the pages show the row numbers.
QStringList Numeros(const ui::ListaVista* lv) {
    QStringList n;
    for (int i = 0; i < lv->topLevelItemCount(); ++i)
        n << lv->topLevelItem(i)->text(0);
    return n;
}

bool TieneFoco(const QWidget* w) {
    const QWidget* f = QApplication::focusWidget();
    return f && (f == w || w->isAncestorOf(f));
}

// Composite boxes hand the keyboard to an inner widget, so the key goes to the focus proxy when
// one is set.
void Tecla(QWidget* w, Qt::Key k) {
    QWidget* destino = w->focusProxy() ? w->focusProxy() : w;
    QTest::keyClick(destino, k);
}

} // namespace

class TstFBSegunda : public QObject {
    Q_OBJECT
    test::Entorno entorno;

private slots:
    // Each test starts from the rows of B-1's first save.
    void init() {
        QVERIFY(entorno.abre());
        FormularioBIniciado();
    }
    void cleanup() { entorno.cierra(); }

    void paginasDeTexto_data();
    void paginasDeTexto();
    void paginaDeTextoSinFila_data();
    void paginaDeTextoSinFila();

    void b72Numeros();
    void b72Teclas();
    void b8Numeros();
    void listaLlena();
    void b8Chequeos_data();
    void b8Chequeos();
    void b8DondeComo();
    void b8TextoLibre();
    void b8SinFila();

    void b82();
    void b9();
    void b12();
    void b12Teclas();
    void b13SinFila();
    void b13ConFila();
    void b13Teclas();
    void articulo9();

    void cadenaCompleta();
    void capturas();
};

// ---- B-10, B-11, B-14 ---------------------------------------------------------------

void TstFBSegunda::paginasDeTexto_data() {
    QTest::addColumn<QString>("tabla");
    QTest::addColumn<int>("boton");
    QTest::addColumn<QString>("texto");
    QTest::addColumn<QString>("guardado");
    // Blanks at both ends go but the final line break stays: "  PLAN A\nPLAN B\n  " is stored as
    // "PLAN A\nPLAN B\n".
    QTest::newRow("B-10 adelante") << "BPlanes" << 1 << "  PLAN A\nPLAN B\n  "
                                   << "PLAN A\nPLAN B\n";
    QTest::newRow("B-11 atras") << "BProgParos" << 0 << "PAROS\n"
                                << "PAROS\n";
    // Blanks only store the empty text rather than Null.
    QTest::newRow("B-14 blancos") << "BNotas" << 1 << "    "
                                  << "";
}

// Both buttons save; blanks at the ends go, line breaks stay; blanks only
// store the empty text; the next visit shows what was saved.
void TstFBSegunda::paginasDeTexto() {
    QFETCH(QString, tabla);
    QFETCH(int, boton);
    QFETCH(QString, texto);
    QFETCH(QString, guardado);
    // Builds a fresh page for the table each time it is called, so the second page must read what
    // the first stored.
    auto crea = [&]() -> std::unique_ptr<PaginaDetalle> {
        if (tabla == QLatin1String("BPlanes"))
            return std::make_unique<FB10>();
        if (tabla == QLatin1String("BProgParos"))
            return std::make_unique<FB11>();
        return std::make_unique<FB14>();
    };
    ui::CapturaMensajes c;
    auto p = crea();
    QVERIFY(p->Carga());
    // The starting row's Detalle is Null, and the page shows it as an empty text.
    QVERIFY(p->Text1()->toPlainText().isEmpty()); // a Null Detalle shows empty
    p->Text1()->setPlainText(texto);
    // Button 0 is "<< Anterior" and button 1 "Siguiente >>"; each data row checks that its button
    // saves.
    p->Command1_Click(boton);
    QVERIFY2(c.ok(), qPrintable(c.informe()));
    QVERIFY(p->cerrada());
    QCOMPARE(Lee(tabla, QStringLiteral("Detalle")), Value(guardado));
    auto otra = crea();
    QVERIFY(otra->Carga());
    QCOMPARE(otra->Text1()->toPlainText(), guardado);

    // Where each button leads; "Terminar" ends the form.
    if (tabla == QLatin1String("BPlanes")) {
        // B-10 goes forward to B-11, and B-11 goes back to B-10.
        QVERIFY(Siguiente<FB11>(*p));
    } else if (tabla == QLatin1String("BProgParos")) {
        QVERIFY(Siguiente<FB10>(*p));
    } else {
        // On B-14 button 1 is labelled "Terminar" and no page follows it.
        QCOMPARE(p->Command1(1)->text(), QStringLiteral("Terminar"));
        QVERIFY(!p->tieneSiguiente());
    }
}

void TstFBSegunda::paginaDeTextoSinFila_data() {
    QTest::addColumn<QString>("tabla");
    QTest::addColumn<QString>("mensaje");
    QTest::newRow("B-10") << "BPlanes"
                          << "ERROR LECTURA PLANES";
    QTest::newRow("B-11") << "BProgParos"
                          << "ERROR LECTURA PROGRAMACION DE PAROS";
    QTest::newRow("B-14") << "BNotas"
                          << "ERROR LECTURA NOTAS";
}

void TstFBSegunda::paginaDeTextoSinFila() {
    QFETCH(QString, tabla);
    QFETCH(QString, mensaje);
    // Removes the rows of every establishment from the page's table.
    B().exec(QStringLiteral("DELETE FROM ") + tabla);
    std::unique_ptr<PaginaDetalle> p;
    if (tabla == QLatin1String("BPlanes"))
        p = std::make_unique<FB10>();
    else if (tabla == QLatin1String("BProgParos"))
        p = std::make_unique<FB11>();
    else
        p = std::make_unique<FB14>();
    ui::CapturaMensajes c;
    c.espera(mensaje);
    QVERIFY(!p->Carga());
    QVERIFY2(c.ok(), qPrintable(c.informe()));
    // A failed load does not add the missing row.
    QCOMPARE(Filas(tabla), 0);
}

// ---- B-7.2 ------------------------------------------------------------------------

// The lowest free number of the services alone: rows of B-7.1 ("P") and of
// another establishment take none of them; a freed number is given again and
// its line goes to the end.
void TstFBSegunda::b72Numeros() {
    // Three production rows of establishment 7 and a services row of establishment 8; the services
    // list must ignore all four when it numbers.
    for (int n = 1; n <= 3; ++n)
        B().exec(QStringLiteral("INSERT INTO BProcesos (IdEst, Tipo, Renglon, Proceso) VALUES "
                                "(7, 'P', ?, 'PRODUCCION')"),
                 {n});
    B().exec(QStringLiteral("INSERT INTO BProcesos (IdEst, Tipo, Renglon, Proceso) VALUES "
                            "(8, 'S', 1, 'OTRA PLANTA')"));
    ui::CapturaMensajes c;
    FB71 p;
    QVERIFY(p.Carga());
    // The list shows only services rows of establishment 7, so it starts empty.
    QCOMPARE(p.LV1()->topLevelItemCount(), 0);
    for (const char* nombre : {"CALDERA", "COMPRESOR", "TORRE"}) {
        p.Agrega();
        // While a row is being added both navigation buttons are hidden.
        QVERIFY(p.Command2(0)->isHidden() && p.Command2(1)->isHidden());
        // The surrounding blanks are trimmed, so the stored process is "CALDERA".
        p.Text1(0)->setText(QStringLiteral("  %1 ").arg(QLatin1String(nombre)));
        p.Text1(2)->setText(QStringLiteral("10 M3/H"));
        p.IntText1()->setText(QStringLiteral("1234,5"));
        p.Grabar();
    }
    QCOMPARE(Numeros(p.LV1()), (QStringList{"00001", "00002", "00003"}));
    QCOMPARE(Lee(QStringLiteral("BProcesos"), QStringLiteral("Proceso"),
                 QStringLiteral("Tipo = 'S' AND Renglon = 1")),
             Value("CALDERA"));
    QCOMPARE(Lee(QStringLiteral("BProcesos"), QStringLiteral("Caudal"),
                 QStringLiteral("Tipo = 'S' AND Renglon = 1")),
             Value("10 M3/H"));
    QCOMPARE(Lee(QStringLiteral("BProcesos"), QStringLiteral("CombCantidad"),
                 QStringLiteral("Tipo = 'S' AND Renglon = 1")),
             Value(Currency::fromRaw(12345000)));
    // The list shows the quantity with dot thousands and three decimals.
    QCOMPARE(p.LV1()->topLevelItem(0)->text(7), QStringLiteral("1.234,500"));

    // Delete 2, add: it gets 2 and is listed last.
    p.LV1_ItemClick(p.LV1()->topLevelItem(1));
    QVERIFY(!p.Command2(0)->isHidden());
    p.Elimina();
    p.Agrega();
    p.Text1(0)->setText(QStringLiteral("BOMBA"));
    p.Grabar();
    // The freed number 2 is the lowest free one, so the new row gets it, and its line is appended
    // last.
    QCOMPARE(Numeros(p.LV1()), (QStringList{"00001", "00003", "00002"}));
    // Deleting and adding services rows leaves the three production rows alone.
    QCOMPARE(Filas(QStringLiteral("BProcesos"), QStringLiteral("IdEst = 7 AND Tipo = 'P'")), 3);

    // Modifying keeps the number and moves the line to the end.
    p.LV1_ItemClick(p.LV1()->topLevelItem(0));
    p.Modifica();
    QVERIFY(!p.Command2(1)->isHidden());
    p.Text1(0)->setText(QStringLiteral("CALDERA NUEVA"));
    p.Grabar();
    QCOMPARE(Numeros(p.LV1()), (QStringList{"00003", "00002", "00001"}));

    // A blank process is refused; nothing changes.
    p.Agrega();
    p.Text1(0)->setText(QStringLiteral("   "));
    c.espera(QStringLiteral("DEBE TENER UN PROCESO INGRESADO"));
    p.Grabar();
    // The refused save keeps the page in add mode and writes nothing: three services rows remain.
    QCOMPARE(p.estado(), EditorRenglones::EnAlta);
    QCOMPARE(Filas(QStringLiteral("BProcesos"), QStringLiteral("IdEst = 7 AND Tipo = 'S'")), 3);
    QVERIFY2(c.ok(), qPrintable(c.informe()));

    // Leaving saves nothing; "<< Anterior" leads to B-7.1 and "Siguiente >>" to B-8.
    p.Command2_Click(1);
    // "Siguiente >>" leads to B-8 without saving anything else.
    QVERIFY(Siguiente<FB8>(p));
}

// Enter runs forward through the fields and from the last back to the
// first; Esc runs back and does nothing in the first.
void TstFBSegunda::b72Teclas() {
    FB71 p;
    QVERIFY(p.Carga());
    QVERIFY(test::Activa(&p));
    p.Agrega();
    QVERIFY(TieneFoco(p.Text1(0)));
    // Esc in the first field has nowhere to go back to, so the focus stays.
    Tecla(p.Text1(0), Qt::Key_Escape);
    QVERIFY(TieneFoco(p.Text1(0)));
    // The numeric box sits between the sixth and the seventh text in the Enter order; the modulo
    // checks that Enter in the last field wraps to the first.
    const QList<QWidget*> orden = {p.Text1(0), p.Text1(1), p.Text1(2),   p.Text1(3),
                                   p.Text1(4), p.Text1(5), p.IntText1(), p.Text1(6)};
    for (int i = 0; i < orden.size(); ++i) {
        Tecla(orden[i], Qt::Key_Return);
        QVERIFY2(TieneFoco(orden[(i + 1) % orden.size()]), qPrintable(QString::number(i)));
    }
    p.IntText1()->setFocus();
    // Esc goes back one field: from the numeric box to the sixth text.
    Tecla(p.IntText1(), Qt::Key_Escape);
    QVERIFY(TieneFoco(p.Text1(5)));
    // Typed letters turn into capitals.
    QTest::keyClicks(p.Text1(5), QStringLiteral("gas"));
    QCOMPARE(p.Text1(5)->text(), QStringLiteral("GAS"));
}

// ---- B-8, B-8.1 -------------------------------------------------------------------

// Numbers of the solids alone: the semi-solids, the services of B-7 and
// another establishment's rows take none.
void TstFBSegunda::b8Numeros() {
    // A semi-solid row of establishment 7 and a solids row of establishment 8; the solids list
    // must take numbers from neither.
    B().exec(QStringLiteral("INSERT INTO BRNEsp (IdEst, Tipo, Renglon, Composicion) VALUES (7, "
                            "'S', 1, 'BARRO'), (8, 'O', 1, 'OTRA')"));
    // Services rows of B-7 use another table and must not take numbers either.
    B().exec(QStringLiteral("INSERT INTO BProcesos (IdEst, Tipo, Renglon, Proceso) VALUES (7, "
                            "'S', 1, 'CALDERA'), (7, 'S', 2, 'TORRE')"));
    ui::CapturaMensajes c;
    FB8 p;
    QVERIFY(p.Carga());
    QCOMPARE(p.LV1()->topLevelItemCount(), 0);
    for (int i = 0; i < 3; ++i) {
        p.Agrega();
        p.Text1_0()->setText(QStringLiteral("PAPEL %1").arg(i));
        p.IntText1()->setText(QStringLiteral("10"));
        p.Grabar();
    }
    QCOMPARE(Numeros(p.LV1()), (QStringList{"00001", "00002", "00003"}));
    p.LV1_ItemClick(p.LV1()->topLevelItem(1));
    p.Elimina();
    p.Agrega();
    p.Text1_0()->setText(QStringLiteral("CARTON"));
    p.IntText1()->setText(QStringLiteral("5"));
    p.Grabar();
    // Number 2, freed by the deletion, goes to the new row, listed last.
    QCOMPARE(Numeros(p.LV1()), (QStringList{"00001", "00003", "00002"}));
    // B-8's rows are stored as Tipo 'O'.
    QCOMPARE(Lee(QStringLiteral("BRNEsp"), QStringLiteral("Composicion"),
                 QStringLiteral("Tipo = 'O' AND Renglon = 2")),
             Value("CARTON"));
    // The semi-solid row and the other establishment's row are still there.
    QCOMPARE(Filas(QStringLiteral("BRNEsp"), QStringLiteral("IdEst = 7 AND Tipo = 'S'")), 1);
    QCOMPARE(Filas(QStringLiteral("BRNEsp"), QStringLiteral("IdEst = 8")), 1);
    QVERIFY2(c.ok(), qPrintable(c.informe()));

    // The semi-solid page numbers its own rows from its own.
    FB81 s;
    // B-8.1 lists only Tipo 'S' rows, so the seeded BARRO row shows as 00001 and its next row gets
    // 00002.
    QVERIFY(s.Carga());
    QCOMPARE(Numeros(s.LV1()), QStringList{"00001"});
    s.Agrega();
    s.Text1_0()->setText(QStringLiteral("LODO"));
    s.IntText1()->setText(QStringLiteral("1"));
    s.Grabar();
    QCOMPARE(Numeros(s.LV1()), (QStringList{"00001", "00002"}));
    QVERIFY2(c.ok(), qPrintable(c.informe()));
}

// Every number in use: a new row is refused with a message and nothing
// stored is written over.
void TstFBSegunda::listaLlena() {
    // Fills numbers 1 to 500 of establishment 7's solids with a recursive query, each row named
    // 'R' plus its number.
    B().exec(QStringLiteral("WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE "
                            "i < 500) INSERT INTO BRNEsp (IdEst, Tipo, Renglon, Composicion, "
                            "Cantidad, Unidad, Especial, Donde, Como) SELECT 7, 'O', i, 'R' || i, "
                            "10000, 'Kg.', 0, 1, 0 FROM n"));
    FB8 p;
    QVERIFY(p.Carga());
    QCOMPARE(p.LV1()->topLevelItemCount(), 500);
    p.Agrega();
    p.Text1_0()->setText(QStringLiteral("UNO MAS"));
    p.IntText1()->setText(QStringLiteral("1"));
    ui::CapturaMensajes c;
    // With every number in use, saving a row is refused with this message.
    c.espera(QStringLiteral("NO SE PUEDEN INGRESAR MAS DE 500 RENGLONES"));
    p.Grabar();
    QVERIFY2(c.ok(), qPrintable(c.informe()));
    QCOMPARE(Filas(QStringLiteral("BRNEsp")), 500);
    QCOMPARE(Filas(QStringLiteral("BRNEsp"), QStringLiteral("Composicion = 'UNO MAS'")), 0);
    // Neither the table nor the list gained a row.
    QCOMPARE(p.LV1()->topLevelItemCount(), 500);
}

void TstFBSegunda::b8Chequeos_data() {
    QTest::addColumn<QString>("composicion");
    QTest::addColumn<QString>("cantidad");
    QTest::addColumn<int>("desmarca"); // 0 none, 1 "1. Propio", 2 "A. Incineración"
    QTest::addColumn<QString>("mensaje");
    // Blanks only count as no composition.
    QTest::newRow("composicion en blanco") << "   "
                                           << "1" << 0 << "DEBE TENER UNA COMPOSICIÓN INGRESADA";
    QTest::newRow("cantidad cero") << "PAPEL"
                                   << "0" << 0 << "DEBE INGRESAR UNA CANTIDAD MENSUAL";
    // A negative quantity is refused like zero.
    QTest::newRow("cantidad negativa") << "PAPEL"
                                       << "-3" << 0 << "DEBE INGRESAR UNA CANTIDAD MENSUAL";
    QTest::newRow("sin donde") << "PAPEL"
                               << "1" << 1 << "DEBE MARCAR UN CASILLERO 'DONDE'";
    QTest::newRow("sin como") << "PAPEL"
                              << "1" << 2 << "DEBE MARCAR UN CASILLERO 'COMO'";
}

void TstFBSegunda::b8Chequeos() {
    QFETCH(QString, composicion);
    QFETCH(QString, cantidad);
    QFETCH(int, desmarca);
    QFETCH(QString, mensaje);
    FB8 p;
    QVERIFY(p.Carga());
    p.Agrega();
    p.Text1_0()->setText(composicion);
    p.IntText1()->setText(cantidad);
    // A new row starts with the first box of each group ticked, so a click on it unticks it and
    // leaves that group empty.
    if (desmarca == 1)
        p.Check1(0)->click();
    if (desmarca == 2)
        p.Check2(0)->click();
    ui::CapturaMensajes c;
    c.espera(mensaje);
    p.Grabar();
    QVERIFY2(c.ok(), qPrintable(c.informe()));
    // A refused row keeps the page in add mode and writes nothing.
    QCOMPARE(p.estado(), EditorRenglones::EnAlta);
    QCOMPARE(Filas(QStringLiteral("BRNEsp")), 0);
}

// The boxes of each group tick one at a time; the row stores the ticked
// box's code and the list shows its digit and letter; a clicked line ticks
// them again.
void TstFBSegunda::b8DondeComo() {
    FB8 p;
    QVERIFY(p.Carga());
    p.Agrega();
    // The defaults of a new row: the first box of each group ticked, "Kg." and "NO".
    QVERIFY(p.Check1(0)->isChecked() && p.Check2(0)->isChecked());
    QCOMPARE(p.Combo1()->currentText(), QStringLiteral("Kg."));
    QCOMPARE(p.Combo2()->currentText(), QStringLiteral("NO"));
    p.Text1_0()->setText(QStringLiteral("VIRUTA"));
    p.IntText1()->setText(QStringLiteral("1234,5"));
    p.Check1(2)->click();
    // Ticking another box of a group unticks the one that was ticked.
    QVERIFY(!p.Check1(0)->isChecked());
    p.Check2(2)->click();
    p.Combo2()->setCurrentIndex(1);
    ui::CapturaMensajes c;
    p.Grabar();
    QVERIFY2(c.ok(), qPrintable(c.informe()));
    const QString donde = QStringLiteral("Tipo = 'O' AND Renglon = 1");
    // The third box of each group: "Donde" stores its position counted from 1 (3) and "Como"
    // counts from 0 (2); the list shows 3 and the letter C, with A for the first box.
    QCOMPARE(Lee(QStringLiteral("BRNEsp"), QStringLiteral("Donde"), donde), Value(3));
    QCOMPARE(Lee(QStringLiteral("BRNEsp"), QStringLiteral("Como"), donde), Value(2));
    // The second entry of Combo2, "SI", stores 1.
    QCOMPARE(Lee(QStringLiteral("BRNEsp"), QStringLiteral("Especial"), donde), Value(1));
    QCOMPARE(Lee(QStringLiteral("BRNEsp"), QStringLiteral("Unidad"), donde), Value("Kg."));
    QCOMPARE(Lee(QStringLiteral("BRNEsp"), QStringLiteral("Cantidad"), donde),
             Value(Currency::fromRaw(12345000)));
    QTreeWidgetItem* linea = p.LV1()->topLevelItem(0);
    QCOMPARE(linea->text(2), QStringLiteral("1.234,500"));
    QCOMPARE(linea->text(4), QStringLiteral("SI"));
    QCOMPARE(linea->text(5), QStringLiteral("3"));
    QCOMPARE(linea->text(6), QStringLiteral("C"));

    // Reopened, the list comes from the table; a click copies the line back.
    FB8 otra;
    QVERIFY(otra.Carga());
    linea = otra.LV1()->topLevelItem(0);
    QCOMPARE(linea->text(4), QStringLiteral("SI"));
    QCOMPARE(linea->text(5), QStringLiteral("3"));
    QCOMPARE(linea->text(6), QStringLiteral("C"));
    // Clicking the line copies its values back into the boxes and combos.
    otra.LV1_ItemClick(linea);
    QVERIFY(otra.Check1(2)->isChecked() && !otra.Check1(0)->isChecked());
    QVERIFY(otra.Check2(2)->isChecked() && !otra.Check2(0)->isChecked());
    QCOMPARE(otra.Combo2()->currentText(), QStringLiteral("SI"));
    QCOMPARE(otra.Text1_0()->text(), QStringLiteral("VIRUTA"));
}

// The free text is saved by either navigation button, a row being changed
// never is.
void TstFBSegunda::b8TextoLibre() {
    // One stored solids row, for the test to change and leave.
    B().exec(QStringLiteral("INSERT INTO BRNEsp (IdEst, Tipo, Renglon, Composicion, Cantidad, "
                            "Unidad, Especial, Donde, Como) VALUES (7, 'O', 1, 'PAPEL', 10000, "
                            "'Kg.', 0, 1, 0)"));
    ui::CapturaMensajes c;
    {
        FB8 p;
        QVERIFY(p.Carga());
        QVERIFY(p.Text1_1()->toPlainText().isEmpty());
        p.LV1_ItemClick(p.LV1()->topLevelItem(0));
        p.Modifica();
        p.Text1_0()->setText(QStringLiteral("CAMBIADO"));
        p.Text1_1()->setPlainText(QStringLiteral("  COMPOST\n  "));
        // Leaving forward while the row is being changed goes to B-8.1.
        p.Command2_Click(1);
        QVERIFY(Siguiente<FB81>(p));
    }
    // The free text is trimmed at both ends but keeps its line break, and is stored in the general
    // row of Tipo 'O'.
    QCOMPARE(
        Lee(QStringLiteral("BRNEspGral"), QStringLiteral("Cuales"), QStringLiteral("Tipo = 'O'")),
        Value("COMPOST\n"));
    // The change to the row was dropped.
    QCOMPARE(Lee(QStringLiteral("BRNEsp"), QStringLiteral("Composicion")), Value("PAPEL"));
    {
        FB81 s;
        QVERIFY(s.Carga());
        s.Text1_1()->setPlainText(QStringLiteral("ENTIERRO"));
        // B-8.1 going back leads to B-8 and saves its own free text in the Tipo 'S' row.
        s.Command2_Click(0);
        QVERIFY(Siguiente<FB8>(s));
        FB8 p;
        QVERIFY(p.Carga());
        // B-8's text is untouched by B-8.1's save.
        QCOMPARE(p.Text1_1()->toPlainText(), QStringLiteral("COMPOST\n"));
    }
    QCOMPARE(
        Lee(QStringLiteral("BRNEspGral"), QStringLiteral("Cuales"), QStringLiteral("Tipo = 'S'")),
        Value("ENTIERRO"));
    QVERIFY2(c.ok(), qPrintable(c.informe()));
}

void TstFBSegunda::b8SinFila() {
    // Only the semi-solids' general row is removed, so B-8 still loads.
    B().exec(QStringLiteral("DELETE FROM BRNEspGral WHERE Tipo = 'S'"));
    ui::CapturaMensajes c;
    FB8 p;
    QVERIFY(p.Carga());
    FB81 s;
    c.espera(QStringLiteral("ERROR LECTURA RESIDUOS NO ESPECIALES SEMISOLIDOS"));
    QVERIFY(!s.Carga());
    // The solids' row gone while its page is open: leaving shows the message
    // and ends the chain.
    B().exec(QStringLiteral("DELETE FROM BRNEspGral"));
    c.espera(QStringLiteral("ERROR LECTURA RESIDUOS NO ESPECIALES SOLIDOS"));
    p.Command2_Click(1);
    QVERIFY(p.cerrada());
    QVERIFY(!p.tieneSiguiente());
    QVERIFY2(c.ok(), qPrintable(c.informe()));
}

// ---- B-8.2 ------------------------------------------------------------------------

void TstFBSegunda::b82() {
    ui::CapturaMensajes c;
    {
        // A new row holds 0: "NO". Both buttons rewrite what is shown.
        FB82 p;
        QVERIFY(p.Carga());
        // Under a bare title bar of its own, that nothing can drag.
        QVERIFY(p.windowFlags() & Qt::FramelessWindowHint);
        QCOMPARE(p.findChild<QLabel*>(QStringLiteral("LabelTitulo"))->y(), AltoBarraVacia(&p));
        QCOMPARE(p.height(), ui::TamanoTwips(5415, 3480).height() + AltoBarraVacia(&p));
        // The new row holds 0, which shows as "NO".
        QVERIFY(p.Check1()->no()->isChecked() && !p.Check1()->si()->isChecked());
        p.Check1()->si()->click();
        QVERIFY(!p.Check1()->no()->isChecked());
        // Button 1 leads to B-9 and stores the ticked "SI" as 1.
        p.Command1_Click(1);
        QVERIFY(Siguiente<FB9>(p));
        QCOMPARE(Lee(QStringLiteral("BGenerales"), QStringLiteral("PresentoRE")), Value(1));
    }
    {
        // Unanswered: the message, nothing saved, the focus stays where it was.
        FB82 p;
        QVERIFY(p.Carga());
        // The second page reads back the 1 just stored.
        QVERIFY(p.Check1()->si()->isChecked());
        QVERIFY(test::Activa(&p));
        // A click on the ticked "SI" unticks it, leaving the pair unanswered.
        p.Check1()->si()->click();
        p.Check1()->no()->setFocus();
        c.espera(QStringLiteral("DEBE CONTESTAR A LA PREGUNTA POR SI o POR NO"));
        p.Command1_Click(0);
        // The refused exit keeps the page open, and the stored value is still 1.
        QVERIFY(!p.cerrada());
        QVERIFY(TieneFoco(p.Check1()->no()));
        QCOMPARE(Lee(QStringLiteral("BGenerales"), QStringLiteral("PresentoRE")), Value(1));
        p.Check1()->no()->click();
        p.Command1_Click(0);
        // Button 0 leads back to B-8.1 and stores "NO" as 0.
        QVERIFY(Siguiente<FB81>(p));
        QCOMPARE(Lee(QStringLiteral("BGenerales"), QStringLiteral("PresentoRE")), Value(0));
    }
    {
        // An empty column shows "SI".
        B().exec(QStringLiteral("UPDATE BGenerales SET PresentoRE = NULL"));
        FB82 p;
        QVERIFY(p.Carga());
        QVERIFY(p.Check1()->si()->isChecked());
    }
    // Without a general row the page cannot load.
    B().exec(QStringLiteral("DELETE FROM BGenerales"));
    c.espera(QStringLiteral("ERROR LECTURA ARCHIVO GENERAL"));
    FB82 p;
    QVERIFY(!p.Carga());
    QVERIFY2(c.ok(), qPrintable(c.informe()));
}

// ---- B-9 --------------------------------------------------------------------------

void TstFBSegunda::b9() {
    ui::CapturaMensajes c;
    {
        // The new row: zeros in each box's own decimals, "No", empty texts.
        FB9 p;
        QVERIFY(p.Carga());
        // Each box shows zero with its own number of decimals: three, two and none.
        QCOMPARE(p.IntText1(0)->Text(), QStringLiteral("0,000"));
        QCOMPARE(p.IntText1(1)->Text(), QStringLiteral("0,00"));
        QCOMPARE(p.IntText1(9)->Text(), QStringLiteral("0"));
        QVERIFY(p.Check1()->no()->isChecked());
        // Unanswered: the message, nothing saved, the focus stays.
        QVERIFY(test::Activa(&p));
        // A click on the ticked "No" leaves the pair unanswered.
        p.Check1()->no()->click();
        p.Text1(1)->setFocus();
        c.espera(QStringLiteral("DEBE CONTESTAR SI POSEE METALES PESADOS"));
        p.Command1_Click(1);
        QVERIFY(!p.cerrada());
        // The refused exit keeps the focus on the text that held it.
        QVERIFY(TieneFoco(p.Text1(1)));
        // Anything the boxes accept is stored: a pH of 15, a negative flow.
        p.IntText1(0)->setText(QStringLiteral("-2,5"));
        p.IntText1(1)->setText(QStringLiteral("15"));
        p.IntText1(9)->setText(QStringLiteral("1999"));
        p.Text1(0)->setPlainText(QStringLiteral("  PLOMO\nCROMO  "));
        p.Text1(1)->setPlainText(QStringLiteral("ARROYO "));
        // Answering "No" again does not clear the metals text: it is stored as typed, trimmed.
        p.Check1()->no()->click(); // metals typed with "No" are kept all the same
        p.Command1_Click(0);
        QVERIFY(Siguiente<FB82>(p));
    }
    QCOMPARE(Lee(QStringLiteral("BLiquidos"), QStringLiteral("Caudal")),
             Value(Currency::fromRaw(-25000)));
    QCOMPARE(Lee(QStringLiteral("BLiquidos"), QStringLiteral("ph")),
             Value(Currency::fromUnits(15)));
    QCOMPARE(Lee(QStringLiteral("BLiquidos"), QStringLiteral("Metales")), Value(0));
    // Blanks at both ends are trimmed; the inner line break stays.
    QCOMPARE(Lee(QStringLiteral("BLiquidos"), QStringLiteral("Cuales")), Value("PLOMO\nCROMO"));
    QCOMPARE(Lee(QStringLiteral("BLiquidos"), QStringLiteral("Vuelco")), Value("ARROYO"));
    {
        FB9 p;
        QVERIFY(p.Carga());
        QCOMPARE(p.IntText1(9)->Text(), QStringLiteral("1999"));
        QCOMPARE(p.IntText1(0)->Text(), QStringLiteral("-2,500"));
        // The answer changed here must not reach the table, because the row is deleted before the
        // save.
        p.Check1()->si()->click();
        // The row gone while the page is open: the message, nothing saved,
        // the page closes and no other page opens.
        B().exec(QStringLiteral("DELETE FROM BLiquidos"));
        c.espera(QStringLiteral("ERROR LECTURA EFLUENTES LIQUIDOS"));
        p.Command1_Click(1);
        QVERIFY(p.cerrada());
        QVERIFY(!p.tieneSiguiente());
    }
    // With the row gone the page no longer loads.
    c.espera(QStringLiteral("ERROR LECTURA EFLUENTES LIQUIDOS"));
    FB9 p;
    QVERIFY(!p.Carga());
    QVERIFY2(c.ok(), qPrintable(c.informe()));
}

// ---- B-12 -------------------------------------------------------------------------

void TstFBSegunda::b12() {
    ui::CapturaMensajes c;
    {
        // The blank row: "No" everywhere (a Null flag reads "No"), texts empty;
        // a stored 1 reads "Si".
        B().exec(QStringLiteral("UPDATE BPlanos SET UbiEqui = NULL, DiagProc = 1"));
        FB12 p;
        QVERIFY(p.Carga());
        QVERIFY(p.Check(1)->no()->isChecked());
        QVERIFY(p.Check(2)->si()->isChecked());
        for (int n = 3; n <= 7; ++n)
            QVERIFY(p.Check(n)->no()->isChecked());
        // The first unanswered pair in screen order is the one reported.
        p.Check(7)->no()->click();
        p.Check(3)->no()->click();
        c.espera(QStringLiteral("DEBE MARCAR SI o NO CROQUIS DE PUNTOS DE GENERACION DE RESIDUOS"));
        p.Command1_Click(1);
        QVERIFY(!p.cerrada());
        p.Check(3)->si()->click();
        // Clicking the empty pair's "No" ticks it again.
        p.Check(7)->no()->click();
        // This text is stored exactly as typed, blanks included, unlike the texts of the other
        // pages.
        p.Text1(0)->setText(QStringLiteral("  FOJA 3 "));
        p.Text1(3)->setText(QStringLiteral("PLANO ELECTRICO"));
        p.Command1_Click(0);
        // On B-12 button 0 leads to B-11.
        QVERIFY(Siguiente<FB11>(p));
    }
    // The Null flag is stored as 0, the "No" the page showed.
    QCOMPARE(Lee(QStringLiteral("BPlanos"), QStringLiteral("UbiEqui")), Value(0));
    QCOMPARE(Lee(QStringLiteral("BPlanos"), QStringLiteral("DiagProc")), Value(1));
    QCOMPARE(Lee(QStringLiteral("BPlanos"), QStringLiteral("GenResid")), Value(1));
    QCOMPARE(Lee(QStringLiteral("BPlanos"), QStringLiteral("UbiPlanta")), Value(0));
    QCOMPARE(Lee(QStringLiteral("BPlanos"), QStringLiteral("UbiEquiArch")), Value("  FOJA 3 "));
    QCOMPARE(Lee(QStringLiteral("BPlanos"), QStringLiteral("OtrosPlanos")),
             Value("PLANO ELECTRICO"));
    // A text never touched is stored as the empty text, not Null.
    QCOMPARE(Lee(QStringLiteral("BPlanos"), QStringLiteral("DiagProcArch")), Value(""));
    {
        FB12 p;
        QVERIFY(p.Carga());
        p.Command1_Click(1);
        // Button 1 leads to B-13.
        QVERIFY(Siguiente<FB13>(p));
    }
    B().exec(QStringLiteral("DELETE FROM BPlanos"));
    c.espera(QStringLiteral("ERROR LECTURA PLANOS"));
    FB12 p;
    QVERIFY(!p.Carga());
    QVERIFY2(c.ok(), qPrintable(c.informe()));
}

void TstFBSegunda::b12Teclas() {
    FB12 p;
    QVERIFY(p.Carga());
    QVERIFY(test::Activa(&p));
    p.Text1(0)->setFocus();
    Tecla(p.Text1(0), Qt::Key_Escape);
    QVERIFY(TieneFoco(p.Text1(0)));
    // Enter moves through the eight texts and wraps from the last to the first.
    for (int i = 0; i < 8; ++i) {
        Tecla(p.Text1(i), Qt::Key_Return);
        QVERIFY(TieneFoco(p.Text1((i + 1) % 8)));
    }
    p.Text1(5)->setFocus();
    Tecla(p.Text1(5), Qt::Key_Escape);
    // Esc moves back one text.
    QVERIFY(TieneFoco(p.Text1(4)));
    QTest::keyClicks(p.Text1(4), QStringLiteral("foja "));
    // Typed letters turn into capitals; the trailing blank is kept.
    QCOMPARE(p.Text1(4)->text(), QStringLiteral("FOJA "));
}

// ---- B-13 -------------------------------------------------------------------------

void TstFBSegunda::b13SinFila() {
    ui::CapturaMensajes c;
    {
        // No row, no surname: whatever else was typed or unticked is dropped,
        // nothing is checked and nothing written.
        FB13 p;
        QVERIFY(p.Carga());
        // With no row the page opens in add mode, reported as -1.
        QCOMPARE(M().ModoAlta, qint16(-1));
        for (int n = 1; n <= 6; ++n)
            QVERIFY(p.Check(n)->no()->isChecked());
        // A surname of blanks counts as none: with no row and no surname the page writes nothing
        // and checks nothing.
        p.Text1(0)->setText(QStringLiteral("   "));
        p.Text1(2)->setText(QStringLiteral("INGENIERO"));
        p.Check(4)->no()->click();
        p.Command1_Click(1);
        // Button 1 leads to B-14 even though the fourth pair was left unanswered.
        QVERIFY(Siguiente<FB14>(p));
        QCOMPARE(Filas(QStringLiteral("BProfesional")), 0);
    }
    {
        // A surname: the pairs are checked in order, the first empty one reported.
        FB13 p;
        QVERIFY(p.Carga());
        p.Text1(0)->setText(QStringLiteral("  PEREZ "));
        p.Check(4)->no()->click();
        // Pairs 4 and 1 are left unanswered; the first message names pair 1.
        p.Check(1)->no()->click();
        c.espera(QStringLiteral("DEBE INDICAR SI ESTA INSCRIPTO EN LA V.L.Q."));
        p.Command1_Click(1);
        p.Check(1)->si()->click();
        // Pair 1 is answered, so the next refusal names pair 4.
        c.espera(QStringLiteral("DEBE INDICAR SI PRESENTÓ DECLARACIÓN DE RESIDUOS ESPECIALES"));
        p.Command1_Click(0);
        QVERIFY(!p.cerrada());
        // Both refused exits wrote nothing.
        QCOMPARE(Filas(QStringLiteral("BProfesional")), 0);
        p.Check(4)->no()->click();
        p.Text1(11)->setText(QStringLiteral("4444-5555  "));
        p.Command1_Click(0);
        // With every pair answered, button 0 stores the row and leads to B-12.
        QVERIFY(Siguiente<FB12>(p));
    }
    QCOMPARE(Filas(QStringLiteral("BProfesional")), 1);
    // The surname is trimmed, while the telephone keeps its trailing blanks.
    QCOMPARE(Lee(QStringLiteral("BProfesional"), QStringLiteral("Apellido")), Value("PEREZ"));
    QCOMPARE(Lee(QStringLiteral("BProfesional"), QStringLiteral("Telefono")), Value("4444-5555  "));
    // Texts never typed are stored as empty texts, not Null.
    QCOMPARE(Lee(QStringLiteral("BProfesional"), QStringLiteral("Nombre")), Value(""));
    QCOMPARE(Lee(QStringLiteral("BProfesional"), QStringLiteral("NroInscripto")), Value(""));
    QCOMPARE(Lee(QStringLiteral("BProfesional"), QStringLiteral("InscVlq")), Value(1));
    QCOMPARE(Lee(QStringLiteral("BProfesional"), QStringLiteral("ResEsp")), Value(0));
    QVERIFY2(c.ok(), qPrintable(c.informe()));
}

void TstFBSegunda::b13ConFila() {
    // A stored row with a 0, a Null, a 1 and a 2 among its flags, to show how each value reads.
    B().exec(QStringLiteral("INSERT INTO BProfesional (IdEst, Apellido, InscVlq, EfGas, Categ, "
                            "ResEsp, ASP, ImpAmb) VALUES (7, 'GOMEZ', 0, NULL, 1, 2, 0, 0)"));
    ui::CapturaMensajes c;
    FB13 p;
    QVERIFY(p.Carga());
    // With a row the page opens in modify mode, reported as 0.
    QCOMPARE(M().ModoAlta, qint16(0));
    // 0 reads "No"; 1, Null or any other value "Si".
    QVERIFY(p.Check(1)->no()->isChecked());
    QVERIFY(p.Check(2)->si()->isChecked());
    QVERIFY(p.Check(3)->si()->isChecked());
    QVERIFY(p.Check(4)->si()->isChecked());
    // A blanked surname passes once the row exists; the row stays.
    p.Text1(0)->clear();
    // The blank surname is not refused now that the row exists.
    p.Command1_Click(0);
    QVERIFY2(c.ok(), qPrintable(c.informe()));
    QVERIFY(Siguiente<FB12>(p));
    QCOMPARE(Filas(QStringLiteral("BProfesional")), 1);
    QCOMPARE(Lee(QStringLiteral("BProfesional"), QStringLiteral("Apellido")), Value(""));
    // Saving writes what the boxes show: the Null and the 2 come back as 1.
    QCOMPARE(Lee(QStringLiteral("BProfesional"), QStringLiteral("EfGas")), Value(1));
    QCOMPARE(Lee(QStringLiteral("BProfesional"), QStringLiteral("ResEsp")), Value(1));
}

void TstFBSegunda::b13Teclas() {
    FB13 p;
    QVERIFY(p.Carga());
    QVERIFY(test::Activa(&p));
    p.Text1(0)->setFocus();
    Tecla(p.Text1(0), Qt::Key_Escape);
    QVERIFY(TieneFoco(p.Text1(0)));
    // Enter moves through the sixteen texts and wraps from the last to the first.
    for (int i = 0; i < 16; ++i) {
        Tecla(p.Text1(i), Qt::Key_Return);
        QVERIFY2(TieneFoco(p.Text1((i + 1) % 16)), qPrintable(QString::number(i)));
    }
    p.Text1(9)->setFocus();
    Tecla(p.Text1(9), Qt::Key_Escape);
    // Esc moves back one text.
    QVERIFY(TieneFoco(p.Text1(8)));
}

// ---- Technical information ---------------------------------------------------------------

void TstFBSegunda::articulo9() {
    ui::CapturaMensajes c;
    {
        c.espera(QStringLiteral("ERROR LECTURA RIESGOS DE RESIDUOS (Aplicación del Articulo 9)"));
        FArticulo9 p;
        // Without a BRiesgos row the page does not load and does not add the row.
        QVERIFY(!p.Carga());
        QCOMPARE(Filas(QStringLiteral("BRiesgos")), 0);
    }
    // A row with the Toxicas flag, liquid type 1 and gaseous type 0.
    B().exec(QStringLiteral("INSERT INTO BRiesgos (IdEst, Toxicas, TipoLiquido, TipoGaseoso) "
                            "VALUES (7, 1, 1, 0)"));
    {
        FArticulo9 p;
        QVERIFY(p.Carga());
        QVERIFY(p.Check1(4)->isChecked());
        // The ticked box of each group is the one whose index equals the stored type.
        QVERIFY(p.Check2(1)->isChecked() && p.Check3(0)->isChecked());
        // Ticking a liquids box clears the others of its group only.
        p.Check2(2)->click();
        QVERIFY(!p.Check2(1)->isChecked() && p.Check3(0)->isChecked());
        // Both groups empty: only the liquids' message.
        p.Check2(2)->click();
        p.Check3(0)->click();
        c.espera(QStringLiteral("DEBE SELECCIONAR UN TIPO DE LIQUIDOS"));
        // With both groups empty only the liquids' message shows.
        p.Command1_Click(1);
        p.Check2(2)->click();
        c.espera(QStringLiteral("DEBE SELECCIONAR UN TIPO DE GASEOSO"));
        // With liquids answered, the gaseous group's message shows and the page stays open.
        p.Command1_Click(0);
        QVERIFY(!p.cerrada());
        p.Check3(0)->click();
        // Unticks Toxicas and ticks Check1(8), which the stored REspecial below reflects.
        p.Check1(4)->click();
        p.Check1(8)->click();
        p.Command1_Click(0);
        // Button 0 leads to B-9 and button 1 to B-10.
        QVERIFY(Siguiente<FB9>(p));
    }
    // The liquid type stored is the index of the ticked box, 2.
    QCOMPARE(Lee(QStringLiteral("BRiesgos"), QStringLiteral("TipoLiquido")), Value(2));
    QCOMPARE(Lee(QStringLiteral("BRiesgos"), QStringLiteral("TipoGaseoso")), Value(0));
    QCOMPARE(Lee(QStringLiteral("BRiesgos"), QStringLiteral("REspecial")), Value(1));
    // The sum of the nine other flags, read as one expression, is 0, so only REspecial is set.
    QCOMPARE(Lee(QStringLiteral("BRiesgos"),
                 QStringLiteral("Inflamable + RQuimica + Teratog + Carcinog + Toxicas + Corrosiva "
                                "+ Infecciosa + Mutag + Radioactiva")),
             Value(0));
    FArticulo9 p;
    QVERIFY(p.Carga());
    p.Command1_Click(1);
    QVERIFY(Siguiente<FB10>(p));
    QVERIFY2(c.ok(), qPrintable(c.informe()));
}

// ---- The chain ------------------------------------------------------------------------

// From B-7.2 to B-14 by "Siguiente >>", every page opening on the rows of
// the first save of B-1, and "Terminar" ending the form.
void TstFBSegunda::cadenaCompleta() {
    ui::CapturaMensajes c;
    std::unique_ptr<ui::PantallaCadena> p = std::make_unique<FB71>();
    QStringList vistas;
    while (p) {
        QVERIFY2(p->Carga(), qPrintable(p->objectName()));
        vistas << p->objectName();
        // List pages go forward with Command2 index 1, record pages with Command1 index 1.
        if (auto* lista = dynamic_cast<EditorRenglones*>(p.get()))
            lista->Command2_Click(1);
        else if (auto* pagina = dynamic_cast<PaginaRegistro*>(p.get())) {
            // B-13 writes a row only when given a surname, hence the one BProfesional row checked
            // at the end.
            if (auto* b13 = dynamic_cast<FB13*>(pagina))
                b13->Text1(0)->setText(QStringLiteral("LOPEZ"));
            pagina->Command1_Click(1);
        }
        QVERIFY2(p->cerrada(), qPrintable(p->objectName()));
        // The chain ends when B-14's "Terminar" offers no next screen.
        p = p->creaSiguiente();
    }
    QVERIFY2(c.ok(), qPrintable(c.informe()));
    QCOMPARE(vistas, (QStringList{"FB71", "FB8", "FB81", "FB82", "FB9", "FB10", "FB11", "FB12",
                                  "FB13", "FB14"}));
    QCOMPARE(Filas(QStringLiteral("BProfesional")), 1);
}

// Pictures of a few pages for a person to look at, written only when
// QUORVEL_CAPTURAS names a folder (run under a real display server).
void TstFBSegunda::capturas() {
    // The test is skipped unless the variable names a folder.
    const QString carpeta = qEnvironmentVariable("QUORVEL_CAPTURAS");
    if (carpeta.isEmpty())
        QSKIP("QUORVEL_CAPTURAS not set");
    FuentesClasicas(); // the faces the program shows its pages in
    // Cantidad is written as the raw stored integer, 12345000 for 1234,5.
    B().exec(QStringLiteral("INSERT INTO BRNEsp (IdEst, Tipo, Renglon, Composicion, Cantidad, "
                            "Unidad, Especial, Donde, Como) VALUES (7, 'O', 1, 'PAPEL', 12345000, "
                            "'Kg.', 1, 3, 2)"));
    // Activates the window and waits 200 ms so it is painted before it is grabbed and saved under
    // `nombre` in the folder.
    auto guarda = [&](QWidget& w, const char* nombre) {
        QVERIFY(test::Activa(&w));
        QTest::qWait(200);
        QVERIFY(w.grab().save(carpeta + QLatin1Char('/') + QLatin1String(nombre)));
    };
    FB8 b8;
    QVERIFY(b8.Carga());
    guarda(b8, "FB8.png");
    b8.Agrega();
    guarda(b8, "FB8_alta.png");
    FB12 b12;
    QVERIFY(b12.Carga());
    guarda(b12, "FB12.png");
    FB13 b13;
    QVERIFY(b13.Carga());
    guarda(b13, "FB13.png");
    FB9 b9;
    QVERIFY(b9.Carga());
    guarda(b9, "FB9.png");
    FB82 b82;
    QVERIFY(b82.Carga());
    guarda(b82, "FB82.png");
    FArticulo9 a9;
    // The row is inserted after the page is built but before Carga, which is what reads it.
    B().exec(QStringLiteral("INSERT INTO BRiesgos (IdEst) VALUES (7)"));
    QVERIFY(a9.Carga());
    guarda(a9, "FArticulo9.png");
    FB71 b71;
    QVERIFY(b71.Carga());
    b71.Agrega();
    guarda(b71, "FB71_alta.png");
}

QTEST_MAIN(TstFBSegunda)
#include "tst_fb_segunda.moc"
