#include "renewal/FRenChe4.h"

#include "app/Module1.h"
#include "platform/db/Database.h"
#include "platform/ui/CursorEspera.h"
#include "platform/ui/Foco.h"
#include "platform/ui/Formato.h"
#include "platform/ui/Geometria.h"
#include "platform/ui/Mensajes.h"
#include "renewal/CalculoTasa.h"
#include "renewal/Periodo.h"
#include "renewal/RegistraPantallas.h"
#include "tallix/TalEdit.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace quorvel {

using db::Currency;
namespace rv = renovacion;

namespace {

constexpr int kAncho = 9240;
constexpr int kAlto = 8400;

// Decimals of each IntText1 box.
constexpr int kDecimales[13] = {0, 0, 0, 2, 2, 1, 1, 2, 2, 2, 2, 2, 0};

const char* const kEtiquetas[21] = {"Datos del Titular",
                                    "Cargo",
                                    "Apellido y Nombres",
                                    "D.N.I.",
                                    "Potencia Instalada en HP",
                                    "Personal Total",
                                    "Superficie Cubierta",
                                    "Valor de \"E\"",
                                    "Ehp",
                                    "Ep",
                                    "Es",
                                    "Valor \"To\"",
                                    "NCA",
                                    "Mre",
                                    "Alícuota Fija",
                                    "Alícuota Variable",
                                    "Facturación Anual",
                                    "Valor 1‰",
                                    "Tasa a Abonar",
                                    "Nº Registro Profesional",
                                    "Apellido y Nombres"};

QString Puntaje(std::optional<int> p) {
    return p ? QString::number(*p) : QStringLiteral("ERROR");
}

std::optional<int> LeePuntaje(const QLabel* etiqueta) {
    bool ok = false;
    const int v = etiqueta->text().toInt(&ok);
    return ok ? std::optional<int>(v) : std::nullopt;
}

} // namespace

FRenChe4::FRenChe4(QWidget* parent) : ui::PantallaCadena(parent) {
    PreparaPantallaRenovacion(this, QStringLiteral("FRenChe4"), kAncho, kAlto);
    LabelTitulo = CreaTituloRenovacion(this, QStringLiteral("NOTA DE SOLICITUD"), kAncho);
    Label3_0 = CreaEtiquetaPeriodo(this, kAncho);

    for (int i = 0; i < 21; ++i) {
        Label1[i] = new QLabel(QString::fromUtf8(kEtiquetas[i]), this);
        Label1[i]->setObjectName(QStringLiteral("Label1_%1").arg(i));
    }
    Label1[21] = new QLabel(QStringLiteral("Datos del Profesional Responsable"), this);
    Label1[21]->setObjectName(QStringLiteral("Label1_21"));
    for (int i : {0, 21}) {
        Label1[i]->setAlignment(Qt::AlignCenter);
        QFont f = font();
        f.setBold(true);
        Label1[i]->setFont(f);
    }
    for (int i = 0; i < 3; ++i) {
        Text1[i] = new QLineEdit(this);
        Text1[i]->setObjectName(QStringLiteral("Text1_%1").arg(i));
        Text1[i]->setMaxLength(80);
        QLineEdit* caja = Text1[i];
        connect(caja, &QLineEdit::textEdited, this, [caja](const QString& texto) {
            const int cursor = caja->cursorPosition();
            caja->setText(texto.toUpper());
            caja->setCursorPosition(cursor);
        });
    }
    for (int i = 0; i < 13; ++i) {
        IntText1[i] = new tallix::TalEdit(this);
        IntText1[i]->setObjectName(QStringLiteral("IntText1_%1").arg(i));
        IntText1[i]->setDecimales(qint16(kDecimales[i]));
        IntText1[i]->setAlignment(1);
        connect(IntText1[i], &tallix::TalEdit::KeyPress, this, [](qint16& KeyAscii) {
            if (KeyAscii == '.')
                KeyAscii = ',';
        });
    }
    IntText2 = new tallix::TalEdit(this);
    IntText2->setObjectName(QStringLiteral("IntText2"));
    IntText2->setDecimales(2);
    IntText2->hide();
    for (int i = 0; i < 4; ++i) {
        Label2[i] = new QLabel(QStringLiteral("0"), this);
        Label2[i]->setObjectName(QStringLiteral("Label2_%1").arg(i));
        Label2[i]->setAlignment(Qt::AlignCenter);
        Label2[i]->setFrameShape(QFrame::Box);
        QFont f = font();
        f.setBold(true);
        Label2[i]->setFont(f);
        Label2[i]->setStyleSheet(QStringLiteral("color: #0000FF;"));
    }
    const char* const botones[3] = {"<< Anterior", "Siguiente >>", "Calcular Alicuota Fija"};
    for (int i = 0; i < 3; ++i) {
        Command1[i] = new QPushButton(QString::fromUtf8(botones[i]), this);
        Command1[i]->setObjectName(QStringLiteral("Command1_%1").arg(i));
        connect(Command1[i], &QPushButton::clicked, this, [this, i] { Command1_Click(i); });
    }

    // Layout: a caption column and a box column, top to bottom.
    const int x0 = 240, xCaja = 3000, alto = 315, paso = 390;
    int y = 720;
    Label1[0]->setGeometry(ui::RectTwips(x0, y, 4500, alto));
    y += paso;
    const auto fila = [&](QLabel* etiqueta, QWidget* caja, int ancho) {
        etiqueta->setGeometry(ui::RectTwips(x0, y, xCaja - x0 - 60, alto));
        caja->setGeometry(ui::RectTwips(xCaja, y - 30, ancho, alto + 30));
        y += paso;
    };
    fila(Label1[1], Text1[0], 4500);
    fila(Label1[2], Text1[1], 4500);
    fila(Label1[3], IntText1[0], 1500);
    const int yPuntajes = y;
    fila(Label1[4], IntText1[1], 1500);
    fila(Label1[5], IntText1[2], 1500);
    fila(Label1[6], IntText1[3], 1500);
    fila(Label1[11], IntText1[4], 1500);
    fila(Label1[12], IntText1[5], 1500);
    fila(Label1[13], IntText1[6], 1500);
    // The score grid beside the inputs: Ehp, Ep, Es and E.
    const int xGrid = 5760;
    for (int i = 0; i < 4; ++i) {
        const int etiqueta = i < 3 ? 8 + i : 7;
        Label1[etiqueta]->setGeometry(ui::RectTwips(xGrid, yPuntajes + i * paso, 1500, alto));
        Label2[i]->setGeometry(ui::RectTwips(xGrid + 1560, yPuntajes + i * paso, 900, alto));
    }
    Command1[2]->setGeometry(ui::RectTwips(xGrid, y - paso * 2, 2460, 495));
    y += 60;
    fila(Label1[14], IntText1[7], 1500);
    fila(Label1[15], IntText1[8], 1500);
    fila(Label1[16], IntText1[9], 1500);
    fila(Label1[17], IntText1[10], 1500);
    fila(Label1[18], IntText1[11], 1500);
    Label1[21]->setGeometry(ui::RectTwips(x0, y, 4500, alto));
    y += paso;
    fila(Label1[19], IntText1[12], 1500);
    fila(Label1[20], Text1[2], 4500);
    Command1[0]->setGeometry(ui::RectTwips(x0, kAlto - 700, 1620, 495));
    Command1[1]->setGeometry(ui::RectTwips(kAncho - 1860, kAlto - 700, 1620, 495));

    // The upper area hides the result area when it gets the focus; the result
    // boxes work out the fee to pay when they lose it.
    for (int i = 0; i <= 6; ++i)
        ui::AlRecibirFoco(IntText1[i], [this] { EscondeCampos(); });
    for (int i = 0; i < 2; ++i)
        ui::AlRecibirFoco(Text1[i], [this] { EscondeCampos(); });
    ui::AlRecibirFoco(Command1[2], [this] { EscondeCampos(); });
    for (int i = 9; i <= 12; ++i)
        ui::AlPerderFoco(IntText1[i], [this] { CalculaTasaAPagar(); });
}

qint64 FRenChe4::Entero(int i) const {
    return ui::LeeEntero(IntText1[i]->Text()).value_or(0);
}

Currency FRenChe4::Moneda(int i) const {
    return Currency::fromRaw(ui::LeeMoneda(IntText1[i]->Text()).value_or(0));
}

void FRenChe4::EscribeMoneda(tallix::TalEdit* caja, Currency valor) {
    caja->setText(ui::FormatoMoneda(valor.raw(), QStringLiteral("0.0000")));
}

void FRenChe4::LimpiaCampos() {
    for (auto* caja : IntText1)
        caja->setText(QStringLiteral("0"));
    for (auto* etiqueta : Label2)
        etiqueta->setText(QStringLiteral("0"));
    for (auto* texto : Text1)
        texto->clear();
}

void FRenChe4::EscondeCampos() {
    for (int i = 14; i <= 21; ++i)
        Label1[i]->hide();
    for (int i = 7; i <= 12; ++i)
        IntText1[i]->hide();
    Text1[2]->hide();
    Command1[1]->hide();
}

void FRenChe4::VerCampos() {
    for (int i = 14; i <= 21; ++i)
        Label1[i]->show();
    for (int i = 7; i <= 12; ++i)
        IntText1[i]->show();
    Text1[2]->show();
    Command1[1]->show();
    // The variable fee is never on screen.
    IntText1[8]->hide();
    Label1[15]->hide();
}

bool FRenChe4::Carga() {
    LimpiaCampos();
    EscondeCampos();
    cambiosMivra_ = 0;
    expediente_.clear();
    nroCHE_.clear();
    const Module1& m = M();
    std::optional<rv::NotaSolicitud> nota;
    try {
        nota = rv::LeeNota(*m.BaseE, m.IdEstActual, m.PeriodoActual);
    } catch (const db::DbError& e) {
        ui::MuestraAviso(QStringLiteral("ERROR AL LEER LA NOTA DE SOLICITUD: ") + e.message());
        return false;
    }
    if (!nota) {
        IntText1[4]->setText(m.NoIndustrial == -1 ? QStringLiteral("1") : QStringLiteral("5"));
        return true;
    }
    const auto entero = [](tallix::TalEdit* caja, qint64 v) { caja->setText(QString::number(v)); };
    Text1[0]->setText(nota->cargo);
    Text1[1]->setText(nota->apellido);
    entero(IntText1[0], nota->dni);
    entero(IntText1[1], nota->hp);
    CalculaHP();
    entero(IntText1[2], nota->pt);
    CalculaPersonal();
    EscribeMoneda(IntText1[3], nota->supCub);
    CalculaSuperficie();
    CalculaE();
    EscribeMoneda(IntText1[4], nota->tasaTO);
    EscribeMoneda(IntText1[5], nota->nca);
    EscribeMoneda(IntText1[8], nota->variableA);
    EscribeMoneda(IntText1[9], nota->factAnual);
    EscribeMoneda(IntText1[10], nota->unoPorMil);
    EscribeMoneda(IntText1[11], nota->tasa);
    entero(IntText1[12], nota->regProf);
    Text1[2]->setText(nota->nombreProf);
    expediente_ = nota->expediente;
    nroCHE_ = nota->nroCHE;
    cambiosMivra_ = nota->cambiosMivra;
    CalculaMRE();
    return true;
}

void FRenChe4::CalculaHP() {
    const auto p = rv::PuntajeHP(Entero(1));
    Label2[0]->setText(Puntaje(p));
    CalculoValido = p.has_value();
}

void FRenChe4::CalculaPersonal() {
    const auto p = rv::PuntajePersonal(Entero(2));
    Label2[1]->setText(Puntaje(p));
    CalculoValido = p.has_value();
}

void FRenChe4::CalculaSuperficie() {
    const auto p = rv::PuntajeSuperficie(Moneda(3));
    Label2[2]->setText(Puntaje(p));
    CalculoValido = p.has_value();
}

void FRenChe4::CalculaE() {
    const auto e = rv::ValorE(LeePuntaje(Label2[0]), LeePuntaje(Label2[1]), LeePuntaje(Label2[2]));
    Label2[3]->setText(e ? ui::FormatoEntero(*e, QStringLiteral("##0")) : QStringLiteral("ERROR"));
    CalculoValido = e.has_value();
}

void FRenChe4::CalculaMRE() {
    CalculoValido = false;
    const Module1& m = M();
    rv::SumasResumen sumas;
    try {
        sumas = rv::SumaResumen(*m.BaseE, m.IdEstActual, m.PeriodoActual);
    } catch (const db::DbError& e) {
        ui::MuestraAviso(QStringLiteral("ERROR AL LEER EL RESUMEN: ") + e.message());
        return;
    }
    const Currency mre = rv::FactorMre(sumas.alta, sumas.baja);
    const std::optional<int> e = LeePuntaje(Label2[3]);
    switch (rv::VerificaAlicuota(e, Moneda(4), Moneda(5))) {
    case rv::FaltaAlicuota::ValorE:
        ui::MuestraAviso(QStringLiteral("FALTA CALCULAR EL VALOR 'E'"));
        IntText1[1]->setFocus();
        return;
    case rv::FaltaAlicuota::ValorTo:
        ui::MuestraAviso(QStringLiteral("DEBE INGRESAR UN VALOR AL CAMPO Valor 'To'"));
        IntText1[4]->setFocus();
        return;
    case rv::FaltaAlicuota::ValorNCA:
        ui::MuestraAviso(QStringLiteral("DEBE INGRESAR UN VALOR DE NCA"));
        IntText1[5]->setFocus();
        return;
    case rv::FaltaAlicuota::Ninguna:
        break;
    }
    const auto fija = rv::AlicuotaFija(Moneda(4), *e, Moneda(5), mre);
    if (!fija) {
        ui::MuestraAviso(QStringLiteral("EL VALOR DE LA ALÍCUOTA FIJA EXCEDE EL MÁXIMO PERMITIDO"));
        return;
    }
    EscribeMoneda(IntText1[6], mre);
    EscribeMoneda(IntText1[7], *fija);
    CalculoValido = true;
}

void FRenChe4::CalculaTasaAPagar() {
    const rv::TasaAPagar t = rv::CalculaTasa(Moneda(9), Moneda(7));
    EscribeMoneda(IntText1[9], t.facturacion);
    EscribeMoneda(IntText1[10], t.unoPorMil);
    EscribeMoneda(IntText1[11], t.tasa);
}

bool FRenChe4::Verifica() {
    const auto falla = [](const QString& texto) {
        ui::MuestraAviso(texto);
        return false;
    };
    if (Text1[0]->text().trimmed().isEmpty())
        return falla(QStringLiteral("DEBE INGRESAR EL CARGO DEL TITULAR"));
    if (Text1[1]->text().trimmed().isEmpty())
        return falla(QStringLiteral("DEBE INGRESAR EL NOMBRE Y APELLIDO DEL TITULAR"));
    if (Entero(0) <= 0)
        return falla(QStringLiteral("DEBE INGRESAR EL NUMERO DE D.N.I. DEL TITULAR"));
    if (Moneda(7) <= Currency())
        return falla(QStringLiteral("EL VALOR DE LA ALÍCUOTA FIJA NO PUEDE SER CERO O NEGATIVA"));
    if (Moneda(8) < Currency())
        return falla(QStringLiteral("EL VALOR DE LA ALÍCUOTA VARIABLE NO PUEDE SER NEGATIVA"));
    if (Moneda(9) < Currency())
        return falla(QStringLiteral("EL VALOR DE LA FACTURACIÓN ANUAL NO PUEDE SER NEGATIVO"));
    if (Moneda(10) < Currency())
        return falla(
            QStringLiteral("EL VALOR DEL UNO POR MIL DE LA FACTURACIÓN NO PUEDE SER NEGATIVO"));
    if (Moneda(9) != Currency()) {
        EscribeMoneda(IntText2, rv::UnoPorMil(Moneda(9)));
        const Currency fresco = Currency::fromRaw(ui::LeeMoneda(IntText2->Text()).value_or(0));
        if (fresco != Moneda(10))
            return falla(QStringLiteral(
                "EL CALCULO DEL UNO POR MIL NO COINCIDE CON EL VALOR DE LA FACTURACIÓN"));
    }
    if (Moneda(11) <= Currency())
        return falla(QStringLiteral("EL VALOR DE LA TASA A ABONAR NO PUEDE SER CERO O NEGATIVA"));
    if (Entero(12) <= 0)
        return falla(QStringLiteral("DEBE INGRESAR UN NÚMERO DE REGISTRO DE PROFESIONAL VÁLIDO"));
    if (Text1[2]->text().trimmed().isEmpty())
        return falla(QStringLiteral("DEBE INGRESAR EL NOMBRE DEL PROFESIONAL RESPONSABLE"));
    // Whole numbers beyond 32 bits cannot be stored.
    for (int i : {0, 1, 2, 12})
        if (Entero(i) > 2147483647LL || Entero(i) < -2147483647LL)
            return falla(QStringLiteral("EL VALOR INGRESADO ES DEMASIADO GRANDE"));
    return true;
}

void FRenChe4::Command1_Click(int index) {
    if (index == 0) {
        pasaA(PantallaRenovacion(QStringLiteral("FRenChe3")));
        return;
    }
    if (index == 2) {
        CalculoValido = false;
        CalculaHP();
        if (CalculoValido)
            CalculaPersonal();
        if (CalculoValido)
            CalculaSuperficie();
        if (CalculoValido)
            CalculaE();
        if (CalculoValido)
            CalculaMRE();
        if (CalculoValido) {
            VerCampos();
            IntText1[9]->setFocus();
        }
        return;
    }
    if (!Verifica())
        return;
    CalculaHP();
    CalculaPersonal();
    CalculaSuperficie();
    CalculaE();
    CalculaMRE();
    if (!CalculoValido) {
        ui::MuestraAviso(QStringLiteral("ERROR EN EL CALCULO DE LOS VALORES"));
        return;
    }
    CalculaTasaAPagar();

    rv::NotaSolicitud n;
    n.cargo = Text1[0]->text();
    n.apellido = Text1[1]->text();
    n.dni = qint32(Entero(0));
    n.hp = qint32(Entero(1));
    n.ehp = *LeePuntaje(Label2[0]);
    n.pt = qint32(Entero(2));
    n.ep = *LeePuntaje(Label2[1]);
    n.supCub = Moneda(3);
    n.es = *LeePuntaje(Label2[2]);
    n.e = *LeePuntaje(Label2[3]);
    n.tasaTO = Moneda(4);
    n.nca = Moneda(5);
    n.mre = Moneda(6);
    n.pesos = Moneda(7);
    n.variableA = Moneda(8);
    n.factAnual = Moneda(9);
    n.unoPorMil = Moneda(10);
    n.tasa = Moneda(11);
    n.regProf = qint32(Entero(12));
    n.nombreProf = Text1[2]->text();
    n.cambiosMivra = cambiosMivra_;
    n.expediente = expediente_;
    n.nroCHE = nroCHE_;
    const Module1& m = M();
    try {
        if (!rv::ReemplazaNota(*m.BaseE, m.IdEstActual, m.PeriodoActual, n)) {
            ui::MuestraAviso(QStringLiteral("ERROR DE PROCESO"));
            return;
        }
    } catch (const db::DbError& e) {
        ui::MuestraAviso(QStringLiteral("ERROR AL GRABAR LA NOTA DE SOLICITUD: ") + e.message());
        return;
    }
    pasaA(PantallaRenovacion(QStringLiteral("FRenChe5")));
}

} // namespace quorvel
