#include "forms/general/FA1.h"

#include "app/Digitos.h"
#include "app/Module1.h"
#include "app/ModuloSQL.h"
#include "forms/general/Colores.h"
#include "forms/general/FA2.h"
#include "forms/general/FActividad.h"
#include "forms/general/FPlanta.h"
#include "forms/general/FRubros.h"
#include "pages/Diseno.h"
#include "platform/db/Database.h"
#include "platform/ui/Cadena.h"
#include "platform/ui/CursorEspera.h"
#include "platform/ui/DateBox.h"
#include "platform/ui/Foco.h"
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
const QString MascaraCuit = QStringLiteral("##-########/#");
const QString AvisoFecha = QStringLiteral("ERROR DE FECHA");

// The certificate rows: flag, number and date columns.
struct Certificado {
    const char* flag;
    const char* numero;
    const char* fecha;
};
const Certificado Certificados[4] = {
    {"Radicacion", "RaNro", "RaFecha"},
    {"Funcionamiento", "FuNro", "FuFecha"},
    {"Subsistencia", "SuNro", "SuFecha"},
    {"Aptitud", "ApNro", "ApFecha"},
};

// The columns of the services of block 1.8, with their pairs Check5 to Check8.
struct Servicio {
    const char* columna;
};
const Servicio Servicios[4] = {{"Agua"}, {"Gas"}, {"Cloacas"}, {"Electricidad"}};

// The page, top to bottom: the establishment (1.1 to 1.6), the habilitation
// certificates (block 1.7, framed by Shape2) and the surroundings (1.8).
const Pieza Piezas[] = {
    {Tipo::Marco, "Shape1", 120, 640, 11460, 2820},
    {Tipo::Par, "Check0", 360, 720, 1800, 255, "Preexistente|A Instalarse"},
    {Tipo::Etiqueta, "Label2_0", 360, 1050, 1900, 315, "1.1 Razón Social"},
    {Tipo::Texto, "Text1_0", 2300, 1020, 6500, 315, {}, 80, "Label2_0"},
    {Tipo::Etiqueta, "Label2_1", 360, 1440, 1900, 315, "1.2 Rubro General"},
    {Tipo::Numero, "IntText1_0", 2300, 1410, 800, 315, {}, 0, "Label2_1"},
    {Tipo::Numero, "IntText1_1", 3150, 1410, 900, 315, {}, 0, "Label2_1"},
    {Tipo::Texto, "Text1_1", 4100, 1410, 7240, 315, {}, 0, "Label2_1"},
    {Tipo::Etiqueta, "Label2_2", 360, 1830, 1900, 315, "1.3 Rubro Específico"},
    {Tipo::Texto, "Text1_2", 2300, 1800, 9040, 315, {}, 0, "Label2_2"},
    {Tipo::Etiqueta, "Label2_3", 360, 2220, 1900, 315, "Apoderado"},
    {Tipo::Texto, "Text1_3", 2300, 2190, 9040, 315, {}, 1000, "Label2_3"},
    {Tipo::Etiqueta, "Label2_4", 360, 2610, 1900, 315, "1.4 CUIT"},
    {Tipo::Mascara, "MaskEdBox1", 2300, 2580, 1800, 315, "##-########/#", 0, "Label2_4"},
    {Tipo::Etiqueta, "Label2_5", 360, 3000, 4200, 315,
     "1.5 Adjuntar Estatutos de la Empresa Folio N°"},
    {Tipo::Texto, "Text1_4", 4600, 2970, 1300, 315, {}, 10, "Label2_5"},
    {Tipo::Etiqueta, "Label2_6", 6100, 3000, 3900, 315,
     "1.6 Adjuntar Actas de Directorio Folio N°"},
    {Tipo::Texto, "Text1_5", 10000, 2970, 1340, 315, {}, 10, "Label2_6"},

    {Tipo::Marco, "Shape2", 120, 3540, 11460, 1900},
    {Tipo::Etiqueta, "Label1_7", 360, 3600, 4000, 285, "1.7 Certificados de Habilitación", 0,
     nullptr, Negrita},
    {Tipo::Etiqueta, "Label1_8", 360, 3960, 2400, 315, "1.7.1 Radicación"},
    {Tipo::Par, "Check1", 2800, 3960, 650, 255, {}, 0, "Label1_8"},
    {Tipo::Etiqueta, "Label1_12", 4300, 3960, 400, 315, "N°"},
    {Tipo::Texto, "Text1_6", 4700, 3930, 2800, 315, {}, 20, "Label1_8"},
    {Tipo::Etiqueta, "Label1_16", 7800, 3960, 700, 315, "Fecha"},
    {Tipo::Fecha, "DateText1_0", 8500, 3930, 1400, 315, {}, 0, "Label1_8"},
    {Tipo::Etiqueta, "Label1_9", 360, 4320, 2400, 315, "1.7.2 Funcionamiento"},
    {Tipo::Par, "Check2", 2800, 4320, 650, 255, {}, 0, "Label1_9"},
    {Tipo::Etiqueta, "Label1_13", 4300, 4320, 400, 315, "N°"},
    {Tipo::Texto, "Text1_7", 4700, 4290, 2800, 315, {}, 20, "Label1_9"},
    {Tipo::Etiqueta, "Label1_17", 7800, 4320, 700, 315, "Fecha"},
    {Tipo::Fecha, "DateText1_1", 8500, 4290, 1400, 315, {}, 0, "Label1_9"},
    {Tipo::Etiqueta, "Label1_10", 360, 4680, 2400, 315, "1.7.3 Subsistencia"},
    {Tipo::Par, "Check3", 2800, 4680, 650, 255, {}, 0, "Label1_10"},
    {Tipo::Etiqueta, "Label1_14", 4300, 4680, 400, 315, "N°"},
    {Tipo::Texto, "Text1_8", 4700, 4650, 2800, 315, {}, 20, "Label1_10"},
    {Tipo::Etiqueta, "Label1_18", 7800, 4680, 700, 315, "Fecha"},
    {Tipo::Fecha, "DateText1_2", 8500, 4650, 1400, 315, {}, 0, "Label1_10"},
    {Tipo::Etiqueta, "Label1_11", 360, 5040, 2400, 315, "1.7.4 Aptitud Ambiental"},
    {Tipo::Par, "Check4", 2800, 5040, 650, 255, {}, 0, "Label1_11"},
    {Tipo::Etiqueta, "Label1_15", 4300, 5040, 400, 315, "N°"},
    {Tipo::Texto, "Text1_9", 4700, 5010, 2800, 315, {}, 20, "Label1_11"},
    {Tipo::Etiqueta, "Label1_19", 7800, 5040, 700, 315, "Fecha"},
    {Tipo::Fecha, "DateText1_3", 8500, 5010, 1400, 315, {}, 0, "Label1_11"},

    {Tipo::Etiqueta, "Label3_0", 360, 5550, 4000, 285, "1.8 Medio Socio-Económico", 0, nullptr,
     Negrita},
    {Tipo::Etiqueta, "Label3_1", 360, 5910, 3700, 315, "1.8.1 Principales Actividades Económicas"},
    {Tipo::Multilinea, "Text1_10", 4100, 5880, 7240, 450, {}, 200, "Label3_1"},
    {Tipo::Etiqueta, "Label3_2", 360, 6450, 3700, 315, "1.8.2 C.I.I.U."},
    {Tipo::Texto, "Text1_11", 4100, 6420, 1300, 315, {}, 8, "Label3_2"},
    // The four services, two to a line.
    {Tipo::Etiqueta, "Label4_0", 360, 6840, 2000, 315, "1.8.3 Red de Agua"},
    {Tipo::Par, "Check5", 2400, 6840, 600, 255, {}, 0, "Label4_0"},
    {Tipo::Etiqueta, "Label4_1", 4100, 6840, 2000, 315, "1.8.4 Gas Natural"},
    {Tipo::Par, "Check6", 6140, 6840, 600, 255, {}, 0, "Label4_1"},
    {Tipo::Etiqueta, "Label4_2", 360, 7200, 2000, 315, "1.8.5 Cloacas"},
    {Tipo::Par, "Check7", 2400, 7200, 600, 255, {}, 0, "Label4_2"},
    {Tipo::Etiqueta, "Label4_3", 4100, 7200, 2000, 315, "1.8.6 Electricidad"},
    {Tipo::Par, "Check8", 6140, 7200, 600, 255, {}, 0, "Label4_3"},
    {Tipo::Etiqueta, "Label3_3", 360, 7620, 3700, 315, "1.8.7 Accesos Viales"},
    {Tipo::Multilinea, "Text1_12", 4100, 7590, 7240, 450, {}, 200, "Label3_3"},
    {Tipo::Etiqueta, "Label3_4", 360, 8130, 3700, 315, "1.8.8 Medios de Transporte"},
    {Tipo::Multilinea, "Text1_13", 4100, 8100, 7240, 450, {}, 200, "Label3_4"},
    {Tipo::Etiqueta, "Label3_5", 360, 8640, 3700, 315, "1.8.9 Hospitales"},
    {Tipo::Multilinea, "Text1_14", 4100, 8610, 7240, 450, {}, 200, "Label3_5"},
    {Tipo::Etiqueta, "Label3_6", 360, 9150, 3700, 315, "1.8.10 Salas de Asistencia"},
    {Tipo::Texto, "Text1_15", 4100, 9120, 7240, 315, {}, 200, "Label3_6"},
    {Tipo::Etiqueta, "Label3_7", 360, 9540, 3700, 315, "1.8.11 Establecimientos Educacionales"},
    {Tipo::Multilinea, "Text1_16", 4100, 9510, 7240, 450, {}, 200, "Label3_7"},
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
    Construye();
    Campos();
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

void FA1::Construye() {
    Coloca(this, Piezas);
    for (int i = 0; i < 17; ++i)
        text1_[i] = ControlDe(this, QStringLiteral("Text1_%1").arg(i));
    for (int i = 0; i < 2; ++i)
        intText1_[i] = Control<TalEdit>(this, QStringLiteral("IntText1_%1").arg(i));
    cuit_ = Control<ui::MaskEdBox>(this, QStringLiteral("MaskEdBox1"));
    for (int k = 0; k < 4; ++k)
        fecha_[k] = Control<ui::DateBox>(this, QStringLiteral("DateText1_%1").arg(k));
    for (int n = 0; n < 9; ++n)
        pares_[n] = ParDe(this, QStringLiteral("Check%1").arg(n));
    shape2_ = Control<QFrame>(this, QStringLiteral("Shape2"));
    // Items 1.1 to 1.4, which "Siguiente >>" requires, are captioned in red.
    for (int n = 0; n < 5; ++n) {
        if (n != 3)
            ColoreaEtiqueta(Control<QLabel>(this, QStringLiteral("Label2_%1").arg(n)), RojoItem);
    }
    // The description is read-only but still takes the focus (Enter does nothing there).
    qobject_cast<QLineEdit*>(text1_[1])->setReadOnly(true);
    // Three boxes share the line of 1.2: each is read by what it holds.
    Nombra(intText1_[0], QStringLiteral("1.2 Rubro General - Código de Rubro"));
    Nombra(intText1_[1], QStringLiteral("1.2 Rubro General - Código de Actividad"));
    Nombra(text1_[1], QStringLiteral("1.2 Rubro General - Descripción"));
    // Each certificate row holds a number and a date under the row's caption.
    for (int i = 0; i < 4; ++i) {
        const QString fila = Control<QLabel>(this, QStringLiteral("Label1_%1").arg(8 + i))->text();
        Nombra(ControlDe(this, QStringLiteral("Text1_%1").arg(6 + i)),
               fila + QStringLiteral(" - N°"));
        Nombra(ControlDe(this, QStringLiteral("DateText1_%1").arg(i)),
               fila + QStringLiteral(" - Fecha"));
    }

    // Block 1.7: its frame, heading and rows, shown only for a pre-existing establishment.
    bloque17_ = {shape2_, Control<QLabel>(this, QStringLiteral("Label1_7"))};
    for (int k = 0; k < 4; ++k) {
        for (int etiqueta : {8 + k, 12 + k, 16 + k})
            bloque17_.append(Control<QLabel>(this, QStringLiteral("Label1_%1").arg(etiqueta)));
        bloque17_ << pares_[k + 1]->si() << pares_[k + 1]->no() << text1_[6 + k] << fecha_[k];
    }
    connect(pares_[0], &ui::ParSiNo::Click, this, [this] { MuestraBloqueCertificados(); });
    // A date box selects its whole text however it is entered: the box's own
    // focus handling, which runs after the page's, would undo it for Tab.
    for (ui::DateBox* d : fecha_)
        connect(d, &ui::MaskEdBox::GotFocus, d, &QLineEdit::selectAll);

    for (int i = 0; i < 2; ++i) {
        // The codes change only through the pickers: locked, the boxes offer in
        // their menu only what leaves the code as it is (copy, select all), and
        // the middle button pastes nothing. The pickers still write them.
        intText1_[i]->setLocked(true);
        connect(intText1_[i], &TalEdit::KeyDown, this, [this, i](qint16& KeyCode, qint16& Shift) {
            Protege([this, i, &KeyCode, Shift] { TeclaAbajoCodigo(i, KeyCode, Shift); });
        });
        // The codes change only through the pickers: typed characters are dropped.
        connect(intText1_[i], &TalEdit::KeyPress, this, [](qint16& KeyAscii) {
            if (KeyAscii != 13 && KeyAscii != 27)
                KeyAscii = 0;
        });
    }
    for (int k = 0; k < 4; ++k) {
        // The pair follows the number: "Si" exactly when a number is filled.
        connect(pares_[k + 1], &ui::ParSiNo::Click, this, [this, k] { ParSigueNumero(k); });
        connect(qobject_cast<QLineEdit*>(text1_[6 + k]), &QLineEdit::textChanged, this,
                [this, k] { ParSigueNumero(k); });
    }
}

void FA1::Campos() {
    // AEstablecimiento, in the order the page writes it.
    campo(Campo::Valor(QStringLiteral("Planta"), [] { return db::Value(M().PlantaActual); })
              .alAgregar()
              .en(TablaEst));
    campo(Campo::DePar(QStringLiteral("Preexistente"), pares_[0]).en(TablaEst));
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
    campo(Campo::De(QStringLiteral("Apoderados"), text1_[3]).en(TablaEst));
    campo(Campo::De(QStringLiteral("Estatutos"), text1_[4]).en(TablaEst));
    campo(Campo::De(QStringLiteral("Actas"), text1_[5]).en(TablaEst));
    campo(Campo::De(QStringLiteral("Especifico"), text1_[2]).en(TablaEst).cargaRecortado());

    for (int k = 0; k < 4; ++k) {
        const Certificado& c = Certificados[k];
        campo(Campo::DePar(QString::fromLatin1(c.flag), pares_[k + 1]).en(TablaCert));
        campo(Campo::De(QString::fromLatin1(c.numero), text1_[6 + k]).en(TablaCert));
        campo(Campo::De(QString::fromLatin1(c.fecha), fecha_[k]).en(TablaCert));
    }

    campo(Campo::De(QStringLiteral("PAE"), text1_[10]).en(TablaMedio));
    for (int s = 0; s < 4; ++s)
        campo(
            Campo::DePar(QString::fromLatin1(Servicios[s].columna), pares_[5 + s]).en(TablaMedio));
    const char* textos[6] = {"CIIU", "Accesos", "Medios", "Hospitales", "Salas", "EstEdu"};
    for (int n = 0; n < 6; ++n)
        campo(Campo::De(QString::fromLatin1(textos[n]), text1_[11 + n]).en(TablaMedio));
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
        BloqueaEmpresa();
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
    BloqueaEmpresa();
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
    BloqueaEmpresa();
}

// The selected company's CUIT and name cannot be changed here: the focus
// passes over their boxes, and, read-only, nothing else (a reader, a drop)
// writes into them.
void FA1::BloqueaEmpresa() {
    const Module1& m = M();
    cuit_->setReadOnly(!m.CuitActual.isEmpty());
    qobject_cast<QLineEdit*>(text1_[0])->setReadOnly(!m.RazonSocialActual.isEmpty());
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

void FA1::EntraAFecha(int k, Qt::FocusReason razon) {
    fecha_[k]->selectAll();
    // No date without a number: Tab from an empty number goes on past its
    // date, as Enter does; any other way in goes back to the number.
    if (!EnBlanco(text1_[6 + k]))
        return;
    if (razon == Qt::TabFocusReason)
        ui::PasaFoco(fecha_[k], true);
    else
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

void FA1::TeclaAbajoCodigo(int i, qint16& KeyCode, qint16 Shift) {
    if (KeyCode == 13 || KeyCode == 27)
        return;
    // Tab and Shift+Tab move between fields; they are not a request for the
    // list, nor is Shift, Ctrl or Alt pressed on its own (Shift+Tab begins so),
    // nor the Menu key or Shift+F10, which ask for the box's menu, nor the keys
    // of that menu's entries, Copy (Ctrl+C, Ctrl+Insert) and Select all (Ctrl+A).
    if (KeyCode == 9 || KeyCode == 0x10 || KeyCode == 0x11 || KeyCode == 0x12 ||
        (KeyCode == 0x5D && Shift == 0) || (KeyCode == 0x79 && Shift == 1) ||
        (Shift == 2 && (KeyCode == 'C' || KeyCode == 0x2D || KeyCode == 'A')))
        return;
    ui::CursorEspera cursor;
    if (i == 0) {
        FRubros picker(Codigo(0), this);
        cursor.restaura();
        ui::Cadena::MuestraModal(picker);
        if (const auto& fila = picker.Elegida())
            EligeRubro(fila->codigo, fila->nombre);
    } else {
        FActividad picker(Codigo(0), Codigo(1), this);
        cursor.restaura();
        ui::Cadena::MuestraModal(picker);
        if (const auto& fila = picker.Elegida())
            EligeActividad(fila->codigo, fila->nombre);
    }
    // The key has done its work: a sign, a deletion or a paste after the picker would change
    // the code just chosen (or kept), which only the picker sets.
    KeyCode = 0;
}

void FA1::EligeRubro(std::int32_t codigo, const QString& nombre) {
    intText1_[0]->setText(QString::number(codigo));
    FijaTexto(text1_[1], nombre);
}

void FA1::EligeActividad(std::int32_t codigo, const QString& nombre) {
    intText1_[1]->setText(QString::number(codigo));
    FijaTexto(text1_[1], nombre);
    if (Codigo(0) == 0)
        FijaTexto(text1_[2], nombre);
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

    // A box the user may not change hands the focus on, backwards to the
    // control before it when the user comes back with Shift+Tab.
    const auto pasa = [evento](QWidget* caja, QWidget* siguiente) {
        if (static_cast<QFocusEvent*>(evento)->reason() == Qt::BacktabFocusReason)
            ui::PasaFoco(caja, false);
        else
            siguiente->setFocus(Qt::OtherFocusReason);
    };
    if (objeto == cuit_) {
        if (entra && !m.CuitActual.isEmpty())
            pasa(cuit_, text1_[4]); // the selected company's CUIT stays
        else if (!entra && DejaElCampo(evento))
            Protege([this] { SaleDeCuit(); });
    } else if (objeto == intText1_[0] || objeto == intText1_[1]) {
        if (!entra && DejaElCampo(evento)) {
            if (objeto == intText1_[0])
                Protege([this] { SaleDeRubro(); });
            else
                Protege([this] { SaleDeActividad(); });
        }
    } else if (auto* d = qobject_cast<ui::DateBox*>(objeto)) {
        const int k = int(std::find(std::begin(fecha_), std::end(fecha_), d) - std::begin(fecha_));
        if (entra)
            EntraAFecha(k, static_cast<QFocusEvent*>(evento)->reason());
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
                    pasa(text1_[0], intText1_[0]);
                    break;
                }
                SeleccionaTodo(text1_[i]);
            } else if (i >= 6 && i <= 9 && DejaElCampo(evento)) {
                // Going back with Shift+Tab leaves a date already typed as it
                // is; an empty one is asked for either way.
                if (static_cast<QFocusEvent*>(evento)->reason() != Qt::BacktabFocusReason ||
                    EnBlanco(text1_[i]) || fecha_[i - 6]->vacia())
                    SaleDeNumero(i - 6);
            }
            break;
        }
    }
    return PaginaRegistro::eventFilter(objeto, evento);
}

} // namespace quorvel
