#pragma once

#include "pages/EditorRenglones.h"

class QComboBox;
class QLineEdit;
class QPlainTextEdit;

namespace tallix {
class TalEdit;
}

namespace quorvel {

class ListaMarcable;

// E1-2 Residuos Especiales y No Especiales: the residues of a non-industrial
// establishment, one DatosRE1 row each with its DatosRE2 companion. A new
// residue writes both rows in one transaction, once no DatosRE2 row of its
// number is left over (one left over ends the program, nothing written);
// saving opens its constituents (FEC22). Deleting a residue takes its
// DatosRE2, constituent and input rows with it. A new residue starts with the
// description and state chosen last; the navigation stays usable while a
// residue is modified.
class FEC2 : public EditorRenglones {
    Q_OBJECT
public:
    explicit FEC2(QWidget* parent = nullptr);
    ~FEC2() override;

    QComboBox* Combo1() const { return combo1_; }
    QComboBox* Combo2() const { return combo2_; }
    tallix::TalEdit* IntText1(int i) const { return intText1_[i]; }
    QLineEdit* Text1_0() const { return categorias_; }
    // Text1(1) identification, Text1(2) site, Text1(3) container, Text1(4) discharge point.
    QWidget* Text1(int i) const;
    ui::ListaVista* LV2() const { return lv2_; }
    ListaMarcable* Categorias() const { return lista_; }
    QLabel* Label2() const { return label2_; }

protected:
    void LimpiaCampos() override;
    bool eventFilter(QObject* objeto, QEvent* evento) override;

private:
    // A residue whose DatosRE1 row is still to be added must not find a
    // DatosRE2 row of its number; true when the save may go on.
    bool SinRE2Huerfana(qint16 numero);

    QComboBox* combo1_ = nullptr;
    QComboBox* combo2_ = nullptr;
    tallix::TalEdit* intText1_[2] = {nullptr, nullptr};
    QLineEdit* categorias_ = nullptr;
    QPlainTextEdit* detalle_ = nullptr;
    QLineEdit* sitio_ = nullptr;
    QLineEdit* contenedor_ = nullptr;
    QPlainTextEdit* vertido_ = nullptr;
    QLabel* label2_ = nullptr;
    ui::ListaVista* lv2_ = nullptr;
    ListaMarcable* lista_ = nullptr;
    bool agregaFila_ = false; // the save adds the DatosRE1 row (and its DatosRE2 row)
};

} // namespace quorvel
