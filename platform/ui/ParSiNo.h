#pragma once

// A yes/no question as two check boxes of one control array: member 0 is the
// yes box, member 1 the no box (the index, not the caption, says which is
// which). The pair's rule runs on every real change of a box, by a click or
// by code; assigning a box the value it already has runs nothing.
//   Exclusiva: ticking one box unticks the other; unticking the ticked box
//              leaves the pair unanswered.
//   Alterna:   as Exclusiva, but unticking a box ticks the other, so exactly
//              one box is always ticked after a click.
// The rule's own assignment to the other box does not run the rule again
// (it could change nothing there), so no chain of changes can start from it;
// a screen's own handler of Click that sets a box runs the rule as any other
// change does.

#include <QCheckBox>
#include <QList>
#include <QObject>
#include <QString>

namespace quorvel::ui {

class ParSiNo : public QObject {
    Q_OBJECT
public:
    enum class Regla { Exclusiva, Alterna };
    enum class Estado { Si, No, SinRespuesta };

    // Takes two boxes the screen created and placed (si = member 0).
    ParSiNo(QCheckBox* si, QCheckBox* no, Regla regla = Regla::Exclusiva);
    // Creates both boxes in padre, named nombre_0 and nombre_1, captioned
    // textoSi and textoNo (a box without a caption is named "Si" or "No" for
    // assistive tools); the screen places them. Boxes start unticked (as
    // a screen's design may have them); limpia() gives the "No" default.
    ParSiNo(QWidget* padre, const QString& nombre, Regla regla = Regla::Exclusiva,
            const QString& textoSi = QStringLiteral("Si"),
            const QString& textoNo = QStringLiteral("No"));

    QCheckBox* si() const { return casillas_[0]; }
    QCheckBox* no() const { return casillas_[1]; }
    QCheckBox* casilla(int indice) const { return casillas_[indice]; }
    Regla regla() const { return regla_; }
    // Pairs placed from a layout table start with the exclusive rule; a
    // screen whose pairs toggle says so here.
    void setRegla(Regla regla) { regla_ = regla; }

    Estado estado() const;
    // Answered: at least one box ticked.
    bool contestado() const;
    // The stored answer: 1 when the yes box is ticked, else 0 (an unanswered
    // pair writes 0).
    int valor() const;
    // Reading a stored answer: 1 ticks yes (yes box first, then the no box),
    // any other value ticks no (yes box unticked first).
    void cargaValor(int valor);
    // The cleared state: no.
    void limpia() { cargaValor(0); }
    // Both boxes unticked without the rule running (a page whose loading
    // then gives the pair its answer).
    void desmarca();
    // Sets one box as the user's click would leave it; the rule runs.
    void setMarcada(int indice, bool marcada);

signals:
    // Member indice has just changed value (after the rule ran). Screens add
    // their own effects here.
    void Click(int indice);

private:
    void conecta();
    void cambio(int indice, bool marcada);

    QCheckBox* casillas_[2] = {nullptr, nullptr};
    Regla regla_;
    bool enRegla_ = false; // the rule is setting the other box
};

// The same exclusive rule over a group of any size: ticking a box unticks
// every other box of the group; unticking a box changes nothing else, so the
// group may be left with no box ticked. Runs on every real change, by a click
// or by code.
void GrupoExclusivo(const QList<QCheckBox*>& grupo);

} // namespace quorvel::ui
