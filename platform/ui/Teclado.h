#pragma once

// The keyboard of a window as users of form programs expect it, set once by
// every window kind (chain screens, pickers, dialogs) as it is built:
// - Enter and the keypad's Enter on a focused button press it, as Space does.
//   A control that gives Enter a meaning of its own (a field move, a default
//   button) keeps it: the key reaches the window only when nothing used it.
// - Tab and Shift+Tab follow the reading order of the window's controls, top
//   to bottom and left to right, set each time the window is shown (controls
//   a state hides keep their place for when they show), unless the window
//   keeps an order of its own.
// - Tab and Shift+Tab in an open drop-down list take its row and go on from
//   its box.
// - A menu asked for by the keyboard (the Menu key, Shift+F10) opens at the
//   focused control, under its caret, not at the mouse pointer.
//
//     TecladoDeVentana(this);       // in the window kind's constructor
//     ConservaOrdenPropio(this);    // a screen whose description states its order

class QWidget;

namespace quorvel::ui {

void TecladoDeVentana(QWidget* ventana);

// The window keeps the Tab order it set itself.
void ConservaOrdenPropio(QWidget* ventana);

// Sets the Tab order of the window's controls to their reading order now.
void OrdenDeLectura(QWidget* ventana);

} // namespace quorvel::ui
