#pragma once

// The CUIT box of the screens that take a company's tax number: a masked box
// "##-########/#" whose eleventh digit is the check digit of the first ten.
//
//     cuit_ = NuevaCajaCuit(this);                  // or a Tipo::Mascara piece with MascaraCuit
//     ...on leaving it:
//     if (SaleDeCuit(cuit_) == EstadoCuit::Valida) { ...look the company up... }
//     ...in a save check:
//     {[this] { return !ErrorCuit(cuit_).isEmpty(); }, ...}

#include <QString>

class QWidget;

namespace quorvel {

namespace ui {
class MaskEdBox;
}

// "##-########/#"
QString MascaraCuit();

// A CUIT box (objectName "MaskEdBox1" unless renamed) on `padre`.
ui::MaskEdBox* NuevaCajaCuit(QWidget* padre);

// Empties the box so that typing starts at its first place: the mask is
// removed, the text cleared and the mask set again.
void VaciaCuit(ui::MaskEdBox* caja);

// The typed digits, trimmed, are empty.
bool CuitVacia(const ui::MaskEdBox* caja);

// Empty when the typed digits are a complete CUIT with the right check digit;
// otherwise the message that refuses it: "EL Nº DE CUIT NO ESTA COMPLETO"
// (not 11 digits) or "EL Nº DE CUIT NO ES VALIDO" (wrong check digit).
QString ErrorCuit(const ui::MaskEdBox* caja);

enum class EstadoCuit { Vacia, Rechazada, Valida };

// The check run when the box is left: nothing when it is empty; a refused
// CUIT shows its message (OK, "Mivra") and empties the box. The caller moves
// the focus as its screen says.
EstadoCuit SaleDeCuit(ui::MaskEdBox* caja);

} // namespace quorvel
