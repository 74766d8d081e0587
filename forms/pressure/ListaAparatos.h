#pragma once

#include "pages/EditorRenglones.h"

#include <memory>

namespace quorvel {

class AreaAparato;

// The list page of form F's two screens: one window, the vessel's edit area,
// its fields, list columns and checks over `tabla` of FF.mdb (vessels 1 to
// 10000 of the current establishment), the list buttons and the list sorted
// by its first three headers. Each screen adds what is its own.
class ListaAparatos : public EditorRenglones {
    Q_OBJECT
public:
    // columnaEstado: "Estado" or "TipoMovi"; soloLectura: every field
    // display-only.
    ListaAparatos(const QString& tabla, const QString& columnaEstado, const QString& titulo,
                  const QString& explicacion, bool soloLectura, QWidget* parent = nullptr);
    ~ListaAparatos() override;

    AreaAparato& area() const { return *area_; }

protected:
    void LimpiaCampos() override;

private:
    std::unique_ptr<AreaAparato> area_;
};

} // namespace quorvel
