#pragma once

// Screen geometry is given in twips; at 96 dpi 15 twips make one pixel.

#include <QRect>
#include <QSize>

namespace quorvel::ui {

constexpr int PixelesDeTwips(int twips) {
    return twips >= 0 ? (twips + 7) / 15 : -((-twips + 7) / 15);
}
constexpr int TwipsDePixeles(int pixeles) {
    return pixeles * 15;
}

// Left, top, width and height in twips.
inline QRect RectTwips(int izquierda, int arriba, int ancho, int alto) {
    return {PixelesDeTwips(izquierda), PixelesDeTwips(arriba), PixelesDeTwips(ancho),
            PixelesDeTwips(alto)};
}
inline QSize TamanoTwips(int ancho, int alto) {
    return {PixelesDeTwips(ancho), PixelesDeTwips(alto)};
}

} // namespace quorvel::ui
