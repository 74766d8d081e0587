#pragma once

#include "forms/pressure/ListaAparatos.h"

class QLabel;

namespace quorvel {

// Form F proper (FDeclaracion): the vessels of the sworn declaration, each a
// copy of a line of the master file chosen from a second list and stored
// under the master vessel's number. Declared vessels are added and deleted,
// never edited: every field is display-only.
class FF2 : public ListaAparatos {
    Q_OBJECT
public:
    explicit FF2(QWidget* parent = nullptr);
    ~FF2() override;

    // Loads the master list, then the declaration.
    bool Carga() override;

    // A click on a line of the master list: the vessel's copy, unless it is
    // declared already.
    void LV2_ItemClick(QTreeWidgetItem* item);

    ui::ListaVista* LV2() const { return lv2_; }
    QLabel* Label3() const { return label3_; }

protected:
    // The declaration opens on its list, not on Agrega: its caption reads
    // "DECLARACIÓN JURADA" until Agrega first receives the focus.
    QWidget* PrimerFoco() const override;
    bool eventFilter(QObject* objeto, QEvent* evento) override;

private:
    // Grabar receiving the focus: the copy above the declaration list.
    void MuestraCopia();

    ui::ListaVista* lv2_ = nullptr;
    QLabel* label3_ = nullptr;
};

} // namespace quorvel
