#include "forms/general/FA1.h"

#include "app/Digitos.h"
#include "app/Module1.h"
#include "app/ModuloSQL.h"
#include "forms/general/Colores.h"
#include "forms/general/FA2.h"
#include "forms/general/FActividad.h"
#include "forms/general/FPlanta.h"
#include "forms/general/FRubros.h"
#include "platform/db/Database.h"
#include "platform/ui/Cadena.h"
#include "platform/ui/CursorEspera.h"
#include "platform/ui/DateBox.h"
#include "platform/ui/Formato.h"
#include "platform/ui/Geometria.h"
#include "platform/ui/MaskEdBox.h"
#include "platform/ui/Mensajes.h"
#include "platform/ui/MovimientoCampos.h"
#include "platform/ui/ParSiNo.h"
#include "tallix/TalEdit.h"

#include <QApplication>
#include <QCheckBox>
#include <QFocusEvent>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>

namespace quorvel {

namespace {

using tallix::TalEdit;

constexpr int Ancho = 11700;
constexpr int Alto = 10650;
constexpr int AltoCasilla = 315;
constexpr int XCasilla = 2300;

const QString MascaraCuit = QStringLiteral("##-########/#");
const QString AvisoFecha = QStringLiteral("ERROR DE FECHA");

// The certificate rows: caption, flag, number and date columns.
struct Certificado {
    const char* caption;
    const char* flag;
    const char* numero;
    const char* fecha;
};
const Certificado Certificados[4] = {
    {"1.7.1 Radicación", "Radicacion", "RaNro", "RaFecha"},
    {"1.7.2 Funcionamiento", "Funcionamiento", "FuNro", "FuFecha"},
    {"1.7.3 Subsistencia", "Subsistencia", "SuNro", "SuFecha"},
    {"1.7.4 Aptitud Ambiental", "Aptitud", "ApNro", "ApFecha"},
};

// The services of block 1.8, with their pairs Check5 to Check8.
struct Servicio {
    const char* caption;
    const char* columna;
};
const Servicio Servicios[4] = {
    {"1.8.3 Red de Agua", "Agua"},
    {"1.8.4 Gas Natural", "Gas"},
    {"1.8.5 Cloacas", "Cloacas"},
    {"1.8.6 Electricidad", "Electricidad"},
};

const QString TablaEst = QStringLiteral("AEstablecimiento");
const QString TablaCert = QStringLiteral("ACertificados");
const QString TablaMedio = QStringLiteral("AMedio");

// A focus change caused by another window (a message box, a picker) is not
// the user leaving the field.
bool DejaElCampo(QEvent* evento) {
    const auto razon = static_cast<QFocusEvent*>(evento)->reason();
    return razon != Qt::ActiveWindowFocusReason && razon != Qt::PopupFocusReason;
}

void SeleccionaTodo(QWidget* w) {
    if (auto* t = qobject_cast<QLineEdit*>(w))
        t->selectAll();
    else if (auto* p = qobject_cast<QPlainTextEdit*>(w))
        p->selectAll();
}

} // namespace

FA1::FA1(QWidget* parent)
    : PaginaRegistro(QStringLiteral("A-1 Datos del Establecimiento"), Ancho, Alto,
                     QStringLiteral("LabelTitulo_0"), parent) {
    setObjectName(QStringLiteral("FA1"));
    Module1& m = M();
    // The establishment's row decides first visit or not; the first save
    // creates the starting rows of form A before adding it. The other two rows
    // must exist whenever the first does.
    tabla({.abre = &AbreAEstablecimiento,
           .registro = &m.RsAEstablecimiento,
           .siFalta = SiFalta::Alta,
           .nombre = TablaEst,
           .reabreAlGrabar = true,
           .mensajeAlGrabar = QStringLiteral("ERROR DE LECTURA ESTABLECIMIENTO"),
           .antesDeAgregar = [] { M().CantRegistros = CreaFormularioA(); }});
    tabla({.abre = &AbreACertificados,
           .registro = &m.RsACertificados,
           .siFalta = SiFalta::Cierra,
           .mensaje = QStringLiteral("ERROR ARCHIVO CERTIFICADOS"),
           .nombre = TablaCert,
           .reabreAlGrabar = true,
           .mensajeAlGrabar = QStringLiteral("ERROR EN ARCHIVO CERTIFICADOS")});
    tabla({.abre = &AbreAMedio,
           .registro = &m.RsAMedio,
           .siFalta = SiFalta::Cierra,
           .mensaje = QStringLiteral("ERROR ARCHIVO MEDIOS"),
           .nombre = TablaMedio,
           .reabreAlGrabar = true,
           .mensajeAlGrabar = QStringLiteral("ERROR EN ARCHIVO MEDIOS")});
    ConstruyeEstablecimiento();
    ConstruyeCertificados();
    ConstruyeMedio();
    ConstruyeMovimientos();

    for (QWidget* t : text1_) {
        t->installEventFilter(this);
        // The tool tip shows the whole text, however long.
        if (auto* l = qobject_cast<QLineEdit*>(t))
            connect(l, &QLineEdit::textChanged, l, [l](const QString& s) { l->setToolTip(s); });
        else if (auto* p = qobject_cast<QPlainTextEdit*>(t))
            connect(p, &QPlainTextEdit::textChanged, p, [p] { p->setToolTip(p->toPlainText()); });
    }
    for (TalEdit* n : intText1_)
        n->installEventFilter(this);
    cuit_->installEventFilter(this);
    for (ui::DateBox* d : fecha_)
        d->installEventFilter(this);
    for (int k = 0; k < 4; ++k) {
        pares_[k + 1]->si()->installEventFilter(this);
        pares_[k + 1]->no()->installEventFilter(this);
    }

    // The ten checks of "Siguiente >>", in their order.
    const char* marcas[4] = {"DEBE MARCAR RED AGUA, SI O NO", "DEBE MARCAR GAS NATURAL, SI O NO",
                             "DEBE MARCAR CLOACAS, SI O NO", "DEBE MARCAR ELECTRICIDAD, SI O NO"};
    chequeo({[this] { return !pares_[0]->contestado(); },
             QStringLiteral("DEBE MARCAR SI LA INDUSTRIA ES A INSTALARSE O PREEXISTENTE")});
    for (int s = 0; s < 4; ++s)
        chequeo(
            {[this, s] { return !pares_[5 + s]->contestado(); }, QString::fromLatin1(marcas[s])});
    chequeo({[this] { return EnBlanco(text1_[0]); },
             QStringLiteral("FALTA INGRESAR LA RAZON SOCIAL (Punto 1.1)"), text1_[0],
             [this] { FijaTexto(text1_[0], QString()); }});
    chequeo({[this] {
                 return Codigo(0) == 0 && (M().CantRegistros = AbreActividad(0, Codigo(1))) == 0;
             },
             QStringLiteral("DEBE INGRESAR UNA ACTIVIDAD")});
    chequeo({[this] { return Codigo(1) == 0; },
             QStringLiteral("FALTA INGRESAR EL RUBRO GENERAL (Punto 1.2)"), intText1_[1]});
    chequeo({[this] { return EnBlanco(text1_[2]); },
             QStringLiteral("FALTA INGRESAR EL RUBRO ESPECÍFICO"), text1_[2]});
    chequeo({[this] { return cuit_->ClipText().trimmed().isEmpty(); },
             QStringLiteral("FALTA INGRESAR EL NUMERO DE CUIT (Punto 1.4)"), cuit_,
             [this] { VaciaCuit(); }});
    // Only real calendar dates are stored: a date box left half typed or
    // impossible is refused here as it is on leaving the box.
    for (int k = 0; k < 4; ++k)
        chequeo({[this, k] { return !fecha_[k]->vacia() && !fecha_[k]->valida(); }, AvisoFecha,
                 fecha_[k], [this, k] { fecha_[k]->limpia(); }});

    boton(0, QStringLiteral("Siguiente >>"), Accion::Graba, [] { return std::make_unique<FA2>(); });
    boton(1, QStringLiteral("Salir"), Accion::Cierra);
}

// ---- Construction ----------------------------------------------------------------

void FA1::ConstruyeEstablecimiento() {
    auto* marco = new QFrame(this);
    marco->setObjectName(QStringLiteral("Shape1"));
    marco->setFrameShape(QFrame::Box);
    marco->setGeometry(ui::RectTwips(120, 640, Ancho - 240, 2820));
    marco->lower();

    pares_[0] = Par(QStringLiteral("Check0"), 360, 720, 1800, QStringLiteral("Preexistente"),
                    QStringLiteral("A Instalarse"));
    campo(Campo::Valor(QStringLiteral("Planta"), [] { return db::Value(M().PlantaActual); })
              .alAgregar()
              .en(TablaEst));
    campo(Campo::DePar(QStringLiteral("Preexistente"), pares_[0]).en(TablaEst));
    connect(pares_[0], &ui::ParSiNo::Click, this, [this] { MuestraBloqueCertificados(); });

    auto item = [this](int n, const QString& texto, int y, bool requerido, int ancho = 1900) {
        QLabel* l =
            Etiqueta(QStringLiteral("Label2_%1").arg(n), texto, 360, y + 30, ancho, AltoCasilla);
        if (requerido)
            ColoreaEtiqueta(l, RojoItem);
        return l;
    };

    item(0, QStringLiteral("1.1 Razón Social"), 1020, true);
    text1_[0] = Texto(QStringLiteral("Text1_0"), XCasilla, 1020, 6500, AltoCasilla, 80);

    item(1, QStringLiteral("1.2 Rubro General"), 1410, true);
    intText1_[0] = Numero(QStringLiteral("IntText1_0"), XCasilla, 1410, 800, AltoCasilla, 0);
    intText1_[1] = Numero(QStringLiteral("IntText1_1"), XCasilla + 850, 1410, 900, AltoCasilla, 0);
    auto* descripcion = Texto(QStringLiteral("Text1_1"), XCasilla + 1800, 1410,
                              Ancho - XCasilla - 1800 - 360, AltoCasilla);
    descripcion->setReadOnly(true);
    text1_[1] = descripcion;
    for (int i = 0; i < 2; ++i) {
        connect(intText1_[i], &TalEdit::KeyDown, this,
                [this, i](qint16& KeyCode, qint16&) { TeclaAbajoCodigo(i, KeyCode); });
        // The codes change only through the pickers: typed characters are dropped.
        connect(intText1_[i], &TalEdit::KeyPress, this, [](qint16& KeyAscii) {
            if (KeyAscii != 13 && KeyAscii != 27)
                KeyAscii = 0;
        });
    }

    item(2, QStringLiteral("1.3 Rubro Específico"), 1800, true);
    text1_[2] =
        Texto(QStringLiteral("Text1_2"), XCasilla, 1800, Ancho - XCasilla - 360, AltoCasilla);

    item(3, QStringLiteral("Apoderado"), 2190, false);
    text1_[3] =
        Texto(QStringLiteral("Text1_3"), XCasilla, 2190, Ancho - XCasilla - 360, AltoCasilla, 1000);
    campo(Campo::De(QStringLiteral("Apoderados"), text1_[3]).en(TablaEst));

    item(4, QStringLiteral("1.4 CUIT"), 2580, true);
    cuit_ = Mascara(QStringLiteral("MaskEdBox1"), MascaraCuit, XCasilla, 2580, 1800, AltoCasilla);
    // The CUIT with its literals, and the codes as whole numbers.
    campo(Campo::Valor(QStringLiteral("CUIT"), [this] {
              return db::Value(cuit_->Text());
          }).en(TablaEst));
    campo(Campo::Valor(QStringLiteral("CodRubro"), [this] {
              return db::Value(Codigo(0));
          }).en(TablaEst));
    campo(Campo::Valor(QStringLiteral("CodActividad"), [this] {
              return db::Value(Codigo(1));
          }).en(TablaEst));

    item(5, QStringLiteral("1.5 Adjuntar Estatutos de la Empresa Folio N°"), 2970, false, 4200);
    text1_[4] = Texto(QStringLiteral("Text1_4"), 4600, 2970, 1300, AltoCasilla, 10);
    campo(Campo::De(QStringLiteral("Estatutos"), text1_[4]).en(TablaEst));
    Etiqueta(QStringLiteral("Label2_6"),
             QStringLiteral("1.6 Adjuntar Actas de Directorio Folio N°"), 6100, 3000, 3900,
             AltoCasilla);
    text1_[5] = Texto(QStringLiteral("Text1_5"), 10000, 2970, 1340, AltoCasilla, 10);
    campo(Campo::De(QStringLiteral("Actas"), text1_[5]).en(TablaEst));
    campo(Campo::De(QStringLiteral("Especifico"), text1_[2]).en(TablaEst).cargaRecortado());
}

void FA1::ConstruyeCertificados() {
    shape2_ = new QFrame(this);
    shape2_->setObjectName(QStringLiteral("Shape2"));
    shape2_->setFrameShape(QFrame::Box);
    shape2_->setGeometry(ui::RectTwips(120, 3540, Ancho - 240, 1900));
    shape2_->lower();
    bloque17_.append(shape2_);
    bloque17_.append(Etiqueta(QStringLiteral("Label1_7"),
                              QStringLiteral("1.7 Certificados de Habilitación"), 360, 3600, 4000,
                              285, true));
    for (int k = 0; k < 4; ++k) {
        const Certificado& c = Certificados[k];
        const int y = 3930 + k * 360;
        bloque17_.append(Etiqueta(QStringLiteral("Label1_%1").arg(8 + k),
                                  QString::fromUtf8(c.caption), 360, y + 30, 2400, AltoCasilla));
        pares_[k + 1] = Par(QStringLiteral("Check%1").arg(k + 1), 2800, y + 30, 650);
        bloque17_.append(pares_[k + 1]->si());
        bloque17_.append(pares_[k + 1]->no());
        bloque17_.append(Etiqueta(QStringLiteral("Label1_%1").arg(12 + k), QStringLiteral("N°"),
                                  4300, y + 30, 400, AltoCasilla));
        text1_[6 + k] =
            Texto(QStringLiteral("Text1_%1").arg(6 + k), 4700, y, 2800, AltoCasilla, 20);
        bloque17_.append(text1_[6 + k]);
        bloque17_.append(Etiqueta(QStringLiteral("Label1_%1").arg(16 + k), QStringLiteral("Fecha"),
                                  7800, y + 30, 700, AltoCasilla));
        fecha_[k] = Fecha(QStringLiteral("DateText1_%1").arg(k), 8500, y, 1400, AltoCasilla);
        bloque17_.append(fecha_[k]);

        campo(Campo::DePar(QString::fromLatin1(c.flag), pares_[k + 1]).en(TablaCert));
        campo(Campo::De(QString::fromLatin1(c.numero), text1_[6 + k]).en(TablaCert));
        campo(Campo::De(QString::fromLatin1(c.fecha), fecha_[k]).en(TablaCert));

        // The pair follows the number: "Si" exactly when a number is filled.
        connect(pares_[k + 1], &ui::ParSiNo::Click, this, [this, k] { ParSigueNumero(k); });
        connect(qobject_cast<QLineEdit*>(text1_[6 + k]), &QLineEdit::textChanged, this,
                [this, k] { ParSigueNumero(k); });
    }
}

void FA1::ConstruyeMedio() {
    Etiqueta(QStringLiteral("Label3_0"), QStringLiteral("1.8 Medio Socio-Económico"), 360, 5550,
             4000, 285, true);
    auto etiqueta = [this](int n, const QString& texto, int y) {
        Etiqueta(QStringLiteral("Label3_%1").arg(n), texto, 360, y + 30, 3700, AltoCasilla);
    };
    constexpr int X = 4100;
    constexpr int AnchoMedio = Ancho - X - 360;
    constexpr int AltoMultilinea = 450;

    etiqueta(1, QStringLiteral("1.8.1 Principales Actividades Económicas"), 5880);
    text1_[10] =
        TextoMultilinea(QStringLiteral("Text1_10"), X, 5880, AnchoMedio, AltoMultilinea, 200);

    campo(Campo::De(QStringLiteral("PAE"), text1_[10]).en(TablaMedio));

    etiqueta(2, QStringLiteral("1.8.2 C.I.I.U."), 6420);
    text1_[11] = Texto(QStringLiteral("Text1_11"), X, 6420, 1300, AltoCasilla, 8);

    // The four services, two to a line.
    for (int s = 0; s < 4; ++s) {
        const int x = 360 + (s % 2) * 3740;
        const int y = 6840 + (s / 2) * 360;
        Etiqueta(QStringLiteral("Label4_%1").arg(s), QString::fromUtf8(Servicios[s].caption), x, y,
                 2000, AltoCasilla);
        pares_[5 + s] = Par(QStringLiteral("Check%1").arg(5 + s), x + 2040, y, 600);
    }
    // Columns in the order the page writes them.
    for (int s = 0; s < 4; ++s)
        campo(
            Campo::DePar(QString::fromLatin1(Servicios[s].columna), pares_[5 + s]).en(TablaMedio));
    campo(Campo::De(QStringLiteral("CIIU"), text1_[11]).en(TablaMedio));

    struct Texto18 {
        int indice;
        const char* caption;
        const char* columna;
        bool multilinea;
    };
    const Texto18 textos[5] = {
        {12, "1.8.7 Accesos Viales", "Accesos", true},
        {13, "1.8.8 Medios de Transporte", "Medios", true},
        {14, "1.8.9 Hospitales", "Hospitales", true},
        {15, "1.8.10 Salas de Asistencia", "Salas", false},
        {16, "1.8.11 Establecimientos Educacionales", "EstEdu", true},
    };
    int y = 7590;
    for (int n = 0; n < 5; ++n) {
        const Texto18& t = textos[n];
        etiqueta(3 + n, QString::fromUtf8(t.caption), y);
        const QString nombre = QStringLiteral("Text1_%1").arg(t.indice);
        if (t.multilinea) {
            text1_[t.indice] = TextoMultilinea(nombre, X, y, AnchoMedio, AltoMultilinea, 200);
            y += AltoMultilinea + 60;
        } else {
            text1_[t.indice] = Texto(nombre, X, y, AnchoMedio, AltoCasilla, 200);
            y += AltoCasilla + 75;
        }
        campo(Campo::De(QString::fromLatin1(t.columna), text1_[t.indice]).en(TablaMedio));
    }
}

void FA1::ConstruyeMovimientos() {
    ui::MovimientoCampos* mov = movimiento();
    mov->alEnter(text1_[0], intText1_[0]);
    mov->alEnter(intText1_[0], intText1_[1]);
    mov->alEnter(intText1_[1], text1_[3]);
    mov->alEnter(text1_[2], text1_[3]);
    mov->alEnter(text1_[3], cuit_);
    mov->alEnter(cuit_, text1_[4]);
    mov->alEnter(text1_[4], text1_[5]);
    mov->alEnter(text1_[5], [this]() -> QWidget* {
        return BloqueCertificadosVisible() ? text1_[6] : text1_[10];
    });
    for (int k = 0; k < 4; ++k) {
        mov->alEnter(text1_[6 + k], [this, k]() -> QWidget* {
            return EnBlanco(text1_[6 + k]) ? text1_[7 + k] : static_cast<QWidget*>(fecha_[k]);
        });
        mov->alEnter(fecha_[k], text1_[7 + k]);
    }
    mov->alEnter(text1_[11], text1_[12]);
    mov->alEnter(text1_[15], text1_[16]);
    // Enter does nothing in the read-only description.
    mov->alEnter(text1_[1], static_cast<QWidget*>(nullptr));
}

// ---- Access ------------------------------------------------------------------------

QLineEdit* FA1::Text1(int i) const {
    return qobject_cast<QLineEdit*>(text1_[i]);
}

QWidget* FA1::Text1Control(int i) const {
    return text1_[i];
}

bool FA1::BloqueCertificadosVisible() const {
    return !shape2_->isHidden();
}

std::int32_t FA1::Codigo(int i) const {
    return static_cast<std::int32_t>(ui::LeeEntero(intText1_[i]->Text()).value_or(0));
}

// ---- Loading and saving ------------------------------------------------------------

bool FA1::Cargado() {
    Module1& m = M();
    if (m.ModoAlta == -1) {
        // First visit of form A for this establishment: the selected company.
        if (!m.CuitActual.isEmpty())
            cuit_->setText(m.CuitActual);
        if (!m.RazonSocialActual.isEmpty())
            FijaTexto(text1_[0], m.RazonSocialActual);
        MuestraBloqueCertificados();
        pares_[0]->si()->setFocus();
        return true;
    }

    const db::Recordset& est = Fila(0);
    std::int32_t rubro = static_cast<std::int32_t>(est.field(QStringLiteral("CodRubro")).toLong());
    if (AbreRubro(rubro) == 0)
        rubro = 0;
    std::int32_t actividad =
        static_cast<std::int32_t>(est.field(QStringLiteral("CodActividad")).toLong());
    m.CantRegistros = AbreActividad(rubro, actividad);
    if (m.CantRegistros != 0) {
        FijaTexto(text1_[1], m.RsActividad.field(QStringLiteral("Actividad")).toText());
    } else {
        rubro = 0;
        actividad = 0;
        FijaTexto(text1_[1], QString());
    }
    intText1_[0]->setText(ui::FormatoEntero(rubro, QStringLiteral("###0")));
    intText1_[1]->setText(ui::FormatoEntero(actividad, QStringLiteral("###0")));

    const QString cuit = est.field(QStringLiteral("CUIT")).toText();
    m.CantRegistros = AbreEmpresa(cuit);
    if (m.CantRegistros != 0) {
        cuit_->setText(cuit);
        const db::Value razon = m.RsEmpresas.field(QStringLiteral("RazonSocial"));
        if (!razon.toText().isEmpty())
            FijaTexto(text1_[0], razon.toText());
    } else {
        // The company row is missing: show the selected company, as on a
        // first visit, since the focus rules keep the user out of both boxes.
        VaciaCuit();
        FijaTexto(text1_[0], QString());
        if (!m.CuitActual.isEmpty())
            cuit_->setText(m.CuitActual);
        if (!m.RazonSocialActual.isEmpty())
            FijaTexto(text1_[0], m.RazonSocialActual);
    }
    m.RsEmpresas.Close();

    for (int k = 0; k < 4; ++k) {
        if (EnBlanco(text1_[6 + k]))
            fecha_[k]->limpia();
        ParSigueNumero(k);
    }
    MuestraBloqueCertificados();
    pares_[0]->si()->setFocus();
    return true;
}

bool FA1::AntesDeGrabar() {
    Module1& m = M();
    if (m.ModoAlta == -1 && m.IdEstActual == 0) {
        FPlanta planta(this);
        ui::Cadena::MuestraModal(planta);
    }
    return true;
}

void FA1::Grabado() {
    // The legal-address page finds and names the company by these.
    Module1& m = M();
    m.RazonSocialActual = TextoDe(text1_[0]);
    m.CuitActual = cuit_->Text();
}

// ---- Field behaviour ------------------------------------------------------------------

void FA1::MuestraBloqueCertificados() {
    const bool visible = pares_[0]->si()->isChecked();
    for (QWidget* w : std::as_const(bloque17_))
        w->setVisible(visible);
}

void FA1::ParSigueNumero(int k) {
    const bool conNumero = !EnBlanco(text1_[6 + k]);
    ui::ParSiNo* par = pares_[k + 1];
    if (par->si()->isChecked() != conNumero)
        par->si()->setChecked(conNumero);
    if (par->no()->isChecked() == conNumero)
        par->no()->setChecked(!conNumero);
}

void FA1::SaleDeNumero(int k) {
    if (EnBlanco(text1_[6 + k]))
        fecha_[k]->limpia();
    else
        fecha_[k]->setFocus(Qt::OtherFocusReason);
}

void FA1::EntraAFecha(int k) {
    fecha_[k]->selectAll();
    // No date without a number.
    if (EnBlanco(text1_[6 + k]))
        text1_[6 + k]->setFocus(Qt::OtherFocusReason);
}

void FA1::SaleDeFecha(int k) {
    ui::DateBox* d = fecha_[k];
    if (d->vacia()) {
        if (!EnBlanco(text1_[6 + k]))
            text1_[6 + k]->setFocus(Qt::OtherFocusReason);
        return;
    }
    if (const auto f = d->Fecha()) {
        d->setFecha(*f);
        return;
    }
    ui::MuestraAviso(AvisoFecha);
    d->limpia();
}

void FA1::TeclaAbajoCodigo(int i, qint16& KeyCode) {
    if (KeyCode == 13 || KeyCode == 27)
        return;
    // Tab and Shift+Tab move between fields; they are not a request for the list.
    if (KeyCode == 9)
        return;
    ui::CursorEspera cursor;
    if (i == 0) {
        FRubros picker(*this);
        cursor.restaura();
        ui::Cadena::MuestraModal(picker);
    } else {
        FActividad picker(*this);
        cursor.restaura();
        ui::Cadena::MuestraModal(picker);
    }
}

void FA1::SaleDeRubro() {
    Module1& m = M();
    const std::int32_t rubro = Codigo(0);
    m.CantRegistros = AbreRubro(rubro);
    if (m.CantRegistros == 0) {
        FijaTexto(text1_[1], QString());
        ui::MuestraAviso(QStringLiteral("EL RUBRO NO EXISTE"));
        intText1_[0]->setText(QStringLiteral("0"));
        return;
    }
    const QString nombreRubro = m.RsRubros.field(QStringLiteral("Rubro")).toText();
    FijaTexto(text1_[1], nombreRubro);
    const std::int32_t actividad = Codigo(1);
    if (actividad == 0)
        return;
    m.CantRegistros = AbreActividad(rubro, actividad);
    if (m.CantRegistros != 0) {
        FijaTexto(text1_[1], nombreRubro + QLatin1Char(' ') +
                                 m.RsActividad.field(QStringLiteral("Actividad")).toText());
    } else {
        intText1_[1]->setText(QStringLiteral("0"));
        FijaTexto(text1_[1], nombreRubro + QStringLiteral("-- FALTA ACTIVIDAD --"));
    }
}

void FA1::SaleDeActividad() {
    Module1& m = M();
    const std::int32_t actividad = Codigo(1);
    if (actividad == 0) {
        FijaTexto(text1_[1], QString());
        return;
    }
    const std::int32_t rubro = Codigo(0);
    m.CantRegistros = AbreActividad(rubro, actividad);
    if (m.CantRegistros != 0) {
        const QString nombreActividad = m.RsActividad.field(QStringLiteral("Actividad")).toText();
        m.CantRegistros = AbreRubro(rubro);
        if (m.CantRegistros != 0)
            FijaTexto(text1_[1], m.RsRubros.field(QStringLiteral("Rubro")).toText() +
                                     QLatin1Char(' ') + nombreActividad);
        else
            FijaTexto(text1_[1], nombreActividad);
        return;
    }
    QApplication::beep();
    ui::MuestraAviso(QStringLiteral("NO EXISTE LA ACTIVIDAD"));
    intText1_[1]->setText(QStringLiteral("0"));
    FijaTexto(text1_[1], QStringLiteral("-- FALTA LA ACTIVIDAD --"));
}

void FA1::VaciaCuit() {
    cuit_->setMask(QString());
    cuit_->setText(QString());
    cuit_->setMask(MascaraCuit);
}

void FA1::SaleDeCuit() {
    const QString digitos = cuit_->ClipText().trimmed();
    if (digitos.isEmpty())
        return;
    if (digitos.size() < 11) {
        ui::MuestraAviso(QStringLiteral("EL Nº DE CUIT NO ESTA COMPLETO"));
        VaciaCuit();
        return;
    }
    if (DigitoCuit(digitos.toLongLong()) != digitos.right(1).toInt()) {
        ui::MuestraAviso(QStringLiteral("EL Nº DE CUIT NO ES VALIDO"));
        VaciaCuit();
        return;
    }
    Module1& m = M();
    m.CantRegistros = AbreEmpresa(cuit_->Text());
    if (m.CantRegistros != 0)
        FijaTexto(text1_[0], m.RsEmpresas.field(QStringLiteral("RazonSocial")).toText());
    m.RsEmpresas.Close();
}

bool FA1::eventFilter(QObject* objeto, QEvent* evento) {
    const QEvent::Type tipo = evento->type();
    if (tipo != QEvent::FocusIn && tipo != QEvent::FocusOut)
        return PaginaRegistro::eventFilter(objeto, evento);
    const bool entra = tipo == QEvent::FocusIn;
    Module1& m = M();

    if (objeto == cuit_) {
        if (entra && !m.CuitActual.isEmpty())
            text1_[4]->setFocus(Qt::OtherFocusReason); // the selected company's CUIT stays
        else if (!entra && DejaElCampo(evento))
            SaleDeCuit();
    } else if (objeto == intText1_[0] || objeto == intText1_[1]) {
        if (!entra && DejaElCampo(evento)) {
            if (objeto == intText1_[0])
                SaleDeRubro();
            else
                SaleDeActividad();
        }
    } else if (auto* d = qobject_cast<ui::DateBox*>(objeto)) {
        const int k = int(std::find(std::begin(fecha_), std::end(fecha_), d) - std::begin(fecha_));
        if (entra)
            EntraAFecha(k);
        else if (DejaElCampo(evento))
            SaleDeFecha(k);
    } else if (auto* casilla = qobject_cast<QCheckBox*>(objeto)) {
        if (!entra && DejaElCampo(evento)) {
            for (int k = 0; k < 4; ++k) {
                ui::ParSiNo* par = pares_[k + 1];
                if ((casilla == par->si() || casilla == par->no()) && !par->contestado())
                    par->no()->setChecked(true);
            }
        }
    } else {
        for (int i = 0; i < 17; ++i) {
            if (objeto != text1_[i])
                continue;
            if (entra) {
                if (i == 0 && !m.RazonSocialActual.isEmpty()) {
                    // The selected company's name cannot be changed here.
                    intText1_[0]->setFocus(Qt::OtherFocusReason);
                    break;
                }
                SeleccionaTodo(text1_[i]);
            } else if (i >= 6 && i <= 9 && DejaElCampo(evento)) {
                SaleDeNumero(i - 6);
            }
            break;
        }
    }
    return PaginaRegistro::eventFilter(objeto, evento);
}

} // namespace quorvel
