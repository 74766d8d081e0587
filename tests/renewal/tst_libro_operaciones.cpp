// The operations book of the renewal, as a user drives it: the treated wastes
// (withdrawal, manifest, registrations) and the generated ones (no withdrawal,
// used as input or not), their checks in order, the rows of the period listed
// and kept, the residue looked up in form E or E1, and the chain between the
// period screen and the summary.

#include "renewal/FRenChe.h"
#include "renewal/FRenChe1.h"
#include "renewal/FRenChe2.h"
#include "renewal/FRenChe3.h"

#include "pages/Campo.h"
#include "platform/db/Recordset.h"
#include "platform/ui/DateBox.h"
#include "platform/ui/Formato.h"
#include "platform/ui/ListaVista.h"
#include "platform/ui/Mensajes.h"
#include "tallix/TalEdit.h"
#include "tests/support/Entorno.h"

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

using namespace quorvel;

namespace {

// The period every test declares: init makes it the current period, and the year checks of Grabar
// and the list of the book measure dates against it.
constexpr int kPeriodo = 2005;
constexpr int kEst = test::Entorno::IdEst;

// The form database of the environment, dereferenced without a check, so it can only be used
// between entorno.abre() in init and entorno.cierra() in cleanup.
db::Database& E() {
    return *M().BaseE;
}

// A residue of form E (Datos) or E1 (DatosRE1) of the establishment.
void Residuo(const QString& tabla, int id, const QString& descripcion, const QString& detalle,
             const QString& categorias) {
    // The table name goes in through arg() because a name cannot be a bound parameter; every value
    // is bound. Callers pass only "Datos" (form E) or "DatosRE1" (form E1).
    E().exec(QStringLiteral("INSERT INTO %1 (IdEst, IdResiduo, Descripcion, Detalle, Categorias)"
                            " VALUES (?, ?, ?, ?, ?)")
                 .arg(tabla),
             {kEst, id, descripcion, detalle, categorias});
}

// Takes day, month and year in that order, the reverse of QDate: Dia(20, 3, 2005) is 20 March
// 2005.
db::Value Dia(int d, int m, int a) {
    return db::Value::fecha(QDate(a, m, d));
}

// A row of the operations book; its number is the one the database gave.
qint64 Operacion(int idEst, int periodo, const db::Value& retiro, int manifesto, int residuo,
                 const char* kilos, const db::Value& almacen, int insumo = 0) {
    // Container 'TAMBOR', category 'Y8' and registrations 1 to 5 are fixed here, which is why
    // every inserted row is listed with "TAMBOR", "Y8", "1" … "5". Kilos are read from text with a
    // dot, so "1234.5" is listed as "1.234,50".
    E().exec(QStringLiteral("INSERT INTO Registro (IdEst, Periodo, FechaRetiro, Manifesto,"
                            " IdResiduo, Kilos, FechaAlmacen, Contenedor, Categoria,"
                            " Transportista, Tratador, CertTratador, DispoFinal, CertDispoFinal,"
                            " Insumo) VALUES (?, ?, ?, ?, ?, ?, ?, 'TAMBOR', 'Y8', 1, 2, 3, 4, 5,"
                            " ?)"),
             {idEst, periodo, retiro, manifesto, residuo,
              *db::Currency::fromText(QLatin1String(kilos)), almacen, insumo});
    // The number of the new row is taken as the highest Auditoria. In libroTratados five rows come
    // first, so the first row the screen saves must number more than 5.
    return E().scalar(QStringLiteral("SELECT max(Auditoria) FROM Registro")).toLong();
}

// A stored row as its columns read, in the order the screens write them.
QStringList Guardado(qint64 auditoria) {
    db::Recordset rs;
    rs.open(E(), QStringLiteral("SELECT * FROM Registro WHERE Auditoria = ?"), {auditoria});
    // No row gives an empty list, which is how a deletion is proved.
    if (rs.RecordCount() == 0)
        return {};
    QStringList valores;
    for (const char* c : {"IdEst", "Periodo", "FechaRetiro", "Manifesto", "IdResiduo", "Kilos",
                          "FechaAlmacen", "Contenedor", "Categoria", "Transportista", "Tratador",
                          "CertTratador", "DispoFinal", "CertDispoFinal", "Insumo"}) {
        const db::Value v = rs.field(QLatin1String(c));
        // Catches both FechaRetiro and FechaAlmacen. A day count of 0, which generated rows store
        // as their withdrawal, reads "0" instead of a date.
        if (QByteArray(c).startsWith("Fecha"))
            valores << (v.toDias() == 0 ? QStringLiteral("0") : ui::FormatoFecha(v.toDias()));
        else if (QByteArray(c) == "Kilos")
            valores << ui::FormatoMoneda(v.toCurrency().raw(), QStringLiteral("0.00"));
        else
            valores << v.toText();
    }
    return valores;
}

// Counts every Registro row, of any establishment and period; init inserts none, so a test starts
// from 0.
qint64 Filas() {
    return test::Cuenta(E(), QStringLiteral("Registro"));
}

// "Control=valor;Control=valor": what the user types, by control name.
void Escribe(QWidget* pantalla, const QString& entradas) {
    // Empty pieces are skipped, so the valid row plus ';' plus an empty case still types just the
    // valid row. Entries are typed in order, so a later entry for the same control overrides an
    // earlier one; this is how each case spoils one field of the valid row.
    for (const QString& entrada : entradas.split(u';', Qt::SkipEmptyParts)) {
        const QString nombre = entrada.section(u'=', 0, 0);
        // Everything after the first '=' is the value; "Text1=" types an empty text.
        const QString valor = entrada.section(u'=', 1);
        QWidget* w = pantalla->findChild<QWidget*>(nombre);
        // A missing control records the failure, names it and leaves Escribe, so the remaining
        // entries are not typed.
        QVERIFY2(w, qPrintable(nombre));
        // A combo takes an index, not a text: Combo1=1 selects the second answer, which is stored
        // as Insumo 1 and listed "SI".
        if (auto* combo = qobject_cast<QComboBox*>(w))
            combo->setCurrentIndex(valor.toInt());
        else if (auto* fecha = qobject_cast<ui::DateBox*>(w))
            fecha->setText(valor);
        else
            FijaTexto(w, valor);
    }
}

// Passes every check of the treated screen: withdrawal 15/03/2005 inside the period, manifest
// 1001, residue 1 (declared ESPECIAL by init), 1234,5 kilos typed with a comma, storage 10/03/2005
// and registrations 11 to 55. The container keeps its surrounding spaces, so the test can see it
// listed as typed and stored trimmed.
const QString kTratadoValido = QStringLiteral(
    "DateText1_0=15/03/2005;IntText1_0=1001;IntText1_1=1;IntText1_2=1234,5;DateText1_1=10/03/2005;"
    "Text1= TAMBOR 200 L ;IntText1_3=11;IntText1_4=22;IntText1_5=33;IntText1_6=44;IntText1_7=55");
// Passes every check of the generated screen: residue 1, answer at index 0 ("NO"), 3 kilos,
// storage 10/03/2005 and a container. There is no withdrawal date or manifest to type.
const QString kGeneradoValido =
    QStringLiteral("IntText1_1=1;Combo1=0;IntText1_2=3;DateText1_1=10/03/2005;Text1=BOLSAS");

} // namespace

class TstLibroOperaciones : public QObject {
    Q_OBJECT
    test::Entorno entorno;

    // One row typed on a fresh screen and Grabar pressed: the message shown,
    // or the row saved and the screen at rest.
    template <class Pantalla> void GrabaUna(const QString& entradas, const QString& mensaje) {
        Pantalla p;
        // Carga must succeed before Agrega can open the blank row.
        QVERIFY(p.Carga());
        p.Agrega();
        Escribe(&p, entradas);
        // The capture exists before Grabar, so any message Grabar shows is recorded; an expected
        // text is announced with espera first.
        ui::CapturaMensajes c;
        if (!mensaje.isEmpty())
            c.espera(mensaje);
        p.Grabar();
        QVERIFY2(c.ok(), qPrintable(c.informe()));
        QCOMPARE(c.mensajes().size(), mensaje.isEmpty() ? 0 : 1);
        QCOMPARE(Filas(), mensaje.isEmpty() ? 1 : 0);
        // A refused row leaves the screen still adding, with nothing listed; a saved one leaves it
        // consulting, with the one row listed.
        QCOMPARE(p.estado(),
                 mensaje.isEmpty() ? EditorRenglones::EnConsulta : EditorRenglones::EnAlta);
        QCOMPARE(p.LV1()->cuenta(), mensaje.isEmpty() ? 1 : 0);
    }

private slots:
    // Every test function starts from a newly opened environment: period 2005, industrial, and two
    // residues of form E. Residue 1 is ESPECIAL with categories "Y8 - Y9"; residue 2 is NO
    // ESPECIAL with none. Residue 3 is left undeclared, and 9 too.
    void init() {
        QVERIFY(entorno.abre());
        M().PeriodoActual = kPeriodo;
        M().NoIndustrial = 0;
        Residuo(QStringLiteral("Datos"), 1, QStringLiteral("ESPECIAL"),
                QStringLiteral("ACEITES USADOS"), QStringLiteral("Y8 - Y9"));
        Residuo(QStringLiteral("Datos"), 2, QStringLiteral("NO ESPECIAL"),
                QStringLiteral("CARTONES"), QString());
    }
    void cleanup() { entorno.cierra(); }

    void chequeosTratados_data();
    void chequeosTratados();
    void chequeosGenerados_data();
    void chequeosGenerados();
    void libroTratados();
    void libroGenerados();
    void residuoAlSalir_data();
    void residuoAlSalir();
    void teclas_data();
    void teclas();
    void cadena_data();
    void cadena();
};

// ---- Checks of Grabar, in order ---------------------------------------------------------

void TstLibroOperaciones::chequeosTratados_data() {
    // "-" types nothing, so the row stays as Agrega left it: every number at 0 and both dates at
    // 01/01/2005.
    QTest::addColumn<QString>("entradas"); // over the valid row; "-" types nothing at all
    QTest::addColumn<QString>("mensaje");  // empty: saved
    auto caso = [](const char* nombre, const char* entradas, const char* mensaje) {
        QTest::newRow(nombre) << QString::fromUtf8(entradas) << QString::fromUtf8(mensaje);
    };
    // With the manifest at 0, the first check refuses the blank row.
    caso("recién agregada", "-", "EL Nº DE MANIFESTO NO PUEDE SER CERO O NEGATIVO");
    caso("manifiesto 0", "IntText1_0=0", "EL Nº DE MANIFESTO NO PUEDE SER CERO O NEGATIVO");
    // The second entry also spoils the residue, yet the manifest message comes; this shows the
    // manifest is checked before the residue. Each case down to the certificates pairs its fault
    // with the next field's fault in the same way.
    caso("manifiesto negativo", "IntText1_0=-3;IntText1_1=0",
         "EL Nº DE MANIFESTO NO PUEDE SER CERO O NEGATIVO");
    caso("residuo 0", "IntText1_1=0;IntText1_2=0", "EL Nº DE RESIDUO NO PUEDE SER CERO O NEGATIVO");
    caso("kilos 0", "IntText1_2=0;IntText1_3=0",
         "LA CANTIDAD DE KILOS DEL RESIDUO NO PUEDE SER CERO O NEGATIVO");
    // A hundredth below zero is enough to be refused.
    caso("kilos negativos", "IntText1_2=-0,01",
         "LA CANTIDAD DE KILOS DEL RESIDUO NO PUEDE SER CERO O NEGATIVO");
    caso("transportista 0", "IntText1_3=0;IntText1_4=0",
         "EL Nº DE REGISTRO DEL TRANSPORTISTA NO PUEDE SER CERO O NEGATIVO");
    caso("tratador 0", "IntText1_4=0;IntText1_5=-1",
         "EL Nº DE REGISTRO DEL TRATADOR NO PUEDE SER CERO O NEGATIVO");
    caso("certificado de tratamiento negativo", "IntText1_5=-1;IntText1_6=-1",
         "EL Nº DE CERTIFICADO DE TRATAMIENTO NO PUEDE SER NEGATIVO");
    caso("disposición final negativa", "IntText1_6=-1;IntText1_7=-1",
         "EL Nº DE REGISTRO DEL CENTRO DE DISPOSICIÓN FINAL NO PUEDE SER NEGATIVO");
    // Clearing the withdrawal date too still gives the certificate message, so all the number
    // checks come before the date checks.
    caso("certificado de disposición negativo", "IntText1_7=-1;DateText1_0=",
         "EL Nº DE CERTIFICADO DE DISPOSICIÓN FINAL NO PUEDE SER NEGATIVO");
    // Zero is accepted for both certificates and the final disposal, unlike the transporter and
    // treater registrations.
    caso("certificados y disposición en 0", "IntText1_5=0;IntText1_6=0;IntText1_7=0", "");
    // Both dates empty: the withdrawal date is named first.
    caso("sin retiro", "DateText1_0=;DateText1_1=", "DEBE INGRESAR UNA FECHA DE RETIRO");
    // "15/03/20" is incomplete: it gets the message about a valid date, not the one about a
    // missing date.
    caso("retiro incompleto", "DateText1_0=15/03/20", "DEBE INGRESAR UNA FECHA DE RETIRO VÁLIDA");
    caso("retiro que no es un día", "DateText1_0=31/02/2005",
         "DEBE INGRESAR UNA FECHA DE RETIRO VÁLIDA");
    // A real date of another year. With the storage date also cleared, the withdrawal year is
    // still reported first.
    caso("retiro de otro año", "DateText1_0=31/12/2004;DateText1_1=",
         "EL AÑO DEL RETIRO DEL RESIDUO NO COINCIDE CON EL PERIODO A DECLARAR");
    // Storage missing and residue 9 undeclared: the storage message comes first, so both dates are
    // checked before the residue is looked up.
    caso("sin almacenamiento", "DateText1_1=;IntText1_1=9",
         "DEBE INGRESAR UNA FECHA DE INGRESO AL ALMACENAMIENTO TRANSITORIO");
    caso("almacenamiento que no es un día", "DateText1_1=30/02/2005",
         "DEBE INGRESAR UNA FECHA DE INGRESO AL ALMACENAMIENTO TRANSITORIO VÁLIDA");
    // Only a storage year after the period is refused; the next two cases accept an earlier year
    // and a storage date after the withdrawal date.
    caso("almacenamiento del año siguiente", "DateText1_1=02/01/2006;IntText1_1=9",
         "EL AÑO DEL INGRESO AL ALMACENAMIENTO TRANSITORIO NO PUEDE SER MAYOR AL PERIODO A "
         "DECLARAR");
    caso("almacenamiento de un año anterior", "DateText1_1=10/12/2004", "");
    caso("almacenamiento posterior al retiro", "DateText1_1=20/03/2005", "");
    // Residue 9 is not in Datos; residue 2 is in Datos but declared NO ESPECIAL, and is refused as
    // well.
    caso("residuo no declarado", "IntText1_1=9", "EL NÚMERO DE RESIDUO NO ESTA DECLARADO");
    caso("residuo no especial", "IntText1_1=2",
         "EL RESIDUO ESTÁ DECLARADO COMO 'NO ESPECIAL', VERIFIQUE LA DECLARACIÓN JURADA");
    // This screen accepts an empty container at Grabar, even though leaving the field empty shows
    // a message (see teclas).
    caso("sin contenedor", "Text1=", "");
    caso("completa", "", "");
}

void TstLibroOperaciones::chequeosTratados() {
    QFETCH(QString, entradas);
    QFETCH(QString, mensaje);
    // Any case other than "-" is typed over the valid row, so only the fields it names differ from
    // a row that saves.
    GrabaUna<FRenChe1>(
        entradas == QLatin1String("-") ? QString() : kTratadoValido + u';' + entradas, mensaje);
}

void TstLibroOperaciones::chequeosGenerados_data() {
    QTest::addColumn<QString>("entradas");
    QTest::addColumn<QString>("mensaje");
    auto caso = [](const char* nombre, const char* entradas, const char* mensaje) {
        QTest::newRow(nombre) << QString::fromUtf8(entradas) << QString::fromUtf8(mensaje);
    };
    // The generated screen has no manifest, so its first check, on the residue, refuses the blank
    // row.
    caso("recién agregada", "-", "EL Nº DE RESIDUO NO PUEDE SER CERO O NEGATIVO");
    caso("residuo negativo", "IntText1_1=-1;IntText1_2=0",
         "EL Nº DE RESIDUO NO PUEDE SER CERO O NEGATIVO");
    // Kilos 0 with an empty container gives the kilos message: kilos are checked before the
    // container.
    caso("kilos 0",
         "IntText1_2=0;Text1=", "LA CANTIDAD DE KILOS DEL RESIDUO NO PUEDE SER CERO O NEGATIVO");
    // Blanks alone count as no container; the cleared storage date shows that the container is
    // checked before the dates.
    caso("sin contenedor",
         "Text1=  ;DateText1_1=", "DEBE INDICAR EL TIPO Y CAPACIDAD DEL CONTENEDOR");
    // When the answer is "SI", the same text field must name the company that received the
    // residue, and an empty one gets that message instead of the container one.
    caso("insumo sin empresa",
         "Combo1=1;Text1=;DateText1_1=", "DEBE INDICAR LA EMPRESA A QUIEN ENTREGO EL RESIDUO");
    caso("sin almacenamiento", "DateText1_1=;IntText1_1=2",
         "DEBE INGRESAR UNA FECHA DE INGRESO AL ALMACENAMIENTO TRANSITORIO");
    caso("almacenamiento incompleto", "DateText1_1=10/03/2",
         "DEBE INGRESAR UNA FECHA DE INGRESO AL ALMACENAMIENTO TRANSITORIO VÁLIDA");
    caso("almacenamiento del año siguiente", "DateText1_1=01/01/2006;IntText1_1=9",
         "EL AÑO DEL INGRESO AL ALMACENAMIENTO TRANSITORIO NO PUEDE SER MAYOR AL PERIODO A "
         "DECLARAR");
    // Like the treated screen, any earlier storage year is accepted, 1999 included.
    caso("almacenamiento de un año anterior", "DateText1_1=31/12/1999", "");
    caso("residuo no declarado", "IntText1_1=9", "EL NÚMERO DE RESIDUO NO ESTA DECLARADO");
    caso("residuo no especial", "IntText1_1=2",
         "EL RESIDUO ESTÁ DECLARADO COMO 'NO ESPECIAL', VERIFIQUE LA DECLARACIÓN JURADA");
    caso("insumo con empresa", "Combo1=1;Text1=RECICLADORA SA", "");
    caso("completa", "", "");
}

void TstLibroOperaciones::chequeosGenerados() {
    QFETCH(QString, entradas);
    QFETCH(QString, mensaje);
    GrabaUna<FRenChe2>(
        entradas == QLatin1String("-") ? QString() : kGeneradoValido + u';' + entradas, mensaje);
}

// ---- The lists at work ------------------------------------------------------------------

// Treated wastes: only the period's rows with a withdrawal date, in its order;
// a row added, selected, changed and deleted as the user does it.
void TstLibroOperaciones::libroTratados() {
    // Of the five rows, only a and b belong to this establishment and period and have a withdrawal
    // date.
    const qint64 a = Operacion(kEst, kPeriodo, Dia(20, 3, 2005), 7, 1, "1234.5", Dia(1, 3, 2005));
    // Residue 3 is not declared, so its row shows the error text in place of the detail.
    const qint64 b = Operacion(kEst, kPeriodo, Dia(10, 3, 2005), 9, 3, "2", Dia(1, 2, 2005));
    // A zero withdrawal date marks a generated row; this one, the 2004 row and the row of
    // establishment 8 must stay out of the list.
    Operacion(kEst, kPeriodo, db::Value::fecha(0.0), 0, 1, "5", Dia(1, 2, 2005)); // generated
    Operacion(kEst, 2004, Dia(10, 3, 2004), 1, 1, "5", Dia(1, 2, 2004));
    Operacion(8, kPeriodo, Dia(10, 3, 2005), 1, 1, "5", Dia(1, 2, 2005));

    FRenChe1 p;
    QVERIFY(p.Carga());
    QCOMPARE(p.findChild<QLabel*>(QStringLiteral("Label3_0"))->text(),
             QStringLiteral("Período: 2005"));
    // Columns: withdrawal, manifest, row number, residue as its number padded to three digits plus
    // its detail, kilos with a thousands separator, storage date, container, categories and the
    // five registrations.
    const QStringList filaA{"20/03/2005",
                            "7",
                            QString::number(a),
                            "001 - ACEITES USADOS",
                            "1.234,50",
                            "01/03/2005",
                            "TAMBOR",
                            "Y8",
                            "1",
                            "2",
                            "3",
                            "4",
                            "5"};
    // b is listed before a although it was inserted later: it has the earlier withdrawal date.
    QCOMPARE(p.LV1()->filas(),
             (QList<QStringList>{{"10/03/2005", "9", QString::number(b), "003 - **ERROR RESIDUO***",
                                  "2,00", "01/02/2005", "TAMBOR", "Y8", "1", "2", "3", "4", "5"},
                                 filaA}));
    // While consulting, the withdrawal date box is hidden and the explanation label is shown.
    QVERIFY(p.DateText1_0()->isHidden() && !p.LblExplica()->isHidden());

    // A new operation starts on 1 January of the period, every number at 0.
    ui::CapturaMensajes c;
    p.Agrega();
    QCOMPARE(p.DateText1_0()->Text(), QStringLiteral("01/01/2005"));
    QCOMPARE(p.DateText1_1()->Text(), QStringLiteral("01/01/2005"));
    QCOMPARE(p.IntText1(0)->Text(), QStringLiteral("0"));
    QCOMPARE(p.IntText1(2)->Text(), QStringLiteral("0,00"));
    // Both chain buttons are hidden while a row is being added; after the save the next one shows
    // again.
    QVERIFY(p.Command2(0)->isHidden() && p.Command2(1)->isHidden());
    Escribe(&p, kTratadoValido);
    p.Grabar();
    QVERIFY2(c.ok(), qPrintable(c.informe()));
    const qint64 nuevo = p.NroActual();
    QVERIFY(nuevo > 5);
    // Listed as typed until the screen is loaded again; stored trimmed, with
    // the residue's categories, the answer left at its default.
    QCOMPARE(p.LV1()->filas().last(),
             (QStringList{"15/03/2005", "1001", QString::number(nuevo), "001 - ACEITES USADOS",
                          "1234,50", "10/03/2005", " TAMBOR 200 L ", "Y8 - Y9", "11", "22", "33",
                          "44", "55"}));
    // Stored as the establishment, period, dates, numbers, trimmed container, the residue's
    // categories and Insumo 0.
    QCOMPARE(Guardado(nuevo),
             (QStringList{"7", "2005", "15/03/2005", "1001", "1", "1234,50", "10/03/2005",
                          "TAMBOR 200 L", "Y8 - Y9", "11", "22", "33", "44", "55", "0"}));
    QCOMPARE(p.estado(), EditorRenglones::EnConsulta);
    QVERIFY(!p.Command2(1)->isHidden());

    // A click fills the fields from the table, the edit area stays hidden.
    p.LV1_ItemClick(p.LV1()->buscaNumero(b, 2));
    QCOMPARE(p.Label3_1()->text(), QStringLiteral("**ERROR RESIDUO***"));
    p.LV1_ItemClick(p.LV1()->buscaNumero(a, 2));
    QCOMPARE(p.NroActual(), a);
    QCOMPARE(p.IntText1(2)->Text(), QStringLiteral("1234,50"));
    QCOMPARE(p.DateText1_0()->Text(), QStringLiteral("20/03/2005"));
    QCOMPARE(p.Label3_1()->text(), QStringLiteral("ACEITES USADOS"));
    QVERIFY(p.DateText1_0()->isHidden());

    // A change takes the residue's categories as they are now, keeps the
    // number and moves the row to the end.
    E().exec(QStringLiteral("UPDATE Datos SET Categorias = 'Y12' WHERE IdResiduo = 1"));
    p.Modifica();
    QCOMPARE(p.Label3_1()->text(), QString());
    Escribe(&p, QStringLiteral("IntText1_2=10"));
    p.Grabar();
    QVERIFY2(c.ok(), qPrintable(c.informe()));
    QCOMPARE(p.NroActual(), a);
    QCOMPARE(p.LV1()->filas().last().mid(2, 6),
             (QStringList{QString::number(a), "001 - ACEITES USADOS", "10,00", "01/03/2005",
                          "TAMBOR", "Y12"}));
    QCOMPARE(Guardado(a).at(8), QStringLiteral("Y12"));
    QCOMPARE(Guardado(nuevo).at(8), QStringLiteral("Y8 - Y9"));
    // Still three rows: a change replaces its row instead of adding one.
    QCOMPARE(p.LV1()->cuenta(), 3);

    // Deleted at once, without a question.
    p.LV1_ItemClick(p.LV1()->buscaNumero(b, 2));
    // The capture is still clean after Elimina, so no confirmation was asked.
    p.Elimina();
    QVERIFY2(c.ok(), qPrintable(c.informe()));
    QVERIFY(Guardado(b).isEmpty());
    QCOMPARE(p.NroActual(), 0);
    QCOMPARE(p.LV1()->cuenta(), 2);

    // Loaded again, the list takes its order back.
    FRenChe1 otra;
    QVERIFY(otra.Carga());
    QCOMPARE(otra.LV1()->filas().size(), 2);
    QCOMPARE(otra.LV1()->filas().first().at(2), QString::number(nuevo));
    QCOMPARE(otra.LV1()->filas().first().at(4), QStringLiteral("1.234,50"));
}

// Generated wastes of a non-industrial establishment: residues of form E1,
// rows without a withdrawal date, the answer and its caption.
void TstLibroOperaciones::libroGenerados() {
    // -1 marks a non-industrial establishment. Residue 5 exists in both forms, and the list shows
    // BARROS with Y18, so this screen reads form E1. The NO ESPECIAL entry in Datos does not
    // refuse the save.
    M().NoIndustrial = -1;
    Residuo(QStringLiteral("DatosRE1"), 5, QStringLiteral("ESPECIAL"), QStringLiteral("BARROS"),
            QStringLiteral("Y18"));
    Residuo(QStringLiteral("Datos"), 5, QStringLiteral("NO ESPECIAL"), QStringLiteral("OTRO"), {});
    // Insumo 1 is listed as "SI".
    const qint64 g =
        Operacion(kEst, kPeriodo, db::Value::fecha(0.0), 0, 5, "1500", Dia(2, 2, 2005), 1);
    // A treated row of the same residue, left out of this list.
    Operacion(kEst, kPeriodo, Dia(10, 3, 2005), 9, 5, "2", Dia(1, 2, 2005)); // treated

    FRenChe2 p;
    QVERIFY(p.Carga());
    // The blanks in the first two columns are the missing withdrawal date and manifest.
    QCOMPARE(p.LV1()->filas(),
             (QList<QStringList>{{" ", " ", QString::number(g), "005 - BARROS", "1.500,00",
                                  "02/02/2005", "TAMBOR", "Y8", "1", "2", "3", "4", "5", "SI"}}));

    ui::CapturaMensajes c;
    p.Agrega();
    QCOMPARE(p.Combo1()->currentText(), QStringLiteral("NO"));
    QCOMPARE(p.Label1_4()->text(), QStringLiteral("Tipo y Capacidad del Contenedor"));
    Escribe(&p, QStringLiteral("IntText1_1=5;Combo1=1;IntText1_2=3;DateText1_1=10/03/2005;"
                               "Text1=RECICLADORA SA"));
    // The caption follows the answer once Combo1_Click runs: "SI" turns the container field into
    // the field for the receiving company.
    p.Combo1_Click();
    QCOMPARE(p.Label1_4()->text(), QStringLiteral("Empresa que recibió el Residuo"));
    p.Grabar();
    QVERIFY2(c.ok(), qPrintable(c.informe()));
    const qint64 nuevo = p.NroActual();
    // The row just saved shows a manifest of "0", while a loaded generated row shows a blank; its
    // registrations are all 0, since this screen has none to type.
    QCOMPARE(p.LV1()->filas().last(),
             (QStringList{" ", "0", QString::number(nuevo), "005 - BARROS", "3,00", "10/03/2005",
                          "RECICLADORA SA", "Y18", "0", "0", "0", "0", "0", "SI"}));
    // Stored with a withdrawal day of 0, manifest 0 and Insumo 1 for the "SI" answer.
    QCOMPARE(Guardado(nuevo), (QStringList{"7", "2005", "0", "0", "5", "3,00", "10/03/2005",
                                           "RECICLADORA SA", "Y18", "0", "0", "0", "0", "0", "1"}));

    // A selected row brings its answer back; changing it shows the caption
    // of the answer and stores it.
    p.LV1_ItemClick(p.LV1()->buscaNumero(g, 2));
    // Selecting the row brings back index 1 from its stored Insumo.
    QCOMPARE(p.Combo1()->currentIndex(), 1);
    QCOMPARE(p.Label3_1()->text(), QStringLiteral("BARROS"));
    p.Modifica();
    // Modifica sets the caption for the answer of the row.
    QCOMPARE(p.Label1_4()->text(), QStringLiteral("Empresa que recibió el Residuo"));
    Escribe(&p, QStringLiteral("Combo1=0"));
    p.Combo1_Click();
    QCOMPARE(p.Label1_4()->text(), QStringLiteral("Tipo y Capacidad del Contenedor"));
    p.Grabar();
    QVERIFY2(c.ok(), qPrintable(c.informe()));
    QCOMPARE(Guardado(g).last(), QStringLiteral("0"));
    QCOMPARE(p.LV1()->filas().last().last(), QStringLiteral("NO"));
    // Two inserted rows plus one saved: the change did not add a row.
    QCOMPARE(Filas(), 3);
}

// ---- Leaving the residue number ---------------------------------------------------------

void TstLibroOperaciones::residuoAlSalir_data() {
    QTest::addColumn<QString>("numero");
    QTest::addColumn<QString>("mensaje");
    QTest::addColumn<QString>("detalle"); // the description shown afterwards
    // The label is set to "ANTERIOR" first, so a kept label shows that leaving the field did not
    // change it.
    QTest::newRow("declarado") << "1" << QString() << "ACEITES USADOS";
    QTest::newRow("no declarado") << "9"
                                  << "EL NÚMERO DE RESIDUO NO ESTA DECLARADO"
                                  << "ANTERIOR";
    QTest::newRow("no especial")
        << "2"
        << "EL RESIDUO ESTÁ DECLARADO COMO 'NO ESPECIAL', VERIFIQUE LA DECLARACIÓN JURADA"
        << "ANTERIOR";
    // Zero gives no message and clears the label.
    QTest::newRow("cero") << "0" << QString() << QString();
    // Eleven digits give the same message as an undeclared residue and leave the label as it was.
    QTest::newRow("fuera de rango") << "99999999999"
                                    << "EL NÚMERO DE RESIDUO NO ESTA DECLARADO"
                                    << "ANTERIOR";
}

void TstLibroOperaciones::residuoAlSalir() {
    QFETCH(QString, numero);
    QFETCH(QString, mensaje);
    QFETCH(QString, detalle);
    FRenChe2 p;
    QVERIFY(p.Carga());
    p.Agrega();
    // The label is preset after Agrega, so only IntText1_1_LostFocus can change it.
    p.Label3_1()->setText(QStringLiteral("ANTERIOR"));
    p.IntText1_1()->setText(numero);
    ui::CapturaMensajes c;
    if (!mensaje.isEmpty())
        c.espera(mensaje);
    // Called directly, as focus leaving the residue box would call it.
    p.IntText1_1_LostFocus();
    QVERIFY2(c.ok(), qPrintable(c.informe()));
    QCOMPARE(p.Label3_1()->text(), detalle);
}

// ---- Enter and Esc -----------------------------------------------------------------------

void TstLibroOperaciones::teclas_data() {
    QTest::addColumn<QString>("pantalla");
    QTest::addColumn<QString>("campo");
    QTest::addColumn<QString>("valor"); // "-": as Agrega left it
    QTest::addColumn<int>("tecla");
    QTest::addColumn<QString>("destino");
    QTest::addColumn<QString>("mensaje");
    const int enter = Qt::Key_Return;
    const int esc = Qt::Key_Escape;
    auto caso = [](const char* nombre, const char* pantalla, const char* campo, const char* valor,
                   int tecla, const char* destino, const char* mensaje = "") {
        QTest::newRow(nombre) << QString::fromUtf8(pantalla) << QString::fromUtf8(campo)
                              << QString::fromUtf8(valor) << tecla << QString::fromUtf8(destino)
                              << QString::fromUtf8(mensaje);
    };
    // Enter moves on; Esc on the first field keeps the focus.
    caso("retiro, Enter", "FRenChe1", "DateText1_0", "-", enter, "IntText1_0");
    caso("retiro, Esc", "FRenChe1", "DateText1_0", "-", esc, "DateText1_0");
    // A negative manifest blocks Enter, but Esc still goes back, even with -5.
    caso("manifiesto negativo", "FRenChe1", "IntText1_0", "-5", enter, "IntText1_0");
    caso("manifiesto, Enter", "FRenChe1", "IntText1_0", "5", enter, "IntText1_1");
    caso("manifiesto, Esc", "FRenChe1", "IntText1_0", "-5", esc, "DateText1_0");
    // An undeclared residue shows its message, but Enter still moves to the kilos.
    caso("residuo no declarado, Enter", "FRenChe1", "IntText1_1", "9", enter, "IntText1_2",
         "EL NÚMERO DE RESIDUO NO ESTA DECLARADO");
    // -0,4 lets the focus move on, while -1 keeps it.
    caso("kilos apenas negativos", "FRenChe1", "IntText1_2", "-0,4", enter, "DateText1_1");
    caso("kilos negativos", "FRenChe1", "IntText1_2", "-1", enter, "IntText1_2");
    // An empty container shows the same message on Enter and on Esc; Enter keeps the focus, Esc
    // goes back to the storage date.
    caso("contenedor vacío, Enter", "FRenChe1", "Text1", "", enter, "Text1",
         "DEBE INGRESAR EL TIPO Y CAPACIDAD DEL CONTENEDOR");
    caso("contenedor vacío, Esc", "FRenChe1", "Text1", "", esc, "DateText1_1",
         "DEBE INGRESAR EL TIPO Y CAPACIDAD DEL CONTENEDOR");
    caso("contenedor, Enter", "FRenChe1", "Text1", "TAMBOR", enter, "IntText1_3");
    // Enter on the last field wraps around to the withdrawal date.
    caso("último certificado, Enter", "FRenChe1", "IntText1_7", "0", enter, "DateText1_0");
    caso("último certificado, Esc", "FRenChe1", "IntText1_7", "0", esc, "IntText1_6");
    caso("generado: residuo, Esc", "FRenChe2", "IntText1_1", "-", esc, "IntText1_1");
    caso("generado: residuo negativo", "FRenChe2", "IntText1_1", "-1", enter, "IntText1_1");
    caso("generado: residuo, Enter", "FRenChe2", "IntText1_1", "1", enter, "Combo1");
    caso("generado: respuesta, Enter", "FRenChe2", "Combo1", "-", enter, "IntText1_2");
    caso("generado: respuesta, Esc", "FRenChe2", "Combo1", "-", esc, "IntText1_1");
    caso("generado: kilos, Esc", "FRenChe2", "IntText1_2", "-", esc, "Combo1");
    // On the generated screen, Enter on the text wraps around to the residue.
    caso("generado: texto, Enter", "FRenChe2", "Text1", "-", enter, "IntText1_1");
    caso("generado: texto, Esc", "FRenChe2", "Text1", "-", esc, "DateText1_1");
}

// Enter and Esc move field by field as the user types; a negative number and
// an empty container keep the focus.
void TstLibroOperaciones::teclas() {
    QFETCH(QString, pantalla);
    QFETCH(QString, campo);
    QFETCH(QString, valor);
    QFETCH(int, tecla);
    QFETCH(QString, destino);
    QFETCH(QString, mensaje);
    // Both screens are EditorRenglones, so one pointer drives either one.
    std::unique_ptr<EditorRenglones> p;
    if (pantalla == QLatin1String("FRenChe1"))
        p = std::make_unique<FRenChe1>();
    else
        p = std::make_unique<FRenChe2>();
    QVERIFY(p->Carga());
    // Focus only moves in an active window, so the screen must be activated before any key.
    QVERIFY(test::Activa(p.get()));
    p->Agrega();
    // A "-" value leaves the field as Agrega filled it.
    if (valor != QLatin1String("-"))
        Escribe(p.get(), campo + u'=' + valor);
    auto* desde = test::Control<QWidget>(p.get(), campo);
    auto* hasta = test::Control<QWidget>(p.get(), destino);
    // A composite control counts as focused when the focus is on one of its inner widgets.
    auto enFoco = [](QWidget* w) {
        QWidget* f = QApplication::focusWidget();
        return f && (f == w || w->isAncestorOf(f));
    };
    ui::CapturaMensajes c;
    desde->setFocus();
    // Focus changes go through the event loop, so the check waits instead of testing once.
    QTRY_VERIFY(enFoco(desde));
    if (!mensaje.isEmpty())
        c.espera(mensaje);
    // The key goes to whichever widget holds the focus, which may be an inner box of the control
    // rather than the control itself.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key(tecla));
    // On failure, the message names the widget that got the focus.
    QTRY_VERIFY2(enFoco(hasta), qPrintable(QApplication::focusWidget()->objectName()));
    QVERIFY2(c.ok(), qPrintable(c.informe()));
    // At most the one expected message is shown.
    QCOMPARE(c.mensajes().size(), mensaje.isEmpty() ? 0 : 1);
}

// ---- The chain ----------------------------------------------------------------------------

void TstLibroOperaciones::cadena_data() {
    QTest::addColumn<QString>("pantalla");
    QTest::addColumn<int>("boton");
    QTest::addColumn<QString>("siguiente");
    // Button 0 of the period screen leads to the treated wastes; on the two books, Command2 button
    // 0 goes back and button 1 goes forward; the summary only goes back.
    QTest::newRow("período") << "FRenChe" << 0 << "FRenChe1";
    QTest::newRow("tratados, anterior") << "FRenChe1" << 0 << "FRenChe";
    QTest::newRow("tratados, siguiente") << "FRenChe1" << 1 << "FRenChe2";
    QTest::newRow("generados, anterior") << "FRenChe2" << 0 << "FRenChe1";
    QTest::newRow("generados, siguiente") << "FRenChe2" << 1 << "FRenChe3";
    QTest::newRow("resumen, anterior") << "FRenChe3" << 0 << "FRenChe2";
}

void TstLibroOperaciones::cadena() {
    QFETCH(QString, pantalla);
    QFETCH(int, boton);
    QFETCH(QString, siguiente);
    std::unique_ptr<ui::PantallaCadena> p;
    if (pantalla == QLatin1String("FRenChe")) {
        auto periodo = std::make_unique<FRenChe>();
        // A valid year is typed first, or the button would not close the screen.
        periodo->IntText1_0->setText(QStringLiteral("2005"));
        periodo->Command1_Click(0);
        p = std::move(periodo);
    } else if (pantalla == QLatin1String("FRenChe3")) {
        auto resumen = std::make_unique<FRenChe3>();
        QVERIFY(resumen->Carga());
        resumen->Command2_Click(boton);
        p = std::move(resumen);
    } else {
        std::unique_ptr<EditorRenglones> libro;
        if (pantalla == QLatin1String("FRenChe1"))
            libro = std::make_unique<FRenChe1>();
        else
            libro = std::make_unique<FRenChe2>();
        QVERIFY(libro->Carga());
        libro->Command2_Click(boton);
        p = std::move(libro);
    }
    // The click must close the screen before creaSiguiente builds the next one, which is
    // identified by its objectName.
    QVERIFY(p->cerrada());
    const auto proxima = p->creaSiguiente();
    QVERIFY(proxima);
    QCOMPARE(proxima->objectName(), siguiente);
}

QTEST_MAIN(TstLibroOperaciones)
#include "tst_libro_operaciones.moc"
