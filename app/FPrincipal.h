#pragma once

#include <QMainWindow>

#include <functional>

class QAction;
class QLabel;
class QMenu;

namespace quorvel {

// The main window: menus, version label and the current company and plant.
class FPrincipal : public QMainWindow {
    Q_OBJECT
public:
    explicit FPrincipal(QWidget* parent = nullptr);

    // Refresh run every time the window becomes active again.
    void Activa();

    // Menu handlers.
    void altaest_Click();
    void HabEsta_Click();
    void Mnu0201_Click();
    void Mnu0202_Click();
    void Mnu0203_Click();
    void Mnu0204_Click();
    void Mnu0205_Click();
    void Mnu020501_Click();
    void Mnu0206_Click();
    void Mnu0207_Click();
    void Mnu0300_Click();
    void Mnu0400_Click();
    void Mnu0500_Click();
    void Mnu0600_Click();
    void Mnu0900_Click();

    // Shows the declaration, print and disk menus, or hides them and the
    // N.C.A. entry.
    void MuestraMenus(bool visibles);

    // How "Salir" ends the program once the databases are closed.
    static std::function<void()> FinPrograma;

protected:
    bool event(QEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;

private:
    QAction* Accion(QMenu* menu, const char* nombre, const QString& texto,
                    void (FPrincipal::*handler)());
    QAction* AccionBarra(const char* nombre, const QString& texto, void (FPrincipal::*handler)());
    void Abre(const QString& pantalla);
    void UbicaVersion();
    // Guarded entry to a declaration form: the form A row must exist.
    bool FormularioGeneral(const QString& mensajeFalta);

    QLabel* Label2 = nullptr;
    QLabel* Label1_0 = nullptr;
    QLabel* Label1_1 = nullptr;
    QMenu* Mnu0100 = nullptr;
    QMenu* Mnu0200 = nullptr;
    QAction* Mnu0300 = nullptr;
    QAction* Mnu0400 = nullptr;
    QAction* Mnu0500 = nullptr;
    QAction* Mnu0600 = nullptr;
    QAction* Mnu0900 = nullptr;
};

} // namespace quorvel
