#pragma once

// Chains of screens. A screen never opens the next one from inside its own
// modal loop: its buttons validate, save and name the screen that follows
// (pasaA) or end the chain (cierraCadena); both close the screen. The
// navigator shows one screen at a time and, when it closes, creates and
// shows the next, until a screen names none.
//
//     void FB1::Command1_1_Click() {            // "Siguiente >>"
//         if (!valida()) return;
//         graba();
//         pasaA([] { return std::make_unique<FB2>(); });
//     }
//
// Tests call the handlers without exec() and read the result:
//     FB1 p; QVERIFY(p.Carga()); p.Command1_1_Click();
//     QVERIFY(p.cerrada()); auto next = p.creaSiguiente();   // an FB2

#include <QDialog>

#include <functional>
#include <memory>

namespace quorvel::ui {

// A label of a page that carries this property (true) is the page's own
// heading: where pages share a title band, the window is named by its bands
// and this heading, so that a reader tells the pages apart.
inline constexpr char kEncabezadoDePagina[] = "encabezadoDePagina";

class PantallaCadena : public QDialog {
    Q_OBJECT
public:
    using Fabrica = std::function<std::unique_ptr<PantallaCadena>()>;

    explicit PantallaCadena(QWidget* parent = nullptr);

    // Loading: the navigator calls it once before showing the screen. A
    // screen that cannot open (it showed its message) returns false; it may
    // name a screen to show instead with pasaA first.
    virtual bool Carga() { return true; }

    // Closes the screen; the navigator shows siguiente next.
    void pasaA(Fabrica siguiente);
    // Closes the screen; the chain ends (back to the main window).
    void cierraCadena();

    // The screen asked to close (pasaA or cierraCadena).
    bool cerrada() const { return cerrada_; }
    bool tieneSiguiente() const { return static_cast<bool>(siguiente_); }
    // Creates the screen named by pasaA (nullptr when none).
    std::unique_ptr<PantallaCadena> creaSiguiente() const;

    // Closing the window by other means ends the chain.
    void reject() override;
    // Centred before the display makes the window, so that it is made where it stands.
    void setVisible(bool visible) override;

protected:
    // Enter and Esc neither press a default button nor close the screen: the
    // screens give them their own meaning (field moves).
    void keyPressEvent(QKeyEvent* event) override;

    // The control that has the focus when the screen is shown, unless the
    // screen gave the focus to a control of its own while loading; nullptr
    // leaves it to the first control of the tab order.
    virtual QWidget* PrimerFoco() const { return nullptr; }
    void showEvent(QShowEvent* event) override;

private:
    Fabrica siguiente_;
    bool cerrada_ = false;
};

class Cadena {
public:
    // Shows the chain from its first screen; returns when a screen closes
    // without naming a next one (or cannot open without naming one).
    static void Ejecuta(const PantallaCadena::Fabrica& primera, QWidget* padre = nullptr);
    static void Ejecuta(std::unique_ptr<PantallaCadena> primera, QWidget* padre = nullptr);

    // Shows any dialog modally (exec(), or the test hook below). Pickers and
    // other dialogs opened from inside a screen go through it too.
    static int MuestraModal(QDialog& dialogo);

    // Replaces exec() for tests: the hook receives each dialog the navigator
    // or MuestraModal would show and acts as the user (calls its handlers).
    // Its return value is the dialog's result. Returns the previous hook;
    // an empty hook restores exec().
    using Muestra = std::function<int(QDialog&)>;
    static Muestra FijaMuestra(Muestra muestra);
};

} // namespace quorvel::ui
