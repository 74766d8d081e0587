#pragma once

#include "output/GrabaDisco.h"
#include "platform/ui/Cadena.h"

#include <memory>

class QFrame;
class QLabel;
class QPushButton;

namespace quorvel {

namespace ui {
class ListaVista;
class SelectorCarpeta;
} // namespace ui

// The disk-writing screen: writes one exchange file per ticked form of the
// current establishment into the chosen folder, then the identity file.
class FGeneraDisco : public ui::PantallaCadena {
    Q_OBJECT
public:
    explicit FGeneraDisco(QWidget* parent = nullptr);

    bool Carga() override;

    // "Grabar" (0) writes the ticked forms; "Salir" (1) closes the screen.
    void Command1_Click(int index);

    QFrame* Shape1 = nullptr;
    QLabel* Label2_0 = nullptr;
    QLabel* Label2_1 = nullptr;
    QLabel* Label1_0 = nullptr;
    QLabel* Label1_1 = nullptr;
    ui::SelectorCarpeta* CF1 = nullptr;
    ui::ListaVista* LV1 = nullptr;
    QLabel* Label3 = nullptr;
    QPushButton* Command1_0 = nullptr;
    QPushButton* Command1_1 = nullptr;

private:
    // Writes the file of one form code with its tables; false when the user
    // kept the old file.
    bool GrabaFormulario(const QString& codigo);
    void Graba();

    std::unique_ptr<GrabadorDisco> grabador_;
};

} // namespace quorvel
