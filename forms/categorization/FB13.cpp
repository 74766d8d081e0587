/*
 * Builds the B-13 page from a layout table in three framed sections, then binds sixteen texts and
 * six yes/no pairs to the optional BProfesional row. kTextos, kBanderas and kMensajes are indexed
 * like Text1_i and Check(i+1). Adding a field therefore means an entry in the piece table, an
 * entry at the matching index in its array, and raising the hard-coded loop counts. Each pair must
 * be answered when the page saves through the base Graba. The override lets a page with no row and
 * no surname through with no check and no write.
 */
#include "forms/categorization/FB13.h"

#include "app/Module1.h"
#include "app/ModuloSQL.h"
#include "forms/categorization/FB12.h"
#include "forms/categorization/FB14.h"
#include "pages/Diseno.h"
#include "platform/ui/MovimientoCampos.h"
#include "platform/ui/ParSiNo.h"

#include <QLabel>
#include <QLineEdit>
#include <QPalette>

namespace quorvel {

namespace {

// Page size handed to PaginaRegistro. The three frames fit inside it: the last one ends at 5340 +
// 1560 = 6900.
constexpr int Ancho = 9615;
constexpr int Alto = 8040;

// Captions stand right-aligned to the left of their boxes, in two columns.
constexpr int XRotuloIzq = 120;
// Left-column captions span 120 to 2370, and their boxes start at 2460.
constexpr int AnchoRotuloIzq = 2250;
constexpr int XCajaIzq = 2460;
// Right-column captions span 4620 to 6990, and their boxes start at 7080.
constexpr int XRotuloDer = 4620;
constexpr int AnchoRotuloDer = 2370;
constexpr int XCajaDer = 7080;
constexpr int AnchoCaja = 2100;
// Width of the short boxes: document type and number, street number, and postcode.
constexpr int AnchoCajaCorta = 1200;

// Each piece gives its kind, object name, x, y, width, height, caption, a number and the label it
// answers to. For Texto pieces the number is 80, 70, 10 or 200, varying with the field. Every
// Label1_ caption is right-aligned by the constructor, while the Label2_ headings are not.
const Pieza kPiezas[] = {
    // 13.1
    {Tipo::Marco, "Shape1", 60, 660, 9495, 2520},
    {Tipo::Etiqueta, "Label2_0", 120, 700, 5000, 255, "13.1 Datos del Profesional Responsable", 0,
     nullptr, Negrita},
    {Tipo::Etiqueta, "Label1_0", XRotuloIzq, 1035, AnchoRotuloIzq, 255, "13.1.1 Apellido"},
    {Tipo::Texto, "Text1_0", XCajaIzq, 1020, AnchoCaja, 285, nullptr, 80, "Label1_0"},
    {Tipo::Etiqueta, "Label1_1", XRotuloDer, 1035, AnchoRotuloDer, 255, "13.1.2 Nombres"},
    {Tipo::Texto, "Text1_1", XCajaDer, 1020, AnchoCaja, 285, nullptr, 80, "Label1_1"},
    {Tipo::Etiqueta, "Label1_2", XRotuloIzq, 1455, AnchoRotuloIzq, 255, "13.1.3 Profesión"},
    {Tipo::Texto, "Text1_2", XCajaIzq, 1440, AnchoCaja, 285, nullptr, 80, "Label1_2"},
    {Tipo::Etiqueta, "Label1_3", XRotuloDer, 1455, AnchoRotuloDer, 255, "13.1.4 Título"},
    {Tipo::Texto, "Text1_3", XCajaDer, 1440, AnchoCaja, 285, nullptr, 80, "Label1_3"},
    {Tipo::Etiqueta, "Label1_4", XRotuloIzq, 1875, AnchoRotuloIzq, 255, "13.1.5 Tipo de Documento"},
    {Tipo::Texto, "Text1_4", XCajaIzq, 1860, AnchoCajaCorta, 285, nullptr, 10, "Label1_4"},
    {Tipo::Etiqueta, "Label1_5", XRotuloDer, 1875, AnchoRotuloDer, 255, "13.1.6 Número"},
    {Tipo::Texto, "Text1_5", XCajaDer, 1860, AnchoCajaCorta, 285, nullptr, 10, "Label1_5"},
    {Tipo::Etiqueta, "Label1_6", XRotuloIzq, 2295, AnchoRotuloIzq, 255,
     "13.1.7 Matricula Profesional"},
    {Tipo::Texto, "Text1_6", XCajaIzq, 2280, AnchoCaja, 285, nullptr, 80, "Label1_6"},
    {Tipo::Etiqueta, "Label1_7", XRotuloDer, 2295, AnchoRotuloDer, 255,
     "13.1.8 Categoría Profesional"},
    {Tipo::Texto, "Text1_7", XCajaDer, 2280, AnchoCaja, 285, nullptr, 80, "Label1_7"},
    {Tipo::Etiqueta, "Label1_8", XRotuloIzq, 2715, AnchoRotuloIzq, 255,
     "13.1.9 Inscripto en V.L.Q."},
    {Tipo::Par, "Check1", XCajaIzq, 2715, 690, 255, "Si|No", 0, "Label1_8"},
    {Tipo::Etiqueta, "Label1_9", XRotuloDer, 2715, AnchoRotuloDer, 255,
     "13.1.10 Número de Inscripto"},
    {Tipo::Texto, "Text1_8", XCajaDer, 2700, AnchoCaja, 285, nullptr, 80, "Label1_9"},
    // 13.2
    {Tipo::Marco, "Shape2", 60, 3270, 9495, 1980},
    {Tipo::Etiqueta, "Label2_1", 120, 3310, 5000, 255, "13.2 Domicilio del Profesional Responsable",
     0, nullptr, Negrita},
    {Tipo::Etiqueta, "Label1_10", XRotuloIzq, 3645, AnchoRotuloIzq, 255, "13.2.1 Calle"},
    {Tipo::Texto, "Text1_9", XCajaIzq, 3630, AnchoCaja, 285, nullptr, 80, "Label1_10"},
    {Tipo::Etiqueta, "Label1_11", XRotuloDer, 3645, AnchoRotuloDer, 255, "13.2.2 N°"},
    {Tipo::Texto, "Text1_10", XCajaDer, 3630, AnchoCajaCorta, 285, nullptr, 10, "Label1_11"},
    {Tipo::Etiqueta, "Label1_12", XRotuloIzq, 4065, AnchoRotuloIzq, 255, "13.2.3 Tel./Fax"},
    {Tipo::Texto, "Text1_11", XCajaIzq, 4050, AnchoCaja, 285, nullptr, 70, "Label1_12"},
    {Tipo::Etiqueta, "Label1_13", XRotuloDer, 4065, AnchoRotuloDer, 255, "13.2.4 E-mail"},
    {Tipo::Texto, "Text1_12", XCajaDer, 4050, AnchoCaja, 285, nullptr, 200, "Label1_13"},
    {Tipo::Etiqueta, "Label1_14", XRotuloIzq, 4485, AnchoRotuloIzq, 255, "13.2.5 Localidad"},
    {Tipo::Texto, "Text1_13", XCajaIzq, 4470, AnchoCaja, 285, nullptr, 80, "Label1_14"},
    {Tipo::Etiqueta, "Label1_15", XRotuloDer, 4485, AnchoRotuloDer, 255, "13.2.6 Partido"},
    {Tipo::Texto, "Text1_14", XCajaDer, 4470, AnchoCaja, 285, nullptr, 80, "Label1_15"},
    {Tipo::Etiqueta, "Label1_16", XRotuloIzq, 4875, AnchoRotuloIzq, 255, "13.2.7 C.P."},
    {Tipo::Texto, "Text1_15", XCajaIzq, 4860, AnchoCajaCorta, 285, nullptr, 10, "Label1_16"},
    // 13.3: 13.3.1, 13.3.3 and 13.3.5 on the left, 13.3.2 and 13.3.4 on the right.
    {Tipo::Marco, "Shape3", 60, 5340, 9495, 1560},
    {Tipo::Etiqueta, "Label2_2", 120, 5380, 5000, 255, "13.3 Declaraciones realizadas", 0, nullptr,
     Negrita},
    {Tipo::Etiqueta, "Label1_17", XRotuloIzq, 5715, AnchoRotuloIzq + 600, 255,
     "13.3.1 Efluentes Gaseosos"},
    {Tipo::Par, "Check2", XCajaIzq + 600, 5715, 690, 255, "Si|No", 0, "Label1_17"},
    {Tipo::Etiqueta, "Label1_18", 4500, 5715, 3480, 255, "13.3.2 Categorización"},
    {Tipo::Par, "Check3", 8100, 5715, 690, 255, "Si|No", 0, "Label1_18"},
    {Tipo::Etiqueta, "Label1_19", XRotuloIzq, 6075, AnchoRotuloIzq + 600, 255,
     "13.3.3 Residuos Especiales"},
    {Tipo::Par, "Check4", XCajaIzq + 600, 6075, 690, 255, "Si|No", 0, "Label1_19"},
    {Tipo::Etiqueta, "Label1_20", 4500, 6075, 3480, 255, "13.3.4 Aparatos Sometidos a Presión"},
    {Tipo::Par, "Check5", 8100, 6075, 690, 255, "Si|No", 0, "Label1_20"},
    {Tipo::Etiqueta, "Label1_21", XRotuloIzq, 6435, AnchoRotuloIzq + 600, 255,
     "13.3.5 Impácto Ambiental"},
    {Tipo::Par, "Check6", XCajaIzq + 600, 6435, 690, 255, "Si|No", 0, "Label1_21"},
};

// The column of each Text1_i box, by index: Text1_8 is NroInscripto and Text1_9 starts the
// address.
const char* const kTextos[] = {"Apellido",     "Nombre",       "Profesion", "Titulo",
                               "TipoDocu",     "NroDocumento", "MatProf",   "CatProf",
                               "NroInscripto", "Calle",        "NRO",       "Telefono",
                               "EMail",        "Localidad",    "Partido",   "CP"};

// The column of each pair: index 0 is Check1 (13.1.9), and indices 1 to 5 are Check2 to Check6 of
// section 13.3.
const char* const kBanderas[] = {"InscVlq", "EfGas", "Categ", "ResEsp", "ASP", "ImpAmb"};

// The message of an unanswered pair, indexed like kBanderas.
const char* const kMensajes[] = {
    "DEBE INDICAR SI ESTA INSCRIPTO EN LA V.L.Q.",
    "DEBE INDICAR SI PRESENTÓ DECLARACIÓN DE EFLUENTES GASEOSOS",
    "DEBE INDICAR SI PRESENTÓ DECLARACIÓN DE CATEGORIZACIÓN",
    "DEBE INDICAR SI PRESENTÓ DECLARACIÓN DE RESIDUOS ESPECIALES",
    "DEBE INDICAR SI PRESENTÓ DECLARACIÓN DE APARATOS SOMETIDOS A PRESIÓN",
    "DEBE INDICAR SI PRESENTÓ DECLARACIÓN DE IMPÁCTO AMBIENTAL",
};

} // namespace

FB13::FB13(QWidget* parent)
    : PaginaRegistro(QStringLiteral("B-13 Profesional Responsable"), Ancho, Alto,
                     QStringLiteral("LabelTitulo"), parent) {
    setObjectName(QStringLiteral("FB13"));
    Coloca(this, kPiezas);
    // All sixteen texts get the button colour as their background.
    for (int i = 0; i < 16; ++i) {
        text1_[i] = Control<QLineEdit>(this, QStringLiteral("Text1_%1").arg(i));
        QPalette gris = text1_[i]->palette();
        gris.setColor(QPalette::Base, gris.color(QPalette::Button));
        text1_[i]->setPalette(gris);
    }
    // Label1_0 to Label1_21 are exactly the twenty-two captions in the table. They are
    // right-aligned so that each caption ends next to its box.
    for (int i = 0; i < 22; ++i)
        Control<QLabel>(this, QStringLiteral("Label1_%1").arg(i))
            ->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    // check_[n] holds Check(n+1), so the Check accessor subtracts one.
    for (int n = 0; n < 6; ++n)
        check_[n] = ParDe(this, QStringLiteral("Check%1").arg(n + 1));

    // The row is optional: a missing one opens the page empty (ModoAlta -1).
    tabla({.abre = &AbreBProfesional, .registro = &M().RsTrabajo, .siFalta = SiFalta::Alta});
    // Columns in the order a save writes them; the surname and the given
    // names trimmed, every other text exactly as typed. A flag shows "No"
    // for 0 and "Si" for any other value or an empty column.
    auto texto = [this](int i) {
        // Only Apellido and Nombre (indices 0 and 1) are trimmed before being stored.
        campo(Campo::De(QLatin1String(kTextos[i]), text1_[i],
                        i < 2 ? GuardaTexto::Recortado : GuardaTexto::ComoEsta));
    };
    for (int i = 0; i < 8; ++i)
        texto(i);
    // The V.L.Q. flag sits between the professional data and the number of inscription. That is
    // its screen position, between 13.1.9 and 13.1.10.
    campo(Campo::DePar(QLatin1String(kBanderas[0]), check_[0]));
    for (int i = 8; i < 16; ++i)
        texto(i);
    // The five declarations of 13.3 follow the address texts.
    for (int n = 1; n < 6; ++n)
        campo(Campo::DePar(QLatin1String(kBanderas[n]), check_[n]));

    // Pairs in order; the focus stays where it is.
    for (int n = 0; n < 6; ++n) {
        ui::ParSiNo* par = check_[n];
        // No focus box is given, so a failed check leaves the focus where it is.
        chequeo({[par] { return !par->contestado(); }, QString::fromUtf8(kMensajes[n])});
    }

    // Both buttons save first, then move to B-12 or B-14.
    boton(0, QStringLiteral("<< Anterior"), Accion::Graba, [] { return std::make_unique<FB12>(); });
    boton(1, QStringLiteral("Siguiente >>"), Accion::Graba,
          [] { return std::make_unique<FB14>(); });

    // Enter and Esc run along the sixteen texts only; Enter in the last one
    // goes back to the first.
    ordenCampos(QList<QWidget*>(text1_, text1_ + 16), true);
    // Enter in the postcode box wraps back to the surname.
    movimiento()->alEnter(text1_[15], text1_[0]);
}

// A surname is what makes the page filled: with no row yet and no surname,
// the page leaves without checking or writing anything.
PaginaRegistro::Resultado FB13::Graba() {
    // This skips only when both conditions hold, so an existing row is always checked and saved.
    // For example, with no row and only Text1_1 filled in, nothing is written and that name is not
    // kept.
    if (M().ModoAlta == -1 && EnBlanco(text1_[0]))
        return Resultado::Grabado;
    // The base Graba runs the six pair checks and then writes the row, adding it when none exists.
    return PaginaRegistro::Graba();
}

} // namespace quorvel
