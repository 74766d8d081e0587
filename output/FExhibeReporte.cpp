#include "output/FExhibeReporte.h"

#include "app/Module1.h"
#include "platform/report/ErrorInforme.h"
#include "platform/report/Informe.h"
#include "platform/report/VisorInforme.h"
#include "platform/ui/Formato.h"
#include "platform/ui/Mensajes.h"

#include <QEvent>
#include <QGuiApplication>
#include <QResizeEvent>

namespace quorvel {

namespace {

ObservadorReportes& Observador() {
    static ObservadorReportes o;
    return o;
}

// The log-on form of a table: an empty user and the database password after a line feed.
void Conecta(report::TablaInforme& tabla) {
    tabla.logOn(QString(), QChar(10) + M().ClaveBases);
}

// The report reads through the databases the program keeps open.
db::Database* BaseAbierta(const QString& base) {
    Module1& m = M();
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
    QString f = u'{' + tablaReporte + QStringLiteral(".IdEst}=") +
                ui::FormatoEntero(idEst, QStringLiteral("######0"));
    if (nombreReporte.left(3) == u"Ren")
        f += QStringLiteral(" AND {Calculo.Periodo} = ") +
             ui::FormatoEntero(periodo, QStringLiteral("###0"));
    return f;
}

FExhibeReporte::FExhibeReporte(QWidget* padre) : QDialog(padre) {
    setObjectName(QStringLiteral("FExhibeReporte"));
    setWindowTitle(QStringLiteral("Form1"));
    // Close button only: the window cannot be minimized or restored.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowCloseButtonHint);
    crv1_ = new report::VisorInforme(this);
    crv1_->setObjectName(QStringLiteral("CRV1"));
    setWindowState(Qt::WindowMaximized);
}

FExhibeReporte::~FExhibeReporte() {
    // The viewer holds the report without owning it.
    crv1_->setReportSource(nullptr);
}

bool FExhibeReporte::Form_Load() {
    Module1& m = M();
    crv1_->setImprimirAlMostrar(m.DestinoImpresion == 1);
    const QString ruta = m.RutaApp + m.NombreReporte + QStringLiteral(".rpt");
    try {
        report_ = report::Informe::Abre(ruta);
        report_->setFuenteBases(BaseAbierta);
        for (int i = 1; i <= report_->cantidadTablas(); ++i)
            Conecta(report_->tabla(i));
        if (m.NombreReporte != u"Rubros")
            report_->setFormula(
                FormulaSeleccion(m.NombreReporte, m.TablaReporte, m.IdEstActual, m.PeriodoActual));
        for (int s = 1; s <= report_->cantidadSubinformes(); ++s) {
            auto& sub = report_->subinforme(s);
            for (int i = 1; i <= sub.cantidadTablas(); ++i)
                Conecta(sub.tabla(i));
        }
        crv1_->setReportSource(report_.get());
        crv1_->ViewReport();
    } catch (const report::ErrorInforme& e) {
        crv1_->setReportSource(nullptr);
        report_.reset();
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
    crv1_->setGeometry(0, 0, width(), height());
}

void FExhibeReporte::changeEvent(QEvent* e) {
    QDialog::changeEvent(e);
    if (e->type() == QEvent::WindowStateChange &&
        (!(windowState() & Qt::WindowMaximized) || (windowState() & Qt::WindowMinimized)))
        setWindowState(Qt::WindowMaximized);
}

void MuestraReporte(QWidget* padre) {
    const Module1& m = M();
    if (Observador()) {
        Observador()({m.NombreReporte, m.TablaReporte, m.DestinoImpresion});
        return;
    }
    FExhibeReporte visor(padre);
    if (visor.Form_Load())
        visor.exec();
}

void ImpRep(const QString& reporte, QWidget* padre) {
    M().NombreReporte = reporte;
    M().TablaReporte = QStringLiteral("AEstablecimiento");
    MuestraReporte(padre);
}

ObservadorReportes ObservaReportes(ObservadorReportes observador) {
    std::swap(Observador(), observador);
    return observador;
}

} // namespace quorvel
