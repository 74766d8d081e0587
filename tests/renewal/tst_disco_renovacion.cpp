// The renewal's exchange files: the operations of a period entered on the
// book's screens, written by the renewal's last screen through the disk
// screen's writer, and read back with our exchange-file reader: the form's
// tables with the establishment's rows, the renewal's with the period's only.

#include "renewal/FRenChe1.h"
#include "renewal/FRenChe2.h"
#include "renewal/FRenCheFinal.h"

#include "output/Intercambio.h"
#include "pages/Campo.h"
#include "platform/jet/Jet3Reader.h"
#include "platform/ui/DateBox.h"
#include "platform/ui/Mensajes.h"
#include "platform/ui/SelectorCarpeta.h"
#include "tallix/TalEdit.h"
#include "tests/support/Entorno.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>

using namespace quorvel;

namespace {

// The establishment that the test environment sets up. Every inserted row and both exported files
// are keyed by it.
constexpr int kEst = test::Entorno::IdEst;

// Shorthand for the database behind M().BaseE, where the test seeds its rows.
db::Database& E() {
    return *M().BaseE;
}

// The value of a column of a row read back.
const jet::Value& Celda(const jet::Table& t, std::size_t fila, const QString& columna) {
    // Columns are matched by name regardless of case. An unknown column stops the whole run with
    // qFatal, naming both the column and the table.
    const auto c = std::find_if(t.columns.begin(), t.columns.end(), [&](const jet::Column& col) {
        return col.name.compare(columna, Qt::CaseInsensitive) == 0;
    });
    if (c == t.columns.end())
        qFatal("no column %s in %s", qPrintable(columna), qPrintable(t.name));
    // A column's position in t.columns is its position in every row.
    return t.rows.at(fila).at(std::size_t(c - t.columns.begin()));
}

// Accepts 32-bit, 16-bit and byte integer cells. Any other kind gives -999999, which cannot match
// a period or an operation number in the checks.
qint64 Entero(const jet::Value& v) {
    if (const auto* l = std::get_if<std::int32_t>(&v))
        return *l;
    if (const auto* i = std::get_if<std::int16_t>(&v))
        return *i;
    if (const auto* b = std::get_if<std::uint8_t>(&v))
        return *b;
    return -999999;
}

// The (Periodo, number) of every row of a renewal table read back.
QList<qint64> Periodos(const jet::Table& t) {
    // Values come out in the file's row order.
    QList<qint64> p;
    for (std::size_t i = 0; i < t.rows.size(); ++i)
        p << Entero(Celda(t, i, QStringLiteral("Periodo")));
    return p;
}

} // namespace

// The environment is opened before each test and closed after it, so each data row starts afresh.
class TstDiscoRenovacion : public QObject {
    Q_OBJECT
    test::Entorno entorno;

private slots:
    void init() { QVERIFY(entorno.abre()); }
    void cleanup() { entorno.cierra(); }

    // The industrial row writes form E, with residues in Datos. The non-industrial row writes form
    // E1, with residues in DatosRE1.
    void archivosDelPeriodo_data() {
        QTest::addColumn<bool>("noIndustrial");
        QTest::newRow("industrial, formulario E") << false;
        QTest::newRow("no industrial, formulario E1") << true;
    }

    void archivosDelPeriodo() {
        QFETCH(bool, noIndustrial);
        Module1& m = M();
        // -1 marks a non-industrial establishment and 0 an industrial one.
        m.NoIndustrial = noIndustrial ? -1 : 0;
        // 2005 is the period exported. Rows for 2004 are seeded to show that they stay out of the
        // file.
        m.PeriodoActual = 2005;
        const QString residuos =
            noIndustrial ? QStringLiteral("DatosRE1") : QStringLiteral("Datos");
        // One residue row with one constituent. The form's residue table is later expected to hold
        // exactly this one row.
        E().exec(QStringLiteral("INSERT INTO %1 (IdEst, IdResiduo, Descripcion, Detalle,"
                                " Categorias, Cantidad) VALUES (?, 3, 'ESPECIAL', 'SOLVENTES',"
                                " 'Y6', 100)")
                     .arg(residuos),
                 {kEst});
        E().exec(QStringLiteral("INSERT INTO Constituyentes (IdEst, IdResiduo, IdConstituyente,"
                                " Detalle, Masa) VALUES (?, 3, 1, 'TOLUENO', 100)"),
                 {kEst});
        // Another year's operations, summary and request note stay home.
        E().exec(QStringLiteral("INSERT INTO Registro (IdEst, Periodo, IdResiduo, Kilos)"
                                " VALUES (?, 2004, 3, 1)"),
                 {kEst});
        // Both years get a Calculo, Resumen and ResuConst row, and only the 2005 ones may be read
        // back.
        for (int periodo : {2004, 2005}) {
            E().exec(QStringLiteral("INSERT INTO Calculo (IdEst, Periodo, Tasa) VALUES (?, ?, ?)"),
                     {kEst, periodo, *db::Currency::fromText(QStringLiteral("770.22"))});
            E().exec(QStringLiteral("INSERT INTO Resumen (IdEst, Periodo, IdResiduo, Tecnica)"
                                    " VALUES (?, ?, 3, 'X')"),
                     {kEst, periodo});
            E().exec(QStringLiteral("INSERT INTO ResuConst (IdEst, Periodo, IdResiduo,"
                                    " IdConstituyente) VALUES (?, ?, 3, 1)"),
                     {kEst, periodo});
        }

        // One treated and one generated operation, entered as a user does.
        ui::CapturaMensajes c;
        // Each screen is loaded, given a new record, filled and saved, in that order.
        FRenChe1 tratados;
        QVERIFY(tratados.Carga());
        tratados.Agrega();
        tratados.DateText1_0()->setText(QStringLiteral("15/03/2005"));
        tratados.DateText1_1()->setText(QStringLiteral("10/03/2005"));
        // "1234,56" is in comma-decimal form and comes back as Kilos of 12345600 ten-thousandths.
        const char* numeros[] = {"1001", "3", "1234,56", "11", "22", "33", "44", "55"};
        for (int i = 0; i < 8; ++i)
            tratados.IntText1(i)->setText(QLatin1String(numeros[i]));
        tratados.Text1()->setText(QStringLiteral("TAMBOR"));
        tratados.Grabar();
        const qint64 tratada = tratados.NroActual();
        FRenChe2 generados;
        QVERIFY(generados.Carga());
        generados.Agrega();
        generados.IntText1_1()->setText(QStringLiteral("3"));
        generados.Combo1()->setCurrentIndex(1);
        // 7,5 kilos comes back as 75000 ten-thousandths.
        generados.IntText1_2()->setText(QStringLiteral("7,5"));
        generados.DateText1_1()->setText(QStringLiteral("01/04/2005"));
        generados.Text1()->setText(QStringLiteral("RECICLADORA SA"));
        generados.Grabar();
        const qint64 generada = generados.NroActual();
        // c gathers the messages the screens raise, and its report explains any failure.
        QVERIFY2(c.ok(), qPrintable(c.informe()));
        // The treated operation is saved first, so its number must be lower.
        QVERIFY(tratada > 1 && generada > tratada);

        QTemporaryDir carpeta;
        FRenCheFinal f;
        // The folder is a temporary directory, so the written files go away with the test.
        f.CF1->setValor(carpeta.path());
        f.Command2_Click();
        QVERIFY2(c.ok(), qPrintable(c.informe()));
        // The label's end text shows that writing ran to completion.
        QCOMPARE(f.Label4_0->text(), QStringLiteral("FIN DE LA GRABACIÓN"));

        const QString codigo = noIndustrial ? QStringLiteral("E1") : QStringLiteral("E");
        const jet::Jet3Reader archivo(
            RutaEnCarpeta(carpeta.path(), ArchivoFormulario(codigo, kEst)), ClaveIntercambio());
        // The form's own tables first, then the period's, in the file's written order.
        const QStringList tablas = FormularioDeCodigo(codigo)->tablasEscritas +
                                   QStringList{"Calculo", "Registro", "ResuConst", "Resumen"};
        // Names and order must match exactly, so an extra or missing table fails.
        QCOMPARE(archivo.tableNames(), tablas);
        QCOMPARE(archivo.readTable(residuos).rows.size(), std::size_t(1));

        // The operations of the period, with their numbers and values.
        const jet::Table registro = archivo.readTable(QStringLiteral("Registro"));
        // Only the two 2005 operations are exported; the 2004 row is not.
        QCOMPARE(Periodos(registro), (QList<qint64>{2005, 2005}));
        QList<qint64> numerosLeidos;
        for (std::size_t i = 0; i < registro.rows.size(); ++i)
            numerosLeidos << Entero(Celda(registro, i, QStringLiteral("Auditoria")));
        // Sorting lets the numbers be compared without relying on the order of rows in the file.
        std::sort(numerosLeidos.begin(), numerosLeidos.end());
        QCOMPARE(numerosLeidos, (QList<qint64>{tratada, generada}));
        for (std::size_t i = 0; i < registro.rows.size(); ++i) {
            const bool esTratada =
                Entero(Celda(registro, i, QStringLiteral("Auditoria"))) == tratada;
            const auto* kilos =
                std::get_if<jet::Currency>(&Celda(registro, i, QStringLiteral("Kilos")));
            QVERIFY(kilos);
            // 1234.56 × 10000 = 12345600 and 7.5 × 10000 = 75000.
            QCOMPARE(kilos->tenThousandths, esTratada ? 12345600 : 75000);
            const auto* retiro =
                std::get_if<jet::DateTime>(&Celda(registro, i, QStringLiteral("FechaRetiro")));
            QVERIFY(retiro);
            // The date is counted in days from 30 December 1899. The treated operation's
            // 15/03/2005 comes back as that count, and the generated one's as 0.
            QCOMPARE(retiro->days,
                     esTratada ? double(QDate(1899, 12, 30).daysTo(QDate(2005, 3, 15))) : 0.0);
            QCOMPARE(Entero(Celda(registro, i, QStringLiteral("Insumo"))), esTratada ? 0 : 1);
            QCOMPARE(std::get<QString>(Celda(registro, i, QStringLiteral("Categoria"))),
                     QStringLiteral("Y6"));
        }
        // Each of these tables keeps only its 2005 row.
        for (const char* tabla : {"Calculo", "Resumen", "ResuConst"})
            QCOMPARE(Periodos(archivo.readTable(QLatin1String(tabla))), (QList<qint64>{2005}));

        // The establishment's own file is written next to the form and holds one row.
        const jet::Jet3Reader identidad(RutaEnCarpeta(carpeta.path(), ArchivoEstablecimiento(kEst)),
                                        ClaveIntercambio());
        QCOMPARE(identidad.readTable(QStringLiteral("Establecimiento")).rows.size(),
                 std::size_t(1));
    }
};

QTEST_MAIN(TstDiscoRenovacion)
#include "tst_disco_renovacion.moc"
