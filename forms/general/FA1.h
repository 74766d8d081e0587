#pragma once

#include "pages/PaginaRegistro.h"

class QFrame;
class QLineEdit;
class QPlainTextEdit;

namespace quorvel {

// A-1, the establishment data of form A: its kind, its activity (rubro and
// activity codes, chosen only through the pickers), the attorneys and folios,
// the four habilitation certificates and the socio-economic surroundings. It
// keeps one row in each of AEstablecimiento, ACertificados and AMedio. The
// rubro decides whether the establishment is industrial (rubro not 0).
//
// "Siguiente >>" checks, saves the three rows in one transaction (creating
// the starting rows of form A on the first save) and goes on to the real
// address; "Salir" leaves without saving. The page kind loads and saves the
// rows; this page adds the rubro and activity lookups and the company.
class FA1 : public PaginaRegistro {
    Q_OBJECT
public:
    explicit FA1(QWidget* parent = nullptr);

    // Controls, by their names on the page.
    QLineEdit* Text1(int i) const;      // one-line boxes
    QWidget* Text1Control(int i) const; // any of Text1(0..16)
    tallix::TalEdit* IntText1(int i) const { return intText1_[i]; }
    ui::MaskEdBox* MaskEdBox1() const { return cuit_; }
    ui::DateBox* DateText1(int k) const { return fecha_[k]; }
    // Check0 (kind), Check1..Check4 (certificates), Check5..Check8 (services).
    ui::ParSiNo* Check(int n) const { return pares_[n]; }
    // Block 1.7, the habilitation certificates, shown only for a pre-existing establishment.
    QFrame* Shape2() const { return shape2_; }
    bool BloqueCertificadosVisible() const;

    // A row chosen in the rubro or the activity picker, into the code box and
    // the description (and, for rubro 0, the activity into item 1.3).
    void EligeRubro(std::int32_t codigo, const QString& nombre);
    void EligeActividad(std::int32_t codigo, const QString& nombre);

protected:
    bool Cargado() override;
    bool AntesDeGrabar() override;
    void Grabado() override;
    bool eventFilter(QObject* objeto, QEvent* evento) override;

private:
    void Construye();
    void Campos();
    void ConstruyeMovimientos();

    // Field behaviour.
    void MuestraBloqueCertificados();
    void ParSigueNumero(int k);
    void SaleDeNumero(int k);
    void EntraAFecha(int k, Qt::FocusReason razon);
    void SaleDeFecha(int k);
    void TeclaAbajoCodigo(int i, qint16& KeyCode, qint16 Shift);
    void SaleDeRubro();
    void SaleDeActividad();
    void SaleDeCuit();
    void VaciaCuit();
    void BloqueaEmpresa();

    // Reading a code box as a whole number.
    std::int32_t Codigo(int i) const;

    QWidget* text1_[17] = {};
    tallix::TalEdit* intText1_[2] = {};
    ui::MaskEdBox* cuit_ = nullptr;
    ui::DateBox* fecha_[4] = {};
    ui::ParSiNo* pares_[9] = {};
    QFrame* shape2_ = nullptr;
    QList<QWidget*> bloque17_;
};

} // namespace quorvel
