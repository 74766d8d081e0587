#pragma once

#include <QDialog>
#include <QString>

#include <functional>
#include <memory>

namespace quorvel {

namespace report {
class Informe;
class VisorInforme;
} // namespace report

// The record selection of a report request: "{<tabla>.IdEst}=<establishment>" and, for a
// report whose name begins "Ren" (case-sensitive), " AND {Calculo.Periodo} = <period>".
QString FormulaSeleccion(const QString& nombreReporte, const QString& tablaReporte, qint32 idEst,
                         qint32 periodo);

// A template opened as the viewer opens it for the request in the shared variables (TablaReporte,
// IdEstActual, PeriodoActual, RutaApp): every table logged on with the database password and,
// but for "Rubros", the selection set. Throws report::ErrorInforme.
std::unique_ptr<report::Informe> AbreReporte(const QString& nombre);

// The report viewer window. It serves the request left in NombreReporte, TablaReporte and
// DestinoImpresion (with IdEstActual, PeriodoActual and RutaApp): opens the template, gives
// every table of the report and of its subreports the database password, sets the selection
// and shows the pages in CRV1. With the printer chosen, the print dialog opens at once.
class FExhibeReporte : public QDialog {
    Q_OBJECT
public:
    explicit FExhibeReporte(QWidget* padre = nullptr);
    ~FExhibeReporte() override;

    // Prepares and shows the report (the window's load). A template that is missing or
    // cannot be read, or a table that refuses its log-on, is told in a message naming it;
    // then false: the window shows no report and the requester goes on.
    bool Form_Load();

    report::VisorInforme* CRV1() const { return crv1_; }
    report::Informe* Report() const { return report_.get(); }

protected:
    void resizeEvent(QResizeEvent* e) override;
    void changeEvent(QEvent* e) override;

private:
    report::VisorInforme* crv1_ = nullptr;
    std::unique_ptr<report::Informe> report_;
};

// The report request: shows the viewer modally for the request in the shared variables and
// returns when the user has closed it.
void MuestraReporte(QWidget* padre);

// The request of the print screens: NombreReporte := reporte, TablaReporte :=
// "AEstablecimiento", then the viewer; DestinoImpresion stays as the caller set it.
void ImpRep(const QString& reporte, QWidget* padre = nullptr);

// A print request: the templates one press of a print screen's button asks for. `recorre` calls
// `pide` for each template in order, with the form it belongs to ("Formulario B"), and looks up
// what decides a template when that template is due. SirvePedido hands each template to
// `muestra` (the screen's ImpRep, which returns once the viewer is closed). While it runs,
// "Exportar a PDF" in the viewer exports every template of the request, not only the one shown.
using PidePlantilla = std::function<void(const QString& formulario, const QString& plantilla)>;
using RecorrePedido = std::function<void(const PidePlantilla& pide)>;
void SirvePedido(const RecorrePedido& recorre,
                 const std::function<void(const QString& plantilla)>& muestra);

// The viewer's "Exportar a PDF": the templates of the request being served (walked again, from
// its first), or else the one in NombreReporte, with one question of where. One template goes to
// a file named after its form and template ("Formulario B - B4.pdf"); several go to a folder,
// each numbered in the request's order ("01 Formulario B - B1.pdf"). Returns true when all were
// written.
bool ExportaReportes(QWidget* padre);

// Tests: each request is handed to the observer instead of showing the viewer (an empty
// function restores the viewer). Returns the previous observer.
struct SolicitudReporte {
    QString nombre;
    QString tabla;
    qint32 destino = 0;
    bool operator==(const SolicitudReporte&) const = default;
};
using ObservadorReportes = std::function<void(const SolicitudReporte&)>;
ObservadorReportes ObservaReportes(ObservadorReportes observador);

} // namespace quorvel
