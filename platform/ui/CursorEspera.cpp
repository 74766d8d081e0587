/*
 * Pushes one application-wide wait cursor on construction; activo_ lets restaura() and the
 * destructor pop it only once between them.
 */
#include "platform/ui/CursorEspera.h"

#include <QCursor>
#include <QGuiApplication>

namespace quorvel::ui {

CursorEspera::CursorEspera() : activo_(true) {
    QGuiApplication::setOverrideCursor(QCursor(Qt::WaitCursor));
}

CursorEspera::~CursorEspera() {
    restaura();
}

void CursorEspera::restaura() {
    if (!activo_)
        return;
    activo_ = false;
    QGuiApplication::restoreOverrideCursor();
}

} // namespace quorvel::ui
