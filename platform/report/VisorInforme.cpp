#include "platform/report/VisorInforme.h"

#include "platform/report/Dialogos.h"
#include "platform/report/ErrorInforme.h"
#include "platform/report/Informe.h"

#include <QDir>
#include <QGraphicsView>
#include <QLabel>
#include <QPageSize>
#include <QPrintPreviewWidget>
#include <QToolBar>
#include <QVBoxLayout>

namespace quorvel::report {

VisorInforme::VisorInforme(QWidget* padre)
    : QWidget(padre), impresora_(std::make_unique<QPrinter>(QPrinter::HighResolution)) {
    impresora_->setPageSize(QPageSize(QPageSize::A4));
    impresora_->setPageMargins(QMarginsF(12, 12, 12, 12), QPageLayout::Millimeter);

    auto* capa = new QVBoxLayout(this);
    capa->setContentsMargins(0, 0, 0, 0);
    capa->setSpacing(0);
    barra_ = new QToolBar(this);
    barra_->setObjectName(QStringLiteral("BarraVisor"));
    vista_ = new QPrintPreviewWidget(impresora_.get(), this);
    vista_->setObjectName(QStringLiteral("VistaPrevia"));
    // The page view inside the preview takes the focus.
    vista_->setAccessibleName(QStringLiteral("Vista previa"));
    if (auto* paginas = vista_->findChild<QGraphicsView*>())
        paginas->setAccessibleName(vista_->accessibleName());
    lblPagina_ = new QLabel(this);

    barra_->addAction(QStringLiteral("Imprimir"), this, &VisorInforme::imprime);
    barra_->addAction(QStringLiteral("Exportar a PDF"), this, &VisorInforme::exportaPdf);
    barra_->addSeparator();
    barra_->addAction(QStringLiteral("|<"), this, [this] { vista_->setCurrentPage(1); });
    barra_->addAction(QStringLiteral("<"), this,
                      [this] { vista_->setCurrentPage(vista_->currentPage() - 1); });
    barra_->addWidget(lblPagina_);
    barra_->addAction(QStringLiteral(">"), this,
                      [this] { vista_->setCurrentPage(vista_->currentPage() + 1); });
    barra_->addAction(QStringLiteral(">|"), this,
                      [this] { vista_->setCurrentPage(vista_->pageCount()); });
    barra_->addSeparator();
    barra_->addAction(QStringLiteral("Ancho de página"), vista_, &QPrintPreviewWidget::fitToWidth);
    barra_->addAction(QStringLiteral("Página entera"), vista_, &QPrintPreviewWidget::fitInView);
    barra_->addAction(QStringLiteral("Acercar"), this, [this] { vista_->zoomIn(); });
    barra_->addAction(QStringLiteral("Alejar"), this, [this] { vista_->zoomOut(); });

    capa->addWidget(barra_);
    capa->addWidget(vista_, 1);

    connect(vista_, &QPrintPreviewWidget::paintRequested, this, &VisorInforme::pinta);
    connect(vista_, &QPrintPreviewWidget::previewChanged, this, &VisorInforme::actualizaPagina);
}

VisorInforme::~VisorInforme() = default;

void VisorInforme::setReportSource(Informe* informe) {
    informe_ = informe;
    paginas_ = 0;
    if (informe_)
        impresora_->setPageOrientation(informe_->plantilla().apaisada ? QPageLayout::Landscape
                                                                      : QPageLayout::Portrait);
}

void VisorInforme::ViewReport() {
    if (!informe_)
        return;
    informe_->genera();
    vista_->updatePreview();
    vista_->fitToWidth();
    if (imprimirAlMostrar_)
        imprime();
}

void VisorInforme::pinta(QPrinter* impresora) {
    if (!informe_)
        return;
    try {
        paginas_ = informe_->imprime(*impresora);
    } catch (const ErrorInforme& e) {
        qWarning("%s", e.what());
        paginas_ = 0;
    }
}

void VisorInforme::actualizaPagina() {
    lblPagina_->setText(
        QStringLiteral(" Página %1 de %2 ").arg(vista_->currentPage()).arg(vista_->pageCount()));
}

bool VisorInforme::imprime() {
    if (!informe_)
        return false;
    impresora_->setOutputFormat(QPrinter::NativeFormat);
    impresora_->setDocName(informe_->nombre());
    if (!PreguntaImpresora(*impresora_, this))
        return false;
    try {
        informe_->imprime(*impresora_);
    } catch (const ErrorInforme& e) {
        qWarning("%s", e.what());
        return false;
    }
    return true;
}

bool VisorInforme::exportaPdf() {
    if (!informe_)
        return false;
    const QString sugerido = QDir::home().filePath(informe_->nombre() + QStringLiteral(".pdf"));
    const QString ruta = PreguntaArchivoPdf(this, QStringLiteral("Exportar a PDF"), sugerido);
    if (ruta.isEmpty())
        return false;
    try {
        informe_->escribePdf(ruta);
    } catch (const ErrorInforme& e) {
        qWarning("%s", e.what());
        return false;
    }
    return true;
}

} // namespace quorvel::report
