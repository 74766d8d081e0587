#pragma once

#include <QString>

class QDialog;
class QFrame;
class QLabel;
class QWidget;

namespace quorvel {

namespace ui {
class ListaVista;
}

// The list of forms of the print and disk-writing screens: a check box per
// row and the columns "Formulario", an untitled one of no width and
// "Descripción".
ui::ListaVista* CreaListaFormularios(QWidget* padre);

// Fills the list with the forms the current establishment has, A to F, each
// offered only when its main table holds rows of the establishment; D only
// when every equipment's fuel percentages add up to 100, E and E1 only when
// every residue's kilos equal the sum of its constituents. Each failing
// equipment or residue is told in its own message, in order, before the
// screen shows. `descripcionE1` is the third column of row E1, which the two
// screens word differently. Throws db::DbError.
void ArmaListaFormularios(ui::ListaVista* lista, const QString& descripcionE1);

// The loading of the print and disk screens: the title band with the current
// company name and plant, then the list of forms. An engine error is told in a
// message; then false and the screen does not open.
bool CargaFormularios(QLabel* razonSocial, QLabel* planta, ui::ListaVista* lista,
                      const QString& descripcionE1);

// The frame the output screens share: a fixed dialog of the given size in
// twips, no control box, the 8-point dialog font.
void PreparaPantallaSalida(QDialog* pantalla, const QString& nombre, const QString& titulo,
                           int anchoTwips, int altoTwips);

// The title band of the print and disk screens: a framed band with the company
// name and the plant, centred, in bold blue.
void CreaBandaTitulo(QWidget* pantalla, int anchoTwips, QFrame*& Shape1, QLabel*& Label2_0,
                     QLabel*& Label2_1);

} // namespace quorvel
