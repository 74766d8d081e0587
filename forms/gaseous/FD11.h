#pragma once

#include "pages/EditorRenglones.h"

class QLabel;
class QLineEdit;
class QPlainTextEdit;

namespace quorvel {

// D-1: the equipment in which pollutants are generated. Grabar stores the
// equipment, makes it the current one and goes on to its fuels; deleting an
// equipment takes its fuels and raw materials with it.
class FD11 : public EditorRenglones {
    Q_OBJECT
public:
    explicit FD11(QWidget* parent = nullptr);

private:
    QLabel* label2_ = nullptr;
    QLineEdit* identificacion_ = nullptr;
    QLineEdit* numero_ = nullptr;
    QPlainTextEdit* descripcion_ = nullptr;
    QPlainTextEdit* proceso_ = nullptr;
};

} // namespace quorvel
