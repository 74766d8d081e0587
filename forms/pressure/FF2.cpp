#include "forms/pressure/FF2.h"

#include "app/Module1.h"
#include "app/ModuloSQL.h"
#include "forms/pressure/Aparato.h"

namespace quorvel {

FF2::FF2(QWidget* parent) : EditorRenglones(kMaxAparatos, QStringLiteral("000"), parent) {
    setObjectName(QStringLiteral("FF2"));
    area_ = std::make_unique<AreaAparato>(this, QStringLiteral("TipoMovi"), true);
}

FF2::~FF2() = default;

void FF2::LeeRenglones() {}
QList<QWidget*> FF2::CamposEdicion() const {
    return area_->Controles();
}
void FF2::LimpiaCampos() {
    area_->Limpia();
}
bool FF2::MuestraRenglon(QTreeWidgetItem*, qint16) {
    return true;
}
bool FF2::Verifica() {
    return Valida(area_->Chequeos());
}
void FF2::GrabaRenglon(qint16) {}
QStringList FF2::TextosLista() const {
    return area_->TextosLista();
}
void FF2::BorraRenglon(qint16) {}
QWidget* FF2::FocoAlModificar() const {
    return nullptr;
}

} // namespace quorvel
