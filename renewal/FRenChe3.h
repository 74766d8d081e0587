#pragma once

#include "platform/ui/Cadena.h"
#include "renewal/ResumenOperaciones.h"

#include <vector>

class QLabel;
class QLineEdit;
class QPushButton;

namespace quorvel {

namespace ui {
class ListaVista;
}

// "RESUMEN DE OPERACIONES": the period's kilos per residue, the analytic
// technique of each, the constituents of a residue with their kilos, and on
// "Siguiente >>" the rebuild of the period's summary tables.
class FRenChe3 : public ui::PantallaCadena {
    Q_OBJECT
public:
    explicit FRenChe3(QWidget* parent = nullptr);

    bool Carga() override;

    // "Ingresar o Modificar el Detalle de la Técnica Analítica" (0) and
    // "Ver Detalle de los Constituyentes del Residuo" (1).
    void Command1_Click(int index);
    // Enter and Esc in the technique box.
    void Text1_0_Enter();
    void Text1_0_Esc();
    // "<< Anterior" (0) and "Siguiente >>" (1).
    void Command2_Click(int index);

    const std::vector<renovacion::ResiduoResumen>& residuos() const { return residuos_; }

    QLabel* LabelTitulo = nullptr;
    QLabel* Label3_0 = nullptr;
    ui::ListaVista* LV1 = nullptr;
    ui::ListaVista* LV2 = nullptr;
    QLabel* Label1_0 = nullptr;
    QLineEdit* Text1_0 = nullptr;
    QPushButton* Command1_0 = nullptr;
    QPushButton* Command1_1 = nullptr;
    QPushButton* Command2_0 = nullptr;
    QPushButton* Command2_1 = nullptr;

protected:
    bool eventFilter(QObject* objeto, QEvent* evento) override;

private:
    int Seleccionado() const;
    void ListaConFoco();

    std::vector<renovacion::ResiduoResumen> residuos_;
};

} // namespace quorvel
