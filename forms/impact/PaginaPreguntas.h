#pragma once

// The yes/no questionnaire pages of the environmental impact form (C-4 risk
// indicators, C-8 management manual): one line per question with its pair,
// in the establishment's one row, which the form's first page created. The
// forward button refuses the first question left unanswered.

#include "pages/PaginaRegistro.h"

#include <QList>

namespace quorvel {

namespace ui {
class ParSiNo;
}

class PaginaPreguntas : public PaginaRegistro {
    Q_OBJECT
public:
    struct Pregunta {
        const char* columna;
        const char* etiqueta; // label on the page
        const char* nombre;   // name in the unanswered message
    };

    // Check1 .. CheckN, in screen order (n from 1).
    ui::ParSiNo* Check(int n) const { return pares_.at(n - 1); }
    int preguntas() const { return int(pares_.size()); }

protected:
    struct Config {
        QString titulo;
        QString objeto;
        const Pregunta* preguntas;
        int cantidad;
        std::int32_t (*abre)(std::int32_t);
        QString mensajeSinFila;
        int anchoEtiqueta;
        int altoExtra; // room under the questions
    };
    explicit PaginaPreguntas(const Config& c);
    // Top of the room under the questions.
    int debajo() const { return debajo_; }

private:
    QList<ui::ParSiNo*> pares_;
    int debajo_ = 0;
};

} // namespace quorvel
