#pragma once

#include "pages/EditorRenglones.h"

#include <QList>

class QCheckBox;
class QComboBox;
class QLineEdit;
class QPlainTextEdit;

namespace tallix {
class TalEdit;
}

namespace quorvel {

// B-8, page 8.1: the solid waste streams of the establishment (rows of
// BRNEsp of letter "O") and the page's free text on other disposal methods
// (BRNEspGral). The semi-solid page 8.2 (FB81) is the same design with its
// own letter, captions and neighbours. Rows are saved by Grabar; the free
// text by either navigation button, never a row.
class FB8 : public EditorRenglones {
    Q_OBJECT
public:
    explicit FB8(QWidget* parent = nullptr);

    QLineEdit* Text1_0() const { return composicion_; }
    QPlainTextEdit* Text1_1() const { return cuales_; }
    tallix::TalEdit* IntText1() const { return cantidad_; }
    QComboBox* Combo1() const { return unidad_; }
    QComboBox* Combo2() const { return especial_; }
    QCheckBox* Check1(int i) const { return donde_[i]; }
    QCheckBox* Check2(int i) const { return como_[i]; }

    // What tells the two pages apart.
    struct Clase {
        const char* letra;
        const char* titulo;
        const char* seccion;
        const char* explica;
        const char* mensajeLectura;
        ui::PantallaCadena::Fabrica anterior;
        ui::PantallaCadena::Fabrica siguiente;
        int xCantidad; // twips from the left edge
        int xExplica;  // the help label's top left corner
        int yExplica;
    };

protected:
    FB8(const Clase& clase, QWidget* parent);

    // Texts and numbers empty, "Kg." and "NO", "1. Propio" and
    // "A. Incineración" ticked. The free text is not touched.
    void LimpiaCampos() override;

private:
    bool LeeCuales();
    bool GrabaCuales();

    QString letra_;
    QString mensajeLectura_;
    QLineEdit* composicion_ = nullptr;
    tallix::TalEdit* cantidad_ = nullptr;
    QComboBox* unidad_ = nullptr;
    QComboBox* especial_ = nullptr;
    QList<QCheckBox*> donde_;
    QList<QCheckBox*> como_;
    QPlainTextEdit* cuales_ = nullptr;
};

} // namespace quorvel
