#include "app/Module1.h"
#include "output/FExhibeReporte.h"
#include "platform/db/Database.h"
#include "platform/report/Dialogos.h"
#include "platform/report/Informe.h"
#include "platform/report/VisorInforme.h"
#include "platform/ui/Mensajes.h"
#include "tests/support/BasesPrueba.h"

#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QFile>
#include <QGraphicsView>
#include <QLabel>
#include <QPrintPreviewWidget>
#include <QPrinter>
#include <QScrollBar>
#include <QTest>
#include <QToolBar>
#include <QToolButton>

#include <memory>

using namespace quorvel;

class TstExhibeReporte : public QObject {
    Q_OBJECT

    std::unique_ptr<test::BasesPrueba> bases;
    int dialogosImpresora = 0;

    void Solicita(const QString& nombre, qint32 destino) {
        M().NombreReporte = nombre;
        M().TablaReporte = QStringLiteral("AEstablecimiento");
        M().DestinoImpresion = destino;
    }

    // 200 raw materials: form B4 of establishment 7 runs over several pages.
    void MuchasMateriasPrimas() {
        db::Database fb;
        fb.open(bases->ruta(QStringLiteral("FB.mdb")), bases->clave());
        db::Transaction t(fb);
        for (int r = 1; r <= 200; ++r)
            fb.exec(QStringLiteral("INSERT INTO BMatPrimas (IdEst, Renglon, NComercial) "
                                   "VALUES (7, ?, 'MATERIA PRIMA')"),
                    {r});
        t.commit();
    }

private slots:
    void init() {
        bases = std::make_unique<test::BasesPrueba>();
        QVERIFY2(bases->isValid(), qPrintable(bases->error()));
        M().Reinicia();
        M().RutaApp = bases->carpeta() + u'/';
        M().ClaveBases = bases->clave();
        M().IdEstActual = 7;
        M().PeriodoActual = 2001;
        dialogosImpresora = 0;
        // Printing goes to a PDF in the test folder instead of asking.
        report::InstalaDialogoImpresora([this](QPrinter& impresora, QWidget*) {
            ++dialogosImpresora;
            impresora.setOutputFormat(QPrinter::PdfFormat);
            impresora.setOutputFileName(bases->ruta(QStringLiteral("impreso.pdf")));
            return true;
        });
    }
    void cleanup() {
        report::InstalaDialogoImpresora({});
        ObservaReportes({});
        M().Reinicia();
        bases.reset();
    }

    void formula_data() {
        QTest::addColumn<QString>("nombre");
        QTest::addColumn<int>("establecimiento");
        QTest::addColumn<QString>("formula");
        QTest::newRow("establecimiento 7") << "A1" << 7 << "{AEstablecimiento.IdEst}=7";
        QTest::newRow("renovacion")
            << "RenChe1Ind" << 12 << "{AEstablecimiento.IdEst}=12 AND {Calculo.Periodo} = 2001";
        QTest::newRow("solo Ren") << "Ren" << 3
                                  << "{AEstablecimiento.IdEst}=3 AND {Calculo.Periodo} = 2001";
        QTest::newRow("ren en minusculas") << "renChe1Ind" << 12 << "{AEstablecimiento.IdEst}=12";
        QTest::newRow("Ren mas adelante") << "B8Ren" << 12 << "{AEstablecimiento.IdEst}=12";
        QTest::newRow("establecimiento 500") << "B4" << 500 << "{AEstablecimiento.IdEst}=500";
    }
    void formula() {
        QFETCH(QString, nombre);
        QFETCH(int, establecimiento);
        QFETCH(QString, formula);
        QCOMPARE(
            FormulaSeleccion(nombre, QStringLiteral("AEstablecimiento"), establecimiento, 2001),
            formula);
    }

    // The request opens the template, logs every table on, selects the establishment and shows
    // the pages; the screen choice leaves the print dialog closed.
    void muestraEnPantalla() {
        Solicita(QStringLiteral("B4"), 0);
        FExhibeReporte v;
        QVERIFY(v.Form_Load());
        QCOMPARE(v.windowTitle(), QStringLiteral("Form1"));
        // A screen reader announces what the window shows, not that caption.
        QAccessibleInterface* a = QAccessible::queryAccessibleInterface(&v);
        QVERIFY(a);
        QCOMPARE(a->text(QAccessible::Name), QStringLiteral("Vista previa del informe"));
        QCOMPARE(v.CRV1()->objectName(), QStringLiteral("CRV1"));
        QVERIFY(!v.CRV1()->imprimirAlMostrar());
        QCOMPARE(v.Report()->formula(), QStringLiteral("{AEstablecimiento.IdEst}=7"));
        QVERIFY(v.CRV1()->paginas() > 0);
        for (int i = 1; i <= v.Report()->cantidadTablas(); ++i)
            QVERIFY(v.Report()->tabla(i).conectada());
        QVERIFY(v.Report()->cantidadSubinformes() > 0);
        for (int s = 1; s <= v.Report()->cantidadSubinformes(); ++s)
            for (int i = 1; i <= v.Report()->subinforme(s).cantidadTablas(); ++i)
                QCOMPARE(v.Report()->subinforme(s).tabla(i).clave(), bases->clave());
        QCOMPARE(dialogosImpresora, 0);
    }

    // With the printer chosen the print dialog opens at once; any other value is the screen.
    void destino_data() {
        QTest::addColumn<int>("destino");
        QTest::addColumn<bool>("imprime");
        QTest::newRow("pantalla") << 0 << false;
        QTest::newRow("impresora") << 1 << true;
        QTest::newRow("otro valor") << 2 << false;
    }
    void destino() {
        QFETCH(int, destino);
        QFETCH(bool, imprime);
        Solicita(QStringLiteral("B1"), destino);
        FExhibeReporte v;
        QVERIFY(v.Form_Load());
        QCOMPARE(v.CRV1()->imprimirAlMostrar(), imprime);
        QCOMPARE(dialogosImpresora, imprime ? 1 : 0);
        QCOMPARE(QFile::exists(bases->ruta(QStringLiteral("impreso.pdf"))), imprime);
    }

    // A printer that cannot take the pages is named in a message, not only in a log.
    void impresoraQueFalla() {
        report::InstalaDialogoImpresora([this](QPrinter& impresora, QWidget*) {
            ++dialogosImpresora;
            impresora.setOutputFormat(QPrinter::PdfFormat);
            impresora.setOutputFileName(bases->ruta(QStringLiteral("no/existe/impreso.pdf")));
            return true;
        });
        Solicita(QStringLiteral("B1"), 1);
        ui::CapturaMensajes c;
        c.espera(QStringLiteral("NO SE PUEDE IMPRIMIR EL REPORTE B1"));
        FExhibeReporte v;
        QVERIFY(v.Form_Load());
        QCOMPARE(dialogosImpresora, 1);
        QVERIFY2(c.ok(), qPrintable(c.informe()));
    }

    // "Rubros" is shown whole: no selection.
    void rubros() {
        Solicita(QStringLiteral("Rubros"), 0);
        FExhibeReporte v;
        QVERIFY(v.Form_Load());
        QVERIFY(v.Report()->formula().isEmpty());
        QVERIFY(v.Report()->filtros().empty());
    }

    // A template that is missing or broken is named in a message; the window shows nothing and
    // the requester goes on.
    void plantillaFaltante() {
        Solicita(QStringLiteral("NoExiste"), 0);
        ui::CapturaMensajes c;
        c.espera(QStringLiteral("NO SE ENCUENTRA EL REPORTE %1NoExiste.rpt").arg(M().RutaApp));
        MuestraReporte(nullptr);
        QVERIFY2(c.ok(), qPrintable(c.informe()));

        QFile f(bases->ruta(QStringLiteral("Roto.rpt")));
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write("principal: FA AEstablecimiento\n[cuerpo]\n{{#AEstablecimiento}}\n");
        f.close();
        Solicita(QStringLiteral("Roto"), 0);
        c.limpia();
        FExhibeReporte v;
        QVERIFY(!v.Form_Load());
        QCOMPARE(c.textos().size(), 1);
        QVERIFY2(c.textos().first().contains(QStringLiteral("Roto")),
                 qPrintable(c.textos().first()));
    }

    // ImpRep names the template and the selection table and keeps the destination.
    void impRep() {
        QList<SolicitudReporte> pedidos;
        ObservaReportes([&](const SolicitudReporte& s) { pedidos << s; });
        M().DestinoImpresion = 1;
        M().TablaReporte = QStringLiteral("Otra");
        ImpRep(QStringLiteral("B8E"));
        ImpRep(QStringLiteral("B9"));
        QCOMPARE(pedidos, (QList<SolicitudReporte>{{"B8E", "AEstablecimiento", 1},
                                                   {"B9", "AEstablecimiento", 1}}));
        QCOMPARE(M().NombreReporte, QStringLiteral("B9"));
    }

    // A report of many pages opens at the top of its first page, and is still there once the
    // window is shown at its size; where the user scrolls to, it stays.
    void abreEnLaPrimeraPagina() {
        MuchasMateriasPrimas();
        Solicita(QStringLiteral("B4"), 0);
        FExhibeReporte v;
        QVERIFY(v.Form_Load());
        QVERIFY(v.CRV1()->paginas() > 4);
        auto* vista = v.CRV1()->vistaPrevia()->findChild<QGraphicsView*>();
        QVERIFY(vista);
        const auto alPrincipio = [&] {
            QCOMPARE(v.CRV1()->vistaPrevia()->currentPage(), 1);
            QCOMPARE(vista->verticalScrollBar()->value(), vista->verticalScrollBar()->minimum());
            QVERIFY(vista->verticalScrollBar()->maximum() > 0);
        };
        alPrincipio();
        v.show();
        QVERIFY(QTest::qWaitForWindowExposed(&v));
        QTRY_COMPARE(v.CRV1()->geometry(), v.rect());
        QCoreApplication::processEvents();
        alPrincipio();

        vista->verticalScrollBar()->triggerAction(QAbstractSlider::SliderPageStepAdd);
        vista->verticalScrollBar()->triggerAction(QAbstractSlider::SliderPageStepAdd);
        const int donde = vista->verticalScrollBar()->value();
        QVERIFY(donde > vista->verticalScrollBar()->minimum());
        v.CRV1()->vistaPrevia()->fitToWidth();
        QCOMPARE(vista->verticalScrollBar()->value(), donde);
    }

    // The viewer is used by keyboard: the window opens with the focus on the pages; Page Up and
    // Down, Home and End turn them, and "Página n de m" follows the page shown, however it was
    // reached; the zoom keys zoom; Tab goes round every button of the tool bar and back to the
    // pages, and Space presses the button that has the focus; each action has its keys, named
    // in its tip.
    void teclado() {
        MuchasMateriasPrimas();
        int archivos = 0;
        report::InstalaDialogoArchivo([&](QWidget*, const QString&, const QString&) {
            ++archivos;
            return QString();
        });
        Solicita(QStringLiteral("B4"), 0);
        FExhibeReporte v;
        QVERIFY(v.Form_Load());
        v.show();
        v.activateWindow();
        QApplication::setActiveWindow(&v);
        QVERIFY(QTest::qWaitForWindowActive(&v));
        auto* vista = v.CRV1()->vistaPrevia()->findChild<QGraphicsView*>();
        auto* etiqueta = v.CRV1()->findChild<QLabel*>(QStringLiteral("lblPagina"));
        auto* barra = v.CRV1()->findChild<QToolBar*>(QStringLiteral("BarraVisor"));
        QVERIFY(vista && etiqueta && barra);
        QTRY_COMPARE(QApplication::focusWidget(), vista);
        const int paginas = v.CRV1()->vistaPrevia()->pageCount();
        QVERIFY(paginas > 4);
        const auto muestra = [&](int pagina) {
            return QStringLiteral("Página %1 de %2").arg(pagina).arg(paginas);
        };
        QCOMPARE(etiqueta->text().trimmed(), muestra(1));

        const auto tecla = [](Qt::Key k, Qt::KeyboardModifiers m = Qt::NoModifier) {
            QTest::keyClick(QApplication::focusWidget(), k, m);
        };
        tecla(Qt::Key_PageDown);
        QCOMPARE(etiqueta->text().trimmed(), muestra(2));
        tecla(Qt::Key_PageDown);
        QCOMPARE(etiqueta->text().trimmed(), muestra(3));
        tecla(Qt::Key_PageUp);
        QCOMPARE(etiqueta->text().trimmed(), muestra(2));
        tecla(Qt::Key_End);
        QCOMPARE(etiqueta->text().trimmed(), muestra(paginas));
        tecla(Qt::Key_Home);
        QCOMPARE(etiqueta->text().trimmed(), muestra(1));
        QCOMPARE(v.CRV1()->vistaPrevia()->currentPage(), 1);
        // The user scrolls down a page of the view.
        vista->verticalScrollBar()->setValue(vista->verticalScrollBar()->maximum());
        QCOMPARE(etiqueta->text().trimmed(), muestra(paginas));
        tecla(Qt::Key_Home);

        const qreal zoom = v.CRV1()->vistaPrevia()->zoomFactor();
        tecla(Qt::Key_Plus, Qt::ControlModifier);
        QVERIFY(v.CRV1()->vistaPrevia()->zoomFactor() > zoom);
        tecla(Qt::Key_Minus, Qt::ControlModifier);
        QCOMPARE(v.CRV1()->vistaPrevia()->zoomFactor(), zoom);
        tecla(Qt::Key_Equal, Qt::ControlModifier);
        QVERIFY(v.CRV1()->vistaPrevia()->zoomFactor() > zoom);

        tecla(Qt::Key_P, Qt::ControlModifier);
        QCOMPARE(dialogosImpresora, 1);
        tecla(Qt::Key_E, Qt::ControlModifier);
        QCOMPARE(archivos, 1);

        // Tab: every button in the order of the bar, then the pages again; Shift+Tab back.
        QList<QWidget*> botones;
        for (QAction* a : barra->actions()) {
            if (a->isSeparator() || !qobject_cast<QToolButton*>(barra->widgetForAction(a)))
                continue;
            botones << barra->widgetForAction(a);
            QVERIFY2(!a->shortcut().isEmpty(), qPrintable(a->text()));
            QVERIFY2(a->toolTip().contains(a->shortcut().toString(QKeySequence::NativeText)),
                     qPrintable(a->toolTip()));
        }
        QCOMPARE(botones.size(), 10);
        for (QWidget* b : botones) {
            tecla(Qt::Key_Tab);
            QCOMPARE(QApplication::focusWidget(), b);
        }
        tecla(Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), vista);
        tecla(Qt::Key_Backtab);
        QCOMPARE(QApplication::focusWidget(), botones.last());

        botones.first()->setFocus(); // "Imprimir"
        tecla(Qt::Key_Space);
        QCOMPARE(dialogosImpresora, 2);
        report::InstalaDialogoArchivo({});
    }

    // Esc and Alt+F4 close the viewer; the requester goes on.
    void cierraConTeclado_data() {
        QTest::addColumn<int>("tecla");
        QTest::addColumn<int>("modificadores");
        QTest::newRow("Esc") << int(Qt::Key_Escape) << int(Qt::NoModifier);
        QTest::newRow("Alt+F4") << int(Qt::Key_F4) << int(Qt::AltModifier);
    }
    void cierraConTeclado() {
        QFETCH(int, tecla);
        QFETCH(int, modificadores);
        Solicita(QStringLiteral("B1"), 0);
        FExhibeReporte v;
        QVERIFY(v.Form_Load());
        v.show();
        v.activateWindow();
        QApplication::setActiveWindow(&v);
        QVERIFY(QTest::qWaitForWindowActive(&v));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key(tecla),
                        Qt::KeyboardModifiers(modificadores));
        QVERIFY(!v.isVisible());
        QCOMPARE(v.result(), int(QDialog::Rejected));
    }

    // The window stays maximized and the viewer covers all of it.
    void ventanaMaximizada() {
        Solicita(QStringLiteral("B14"), 0);
        FExhibeReporte v;
        QVERIFY(v.Form_Load());
        v.show();
        QVERIFY(v.windowState() & Qt::WindowMaximized);
        v.showNormal();
        QTRY_VERIFY(v.windowState() & Qt::WindowMaximized);
        QTRY_COMPARE(v.CRV1()->geometry(), v.rect());
        QVERIFY(!(v.windowFlags() & Qt::WindowMinimizeButtonHint));
        QVERIFY(!(v.windowFlags() & Qt::WindowMaximizeButtonHint));
        QVERIFY(v.windowFlags() & Qt::WindowCloseButtonHint);
    }
};

QTEST_MAIN(TstExhibeReporte)
#include "tst_exhibe_reporte.moc"
