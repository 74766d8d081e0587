#pragma once

#include "pages/EditorRenglones.h"

#include <memory>

namespace quorvel {

class AreaAparato;
namespace ui {
class MovimientoCampos;
}

// The establishment's master file of pressure vessels (FAparatos): vessels
// numbered 1 to 10000, added, changed and deleted one at a time; deleting a
// vessel deletes its declared copy too. Its way on leads to the declaration.
class FF1 : public EditorRenglones {
    Q_OBJECT
public:
    explicit FF1(QWidget* parent = nullptr);
    ~FF1() override;

    // "A Ingresar Declaración Jurada >>" (0) and "Salir" (1).
    void Command2_Click(int index) override;
    // A header click: the first three columns sort the list by their text.
    void LV1_ColumnClick(int columna);

    AreaAparato& area() const { return *area_; }

protected:
    void LeeRenglones() override;
    QList<QWidget*> CamposEdicion() const override;
    void LimpiaCampos() override;
    bool MuestraRenglon(QTreeWidgetItem* item, qint16 numero) override;
    bool Verifica() override;
    void GrabaRenglon(qint16 numero) override;
    QStringList TextosLista() const override;
    void BorraRenglon(qint16 numero) override;
    QWidget* FocoAlAgregar() const override;
    QWidget* FocoAlModificar() const override;
    QString MensajeSinNumeros() const override;

private:
    std::unique_ptr<AreaAparato> area_;
    ui::MovimientoCampos* movimientos_ = nullptr;
};

} // namespace quorvel
