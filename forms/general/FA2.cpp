#include "forms/general/FA2.h"

#include "app/Module1.h"
#include "app/ModuloSQL.h"
#include "forms/general/Colores.h"
#include "forms/general/FA21.h"
#include "pages/Diseno.h"
#include "platform/db/Database.h"
#include "platform/ui/Foco.h"
#include "platform/ui/Geometria.h"
#include "platform/ui/Mensajes.h"
#include "platform/ui/MovimientoCampos.h"

#include <QApplication>
#include <QComboBox>
#include <QFocusEvent>
#include <QLabel>
#include <QLineEdit>

#include <algorithm>

namespace quorvel {

namespace {

const CasillaDomicilio Casillas[22] = {
    {"2.1.1 Calle 1 (Al frente)", "Calle", 80, 240, 2600, 2900, 5200, 0, AzulItem},
    {"2.1.2 N°", "NRO", 10, 8300, 800, 9150, 1300, 0, AzulItem},
    {"2.1.3 Cuerpo", "Cuerpo", 10, 240, 1300, 1600, 1000, 1, {}},
    {"2.1.4 Piso", "Piso", 10, 2850, 1000, 3900, 1000, 1, {}},
    {"2.1.5 Dpto.", "Dpto", 10, 5150, 1100, 6300, 1000, 1, {}},
    {"2.1.6 Calle 2 (Lateral Izquierdo)", "CalleLI", 80, 240, 3200, 3500, 6950, 2, {}},
    {"2.1.7 Calle 3 (Lateral Derecho)", "CalleLD", 80, 240, 3200, 3500, 6950, 3, {}},
    {"2.1.8 Calle 4 (Posterior)", "CalleP", 80, 240, 3200, 3500, 6950, 4, {}},
    {"2.1.9 Ruta", "Ruta", 80, 240, 1300, 1600, 5000, 5, AzulItem},
    {"2.1.10 Km.", "Km", 10, 6850, 1200, 8100, 1300, 5, AzulItem},
    {"2.1.11 Localidad", "Localidad", 80, 240, 1600, 1900, 4700, 6, RojoItem},
    {"2.1.12 C.P.", "CP", 10, 6850, 1200, 8100, 1300, 6, RojoItem},
    {"2.1.13 Partido", "Partido", 80, 240, 1600, 1900, 4700, 7, RojoItem},
    {"2.1.14 Teléfono", "Telefono", 80, 240, 1600, 1900, 3400, 8, {}},
    {"2.1.15 Fax", "Fax", 80, 5450, 1050, 6550, 3400, 8, {}},
    {"2.1.16 E-Mail", "EMail", 80, 240, 1600, 1900, 5000, 9, {}},
    {"2.1.17 Circunscripción", "Circ", 10, 240, 2400, 2700, 1000, 10, {}},
    {"2.1.18 Sección", "Sec", 10, 4000, 1500, 5550, 1000, 10, {}},
    {"2.1.19 Quintas", "Quintas", 10, 240, 2400, 2700, 1000, 11, {}},
    {"2.1.20 Parcelas", "Parcelas", 10, 4000, 1500, 5550, 1000, 11, {}},
    {"en X:", "SCGX", 10, 600, 600, 1200, 1500, 13, {}},
    {"en Y:", "SCGY", 10, 3000, 600, 3600, 1500, 13, {}},
};

constexpr int Ancho = 11000;
constexpr int Alto = 7800;

const QString MensajeSinFila = QStringLiteral("ERROR ARCHIVO DOMICILIO REAL");

} // namespace

FA2::FA2(QWidget* parent)
    : PaginaDomicilio(QStringLiteral("A-2 Ubicación Geográfica (Domicilio Real)"),
                      QStringLiteral("2.1 Domicilio Real"), Ancho, Alto, parent) {
    setObjectName(QStringLiteral("FA2"));
    // The row exists from A-1's first save; it is read at load and again at the save.
    tabla({.abre = &AbreADoReal,
           .registro = &M().RsADoReal,
           .siFalta = SiFalta::Cierra,
           .mensaje = MensajeSinFila,
           .reabreAlGrabar = true});

    int etiqueta = 1;
    for (int i = 0; i < 22; ++i) {
        if (i == 20) {
            Etiqueta(QStringLiteral("Label1_%1").arg(etiqueta++),
                     QStringLiteral("2.1.21 Sistema de Coordenadas Geográficas (Referido a "
                                    "Coordenadas Gauss-Kruger)"),
                     240, FilaY(12) + 60, 10500, 285);
        }
        // A street stored with blanks around it shows trimmed.
        text1_[i] = ColocaCasilla(Casillas[i], i, etiqueta++, i == 0);
        text1_[i]->installEventFilter(this);
    }

    // The district list lies over its box and shows only while in use.
    combo_ = new QComboBox(this);
    combo_->setObjectName(QStringLiteral("Combo1_0"));
    combo_->setEditable(false);
    combo_->setGeometry(text1_[12]->geometry());
    combo_->hide();
    combo_->installEventFilter(this);
    ui::ConvierteAMayusculas(combo_);
    // The district is only chosen from the list, which writes its box: the
    // box takes no text from anything else (a reader) either.
    text1_[12]->setReadOnly(true);
    // It is read by the caption of the box it lies over.
    for (QLabel* l : findChildren<QLabel*>())
        if (l->buddy() == text1_[12])
            Rotula(combo_, l);
    setTabOrder(text1_[12], combo_);
    setTabOrder(combo_, text1_[13]);
    // Opened by the locality, the list asks for the district first; once one
    // is chosen Tab goes back to the locality, which no longer opens it.
    ui::TabComoSuCaja(
        combo_, [this] { return abiertaDesde_; }, {},
        [this] { return abiertaDesde_ == text1_[10] && combo_->currentIndex() >= 0; });

    QList<QWidget*> orden;
    for (QLineEdit* t : text1_)
        orden.append(t);
    ordenCampos(orden, false);
    movimiento()->alEnter(text1_[21], text1_[0]);
    movimiento()->alEnter(combo_, text1_[13]);

    ChequeosDomicilio(text1_[0], text1_[1], text1_[10], text1_[11], text1_[12],
                      [this] { return EnBlanco(text1_[12]) || combo_->currentIndex() < 0; });

    boton(0, QStringLiteral("Siguiente >>"), Accion::Graba,
          [] { return std::make_unique<FA21>(); });
    boton(1, QStringLiteral("Salir"), Accion::Cierra, {}, false);
}

bool FA2::AntesDeCargar() {
    Module1& m = M();
    combo_->clear();
    m.CantRegistros = AbrePartidos(-1);
    QStringList partidos;
    for (; !m.RsTrabajo.Eof(); m.RsTrabajo.MoveNext())
        partidos.append(m.RsTrabajo.field(QStringLiteral("Partido")).toText());
    m.RsTrabajo.Close();
    std::sort(partidos.begin(), partidos.end(),
              [](const QString& a, const QString& b) { return db::compareSpanish(a, b) < 0; });
    combo_->addItems(partidos);
    combo_->setCurrentIndex(-1);
    return true;
}

bool FA2::Cargado() {
    combo_->setCurrentIndex(
        combo_->findText(text1_[12]->text(), Qt::MatchFixedString | Qt::MatchCaseSensitive));
    BloqueaLocalidad();
    text1_[0]->setFocus();
    return true;
}

void FA2::MuestraLista(QLineEdit* caja) {
    abiertaDesde_ = caja;
    combo_->show();
    combo_->raise();
    combo_->setFocus(Qt::OtherFocusReason);
}

void FA2::CierraLista() {
    text1_[12]->setText(combo_->currentIndex() >= 0 ? combo_->currentText() : QString());
    BloqueaLocalidad();
    combo_->hide();
}

// Until a district is chosen the locality's box opens the list instead of
// taking text: it is read-only for a reader too.
void FA2::BloqueaLocalidad() {
    text1_[10]->setReadOnly(combo_->currentIndex() < 0);
}

bool FA2::eventFilter(QObject* objeto, QEvent* evento) {
    if (evento->type() == QEvent::FocusIn) {
        if (objeto == text1_[12]) {
            MuestraLista(text1_[12]);
        } else if (objeto == text1_[10] && combo_->currentIndex() < 0) {
            // The district is asked for before the locality.
            MuestraLista(text1_[10]);
        } else if (objeto != combo_) {
            combo_->hide();
        }
    } else if (evento->type() == QEvent::FocusOut && objeto == combo_) {
        const auto razon = static_cast<QFocusEvent*>(evento)->reason();
        // The list's own drop-down and a message box take the focus for a while
        // only; the drop-down, once open, takes it from the list once more.
        if (razon != Qt::PopupFocusReason && razon != Qt::ActiveWindowFocusReason &&
            !QApplication::activePopupWidget())
            CierraLista();
    }
    return PaginaRegistro::eventFilter(objeto, evento);
}

} // namespace quorvel
