#pragma once

#include <QString>

class QDialog;
class QLabel;
class QWidget;

namespace quorvel {

// The frame every renewal screen shares: a fixed dialog of the given size in
// twips, without a control box, centred.
void PreparaPantallaRenovacion(QDialog* pantalla, const QString& nombre, int anchoTwips,
                               int altoTwips);
// The title band, white on black across the top.
QLabel* CreaTituloRenovacion(QWidget* pantalla, const QString& titulo, int anchoTwips);
// Label3(0) at the top right: "Período: " and PeriodoActual formatted "0000".
QLabel* CreaEtiquetaPeriodo(QWidget* pantalla, int anchoTwips);

} // namespace quorvel
