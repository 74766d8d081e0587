/*
 * Builds and runs page E1-1 of the non-industrial N.C.A., a record page bound to the NCA1 row
 * whose entry boxes and risk ticks feed boxed score labels that the save writes back. In label2_,
 * 0 and 1 hold the fixed ER and RU, 2 the count of ticked risks, 3 to 5 the staff, power and
 * surface scores, 6 to 8 their copies in the DI frame, and 9 their sum, DI. Leaving a box
 * recomputes its score and DI, and ticking a risk recounts RI. Before saving, the last check
 * rereads form A's establishment row for three copied columns, and the first save also adds the
 * keys-only row of DatosRe3.
 */
#include "complexity/FEC1.h"

#include "app/Module1.h"
#include "app/ModuloSQL.h"
#include "complexity/CalculaNCA.h"
#include "complexity/FEC12.h"
#include "pages/Diseno.h"
#include "platform/db/Recordset.h"
#include "platform/ui/Foco.h"
#include "platform/ui/Formato.h"
#include "platform/ui/Mensajes.h"
#include "platform/ui/MovimientoCampos.h"
#include "tallix/TalEdit.h"

#include <QCheckBox>
#include <QLabel>
#include <QPushButton>

namespace quorvel {

namespace {

// Style of every boxed score label (Label2_*): bold and centred.
constexpr unsigned kPuntos = Negrita | Centrada;
const char* const kPuntaje = "Puntaje Resolución N° 377/97";

// Layout of the page; Coloca places each piece and the constructor then finds it by name, so the
// names Label2_0 to Label2_9, IntText1_0 to IntText1_6 and Check1_0 to Check1_4 must match the
// constructor's loops. Boxes and ticks carry the name of the caption label placed beside them.
const Pieza kPiezas[] = {
    {Tipo::Etiqueta, "Label1_0", 240, 720, 5000, 255, "1.1 Efluentes y Residuos (ER)", 0, nullptr,
     Negrita},
    {Tipo::Etiqueta, "Label1_20", 5800, 720, 2500, 255, kPuntaje},
    {Tipo::Etiqueta, "Label2_0", 8400, 700, 900, 285, nullptr, 0, nullptr, kPuntos},
    {Tipo::Etiqueta, "Label1_1", 240, 1080, 5000, 255, "1.2 Rubro (RU)", 0, nullptr, Negrita},
    {Tipo::Etiqueta, "Label1_21", 5800, 1080, 2500, 255, kPuntaje},
    {Tipo::Etiqueta, "Label2_1", 8400, 1060, 900, 285, nullptr, 0, nullptr, kPuntos},
    {Tipo::Etiqueta, "Label1_2", 240, 1440, 3000, 255, "1.3 Riesgo (RI)", 0, nullptr, Negrita},
    {Tipo::Etiqueta, "Label1_3", 240, 1720, 3000, 255, "1.3.1 Tipo de Riesgo "},
    {Tipo::Etiqueta, "Label1_22", 5800, 1440, 2500, 255, kPuntaje},
    {Tipo::Etiqueta, "Label2_2", 8400, 1420, 900, 285, nullptr, 0, nullptr, kPuntos},
    {Tipo::Etiqueta, "Label1_4", 240, 2000, 1750, 400, "1.3.1.1 Aparatos sometidos a presión"},
    {Tipo::Casilla, "Check1_0", 1000, 2420, 255, 255, "", 0, "Label1_4"},
    {Tipo::Etiqueta, "Label1_5", 2040, 2000, 1750, 400, "1.3.1.2 Acústico"},
    {Tipo::Casilla, "Check1_1", 2800, 2420, 255, 255, "", 0, "Label1_5"},
    {Tipo::Etiqueta, "Label1_6", 3840, 2000, 1750, 400, "1.3.1.3 Sustancias químicas"},
    {Tipo::Casilla, "Check1_2", 4600, 2420, 255, 255, "", 0, "Label1_6"},
    {Tipo::Etiqueta, "Label1_7", 5640, 2000, 1750, 400, "1.3.1.4 Explosión"},
    {Tipo::Casilla, "Check1_3", 6400, 2420, 255, 255, "", 0, "Label1_7"},
    {Tipo::Etiqueta, "Label1_8", 7440, 2000, 1750, 400, "1.3.1.5 Incendio"},
    {Tipo::Casilla, "Check1_4", 8200, 2420, 255, 255, "", 0, "Label1_8"},
    {Tipo::Etiqueta, "Label1_9", 240, 2800, 3000, 255, "1.4 Dimensión (DI)", 0, nullptr, Negrita},
    {Tipo::Etiqueta, "Label1_10", 240, 3080, 3000, 255, "1.4.1 Cantidad de Personal"},
    {Tipo::Etiqueta, "Label1_11", 480, 3380, 1900, 255, "1.4.1.1 Administrativos"},
    {Tipo::Numero, "IntText1_0", 2400, 3340, 1200, 315, nullptr, 0, "Label1_11"},
    {Tipo::Etiqueta, "Label1_12", 3800, 3380, 1700, 255, "1.4.1.2  Operarios"},
    {Tipo::Numero, "IntText1_1", 5500, 3340, 1200, 315, nullptr, 0, "Label1_12"},
    {Tipo::Etiqueta, "Label1_13", 480, 3740, 1900, 255, "1.4.1.3 Total de Personal"},
    {Tipo::Numero, "IntText1_2", 2400, 3700, 1200, 315, nullptr, 0, "Label1_13", SoloLectura},
    {Tipo::Etiqueta, "Label1_23", 5800, 3740, 2500, 255, kPuntaje},
    {Tipo::Etiqueta, "Label2_3", 8400, 3720, 900, 285, nullptr, 0, nullptr, kPuntos},
    {Tipo::Etiqueta, "Label1_14", 240, 4160, 3000, 255, "1.5 Potencia Instalada", 0, nullptr,
     Negrita},
    {Tipo::Etiqueta, "Label1_15", 480, 4480, 1900, 255, "1.5.1 HP"},
    {Tipo::Numero, "IntText1_3", 2400, 4440, 1200, 315, nullptr, 0, "Label1_15"},
    {Tipo::Etiqueta, "Label1_24", 5800, 4480, 2500, 255, kPuntaje},
    {Tipo::Etiqueta, "Label2_4", 8400, 4460, 900, 285, nullptr, 0, nullptr, kPuntos},
    {Tipo::Etiqueta, "Label1_16", 240, 4900, 3000, 255, "1.6 Datos Edilicios", 0, nullptr, Negrita},
    {Tipo::Etiqueta, "Label1_17", 480, 5220, 2200, 255, "1.6.1 Superficie Total (m²)"},
    {Tipo::Numero, "IntText1_4", 2700, 5180, 1400, 315, nullptr, 2, "Label1_17"},
    {Tipo::Etiqueta, "Label1_18", 4300, 5220, 2500, 255, "1.6.2  Superficie Cubierta  (m²)"},
    {Tipo::Numero, "IntText1_5", 6800, 5180, 1400, 315, nullptr, 2, "Label1_18"},
    {Tipo::Etiqueta, "Label1_19", 480, 5580, 3600, 255,
     "1.6.3 Relación entre Sup. Cubierta y Sup. Total"},
    {Tipo::Numero, "IntText1_6", 4100, 5540, 1200, 315, nullptr, 2, "Label1_19", SoloLectura},
    {Tipo::Etiqueta, "Label1_25", 5800, 5580, 2500, 255, kPuntaje},
    {Tipo::Etiqueta, "Label2_5", 8400, 5560, 900, 285, nullptr, 0, nullptr, kPuntos},
    {Tipo::Marco, "Frame1", 240, 6000, 9180, 1050},
    {Tipo::Etiqueta, "Label1_26", 360, 6040, 4000, 255, "Obtención de Puntaje DI", 0, nullptr,
     Negrita},
    {Tipo::Etiqueta, "Label1_27", 360, 6270, 2200, 400, "Puntaje Cantidad de personal"},
    {Tipo::Etiqueta, "Label2_6", 900, 6700, 900, 285, nullptr, 0, nullptr, kPuntos},
    {Tipo::Etiqueta, "Label1_28", 2640, 6270, 2200, 400, "Puntaje Potencia Instalada HP"},
    {Tipo::Etiqueta, "Label2_7", 3180, 6700, 900, 285, nullptr, 0, nullptr, kPuntos},
    {Tipo::Etiqueta, "Label1_29", 4920, 6270, 2200, 400, "Puntaje Rel. Sup. Cub./ Sup. Total"},
    {Tipo::Etiqueta, "Label2_8", 5460, 6700, 900, 285, nullptr, 0, nullptr, kPuntos},
    {Tipo::Etiqueta, "Label1_30", 7200, 6270, 2000, 400, "Puntaje Di"},
    {Tipo::Etiqueta, "Label2_9", 7740, 6700, 900, 285, nullptr, 0, nullptr, kPuntos},
};

// Column names of the five risk boxes, in the order Check1_0 to Check1_4; the first one belongs to
// the pressure vessels box.
const char* const kRiesgos[] = {"ASP", "Acustico", "SustQuim", "Explosion", "Incendio"};

// Box text read as a currency amount; empty or unreadable text gives 0.
db::Currency Monto(const tallix::TalEdit* t) {
    return db::Currency::fromRaw(ui::LeeMoneda(t->Text()).value_or(0));
}
// Box text read as a whole number, 0 when empty or unreadable; a negative entry is kept, so the
// checks below can reject it.
std::int64_t Whole(const tallix::TalEdit* t) {
    return ui::LeeEntero(t->Text()).value_or(0);
}
// A score label read back as an integer, 0 when empty or not a number; the save takes every score
// from these labels, not from a fresh calculation.
std::int64_t EnteroDe(const QLabel* l) {
    return ui::LeeEntero(l->text()).value_or(0);
}

} // namespace

// Builds the page and registers, in the order of the table, how each NCA1 column loads into the
// page and how the save reads it back.
FEC1::FEC1(QWidget* parent)
    : PaginaRegistro(QStringLiteral("E1-1  Datos Generales Cálculo NCA"), 9660, 7785,
                     QStringLiteral("LabelTitulo"), parent) {
    setObjectName(QStringLiteral("FEC1"));
    Coloca(this, kPiezas);
    for (int i = 0; i < 7; ++i)
        intText1_[i] = Control<tallix::TalEdit>(this, QStringLiteral("IntText1_%1").arg(i));
    for (int i = 0; i < 5; ++i)
        check1_[i] = Control<QCheckBox>(this, QStringLiteral("Check1_%1").arg(i));
    for (int i = 0; i < 10; ++i) {
        label2_[i] = Control<QLabel>(this, QStringLiteral("Label2_%1").arg(i));
        label2_[i]->setFrameShape(QFrame::Box);
    }
    // Total staff (2) and the surface ratio (6) are filled in when other boxes lose focus, so the
    // user cannot type in them.
    intText1_[2]->setLocked(true);
    intText1_[6]->setLocked(true);

    // The page edits the NCA1 row of the current establishment, which AbreNCA1 opens into
    // Module1's RsNCA.
    tabla({.abre = &AbreNCA1, .registro = &M().RsNCA, .siFalta = SiFalta::Alta});

    // Loading fills the boxes from the stored row; the save writes every
    // column of this page in the order of the table.
    auto numero = [](tallix::TalEdit* t, const char* patron) {
        // Loader that writes a stored number into one box with the given pattern.
        return [t, patron](const db::Value& v) {
            t->setText(ui::FormatoMoneda(v.toCurrency().raw(), QString::fromLatin1(patron)));
        };
    };
    auto etiqueta = [this](std::initializer_list<int> cuales, const char* patron) {
        // Loader that writes a stored score into every listed label, so a score and its copy in
        // the DI frame show the same value.
        return [this, cuales = QList<int>(cuales), patron](const db::Value& v) {
            for (int i : cuales)
                label2_[i]->setText(ui::FormatoEntero(v.toLong(), QString::fromLatin1(patron)));
        };
    };
    // Loader for columns that the page recounts after loading instead of reading them.
    auto nada = [](const db::Value&) {};
    // Valor columns are only written, never loaded; their three values are cached by the last
    // check below, which reads form A's row.
    campo(Campo::Valor(QStringLiteral("Preexistente"), [this] { return preexistente_; }));
    campo(Campo::Valor(QStringLiteral("CodRubro"), [this] { return codRubro_; }));
    campo(Campo::Valor(QStringLiteral("CodActividad"), [this] { return codActividad_; }));
    // ER and RU are saved from labels 0 and 1, which in this file only LimpiaCampos sets (to 6 and
    // 1), and are stored as whole currency units.
    campo(Campo::Valor(QStringLiteral("NCAER"), [this] {
        return db::Value(db::Currency::fromUnits(EnteroDe(label2_[0])));
    }));
    campo(Campo::Valor(QStringLiteral("NCARU"), [this] {
        return db::Value(db::Currency::fromUnits(EnteroDe(label2_[1])));
    }));
    // Grupo is taken from the same RU label, so it is stored with the RU value.
    campo(
        Campo::Valor(QStringLiteral("Grupo"), [this] { return db::Value(EnteroDe(label2_[1])); }));
    // A risk box loads ticked only when the stored value is exactly 1, and saves 1 or 0.
    for (int i = 0; i < 5; ++i)
        campo(Campo::Propio(
            QString::fromLatin1(kRiesgos[i]),
            [this, i](const db::Value& v) { check1_[i]->setChecked(v.toLong() == 1); },
            [this, i] { return db::Value(check1_[i]->isChecked() ? 1 : 0); }));
    // RI is never loaded; Cargado recounts it from the loaded risk boxes.
    campo(Campo::Propio(QStringLiteral("NCARI"), nada, [this] {
        return db::Value(db::Currency::fromUnits(EnteroDe(label2_[2])));
    }));
    // Boxes 0, 1 and 2 map to these columns in this order and load with no decimals.
    const char* const personas[] = {"Administra", "Opera", "Personal"};
    for (int i = 0; i < 3; ++i)
        campo(Campo::Propio(QString::fromLatin1(personas[i]), numero(intText1_[i], "0"),
                            [this, i] { return db::Value(Whole(intText1_[i])); }));
    // The staff score loads into label 3 and its copy 6; the save reads label 3 only.
    campo(Campo::Propio(QStringLiteral("PuntPer"), etiqueta({3, 6}, "0"),
                        [this] { return db::Value(EnteroDe(label2_[3])); }));
    // HP is stored as a floating value although the box holds a whole number.
    campo(Campo::Propio(QStringLiteral("HP"), numero(intText1_[3], "0"),
                        [this] { return db::Value(static_cast<double>(Whole(intText1_[3]))); }));
    campo(Campo::Propio(QStringLiteral("PuntHP"), etiqueta({4, 7}, "0"),
                        [this] { return db::Value(EnteroDe(label2_[4])); }));
    // SupT, SupC and Superficie map to boxes 4, 5 and 6 and load with two decimals.
    const char* const superficies[] = {"SupT", "SupC", "Superficie"};
    for (int i = 0; i < 3; ++i)
        campo(Campo::Propio(QString::fromLatin1(superficies[i]), numero(intText1_[4 + i], "0.00"),
                            [this, i] { return db::Value(Monto(intText1_[4 + i])); }));
    campo(Campo::Propio(QStringLiteral("PuntSup"), etiqueta({5, 8}, "0"),
                        [this] { return db::Value(EnteroDe(label2_[5])); }));
    // DI loads only into label 9 and is saved as whole currency units.
    campo(Campo::Propio(QStringLiteral("NCADI"), etiqueta({9}, "#0"), [this] {
        return db::Value(db::Currency::fromUnits(EnteroDe(label2_[9])));
    }));

    // A check's condition returns true when the entry is wrong, and its message is then shown.
    auto negativo = [](tallix::TalEdit* t) { return [t] { return Whole(t) < 0; }; };
    chequeo({negativo(intText1_[0]),
             QStringLiteral("EL CAMPO ADMINISTRATIVOS, NO PUEDE SER NEGATIVO")});
    chequeo({negativo(intText1_[1]), QStringLiteral("EL CAMPO OPERARIOS, NO PUEDE SER NEGATIVO")});
    // A total of zero is rejected, e.g. 0 administrative staff and 0 workers.
    chequeo({[this] { return Whole(intText1_[0]) + Whole(intText1_[1]) == 0; },
             QStringLiteral("EL CAMPO TOTAL DE PERSONAL, NO PUEDE SER CERO")});
    // Both surfaces must be above 0, which also keeps the ratio's division away from a zero total.
    chequeo({[this] { return Monto(intText1_[4]) <= db::Currency(); },
             QStringLiteral("EL CAMPO SUPERFICIE TOTAL, NO PUEDE SER NEGATIVO o CERO")});
    chequeo({[this] { return Monto(intText1_[5]) <= db::Currency(); },
             QStringLiteral("EL CAMPO SUPERFICIE CUBIERTA, NO PUEDE SER NEGATIVO o CERO")});
    chequeo({[this] {
                 // Form A's row gives the three copies the save writes.
                 Module1& m = M();
                 // This check has a side effect: it opens form A's establishment row and caches
                 // Preexistente, CodRubro and CodActividad for the Valor columns above; a missing
                 // row fails the check.
                 m.CantRegistros = AbreAEstablecimiento(m.IdEstActual);
                 if (m.CantRegistros == 0)
                     return true;
                 preexistente_ = m.RsAEstablecimiento.field(QStringLiteral("Preexistente"));
                 codRubro_ = m.RsAEstablecimiento.field(QStringLiteral("CodRubro"));
                 codActividad_ = m.RsAEstablecimiento.field(QStringLiteral("CodActividad"));
                 return false;
             },
             QStringLiteral("ERROR ARCHIVO ESTABLECIMIENTOS")});

    // The first save creates page E1-3's row with the NCA1 row (same file,
    // same transaction).
    despuesDeGrabar([] {
        Module1& m = M();
        // Only the first save, in creation mode, adds the row; later saves leave DatosRe3 alone.
        if (m.ModoAlta != -1)
            return;
        // The new row holds only the establishment key; AntesDeGrabar has already made sure no row
        // existed.
        m.CantRegistros = AbreDatosRe3(m.IdEstActual);
        m.RsTrabajo.AddNew();
        m.RsTrabajo.setField(QStringLiteral("IdEst"), m.IdEstActual);
        m.RsTrabajo.Update();
        m.RsTrabajo.Close();
    });

    // Next saves the page and then opens the second screen of E1-1 (FEC12); Exit only closes.
    boton(0, QStringLiteral("Siguiente >>"), Accion::Graba,
          [] { return std::make_unique<FEC12>(); });
    boton(1, QStringLiteral("Salir"), Accion::Cierra);
    // The buttons are renamed Command2_0 and Command2_1, the names the header's Command2 accessors
    // stand for.
    for (int i = 0; i < 2; ++i)
        Command1(i)->setObjectName(QStringLiteral("Command2_%1").arg(i));

    // Ticking or unticking a risk recounts RI at once.
    for (int i = 0; i < 5; ++i)
        connect(check1_[i], &QCheckBox::clicked, this, [this] { CuentaRiesgos(); });
    // Leaving any box recomputes its score; see IntText1_LostFocus.
    for (int i = 0; i < 7; ++i)
        ui::AlPerderFoco(intText1_[i], [this, i] { IntText1_LostFocus(i); });
    // Enter goes forward only; the two locked boxes keep it.
    ordenCampos({intText1_[0], intText1_[1], intText1_[3], intText1_[4], intText1_[5], Command1(0)},
                false);
    movimiento()->alEnter(intText1_[2], static_cast<QWidget*>(nullptr));
    movimiento()->alEnter(intText1_[6], static_cast<QWidget*>(nullptr));
}

// Blank state for a new row: all boxes 0, no risk ticked, ER 6, RU 1 and every other score 0, so
// DI also starts at 0.
void FEC1::LimpiaCampos() {
    PaginaRegistro::LimpiaCampos();
    for (tallix::TalEdit* t : intText1_)
        t->setText(QStringLiteral("0"));
    for (QCheckBox* c : check1_)
        c->setChecked(false);
    label2_[0]->setText(QStringLiteral("6"));
    label2_[1]->setText(QStringLiteral("1"));
    for (int i = 2; i < 10; ++i)
        label2_[i]->setText(QStringLiteral("0"));
}

bool FEC1::Cargado() {
    // NCARI is never loaded, so RI is recounted here from the loaded risk boxes.
    CuentaRiesgos();
    return true;
}

bool FEC1::AntesDeGrabar() {
    Module1& m = M();
    // Only creation mode needs this test; edits of an existing row go straight on.
    if (m.ModoAlta != -1)
        return true;
    // Page E1-3's row must not exist yet; when it does the program ends and
    // nothing of this save is written.
    m.CantRegistros = AbreDatosRe3(m.IdEstActual);
    // When DatosRe3 already has the row, RsTrabajo is closed and the program ends before anything
    // of this save is written.
    if (m.CantRegistros != 0) {
        m.RsTrabajo.Close();
        ui::TerminaConAviso(QStringLiteral("ERROR CREACIÓN RESIDUOS 3"));
        return false;
    }
    return true;
}

// RI is the number of ticked risks, 0 to 5; e.g. pressure vessels and fire ticked give 2.
void FEC1::CuentaRiesgos() {
    int cuenta = 0;
    for (QCheckBox* c : check1_)
        cuenta += c->isChecked() ? 1 : 0;
    label2_[2]->setText(QString::number(cuenta));
}

// Recomputes the score of the box that lost focus, copies it into the DI frame, then refreshes DI;
// boxes 2 and 6 reach only the DI step.
void FEC1::IntText1_LostFocus(int i) {
    if (i == 0 || i == 1) {
        const std::int64_t adm = Whole(intText1_[0]);
        const std::int64_t ope = Whole(intText1_[1]);
        // A negative count leaves the previous total in place, and the score is still taken from
        // the total box. E.g. 12 administrative and 30 workers give a total of 42, scored by
        // PuntosPersonalE1(42).
        if (adm >= 0 && ope >= 0)
            intText1_[2]->setText(QString::number(adm + ope));
        label2_[3]->setText(QString::number(PuntosPersonalE1(Whole(intText1_[2]))));
        label2_[6]->setText(label2_[3]->text());
    } else if (i == 3) {
        label2_[4]->setText(QString::number(PuntosPotenciaE1(Whole(intText1_[3]))));
        label2_[7]->setText(label2_[4]->text());
    } else if (i == 4 || i == 5) {
        db::Currency relacion;
        const db::Currency total = Monto(intText1_[4]);
        const db::Currency cubierta = Monto(intText1_[5]);
        // Without two positive surfaces the ratio stays 0 and box 6 keeps its old text, yet the
        // score is taken from 0. E.g. total 1000 and covered 250 give 0.2500 in box 6.
        if (total > db::Currency() && cubierta > db::Currency()) {
            relacion = RelacionSuperficieE1(cubierta, total);
            intText1_[6]->setText(ui::FormatoMoneda(relacion.raw(), QStringLiteral("0.0000")));
        }
        label2_[5]->setText(QString::number(PuntosSuperficieE1(relacion)));
        label2_[8]->setText(label2_[5]->text());
    }
    // DI is the sum of the three copies once all three show a value; e.g. copies reading 2, 1 and
    // 3 give 6.
    if (!label2_[6]->text().isEmpty() && !label2_[7]->text().isEmpty() &&
        !label2_[8]->text().isEmpty())
        label2_[9]->setText(
            QString::number(EnteroDe(label2_[6]) + EnteroDe(label2_[7]) + EnteroDe(label2_[8])));
}

} // namespace quorvel
