/*
 * Builds the frame pieces every renewal screen shares: the fixed dialog, the title band and the
 * period label. All sizes and positions are given in twips and converted through the ui geometry
 * helpers. The period label takes its font from the dialog, so PreparaPantallaRenovacion is
 * expected to run first.
 */
#include "renewal/Periodo.h"

#include "app/Module1.h"
#include "platform/ui/Formato.h"
#include "platform/ui/Geometria.h"

#include <QDialog>
#include <QLabel>

namespace quorvel {

void PreparaPantallaRenovacion(QDialog* pantalla, const QString& nombre, int anchoTwips,
                               int altoTwips) {
    pantalla->setObjectName(nombre);
    // CustomizeWindowHint without any title-bar hints drops the system menu and the close,
    // minimize and maximize buttons.
    pantalla->setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint |
                             Qt::CustomizeWindowHint);
    pantalla->setFixedSize(ui::TamanoTwips(anchoTwips, altoTwips));
    QFont letra(QStringLiteral("MS Sans Serif"));
    letra.setPointSize(8);
    pantalla->setFont(letra);
}

QLabel* CreaTituloRenovacion(QWidget* pantalla, const QString& titulo, int anchoTwips) {
    auto* etiqueta = new QLabel(titulo, pantalla);
    etiqueta->setObjectName(QStringLiteral("LabelTitulo"));
    etiqueta->setAlignment(Qt::AlignCenter);
    etiqueta->setStyleSheet(QStringLiteral("background: black; color: white;"));
    QFont letra(QStringLiteral("Arial"));
    letra.setPointSize(14);
    letra.setBold(true);
    etiqueta->setFont(letra);
    // The title stops 1800 twips short of the right edge to leave room for the period label. With
    // a width of 12000, the title spans 0 to 10200 and the label 10260 to 11880.
    etiqueta->setGeometry(ui::RectTwips(0, 0, anchoTwips - 1800, 555));
    return etiqueta;
}

QLabel* CreaEtiquetaPeriodo(QWidget* pantalla, int anchoTwips) {
    auto* etiqueta = new QLabel(QStringLiteral("Período: ") +
                                    ui::FormatoEntero(M().PeriodoActual, QStringLiteral("0000")),
                                pantalla);
    etiqueta->setObjectName(QStringLiteral("Label3_0"));
    etiqueta->setAlignment(Qt::AlignCenter);
    // The dialog's 8-point font is used in bold, so the label follows whatever font the screen has
    // set by now.
    QFont letra = pantalla->font();
    letra.setBold(true);
    etiqueta->setFont(letra);
    etiqueta->setGeometry(ui::RectTwips(anchoTwips - 1740, 120, 1620, 315));
    return etiqueta;
}

} // namespace quorvel
