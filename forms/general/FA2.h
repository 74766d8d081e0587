#pragma once

#include "forms/general/PaginaDomicilio.h"

class QComboBox;
class QLineEdit;

namespace quorvel {

// A-2, the real address of the establishment's plant, in its row of ADoReal.
// The row exists from A-1's first save; this page only edits it. Texts are
// stored exactly as typed. The district is chosen from a list laid over its
// box; it is asked for before the locality.
class FA2 : public PaginaDomicilio {
    Q_OBJECT
public:
    explicit FA2(QWidget* parent = nullptr);

    QLineEdit* Text1(int i) const { return text1_[i]; }
    QComboBox* Combo1_0() const { return combo_; }

protected:
    bool AntesDeCargar() override;
    bool Cargado() override;
    bool eventFilter(QObject* objeto, QEvent* evento) override;

private:
    // `caja` is the box whose focus opened the list: Tab goes on from it.
    void MuestraLista(QLineEdit* caja);
    void CierraLista();
    void BloqueaLocalidad();

    QLineEdit* text1_[22] = {};
    QComboBox* combo_ = nullptr;
    QLineEdit* abiertaDesde_ = nullptr;
};

} // namespace quorvel
