/*
 * Tests for the renewal screens around the operations book, each driven as a user would. The
 * period screen is checked for its year range and the 2000 its focus sets. The request note
 * FRenChe4 is checked for computation, save, focus moves, digit limits, box design and a locked
 * file, with the declaration of changes FRenChe5 kept across a second pass. The last screen is
 * checked for what it asks to print, and the disk export for its table list. init opens a fresh
 * environment for every test function and cleanup closes it. Resumen seeds the summary the note
 * computes from, and the focus helpers map an inner box to its number box.
 */
#include "renewal/FRenChe.h"
#include "renewal/FRenChe4.h"
#include "renewal/FRenChe5.h"
#include "renewal/FRenCheFinal.h"

#include "output/FExhibeReporte.h"
#include "output/Intercambio.h"
#include "platform/db/Database.h"
#include "platform/report/Dialogos.h"
#include "platform/report/Informe.h"
#include "platform/report/VisorInforme.h"
#include "platform/ui/Mensajes.h"
#include "tallix/TalEdit.h"
#include "tests/support/Entorno.h"
#include "tests/support/InformePrueba.h"

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QLabel>
#include <QLineEdit>
#include <QPrinter>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include <algorithm>

using namespace quorvel;

namespace {
// The period the note, the summary row and the printed reports are set to.
constexpr int kPeriodo = 2005;
constexpr int kEst = test::Entorno::IdEst;

// The yearly summary the fee is computed from: 600 kg of high hazard (Mre 3).
void Resumen() {
    // The current period and the industrial kind are set here too, so every note test starts from
    // the same state.
    M().PeriodoActual = kPeriodo;
    M().NoIndustrial = 0;
    // A single summary row for residue 1; its TotConstAlta of 600 is what the note computes its
    // Mre from.
    M().BaseE->exec(QStringLiteral("INSERT INTO Resumen (IdEst, Periodo, IdResiduo, Tecnica,"
                                   " TotConstAlta) VALUES (?, ?, 1, 'X', ?)"),
                    {kEst, kPeriodo, *db::Currency::fromText(QStringLiteral("600"))});
}

// A control of the note by its name; a number box stands for its inner box.
QWidget* CampoNota(const FRenChe4& p, const QString& nombre) {
    // Focus and keys land on the inner box of a number box, so the inner box is what a case must
    // focus or click.
    if (auto* caja = p.findChild<tallix::TalEdit*>(nombre))
        return caja->textBox();
    return test::Control<QWidget>(&p, nombre);
}

// True when the focus is on the control or inside it.
bool TieneFoco(const QWidget* control) {
    const QWidget* foco = QApplication::focusWidget();
    return foco && (foco == control || control->isAncestorOf(foco));
}

QString Foco() {
    const QWidget* foco = QApplication::focusWidget();
    // An inner box is named by the number box that holds it, so the result compares directly to
    // names such as "IntText1_5". It is empty when nothing has the focus.
    if (foco && qobject_cast<tallix::TalEdit*>(foco->parentWidget()))
        foco = foco->parentWidget();
    return foco ? foco->objectName() : QString();
}
} // namespace

class TstPantallasRenovacion : public QObject {
    Q_OBJECT
    test::Entorno entorno;

private slots:
    void init() { QVERIFY(entorno.abre()); }
    void cleanup() { entorno.cierra(); }

    // Enter and the button on the period screen, year by year.
    void periodo_data() {
        QTest::addColumn<QString>("anio");
        QTest::addColumn<QString>("mensaje");
        QTest::addColumn<int>("periodoEnter");
        QTest::addColumn<bool>("pasa");
        QTest::newRow("1996") << "1996" << QString() << 0 << false;
        QTest::newRow("1997") << "1997" << QString() << 1997 << true;
        QTest::newRow("2049") << "2049" << QString() << 2049 << true;
        QTest::newRow("2050") << "2050" << QString() << 2050 << false;
        QTest::newRow("2051") << "2051" << QStringLiteral("EL AÑO ES ERRONEO") << 0 << false;
    }
    void periodo() {
        QFETCH(QString, anio);
        QFETCH(QString, mensaje);
        QFETCH(int, periodoEnter);
        QFETCH(bool, pasa);
        // Reset to 0 so the comparison shows only what Enter set.
        M().PeriodoActual = 0;
        FRenChe p;
        ui::CapturaMensajes c;
        if (!mensaje.isEmpty())
            c.espera(mensaje);
        p.IntText1_0->setText(anio);
        p.IntText1_0_Enter();
        QCOMPARE(M().PeriodoActual, periodoEnter);
        p.Command1_Click(0);
        // The screen closes only for years the button accepts: 1997 and 2049.
        QCOMPARE(p.cerrada(), pasa);
        QVERIFY2(c.ok(), qPrintable(c.informe()));
    }

    // The year box opens with the focus, showing the year the focus sets.
    void periodoAbreConDosMil() {
        FRenChe p;
        QVERIFY(test::Activa(&p));
        QVERIFY(TieneFoco(p.IntText1_0));
        // The box opens showing 2000, framed, with the same colour value the note gives its typed
        // boxes, and named for assistive tools by its label.
        QCOMPARE(p.IntText1_0->Text(), QStringLiteral("2000"));
        QCOMPARE(p.IntText1_0->BorderStyle(), 1);
        QCOMPARE(p.IntText1_0->BackColor(), 0x80000005u);
        QCOMPARE(p.IntText1_0->accessibleName(), p.Label1_0->text());
    }

    void periodoFocoPoneDosMil() {
        FRenChe p;
        p.IntText1_0->setText(QStringLiteral("1998"));
        // Getting the focus puts 2000 back over the typed 1998, and the button accepts that year.
        p.IntText1_0_GotFocus();
        p.Command1_Click(0);
        QVERIFY(p.cerrada());
        QCOMPARE(M().PeriodoActual, 2000);
    }

    // The request note: first visit, computation and save, then the
    // declaration of changes survives a later pass.
    void notaDeSolicitud() {
        Resumen();
        FRenChe4 p;
        QVERIFY(p.Carga());
        // To starts at 5,00, and the save button stays hidden until a computation is valid.
        QCOMPARE(p.IntText1[4]->Text(), QStringLiteral("5,00"));
        QVERIFY(!p.Command1[1]->isVisibleTo(&p));

        ui::CapturaMensajes c;
        p.IntText1[1]->setText(QStringLiteral("-1"));
        p.Command1_Click(2);
        // A negative HP puts ERROR in the first result label and keeps saving impossible.
        QCOMPARE(p.Label2[0]->text(), QStringLiteral("ERROR"));
        QVERIFY(!p.Command1[1]->isVisibleTo(&p));

        p.IntText1[1]->setText(QStringLiteral("20"));
        p.IntText1[2]->setText(QStringLiteral("60"));
        p.IntText1[3]->setText(QStringLiteral("800"));
        p.IntText1[5]->setText(QStringLiteral("0"));
        c.espera(QStringLiteral("DEBE INGRESAR UN VALOR DE NCA"));
        p.Command1_Click(2);
        QVERIFY2(c.ok(), qPrintable(c.informe()));
        // An NCA of 0 is refused with a message, yet the fourth label is still filled with 6.
        QCOMPARE(p.Label2[3]->text(), QStringLiteral("6"));

        p.IntText1[5]->setText(QStringLiteral("12,5"));
        p.Command1_Click(2);
        QVERIFY(p.CalculoValido);
        QCOMPARE(p.IntText1[6]->Text(), QStringLiteral("3,0"));
        // With NCA 12,5 the computation gives an Mre of 3,0 and 770,22 pesos, and the save button
        // appears.
        QCOMPARE(p.IntText1[7]->Text(), QStringLiteral("770,22"));
        QVERIFY(p.Command1[1]->isVisibleTo(&p));

        p.IntText1[9]->setText(QStringLiteral("912,34"));
        p.CalculaTasaAPagar();
        // The rate is the typed amount over a thousand to two decimals: 912,34 / 1000 = 0,91234,
        // shown as 0,91.
        QCOMPARE(p.IntText1[10]->Text(), QStringLiteral("0,91"));
        QCOMPARE(p.IntText1[11]->Text(), QStringLiteral("0,91"));

        // Saving needs the holder's position first; with it and the other names and numbers typed,
        // the note saves, closes and stores the 770,22 pesos.
        c.espera(QStringLiteral("DEBE INGRESAR EL CARGO DEL TITULAR"));
        p.Command1_Click(1);
        QVERIFY2(c.ok(), qPrintable(c.informe()));
        p.Text1[0]->setText(QStringLiteral("GERENTE"));
        p.Text1[1]->setText(QStringLiteral("PEREZ"));
        p.IntText1[0]->setText(QStringLiteral("20111222"));
        p.IntText1[12]->setText(QStringLiteral("345"));
        p.Text1[2]->setText(QStringLiteral("GOMEZ"));
        p.Command1_Click(1);
        QVERIFY2(c.ok(), qPrintable(c.informe()));
        QVERIFY(p.cerrada());
        QCOMPARE(M().BaseE
                     ->scalar(QStringLiteral("SELECT Pesos FROM Calculo WHERE IdEst = ?"
                                             " AND Periodo = ?"),
                              {kEst, kPeriodo})
                     .toCurrency(),
                 *db::Currency::fromText(QStringLiteral("770.22")));

        // The declaration of changes, then a second pass through the note.
        FRenChe5 d;
        QVERIFY(d.Carga());
        // The first box starts checked; checking the second and clicking it unchecks the first.
        QVERIFY(d.Check1[0]->isChecked());
        d.Check1[1]->setChecked(true);
        d.Check1_Click(1);
        QVERIFY(!d.Check1[0]->isChecked());
        // Typed with spaces, the file number is stored trimmed.
        d.Text1[0]->setText(QStringLiteral(" EXP-12 "));
        d.Text1[1]->setText(QStringLiteral("CHE-3"));
        d.Command1_Click(1);
        QVERIFY(d.cerrada());

        FRenChe4 otra;
        QVERIFY(otra.Carga());
        otra.Command1_Click(2);
        otra.Command1_Click(1);
        QVERIFY2(c.ok(), qPrintable(c.informe()));
        // The second pass recomputes and saves over the same row, and keeps the file number, the
        // CHE number and the changes flag that FRenChe5 stored.
        QCOMPARE(test::Cuenta(*M().BaseE, QStringLiteral("Calculo")), 1);
        QCOMPARE(M().BaseE
                     ->scalar(QStringLiteral("SELECT Expediente || '/' || NroCHE || '/' ||"
                                             " CambiosMivra FROM Calculo"))
                     .toText(),
                 QStringLiteral("EXP-12/CHE-3/1"));
    }

    // Filled as a user fills it, with Enter between the fields: every value
    // lands in its own box and column.
    void notaConEnter() {
        Resumen();
        FRenChe4 p;
        QVERIFY(p.Carga());
        QVERIFY(test::Activa(&p));
        // The focus starts on the position field.
        QVERIFY(TieneFoco(p.Text1[0]));
        const auto escribe = [](const QString& texto) {
            QTest::keyClicks(QApplication::focusWidget(), texto);
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        };
        // Enter moves through position, surname, D.N.I., HP, staff and covered surface; the
        // columns below show where each one lands.
        for (const char* texto : {"presidente", "juan perez", "20123456", "120", "60", "750"})
            escribe(QString::fromLatin1(texto));
        QVERIFY(TieneFoco(p.IntText1[4]));
        // An empty entry keeps To at 5.
        escribe(QString()); // To keeps its 5
        escribe(QStringLiteral("12"));
        // Enter on NCA keeps the focus there, so Tab is what reaches the compute button.
        QVERIFY(TieneFoco(p.IntText1[5])); // Mre hands the focus back
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QVERIFY(TieneFoco(p.Command1[2]));
        ui::CapturaMensajes c;
        // Pressing compute shows the save button and moves the focus to the amount box,
        // IntText1[9].
        QTest::keyClick(p.Command1[2], Qt::Key_Space);
        QVERIFY(p.Command1[1]->isVisible());
        QVERIFY(TieneFoco(p.IntText1[9]));
        escribe(QStringLiteral("1000000"));
        // From the amount, Enter goes to the registry; from the registry, to the professional's
        // name; and from the name back to the registry.
        QVERIFY(TieneFoco(p.IntText1[12]));
        escribe(QStringLiteral("345"));
        escribe(QStringLiteral("gomez"));
        QVERIFY(TieneFoco(p.IntText1[12]));
        // Typed text is stored upper-cased.
        QCOMPARE(p.Text1[0]->text(), QStringLiteral("PRESIDENTE"));
        QTest::mouseClick(p.Command1[1], Qt::LeftButton);
        QVERIFY2(c.ok(), qPrintable(c.informe()));
        QVERIFY(p.cerrada());

        const QString columnas = QStringLiteral(
            "Cargo, Apellido, DNI, HP, EHP, PT, EP, SupCub, ES, E, TasaTO, NCA, MRE, Pesos > 0,"
            " VariableA, FactAnual, UnoPorMil, Tasa, RegProf, NombreProf");
        // "Pesos > 0" reads back as 1 when the computation stored an amount.
        db::Statement st(*M().BaseE, QStringLiteral("SELECT ") + columnas +
                                         QStringLiteral(" FROM Calculo WHERE IdEst = ? AND"
                                                        " Periodo = ?"));
        st.bind({kEst, kPeriodo});
        QVERIFY(st.step());
        QStringList fila;
        for (int i = 0; i < 20; ++i)
            fila << st.value(i).toText();
        // EHP 4, EP 2, ES 2, E 9 and MRE 3 are computed. The typed 1000000 stores a
        // one-per-thousand and a rate of 1000.
        QCOMPARE(fila,
                 (QStringList{"PRESIDENTE", "JUAN PEREZ", "20123456", "120",  "4",   "60",   "2",
                              "750",        "2",          "9",        "5",    "12",  "3",    "1",
                              "0",          "1000000",    "1000",     "1000", "345", "GOMEZ"}));
    }

    // Enter, Esc, Tab and a click, field by field, as the note moves the focus
    // (one screen per case, on one set of databases).
    void notaMueveElFoco() {
        struct Caso {
            QString campo, tecla, destino;
        };
        // The loop below adds Enter from each of IntText1_0 to IntText1_4 to the next box, and Esc
        // from the next box back.
        QList<Caso> casos{{"Text1_0", "Enter", "Text1_1"},
                          {"Text1_0", "Esc", "Text1_0"},
                          {"Text1_1", "Enter", "IntText1_0"},
                          {"Text1_1", "Esc", "Text1_0"},
                          {"IntText1_0", "Esc", "Text1_1"}};
        for (int i = 0; i < 5; ++i) {
            const QString caja = QStringLiteral("IntText1_%1").arg(i);
            const QString siguiente = QStringLiteral("IntText1_%1").arg(i + 1);
            casos.append({caja, "Enter", siguiente});
            casos.append({siguiente, "Esc", caja});
        }
        // NCA keeps the focus on Enter, and so does the amount box on Esc; from the professional's
        // name, Enter and Esc both return to the registry.
        casos.append({{"IntText1_5", "Enter", "IntText1_5"},
                      {"IntText1_5", "Tab", "Command1_2"},
                      {"IntText1_9", "Enter", "IntText1_12"},
                      {"IntText1_9", "Esc", "IntText1_9"},
                      {"IntText1_12", "Enter", "Text1_2"},
                      {"IntText1_12", "Esc", "IntText1_12"},
                      {"Text1_2", "Enter", "IntText1_12"},
                      {"Text1_2", "Esc", "IntText1_12"},
                      // The computed boxes never keep the focus.
                      {"IntText1_6", "Clic", "IntText1_5"},
                      {"IntText1_7", "Clic", "IntText1_9"},
                      {"IntText1_10", "Clic", "IntText1_12"},
                      {"IntText1_11", "Clic", "IntText1_12"}});
        // One summary serves every case; each case gets a new note so no focus carries over.
        Resumen();
        for (const Caso& caso : casos) {
            const QString nombre = caso.campo + QLatin1Char(' ') + caso.tecla;
            FRenChe4 p;
            QVERIFY(p.Carga());
            QVERIFY(test::Activa(&p));
            // Called before each case, as in the other note tests that reach boxes past the
            // computation.
            p.VerCampos();
            QWidget* desde = CampoNota(p, caso.campo);
            // A click on a computed box must end on the named box, since these boxes never keep
            // the focus.
            if (caso.tecla == QLatin1String("Clic")) {
                QTest::mouseClick(desde, Qt::LeftButton);
            } else {
                desde->setFocus();
                QVERIFY2(TieneFoco(desde), qPrintable(nombre));
                const Qt::Key k = caso.tecla == QLatin1String("Enter") ? Qt::Key_Return
                                  : caso.tecla == QLatin1String("Esc") ? Qt::Key_Escape
                                                                       : Qt::Key_Tab;
                QTest::keyClick(desde, k);
            }
            // On failure, the message shows where the focus went.
            QVERIFY2(Foco() == caso.destino, qPrintable(nombre + QStringLiteral(" -> ") + Foco()));
            // No key or click closes the note.
            QVERIFY2(!p.cerrada(), qPrintable(nombre));
        }
    }

    // The whole numbers of the note take no more digits than a Long column
    // holds, typed or pasted: an 11-digit D.N.I. is refused as it is typed,
    // not at save.
    void notaDigitosSegunSusColumnas_data() {
        QTest::addColumn<int>("caja");
        QTest::newRow("D.N.I.") << 0;
        QTest::newRow("HP") << 1;
        QTest::newRow("staff") << 2;
        QTest::newRow("registry") << 12;
    }
    void notaDigitosSegunSusColumnas() {
        QFETCH(int, caja);
        Resumen();
        FRenChe4 p;
        QVERIFY(p.Carga());
        p.VerCampos();
        QVERIFY(test::Activa(&p));
        tallix::TalEdit* numero = p.IntText1[caja];
        numero->setFocus();
        QVERIFY(TieneFoco(numero));
        // Of eleven typed digits only the first nine are kept.
        QTest::keyClicks(numero->textBox(), QStringLiteral("12345678901"));
        QCOMPARE(numero->Text(), QStringLiteral("123456789"));
        QGuiApplication::clipboard()->setText(QStringLiteral("98765432101"));
        // A pasted number that is too long is refused whole and leaves the nine typed digits.
        QTest::keyClick(numero->textBox(), Qt::Key_V, Qt::ControlModifier);
        QCOMPARE(numero->Text(), QStringLiteral("123456789"));
    }

    // Every number box is framed; the computed ones keep the control's grey,
    // the typed ones have the window's colour; nothing a user clicks overlaps.
    void notaDisenoDeCajas() {
        Resumen();
        FRenChe4 p;
        QVERIFY(p.Carga());
        p.VerCampos();
        // Boxes 6, 7, 10 and 11 are the computed ones, with their own colour value; the other nine
        // have the typed boxes' value.
        for (int i = 0; i < 13; ++i) {
            const bool calculada = i == 6 || i == 7 || i == 10 || i == 11;
            QCOMPARE(p.IntText1[i]->BorderStyle(), 1);
            QCOMPARE(p.IntText1[i]->BackColor(), calculada ? 0x8000000Fu : 0x80000005u);
            QVERIFY(!p.IntText1[i]->accessibleName().isEmpty());
        }
        QList<QWidget*> controles;
        // Only the note's own visible controls that can take the focus are compared.
        for (QWidget* w : p.findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
            if (w->isVisibleTo(&p) && w->focusPolicy() != Qt::NoFocus)
                controles << w;
        // Each pair is checked with the first control grown by a pixel on every side, so even
        // controls that touch fail.
        for (int i = 0; i < controles.size(); ++i)
            for (int j = i + 1; j < controles.size(); ++j)
                QVERIFY2(!controles[i]
                              ->geometry()
                              .adjusted(-1, -1, 1, 1)
                              .intersects(controles[j]->geometry()),
                         qPrintable(controles[i]->objectName() + QStringLiteral(" / ") +
                                    controles[j]->objectName()));
    }

    // A locked FE.mdb: one message that names it, nothing saved, the note
    // stays open and saves once the file is free.
    void notaConArchivoBloqueado_data() {
        QTest::addColumn<QString>("bloqueo");
        QTest::newRow("sin lectura") << "BEGIN EXCLUSIVE";
        QTest::newRow("sin escritura") << "BEGIN IMMEDIATE";
    }
    void notaConArchivoBloqueado() {
        QFETCH(QString, bloqueo);
        Resumen();
        FRenChe4 p;
        QVERIFY(p.Carga());
        // The fields are set directly and computed, so that only the lock stands between the note
        // and a save.
        p.Text1[0]->setText(QStringLiteral("GERENTE"));
        p.Text1[1]->setText(QStringLiteral("PEREZ"));
        p.IntText1[0]->setText(QStringLiteral("20111222"));
        p.IntText1[1]->setText(QStringLiteral("20"));
        p.IntText1[2]->setText(QStringLiteral("60"));
        p.IntText1[3]->setText(QStringLiteral("800"));
        p.IntText1[5]->setText(QStringLiteral("12,5"));
        p.Command1_Click(2);
        QVERIFY(p.CalculoValido);
        p.CalculaTasaAPagar();
        p.IntText1[12]->setText(QStringLiteral("345"));
        p.Text1[2]->setText(QStringLiteral("GOMEZ"));

        db::Database otro;
        // A second connection to the same file, with the environment's key; the transaction it
        // begins holds the lock until the ROLLBACK.
        otro.open(entorno.bases->ruta(QStringLiteral("FE.mdb")), entorno.bases->clave());
        otro.execScript(bloqueo);
        ui::CapturaMensajes c;
        p.Command1_Click(1);
        // One message only, naming FE.mdb, and the note stays open for another try.
        QCOMPARE(c.mensajes().size(), 1);
        QVERIFY2(c.textos().first().contains(QStringLiteral("FE.mdb")),
                 qPrintable(c.textos().first()));
        QVERIFY(!p.cerrada());
        // The lock must be released and the connection closed before the second save.
        otro.exec(QStringLiteral("ROLLBACK"));
        otro.close();
        QCOMPARE(test::Cuenta(*M().BaseE, QStringLiteral("Calculo")), 0);

        // Clears the message already checked, so c.ok() judges only the second save.
        c.limpia();
        p.Command1_Click(1);
        QVERIFY2(c.ok(), qPrintable(c.informe()));
        QVERIFY(p.cerrada());
        QCOMPARE(test::Cuenta(*M().BaseE, QStringLiteral("Calculo")), 1);
    }

    // "Imprimir" on the last screen asks the viewer for the three reports of the
    // establishment's kind, in order, each selecting the establishment and the period; with
    // "Impresora" each goes to the print dialog at once. Each request is served by the viewer
    // as the program opens it, without waiting for a user to close it.
    void imprimir_data() {
        QTest::addColumn<int>("noIndustrial");
        QTest::addColumn<bool>("impresora");
        QTest::addColumn<QStringList>("reportes");
        const QStringList industrial{"RenChe1Ind", "RenChe2Ind", "RenChe3"};
        const QStringList noIndustrial{"RenChe1NoInd", "RenChe2NoInd", "RenChe3"};
        QTest::newRow("industrial, pantalla") << 0 << false << industrial;
        QTest::newRow("industrial, impresora") << 0 << true << industrial;
        QTest::newRow("no industrial, pantalla") << -1 << false << noIndustrial;
        QTest::newRow("no industrial, impresora") << -1 << true << noIndustrial;
    }
    void imprimir() {
        QFETCH(int, noIndustrial);
        QFETCH(bool, impresora);
        QFETCH(QStringList, reportes);
        M().PeriodoActual = kPeriodo;
        M().NoIndustrial = noIndustrial;
        // The fee computed for this period and the year before.
        for (const int periodo : {kPeriodo - 1, kPeriodo})
            M().BaseE->exec(QStringLiteral("INSERT INTO Calculo (IdEst, Periodo) VALUES (?, ?)"),
                            {kEst, periodo});
        struct Mostrado {
            QString reporte, tabla, formula;
            bool imprimeAlMostrar;
            int paginas;
        };
        QList<Mostrado> mostrados;
        QStringList impresos; // PDFs the print dialog sent the pages to
        // Every print job is written to a PDF named after its document in the databases' folder,
        // and the dialog is accepted at once.
        report::InstalaDialogoImpresora([&](QPrinter& p, QWidget*) {
            impresos << entorno.bases->ruta(p.docName() + QStringLiteral(".pdf"));
            p.setOutputFormat(QPrinter::PdfFormat);
            p.setOutputFileName(impresos.last());
            return true;
        });
        // For each request the program makes, the viewer is opened right away. Its report, table,
        // formula, print-on-show flag and page count are recorded.
        ObservaReportes([&](const SolicitudReporte& s) {
            FExhibeReporte visor;
            const bool cargado = visor.Form_Load();
            mostrados.append({s.nombre, s.tabla,
                              cargado ? visor.Report()->formula() : QStringLiteral("(no cargó)"),
                              visor.CRV1()->imprimirAlMostrar(), visor.CRV1()->paginas()});
        });
        FRenCheFinal f;
        (impresora ? f.Option1_1 : f.Option1_0)->setChecked(true);
        ui::CapturaMensajes c;
        f.Command1->click();
        // Both hooks capture locals by reference, so they are removed before any check can leave
        // the function early.
        ObservaReportes({});
        report::InstalaDialogoImpresora({});
        QVERIFY2(c.ok(), qPrintable(c.informe()));

        QStringList pedidos;
        for (const Mostrado& m : mostrados) {
            pedidos << m.reporte;
            QCOMPARE(m.tabla, QStringLiteral("AEstablecimiento"));
            // Each report selects this establishment and, through Calculo, this period.
            QCOMPARE(m.formula,
                     QStringLiteral("{AEstablecimiento.IdEst}=%1 AND {Calculo.Periodo} = %2")
                         .arg(kEst)
                         .arg(kPeriodo));
            QCOMPARE(m.imprimeAlMostrar, impresora);
            QVERIFY(m.paginas > 0);
        }
        QCOMPARE(pedidos, reportes);
        // On paper, the pages of each report are this establishment's for this period.
        QCOMPARE(impresos.size(), impresora ? reportes.size() : 0);
        for (int i = 0; i < impresos.size(); ++i) {
            QVERIFY2(impresos[i].endsWith(reportes[i] + QStringLiteral(".pdf")),
                     qPrintable(impresos[i]));
            const QStringList paginas = test::TextoPdf(impresos[i]);
            QVERIFY(!paginas.isEmpty());
            // The first page of each printed report must show the establishment's name and this
            // period.
            QVERIFY2(paginas.first().contains(QStringLiteral("Razón Social: LACTEOS DEL SUR SA")) &&
                         paginas.first().contains(QStringLiteral("Período: %1").arg(kPeriodo)),
                     qPrintable(paginas.first().left(300)));
        }
        // The destination is kept: 1 for the printer, 0 for the screen.
        QCOMPARE(M().DestinoImpresion, impresora ? 1 : 0);
    }

    // The renewal's file holds the form's own tables as the disk screen writes them, then the
    // renewal's, each once, in the order the exchange format lists them. The last four are copied
    // with the period's rows only: they must be exactly the tables that hold a period, so that no
    // table goes out with every period and none without its rows.
    void tablasDelDisco() {
        // Collects every table of the form database that has a Periodo column, in any case of
        // letters.
        QStringList conPeriodo;
        for (const QString& tabla : M().BaseE->tableNames()) {
            const QList<db::Column> columnas = M().BaseE->columns(tabla);
            if (std::any_of(columnas.cbegin(), columnas.cend(), [](const db::Column& c) {
                    return c.name.compare(u"Periodo", Qt::CaseInsensitive) == 0;
                }))
                conPeriodo << tabla;
        }
        conPeriodo.sort();
        for (bool noIndustrial : {false, true}) {
            const QStringList tablas = TablasRenovacion(noIndustrial);
            const QStringList propias =
                FormularioDeCodigo(noIndustrial ? QStringLiteral("E1") : QStringLiteral("E"))
                    ->tablasEscritas;
            // The export starts with the tables the form's screen writes, E or E1 by kind,
            // followed by exactly four more.
            QCOMPARE(tablas.first(propias.size()), propias);
            QCOMPARE(tablas.size(), propias.size() + 4);
            // No table appears twice: the set is as large as the list.
            QCOMPARE(QSet<QString>(tablas.cbegin(), tablas.cend()).size(), tablas.size());
            const QStringList ultimas = tablas.last(4);
            QCOMPARE(ultimas, (QStringList{"Calculo", "Registro", "ResuConst", "Resumen"}));
            QStringList ordenadas = ultimas;
            ordenadas.sort();
            // Adding a Periodo column to any other table, or removing one from these four, breaks
            // this comparison.
            QCOMPARE(ordenadas, conPeriodo);
        }
    }
};

QTEST_MAIN(TstPantallasRenovacion)
#include "tst_pantallas_renovacion.moc"
