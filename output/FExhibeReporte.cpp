/*
 * Opens report templates, shows them in a viewer dialog and exports them to PDF, all driven by the
 * request left in Module1's shared variables. AbreReporte opens a template from RutaApp, points it
 * at the program's open databases, logs on every table of the report and its subreports, and sets
 * the selection formula. FExhibeReporte holds the opened report while its viewer shows it, and
 * keeps itself maximized. SirvePedido publishes a print request in gPedido while it runs, so that
 * ExportaReportes, called from the viewer, can walk the same request. An installed observer
 * replaces the viewer entirely.
 */
#include "output/FExhibeReporte.h"

#include "app/Module1.h"
#include "platform/db/DbError.h"
#include "platform/report/ErrorInforme.h"
#include "platform/report/ExportaPdf.h"
#include "platform/report/Informe.h"
#include "platform/report/VisorInforme.h"
#include "platform/ui/Formato.h"
#include "platform/ui/Mensajes.h"
#include "platform/ui/Teclado.h"

#include <QEvent>
#include <QGuiApplication>
#include <QResizeEvent>

namespace quorvel {

namespace {

// A function-local static, so the program has one observer, empty until ObservaReportes sets one.
ObservadorReportes& Observador() {
    static ObservadorReportes o;
    return o;
}

// The print request being served, while SirvePedido runs.
const RecorrePedido* gPedido = nullptr;

// The log-on form of a table: an empty user and the database password after a line feed.
void Conecta(report::TablaInforme& tabla) {
    tabla.logOn(QString(), QChar(10) + M().ClaveBases);
}

// The report reads through the databases the program keeps open.
db::Database* BaseAbierta(const QString& base) {
    Module1& m = M();
    // Only the six names FA to FF are mapped, and any other name yields nullptr. The table is
    // rebuilt on each call, so it reflects the current Module1 pointers.
    const std::pair<const char*, db::Database*> bases[] = {
        {"FA", m.BaseA.get()}, {"FB", m.BaseB.get()}, {"FC", m.BaseC.get()},
        {"FD", m.BaseD.get()}, {"FE", m.BaseE.get()}, {"FF", m.BaseF.get()}};
    for (const auto& [nombre, db] : bases)
        if (base == QLatin1StringView(nombre))
            return db;
    return nullptr;
}

} // namespace

QString FormulaSeleccion(const QString& nombreReporte, const QString& tablaReporte, qint32 idEst,
                         qint32 periodo) {
    // Example: table AEstablecimiento and establishment 42 give {AEstablecimiento.IdEst}=42. For a
    // report named RenX with period 3, the result continues with AND {Calculo.Periodo} = 3.
    QString f = u'{' + tablaReporte + QStringLiteral(".IdEst}=") +
                ui::FormatoEntero(idEst, QStringLiteral("######0"));
    if (nombreReporte.left(3) == u"Ren")
        f += QStringLiteral(" AND {Calculo.Periodo} = ") +
             ui::FormatoEntero(periodo, QStringLiteral("###0"));
    return f;
}

FExhibeReporte::FExhibeReporte(QWidget* padre) : QDialog(padre) {
    setObjectName(QStringLiteral("FExhibeReporte"));
    ui::TecladoDeVentana(this);
    setWindowTitle(QStringLiteral("Form1"));
    // A screen reader reads the window by what it shows: its caption says nothing.
    setAccessibleName(QStringLiteral("Vista previa del informe"));
    // Close button only: the window cannot be minimized or restored.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowCloseButtonHint);
    crv1_ = new report::VisorInforme(this);
    crv1_->setObjectName(QStringLiteral("CRV1"));
    // The window is requested maximized from the start, and resizeEvent and changeEvent keep it
    // so.
    setWindowState(Qt::WindowMaximized);
}

FExhibeReporte::~FExhibeReporte() {
    // The viewer holds the report without owning it.
    crv1_->setReportSource(nullptr);
}

std::unique_ptr<report::Informe> AbreReporte(const QString& nombre) {
    const Module1& m = M();
    auto informe = report::Informe::Abre(m.RutaApp + nombre + QStringLiteral(".rpt"));
    // Tables read through the databases BaseAbierta returns rather than opening their own.
    informe->setFuenteBases(BaseAbierta);
    for (int i = 1; i <= informe->cantidadTablas(); ++i)
        Conecta(informe->tabla(i));
    // Rubros gets no selection formula, so it shows all of its records.
    if (nombre != u"Rubros")
        informe->setFormula(
            FormulaSeleccion(nombre, m.TablaReporte, m.IdEstActual, m.PeriodoActual));
    // Subreports only get the log-on; the selection formula is set on the main report alone.
    for (int s = 1; s <= informe->cantidadSubinformes(); ++s) {
        auto& sub = informe->subinforme(s);
        for (int i = 1; i <= sub.cantidadTablas(); ++i)
            Conecta(sub.tabla(i));
    }
    return informe;
}

bool FExhibeReporte::Form_Load() {
    Module1& m = M();
    // A DestinoImpresion of 1 is the printer choice of FImpresion, and it makes the viewer print
    // as it shows.
    crv1_->setImprimirAlMostrar(m.DestinoImpresion == 1);
    try {
        report_ = AbreReporte(m.NombreReporte);
        crv1_->setReportSource(report_.get());
        // The export button calls ExportaReportes, which exports the whole request while
        // SirvePedido is running.
        crv1_->setExportacion([this] { return ExportaReportes(this); });
        crv1_->ViewReport();
    } catch (const report::ErrorInforme& e) {
        // The viewer is detached before the report is freed so that it never points at it. The
        // window then shows nothing, and MuestraReporte skips exec.
        crv1_->setReportSource(nullptr);
        report_.reset();
        // changeOverrideCursor acts only when an override cursor is set, hence the check. A wait
        // cursor left by the caller becomes the arrow while the message or the viewer shows.
        if (QGuiApplication::overrideCursor())
            QGuiApplication::changeOverrideCursor(Qt::ArrowCursor);
        ui::MuestraAviso(e.texto());
        return false;
    }
    if (QGuiApplication::overrideCursor())
        QGuiApplication::changeOverrideCursor(Qt::ArrowCursor);
    return true;
}

void FExhibeReporte::resizeEvent(QResizeEvent* e) {
    QDialog::resizeEvent(e);
    if (!(windowState() & Qt::WindowMaximized))
        setWindowState(windowState() | Qt::WindowMaximized);
    // The viewer has no layout and is sized by hand to the whole client area.
    crv1_->setGeometry(0, 0, width(), height());
}

void FExhibeReporte::changeEvent(QEvent* e) {
    QDialog::changeEvent(e);
    // Any state change that drops maximized, or adds minimized, is undone, so the viewer always
    // fills the screen.
    if (e->type() == QEvent::WindowStateChange &&
        (!(windowState() & Qt::WindowMaximized) || (windowState() & Qt::WindowMinimized)))
        setWindowState(Qt::WindowMaximized);
}

void MuestraReporte(QWidget* padre) {
    const Module1& m = M();
    // With an observer installed, the request is handed over as NombreReporte, TablaReporte and
    // DestinoImpresion, and no window opens.
    if (Observador()) {
        Observador()({m.NombreReporte, m.TablaReporte, m.DestinoImpresion});
        return;
    }
    FExhibeReporte visor(padre);
    // exec only runs when the report opened; on failure Form_Load has already shown its message.
    if (visor.Form_Load())
        visor.exec();
}

void ImpRep(const QString& reporte, QWidget* padre) {
    M().NombreReporte = reporte;
    M().TablaReporte = QStringLiteral("AEstablecimiento");
    MuestraReporte(padre);
}

void SirvePedido(const RecorrePedido& recorre, const std::function<void(const QString&)>& muestra) {
    // The guard clears gPedido on every exit, including an exception thrown from the walk or from
    // muestra. A later export outside a request therefore falls back to NombreReporte.
    struct Sirviendo {
        explicit Sirviendo(const RecorrePedido* p) { gPedido = p; }
        ~Sirviendo() { gPedido = nullptr; }
    } sirviendo(&recorre);
    // The form name is dropped here; only the export uses it, in file names.
    recorre([&muestra](const QString&, const QString& plantilla) { muestra(plantilla); });
}

bool ExportaReportes(QWidget* padre) {
    struct Pedida {
        QString formulario;
        QString plantilla;
    };
    QList<Pedida> pedidas;
    // The request is walked again from its start, which reruns its database lookups. A DbError
    // then cancels the export with a message.
    if (gPedido) {
        try {
            (*gPedido)([&](const QString& formulario, const QString& plantilla) {
                pedidas.append({formulario, plantilla});
            });
        } catch (const db::DbError& e) {
            ui::MuestraAviso(QStringLiteral("ERROR AL LEER LOS FORMULARIOS DEL ESTABLECIMIENTO: ") +
                             e.message());
            return false;
        }
    } else {
        pedidas.append({QString(), M().NombreReporte});
    }
    // Several files are numbered in the order of the request, so that a folder lists them so.
    const int digitos = int(QString::number(pedidas.size()).size());
    std::vector<report::ReporteExportable> reportes;
    for (int i = 0; i < pedidas.size(); ++i) {
        const Pedida& p = pedidas[i];
        QString archivo = p.formulario.isEmpty()
                              ? p.plantilla
                              : p.formulario + QStringLiteral(" - ") + p.plantilla;
        if (pedidas.size() > 1)
            archivo = QStringLiteral("%1 ").arg(i + 1, digitos, 10, QLatin1Char('0')) + archivo;
        reportes.push_back(
            {archivo + QStringLiteral(".pdf"), [plantilla = p.plantilla](const QString& ruta) {
                 AbreReporte(plantilla)->escribePdf(ruta);
             }});
    }
    return report::ExportaPdf(padre, reportes);
}

ObservadorReportes ObservaReportes(ObservadorReportes observador) {
    // The swap stores the new observer and leaves the previous one in the parameter, which is
    // returned.
    std::swap(Observador(), observador);
    return observador;
}

} // namespace quorvel
