// Form E1's residue list: the checks of "Grabar" with the form's own texts,
// the two rows a new residue writes (and the leftover DatosRE2 row that ends
// the program before anything is written), the rows a deletion takes, the
// combos kept for the next residue, navigation while modifying, the keys
// with the category list, and the chain from the N.C.A. page into the
// residue's constituents.

#include "tests/forms/waste_nonindustrial/Comun1.h"

#include "complexity/FEC12.h"
#include "forms/waste_industrial/ListaMarcable.h"
#include "forms/waste_nonindustrial/FEC2.h"
#include "forms/waste_nonindustrial/FEC22.h"
#include "forms/waste_nonindustrial/FEC23.h"
#include "forms/waste_nonindustrial/FEC3.h"
#include "platform/ui/ListaVista.h"
#include "platform/ui/Mensajes.h"
#include "tallix/TalEdit.h"

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>

using namespace quorvel;
using quorvel::test::Columna;
using quorvel::test::Constituyente;
using quorvel::test::Cuenta;
using quorvel::test::Insumo;
using quorvel::test::ResiduoE1;

namespace {

db::Database& E() {
    return *M().BaseE;
}

void Texto(QWidget* w, const QString& t) {
    if (auto* l = qobject_cast<QLineEdit*>(w))
        l->setText(t);
    else
        qobject_cast<QPlainTextEdit*>(w)->setPlainText(t);
}

// A residue that passes every check.
void LlenaValido(FEC2& p) {
    p.Combo1()->setCurrentIndex(1); // ESPECIAL
    p.Text1_0()->setText(QStringLiteral("Y3 - Y12"));
    Texto(p.Text1(1), QStringLiteral("  ACEITES USADOS "));
    p.Combo2()->setCurrentIndex(2); // Líquido
    p.IntText1(0)->setText(QStringLiteral("0,300"));
    p.IntText1(1)->setText(QStringLiteral("0,900"));
    Texto(p.Text1(2), QStringLiteral(" TALLER "));
    Texto(p.Text1(3), QString());
    Texto(p.Text1(4), QStringLiteral("   "));
}

qint64 Filas(const QString& tabla, int residuo) {
    return Cuenta(E(), tabla, QStringLiteral("IdEst = 7 AND IdResiduo = ?"), {residuo});
}

} // namespace

class TstFEC2 : public QObject {
    Q_OBJECT
    test::Entorno entorno;

private slots:
    void init() { QVERIFY(entorno.abre()); }
    void cleanup() { entorno.cierra(); }

    void chequeos_data();
    void chequeos();
    void nuevoResiduo();
    void textosAlLargoDeSuColumna();
    void segunFilas_data();
    void segunFilas();
    void escrituraEnUnaTransaccion();
    void todosLosNumerosUsados();
    void eliminaEnCascada();
    void combosConservados();
    void navegacion_data();
    void navegacion();
    void teclasYCategorias();
    void cajasTrasLaLista_data();
    void cajasTrasLaLista();
    void cadenaDesdeNCA();
};

void TstFEC2::chequeos_data() {
    QTest::addColumn<int>("caso");
    QTest::addColumn<QString>("mensaje");
    QTest::newRow("nada elegido")
        << 0 << "DEBE SELECCIONAR UNA DESCRIPCIÓN DEL RESIDUO (ESPECIAL ó NO ESPECIAL";
    QTest::newRow("no especial con categorias")
        << 1 << "NO PUEDE TENER CATEGORIAS UN RESIDUO NO ESPECIAL";
    QTest::newRow("especial sin categorias") << 2 << "DEBE TENER CATEGORIAS UN RESIDUO ESPECIAL";
    QTest::newRow("sin estado") << 3 << "DEBE SELECCIONAR UN ESTADO DEL RESIDUO";
    QTest::newRow("densidad 0") << 4 << "LA DENSIDAD NO PUEDE SER NEGATIVA O CERO";
    QTest::newRow("kilos 0") << 5 << "LOS KILOS NO PUEDEN SER NEGATIVOS O CERO";
    QTest::newRow("kilos negativos") << 6 << "LOS KILOS NO PUEDEN SER NEGATIVOS O CERO";
    QTest::newRow("identificacion en blanco") << 7 << "DEBE INGRESAR UNA DESCRIPCIÓN DEL RESIDUO";
    QTest::newRow("sin sitio") << 8 << "DEBE INGRESAR EL SITIO DE GENERACIÓN DEL RESIDUO";
}

// Each check fails alone, the earlier ones hiding the later ones (a zero
// density is reported before zero kilos). Nothing is written.
void TstFEC2::chequeos() {
    QFETCH(int, caso);
    QFETCH(QString, mensaje);
    FEC2 p;
    QVERIFY(p.Carga());
    p.Command1_Click(0);
    if (caso != 0)
        LlenaValido(p);
    switch (caso) {
    case 1:
        p.Combo1()->setCurrentIndex(0);
        break;
    case 2:
        p.Text1_0()->setText(QStringLiteral(" "));
        break;
    case 3:
        p.Combo2()->setCurrentIndex(-1);
        p.IntText1(1)->setText(QStringLiteral("0"));
        break;
    case 4:
        p.IntText1(1)->setText(QStringLiteral("0"));
        p.IntText1(0)->setText(QStringLiteral("0"));
        break;
    case 5:
        p.IntText1(0)->setText(QStringLiteral("0"));
        Texto(p.Text1(1), QString());
        break;
    case 6:
        p.IntText1(0)->setText(QStringLiteral("-0,001"));
        break;
    case 7:
        Texto(p.Text1(1), QStringLiteral("  "));
        Texto(p.Text1(2), QString());
        break;
    case 8:
        Texto(p.Text1(2), QStringLiteral(" "));
        break;
    default:
        break;
    }
    ui::CapturaMensajes c;
    c.espera(mensaje);
    p.Command1_Click(3);
    QVERIFY2(c.ok(), qPrintable(c.informe()));
    QVERIFY(!p.cerrada());
    QCOMPARE(p.estado(), EditorRenglones::EnAlta);
    QCOMPARE(Cuenta(E(), QStringLiteral("DatosRE1")), 0);
    QCOMPARE(Cuenta(E(), QStringLiteral("DatosRE2")), 0);
}

// A new residue: every column of its DatosRE1 row (empty texts stored
// empty), its DatosRE2 row holding the keys alone, the shared variables, and
// its constituents next with its number and identification.
void TstFEC2::nuevoResiduo() {
    ResiduoE1(1, QStringLiteral("NO ESPECIAL"), 10000, QStringLiteral("UNO"));
    E().exec(QStringLiteral("UPDATE DatosRE1 SET Contenedor = NULL"));
    FEC2 p;
    QVERIFY(p.Carga());
    QCOMPARE(p.LabelTitulo()->text(), QStringLiteral("E1-2  Residuos Especiales y No Especiales"));
    QCOMPARE(p.Command2(0)->text(), QStringLiteral("<<Anterior"));
    QCOMPARE(p.Command2(1)->text(), QStringLiteral("Siguiente>>"));
    QCOMPARE(p.LV1()->filas(), (QList<QStringList>{{"00001", "NO ESPECIAL", "", "UNO", "Líquido",
                                                    "1,000", "1,200", "TALLER", " ", "REJILLA"}}));

    p.Command1_Click(0);
    LlenaValido(p);
    p.Combo1()->setCurrentIndex(0);
    p.Text1_0()->clear();
    ui::CapturaMensajes c;
    p.Command1_Click(3);
    QVERIFY2(c.ok(), qPrintable(c.informe()));
    QVERIFY(p.cerrada());

    db::Recordset rs;
    rs.open(E(), QStringLiteral("SELECT * FROM DatosRE1 WHERE IdEst = 7 AND IdResiduo = 2"));
    QCOMPARE(rs.RecordCount(), 1);
    QCOMPARE(rs.field("Descripcion").toText(), QStringLiteral("NO ESPECIAL"));
    QCOMPARE(rs.field("Estado").toText(), QStringLiteral("Líquido"));
    QCOMPARE(rs.field("Detalle").toText(), QStringLiteral("ACEITES USADOS"));
    QCOMPARE(rs.field("Cantidad").toCurrency(), db::Currency::fromRaw(3000));
    QCOMPARE(rs.field("Densidad").toCurrency(), db::Currency::fromRaw(9000));
    QCOMPARE(rs.field("Sitio").toText(), QStringLiteral("TALLER"));
    for (const char* vacia : {"Categorias", "Contenedor", "Vertido"}) {
        QVERIFY2(!rs.field(QLatin1String(vacia)).isNull(), vacia);
        QCOMPARE(rs.field(QLatin1String(vacia)).toText(), QString());
    }
    rs.Close();
    rs.open(E(), QStringLiteral("SELECT * FROM DatosRE2 WHERE IdEst = 7 AND IdResiduo = 2"));
    QCOMPARE(rs.RecordCount(), 1);
    for (const char* sinValor : {"Tecnologia", "Empresa", "Disposicion", "DispoFinal", "Otros"})
        QVERIFY2(rs.field(QLatin1String(sinValor)).isNull(), sinValor);
    rs.Close();

    Module1& m = M();
    QCOMPARE(m.IdResiduoActual, 2);
    QCOMPARE(m.DetalleResiduoActual, QStringLiteral("  ACEITES USADOS "));
    QCOMPARE(m.IndiceEstado, QStringLiteral("2"));
    QCOMPARE(m.ModoAlta, -1);
    auto siguiente = p.creaSiguiente();
    auto* fec22 = qobject_cast<FEC22*>(siguiente.get());
    QVERIFY(fec22);
    QVERIFY(fec22->Carga());
    QCOMPARE(fec22->Label3(0)->text(), QStringLiteral("Residuo Nº 002"));
    QCOMPARE(fec22->Label3(1)->text(), QStringLiteral("  ACEITES USADOS "));
}

// The site and the container take no more than their columns hold, typed
// as a user types them, and the row then saves.
void TstFEC2::textosAlLargoDeSuColumna() {
    FEC2 p;
    QVERIFY(p.Carga());
    QVERIFY(test::Activa(&p));
    p.Command1_Click(0);
    LlenaValido(p);
    const QString largo(300, QLatin1Char('X'));
    for (int i : {2, 3}) {
        auto* caja = qobject_cast<QLineEdit*>(p.Text1(i));
        caja->clear();
        caja->setFocus();
        QTest::keyClicks(caja, largo);
        QCOMPARE(caja->text(), largo.left(255));
    }
    ui::CapturaMensajes c;
    p.Command1_Click(3);
    QVERIFY2(c.ok(), qPrintable(c.informe()));
    QVERIFY(p.cerrada());
    db::Recordset rs;
    rs.open(E(), QStringLiteral("SELECT * FROM DatosRE1 WHERE IdEst = 7 AND IdResiduo = 1"));
    QCOMPARE(rs.field("Sitio").toText(), largo.left(255));
    QCOMPARE(rs.field("Contenedor").toText(), largo.left(255));
}

void TstFEC2::segunFilas_data() {
    QTest::addColumn<bool>("nuevo");
    QTest::addColumn<bool>("conRE1");
    QTest::addColumn<bool>("conRE2");
    QTest::addColumn<bool>("termina");
    QTest::addColumn<qint64>("re2");
    QTest::newRow("nuevo, DatosRE2 sobrante") << true << false << true << true << qint64(1);
    QTest::newRow("modificado sin DatosRE2") << false << true << false << false << qint64(0);
    QTest::newRow("modificado, DatosRE1 desaparecida")
        << false << false << false << false << qint64(1);
    QTest::newRow("modificado, solo DatosRE2 queda") << false << false << true << true << qint64(1);
}

// Whether the save adds the DatosRE2 row follows whether it adds the DatosRE1
// row, not the button pressed. A DatosRE2 row that is already there for a
// DatosRE1 row to be added ends the program before anything is written.
void TstFEC2::segunFilas() {
    QFETCH(bool, nuevo);
    QFETCH(bool, conRE1);
    QFETCH(bool, conRE2);
    QFETCH(bool, termina);
    QFETCH(qint64, re2);
    if (!nuevo)
        ResiduoE1(1, QStringLiteral("NO ESPECIAL"), 10000, QStringLiteral("VIEJO"));
    FEC2 p;
    QVERIFY(p.Carga());
    if (nuevo) {
        p.Command1_Click(0);
        LlenaValido(p);
    } else {
        p.LV1_ItemClick(p.LV1()->item(0));
        p.Command1_Click(1);
        LlenaValido(p);
    }
    E().exec(QStringLiteral("DELETE FROM DatosRE1"));
    E().exec(QStringLiteral("DELETE FROM DatosRE2"));
    if (conRE1)
        E().exec(QStringLiteral("INSERT INTO DatosRE1 (IdEst, IdResiduo, Detalle) VALUES (7, 1, "
                                "'VIEJO')"));
    if (conRE2)
        E().exec(QStringLiteral("INSERT INTO DatosRE2 (IdEst, IdResiduo) VALUES (7, 1)"));

    ui::CapturaMensajes c;
    if (termina)
        c.esperaTerminacion(QStringLiteral("ERROR LECTURA RE2, YA EXISTE"));
    p.Command1_Click(3);
    QVERIFY2(c.ok(), qPrintable(c.informe()));
    QCOMPARE(c.terminado(), termina);
    QCOMPARE(p.cerrada(), !termina);
    QCOMPARE(Filas(QStringLiteral("DatosRE2"), 1), re2);
    if (termina) {
        QCOMPARE(Filas(QStringLiteral("DatosRE1"), 1), 0);
    } else {
        QCOMPARE(Filas(QStringLiteral("DatosRE1"), 1), 1);
        QCOMPARE(Columna("DatosRE1", "Detalle", 1).toText(), QStringLiteral("ACEITES USADOS"));
        QCOMPARE(M().ModoAlta, conRE1 ? 0 : -1);
    }
}

// The two rows of a new residue are written together or not at all.
void TstFEC2::escrituraEnUnaTransaccion() {
    E().exec(QStringLiteral("CREATE TRIGGER NoRE2 BEFORE INSERT ON DatosRE2 BEGIN SELECT "
                            "RAISE(ABORT, 'DatosRE2 bloqueada'); END"));
    FEC2 p;
    QVERIFY(p.Carga());
    p.Command1_Click(0);
    LlenaValido(p);
    ui::CapturaMensajes c;
    p.Command1_Click(3);
    QCOMPARE(c.mensajes().size(), 1);
    QVERIFY2(c.textos().first().startsWith(QStringLiteral("ERROR AL GRABAR: ")),
             qPrintable(c.textos().first()));
    QVERIFY(!p.cerrada());
    QCOMPARE(Cuenta(E(), QStringLiteral("DatosRE1")), 0);
    QCOMPARE(p.NroUsado(1), 0);
    c.limpia();
}

// Every number in use: the new residue is refused and no row is replaced.
void TstFEC2::todosLosNumerosUsados() {
    {
        db::Transaction t(E());
        for (int n = 1; n <= 500; ++n)
            ResiduoE1(n, QStringLiteral("NO ESPECIAL"), 10000, QStringLiteral("VIEJO"));
        t.commit();
    }
    FEC2 p;
    QVERIFY(p.Carga());
    QCOMPARE(p.LV1()->cuenta(), 500);
    p.Command1_Click(0);
    LlenaValido(p);
    ui::CapturaMensajes c;
    c.espera(QStringLiteral("NO SE PUEDEN INGRESAR MAS DE 500 RESIDUOS"));
    p.Command1_Click(3);
    QVERIFY2(c.ok(), qPrintable(c.informe()));
    QVERIFY(!p.cerrada());
    QCOMPARE(Cuenta(E(), QStringLiteral("DatosRE1")), 500);
    QCOMPARE(Cuenta(E(), QStringLiteral("DatosRE2")), 500);
    QCOMPARE(Cuenta(E(), QStringLiteral("DatosRE1"), QStringLiteral("Detalle <> 'VIEJO'")), 0);
}

// Deleting a residue, without a question, takes its rows of the four residue
// tables and only its own; the next new residue takes its number with fresh
// rows.
void TstFEC2::eliminaEnCascada() {
    for (int n = 1; n <= 3; ++n) {
        ResiduoE1(n, QStringLiteral("NO ESPECIAL"), 10000);
        Constituyente(n, 1, 0, 10000);
        Insumo(n, 1);
    }
    E().exec(QStringLiteral("UPDATE DatosRE2 SET Empresa = 'TRATA SA'"));
    FEC2 p;
    QVERIFY(p.Carga());
    ui::CapturaMensajes c;
    p.LV1_ItemClick(p.LV1()->buscaNumero(2));
    QCOMPARE(p.Label2()->text(), QStringLiteral("002"));
    p.Command1_Click(2);
    QVERIFY2(c.ok(), qPrintable(c.informe()));
    for (const char* tabla : {"DatosRE1", "DatosRE2", "Constituyentes", "Insumos"}) {
        QCOMPARE(Filas(QLatin1String(tabla), 2), 0);
        QCOMPARE(Cuenta(E(), QLatin1String(tabla)), 2);
    }
    QCOMPARE(p.LV1()->cuenta(), 2);
    QCOMPARE(p.estado(), EditorRenglones::EnConsulta);

    p.Command1_Click(0);
    LlenaValido(p);
    p.Command1_Click(3);
    QVERIFY2(c.ok(), qPrintable(c.informe()));
    QCOMPARE(M().IdResiduoActual, 2);
    QVERIFY(Columna("DatosRE2", "Empresa", 2).isNull());
    QCOMPARE(Filas(QStringLiteral("Constituyentes"), 2), 0);
    QCOMPARE(Filas(QStringLiteral("Insumos"), 2), 0);
}

// "Agrega Residuo" clears the texts and numbers but keeps the description
// and state of the residue shown last; "Cancelar" writes nothing.
void TstFEC2::combosConservados() {
    ResiduoE1(1, QStringLiteral("ESPECIAL"), 10000, QStringLiteral("UNO"), QStringLiteral("Y1"));
    FEC2 p;
    QVERIFY(p.Carga());
    p.LV1_ItemClick(p.LV1()->item(0));
    QCOMPARE(qobject_cast<QLineEdit*>(p.Text1(3))->text(), QStringLiteral("TAMBOR"));
    QCOMPARE(qobject_cast<QPlainTextEdit*>(p.Text1(4))->toPlainText(), QStringLiteral("REJILLA"));
    p.Command1_Click(0);
    QCOMPARE(p.Combo1()->currentText(), QStringLiteral("ESPECIAL"));
    QCOMPARE(p.Combo2()->currentText(), QStringLiteral("Líquido"));
    QCOMPARE(p.Text1_0()->text(), QString());
    QCOMPARE(qobject_cast<QPlainTextEdit*>(p.Text1(1))->toPlainText(), QString());
    QCOMPARE(qobject_cast<QLineEdit*>(p.Text1(3))->text(), QString());
    QCOMPARE(p.IntText1(0)->Text(), QStringLiteral("0,000"));
    QCOMPARE(p.IntText1(1)->Text(), QStringLiteral("0,000"));
    QCOMPARE(p.Label2()->text(), QString());
    p.Combo2()->setCurrentIndex(3);
    p.Command1_Click(4);
    QCOMPARE(p.estado(), EditorRenglones::EnConsulta);
    QCOMPARE(Cuenta(E(), QStringLiteral("DatosRE1")), 1);
    p.Command1_Click(0);
    QCOMPARE(p.Combo2()->currentText(), QStringLiteral("Gaseoso"));
}

void TstFEC2::navegacion_data() {
    QTest::addColumn<int>("boton");
    QTest::addColumn<QString>("destino");
    QTest::newRow("<<Anterior") << 0 << "FEC12";
    QTest::newRow("Siguiente>>") << 1 << "FEC3";
}

// While a residue is modified its number and both navigation buttons stay;
// leaving by them saves nothing.
void TstFEC2::navegacion() {
    QFETCH(int, boton);
    QFETCH(QString, destino);
    ResiduoE1(4, QStringLiteral("NO ESPECIAL"), 10000, QStringLiteral("CUATRO"));
    FEC2 p;
    QVERIFY(p.Carga());
    p.LV1_ItemClick(p.LV1()->item(0));
    p.Command1_Click(1);
    QCOMPARE(p.estado(), EditorRenglones::EnModificacion);
    QVERIFY(!p.Command2(0)->isHidden());
    QVERIFY(!p.Command2(1)->isHidden());
    QCOMPARE(p.Label2()->text(), QStringLiteral("004"));
    Texto(p.Text1(1), QStringLiteral("CAMBIADO"));
    ui::CapturaMensajes c;
    p.Command2_Click(boton);
    QVERIFY2(c.ok(), qPrintable(c.informe()));
    QVERIFY(p.cerrada());
    QCOMPARE(p.creaSiguiente()->objectName(), destino);
    QCOMPARE(Columna("DatosRE1", "Detalle", 4).toText(), QStringLiteral("CUATRO"));

    // Adding hides them, as on every list.
    FEC2 q;
    QVERIFY(q.Carga());
    q.Command1_Click(0);
    QVERIFY(q.Command2(0)->isHidden());
    QVERIFY(q.Command2(1)->isHidden());
}

// Enter runs through the fields without a message or a line break; the
// category list opens from the description, hides the two number boxes while
// it is open and shows them again when Enter leaves it; the combos leave it
// open, the text boxes after it close it. Esc in a text box does nothing.
void TstFEC2::teclasYCategorias() {
    FEC2 p;
    QVERIFY(p.Carga());
    QVERIFY(test::Activa(&p));
    p.Command1_Click(0);
    QCOMPARE(QApplication::focusWidget(), p.Combo1());
    ui::CapturaMensajes c;
    QTest::keyClick(p.Combo1(), Qt::Key_Return);
    QVERIFY(p.Categorias()->abierta());
    QVERIFY(p.LV2()->hasFocus());
    QVERIFY(p.IntText1(0)->isHidden());
    QVERIFY(p.IntText1(1)->isHidden());
    p.LV2()->setMarcado(p.LV2()->item(4), true);
    QTest::keyClick(p.LV2(), Qt::Key_Return);
    QCOMPARE(p.Text1_0()->text(), QStringLiteral("Y5"));
    QVERIFY(!p.IntText1(0)->isHidden());
    QVERIFY(!p.IntText1(1)->isHidden());
    QVERIFY(p.Text1(1)->hasFocus());
    QVERIFY(!p.Categorias()->abierta());

    QWidget* orden[] = {p.Text1(1), p.Combo2(), p.IntText1(0), p.IntText1(1),
                        p.Text1(2), p.Text1(3), p.Text1(4),    p.Combo1()};
    for (int i = 0; i + 1 < 8; ++i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        QVERIFY2(orden[i + 1]->isAncestorOf(QApplication::focusWidget()) ||
                     orden[i + 1] == QApplication::focusWidget(),
                 qPrintable(QStringLiteral("after field %1").arg(i)));
    }
    QCOMPARE(qobject_cast<QPlainTextEdit*>(p.Text1(1))->toPlainText(), QString());
    QCOMPARE(qobject_cast<QPlainTextEdit*>(p.Text1(4))->toPlainText(), QString());
    p.Text1(3)->setFocus();
    QTest::keyClick(p.Text1(3), Qt::Key_Escape);
    QVERIFY(p.Text1(3)->hasFocus());
    QTest::keyClick(p.Text1(3), Qt::Key_A);
    QCOMPARE(qobject_cast<QLineEdit*>(p.Text1(3))->text(), QStringLiteral("A"));

    // A combo taking the focus leaves the list open; a text box closes it.
    p.Text1_0()->setFocus();
    QVERIFY(p.Categorias()->abierta());
    p.Combo2()->setFocus();
    QVERIFY(p.Categorias()->abierta());
    p.Text1(2)->setFocus();
    QVERIFY(!p.Categorias()->abierta());
    QVERIFY2(c.ok(), qPrintable(c.informe()));
    QVERIFY(c.mensajes().isEmpty());
}

// The two number boxes the open category list hides come back however the
// list closes: a click into a text box after it, or the end of the edit
// (hidden with the edit area, shown with it again).
void TstFEC2::cajasTrasLaLista_data() {
    QTest::addColumn<int>("campo"); // Text1(i) clicked; 0: Cancelar
    QTest::newRow("2.1.3 Identificación") << 1;
    QTest::newRow("2.1.7 Sitio") << 2;
    QTest::newRow("2.1.8 Contenedor") << 3;
    QTest::newRow("2.1.9 Punto de Vertido") << 4;
    QTest::newRow("Cancelar") << 0;
}

void TstFEC2::cajasTrasLaLista() {
    QFETCH(int, campo);
    FEC2 p;
    QVERIFY(p.Carga());
    QVERIFY(test::Activa(&p));
    p.Command1_Click(0);
    ui::CapturaMensajes c;
    QTest::mouseClick(p.Text1_0(), Qt::LeftButton);
    QVERIFY(p.Categorias()->abierta());
    QVERIFY(p.IntText1(0)->isHidden());
    QVERIFY(p.IntText1(1)->isHidden());
    if (campo > 0) {
        QWidget* caja = p.Text1(campo);
        if (auto* m = qobject_cast<QPlainTextEdit*>(caja))
            caja = m->viewport();
        QTest::mouseClick(caja, Qt::LeftButton);
        QVERIFY(!p.Categorias()->abierta());
    } else {
        p.Command1_Click(4);
        QVERIFY(!p.Categorias()->abierta());
        QVERIFY(p.IntText1(0)->isHidden());
        QVERIFY(p.IntText1(1)->isHidden());
        p.Command1_Click(0);
    }
    QVERIFY(p.IntText1(0)->isVisible());
    QVERIFY(p.IntText1(1)->isVisible());
    QVERIFY2(c.ok(), qPrintable(c.informe()));
}

// From the second N.C.A. page into the residue list, a residue saved there
// on to its constituents and back, as the chain navigator shows them.
void TstFEC2::cadenaDesdeNCA() {
    M().BaseE->exec(QStringLiteral("INSERT INTO NCA1 (IdEst, NCAER, NCARU, NCARI, NCADI, Zona) "
                                   "VALUES (7, 6, 1, 0, 0, 1)"));
    M().BaseA->exec(QStringLiteral(
        "INSERT INTO AMedio (IdEst, Agua, Gas, Cloacas, Electricidad) VALUES (7, 1, 1, 1, 1)"));
    QStringList vistas;
    int paso = 0;
    QString residuo;
    ui::CapturaMensajes c;
    ui::Cadena::FijaMuestra([&](QDialog& d) {
        vistas << d.objectName();
        ++paso;
        if (auto* fec12 = qobject_cast<FEC12*>(&d)) {
            if (paso == 1)
                fec12->Command2_Click(1);
            else
                d.reject();
        } else if (auto* fec2 = qobject_cast<FEC2*>(&d)) {
            if (paso == 2) {
                fec2->Command1_Click(0);
                LlenaValido(*fec2);
                fec2->Command1_Click(3);
            } else {
                fec2->Command2_Click(0);
            }
        } else if (auto* fec22 = qobject_cast<FEC22*>(&d)) {
            residuo = fec22->Label3(0)->text();
            fec22->Command2_Click(0);
        } else {
            d.reject();
        }
        return 0;
    });
    // FEC12 -> FEC2 (a residue saved) -> FEC22 -> FEC2 -> FEC12, then out.
    ui::Cadena::Ejecuta([] { return std::make_unique<FEC12>(); });
    QVERIFY2(c.ok(), qPrintable(c.informe()));
    QCOMPARE(vistas, (QStringList{"FEC12", "FEC2", "FEC22", "FEC2", "FEC12"}));
    QCOMPARE(residuo, QStringLiteral("Residuo Nº 001"));
    QCOMPARE(Filas(QStringLiteral("DatosRE1"), 1), 1);
    QCOMPARE(Filas(QStringLiteral("DatosRE2"), 1), 1);
}

QTEST_MAIN(TstFEC2)
#include "tst_fec2.moc"
