#include "platform/report/VisorInforme.h"

#include "platform/report/Dialogos.h"
#include "platform/report/ErrorInforme.h"
#include "platform/report/ExportaPdf.h"
#include "platform/report/Informe.h"
#include "platform/ui/Mensajes.h"

#include <QDir>
#include <QGraphicsView>
#include <QLabel>
#include <QPageSize>
#include <QPrintPreviewWidget>
#include <QScrollBar>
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
    // Turning pages, zooming or scrolling is the user's own move: from then on the view stays
    // where the user puts it.
    const auto mueve = [this](auto accion) {
        return [this, accion] {
            alPrincipio_ = false;
            accion();
        };
    };
    barra_->addAction(QStringLiteral("|<"), this, mueve([this] { vista_->setCurrentPage(1); }));
    barra_->addAction(QStringLiteral("<"), this,
                      mueve([this] { vista_->setCurrentPage(vista_->currentPage() - 1); }));
    barra_->addWidget(lblPagina_);
    barra_->addAction(QStringLiteral(">"), this,
                      mueve([this] { vista_->setCurrentPage(vista_->currentPage() + 1); }));
    barra_->addAction(QStringLiteral(">|"), this,
                      mueve([this] { vista_->setCurrentPage(vista_->pageCount()); }));
    barra_->addSeparator();
    barra_->addAction(QStringLiteral("Ancho de página"), this,
                      mueve([this] { vista_->fitToWidth(); }));
    barra_->addAction(QStringLiteral("Página entera"), this,
                      mueve([this] { vista_->fitInView(); }));
    barra_->addAction(QStringLiteral("Acercar"), this, mueve([this] { vista_->zoomIn(); }));
    barra_->addAction(QStringLiteral("Alejar"), this, mueve([this] { vista_->zoomOut(); }));

    capa->addWidget(barra_);
    capa->addWidget(vista_, 1);

    connect(vista_, &QPrintPreviewWidget::paintRequested, this, &VisorInforme::pinta);
    // The preview's view starts at the middle of its pages, and each time it is laid out again
    // (shown, given the window's size) it goes to the page it shows most of: a report just given
    // is held at the top of its first page until the user moves.
    connect(vista_, &QPrintPreviewWidget::previewChanged, this, [this] {
        if (alPrincipio_)
            vaAlPrincipio();
    });
    connect(vista_, &QPrintPreviewWidget::previewChanged, this, &VisorInforme::actualizaPagina);
    if (auto* vista = vista_->findChild<QGraphicsView*>())
        for (QScrollBar* barra : {vista->verticalScrollBar(), vista->horizontalScrollBar()})
            connect(barra, &QScrollBar::actionTriggered, this, [this] { alPrincipio_ = false; });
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
    alPrincipio_ = true;
    vaAlPrincipio();
    if (imprimirAlMostrar_)
        imprime();
}

void VisorInforme::vaAlPrincipio() {
    if (auto* vista = vista_->findChild<QGraphicsView*>()) {
        vista->verticalScrollBar()->setValue(vista->verticalScrollBar()->minimum());
        vista->horizontalScrollBar()->setValue(vista->horizontalScrollBar()->minimum());
    }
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
        ui::MuestraAviso(e.texto());
        return false;
    }
    return true;
}

bool VisorInforme::exportaPdf() {
    if (exporta_)
        return exporta_();
    if (!informe_)
        return false;
    Informe* informe = informe_;
    return ExportaPdf(this, {{informe->nombre() + QStringLiteral(".pdf"),
                              [informe](const QString& ruta) { informe->escribePdf(ruta); }}});
}

} // namespace quorvel::report
