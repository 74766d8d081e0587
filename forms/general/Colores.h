#pragma once

#include <QColor>
#include <QLabel>
#include <QPalette>

namespace quorvel {

// Captions of the items that must be filled are red; the address pages mark
// their main items blue.
inline const QColor RojoItem{0xC0, 0x00, 0x00};
inline const QColor AzulItem{0x00, 0x00, 0xC0};

inline void ColoreaEtiqueta(QLabel* etiqueta, const QColor& color) {
    QPalette p = etiqueta->palette();
    p.setColor(QPalette::WindowText, color);
    etiqueta->setPalette(p);
}

} // namespace quorvel
