#pragma once

// C-1, the framing page of the environmental impact form: the documents of
// the presentation, each answered "NO" or "SI" with an observation. Two
// checklists over one row of CEstablecimiento: FC1I for an establishment to be
// installed, FC1P for a pre-existing one. The first save also creates the
// starting rows of the form's other pages, in the same transaction.

#include "pages/PaginaRegistro.h"

#include <QList>

class QComboBox;
class QLineEdit;
class QPlainTextEdit;

namespace quorvel {

class FC1 : public PaginaRegistro {
    Q_OBJECT
public:
    // One item of a checklist.
    struct Item {
        const char* inciso; // "Inciso n" label, or nullptr
        const char* caption;
        const char* respuesta; // answer column (list index 0 "NO", 1 "SI")
        const char* observa;   // observation column
    };

    QComboBox* Combo1(int i) const { return combos_.at(i); }
    QWidget* Text1(int i) const { return textos_.at(i); }
    int items() const { return int(combos_.size()); }

protected:
    FC1(const QString& titulo, const QString& banda, const QString& articulo, const QString& tipo,
        const Item* items, int cantidad, const QString& nombre);

    // The exchange file holds both checklists' row in one page of its own: a
    // row it could not hold is refused here, with the disk writer's message.
    bool AntesDeGrabar() override;

private:
    QList<QComboBox*> combos_;
    QList<QWidget*> textos_;
};

class FC1I : public FC1 {
    Q_OBJECT
public:
    FC1I();
};

class FC1P : public FC1 {
    Q_OBJECT
public:
    FC1P();
};

} // namespace quorvel
