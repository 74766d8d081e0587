/*
 * Page "Información Técnica" of the categorization records the waste risks and the liquid and
 * gaseous types through AbreBRiesgos into M().RsTrabajo. The constructor places the widgets from
 * kPiezas and collects the ten risk boxes and the two groups of three type boxes. It then declares
 * to PaginaRegistro the table, one field per risk column plus one per type group, two checks and
 * two buttons. Both buttons save before going to FB9 or FB10. LimpiaCampos adds unticking the risk
 * boxes to the base clearing.
 */
#include "forms/categorization/FArticulo9.h"

#include "app/Module1.h"
#include "app/ModuloSQL.h"
#include "forms/categorization/FB10.h"
#include "forms/categorization/FB9.h"
#include "pages/Diseno.h"
#include "platform/ui/ParSiNo.h"

#include <QCheckBox>

#include <algorithm>

namespace quorvel {

namespace {

constexpr int Ancho = 6420;
constexpr int Alto = 5460;

const Pieza kPiezas[] = {
    {Tipo::Marco, "Shape1", 120, 720, 6180, 1980},
    {Tipo::Etiqueta, "Label1_1", 120, 720, 6180, 255, "Seleccionar Riesgo de Residuos", 0, nullptr,
     BandaNegra | Centrada},
    {Tipo::Casilla, "Check1_0", 240, 1035, 2900, 255, "Inflamables"},
    {Tipo::Casilla, "Check1_1", 240, 1350, 2900, 255, "Alta Reacción Química"},
    {Tipo::Casilla, "Check1_2", 240, 1665, 2900, 255, "Teratogénicas"},
    {Tipo::Casilla, "Check1_3", 240, 1980, 2900, 255, "Carcinogénicas"},
    {Tipo::Casilla, "Check1_4", 240, 2295, 2900, 255, "Tóxicas"},
    {Tipo::Casilla, "Check1_5", 3300, 1035, 2900, 255, "Corrosivas"},
    {Tipo::Casilla, "Check1_6", 3300, 1350, 2900, 255, "Infecciosas"},
    {Tipo::Casilla, "Check1_7", 3300, 1665, 2900, 255, "Mutagénicas"},
    {Tipo::Casilla, "Check1_8", 3300, 1980, 2900, 255, "Residuos Especiales"},
    {Tipo::Casilla, "Check1_9", 3300, 2295, 2900, 255, "Radioactivas"},
    {Tipo::Marco, "Shape2", 120, 2880, 3000, 1320},
    {Tipo::Etiqueta, "Label1_0", 120, 2880, 3000, 255, "Seleccionar Tipo Liquidos", 0, nullptr,
     BandaNegra | Centrada},
    {Tipo::Casilla, "Check2_0", 360, 3195, 2000, 255, "Tipo 0", 0, "Label1_0"},
    {Tipo::Casilla, "Check2_1", 360, 3510, 2000, 255, "Tipo 1", 0, "Label1_0"},
    {Tipo::Casilla, "Check2_2", 360, 3825, 2000, 255, "Tipo 2", 0, "Label1_0"},
    {Tipo::Marco, "Shape3", 3300, 2880, 3000, 1320},
    {Tipo::Etiqueta, "Label1_50", 3300, 2880, 3000, 255, "Seleccionar Tipo Gaseoso", 0, nullptr,
     BandaNegra | Centrada},
    {Tipo::Casilla, "Check3_0", 3540, 3195, 2000, 255, "Tipo 0", 0, "Label1_50"},
    {Tipo::Casilla, "Check3_1", 3540, 3510, 2000, 255, "Tipo 1", 0, "Label1_50"},
    {Tipo::Casilla, "Check3_2", 3540, 3825, 2000, 255, "Tipo 2", 0, "Label1_50"},
};

// Column names in the order of Check1_0 to Check1_9, so kRiesgos[i] is the column of Check1(i).
const char* const kRiesgos[] = {"Inflamable", "RQuimica",   "Teratog", "Carcinog",  "Toxicas",
                                "Corrosiva",  "Infecciosa", "Mutag",   "REspecial", "Radioactiva"};

// True when no box of the group is ticked, which includes an empty group.
bool NingunaMarcada(const QList<QCheckBox*>& grupo) {
    return std::none_of(grupo.begin(), grupo.end(), [](QCheckBox* c) { return c->isChecked(); });
}

} // namespace

FArticulo9::FArticulo9(QWidget* parent)
    : PaginaRegistro(QStringLiteral("Información Técnica"), Ancho, Alto,
                     QStringLiteral("LabelTitulo_0"), parent) {
    setObjectName(QStringLiteral("FArticulo9"));
    Coloca(this, kPiezas);
    for (int i = 0; i < 10; ++i)
        check1_.append(Control<QCheckBox>(this, QStringLiteral("Check1_%1").arg(i)));
    for (int i = 0; i < 3; ++i) {
        check2_.append(Control<QCheckBox>(this, QStringLiteral("Check2_%1").arg(i)));
        check3_.append(Control<QCheckBox>(this, QStringLiteral("Check3_%1").arg(i)));
    }
    // Each type group keeps at most one box ticked; the risks are independent.
    ui::GrupoExclusivo(check2_);
    ui::GrupoExclusivo(check3_);

    // The page's record is the one AbreBRiesgos opens in the shared M().RsTrabajo.
    tabla({.abre = &AbreBRiesgos,
           .registro = &M().RsTrabajo,
           .siFalta = SiFalta::Cierra,
           .mensaje =
               QStringLiteral("ERROR LECTURA RIESGOS DE RESIDUOS (Aplicación del Articulo 9)")});
    // A risk box is ticked for a stored 1 and written 1 when ticked, else 0.
    for (int i = 0; i < 10; ++i) {
        QCheckBox* caja = check1_[i];
        campo(Campo::Propio(
            QLatin1String(kRiesgos[i]),
            [caja](const db::Value& v) { caja->setChecked(!v.isNull() && v.toLong() == 1); },
            [caja] { return db::Value(caja->isChecked() ? 1 : 0); }));
    }
    // Each type column is bound to its exclusive group as a single field.
    campo(Campo::DeGrupo(QStringLiteral("TipoLiquido"), check2_));
    campo(Campo::DeGrupo(QStringLiteral("TipoGaseoso"), check3_));

    // Each check pairs a predicate, true when no type of the group is ticked, with the message
    // naming that group.
    chequeo({[this] { return NingunaMarcada(check2_); },
             QStringLiteral("DEBE SELECCIONAR UN TIPO DE LIQUIDOS")});
    chequeo({[this] { return NingunaMarcada(check3_); },
             QStringLiteral("DEBE SELECCIONAR UN TIPO DE GASEOSO")});

    // Both buttons use Accion::Graba before their factory builds the next page: FB9 back, FB10
    // forward.
    boton(0, QStringLiteral("<< Anterior"), Accion::Graba, [] { return std::make_unique<FB9>(); });
    boton(1, QStringLiteral("Siguiente >>"), Accion::Graba,
          [] { return std::make_unique<FB10>(); });
}

void FArticulo9::LimpiaCampos() {
    PaginaRegistro::LimpiaCampos();
    // std::as_const keeps the range loop from detaching the QList.
    for (QCheckBox* c : std::as_const(check1_))
        c->setChecked(false);
}

} // namespace quorvel
