#pragma once

// Screens are laid out from tables. A screen lists its controls once, each with
// its kind, its name, its place in twips and what that kind needs (a caption,
// a mask, the items of a list, a maximum length, the decimals of a number), and
// pairs every entry control with the label that captions it. Coloca() builds
// the whole table on the screen; the screen then finds its controls by name.
//
//     const Pieza kPiezas[] = {
//         {Tipo::Etiqueta, "Label1_0", 120, 600, 2000, 255, "Nombre Comercial"},
//         {Tipo::Texto, "Text1_0", 120, 840, 9255, 285, {}, 80, "Label1_0"},
//         {Tipo::Numero, "IntText1_0", 1500, 3120, 1575, 315, {}, 3, "Label1_7"},
//         {Tipo::Combo, "Combo1", 120, 3120, 1035, 315, "Kg.|Litros|m³", 0, "Label1_6"},
//     };
//     Coloca(this, kPiezas);
//     auto* cantidad = Control<tallix::TalEdit>(this, "IntText1_0");
//
// Fonts and the black title band of every screen are set here too, so that
// no screen sets them itself.

#include <QFont>
#include <QList>
#include <QRect>
#include <QString>

#include <initializer_list>
#include <span>

class QLabel;
class QPlainTextEdit;
class QWidget;

namespace quorvel {

namespace ui {
class ParSiNo;
}

// The kinds of control a layout table places.
enum class Tipo {
    Etiqueta,   // QLabel: texto is its caption
    Texto,      // QLineEdit: largo is its maximum length (0: none)
    Multilinea, // QPlainTextEdit: Enter stays a line break; largo as above
    Numero,     // tallix::TalEdit: largo is its number of decimals
    Fecha,      // ui::DateBox ("dd/mm/yyyy")
    Mascara,    // ui::MaskEdBox: texto is the mask ("##-########/#")
    Combo,      // QComboBox, a drop-down list without typing: texto holds its items, split by "|"
    Casilla,    // QCheckBox: texto is its caption
    Par,        // ui::ParSiNo named `nombre`, boxes nombre_0 / nombre_1 side by side, each `ancho`
                // wide; texto "Si|No" (the default when empty)
    Marco,      // QFrame drawn as a box (a frame around a group of fields)
    Boton,      // QPushButton: texto is its caption
};

// Options of a piece, or-ed together.
enum Opcion : unsigned {
    Ninguna = 0,
    Negrita = 1u << 0,         // bold caption
    SinMayusculas = 1u << 1,   // texts: typed characters stay as typed (upper case is the rule)
    FondoVentana = 1u << 2,    // numbers: on the window's background instead of white
    SoloLectura = 1u << 3,     // shown, never typed into, takes no focus
    Oculta = 1u << 4,          // hidden when the screen is created
    BandaNegra = 1u << 5,      // labels: white text on a black band (frame headings)
    Centrada = 1u << 6,        // labels: centred text
    AlineaIzquierda = 1u << 7, // numbers: left-aligned (right is the rule)
    Alterno = 1u << 8,         // pairs: the toggle rule (unticking a box ticks the other)
    Encabezado = 1u << 9,      // labels: the page's own heading, added to the window's name
                               // after its title band (pages that share a band)
};

// One row of a layout table. Positions and sizes in twips.
struct Pieza {
    Tipo tipo;
    const char* nombre;
    int x = 0;
    int y = 0;
    int ancho = 0;
    int alto = 0;
    const char* texto = nullptr;  // caption, mask or items, as the kind says (UTF-8)
    int largo = 0;                // maximum length or decimals, as the kind says
    const char* rotulo = nullptr; // entry controls: the name of the label that captions it
    unsigned opciones = Ninguna;
};

// Builds every piece on `pantalla`, in table order (which is also the tab order
// of the entry controls), and gives each entry control the text of its caption
// label as its accessible name.
void Coloca(QWidget* pantalla, std::span<const Pieza> piezas);
inline void Coloca(QWidget* pantalla, std::initializer_list<Pieza> piezas) {
    Coloca(pantalla, std::span<const Pieza>(piezas.begin(), piezas.size()));
}

// A control placed by Coloca (or any child) by its name; nullptr when there is
// none of that kind.
QWidget* ControlDe(const QWidget* pantalla, const QString& nombre);
template <class T> T* Control(const QWidget* pantalla, const QString& nombre) {
    return qobject_cast<T*>(ControlDe(pantalla, nombre));
}
// The yes/no pair placed under `nombre`.
ui::ParSiNo* ParDe(const QWidget* pantalla, const QString& nombre);
// The controls Coloca placed for `piezas`, in table order: a yes/no pair as
// its two boxes.
QList<QWidget*> ControlesDe(const QWidget* pantalla, std::span<const Pieza> piezas);

// A multi-line box takes at most `largo` characters; a smaller limit it
// already has stays.
void LimitaMultilinea(QPlainTextEdit* caja, int largo);

// Gives `control` the text of `etiqueta` (without a trailing ":") as its
// caption for assistive tools, for screens that place a control by hand: the
// accessible name of the control and of the widget that takes its focus (a
// number box's entry), and the label's relation to it (a drop-down list, whose
// name the platform reports as its current value, is read by that relation).
// A check box keeps its own caption as its name: the label is the question it
// answers, and becomes its description. A box that shows no caption of its
// own and has no name yet takes the label as its name.
void Rotula(QWidget* control, QLabel* etiqueta);
// Both boxes of a yes/no pair answer the question `etiqueta` asks.
void Rotula(ui::ParSiNo* par, QLabel* etiqueta);
// Names `control` for assistive tools by a text of its own where no one label
// names it alone (a box of a grid: its line and its column), on the control
// and the widget that takes its focus.
void Nombra(QWidget* control, const QString& nombre);

// ---- One look for every screen ------------------------------------------------

// The screens were laid out for the classic dialog faces: the metric-compatible
// Liberation faces stand in for them, so that captions keep inside their
// twip-sized controls. Called once, before the first screen is built.
void FuentesClasicas();
// The classic 8-point dialog font the screens were drawn for.
void FuenteDialogo(QWidget* pantalla);
// The same face at another size, bold when asked (captions drawn larger).
QFont LetraDialogo(double puntos, bool negrita = false);

// The black title band across the top of a screen, white bold Arial of
// `puntos` points, text centred.
QLabel* BandaTitulo(QWidget* pantalla, const QString& nombre, const QString& texto,
                    const QRect& lugarTwips, double puntos);

// A fixed-size borderless page of `anchoTwips` x `altoTwips` without caption or
// window buttons, centred on the screen when shown, below the main window's
// menu bar.
void VentanaPagina(QWidget* pantalla, int anchoTwips, int altoTwips);
// A fixed-size window of `anchoTwips` x `altoTwips` with a fixed border but no
// caption and no window buttons (the window manager adds none), centred on the
// screen when shown.
void VentanaFija(QWidget* pantalla, int anchoTwips, int altoTwips);
// A fixed window as VentanaFija under a title bar that carries no text and
// no buttons and cannot be moved. The window draws that bar itself: a window
// manager would put its own buttons on a bar it draws and let the user drag
// it. The page keeps `anchoTwips` x `altoTwips` below the bar: call it once
// the page's controls stand, and they move down under the bar.
void VentanaFijaConBarra(QWidget* pantalla, int anchoTwips, int altoTwips);
// The height in pixels of that bar.
int AltoBarraVacia(const QWidget* pantalla);
// A fixed-size dialog with a caption and only the close button the user needs
// (none when `conCierre` is false), centred on its owner (on the screen when
// it has none). Without caption nor close button: a dialog frame without a
// title bar.
void VentanaDialogo(QWidget* pantalla, const QString& caption, int anchoTwips, int altoTwips,
                    bool conCierre);

} // namespace quorvel
