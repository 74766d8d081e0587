#pragma once

#include "platform/db/Currency.h"
#include "platform/db/Recordset.h"
#include "platform/ui/Cadena.h"

class QCheckBox;
class QLabel;
class QPushButton;

namespace quorvel {

// E1-1, second page of the N.C.A. of a non-industrial establishment: the
// zoning certified by the municipality plus half a point for each public
// service form A declares missing give Lo; the total is 6 + 1 + RI + DI + Lo.
// It edits the NCA1 row the first page saved.
class FEC12 : public ui::PantallaCadena {
    Q_OBJECT
public:
    explicit FEC12(QWidget* parent = nullptr);

    // The screen "Siguiente >>" leads to: form E1's residue list (FEC2).
    static Fabrica Siguiente();

    bool Carga() override;
    // Command2(0) "<<Anterior", Command2(1) "Siguiente >>".
    void Command2_Click(int indice);
    void Check1_Click(int indice);

    QPushButton* Command2(int i) const { return command2_[i]; }
    QCheckBox* Check1(int i) const { return check1_[i]; }
    QLabel* Label2(int i) const { return label2_[i]; }
    QLabel* Label3() const { return label3_; }

private:
    void LimpiaCampos();
    void MuestraNCA(std::int64_t puntosZona);
    int ZonaMarcada() const;

    QPushButton* command2_[2] = {};
    QCheckBox* check1_[6] = {};
    QLabel* label2_[5] = {};
    QLabel* label3_ = nullptr;
    db::Recordset fila_; // the NCA1 row, held from loading to the save
    bool hallada_ = false;
    db::Currency puntosServicio_;
};

} // namespace quorvel
