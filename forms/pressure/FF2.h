#pragma once

#include "pages/EditorRenglones.h"

#include <memory>

namespace quorvel {

class AreaAparato;

// Form F proper (FDeclaracion): the vessels of the sworn declaration, each a
// copy of a line of the master file chosen from a second list; declared
// vessels are added and deleted, never edited.
class FF2 : public EditorRenglones {
    Q_OBJECT
public:
    explicit FF2(QWidget* parent = nullptr);
    ~FF2() override;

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
    QWidget* FocoAlModificar() const override;

private:
    std::unique_ptr<AreaAparato> area_;
};

} // namespace quorvel
