/*
 * Builds the E1-3 record page. It holds five descriptive texts, the professional, the holder and
 * the holder's position, and two whole numbers. All are bound to columns of the row that
 * AbreDatosRe3 opens into M().RsTrabajo. The constructor gathers the eight text controls and two
 * number boxes into the arrays the header exposes and binds them by index. It then adds the checks
 * and a ring of Enter/Esc movement. kColumnas covers only text1_[0] to text1_[5]; the holder and
 * position are bound separately to Titular and Cargo.
 */
#include "forms/waste_nonindustrial/FEC3.h"

#include "app/Module1.h"
#include "app/ModuloSQL.h"
#include "forms/waste_nonindustrial/FEC2.h"
#include "pages/Diseno.h"
#include "platform/ui/MovimientoCampos.h"
#include "tallix/TalEdit.h"

#include <QLabel>

#include <limits>

namespace quorvel {

namespace {

// Whole-number pattern for the registration number and the DNI.
const QString kPatron = QStringLiteral("###,###,##0");

const Pieza kPiezas[] = {
    {Tipo::Etiqueta, "Label2_0", 240, 660, 8000, 255, "3.1 Sistema de Manipulación", 0, nullptr,
     Negrita},
    {Tipo::Etiqueta, "Label1_0", 240, 900, 11220, 255,
     "3.1.1 Sistema de Manipulación del Residuo dentro del Establecimiento (Manipulación, "
     "Transporte y Almacenamiento)"},
    {Tipo::Multilinea, "Text1_0", 240, 1155, 11220, 645, nullptr, 0, "Label1_0"},
    {Tipo::Etiqueta, "Label1_1", 240, 1860, 8000, 255, "3.2.1 Medidas Precautorias"},
    {Tipo::Multilinea, "Text1_1", 240, 2115, 11220, 585, nullptr, 0, "Label1_1"},
    {Tipo::Etiqueta, "Label2_1", 240, 2760, 11220, 255,
     "3.2 Planes de Contingencia y Emergencia Interna", 0, nullptr, Negrita},
    {Tipo::Etiqueta, "Label1_2", 240, 3000, 11220, 255,
     "3.2.1 Memoria Descriptiva de Planes de Contingencia y Emergencia Interna"},
    {Tipo::Multilinea, "Text1_2", 240, 3255, 11220, 585, nullptr, 0, "Label1_2"},
    {Tipo::Etiqueta, "Label2_2", 240, 3900, 11220, 255,
     "3.3 Plan de Monitoreo (Residuos Sólidos, Semisólidos y Líquidos)", 0, nullptr, Negrita},
    {Tipo::Etiqueta, "Label1_3", 240, 4140, 11220, 255,
     "3.3.1 Caracterización Físico-Química del Residuo declarado, Parámetros a monitorear y "
     "Frecuencia de Monitoreo"},
    {Tipo::Multilinea, "Text1_3", 240, 4395, 11220, 585, nullptr, 0, "Label1_3"},
    {Tipo::Etiqueta, "Label2_3", 240, 5040, 11220, 255,
     "3.4 Memoria Técnica de Operación, tecnologías empleadas y Area del establecimiento ", 0,
     nullptr, Negrita},
    {Tipo::Etiqueta, "Label1_4", 240, 5280, 11220, 255,
     "3.4.1 Memoria Descriptiva Técnica de Operación, tecnologías empleadas y Area del "
     "establecimiento "},
    {Tipo::Multilinea, "Text1_4", 240, 5535, 11220, 585, nullptr, 0, "Label1_4"},
    {Tipo::Etiqueta, "Label1_5", 240, 6240, 5400, 255, "Profesional Responsable"},
    {Tipo::Texto, "Text1_5", 240, 6495, 5400, 285, nullptr, 0, "Label1_5"},
    {Tipo::Etiqueta, "Label1_6", 240, 6870, 2200, 255, "N° de Inscripción en VLQ:"},
    {Tipo::Numero, "IntText1_0", 2460, 6840, 1800, 315, nullptr, 0, "Label1_6"},
    {Tipo::Etiqueta, "Label1_7", 6000, 6240, 5460, 255, "Titular:"},
    {Tipo::Texto, "Text1_6", 6000, 6495, 5460, 285, nullptr, 0, "Label1_7"},
    {Tipo::Etiqueta, "Label1_8", 6000, 6870, 700, 255, "Cargo:"},
    {Tipo::Texto, "Text1_7", 6720, 6840, 2400, 285, nullptr, 0, "Label1_8"},
    {Tipo::Etiqueta, "Label1_9", 9240, 6870, 500, 255, "DNI:"},
    {Tipo::Numero, "IntText1_1", 9780, 6840, 1680, 315, nullptr, 0, "Label1_9"},
};

// Matched by position to Text1_0..Text1_5, so for example text1_[5], the professional's name, goes
// to Profesional; the order must follow the controls.
const char* const kColumnas[] = {"Manipulacion", "Medidas", "PlanConting",
                                 "Monitoreo",    "Memoria", "Profesional"};

// 0 or less, or beyond what the column holds.
bool NoValido(const tallix::TalEdit* numero) {
    // Read as 64 bits so a value past the 32-bit limit is caught rather than wrapped: 3000000000
    // is above 2147483647 and fails.
    const std::int64_t n = PaginaRegistro::ValorEntero(numero);
    return n <= 0 || n > std::numeric_limits<std::int32_t>::max();
}

} // namespace

FEC3::FEC3(QWidget* parent)
    : PaginaRegistro(QStringLiteral("E1-3 Descripción del Sistema de Manipulación, Proceso y Plan "
                                    "de Monitoreos "),
                     11700, 7900, QStringLiteral("LabelTitulo"), parent) {
    setObjectName(QStringLiteral("FEC3"));
    // The long title in a smaller size, so that it fits the band.
    QFont letra = Titulo()->font();
    // A 14-point size for the title.
    letra.setPointSizeF(14);
    Titulo()->setFont(letra);
    Coloca(this, kPiezas);
    // Looked up as plain QWidget because Text1_0..Text1_4 are multi-line pieces and
    // Text1_5..Text1_7 single-line ones.
    for (int i = 0; i < 8; ++i)
        text1_[i] = ControlDe(this, QStringLiteral("Text1_%1").arg(i));
    for (int i = 0; i < 2; ++i)
        intText1_[i] = Control<tallix::TalEdit>(this, QStringLiteral("IntText1_%1").arg(i));

    configura({.abre = &AbreDatosRe3, .registro = &M().RsTrabajo, .siFalta = SiFalta::Alta});
    // Texts trimmed, the empty ones stored empty.
    for (int i = 0; i < 6; ++i)
        campo(Campo::De(QLatin1String(kColumnas[i]), text1_[i]));
    // Registration number and DNI share the whole-number pattern.
    campo(Campo::DeNumero(QStringLiteral("InscVlq"), intText1_[0], kPatron));
    campo(Campo::De(QStringLiteral("Titular"), text1_[6]));
    campo(Campo::De(QStringLiteral("Cargo"), text1_[7]));
    campo(Campo::DeNumero(QStringLiteral("DNI"), intText1_[1], kPatron));

    // The numbers before the names; the focus stays where it was.
    chequeo({[this] { return NoValido(intText1_[0]); },
             QStringLiteral("DEBE INGRESAR UN NÚMERO DE INSCRIPCIÓN VLQ VÁLIDO, NO PUEDE SER "
                            "NEGATIVO o CERO")});
    // The DNI follows the same rule as the registration number: above zero and within 32 bits.
    chequeo(
        {[this] { return NoValido(intText1_[1]); },
         QStringLiteral("DEBE INGRESAR UN NÚMERO DE DNI VÁLIDO, NO PUEDE SER NEGATIVO o CERO")});
    // Only the professional, holder and position are required; the five descriptions have no check
    // and may be saved empty.
    chequeo({[this] { return EnBlanco(text1_[5]); },
             QStringLiteral("DEBE INGRESAR EL NOMBRE DEL PROFESIONAL RESPONSABLE")});
    chequeo({[this] { return EnBlanco(text1_[6]); },
             QStringLiteral("DEBE INGRESAR EL NOMBRE DEL TITULAR")});
    chequeo({[this] { return EnBlanco(text1_[7]); },
             QStringLiteral("DEBE INGRESAR EL CARGO DEL TITULAR")});

    // Both buttons save first. Button 0 then opens FEC2, and button 1 has no next page.
    boton(0, QStringLiteral("<< Anterior"), Accion::Graba, [] { return std::make_unique<FEC2>(); });
    boton(1, QStringLiteral("Terminar"), Accion::Graba);

    // Enter runs down the page, the multi-line texts included, and from the
    // DNI back to the first text; Esc goes back, not from the first text.
    const QList<QWidget*> orden{text1_[0], text1_[1],    text1_[2], text1_[3], text1_[4],
                                text1_[5], intText1_[0], text1_[6], text1_[7], intText1_[1]};
    ui::MovimientoCampos* mov = movimiento();
    for (qsizetype i = 0; i < orden.size(); ++i) {
        // The modulo wraps the last box, the DNI at index 9, to index 0, since (9 + 1) % 10 = 0.
        // Esc from index 0 has no target.
        mov->alEnter(orden[i], orden[(i + 1) % orden.size()]);
        mov->alEsc(orden[i], i == 0 ? nullptr : orden[i - 1]);
    }
}

} // namespace quorvel
