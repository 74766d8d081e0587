#pragma once

#include "pages/EditorRenglones.h"

class QComboBox;
class QPlainTextEdit;

namespace tallix {
class TalEdit;
}

namespace quorvel {

// D-2: the equipment connected to the current duct (ConductoActual). A row's
// key is the number of an existing equipment of the establishment, typed by
// the user; the screen stays open after each save.
class FD22 : public EditorRenglones {
    Q_OBJECT
public:
    explicit FD22(QWidget* parent = nullptr);

private:
    qint64 EquipoTecleado() const;
    bool EquipoRegistrado(qint64 equipo) const;
    bool YaConectado(qint64 equipo) const;

    tallix::TalEdit* equipo_ = nullptr;
    tallix::TalEdit* meses_ = nullptr;
    tallix::TalEdit* horas_ = nullptr;
    QComboBox* tipo_ = nullptr;
    tallix::TalEdit* frecuencia_ = nullptr;
    QPlainTextEdit* sector_ = nullptr;
};

} // namespace quorvel
