#pragma once

#include "output/FExhibeReporte.h"
#include "platform/ui/Cadena.h"

#include <QString>

class QFrame;
class QLabel;
class QPushButton;
class QRadioButton;

namespace quorvel {

namespace ui {
class ListaVista;
}

// The print screen: the current establishment's forms that pass their checks,
// to be shown on screen or sent to the printer, template after template.
class FImpresion : public ui::PantallaCadena {
    Q_OBJECT
public:
    explicit FImpresion(QWidget* parent = nullptr);

    // Loading: the title band and the list of forms (with the checks' messages).
    bool Carga() override;

    // "Imprimir" (0) requests the templates of the ticked forms; "Salir" (1) closes.
    void Command1_Click(int index);
    // The report request of this screen: the template name, "AEstablecimiento"
    // as the selection's table, then the viewer.
    void ImpRep(const QString& Reporte);

    // The templates of a form code in the order they are requested, each handed
    // to `pide`; those of form B that depend on the establishment's rows are
    // looked up when due.
    void ImprimeFormulario(const QString& codigo, const PidePlantilla& pide);

    QFrame* Shape1 = nullptr;
    QLabel* Label2_0 = nullptr;
    QLabel* Label2_1 = nullptr;
    QLabel* Label1 = nullptr;
    ui::ListaVista* LV1 = nullptr;
    QRadioButton* Option1_0 = nullptr;
    QRadioButton* Option1_1 = nullptr;
    QPushButton* Command1_0 = nullptr;
    QPushButton* Command1_1 = nullptr;
};

} // namespace quorvel
