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

// The entry controls of a residue list (forms E and E1) that its save checks.
struct CamposResiduo {
    QComboBox* descripcion = nullptr; // "NO ESPECIAL" / "ESPECIAL"
    QComboBox* estado = nullptr;
    tallix::TalEdit* kilos = nullptr;
    tallix::TalEdit* densidad = nullptr;
    QLineEdit* categorias = nullptr;
    QWidget* detalle = nullptr;
    QWidget* sitio = nullptr;
};

// The help text a residue list shows while its edit area is hidden.
QString ExplicaResiduos();

// The checks of "Grabar" of a residue list, in their order. Both forms check
// the same; form E1 words three messages its own way.
QList<Chequeo> ChequeosResiduo(const CamposResiduo& c, const QString& sinDescripcion,
                               const QString& densidad, const QString& kilos);

// E-1 Datos de Residuos: the residues of the current establishment. Saving a
// residue writes its Datos row and, when missing, its keys-only Datos1 row in
// one transaction and opens its constituents (FE12); deleting one deletes its
// Datos, Datos1 and constituent rows in one transaction.
class FE11 : public EditorRenglones {
    Q_OBJECT
public:
    explicit FE11(QWidget* parent = nullptr);
    ~FE11() override;

    QComboBox* Combo1() const { return combo1_; }
    QComboBox* Combo2() const { return combo2_; }
    tallix::TalEdit* IntText1(int i) const { return intText1_[i]; }
    QLineEdit* Text1_0() const { return categorias_; }
    QPlainTextEdit* Text1(int i) const { return i == 1 ? detalle_ : sitio_; }
    ui::ListaVista* LV2() const { return lv2_; }
    ListaMarcable* Categorias() const { return lista_; }
    QLabel* Label2() const { return label2_; }

protected:
    bool eventFilter(QObject* objeto, QEvent* evento) override;

private:
    QComboBox* combo1_ = nullptr;
    QComboBox* combo2_ = nullptr;
    tallix::TalEdit* intText1_[2] = {nullptr, nullptr};
    QLineEdit* categorias_ = nullptr;
    QPlainTextEdit* detalle_ = nullptr;
    QPlainTextEdit* sitio_ = nullptr;
    QLabel* label2_ = nullptr;
    ui::ListaVista* lv2_ = nullptr;
    ListaMarcable* lista_ = nullptr;
};

} // namespace quorvel
