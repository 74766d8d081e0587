#pragma once

#include "pages/EditorRenglones.h"

#include <memory>

namespace quorvel {

class AreaAparato;

// The establishment's master file of pressure vessels (FAparatos): vessels
// numbered 1 to 10000, added, changed and deleted one at a time; deleting a
// vessel deletes its declared copy too. Its way on leads to the declaration.
class FF1 : public EditorRenglones {
    Q_OBJECT
public:
    explicit FF1(QWidget* parent = nullptr);
    ~FF1() override;

    AreaAparato& area() const { return *area_; }

protected:
    void LimpiaCampos() override;

private:
    std::unique_ptr<AreaAparato> area_;
};

} // namespace quorvel
