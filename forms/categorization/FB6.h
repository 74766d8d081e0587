#pragma once

#include "forms/categorization/ListaB.h"

class QCheckBox;
class QPlainTextEdit;

namespace quorvel {

namespace ui {
class ListaVista;
class ParSiNo;
} // namespace ui

// B-6, the pressure vessels: above, the list of the establishment's vessels
// (one row of BAparatos each); below, the general section, one row of
// BAparatosGral: gases, vapours or particulate matter with the texts that
// explain the answer, the risk ticks and the fuels used, which are ticked in
// a pick list and stored as their names and their highest type.
//
// Both navigation buttons check and save the general section before leaving;
// vessel rows are saved only by Grabar.
class FB6 : public ListaB {
    Q_OBJECT
public:
    explicit FB6(QWidget* parent = nullptr);

    // What the general section's check and save came to.
    enum class Seccion {
        Fallo,   // its check failed: the screen stays
        Falta,   // its row is missing: the screen closes, the chain ends
        Grabada, // saved: the screen goes on
    };
    Seccion GrabaGeneral();

    // Ticks the fuels named in the fuels text and raises TipoGaseosoActual.
    void LlenaComb();
    // Leaving the pick list: the fuels text and type from the ticked rows.
    void SaleDeLV2();

    ui::ListaVista* LV2 = nullptr;
    QCheckBox* Check2 = nullptr;
    ui::ParSiNo* Check3 = nullptr;
    QCheckBox* Check5 = nullptr;
    QCheckBox* Check6 = nullptr;
    QCheckBox* Check7 = nullptr;
    QPlainTextEdit* Text1[6] = {}; // 2 to 5: the general section
    ui::ParSiNo* Check1 = nullptr; // "Sin Fuego" / "Con Fuego"

protected:
    void LimpiaCampos() override;
    bool eventFilter(QObject* objeto, QEvent* evento) override;

private:
    bool CargaGeneral();
    void MuestraLV2();
    void EscondeLV2();
};

} // namespace quorvel
