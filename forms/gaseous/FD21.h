#pragma once

#include "pages/EditorRenglones.h"

class QLabel;

namespace quorvel {

// D-2: the establishment's exhaust ducts. Grabar stores the duct, makes it the
// current one and walks its connected equipment, sensors, treatments and
// pollutants; deleting a duct deletes all four with it.
class FD21 : public EditorRenglones {
    Q_OBJECT
public:
    explicit FD21(QWidget* parent = nullptr);

private:
    QLabel* label2_ = nullptr;
};

} // namespace quorvel
