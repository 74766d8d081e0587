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

} // namespace quorvel::ui
