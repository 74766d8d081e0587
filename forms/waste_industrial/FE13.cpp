/*
 * Edits one residue page of form E between FE12 and FE14: the discharge point, transitory storage,
 * use as an input by another process and who receives it, own or third-party treatment, the
 * authorized operator, and in situ or ex situ. Each control is bound to one column of the
 * residue's record through campo, and PaginaResiduo does the loading and saving. The operator's
 * registration number and name live in two boxes but share one Operador column: ComponeOperador
 * joins them on saving and SeparaOperador splits them on loading.
 */
#include "forms/waste_industrial/FE13.h"

#include "forms/waste_industrial/FE11.h"
#include "forms/waste_industrial/FE12.h"
#include "forms/waste_industrial/FE14.h"
#include "pages/Diseno.h"
#include "platform/ui/Formato.h"
#include "platform/ui/MovimientoCampos.h"
#include "platform/ui/ParSiNo.h"
#include "tallix/TalEdit.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QPlainTextEdit>

namespace quorvel {

namespace {

// Check1 to Check3 are yes/no pairs with empty captions; the SI and NO labels above them head
// their two columns.
const Pieza kPiezas[] = {
    {Tipo::Etiqueta, "Label1_0", 240, 1080, 3000, 255, "1.5 Punto de Vertido", 0, nullptr,
     Encabezado},
    {Tipo::Texto, "Text1_0", 3360, 1050, 8100, 285, nullptr, 80, "Label1_0"},
    {Tipo::Etiqueta, "Label1_1", 240, 1500, 3000, 255, "1.6 Almacenamiento Transitorio"},
    {Tipo::Multilinea, "Text1_1", 3360, 1470, 8100, 900, nullptr, 0, "Label1_1"},
    {Tipo::Etiqueta, "Label1_2", 3360, 2520, 600, 255, "SI", 0, nullptr, Centrada},
    {Tipo::Etiqueta, "Label1_3", 3960, 2520, 600, 255, "NO", 0, nullptr, Centrada},
    {Tipo::Etiqueta, "Label1_4", 240, 2820, 3000, 255, "1.7 Insumo por Otro Proceso"},
    {Tipo::Par, "Check1", 3540, 2820, 600, 255, "|", 0, "Label1_4", Alterno},
    {Tipo::Etiqueta, "Label1_5", 240, 3240, 3000, 255, "Nombre de quien lo recibe"},
    {Tipo::Texto, "Text1_2", 3360, 3210, 8100, 285, nullptr, 80, "Label1_5"},
    {Tipo::Etiqueta, "Label1_6", 240, 3720, 1500, 255, "Tratamiento"},
    {Tipo::Etiqueta, "Label1_7", 1800, 3720, 1500, 255, "Propio"},
    {Tipo::Par, "Check2", 3540, 3720, 600, 255, "|", 0, "Label1_7", Alterno},
    {Tipo::Etiqueta, "Label1_8", 1800, 4080, 1500, 255, "Por Terceros"},
    {Tipo::Par, "Check3", 3540, 4080, 600, 255, "|", 0, "Label1_8", Alterno},
    {Tipo::Etiqueta, "Label1_9", 240, 4560, 6000, 255,
     "N° de Inscripción y Nombre del Operador Autorizado"},
    {Tipo::Numero, "IntText1_0", 240, 4860, 1500, 315, "0", 0, "Label1_9"},
    {Tipo::Texto, "Text1_3", 1860, 4875, 9600, 285, nullptr, 200, "Label1_9"},
    {Tipo::Casilla, "Check4_0", 240, 5400, 1500, 255, "In situ"},
    {Tipo::Casilla, "Check4_1", 1860, 5400, 1500, 255, "Ex situ"},
};

} // namespace

// Joins the number and name with " - ", so 123 and " OPERADOR SUR " give "123 - OPERADOR SUR". A
// zero number with a blank name trims to "0 -" and is stored as a single space instead.
QString FE13::ComponeOperador(qint64 numero, const QString& nombre) {
    const QString texto = ui::FormatoEntero(numero, QStringLiteral("######0")) +
                          QStringLiteral(" - ") + nombre.trimmed();
    return texto.trimmed() == QStringLiteral("0 -") ? QStringLiteral(" ") : texto;
}

// Inverse of ComponeOperador. A blank text, such as that single space, gives 0 and no name. Any
// other text is split at its first hyphen, so hyphens inside the name survive, and an unreadable
// number becomes 0. The name keeps the space after the hyphen, as in " OPERADOR SUR", which
// ComponeOperador trims again on saving.
std::pair<qint64, QString> FE13::SeparaOperador(const QString& operador) {
    const QString t = operador.trimmed();
    if (t.isEmpty())
        return {0, QString()};
    const qsizetype p = t.indexOf(QLatin1Char('-'));
    // A text without a hyphen is read as a number alone.
    if (p < 0)
        return {ui::LeeEntero(t).value_or(0), QString()};
    return {ui::LeeEntero(t.left(p).trimmed()).value_or(0), t.mid(p + 1)};
}

// Set between FE12 before it and FE14 after it.
FE13::FE13(QWidget* parent)
    : PaginaResiduo({.enDatos1 = false,
                     .mensajeCarga = QStringLiteral("ERROR LECTURA RESIDUO"),
                     .mensajeGrabado = QStringLiteral("ERROR DE LECTURA RESIDUO"),
                     .anterior = [] { return std::make_unique<FE12>(); },
                     .siguiente = [] { return std::make_unique<FE14>(); },
                     .sustituta = [] { return std::make_unique<FE11>(); }},
                    parent) {
    setObjectName(QStringLiteral("FE13"));
    Coloca(this, kPiezas);
    auto* vertido = Control<QLineEdit>(this, QStringLiteral("Text1_0"));
    auto* almacen = Control<QPlainTextEdit>(this, QStringLiteral("Text1_1"));
    auto* quien = Control<QLineEdit>(this, QStringLiteral("Text1_2"));
    auto* nombre = Control<QLineEdit>(this, QStringLiteral("Text1_3"));
    auto* numero = Control<tallix::TalEdit>(this, QStringLiteral("IntText1_0"));
    // One caption for two boxes: each is read by its half of it.
    Nombra(numero, QStringLiteral("N° de Inscripción del Operador Autorizado"));
    Nombra(nombre, QStringLiteral("Nombre del Operador Autorizado"));
    ui::ParSiNo* insumo = ParDe(this, QStringLiteral("Check1"));
    ui::ParSiNo* propio = ParDe(this, QStringLiteral("Check2"));
    ui::ParSiNo* terceros = ParDe(this, QStringLiteral("Check3"));

    // The free texts are loaded trimmed, so padding in a stored value never reaches the boxes.
    campo(
        Campo::De(QStringLiteral("Vertido"), vertido, GuardaTexto::BlancoSiVacio).cargaRecortado());
    campo(
        Campo::De(QStringLiteral("Almacen"), almacen, GuardaTexto::BlancoSiVacio).cargaRecortado());
    campo(Campo::DePar(QStringLiteral("Insumo"), insumo));
    campo(Campo::De(QStringLiteral("InsumoQuien"), quien, GuardaTexto::BlancoSiVacio)
              .cargaRecortado());
    campo(Campo::DePar(QStringLiteral("TratPropio"), propio));
    campo(Campo::DePar(QStringLiteral("TratPorTerc"), terceros));
    campo(Campo::Propio(
        QStringLiteral("Operador"),
        [numero, nombre](const db::Value& v) {
            // A null Operador loads as number 0 with an empty name.
            const auto [n, texto] = SeparaOperador(v.isNull() ? QString() : v.toText());
            numero->setText(ui::FormatoEntero(n, QStringLiteral("######0")));
            nombre->setText(texto);
        },
        [numero, nombre] {
            // The number box's integer value is joined with the name; see ComponeOperador for the
            // empty case.
            return db::Value(ComponeOperador(ValorEntero(numero), nombre->text()));
        }));
    campo(Campo::DeCasilla(QStringLiteral("InSitu"),
                           Control<QCheckBox>(this, QStringLiteral("Check4_0"))));
    campo(Campo::DeCasilla(QStringLiteral("ExSitu"),
                           Control<QCheckBox>(this, QStringLiteral("Check4_1"))));

    // Zero passes, since it is the number an operator left blank is stored with.
    chequeo({[numero] { return ValorEntero(numero) < 0; },
             QStringLiteral("EL NUMERO DE INSCRIPCIÓN DEL OPERADOR NO PUEDE SER NEGATIVO")});

    ui::MovimientoCampos* mov = movimiento();
    // Enter walks the four text boxes and the number in a ring back to the discharge point. Esc
    // steps back, from the name straight to the receiver, and gives no target from the first box.
    // The pairs and check boxes are outside this ring.
    mov->alEnter(vertido, almacen);
    mov->alEsc(vertido, static_cast<QWidget*>(nullptr));
    mov->alEnter(almacen, quien);
    mov->alEsc(almacen, vertido);
    mov->alEnter(quien, numero);
    mov->alEsc(quien, almacen);
    mov->alEnter(numero, nombre);
    mov->alEsc(numero, quien);
    mov->alEnter(nombre, vertido);
    mov->alEsc(nombre, quien);
    // Of these boxes, only the storage text is converted to uppercase.
    ui::ConvierteAMayusculas(almacen);
}

} // namespace quorvel
