/*
 * Edits the storage and treatment of the current form E1 residue over two rows: DatosRE1 holds the
 * storage answers and DatosRE2 the treatment ones. Five mutually exclusive technology boxes drive
 * a hidden combo. That combo's text is what Tecnologia stores, and loading ticks the matching box
 * again. Checks require answers to the yes/no items, in situ or ex situ, and a technology. They
 * also reject negative numbers. Enter and Esc cycle through the text and number fields.
 */
#include "forms/waste_nonindustrial/FEC23.h"

#include "forms/waste_nonindustrial/FEC22.h"
#include "forms/waste_nonindustrial/FEC24.h"
#include "pages/Diseno.h"
#include "platform/ui/MovimientoCampos.h"
#include "platform/ui/ParSiNo.h"
#include "tallix/TalEdit.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>

namespace quorvel {

namespace {

const QString kMiles = QStringLiteral("###,###,##0.000");
// Table names passed both to the two-table setup and to each field's .en().
const QString kRE1 = QStringLiteral("DatosRE1");
const QString kRE2 = QStringLiteral("DatosRE2");

// Combo1 is hidden and lists the same five technologies, in the same order, as the Check3 boxes
// above it.
const Pieza kPiezas[] = {
    {Tipo::Etiqueta, "Label1_0", 240, 1020, 6000, 255, "2.3 Almacenamiento del Residuo", 0, nullptr,
     Negrita},
    {Tipo::Etiqueta, "Label1_1", 240, 1380, 5000, 255,
     "2.3.1 Tipo de Contenedor en el Almacenamiento Transitorio"},
    {Tipo::Texto, "Text1_0", 5340, 1350, 6120, 285, nullptr, 255, "Label1_1"},
    {Tipo::Etiqueta, "Label1_2", 240, 1740, 5000, 255, "2.3.2 Resolución N° 847/01"},
    {Tipo::Par, "Check1", 5340, 1740, 720, 255, "SI|NO", 0, "Label1_2", Alterno},
    {Tipo::Etiqueta, "Label1_3", 240, 2100, 11220, 255,
     "2.3.3  Plan de adecuación a lo solicitado en Resolución N° 847/01"},
    {Tipo::Multilinea, "Text1_1", 240, 2355, 11220, 660, nullptr, 0, "Label1_3"},
    {Tipo::Etiqueta, "Label1_4", 240, 3180, 6000, 255, "2.4 Tratamiento y Disposición Final", 0,
     nullptr, Negrita},
    {Tipo::Etiqueta, "Label1_5", 240, 3780, 2400, 255, "2.4.1 Tratamiento"},
    {Tipo::Etiqueta, "Label1_6", 2520, 3480, 960, 255, "Propio", 0, nullptr, Centrada},
    {Tipo::Etiqueta, "Label1_7", 3480, 3480, 960, 255, "Terceros", 0, nullptr, Centrada},
    {Tipo::Casilla, "Check2_0", 2880, 3780, 300, 255, "", 0, "Label1_6"},
    {Tipo::Casilla, "Check2_1", 3840, 3780, 300, 255, "", 0, "Label1_7"},
    {Tipo::Etiqueta, "Label1_8", 5340, 3780, 2400, 255, "2.4.3 Lugar de Tratamiento"},
    {Tipo::Casilla, "Check4_0", 7800, 3780, 1500, 255, "In situ", 0, "Label1_8"},
    {Tipo::Casilla, "Check4_1", 9360, 3780, 1500, 255, "Ex situ", 0, "Label1_8"},
    {Tipo::Etiqueta, "Label1_9", 240, 4200, 6000, 255, "2.4.2 Tecnología de Tratamiento"},
    {Tipo::Etiqueta, "Label1_10", 240, 4500, 2160, 255, "Incineración", 0, nullptr, Centrada},
    {Tipo::Etiqueta, "Label1_11", 2400, 4500, 2160, 255, "Landfarming", 0, nullptr, Centrada},
    {Tipo::Etiqueta, "Label1_12", 4560, 4500, 2400, 255, "Relleno de Seguridad", 0, nullptr,
     Centrada},
    {Tipo::Etiqueta, "Label1_13", 6960, 4500, 2400, 255, "Relleno Sanitario", 0, nullptr, Centrada},
    {Tipo::Etiqueta, "Label1_14", 9360, 4500, 2100, 255, "Otro", 0, nullptr, Centrada},
    {Tipo::Casilla, "Check3_0", 1200, 4770, 300, 255, "", 0, "Label1_10"},
    {Tipo::Casilla, "Check3_1", 3360, 4770, 300, 255, "", 0, "Label1_11"},
    {Tipo::Casilla, "Check3_2", 5640, 4770, 300, 255, "", 0, "Label1_12"},
    {Tipo::Casilla, "Check3_3", 8040, 4770, 300, 255, "", 0, "Label1_13"},
    {Tipo::Casilla, "Check3_4", 10290, 4770, 300, 255, "", 0, "Label1_14"},
    {Tipo::Combo, "Combo1", 240, 4770, 2000, 315,
     "Incineración|Landfarming|Relleno de Seguridad|Relleno Sanitario|Otro", 0, nullptr, Oculta},
    {Tipo::Etiqueta, "Label1_15", 240, 5220, 600, 255, "Otro"},
    {Tipo::Texto, "Text1_3", 900, 5190, 10560, 285, nullptr, 255, "Label1_15"},
    {Tipo::Etiqueta, "Label1_16", 240, 5640, 5000, 255,
     "2.4.4 N° de Registro de la Empresa Tratadora ante la VLQ"},
    {Tipo::Numero, "IntText1_0", 5340, 5610, 1800, 315, nullptr, 0, "Label1_16"},
    {Tipo::Etiqueta, "Label1_17", 240, 6060, 5000, 255, "2.4.5 Razón Soc. Empresa Trat."},
    {Tipo::Texto, "Text1_2", 5340, 6030, 6120, 285, nullptr, 255, "Label1_17"},
    {Tipo::Etiqueta, "Label1_18", 5340, 6420, 1800, 255, "In situ", 0, nullptr, Centrada},
    {Tipo::Etiqueta, "Label1_19", 7260, 6420, 1800, 255, "Ex situ", 0, nullptr, Centrada},
    {Tipo::Etiqueta, "Label1_20", 240, 6720, 5000, 255,
     "2.4.6 Cantidad de Kilos Tratados por Residuo declarado"},
    {Tipo::Numero, "IntText1_1", 5340, 6690, 1800, 315, nullptr, 3, "Label1_20"},
    {Tipo::Numero, "IntText1_2", 7260, 6690, 1800, 315, nullptr, 3, "Label1_20"},
    {Tipo::Etiqueta, "Label1_21", 240, 7140, 5000, 255, "2.4.7 Promedio Mensual"},
    {Tipo::Numero, "IntText1_3", 5340, 7110, 1800, 315, nullptr, 3, "Label1_21"},
    {Tipo::Etiqueta, "Label1_22", 7260, 7140, 600, 255, "Kg."},
};

} // namespace

// The order must match Combo1's choices and Check3_0 to Check3_4, because the three share indexes.
const QStringList& FEC23::Tecnologias() {
    static const QStringList t{QStringLiteral("Incineración"), QStringLiteral("Landfarming"),
                               QStringLiteral("Relleno de Seguridad"),
                               QStringLiteral("Relleno Sanitario"), QStringLiteral("Otro")};
    return t;
}

FEC23::FEC23(QWidget* parent)
    : PaginaResiduoE1(
          {.titulo = QStringLiteral("E1-2 Almacenamiento y Tratamiento de los Residuos"),
           .altoTwips = 8190,
           .accionAnterior = Accion::Cierra,
           .anterior = [] { return std::make_unique<FEC22>(); },
           .siguiente = [] { return std::make_unique<FEC24>(); }},
          {{kRE1, QStringLiteral("ERROR LECTURA RESIDUO"), QStringLiteral("ERROR ARCHIVO RESIDUOS"),
            true},
           {kRE2, QStringLiteral("ERROR LECTURA RESIDUO RE2"),
            QStringLiteral("ERROR ARCHIVO RESIDUOS 2"), true}},
          parent) {
    setObjectName(QStringLiteral("FEC23"));
    // Places this page's layout on the base page, so the lookups that follow can find the controls
    // by name.
    Coloca(this, kPiezas);
    // The boxes under column headings answer their line's item; the two
    // amounts of 2.4.6 are read with their columns.
    for (const char* casilla : {"Check2_0", "Check2_1"})
        Rotula(Control<QCheckBox>(this, QString::fromLatin1(casilla)),
               Control<QLabel>(this, QStringLiteral("Label1_5")));
    for (int i = 0; i < 5; ++i)
        Rotula(Control<QCheckBox>(this, QStringLiteral("Check3_%1").arg(i)),
               Control<QLabel>(this, QStringLiteral("Label1_9")));
    // The text under the boxes names the other technology: it is not the box "Otro".
    Nombra(ControlDe(this, QStringLiteral("Text1_3")),
           QStringLiteral("2.4.2 Otra Tecnología de Tratamiento"));
    // The two amounts of 2.4.6 share one caption label, so each gets a name with its column.
    Nombra(ControlDe(this, QStringLiteral("IntText1_1")),
           QStringLiteral("2.4.6 Cantidad de Kilos Tratados por Residuo declarado - In situ"));
    Nombra(ControlDe(this, QStringLiteral("IntText1_2")),
           QStringLiteral("2.4.6 Cantidad de Kilos Tratados por Residuo declarado - Ex situ"));
    // Slot 1 stays null because Text1_1 is a plain-text box held in plan. This keeps each slot
    // equal to its control number.
    QLineEdit* text1[4] = {Control<QLineEdit>(this, QStringLiteral("Text1_0")), nullptr,
                           Control<QLineEdit>(this, QStringLiteral("Text1_2")),
                           Control<QLineEdit>(this, QStringLiteral("Text1_3"))};
    auto* plan = Control<QPlainTextEdit>(this, QStringLiteral("Text1_1"));
    // IntText1_0 to IntText1_3: registry number, kilos in situ, kilos ex situ and monthly average.
    tallix::TalEdit* numero[4];
    for (int i = 0; i < 4; ++i)
        numero[i] = Control<tallix::TalEdit>(this, QStringLiteral("IntText1_%1").arg(i));
    ui::ParSiNo* res847 = ParDe(this, QStringLiteral("Check1"));
    // Item 2.4.1 stores the state of its second box, "Terceros".
    auto* tratamiento = new ui::ParSiNo(Control<QCheckBox>(this, QStringLiteral("Check2_1")),
                                        Control<QCheckBox>(this, QStringLiteral("Check2_0")),
                                        ui::ParSiNo::Regla::Alterna);
    // In situ and ex situ are separate boxes, and either or both may be ticked.
    auto* inSitu = Control<QCheckBox>(this, QStringLiteral("Check4_0"));
    auto* exSitu = Control<QCheckBox>(this, QStringLiteral("Check4_1"));
    combo1_ = Control<QComboBox>(this, QStringLiteral("Combo1"));
    for (int i = 0; i < 5; ++i) {
        QCheckBox* caja = Control<QCheckBox>(this, QStringLiteral("Check3_%1").arg(i));
        check3_.append(caja);
        // The ticked box is the chosen technology; unticking it leaves none.
        connect(caja, &QCheckBox::toggled, this, [this, i](bool marcada) {
            if (marcada)
                combo1_->setCurrentIndex(i);
            else if (combo1_->currentIndex() == i)
                combo1_->setCurrentIndex(-1);
        });
    }
    ui::GrupoExclusivo(check3_);

    campo(Campo::De(QStringLiteral("Almacen"), text1[0]).cargaRecortado().en(kRE1));
    campo(Campo::DePar(QStringLiteral("Res847"), res847).en(kRE1));
    campo(Campo::De(QStringLiteral("Plan"), plan).cargaRecortado().en(kRE1));
    campo(Campo::DePar(QStringLiteral("Tratamiento"), tratamiento).en(kRE2));
    // On load, a null or unknown text gives index -1 and leaves every box unticked. "Landfarming"
    // gives 1, ticks Check3_1, and its handler sets the combo. Every box is unticked first, so at
    // most one ends ticked. Saving stores the combo text, or an empty string when there is no
    // choice. The stored text must match Tecnologias exactly to be shown again.
    campo(Campo::Propio(
              QStringLiteral("Tecnologia"),
              [this](const db::Value& v) {
                  const qsizetype i = Tecnologias().indexOf(v.isNull() ? QString() : v.toText());
                  for (QCheckBox* caja : check3_)
                      caja->setChecked(false);
                  if (i >= 0)
                      check3_[int(i)]->setChecked(true);
              },
              [this] {
                  return db::Value(combo1_->currentIndex() < 0 ? QString()
                                                               : combo1_->currentText());
              })
              .en(kRE2));
    campo(Campo::DeCasilla(QStringLiteral("InSitu"), inSitu).en(kRE2));
    campo(Campo::DeCasilla(QStringLiteral("ExSitu"), exSitu).en(kRE2));
    // The registry number is stored with the "0" pattern and no decimals.
    campo(Campo::DeNumero(QStringLiteral("NroRegistro"), numero[0], QStringLiteral("0")).en(kRE2));
    campo(Campo::De(QStringLiteral("Empresa"), text1[2]).en(kRE2));
    campo(Campo::De(QStringLiteral("Otro"), text1[3]).en(kRE2));
    campo(Campo::DeNumero(QStringLiteral("KilosIn"), numero[1], kMiles).en(kRE2));
    campo(Campo::DeNumero(QStringLiteral("KilosEx"), numero[2], kMiles).en(kRE2));
    campo(Campo::DeNumero(QStringLiteral("Promedio"), numero[3], kMiles).en(kRE2));

    // Each check's lambda returns true when the answer is missing or wrong, and its message is
    // then shown.
    chequeo({[res847] { return !res847->contestado(); },
             QStringLiteral("DEBE RESPONDER SI o NO AL PUNTO 2.3.2")});
    chequeo({[tratamiento] { return !tratamiento->contestado(); },
             QStringLiteral("DEBE RESPONDER TRATAMIENTO PROPIO o TERCEROS")});
    chequeo({[inSitu, exSitu] { return !inSitu->isChecked() && !exSitu->isChecked(); },
             QStringLiteral("DEBE RESPONDER SI EL TRATAMIENTO ES IN-SITU o EX-SITU")});
    chequeo({[this] { return combo1_->currentIndex() < 0; },
             QStringLiteral("DEBE INDICAR LA TECNOLOGÍA DE TRATAMIENTO")});
    // Zero passes; only negative values are refused, here and in the three amount checks.
    chequeo({[n = numero[0]] { return ValorEntero(n) < 0; },
             QStringLiteral("EL NUMERO DE INSCRIPCIÓN DEL TRATADOR NO PUEDE SER NEGATIVO")});
    chequeo({[n = numero[1]] { return ValorDe(n) < db::Currency(); },
             QStringLiteral("LA CANTIDAD DE KILOS TRATADA IN SITU, NO PUEDE SER NEGATIVA")});
    chequeo({[n = numero[2]] { return ValorDe(n) < db::Currency(); },
             QStringLiteral("LA CANTIDAD DE KILOS TRATADA EX SITU, NO PUEDE SER NEGATIVA")});
    chequeo({[n = numero[3]] { return ValorDe(n) < db::Currency(); },
             QStringLiteral("LA CANTIDAD DE KILOS PROMEDIO, NO PUEDE SER NEGATIVA")});

    ui::MovimientoCampos* mov = movimiento();
    // Enter cycles storage, plan, registry, company, other technology, the three kilos boxes, and
    // back to storage. Esc steps back along the same cycle, except from the storage box.
    mov->alEnter(text1[0], plan);
    mov->alEsc(text1[0], static_cast<QWidget*>(nullptr));
    mov->alEnter(plan, numero[0]);
    mov->alEsc(plan, text1[0]);
    mov->alEnter(numero[0], text1[2]);
    mov->alEsc(numero[0], plan);
    mov->alEnter(text1[2], text1[3]);
    mov->alEsc(text1[2], numero[0]);
    mov->alEnter(text1[3], numero[1]);
    mov->alEsc(text1[3], text1[2]);
    mov->alEnter(numero[1], numero[2]);
    mov->alEsc(numero[1], text1[3]);
    mov->alEnter(numero[2], numero[3]);
    mov->alEsc(numero[2], numero[1]);
    mov->alEnter(numero[3], text1[0]);
    mov->alEsc(numero[3], numero[2]);
}

void FEC23::LimpiaCampos() {
    // Unticking after the base clear fires the toggled handlers: the box that matches Combo1 sets
    // it back to no choice.
    PaginaResiduoE1::LimpiaCampos();
    for (QCheckBox* caja : check3_)
        caja->setChecked(false);
}

} // namespace quorvel
