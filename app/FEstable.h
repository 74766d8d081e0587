#pragma once

#include "pages/EditorRenglones.h"

class QFrame;
class QLineEdit;

namespace tallix {
class TalEdit;
}

namespace quorvel {

namespace ui {
class MaskEdBox;
class MovimientoCampos;
} // namespace ui

// The establishment file: adds, changes and deletes the rows of
// Establecimiento; deleting one also deletes its rows in every declaration
// table of the six databases.
class FEstable : public EditorRenglones {
    Q_OBJECT
public:
    explicit FEstable(QWidget* parent = nullptr);

    // Field checks run when the field is left.
    void MaskEdBox1_LostFocus();
    void IntText1_1_LostFocus();

    // Deletes every row of `tabla` in database `base` ("FA" ... "FF") whose
    // IdEst is NroActual. Only valid inside the cascade delete.
    void BorraEstablecimiento(const QString& base, const QString& tabla);

    ui::MaskEdBox* MaskEdBox1 = nullptr;
    QLineEdit* Text1_0 = nullptr;
    QLineEdit* Text1_1 = nullptr;
    tallix::TalEdit* IntText1_0 = nullptr;
    tallix::TalEdit* IntText1_1 = nullptr;
    QLabel* Label1[5] = {};
    QFrame* Shape1 = nullptr;

protected:
    void AntesDeCargar() override;
    void LeeRenglones() override;
    QList<QWidget*> CamposEdicion() const override;
    void LimpiaCampos() override;
    bool MuestraRenglon(QTreeWidgetItem* item, qint16 numero) override;
    bool Verifica() override;
    void GrabaRenglon(qint16 numero) override;
    QStringList TextosLista() const override;
    void BorraRenglon(qint16 numero) override;
    QWidget* FocoAlModificar() const override;
    QString MensajeSinNumeros() const override;

    bool eventFilter(QObject* objeto, QEvent* evento) override;

private:
    void VaciaCuit();
    // The CUIT box's check digit rule: empty text when it passes, else the
    // message that refuses it. Only meaningful with some digit typed.
    QString ErrorCuit() const;
    bool IndustriaValida() const;
    qint64 NumeroIndustria() const;

    ui::MovimientoCampos* movimientos_ = nullptr;
};

} // namespace quorvel
