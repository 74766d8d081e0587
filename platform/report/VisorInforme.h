#pragma once

#include <QPrinter>
#include <QWidget>

#include <functional>
#include <memory>

class QLabel;
class QPrintPreviewWidget;
class QToolBar;

namespace quorvel::report {

class Informe;

// The report viewer control: the pages of a report in a print preview, with a tool bar to
// print them, save them as PDF, zoom and turn pages. Its one switch, imprimirAlMostrar, makes
// ViewReport open the print dialog at once (the printer was chosen instead of the screen).
class VisorInforme : public QWidget {
    Q_OBJECT
    Q_PROPERTY(bool imprimirAlMostrar READ imprimirAlMostrar WRITE setImprimirAlMostrar)

public:
    explicit VisorInforme(QWidget* padre = nullptr);
    ~VisorInforme() override;

    bool imprimirAlMostrar() const { return imprimirAlMostrar_; }
    void setImprimirAlMostrar(bool si) { imprimirAlMostrar_ = si; }

    // The report shown (not owned; it must outlive the viewer or be replaced first).
    void setReportSource(Informe* informe);
    Informe* reportSource() const { return informe_; }
    // Lays the report out and shows its pages; with imprimirAlMostrar, asks for the printer
    // and prints. Throws ErrorInforme when the report cannot be generated.
    void ViewReport();

    // The tool bar's actions, also callable directly. Each asks through its dialog hook and
    // returns false when the user cancelled or the report could not be written. "Exportar a PDF"
    // saves the report shown, unless its owner gave it another export (several reports, say).
    bool imprime();
    bool exportaPdf();
    void setExportacion(std::function<bool()> exporta) { exporta_ = std::move(exporta); }

    int paginas() const { return paginas_; }
    QPrintPreviewWidget* vistaPrevia() const { return vista_; }

private:
    void pinta(QPrinter* impresora);
    void actualizaPagina();
    // Shows the top of the first page.
    void vaAlPrincipio();

    bool imprimirAlMostrar_ = false;
    bool alPrincipio_ = false; // a report was given and the user has not moved since
    std::function<bool()> exporta_;
    Informe* informe_ = nullptr;
    int paginas_ = 0;
    std::unique_ptr<QPrinter> impresora_;
    QToolBar* barra_ = nullptr;
    QPrintPreviewWidget* vista_ = nullptr;
    QLabel* lblPagina_ = nullptr;
};

} // namespace quorvel::report
