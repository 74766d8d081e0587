/*
 * Places and wires the edit area shared by the pressure-vessel screens. AreaAparato puts the
 * pieces of kPiezas on a given screen and finds each control again by its name. It then describes
 * those controls three ways: campos_ for writing the row, columnas_ for the list, and Chequeos for
 * validation. Each list column can load a stored row, format the boxes after a save and copy a
 * clicked line back. The list helpers index columnas_ by position, so column k of a list line
 * belongs to columnas_[k], with the key column first. In read-only mode the entry pieces are
 * flagged, and the number boxes and the combo are also kept from focus and input.
 */
#include "forms/pressure/Aparato.h"

#include "platform/db/Recordset.h"
#include "platform/ui/DateBox.h"
#include "platform/ui/Formato.h"
#include "platform/ui/Geometria.h"
#include "platform/ui/ListaVista.h"
#include "platform/ui/MaskEdBox.h"
#include "platform/ui/Mensajes.h"
#include "tallix/TalEdit.h"

#include <QComboBox>
#include <QEvent>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPalette>
#include <QPushButton>
#include <QTreeWidgetItem>

#include <iterator>

namespace quorvel {

namespace {

// Reapplied by Limpia after the box is emptied; it is the same mask that kPiezas gives MaskEdBox1.
const QString kMascaraExpediente = QStringLiteral("####-######/####-##");
// Amounts show two decimals; the registration number, formatted with the next pattern, shows none.
const QString kPatronMonto = QStringLiteral("###,###,##0.00");
const QString kPatronRegistro = QStringLiteral("###,###,##0");

// The edit area inside its frame, row by row; entry controls in the order of
// the Enter key.
const Pieza kPiezas[] = {
    {Tipo::Marco, "Shape1", 120, 540, 9255, 1995},
    {Tipo::Etiqueta, "Label1_2", 240, 690, 1215, 255, "Nº de Aparato"},
    {Tipo::Etiqueta, "Label2", 1500, 690, 855, 255, "", 0, nullptr, Negrita},
    {Tipo::Etiqueta, "Label1_1", 240, 1050, 1215, 255, "Denominación"},
    {Tipo::Texto, "Text1_0", 1500, 1020, 7755, 315, nullptr, 80, "Label1_1"},
    {Tipo::Etiqueta, "Label1_3", 240, 1410, 1215, 255, "Identificación"},
    {Tipo::Texto, "Text1_1", 1500, 1380, 2535, 315, nullptr, 20, "Label1_3"},
    {Tipo::Etiqueta, "Label1_4", 4200, 1410, 1335, 255, "Volumen (Litros)"},
    {Tipo::Numero, "IntText1_0", 5580, 1380, 1215, 315, nullptr, 2, "Label1_4"},
    {Tipo::Etiqueta, "Label1_0", 6960, 1410, 1095, 255, "Sup.Calef.m²"},
    {Tipo::Numero, "IntText1_1", 8100, 1380, 1155, 315, nullptr, 2, "Label1_0"},
    {Tipo::Etiqueta, "Label1_5", 240, 1770, 2535, 255, "Presión de Trabajo (Kg./cm²)"},
    {Tipo::Numero, "IntText1_2", 2820, 1740, 1215, 315, nullptr, 2, "Label1_5"},
    {Tipo::Etiqueta, "Label1_6", 4200, 1770, 1335, 255, "Registro N°"},
    {Tipo::Numero, "IntText1_3", 5580, 1740, 1215, 315, nullptr, 0, "Label1_6"},
    {Tipo::Etiqueta, "Label1_7", 6960, 1770, 1095, 255, "Vencimiento"},
    {Tipo::Fecha, "DateText1_0", 8100, 1740, 1155, 315, nullptr, 0, "Label1_7"},
    {Tipo::Etiqueta, "Label1_8", 240, 2130, 1575, 255, "Expediente Trámite"},
    {Tipo::Mascara, "MaskEdBox1", 1860, 2100, 2175, 315, "####-######/####-##", 0, "Label1_8"},
    {Tipo::Etiqueta, "Label1_9", 4200, 2130, 1335, 255, "Estado"},
    {Tipo::Combo, "Combo1", 5580, 2100, 1215, 315, "Alta|Baja", 0, "Label1_9"},
};

// True for the text, number, date, mask and combo pieces; only these take the read-only flags.
bool EsEntrada(Tipo tipo) {
    return tipo != Tipo::Etiqueta && tipo != Tipo::Marco && tipo != Tipo::Boton;
}

template <class T> T* Busca(QWidget* pantalla, const QString& nombre) {
    return Control<T>(pantalla, nombre);
}

// Swallows the mouse and the keys, so that a display-only list never opens
// nor changes.
class SoloMuestra : public QObject {
public:
    using QObject::QObject;

protected:
    // Returning true drops the event before the combo sees it; painting, focus and every other
    // event still pass through.
    bool eventFilter(QObject* /*objeto*/, QEvent* evento) override {
        switch (evento->type()) {
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonRelease:
        case QEvent::MouseButtonDblClick:
        case QEvent::Wheel:
        case QEvent::KeyPress:
        case QEvent::KeyRelease:
            return true;
        default:
            return false;
        }
    }
};

// Zero gives ALTA and any other value BAJA. Fed a combo index, 0 ("Alta") gives ALTA and 1 gives
// BAJA.
QString Estado(qint64 valor) {
    return valor == 0 ? QStringLiteral("ALTA") : QStringLiteral("BAJA");
}

} // namespace

// Works on a copy, so kPiezas itself never changes. In read-only mode each entry piece gains
// SoloLectura and FondoVentana.
std::vector<Pieza> PiezasAparato(bool soloLectura) {
    std::vector<Pieza> piezas(std::begin(kPiezas), std::end(kPiezas));
    if (soloLectura) {
        for (Pieza& p : piezas) {
            if (EsEntrada(p.tipo))
                p.opciones |= SoloLectura | FondoVentana;
        }
    }
    return piezas;
}

AreaAparato::AreaAparato(QWidget* pantalla, const QString& columnaEstado, bool soloLectura)
    : columnaEstado_(columnaEstado) {
    // Placement must come first, because every lookup below finds a control by the name its piece
    // gave it.
    Coloca(pantalla, PiezasAparato(soloLectura));
    Shape1 = Busca<QFrame>(pantalla, QStringLiteral("Shape1"));
    // kPiezas names all ten labels, Label1_0 to Label1_9.
    for (int i = 0; i < 10; ++i)
        Label1[i] = Busca<QLabel>(pantalla, QStringLiteral("Label1_%1").arg(i));
    Label2 = Busca<QLabel>(pantalla, QStringLiteral("Label2"));
    for (int i = 0; i < 2; ++i)
        Text1[i] = Busca<QLineEdit>(pantalla, QStringLiteral("Text1_%1").arg(i));
    for (int i = 0; i < 4; ++i)
        IntText1[i] = Busca<tallix::TalEdit>(pantalla, QStringLiteral("IntText1_%1").arg(i));
    DateText1_0 = Busca<ui::DateBox>(pantalla, QStringLiteral("DateText1_0"));
    MaskEdBox1 = Busca<ui::MaskEdBox>(pantalla, QStringLiteral("MaskEdBox1"));
    Combo1 = Busca<QComboBox>(pantalla, QStringLiteral("Combo1"));

    // The columns in the order they are written. A file number is stored with
    // its literals, or as the empty text when no digit was typed.
    const ui::MaskEdBox* expediente = MaskEdBox1;
    // Shared by the Expediente field and its list column, so the stored row and the list line
    // agree on whether a number was typed.
    const auto textoExpediente = [expediente] {
        return expediente->ClipText().trimmed().isEmpty() ? QString() : expediente->Text();
    };
    campos_ = {Campo::De(QStringLiteral("Denominacion"), Text1[0]),
               Campo::De(QStringLiteral("Identificacion"), Text1[1]),
               Campo::DeNumero(QStringLiteral("Volumen"), IntText1[0], kPatronMonto),
               Campo::DeNumero(QStringLiteral("Calef"), IntText1[1], kPatronMonto),
               Campo::DeNumero(QStringLiteral("Presion"), IntText1[2], kPatronMonto),
               Campo::DeNumero(QStringLiteral("Registro"), IntText1[3], kPatronRegistro),
               Campo::De(QStringLiteral("Vencimiento"), DateText1_0),
               Campo::Valor(QStringLiteral("Expediente"),
                            [textoExpediente] { return db::Value(textoExpediente().trimmed()); }),
               Campo::De(columnaEstado, Combo1)};

    // The list: a stored row in the list formats, the fields after a save as
    // the boxes show them, and a line back into the fields.
    using C = EditorRenglones::Columna;
    using ui::Alineacion;
    // Makes a loader for a text column; a null value shows as a single space.
    const auto texto = [](const char* columna) {
        return [c = QString::fromLatin1(columna)](const db::Recordset& rs) {
            const db::Value v = rs.field(c);
            return v.isNull() ? QStringLiteral(" ") : v.toText();
        };
    };
    // Makes a loader that formats the stored currency amount with the given pattern.
    const auto monto = [](const char* columna, const QString& patron) {
        return [c = QString::fromLatin1(columna), patron](const db::Recordset& rs) {
            return ui::FormatoMoneda(rs.field(c).toCurrency().raw(), patron);
        };
    };
    // Reads a box's text when a saved row is shown in the list; aCaja writes a line's text back
    // into the box.
    const auto caja = [](QWidget* control) { return [control] { return TextoDe(control); }; };
    const auto aCaja = [](QWidget* control) {
        return [control](const QString& t) { FijaTexto(control, t); };
    };
    // Column 0 has no table column and no control. It is the line's key: AgregaLinea fills it from
    // IdAparato, and LlenaDesde skips it.
    columnas_ = {C{.encabezado = QStringLiteral("Aparato"), .anchoTwips = 960}};
    const char* const nombres[] = {"Denominacion", "Identificacion"};
    const char* const encabezados[] = {"Denominación", "Identificación"};
    for (int i = 0; i < 2; ++i)
        columnas_.append(C{.encabezado = QString::fromUtf8(encabezados[i]),
                           .anchoTwips = i == 0 ? 2400 : 1200,
                           .columna = QString::fromLatin1(nombres[i]),
                           .control = Text1[i],
                           .alCargar = texto(nombres[i]),
                           .alGrabar = caja(Text1[i]),
                           .alCopiar = aCaja(Text1[i]),
                           .recortaAlCopiar = true});
    // Registro is the one whole number; its column is narrower and formatted with kPatronRegistro.
    const char* const montos[] = {"Volumen", "Calef", "Presion", "Registro"};
    const char* const titulos[] = {"Volumen", "Sup.Calef.", "Presión Trab.", "Reg.Nº"};
    for (int i = 0; i < 4; ++i)
        columnas_.append(C{.encabezado = QString::fromUtf8(titulos[i]),
                           .anchoTwips = i == 3 ? 1200 : 1440,
                           .alineacion = Alineacion::Derecha,
                           .columna = QString::fromLatin1(montos[i]),
                           .control = IntText1[i],
                           .alCargar = monto(montos[i], i == 3 ? kPatronRegistro : kPatronMonto),
                           .alGrabar = caja(IntText1[i]),
                           .alCopiar = aCaja(IntText1[i])});
    // An empty date box is listed as a single space, the same as a null or zero stored date.
    ui::DateBox* fecha = DateText1_0;
    columnas_.append(
        C{.encabezado = QStringLiteral("Vencimiento"),
          .anchoTwips = 1440,
          .alineacion = Alineacion::Centro,
          .columna = QStringLiteral("Vencimiento"),
          .control = fecha,
          .alCargar =
              [](const db::Recordset& rs) {
                  // Null and the zero date are no date.
                  const db::Value v = rs.field(QStringLiteral("Vencimiento"));
                  return v.isNull() || v.toDias() == 0.0 ? QStringLiteral(" ")
                                                         : ui::FormatoFecha(v.toDias());
              },
          .alGrabar = [fecha] { return fecha->vacia() ? QStringLiteral(" ") : fecha->text(); },
          .alCopiar = [fecha](const QString& t) { fecha->setText(t); }});
    // An empty text leaves the mask as it is. Because this column is trimmed, a line holding only
    // a space also copies as empty.
    ui::MaskEdBox* mascara = MaskEdBox1;
    columnas_.append(C{.encabezado = QStringLiteral("Expediente"),
                       .anchoTwips = 2400,
                       .columna = QStringLiteral("Expediente"),
                       .control = mascara,
                       .alCargar = texto("Expediente"),
                       .alGrabar = textoExpediente,
                       .alCopiar =
                           [mascara](const QString& t) {
                               if (!t.isEmpty())
                                   mascara->setText(t);
                           },
                       .recortaAlCopiar = true});
    // The status is listed through Estado both when a row is loaded and after a save, so the list
    // shows ALTA or BAJA either way.
    QComboBox* estado = Combo1;
    columnas_.append(C{.encabezado = QStringLiteral("Estado"),
                       .anchoTwips = 960,
                       .alineacion = Alineacion::Centro,
                       .columna = columnaEstado,
                       .control = estado,
                       .alCargar =
                           [columnaEstado](const db::Recordset& rs) {
                               return Estado(rs.field(columnaEstado).toLong());
                           },
                       .alGrabar = [estado] { return Estado(estado->currentIndex()); },
                       .alCopiar =
                           [estado](const QString& t) {
                               // "ALTA" selects "Alta", "BAJA" selects "Baja".
                               estado->setCurrentIndex(estado->findText(t, Qt::MatchFixedString));
                           }});

    if (soloLectura) {
        // Nothing reaches a display-only field: the number boxes' inner boxes
        // take no focus either, and the list opens to no click or wheel.
        for (tallix::TalEdit* n : IntText1) {
            // findChildren searches recursively, so every widget inside a number box loses focus.
            for (QWidget* interior : n->findChildren<QWidget*>())
                interior->setFocusPolicy(Qt::NoFocus);
        }
        // The filter is parented to the combo and is destroyed along with it.
        Combo1->installEventFilter(new SoloMuestra(Combo1));
        for (QWidget* w : {static_cast<QWidget*>(Text1[0]), static_cast<QWidget*>(Text1[1]),
                           static_cast<QWidget*>(Combo1)}) {
            // The base colour takes the button colour, so these boxes look like display fields.
            QPalette paleta = w->palette();
            paleta.setColor(QPalette::Base, paleta.color(QPalette::Button));
            w->setPalette(paleta);
        }
    }
}

// Every control the area placed: the frame, the number label and the ten labels, followed by the
// nine entries.
QList<QWidget*> AreaAparato::Controles() const {
    QList<QWidget*> controles{Shape1, Label2};
    for (QLabel* l : Label1)
        controles << l;
    return controles + Entradas();
}

// The nine entries in their kPiezas order, which is the Enter order.
QList<QWidget*> AreaAparato::Entradas() const {
    return {Text1[0],    Text1[1],    IntText1[0], IntText1[1], IntText1[2],
            IntText1[3], DateText1_0, MaskEdBox1,  Combo1};
}

// Returns a copy, so changes made by a caller do not reach the area's columns.
QList<EditorRenglones::Columna> AreaAparato::Columnas() const {
    return columnas_;
}

void AreaAparato::Limpia() {
    // An emptied date is typed from its first place, however it is reached.
    DateText1_0->limpia();
    DateText1_0->setCursorPosition(0);
    // The box is emptied while no mask is set, then the file-number mask is put back, leaving no
    // digits typed.
    MaskEdBox1->setMask(QString());
    MaskEdBox1->setText(QString());
    MaskEdBox1->setMask(kMascaraExpediente);
    Label2->clear();
}

// The number shows with four digits, so 7 reads "0007"; zero or less clears the label.
void AreaAparato::MuestraNumero(int numero) {
    Label2->setText(numero > 0 ? ui::FormatoEntero(numero, QStringLiteral("0000")) : QString());
}

// Each check is true when its input is wrong and carries the message to show. The controls are
// captured as pointers, so the values are read when a check runs, not when the list is built.
QList<Chequeo> AreaAparato::Chequeos() const {
    const auto* denominacion = Text1[0];
    const auto* identificacion = Text1[1];
    const auto* volumen = IntText1[0];
    const auto* calef = IntText1[1];
    const auto* presion = IntText1[2];
    const auto* fecha = DateText1_0;
    const auto* expediente = MaskEdBox1;
    const auto* estado = Combo1;
    // Volume and heating surface need only one of the two non-zero: volume 0 with surface 12.5
    // passes, while both 0 is refused.
    return {
        {[denominacion] { return EnBlanco(denominacion); },
         QStringLiteral("DEBE INGRESAR UNA DENOMINACIÓN DEL APARATO")},
        {[identificacion] { return EnBlanco(identificacion); },
         QStringLiteral("DEBE INGRESAR UNA IDENTIFICACIÓN DEL APARATO")},
        {[volumen, calef] { return ValorDe(volumen).raw() == 0 && ValorDe(calef).raw() == 0; },
         QStringLiteral("DEBE INGRESAR UN VALOR EN VOLUMEN O EN SUP.CALEF.")},
        {[presion] { return ValorDe(presion).raw() == 0; },
         QStringLiteral("DEBE INGRESAR UN VALOR EN PRESION DE TRABAJO")},
        // A date must be a real calendar day; no date at all is allowed.
        {[fecha] { return !fecha->vacia() && !fecha->valida(); },
         QStringLiteral("LA FECHA ES INCORRECTA")},
        {[expediente] {
             // The mask has 4 + 6 + 4 + 2 = 16 digit places, and either none or all of them must
             // be typed, so 10 digits is refused.
             const QString digitos = expediente->ClipText().trimmed();
             return !digitos.isEmpty() && digitos.size() != 16;
         },
         QStringLiteral("EL NUMERO DE EXPEDIENTE NO ESTA COMPLETO")},
        {[estado] { return estado->currentIndex() < 0; },
         QStringLiteral("DEBE INGRESAR UN ESTADO DEL APARATO (ALTA ó BAJA)")},
    };
}

// One list column for each entry of columnas_, key column included, in the same order.
void AreaAparato::PreparaLista(ui::ListaVista* lista) const {
    for (const EditorRenglones::Columna& c : columnas_)
        lista->agregaColumna(c.encabezado, c.anchoTwips, c.alineacion);
}

// Columns 1 to 8 come from their loaders. The last one, Estado, is formatted here from
// columnaEstado, as its own loader would do.
void AreaAparato::AgregaLinea(ui::ListaVista* lista, const db::Recordset& rs,
                              const QString& columnaEstado) const {
    QStringList textos;
    for (qsizetype k = 1; k + 1 < columnas_.size(); ++k)
        textos << columnas_[k].alCargar(rs);
    textos << Estado(rs.field(columnaEstado).toLong());
    // The key shows IdAparato with three digits, so 12 reads "012".
    lista->agregaItem(
        ui::FormatoEntero(rs.field(QStringLiteral("IdAparato")).toLong(), QStringLiteral("000")),
        textos);
}

// Line column k fills columnas_[k] through its copy function; column 0, the key, is skipped.
void AreaAparato::LlenaDesde(const QTreeWidgetItem* linea) const {
    for (qsizetype k = 1; k < columnas_.size(); ++k) {
        const EditorRenglones::Columna& c = columnas_[k];
        const QString t = linea->text(int(k));
        // Denominación, Identificación and Expediente are trimmed, so a null's single space copies
        // into them as empty.
        c.alCopiar(c.recortaAlCopiar ? t.trimmed() : t);
    }
}

} // namespace quorvel
