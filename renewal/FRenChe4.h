#pragma once

#include "platform/ui/Cadena.h"
#include "renewal/NotaSolicitud.h"

class QLabel;
class QLineEdit;
class QPushButton;

namespace tallix {
class TalEdit;
}

namespace quorvel {

// "NOTA DE SOLICITUD": the holder, the installed power, staff and surface with
// their scores, To, NCA, Mre and the fixed fee, the turnover with its one per
// mil and the fee to pay, and the responsible professional. "Siguiente >>"
// replaces the period's Calculo row.
class FRenChe4 : public ui::PantallaCadena {
    Q_OBJECT
public:
    explicit FRenChe4(QWidget* parent = nullptr);

    bool Carga() override;

    // The five steps of the computation; each sets CalculoValido.
    void CalculaHP();
    void CalculaPersonal();
    void CalculaSuperficie();
    void CalculaE();
    // False when the summary could not be read: that failure has had its
    // message and no other should follow.
    bool CalculaMRE();
    // The one per mil and the fee to pay from the turnover.
    void CalculaTasaAPagar();

    // "<< Anterior" (0), "Siguiente >>" (1), "Calcular Alicuota Fija" (2).
    void Command1_Click(int index);

    void EscondeCampos();
    void VerCampos();

    bool CalculoValido = false;

    QLabel* LabelTitulo = nullptr;
    QLabel* Label3_0 = nullptr;
    QLineEdit* Text1[3] = {};
    tallix::TalEdit* IntText1[13] = {};
    tallix::TalEdit* IntText2 = nullptr;
    QLabel* Label1[22] = {};
    QLabel* Label2[4] = {};
    QPushButton* Command1[3] = {};

private:
    qint64 Entero(int i) const;
    db::Currency Moneda(int i) const;
    void EscribeMoneda(tallix::TalEdit* caja, db::Currency valor);
    void LimpiaCampos();
    void LimitaALasColumnas();
    bool Verifica();

    qint16 cambiosMivra_ = 0;
    QString expediente_;
    QString nroCHE_;
};

} // namespace quorvel
