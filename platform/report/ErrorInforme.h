#pragma once

#include <QString>

#include <stdexcept>

namespace quorvel::report {

// Any failure of the report engine: a template that is missing or malformed, a selection
// formula it cannot read, a table that refuses its log-on. The text is for the user.
class ErrorInforme : public std::runtime_error {
public:
    explicit ErrorInforme(const QString& texto)
        : std::runtime_error(texto.toStdString()), texto_(texto) {}
    const QString& texto() const { return texto_; }

private:
    QString texto_;
};

} // namespace quorvel::report
