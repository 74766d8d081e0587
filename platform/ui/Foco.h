#pragma once

// Focus notifications of any control, as the screens use them: a field is
// checked when it is left, or passes the focus on when it is entered.
// Only moves of the focus between the controls count: a message box opening
// over the screen (or a menu popping up) and closing again is not a loss and
// a gain of focus for the field underneath, so no check runs twice.

#include <QWidget>

#include <functional>

namespace quorvel::ui {

// The handler runs after the control (or the inner box it hands its focus
// to) received / lost the focus. The connection lives as long as the control.
void AlRecibirFoco(QWidget* control, std::function<void()> manejador);
void AlPerderFoco(QWidget* control, std::function<void()> manejador);

// True for the focus changes that AlRecibirFoco / AlPerderFoco report.
bool EsCambioDeFocoEntreControles(Qt::FocusReason razon);

// A box that never keeps the focus: Tab passes it by, and a click on it
// passes the focus on to the next control of the tab order, as Tab would.
void NoRetieneFoco(QWidget* caja);

// Gives the focus to the control that Tab (adelante) or Shift+Tab reaches
// from `desde`: a box that hands the focus on as it takes it passes it on in
// the direction the user moves, so that Shift+Tab is not sent forward again.
void PasaFoco(QWidget* desde, bool adelante);

// A list that opens over a box when the box takes the focus stands for that
// box in the tab order: Tab and Shift+Tab in the list leave it as they would
// leave the box, instead of coming back to the box, which would open the list
// again. `caja` names the box at that moment; `cierra` closes the list once
// it has lost the focus (empty: the list is hidden). `vuelve`, when it says
// so, sends Tab back to the box itself instead of past it: a list that a box
// opens to ask for another value first, once answered, lets the box be filled.
// The name of the filter TabComoSuCaja puts on the list (a child of it).
inline constexpr const char* kTabComoSuCaja = "TabComoSuCaja";
void TabComoSuCaja(QWidget* lista, std::function<QWidget*()> caja,
                   std::function<void()> cierra = {}, std::function<bool()> vuelve = {});

} // namespace quorvel::ui
