#pragma once

#include "forms/waste_industrial/PaginaResiduo.h"

#include <utility>

class QCheckBox;
class QLineEdit;
class QPlainTextEdit;

namespace quorvel {

// Items 1.5 to 1.7 of a residue: discharge, storage, use as input of
// another process, treatment and the authorised operator.
class FE13 : public PaginaResiduo {
    Q_OBJECT
public:
    explicit FE13(QWidget* parent = nullptr);

    // The operator text: the number, " - " and the trimmed name; one blank
    // for number 0 without a name.
    static QString ComponeOperador(qint64 numero, const QString& nombre);
    // Back to the number and the name (all after the first hyphen).
    static std::pair<qint64, QString> SeparaOperador(const QString& operador);
};

} // namespace quorvel
