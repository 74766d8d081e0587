/*
 * Second screen of E1-1: the user ticks one of six zoning boxes, and the zone plus the services
 * missing from form A's Medio row give the location score Lo. The screen shows NCA as the ER, RU,
 * RI and DI stored by the first page plus Lo. Carga opens the NCA1 row and keeps it open in fila_,
 * along with the service points and hallada_ that later clicks use. Next writes the zone, the
 * scores and NCA into that row in one transaction and moves on to FEC2, while Previous returns to
 * FEC1 without saving.
 */
#include "complexity/FEC12.h"

#include "app/Module1.h"
#include "app/ModuloSQL.h"
#include "complexity/FEC1.h"
#include "forms/waste_nonindustrial/FEC2.h"
#include "pages/Diseno.h"
#include "pages/Resguardo.h"
#include "platform/db/Database.h"
#include "platform/ui/CursorEspera.h"
#include "platform/ui/Formato.h"
#include "platform/ui/Mensajes.h"

#include <QCheckBox>
#include <QLabel>
#include <QPushButton>

namespace quorvel {

namespace {

// Style of every boxed score label: bold and centred.
constexpr unsigned kCaja = Negrita | Centrada;

// Layout; Check1_0 to Check1_5 are zones 0 to 5 in this order, and MuestraNCA replaces Label3's
// text with the full formula.
const Pieza kPiezas[] = {
    {Tipo::Etiqueta, "Label1_0", 240, 720, 5000, 255, "1.7 Localización (Lo)", 0, nullptr,
     Negrita | Encabezado},
    {Tipo::Etiqueta, "Label1_1", 240, 1000, 8000, 255,
     "1.7.1 Zonificación (Certificado Expedido por el Municipio como):"},
    {Tipo::Marco, "Frame1", 240, 1300, 9840, 1150},
    {Tipo::Etiqueta, "Label1_2", 300, 1375, 1300, 600, "1.7.1.1 Residencial Exclusiva", 0, nullptr,
     Centrada},
    {Tipo::Casilla, "Check1_0", 830, 1995, 255, 255, "", 0, "Label1_2"},
    {Tipo::Etiqueta, "Label1_3", 1680, 1375, 1300, 600, "1.7.1.2 Residencial Mixta", 0, nullptr,
     Centrada},
    {Tipo::Casilla, "Check1_1", 2210, 1995, 255, 255, "", 0, "Label1_3"},
    {Tipo::Etiqueta, "Label1_4", 3060, 1375, 1300, 600, "1.7.1.3 Industrial Mixta", 0, nullptr,
     Centrada},
    {Tipo::Casilla, "Check1_2", 3590, 1995, 255, 255, "", 0, "Label1_4"},
    {Tipo::Etiqueta, "Label1_5", 4440, 1375, 1300, 600, "1.7.1.4 Industrial Exclusiva", 0, nullptr,
     Centrada},
    {Tipo::Casilla, "Check1_3", 4970, 1995, 255, 255, "", 0, "Label1_5"},
    {Tipo::Etiqueta, "Label1_6", 5820, 1375, 1300, 600, "1.7.1.5 Rural", 0, nullptr, Centrada},
    {Tipo::Casilla, "Check1_4", 6350, 1995, 255, 255, "", 0, "Label1_6"},
    {Tipo::Etiqueta, "Label1_7", 7200, 1375, 1300, 600, "1.7.1.6 Parque Industrial", 0, nullptr,
     Centrada},
    {Tipo::Casilla, "Check1_5", 7730, 1995, 255, 255, "", 0, "Label1_7"},
    {Tipo::Etiqueta, "Label1_8", 8580, 1375, 1400, 600, "Puntaje Res. N°377/97", 0, nullptr,
     Centrada},
    {Tipo::Etiqueta, "Label2_0", 8880, 1965, 800, 300, nullptr, 0, nullptr, kCaja},
    {Tipo::Etiqueta, "Label1_9", 240, 2560, 5000, 255, "Infraestructura de Servicios", 0, nullptr,
     Negrita},
    {Tipo::Etiqueta, "Label1_10", 240, 2840, 6000, 255, "Obtención de Puntaje Lo (Localización)"},
    {Tipo::Marco, "Frame2", 240, 3120, 9840, 900},
    {Tipo::Etiqueta, "Label1_11", 360, 3180, 3000, 255, "Puntaje Zonificación", 0, nullptr,
     Centrada},
    {Tipo::Etiqueta, "Label2_1", 1460, 3600, 800, 300, nullptr, 0, nullptr, kCaja},
    {Tipo::Etiqueta, "Label1_12", 3500, 3180, 3400, 400,
     "Puntaje Servicios (declarados en Formulario General)", 0, nullptr, Centrada},
    {Tipo::Etiqueta, "Label2_2", 4800, 3600, 800, 300, nullptr, 0, nullptr, kCaja},
    {Tipo::Etiqueta, "Label1_13", 7000, 3180, 3000, 255, "Puntaje Total Lo", 0, nullptr, Centrada},
    {Tipo::Etiqueta, "Label2_3", 8100, 3600, 800, 300, nullptr, 0, nullptr, kCaja},
    {Tipo::Etiqueta, "Label1_14", 240, 4140, 8000, 255,
     "Calculo del NCA (Nivel de Complejidad Ambiental)", 0, nullptr, Negrita},
    {Tipo::Etiqueta, "Label3", 240, 4480, 4600, 300, "NCA= 6 + 1 + ", 0, nullptr, Negrita},
    {Tipo::Etiqueta, "Label2_4", 4900, 4460, 1100, 320, nullptr, 0, nullptr, kCaja},
    {Tipo::Etiqueta, "Label1_15", 6100, 4480, 1500, 300, "Valor del NCA"},
    {Tipo::Boton, "Command2_0", 7000, 4920, 1500, 400, "<<Anterior"},
    {Tipo::Boton, "Command2_1", 8580, 4920, 1500, 400, "Siguiente >>"},
};

// A currency amount shown with one decimal; the save parses these texts back, so the stored Lo and
// NCA carry this format.
QString Lo(db::Currency c) {
    return ui::FormatoMoneda(c.raw(), QStringLiteral("#0.0"));
}

} // namespace

// Built by hand rather than as a record page; the buttons are not auto-default, so Enter does not
// press them.
FEC12::FEC12(QWidget* parent) : PantallaCadena(parent) {
    setObjectName(QStringLiteral("FEC12"));
    VentanaPagina(this, 10320, 5475);
    BandaTitulo(this, QStringLiteral("LabelTitulo"),
                QStringLiteral("E1-1  Datos Generales Cálculo NCA"), QRect(0, 0, 10320, 600), 18);
    Coloca(this, kPiezas);
    FuenteDialogo(this);
    for (int i = 0; i < 6; ++i) {
        check1_[i] = Control<QCheckBox>(this, QStringLiteral("Check1_%1").arg(i));
        connect(check1_[i], &QCheckBox::clicked, this, [this, i] { Check1_Click(i); });
    }
    for (int i = 0; i < 5; ++i) {
        label2_[i] = Control<QLabel>(this, QStringLiteral("Label2_%1").arg(i));
        label2_[i]->setFrameShape(QFrame::Box);
    }
    label3_ = Control<QLabel>(this, QStringLiteral("Label3"));
    for (int i = 0; i < 2; ++i) {
        command2_[i] = Control<QPushButton>(this, QStringLiteral("Command2_%1").arg(i));
        command2_[i]->setAutoDefault(false);
        connect(command2_[i], &QPushButton::clicked, this, [this, i] { Command2_Click(i); });
    }
}

// Factory of the screen after this one; an empty factory makes Next close the chain instead.
ui::PantallaCadena::Fabrica FEC12::Siguiente() {
    return [] { return std::make_unique<FEC2>(); };
}

// Clears the ticks and the score labels; the formula line in label3_ keeps its text.
void FEC12::LimpiaCampos() {
    for (QCheckBox* c : check1_)
        c->setChecked(false);
    for (QLabel* l : label2_)
        l->clear();
}

bool FEC12::Carga() {
    Module1& m = M();
    ui::CursorEspera espera;
    LimpiaCampos();
    bool sigue = true;
    // Runs under Resguarda so an engine error is caught; leido reports that, and sigue reports a
    // missing Medio row.
    const bool leido = Resguarda(Operacion::Lee, m.BaseE.get(), [&] {
        m.CantRegistros = AbreNCA1(m.IdEstActual);
        hallada_ = m.CantRegistros != 0;
        // fila_ takes over the recordset even when it is empty; hallada_ then blocks MuestraNCA
        // and the save.
        fila_ = std::move(m.RsNCA);
        if (!hallada_) {
            ui::MuestraAviso(QStringLiteral("ERROR ARCHIVO DATOS GENERALES."));
            return;
        }
        m.CantRegistros = AbreAMedio(m.IdEstActual);
        if (m.CantRegistros == 0) {
            ui::TerminaConAviso(QStringLiteral("ERROR ARCHIVO MEDIOS"));
            sigue = false;
            return;
        }
        // Each service the zone lacks (stored 0) adds half a point, fromRaw(5000) at four
        // decimals; a null column adds nothing. E.g. no gas and no sewers give 1.0.
        puntosServicio_ = {};
        for (const char* s : {"Agua", "Gas", "Cloacas", "Electricidad"}) {
            const db::Value v = m.RsAMedio.field(QString::fromLatin1(s));
            if (!v.isNull() && v.toLong() == 0)
                puntosServicio_ += db::Currency::fromRaw(5000);
        }
        m.RsAMedio.Close();
        label2_[2]->setText(Lo(puntosServicio_));
        const db::Value zona = fila_.field(QStringLiteral("Zona"));
        // A stored zone ticks its box and recomputes, but the stored PuntZona then overwrites both
        // labels and the NCA line, so the stored score wins over the recomputed one.
        if (!zona.isNull() && zona.toLong() >= 0 && zona.toLong() <= 5) {
            check1_[zona.toLong()]->setChecked(true);
            Check1_Click(static_cast<int>(zona.toLong()));
        }
        const std::int64_t puntosZona = fila_.field(QStringLiteral("PuntZona")).toLong();
        label2_[0]->setText(QString::number(puntosZona));
        label2_[1]->setText(label2_[0]->text());
        MuestraNCA(puntosZona);
    });
    return leido && sigue;
}

// Index of the first ticked zone, or -1 when none is ticked.
int FEC12::ZonaMarcada() const {
    for (int i = 0; i < 6; ++i)
        if (check1_[i]->isChecked())
            return i;
    return -1;
}

// Ticking a box unticks the others, and unticking leaves none. Zones 0 to 2 score 2, zones 3 and 4
// score 1, zone 5 or no zone scores 0; e.g. industrial mixed (2) scores 2.
void FEC12::Check1_Click(int indice) {
    if (check1_[indice]->isChecked())
        for (int i = 0; i < 6; ++i)
            if (i != indice)
                check1_[i]->setChecked(false);
    const int zona = ZonaMarcada();
    const std::int64_t puntos = zona >= 0 && zona <= 2 ? 2 : (zona == 3 || zona == 4 ? 1 : 0);
    label2_[0]->setText(QString::number(puntos));
    label2_[1]->setText(label2_[0]->text());
    MuestraNCA(puntos);
}

// Lo is the zone points plus the services; NCA adds the four scores stored by FEC1. E.g. ER 6, RU
// 1, RI 2, DI 5, zone 2 and services 1.0 give Lo 3.0 and NCA 17.0. Does nothing when no NCA1 row
// was found.
void FEC12::MuestraNCA(std::int64_t puntosZona) {
    if (!hallada_)
        return;
    const db::Currency lo = db::Currency::fromUnits(puntosZona) + puntosServicio_;
    db::Currency total = lo;
    QString linea = QStringLiteral("NCA = ");
    for (const char* c : {"NCAER", "NCARU", "NCARI", "NCADI"}) {
        const db::Currency v = fila_.field(QString::fromLatin1(c)).toCurrency();
        total += v;
        linea += ui::FormatoMoneda(v.raw(), QStringLiteral("#0")) + QStringLiteral(" + ");
    }
    label3_->setText(linea + Lo(lo));
    label2_[3]->setText(Lo(lo));
    label2_[4]->setText(Lo(total));
}

void FEC12::Command2_Click(int indice) {
    // Previous returns to the first page without saving.
    if (indice == 0) {
        pasaA([] { return std::make_unique<FEC1>(); });
        return;
    }
    const int zona = ZonaMarcada();
    if (zona < 0) {
        ui::MuestraAviso(QStringLiteral("DEBE MARCAR UNA ZONA"));
        return;
    }
    if (!hallada_) {
        ui::MuestraAviso(QStringLiteral("ERROR ARCHIVO DATOS GENERALES."));
        return;
    }
    Module1& m = M();
    // The zone and scores are written in one transaction, parsed from the label texts so they
    // match what the screen shows; the row is closed after the commit.
    const bool grabado = Resguarda(Operacion::Graba, m.BaseE.get(), [&] {
        db::Transaction t(*m.BaseE);
        fila_.Edit();
        fila_.setField(QStringLiteral("Zona"), zona);
        fila_.setField(QStringLiteral("PuntZona"), ui::LeeEntero(label2_[0]->text()).value_or(0));
        auto monto = [](const QLabel* l) {
            return db::Currency::fromRaw(ui::LeeMoneda(l->text()).value_or(0));
        };
        fila_.setField(QStringLiteral("PuntServicio"), monto(label2_[2]));
        fila_.setField(QStringLiteral("NCALO"), monto(label2_[3]));
        fila_.setField(QStringLiteral("NCA"), monto(label2_[4]));
        fila_.Update();
        fila_.Close();
        t.commit();
    });
    // A failed save stays on this screen.
    if (!grabado)
        return;
    if (auto siguiente = Siguiente())
        pasaA(std::move(siguiente));
    else
        cierraCadena();
}

} // namespace quorvel
