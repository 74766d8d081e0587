#pragma once

#include "pages/Diseno.h"
#include "pages/EditorRenglones.h"

#include <span>

class QComboBox;
class QLineEdit;

namespace tallix {
class TalEdit;
}

namespace quorvel {

namespace ui {
class ParSiNo;
}

// E-1 Datos de los Constituyentes: the constituents of the residue
// IdResiduoActual. "Siguiente >>" goes on only when their masses add up
// exactly to the residue's kilos and a residue declared "ESPECIAL" has an
// "ESPECIAL" constituent.
class FE12 : public EditorRenglones {
    Q_OBJECT
public:
    explicit FE12(QWidget* parent = nullptr);
    ~FE12() override;

    QComboBox* Combo1() const { return combo1_; }
    QComboBox* Combo2() const { return combo2_; }
    QLineEdit* Text1(int i) const { return text1_[i]; }
    tallix::TalEdit* IntText1(int i) const { return intText1_[i]; }
    ui::ParSiNo* Check1() const { return peligrosidad_; }
    QLabel* Label3(int i) const { return label3_[i]; }

    // Field events, as the user's moves raise them.
    void Combo1_LostFocus();
    void Combo2_LostFocus();
    void Text1_0_GotFocus();
    void Text1_0_Enter();
    void Text1_0_LostFocus();

    // The checks of "Siguiente >>": true when the residue may go on.
    bool ValidaResiduo();

protected:
    // What the constituent list of form E1 (FEC22) sets its own way: the
    // captions and layout of its edit area, the residue table its gate reads,
    // its neighbours, and the technique by which each concentration was
    // obtained (Combo3, stored in TipoConc).
    struct Variante {
        QString titulo{};
        QString seccion{};               // the caption above the edit area
        std::span<const Pieza> piezas{}; // the edit area
        QString encabezadoRelacion{};    // the list's last column
        QString tablaResiduo{};          // the residue's description and kilos
        ui::PantallaCadena::Fabrica anterior{};
        ui::PantallaCadena::Fabrica siguiente{};
        bool tecnica = false; // Combo3 beside the concentration
    };
    FE12(const Variante& variante, QWidget* parent);

    void LimpiaCampos() override;
    bool eventFilter(QObject* objeto, QEvent* evento) override;

private:
    bool CargaSustancias();
    // The substance list's entry of exactly this text; -1 when none.
    int Entrada(const QString& texto) const;
    // Adds an entry at its sorted place; its index.
    int AgregaEntrada(const QString& texto, qint64 codigo);
    // The free name typed: chosen when listed, else added with the code 0.
    void NombreLibre(bool porEnter);

    QComboBox* combo1_ = nullptr;
    QComboBox* combo2_ = nullptr;
    QComboBox* combo3_ = nullptr; // the technique; form E has none
    QString tablaResiduo_;
    QLineEdit* text1_[2] = {nullptr, nullptr};
    tallix::TalEdit* intText1_[2] = {nullptr, nullptr};
    ui::ParSiNo* peligrosidad_ = nullptr;
    QLabel* label2_ = nullptr;
    QLabel* label3_[2] = {nullptr, nullptr};
    bool enNombre_ = false;
};

} // namespace quorvel
