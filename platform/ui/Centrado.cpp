#include "platform/ui/Centrado.h"

#include <QApplication>
#include <QEvent>
#include <QGuiApplication>
#include <QMainWindow>
#include <QMenuBar>
#include <QScreen>
#include <QWidget>
#include <QWindow>

#include <algorithm>

namespace quorvel::ui {

namespace {

class Centrador : public QObject {
public:
    Centrador(QWidget* ventana, bool sobreDueno)
        : QObject(ventana), ventana_(ventana), sobreDueno_(sobreDueno) {}

    void fija(bool sobreDueno) { sobreDueno_ = sobreDueno; }

    // Moves the window to the centre of its room, unless it stands there.
    void Centra() {
        QRect zona;
        if (sobreDueno_ && ventana_->parentWidget()) {
            zona = ventana_->parentWidget()->window()->frameGeometry();
        } else if (QScreen* pantalla =
                       ventana_->screen() ? ventana_->screen() : QGuiApplication::primaryScreen()) {
            zona = pantalla->availableGeometry();
            // The main window's menu bar stays in sight above the page.
            for (QWidget* v : QApplication::topLevelWidgets()) {
                auto* principal = qobject_cast<QMainWindow*>(v);
                if (principal && principal != ventana_ && principal->isVisible() &&
                    principal->menuBar()->isVisible()) {
                    const QMenuBar* barra = principal->menuBar();
                    const int bajo = barra->mapToGlobal(QPoint(0, barra->height())).y();
                    zona.setTop(std::max(zona.top(), bajo));
                }
            }
        }
        if (!zona.isValid())
            return;
        QRect marco = ventana_->frameGeometry();
        marco.moveCenter(zona.center());
        // Too tall for the room left: from its top.
        if (marco.top() < zona.top())
            marco.moveTop(zona.top());
        if (ventana_->pos() != marco.topLeft())
            ventana_->move(marco.topLeft());
    }

protected:
    bool eventFilter(QObject* objeto, QEvent* evento) override {
        // Moving a window the display already has, as it is shown, lets a
        // window manager that frames it report the place while the frame is
        // not there yet, and then tell nothing more: the program would
        // believe the frame's first place. Centred while it is built, the
        // window is moved here only if it changed since.
        if (objeto != ventana_)
            return false;
        if (evento->type() == QEvent::Show || evento->type() == QEvent::ParentChange)
            Centra();
        // A window that takes its size as it is shown (a message box wraps
        // its text to its width then) is centred on that size, still before
        // the display makes it.
        else if (evento->type() == QEvent::Resize && ventana_->isVisible() &&
                 ventana_->windowHandle() && !ventana_->windowHandle()->isVisible())
            Centra();
        return false;
    }

private:
    QWidget* ventana_;
    bool sobreDueno_;
};

Centrador* CentradorDe(QWidget* ventana) {
    for (QObject* hijo : ventana->children())
        if (auto* centrador = dynamic_cast<Centrador*>(hijo))
            return centrador;
    return nullptr;
}

} // namespace

void CentraAlMostrar(QWidget* ventana, bool sobreDueno) {
    Centrador* centrador = CentradorDe(ventana);
    if (!centrador) {
        centrador = new Centrador(ventana, sobreDueno);
        ventana->installEventFilter(centrador);
    }
    centrador->fija(sobreDueno);
    centrador->Centra();
}

void CentraAlMostrar(QWidget* ventana) {
    if (Centrador* centrador = CentradorDe(ventana))
        centrador->Centra();
}

} // namespace quorvel::ui
