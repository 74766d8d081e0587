// The master file of pressure vessels, driven as a user does: the list at
// opening, the checks of Grabar in their order, adding, changing and deleting
// vessels, the numbering up to 10000, sorting by the first three columns, the
// field moves and the way on to the declaration.

#include "tests/forms/pressure/Usuario.h"
#include "tests/support/Entorno.h"

#include "app/Pantallas.h"
#include "forms/pressure/Aparato.h"
#include "forms/pressure/FF1.h"
#include "forms/pressure/FF2.h"
#include "forms/pressure/RegistraPantallas.h"
#include "platform/ui/DateBox.h"
#include "platform/ui/MaskEdBox.h"
#include "platform/ui/Mensajes.h"
#include "tallix/TalEdit.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>

using namespace quorvel;
using quorvel::db::Value;
using quorvel::test::ClickEncabezado;
using quorvel::test::ClickLinea;
using quorvel::test::ColumnaDe;
using quorvel::test::Cuenta;
using quorvel::test::F;
using quorvel::test::InsertaAparato;
using quorvel::test::Numeros;
using quorvel::test::Teclea;

namespace {

constexpr int kEst = test::Entorno::IdEst;
const QString kMaestro = QStringLiteral("FAparatos");
const QString kDeclaracion = QStringLiteral("FDeclaracion");

// The fields of a vessel that passes every check, typed as a user does.
void TecleaValido(AreaAparato& a) {
    Teclea(a.Text1[0], QStringLiteral("caldera de vapor"));
    Teclea(a.Text1[1], QStringLiteral("cv-1"));
    a.IntText1[0]->setText(QStringLiteral("1500"));
    a.IntText1[2]->setText(QStringLiteral("8,5"));
}

} // namespace

class TstFF1 : public QObject {
    Q_OBJECT
    test::Entorno entorno;
    std::unique_ptr<FF1> p;

    // The master file opened and on screen.
    void Abre() {
        p = std::make_unique<FF1>();
        QVERIFY(p->Carga());
        QVERIFY(test::Activa(p.get()));
    }
    QPushButton* Boton(int i) { return p->Command1(i); }
    void Pulsa(QPushButton* b) { QVERIFY2(test::Pulsa(b), qPrintable(b->text())); }

private slots:
    void init() { QVERIFY2(entorno.abre(), qPrintable(entorno.bases->error())); }
    void cleanup() {
        p.reset();
        entorno.cierra();
    }

    void registrada();
    void cargaLista();
    void chequeosEnOrden_data();
    void chequeosEnOrden();
    void agregaConValoresExactos();
    void registroDeNueveCifras();
    void numeroLibreMasBajo();
    void numeracionAlLimite_data();
    void numeracionAlLimite();
    void modificaABaja();
    void eliminaConDeclaracion_data();
    void eliminaConDeclaracion();
    void cancelarNoGraba();
    void lineaIlegible();
    void ordenPorColumna_data();
    void ordenPorColumna();
    void enterYEsc();
    void navegacion();
};

void TstFF1::registrada() {
    RegistraPantallasPresion();
    QVERIFY(ExistePantalla(QStringLiteral("FF1")));
}

// Every vessel of the establishment, none of another, in the list formats.
void TstFF1::cargaLista() {
    InsertaAparato(kMaestro, kEst, 1,
                   {{"Volumen", db::Currency::fromRaw(12345678900)},
                    {"Calef", db::Currency::fromRaw(25000)},
                    {"Registro", 12345},
                    {"Vencimiento", Value::fecha(QDate(2027, 3, 31))},
                    {"Expediente", "2001-123456/2002-01"}});
    InsertaAparato(kMaestro, kEst, 12, {{"Estado", 1}, {"Vencimiento", Value::fecha(0.0)}});
    InsertaAparato(kMaestro, kEst, 1000, {{"Expediente", ""}});
    InsertaAparato(kMaestro, 8, 2);
    Abre();
    const QList<QStringList> filas = p->LV1()->filas();
    QCOMPARE(filas.size(), 3);
    QCOMPARE(filas[0], (QStringList{"001", "CALDERA 1", "ID-1", "1.234.567,89", "2,50", "10,00",
                                    "12.345", "31/03/2027", "2001-123456/2002-01", "ALTA"}));
    QCOMPARE(filas[1], (QStringList{"012", "CALDERA 12", "ID-12", "1.000,00", "0,00", "10,00", "12",
                                    " ", " ", "BAJA"}));
    QCOMPARE(filas[2][0], QStringLiteral("1000"));
    QCOMPARE(filas[2][8], QString());
    QCOMPARE(p->estado(), EditorRenglones::EnConsulta);
    QVERIFY(p->LblExplica()->isVisible());
    QVERIFY(!p->area().Text1[0]->isVisible());
    for (int i : {1, 2, 3, 4})
        QVERIFY(!Boton(i)->isVisible());
    QVERIFY(p->Command2(0)->isVisible());
    QVERIFY(p->Command2(1)->isVisible());
}

// The checks run in the order of the fields; the first that fails is the one
// shown, nothing is saved, the state stays and the focus stays on Grabar.
void TstFF1::chequeosEnOrden_data() {
    QTest::addColumn<QString>("campo");
    QTest::addColumn<QString>("texto");
    QTest::addColumn<QString>("mensaje");
    QTest::newRow("denominación vacía") << "Text1_0"
                                        << ""
                                        << "DEBE INGRESAR UNA DENOMINACIÓN DEL APARATO";
    QTest::newRow("denominación en blanco") << "Text1_0"
                                            << "   "
                                            << "DEBE INGRESAR UNA DENOMINACIÓN DEL APARATO";
    QTest::newRow("identificación vacía") << "Text1_1"
                                          << ""
                                          << "DEBE INGRESAR UNA IDENTIFICACIÓN DEL APARATO";
    QTest::newRow("volumen y calef. en 0") << "IntText1_0"
                                           << "0"
                                           << "DEBE INGRESAR UN VALOR EN VOLUMEN O EN SUP.CALEF.";
    QTest::newRow("presión en 0") << "IntText1_2"
                                  << "0"
                                  << "DEBE INGRESAR UN VALOR EN PRESION DE TRABAJO";
    QTest::newRow("fecha a medias") << "DateText1_0"
                                    << "2512"
                                    << "LA FECHA ES INCORRECTA";
    QTest::newRow("fecha inexistente") << "DateText1_0"
                                       << "31042027"
                                       << "LA FECHA ES INCORRECTA";
    QTest::newRow("29 de febrero no bisiesto") << "DateText1_0"
                                               << "29022027"
                                               << "LA FECHA ES INCORRECTA";
    QTest::newRow("expediente de 15 dígitos") << "MaskEdBox1"
                                              << "123456789012345"
                                              << "EL NUMERO DE EXPEDIENTE NO ESTA COMPLETO";
    QTest::newRow("agrega de baja") << "Combo1"
                                    << "Baja"
                                    << "ESTA AGREGANDO UN APARATO QUE ESTA DE BAJA";
    // Negative amounts are not 0: a later check is the one that fails.
    QTest::newRow("presión negativa pasa") << "IntText1_2"
                                           << "-3"
                                           << "";
    QTest::newRow("sólo calef.") << "IntText1_1"
                                 << "5"
                                 << "";
}

void TstFF1::chequeosEnOrden() {
    QFETCH(QString, campo);
    QFETCH(QString, texto);
    QFETCH(QString, mensaje);
    Abre();
    Pulsa(Boton(0));
    AreaAparato& a = p->area();
    TecleaValido(a);
    QWidget* w = p->findChild<QWidget*>(campo);
    if (auto* n = qobject_cast<tallix::TalEdit*>(w)) {
        n->setText(texto);
        if (campo == u"IntText1_1")
            a.IntText1[0]->setText(QStringLiteral("0"));
    } else if (auto* c = qobject_cast<QComboBox*>(w)) {
        c->setCurrentIndex(c->findText(texto));
    } else if (auto* l = qobject_cast<QLineEdit*>(w)) {
        // Masked boxes are empty after Agrega; the texts are cleared first.
        if (!qobject_cast<ui::MaskEdBox*>(l))
            l->clear();
        Teclea(l, texto);
    }
    ui::CapturaMensajes c;
    if (!mensaje.isEmpty())
        c.espera(mensaje);
    Pulsa(Boton(3));
    QVERIFY2(c.ok(), qPrintable(c.informe()));
    if (mensaje.isEmpty()) {
        QCOMPARE(Cuenta(F(), kMaestro), 1);
        QCOMPARE(p->estado(), EditorRenglones::EnConsulta);
        return;
    }
    QCOMPARE(Cuenta(F(), kMaestro), 0);
    QCOMPARE(p->estado(), EditorRenglones::EnAlta);
    QVERIFY(Boton(3)->isVisible());
    QCOMPARE(QApplication::focusWidget(), Boton(3));
    QCOMPARE(p->LV1()->cuenta(), 0);
}

// What is typed is what is stored: amounts exactly, an empty date as Null, no
// file number as the empty text; the new line shows the boxes' texts.
void TstFF1::agregaConValoresExactos() {
    Abre();
    Pulsa(Boton(0));
    AreaAparato& a = p->area();
    QCOMPARE(QApplication::focusWidget(), a.Text1[0]);
    QCOMPARE(a.Label2->text(), QString());
    QVERIFY(!p->Command2(0)->isVisible());
    Teclea(a.Text1[0], QStringLiteral("  recipiente de aire  "));
    Teclea(a.Text1[1], QStringLiteral("ra-7"));
    Teclea(a.IntText1[0], QStringLiteral("1234567.89"));
    Teclea(a.IntText1[2], QStringLiteral("12,5"));
    Teclea(a.IntText1[3], QStringLiteral("12345"));
    Pulsa(Boton(3));
    QCOMPARE(Cuenta(F(), kMaestro), 1);
    QCOMPARE(ColumnaDe(kMaestro, 1, "Denominacion").toText(), QStringLiteral("RECIPIENTE DE AIRE"));
    QCOMPARE(ColumnaDe(kMaestro, 1, "Identificacion").toText(), QStringLiteral("RA-7"));
    QCOMPARE(ColumnaDe(kMaestro, 1, "Volumen").toCurrency().raw(), 12345678900);
    QCOMPARE(ColumnaDe(kMaestro, 1, "Calef").toCurrency().raw(), 0);
    QCOMPARE(ColumnaDe(kMaestro, 1, "Presion").toCurrency().raw(), 125000);
    QCOMPARE(ColumnaDe(kMaestro, 1, "Registro").toLong(), 12345);
    QVERIFY(ColumnaDe(kMaestro, 1, "Vencimiento").isNull());
    QCOMPARE(ColumnaDe(kMaestro, 1, "Expediente"), Value(QString()));
    QCOMPARE(ColumnaDe(kMaestro, 1, "Estado").toLong(), 0);
    QCOMPARE(p->LV1()->filas().value(0),
             (QStringList{"001", "  RECIPIENTE DE AIRE  ", "RA-7", "1234567,89", "0,00", "12,50",
                          "12345", " ", "", "ALTA"}));
    QCOMPARE(p->estado(), EditorRenglones::EnConsulta);
    QCOMPARE(QApplication::focusWidget(), Boton(0));

    // A second one with a date and a file number.
    Pulsa(Boton(0));
    TecleaValido(a);
    Teclea(a.DateText1_0, QStringLiteral("29022028"));
    Teclea(a.MaskEdBox1, QStringLiteral("2001123456200201"));
    Pulsa(Boton(3));
    QCOMPARE(ColumnaDe(kMaestro, 2, "Vencimiento").toDate(), QDate(2028, 2, 29));
    QCOMPARE(ColumnaDe(kMaestro, 2, "Expediente").toText(), QStringLiteral("2001-123456/2002-01"));
    QCOMPARE(p->LV1()->filas().value(1).mid(7, 2),
             (QStringList{"29/02/2028", "2001-123456/2002-01"}));

    // Reopened, the lines show the list formats.
    Abre();
    QCOMPARE(p->LV1()->filas().value(0).mid(3, 4),
             (QStringList{"1.234.567,89", "0,00", "12,50", "12.345"}));
}

// The lowest free number; the new line goes to the end of the list.
// The registry number takes as many digits as its 32-bit column holds for
// any value: a fifteenth digit is never typed in, and the vessel saves.
void TstFF1::registroDeNueveCifras() {
    Abre();
    Pulsa(Boton(0));
    AreaAparato& a = p->area();
    TecleaValido(a);
    Teclea(a.IntText1[3], QStringLiteral("123456789012345"));
    QCOMPARE(a.IntText1[3]->Text(), QStringLiteral("123456789"));
    ui::CapturaMensajes c;
    Pulsa(Boton(3));
    QVERIFY2(c.ok(), qPrintable(c.informe()));
    QCOMPARE(ColumnaDe(kMaestro, 1, "Registro").toLong(), 123456789);
}

void TstFF1::numeroLibreMasBajo() {
    test::LlenaMaestro(kEst, 3);
    Abre();
    ClickLinea(p->LV1(), p->LV1()->item(1));
    QCOMPARE(p->area().Label2->text(), QStringLiteral("0002"));
    Pulsa(Boton(2));
    QCOMPARE(Numeros(p->LV1()), (QStringList{"001", "003"}));
    Pulsa(Boton(0));
    TecleaValido(p->area());
    Pulsa(Boton(3));
    QCOMPARE(Numeros(p->LV1()), (QStringList{"001", "003", "002"}));
    QCOMPARE(ColumnaDe(kMaestro, 2, "Denominacion").toText(), QStringLiteral("CALDERA DE VAPOR"));
}

// At 9999 and 10000 the last numbers are given; with all 10000 in use a new
// vessel is refused with a message and nothing is written over.
void TstFF1::numeracionAlLimite_data() {
    QTest::addColumn<int>("usados");
    QTest::addColumn<QList<int>>("libres");
    QTest::addColumn<int>("esperado");
    QTest::newRow("queda el 9999 y el 10000") << 9998 << QList<int>{} << 9999;
    QTest::newRow("queda el 10000") << 9999 << QList<int>{} << 10000;
    QTest::newRow("queda un hueco en 5000") << 10000 << QList<int>{5000} << 5000;
    QTest::newRow("completo") << 10000 << QList<int>{} << 0;
}

void TstFF1::numeracionAlLimite() {
    QFETCH(int, usados);
    QFETCH(QList<int>, libres);
    QFETCH(int, esperado);
    test::LlenaMaestro(kEst, usados, libres);
    Abre();
    Pulsa(Boton(0));
    TecleaValido(p->area());
    ui::CapturaMensajes c;
    if (esperado == 0)
        c.espera(QStringLiteral("NO SE PUEDEN INGRESAR MAS DE 10000 APARATOS"));
    Pulsa(Boton(3));
    QVERIFY2(c.ok(), qPrintable(c.informe()));
    const qint64 total = usados - libres.size() + (esperado ? 1 : 0);
    QCOMPARE(Cuenta(F(), kMaestro), total);
    QCOMPARE(p->LV1()->cuenta(), total);
    if (esperado == 0) {
        // The list as it was before Agrega.
        QCOMPARE(p->estado(), EditorRenglones::EnConsulta);
        QVERIFY(!p->area().Text1[0]->isVisible());
        QCOMPARE(Cuenta(F(), kMaestro, "Denominacion = 'CALDERA DE VAPOR'"), 0);
        return;
    }
    QCOMPARE(ColumnaDe(kMaestro, esperado, "Denominacion").toText(),
             QStringLiteral("CALDERA DE VAPOR"));
    QCOMPARE(p->LV1()->item(p->LV1()->cuenta() - 1)->text(0), QString::number(esperado));
}

// A stored vessel may go to "Baja"; its line moves to the end and shows the
// boxes' texts; the row is edited, not added.
void TstFF1::modificaABaja() {
    InsertaAparato(kMaestro, kEst, 1,
                   {{"Volumen", db::Currency::fromRaw(12345678900)},
                    {"Registro", 12345},
                    {"Vencimiento", Value::fecha(QDate(2027, 3, 31))},
                    {"Expediente", "2001-123456/2002-01"}});
    InsertaAparato(kMaestro, kEst, 2);
    Abre();
    ClickLinea(p->LV1(), p->LV1()->item(0));
    QCOMPARE(p->estado(), EditorRenglones::EnSeleccion);
    QVERIFY(!p->area().Text1[0]->isVisible());
    Pulsa(Boton(1));
    AreaAparato& a = p->area();
    QCOMPARE(a.Label2->text(), QStringLiteral("0001"));
    QCOMPARE(a.Text1[0]->text(), QStringLiteral("CALDERA 1"));
    QCOMPARE(a.IntText1[0]->Text(), QStringLiteral("1234567,89"));
    QCOMPARE(a.IntText1[3]->Text(), QStringLiteral("12345"));
    QCOMPARE(a.DateText1_0->text(), QStringLiteral("31/03/2027"));
    QCOMPARE(a.MaskEdBox1->Text(), QStringLiteral("2001-123456/2002-01"));
    QCOMPARE(QApplication::focusWidget(), a.Text1[0]);
    a.Combo1->setCurrentIndex(1);
    Pulsa(Boton(3));
    QCOMPARE(Cuenta(F(), kMaestro), 2);
    QCOMPARE(ColumnaDe(kMaestro, 1, "Estado").toLong(), 1);
    QCOMPARE(ColumnaDe(kMaestro, 1, "Volumen").toCurrency().raw(), 12345678900);
    QCOMPARE(ColumnaDe(kMaestro, 1, "Registro").toLong(), 12345);
    QCOMPARE(ColumnaDe(kMaestro, 1, "Vencimiento").toDate(), QDate(2027, 3, 31));
    QCOMPARE(p->LV1()->filas().value(1),
             (QStringList{"001", "CALDERA 1", "ID-1", "1234567,89", "0,00", "10,00", "12345",
                          "31/03/2027", "2001-123456/2002-01", "BAJA"}));
}

// Deleting a vessel deletes its declared copy, and only that.
void TstFF1::eliminaConDeclaracion_data() {
    QTest::addColumn<bool>("declarado");
    QTest::newRow("declarado") << true;
    QTest::newRow("no declarado") << false;
}

void TstFF1::eliminaConDeclaracion() {
    QFETCH(bool, declarado);
    test::LlenaMaestro(kEst, 2);
    if (declarado)
        InsertaAparato(kDeclaracion, kEst, 1);
    InsertaAparato(kDeclaracion, kEst, 2);
    InsertaAparato(kDeclaracion, 8, 1);
    Abre();
    ClickLinea(p->LV1(), p->LV1()->item(0));
    Pulsa(Boton(2));
    QCOMPARE(Cuenta(F(), kMaestro, "IdEst = 7"), 1);
    QCOMPARE(Cuenta(F(), kDeclaracion, "IdEst = 7 AND IdAparato = 1"), 0);
    QCOMPARE(Cuenta(F(), kDeclaracion, "IdEst = 7 AND IdAparato = 2"), 1);
    QCOMPARE(Cuenta(F(), kDeclaracion, "IdEst = 8"), 1);
    QCOMPARE(Numeros(p->LV1()), QStringList{"002"});
    QCOMPARE(p->NroActual(), qint16(0));
    QCOMPARE(p->estado(), EditorRenglones::EnConsulta);
}

void TstFF1::cancelarNoGraba() {
    test::LlenaMaestro(kEst, 1);
    Abre();
    ClickLinea(p->LV1(), p->LV1()->item(0));
    Pulsa(Boton(1));
    p->area().Text1[0]->setText(QStringLiteral("OTRA"));
    Pulsa(Boton(4));
    QCOMPARE(p->estado(), EditorRenglones::EnConsulta);
    QCOMPARE(ColumnaDe(kMaestro, 1, "Denominacion").toText(), QStringLiteral("CALDERA 1"));
    QVERIFY(p->Command2(0)->isVisible());
}

// A line whose row is gone: the message, then the number's empty fields to
// type the vessel again under its number.
void TstFF1::lineaIlegible() {
    test::LlenaMaestro(kEst, 2);
    Abre();
    F().exec(QStringLiteral("DELETE FROM FAparatos WHERE IdAparato = 2"));
    ui::CapturaMensajes c;
    c.espera(QStringLiteral("ERROR DE LECTURA DEL APARATO"));
    ClickLinea(p->LV1(), p->LV1()->item(1));
    QVERIFY2(c.ok(), qPrintable(c.informe()));
    QCOMPARE(p->estado(), EditorRenglones::EnModificacion);
    AreaAparato& a = p->area();
    QVERIFY(a.Text1[0]->isVisible());
    QCOMPARE(a.Text1[0]->text(), QString());
    QCOMPARE(a.Label2->text(), QStringLiteral("0002"));
    TecleaValido(a);
    Pulsa(Boton(3));
    QCOMPARE(ColumnaDe(kMaestro, 2, "Denominacion").toText(), QStringLiteral("CALDERA DE VAPOR"));
    QCOMPARE(Numeros(p->LV1()), (QStringList{"001", "002"}));
}

// The first three headers sort by the column's text; the others do nothing.
void TstFF1::ordenPorColumna_data() {
    QTest::addColumn<int>("columna");
    QTest::addColumn<QStringList>("orden");
    QTest::newRow("Aparato: 1000 antes que 999") << 0 << QStringList{"002", "1000", "999"};
    QTest::newRow("Denominación") << 1 << QStringList{"999", "1000", "002"};
    QTest::newRow("Identificación") << 2 << QStringList{"1000", "002", "999"};
    QTest::newRow("Volumen no ordena") << 3 << QStringList{};
    QTest::newRow("Estado no ordena") << 9 << QStringList{};
}

void TstFF1::ordenPorColumna() {
    QFETCH(int, columna);
    QFETCH(QStringList, orden);
    InsertaAparato(kMaestro, kEst, 999,
                   {{"Denominacion", "AUTOCLAVE"}, {"Identificacion", "Z-1"}, {"Volumen", 1}});
    InsertaAparato(kMaestro, kEst, 2,
                   {{"Denominacion", "TANQUE"}, {"Identificacion", "B-1"}, {"Volumen", 3}});
    InsertaAparato(kMaestro, kEst, 1000,
                   {{"Denominacion", "caldera"}, {"Identificacion", "A-1"}, {"Volumen", 2}});
    Abre();
    const QStringList alAbrir = Numeros(p->LV1());
    ClickEncabezado(p->LV1(), columna);
    // An empty order: the lines stay as they came.
    QCOMPARE(Numeros(p->LV1()), orden.isEmpty() ? alAbrir : orden);
}

// Enter goes round the fields and Esc back, both dropped; Esc in the first
// field stays; typed letters turn upper case.
void TstFF1::enterYEsc() {
    Abre();
    Pulsa(Boton(0));
    const QList<QWidget*> orden = p->area().Entradas();
    auto enfocado = [](QWidget* w) {
        QWidget* f = QApplication::focusWidget();
        return f == w || (f && f == w->focusProxy());
    };
    for (int i = 0; i < orden.size(); ++i) {
        QVERIFY(enfocado(orden[i]));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        QVERIFY2(enfocado(orden[(i + 1) % orden.size()]), qPrintable(orden[i]->objectName()));
    }
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    QVERIFY(enfocado(orden[0]));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    QVERIFY(enfocado(orden[0]));
    QCOMPARE(p->area().Text1[0]->text(), QString());
    QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("caldera"));
    QTest::sendKeyEvent(QTest::Click, QApplication::focusWidget(), Qt::Key_unknown,
                        QStringLiteral("ñ"), Qt::NoModifier);
    QCOMPARE(p->area().Text1[0]->text(), QStringLiteral("CALDERAÑ"));
    QVERIFY(p->isVisible());
}

// "A Ingresar Declaración Jurada >>" closes the master file and names the
// declaration; "Salir" ends the chain.
void TstFF1::navegacion() {
    Abre();
    Pulsa(p->Command2(0));
    QVERIFY(p->cerrada());
    auto siguiente = p->creaSiguiente();
    QVERIFY(qobject_cast<FF2*>(siguiente.get()));
    Abre();
    Pulsa(p->Command2(1));
    QVERIFY(p->cerrada());
    QVERIFY(!p->tieneSiguiente());
}

QTEST_MAIN(TstFF1)
#include "tst_ff1.moc"
