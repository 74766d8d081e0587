#pragma once

// Asks a focused box for its menu the ways a keyboard user does, for the
// tests that check where the menu opens, and chooses the menu's entries, for
// the tests that check that each entry does what the key it shows does.

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QCursor>
#include <QKeySequence>
#include <QLineEdit>
#include <QMenu>
#include <QRect>
#include <QTest>
#include <QWidget>

#include <array>
#include <functional>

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

// A closed menu leaves no window active where no window manager gives the
// activation back: the box's window takes it again, and the box its focus
// with the caret and selection it had when the menu opened (as the focus
// coming back from a menu leaves them).
struct Seleccion {
    int inicio = -1;
    int largo = 0;
    int caret = 0;
};

inline Seleccion SeleccionDe(const QWidget* caja) {
    const auto* linea = qobject_cast<const QLineEdit*>(caja);
    if (!linea)
        return {};
    return {linea->selectionStart(), int(linea->selectedText().size()), linea->cursorPosition()};
}

inline void VuelveALaVentana(QWidget* caja, const Seleccion& seleccion) {
    QApplication::processEvents();
    QWidget* ventana = caja->window();
    if (QApplication::activeWindow() != ventana) {
        ventana->activateWindow();
        QApplication::setActiveWindow(ventana);
        QApplication::processEvents();
        if (auto* linea = qobject_cast<QLineEdit*>(caja)) {
            if (seleccion.inicio >= 0 && seleccion.largo > 0)
                linea->setSelection(
                    seleccion.caret == seleccion.inicio ? seleccion.inicio + seleccion.largo
                                                        : seleccion.inicio,
                    seleccion.caret == seleccion.inicio ? -seleccion.largo : seleccion.largo);
            else
                linea->setCursorPosition(seleccion.caret);
        }
    }
}

// An entry of a box's menu: its name without the "&" of its shortcut, and
// the key its text shows after a tab ("&Copiar\tCtrl+C"), empty when none.
struct EntradaDeMenu {
    QString nombre;
    QKeySequence tecla;
    bool habilitada = false;
};

inline EntradaDeMenu LeeEntrada(const QAction* accion) {
    const QString texto = accion->text();
    const qsizetype tab = texto.indexOf(QLatin1Char('\t'));
    EntradaDeMenu entrada;
    entrada.nombre = texto.left(tab < 0 ? texto.size() : tab);
    entrada.nombre.remove(QLatin1Char('&'));
    if (tab >= 0)
        entrada.tecla = QKeySequence::fromString(texto.mid(tab + 1), QKeySequence::NativeText);
    entrada.habilitada = accion->isEnabled();
    return entrada;
}

// The entries of the menu the Menu key opens on the focused `caja`, in order.
inline QList<EntradaDeMenu> EntradasDelMenu(QWidget* caja) {
    QList<EntradaDeMenu> entradas;
    const Seleccion seleccion = SeleccionDe(caja);
    QMenu* menu = PideMenu(caja, PedidoDeMenu::TeclaMenu, caja->mapToGlobal(caja->rect().center()));
    if (!menu)
        return entradas;
    for (const QAction* a : menu->actions())
        if (!a->isSeparator() && a->isVisible())
            entradas.append(LeeEntrada(a));
    menu->close();
    VuelveALaVentana(caja, seleccion);
    return entradas;
}

// Chooses the entry named `nombre` in the menu the Menu key opens on the
// focused `caja`, as a click on it does; false when it is not offered.
inline bool EligeEntrada(QWidget* caja, const QString& nombre) {
    const Seleccion seleccion = SeleccionDe(caja);
    QMenu* menu = PideMenu(caja, PedidoDeMenu::TeclaMenu, caja->mapToGlobal(caja->rect().center()));
    if (!menu)
        return false;
    QAction* elegida = nullptr;
    for (QAction* a : menu->actions())
        if (!a->isSeparator() && LeeEntrada(a).nombre == nombre)
            elegida = a;
    // The menu closes and gives the focus back before its entry acts (kept
    // until then).
    menu->setAttribute(Qt::WA_DeleteOnClose, false);
    menu->close();
    VuelveALaVentana(caja, seleccion);
    if (elegida)
        elegida->trigger();
    menu->deleteLater();
    QApplication::processEvents();
    return elegida != nullptr;
}

// What a box shows after an entry or a key acted: its text, its selection, and
// what the clipboard holds.
struct EstadoDeCaja {
    QString texto;
    QString seleccion;
    QString portapapeles;
    bool operator==(const EstadoDeCaja&) const = default;
    QString describe() const {
        return QStringLiteral("\"%1\" (selected \"%2\", clipboard \"%3\")")
            .arg(texto, seleccion, portapapeles);
    }
};

inline EstadoDeCaja EstadoDe(const QLineEdit* caja) {
    return {caja->text(), caja->selectedText(), QGuiApplication::clipboard()->text()};
}

// What the clipboard holds before each entry or key: a number every box takes.
inline const QString kEnElPortapapeles = QStringLiteral("7");

// Each entry of the focused box's menu that shows a key does what that key
// does: from the state `prepara` leaves the box in (the same every time,
// focus included) and with a number on the clipboard, the entry and its key
// leave the same text, selection and clipboard. The faults, one a line.
inline QStringList EntradasQueNoSonSuTecla(QLineEdit* caja, const std::function<void()>& prepara) {
    QStringList faltas;
    prepara();
    if (!caja->hasFocus())
        return faltas;
    const QList<EntradaDeMenu> entradas = EntradasDelMenu(caja);
    for (const EntradaDeMenu& e : entradas) {
        if (e.tecla.isEmpty())
            continue;
        prepara();
        QGuiApplication::clipboard()->setText(kEnElPortapapeles);
        EligeEntrada(caja, e.nombre);
        const EstadoDeCaja porMenu = EstadoDe(caja);
        prepara();
        QGuiApplication::clipboard()->setText(kEnElPortapapeles);
        const QKeyCombination k = e.tecla[0];
        QTest::keyClick(caja, k.key(), k.keyboardModifiers());
        QApplication::processEvents();
        const EstadoDeCaja porTecla = EstadoDe(caja);
        if (!(porMenu == porTecla))
            faltas << QStringLiteral("\"%1\" leaves %2, its key %3 leaves %4")
                          .arg(e.nombre, porMenu.describe(),
                               e.tecla.toString(QKeySequence::PortableText), porTecla.describe());
    }
    return faltas;
}

} // namespace quorvel::test
