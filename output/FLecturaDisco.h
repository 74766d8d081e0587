#pragma once

#include "output/FusionDisco.h"
#include "platform/ui/Cadena.h"

#include <array>

class QFrame;
class QGroupBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QTreeWidgetItem;

namespace tallix {
class TalEdit;
}

namespace quorvel {

namespace ui {
class ListaVista;
class MaskEdBox;
class SelectorCarpeta;
} // namespace ui

// The exchange reader: lists the identity files of a folder, shows the
// establishment of the one picked with its form files, and merges the ticked
// form files (FusionDisco) into the local databases, as a new establishment or
// into a local establishment of the same company.
class FLecturaDisco : public ui::PantallaCadena {
    Q_OBJECT
public:
    explicit FLecturaDisco(QWidget* parent = nullptr);

    // Loading: no establishment is current any more; the numbers in use are noted.
    bool Carga() override;

    // The folder changed: the identity files of the new folder.
    void CF1_Change();
    // Back to the first state (the folder chooser or the file list took the focus).
    void CF1_GotFocus();
    void File1_GotFocus();
    // "Ver Información" (0) and "Cancelar" of the disk part (1).
    void Command5_Click(int index);
    // "Nuevo Establecimiento" (0), "Agrega al Establecimiento" (1), "Elimina
    // Establecimiento" (2), "Grabar Formularios Seleccionados" (3), "Cancelar" (4).
    void Command1_Click(int index);
    // The target part is reset whenever "Nuevo Establecimiento" takes the focus.
    void Command1_0_GotFocus();
    void LV1_ItemClick(QTreeWidgetItem* item);
    void LV1_ColumnClick(int columna);
    // "Correcto" (0) and "Salir" (1) close the screen.
    void Command2_Click(int index);
    // Field checks run when the field is left.
    void MaskEdBox1_LostFocus();
    void IntText1_1_LostFocus();

    // Enter (13) and Esc (27) in an establishment field: the key is dropped and the
    // focus moves as the field's rule says. Returns whether the key was taken.
    bool TeclaCampo(QWidget* campo, int KeyAscii);

    void VerCampos();
    void EscondeCampos();
    void LimpiaCampos();

    ui::SelectorCarpeta* CF1 = nullptr;
    QListWidget* File1 = nullptr;
    QListWidget* File2 = nullptr;
    QPushButton* Command5[2] = {};
    QGroupBox* Frame1 = nullptr;
    QLabel* Label5[6] = {};
    QLabel* Label2[5] = {};
    ui::ListaVista* LV5 = nullptr;
    QLabel* LblExplica = nullptr;
    QLabel* Label1[5] = {};
    ui::MaskEdBox* MaskEdBox1 = nullptr;
    QLineEdit* Text1[2] = {};
    tallix::TalEdit* IntText1[2] = {};
    QFrame* Shape1 = nullptr;
    QPushButton* Command1[5] = {};
    ui::ListaVista* LV1 = nullptr;
    QLabel* Label3 = nullptr;
    QPushButton* Command2[2] = {};

    qint16 NroActual = 0;
    std::array<qint16, 501> NroUsado{};

protected:
    bool eventFilter(QObject* objeto, QEvent* evento) override;

private:
    QString Carpeta() const;
    void LlenaArchivos();
    void VerInformacion();
    void NuevoEstablecimiento();
    void AgregaAlEstablecimiento();
    void EliminaEstablecimiento();
    void GrabaFormularios();
    void CancelaDestino();
    // The save once its checks passed; false when it was refused (told).
    bool Fusiona();
    qint64 NumeroIndustria() const;
    void VaciaCuit();
};

} // namespace quorvel
