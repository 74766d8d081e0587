/*
 * Builds the B-2 staff page from a layout table and binds its nine whole-number boxes to the
 * establishment's BPersonal row through kCampos. The checks tie the boxes together: the total must
 * be positive, administrative plus operators must equal the total, and the six shift boxes must
 * equal the operators. The second and third checks name a box that takes the focus when they fail.
 * Both buttons save before moving to B-1 or B-3.
 */
#include "forms/categorization/FB2.h"

#include "app/Module1.h"
#include "app/ModuloSQL.h"
#include "forms/categorization/FB1.h"
#include "forms/categorization/FB3.h"
#include "pages/Diseno.h"
#include "platform/ui/MovimientoCampos.h"
#include "tallix/TalEdit.h"

namespace quorvel {

namespace {

// Page size handed to PaginaRegistro. The last shift row ends at 3270 + 315 = 3585.
constexpr int Ancho = 9000;
constexpr int Alto = 4700;
constexpr int AnchoCaja = 1455, AltoCaja = 315;

// Shift rows: the caption of the row, then a male and a female box.
constexpr int XTurno = 240, XMas = 1440, XCajaMas = 2880, XFem = 4680, XCajaFem = 6120;

// Pieces in the same form as B-1's table. Their numeric boxes carry 0, which matches the pattern
// with no decimals.
const Pieza kPiezas[] = {
    {Tipo::Etiqueta, "Label1_0", 120, 720, 6000, 255, "2.1 Cantidad de Personal", 0, nullptr,
     Negrita},
    {Tipo::Etiqueta, "Label1_1", 240, 1110, 2550, 255, "2.1.1. Personal Total"},
    {Tipo::Numero, "IntText1_0", XCajaMas, 1080, AnchoCaja, AltoCaja, nullptr, 0, "Label1_1"},
    {Tipo::Etiqueta, "Label1_2", 4500, 1110, 4400, 255,
     "Incluye: operarios, administrativos, jerárquicos, etc."},
    {Tipo::Etiqueta, "Label1_3", 240, 1530, 2550, 255, "2.1.2 Administrativos"},
    {Tipo::Numero, "IntText1_1", XCajaMas, 1500, AnchoCaja, AltoCaja, nullptr, 0, "Label1_3"},
    {Tipo::Etiqueta, "Label1_4", XFem, 1530, 1400, 255, "2.1.3 Operarios"},
    {Tipo::Numero, "IntText1_2", XCajaFem, 1500, AnchoCaja, AltoCaja, nullptr, 0, "Label1_4"},

    {Tipo::Etiqueta, "Label1_5", 120, 2040, 6000, 255, "2.2 Operarios por Turno", 0, nullptr,
     Negrita},
    {Tipo::Etiqueta, "Label2_0", XTurno, 2460, 1100, 255, "Mañana", 0, nullptr, Negrita},
    {Tipo::Etiqueta, "Label1_6", XMas, 2460, 1400, 255, "2.2.1 Masculinos"},
    {Tipo::Numero, "IntText1_3", XCajaMas, 2430, AnchoCaja, AltoCaja, nullptr, 0, "Label1_6"},
    {Tipo::Etiqueta, "Label1_7", XFem, 2460, 1400, 255, "2.2.2 Femeninos"},
    {Tipo::Numero, "IntText1_4", XCajaFem, 2430, AnchoCaja, AltoCaja, nullptr, 0, "Label1_7"},
    {Tipo::Etiqueta, "Label2_1", XTurno, 2880, 1100, 255, "Tarde", 0, nullptr, Negrita},
    {Tipo::Etiqueta, "Label1_8", XMas, 2880, 1400, 255, "2.2.3 Masculinos"},
    {Tipo::Numero, "IntText1_5", XCajaMas, 2850, AnchoCaja, AltoCaja, nullptr, 0, "Label1_8"},
    {Tipo::Etiqueta, "Label1_9", XFem, 2880, 1400, 255, "2.2.4 Femeninos"},
    {Tipo::Numero, "IntText1_6", XCajaFem, 2850, AnchoCaja, AltoCaja, nullptr, 0, "Label1_9"},
    {Tipo::Etiqueta, "Label2_2", XTurno, 3300, 1100, 255, "Noche", 0, nullptr, Negrita},
    {Tipo::Etiqueta, "Label1_10", XMas, 3300, 1400, 255, "2.2.5 Masculinos"},
    {Tipo::Numero, "IntText1_7", XCajaMas, 3270, AnchoCaja, AltoCaja, nullptr, 0, "Label1_10"},
    {Tipo::Etiqueta, "Label1_11", XFem, 3300, 1400, 255, "2.2.6 Femeninos"},
    {Tipo::Numero, "IntText1_8", XCajaFem, 3270, AnchoCaja, AltoCaja, nullptr, 0, "Label1_11"},
};

// The columns in the order they are written, each with its box.
const struct {
    // The BPersonal column written from this entry.
    const char* columna;
    // Index into intText1_: on screen, male boxes are 3, 5 and 7 and female boxes are 4, 6 and 8,
    // alternating by shift.
    int caja;
} kCampos[9] = {{"PersTotal", 0}, {"Adm", 1},     {"Oper", 2},    {"OperMasM", 3}, {"OperMasT", 5},
                {"OperMasN", 7},  {"OperFeM", 4}, {"OperFeT", 6}, {"OperFeN", 8}};

// Digit grouping with no decimals, shared by all nine fields.
const QString kPatron = QStringLiteral("###,###,##0");

} // namespace

FB2::FB2(QWidget* parent)
    : PaginaRegistro(QStringLiteral("B-2 Datos del Personal"), Ancho, Alto,
                     QStringLiteral("LabelTitulo"), parent) {
    setObjectName(QStringLiteral("FB2"));
    Coloca(this, kPiezas);
    for (int i = 0; i < 9; ++i)
        intText1_[i] = Control<tallix::TalEdit>(this, QStringLiteral("IntText1_%1").arg(i));

    // A missing BPersonal row is not added here. SiFalta::Fatal reports it with this message.
    configura({&AbreBPersonal, &M().RsBPersonal, SiFalta::Fatal,
               QStringLiteral("ERROR, BASE DE DATOS BPersonal")});
    for (const auto& c : kCampos)
        campo(Campo::DeNumero(QLatin1String(c.columna), intText1_[c.caja], kPatron));

    // Whole values; only the first check leaves the focus where it is.
    auto entero = [this](int i) { return ValorEntero(intText1_[i]); };
    chequeo({[entero] { return entero(0) <= 0; },
             QStringLiteral("EL PERSONAL TOTAL NO PUEDE SER CERO O NEGATIVO")});
    // For example, 10 administrative + 40 operators passes only with a total of 50. On failure the
    // focus goes to the total box.
    chequeo({[entero] { return entero(1) + entero(2) != entero(0); },
             QStringLiteral("LA SUMA DE LOS ADMINISTRATIVOS Y LOS OPERARIOS, NO COINCIDEN CON EL "
                            "PERSONAL TOTAL"),
             intText1_[0]});
    chequeo({[entero] {
                 // The sum is kept in 64 bits, so six large counts cannot overflow it.
                 std::int64_t turnos = 0;
                 // Boxes 3 to 8 inclusive are the six shift boxes, three male and three female.
                 for (int i = 3; i <= 8; ++i)
                     turnos += entero(i);
                 // For example, 10 + 5 + 8 + 4 + 7 + 6 = 40 must equal the operators box. On
                 // failure the focus goes to that box.
                 return turnos != entero(2);
             },
             QStringLiteral("LA SUMA DE LOS OPERARIOS POR TURNO, NO COINCIDE CON EL TOTAL DE "
                            "OPERARIOS"),
             intText1_[2]});

    // Enter runs through the shift grid row by row and from the last box
    // back to the total.
    ordenCampos(QList<QWidget*>(intText1_, intText1_ + 9), true);
    movimiento()->alEnter(intText1_[8], intText1_[0]);

    // Both buttons save first, then open B-1 or B-3.
    boton(0, QStringLiteral("<< Anterior"), Accion::Graba, [] { return std::make_unique<FB1>(); });
    boton(1, QStringLiteral("Siguiente >>"), Accion::Graba, [] { return std::make_unique<FB3>(); });
}

} // namespace quorvel
