#pragma once

// Asks a focused box for its menu the ways a keyboard user does, for the
// tests that check where the menu opens.

#include <QApplication>
#include <QContextMenuEvent>
#include <QCursor>
#include <QMenu>
#include <QRect>
#include <QTest>
#include <QWidget>

#include <array>

namespace quorvel::test {

// The ways: the Menu key, Shift+F10, and the request the windowing system
// sends for the Menu key, placed at the mouse pointer.
enum class PedidoDeMenu { TeclaMenu, ShiftF10, EnElPuntero };

inline constexpr std::array<PedidoDeMenu, 3> kPedidosDeMenu{
    PedidoDeMenu::TeclaMenu, PedidoDeMenu::ShiftF10, PedidoDeMenu::EnElPuntero};

inline const char* NombreDe(PedidoDeMenu pedido) {
    switch (pedido) {
    case PedidoDeMenu::TeclaMenu:
        return "the Menu key";
    case PedidoDeMenu::ShiftF10:
        return "Shift+F10";
    case PedidoDeMenu::EnElPuntero:
        return "a request at the pointer";
    }
    return "";
}

// The screen's corner farthest from `caja`, where the pointer stands so that a
// menu placed at the pointer cannot pass for one placed at the box.
inline QPoint EsquinaLejana(const QRect& caja, const QRect& pantalla) {
    return {caja.center().x() < pantalla.center().x() ? pantalla.right() - 2 : pantalla.left() + 2,
            caja.center().y() < pantalla.center().y() ? pantalla.bottom() - 2 : pantalla.top() + 2};
}

// Puts the mouse pointer at `puntero` (screen coordinates), asks `caja` for
// its menu and returns the menu that opened, if any.
inline QMenu* PideMenu(QWidget* caja, PedidoDeMenu pedido, const QPoint& puntero) {
    QCursor::setPos(puntero);
    switch (pedido) {
    case PedidoDeMenu::TeclaMenu:
        QTest::keyClick(caja, Qt::Key_Menu);
        break;
    case PedidoDeMenu::ShiftF10:
        QTest::keyClick(caja, Qt::Key_F10, Qt::ShiftModifier);
        break;
    case PedidoDeMenu::EnElPuntero: {
        QContextMenuEvent evento(QContextMenuEvent::Keyboard, caja->mapFromGlobal(puntero),
                                 puntero);
        QApplication::sendEvent(caja, &evento);
        break;
    }
    }
    return qobject_cast<QMenu*>(QApplication::activePopupWidget());
}

} // namespace quorvel::test
