#pragma once

#include "platform/ui/Cadena.h"

class QLabel;
class QPushButton;
class QTreeWidgetItem;

namespace quorvel {

namespace ui {
class ListaVista;
}

// Choice of the current establishment: a company first, then one of its plants.
class HabilitaEstab : public ui::PantallaCadena {
    Q_OBJECT
public:
    explicit HabilitaEstab(QWidget* parent = nullptr);

    // Loading: no establishment is current any more; lists the companies.
    bool Carga() override;

    void LV1_GotFocus();
    void LV1_ItemClick(QTreeWidgetItem* item);
    void LV2_ItemClick(QTreeWidgetItem* item);
    // "Correcto" (0) and "Salir" (1) both close the dialog.
    void Command1_Click(int index);

    ui::ListaVista* LV1 = nullptr;
    ui::ListaVista* LV2 = nullptr;
    QPushButton* Command1_0 = nullptr;
    QPushButton* Command1_1 = nullptr;
    QLabel* Label1_0 = nullptr;
    QLabel* Label1_1 = nullptr;

protected:
    bool eventFilter(QObject* objeto, QEvent* evento) override;
};

} // namespace quorvel
