#include "platform/report/VisorInforme.h"

#include "platform/report/Dialogos.h"
#include "platform/report/ErrorInforme.h"
#include "platform/report/ExportaPdf.h"
#include "platform/report/Informe.h"
#include "platform/ui/Mensajes.h"

#include <QAction>
#include <QDialog>
#include <QDir>
#include <QGraphicsView>
#include <QKeySequence>
#include <QLabel>
#include <QPageSize>
#include <QPrintPreviewWidget>
#include <QScrollBar>
#include <QShortcut>
#include <QToolBar>
#include <QToolButton>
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
    lblPagina_->setObjectName(QStringLiteral("lblPagina"));

    // Every action has its keys, named in its tip; the window takes them wherever the focus is.
    const auto accion = [this](const QString& texto, const QString& ayuda,
                               const QList<QKeySequence>& teclas, auto hace) {
        QAction* a = barra_->addAction(texto, this, hace);
        a->setShortcuts(teclas);
        a->setShortcutContext(Qt::WindowShortcut);
        // Its button is read by what it does ("|<" says nothing to a screen reader).
        a->setProperty("nombreAccesible", ayuda);
        a->setToolTip(QStringLiteral("%1 (%2)").arg(
            ayuda, teclas.value(0).toString(QKeySequence::NativeText)));
        return a;
    };
    accion(QStringLiteral("Imprimir"), QStringLiteral("Imprimir"),
           {QKeySequence(QKeySequence::Print)}, [this] { imprime(); });
    accion(QStringLiteral("Exportar a PDF"), QStringLiteral("Exportar a PDF"),
           {QKeySequence(Qt::CTRL | Qt::Key_E)}, [this] { exportaPdf(); });
    barra_->addSeparator();
    // Turning pages, zooming or scrolling is the user's own move: from then on the view stays
    // where the user puts it.
    const auto mueve = [this](auto hace) {
        return [this, hace] {
            alPrincipio_ = false;
            hace();
        };
    };
    accion(QStringLiteral("|<"), QStringLiteral("Primera página"), {QKeySequence(Qt::Key_Home)},
           mueve([this] { vista_->setCurrentPage(1); }));
    accion(QStringLiteral("<"), QStringLiteral("Página anterior"), {QKeySequence(Qt::Key_PageUp)},
           mueve([this] { vista_->setCurrentPage(vista_->currentPage() - 1); }));
    barra_->addWidget(lblPagina_);
    accion(QStringLiteral(">"), QStringLiteral("Página siguiente"),
           {QKeySequence(Qt::Key_PageDown)},
           mueve([this] { vista_->setCurrentPage(vista_->currentPage() + 1); }));
    accion(QStringLiteral(">|"), QStringLiteral("Última página"), {QKeySequence(Qt::Key_End)},
           mueve([this] { vista_->setCurrentPage(vista_->pageCount()); }));
    barra_->addSeparator();
    accion(QStringLiteral("Ancho de página"), QStringLiteral("Ancho de página"),
           {QKeySequence(Qt::CTRL | Qt::Key_2)}, mueve([this] { vista_->fitToWidth(); }));
    accion(QStringLiteral("Página entera"), QStringLiteral("Página entera"),
           {QKeySequence(Qt::CTRL | Qt::Key_0)}, mueve([this] { vista_->fitInView(); }));
    // Ctrl and "+" is Ctrl+Shift+"=" on many keyboards, and "+" of the keypad.
    accion(QStringLiteral("Acercar"), QStringLiteral("Acercar"),
           {QKeySequence(QKeySequence::ZoomIn), QKeySequence(Qt::CTRL | Qt::Key_Equal)},
           mueve([this] { vista_->zoomIn(); }));
    accion(QStringLiteral("Alejar"), QStringLiteral("Alejar"),
           {QKeySequence(QKeySequence::ZoomOut)}, mueve([this] { vista_->zoomOut(); }));

    // The tool bar is reached by Tab, after the pages: the window opens with the focus on the
    // pages, so that the arrows scroll them.
    QWidget* anterior = vista_->findChild<QGraphicsView*>();
    for (QAction* a : barra_->actions())
        if (QWidget* boton = barra_->widgetForAction(a);
            boton && !a->isSeparator() && qobject_cast<QToolButton*>(boton)) {
            boton->setFocusPolicy(Qt::TabFocus);
            boton->setAccessibleName(a->property("nombreAccesible").toString());
            if (anterior)
                QWidget::setTabOrder(anterior, boton);
            anterior = boton;
        }
    // Alt+F4 closes the window as Esc does, also where no window manager gives it that key.
    auto* cierra = new QShortcut(QKeySequence(Qt::ALT | Qt::Key_F4), this);
    connect(cierra, &QShortcut::activated, this, [this] {
        if (auto* dialogo = qobject_cast<QDialog*>(window()))
            dialogo->reject();
        else
            window()->close();
    });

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
    if (auto* vista = vista_->findChild<QGraphicsView*>()) {
        for (QScrollBar* barra : {vista->verticalScrollBar(), vista->horizontalScrollBar()})
            connect(barra, &QScrollBar::actionTriggered, this, [this] { alPrincipio_ = false; });
        // The page shown is the one the view has scrolled to, by any means.
        connect(vista->verticalScrollBar(), &QScrollBar::valueChanged, this,
                &VisorInforme::actualizaPagina);
        connect(vista->horizontalScrollBar(), &QScrollBar::valueChanged, this,
                &VisorInforme::actualizaPagina);
    }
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
