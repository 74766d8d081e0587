#include "forms/pressure/Aparato.h"

#include "pages/EditorRenglones.h"
#include "platform/db/Recordset.h"
#include "platform/ui/DateBox.h"
#include "platform/ui/Formato.h"
#include "platform/ui/Geometria.h"
#include "platform/ui/ListaVista.h"
#include "platform/ui/MaskEdBox.h"
#include "platform/ui/Mensajes.h"
#include "tallix/TalEdit.h"

#include <QComboBox>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPalette>
#include <QPushButton>
#include <QTreeWidgetItem>

#include <iterator>

namespace quorvel {

namespace {

const QString kMascaraExpediente = QStringLiteral("####-######/####-##");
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

bool EsEntrada(Tipo tipo) {
    return tipo != Tipo::Etiqueta && tipo != Tipo::Marco && tipo != Tipo::Boton;
}

template <class T> T* Busca(QWidget* pantalla, const QString& nombre) {
    return Control<T>(pantalla, nombre);
}

} // namespace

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

AreaAparato::AreaAparato(QWidget* pantalla, const QString& columnaEstado, bool soloLectura) {
    Coloca(pantalla, PiezasAparato(soloLectura));
    Shape1 = Busca<QFrame>(pantalla, QStringLiteral("Shape1"));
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
    campos_ = {Campo::De(QStringLiteral("Denominacion"), Text1[0]),
               Campo::De(QStringLiteral("Identificacion"), Text1[1]),
               Campo::DeNumero(QStringLiteral("Volumen"), IntText1[0], kPatronMonto),
               Campo::DeNumero(QStringLiteral("Calef"), IntText1[1], kPatronMonto),
               Campo::DeNumero(QStringLiteral("Presion"), IntText1[2], kPatronMonto),
               Campo::DeNumero(QStringLiteral("Registro"), IntText1[3], kPatronRegistro),
               Campo::De(QStringLiteral("Vencimiento"), DateText1_0),
               Campo::Valor(QStringLiteral("Expediente"),
                            [expediente] {
                                return db::Value(expediente->ClipText().trimmed().isEmpty()
                                                     ? QString()
                                                     : expediente->Text().trimmed());
                            }),
               Campo::De(columnaEstado, Combo1)};

    if (soloLectura) {
        // Nothing reaches a display-only field: the number boxes' inner boxes
        // take no focus either, and the list opens to no click or wheel.
        for (tallix::TalEdit* n : IntText1) {
            for (QWidget* interior : n->findChildren<QWidget*>())
                interior->setFocusPolicy(Qt::NoFocus);
        }
        Combo1->setAttribute(Qt::WA_TransparentForMouseEvents);
        for (QWidget* w : {static_cast<QWidget*>(Text1[0]), static_cast<QWidget*>(Text1[1]),
                           static_cast<QWidget*>(Combo1)}) {
            QPalette paleta = w->palette();
            paleta.setColor(QPalette::Base, paleta.color(QPalette::Button));
            w->setPalette(paleta);
        }
    }
}

QList<QWidget*> AreaAparato::Controles() const {
    QList<QWidget*> controles{Shape1, Label2};
    for (QLabel* l : Label1)
        controles << l;
    return controles + Entradas();
}

QList<QWidget*> AreaAparato::Entradas() const {
    return {Text1[0],    Text1[1],    IntText1[0], IntText1[1], IntText1[2],
            IntText1[3], DateText1_0, MaskEdBox1,  Combo1};
}

void AreaAparato::Limpia() {
    LimpiaCampos(campos_);
    // An emptied date is typed from its first place, however it is reached.
    DateText1_0->setCursorPosition(0);
    MaskEdBox1->setMask(QString());
    MaskEdBox1->setText(QString());
    MaskEdBox1->setMask(kMascaraExpediente);
    Label2->clear();
}

void AreaAparato::MuestraNumero(int numero) {
    Label2->setText(numero > 0 ? ui::FormatoEntero(numero, QStringLiteral("0000")) : QString());
}

QList<Chequeo> AreaAparato::Chequeos() const {
    const auto* denominacion = Text1[0];
    const auto* identificacion = Text1[1];
    const auto* volumen = IntText1[0];
    const auto* calef = IntText1[1];
    const auto* presion = IntText1[2];
    const auto* fecha = DateText1_0;
    const auto* expediente = MaskEdBox1;
    const auto* estado = Combo1;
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
             const QString digitos = expediente->ClipText().trimmed();
             return !digitos.isEmpty() && digitos.size() != 16;
         },
         QStringLiteral("EL NUMERO DE EXPEDIENTE NO ESTA COMPLETO")},
        {[estado] { return estado->currentIndex() < 0; },
         QStringLiteral("DEBE INGRESAR UN ESTADO DEL APARATO (ALTA ó BAJA)")},
    };
}

void AreaAparato::LlenaDesde(const QTreeWidgetItem* linea) {
    Text1[0]->setText(linea->text(1).trimmed());
    Text1[1]->setText(linea->text(2).trimmed());
    for (int i = 0; i < 4; ++i)
        IntText1[i]->setText(linea->text(3 + i));
    DateText1_0->setText(linea->text(7));
    const QString expediente = linea->text(8).trimmed();
    if (!expediente.isEmpty())
        MaskEdBox1->setText(expediente);
    Combo1->setCurrentIndex(Combo1->findText(linea->text(9), Qt::MatchFixedString));
}

QStringList AreaAparato::TextosLista() const {
    QStringList textos{Text1[0]->text(), Text1[1]->text()};
    for (const tallix::TalEdit* n : IntText1)
        textos << n->Text();
    textos << (DateText1_0->vacia() ? QStringLiteral(" ") : DateText1_0->text());
    textos << (MaskEdBox1->ClipText().trimmed().isEmpty() ? QString() : MaskEdBox1->Text());
    textos << (Combo1->currentIndex() == 0 ? QStringLiteral("ALTA") : QStringLiteral("BAJA"));
    return textos;
}

void AreaAparato::Escribe(db::Recordset& rs) const {
    EscribeCampos(campos_, rs);
}

void PreparaPantallaAparatos(EditorRenglones& p, const QString& titulo, const QString& explica,
                             std::span<const Pieza> botones) {
    VentanaDialogo(&p, ui::TituloPrograma(), kAnchoPantalla, kAltoPantalla, false);
    p.LabelTitulo->setText(titulo);
    p.LabelTitulo->setAlignment(Qt::AlignCenter);
    p.LabelTitulo->setGeometry(ui::RectTwips(0, 0, kAnchoPantalla, 465));
    QFont arial(QStringLiteral("Arial"));
    arial.setPointSize(18);
    arial.setBold(true);
    p.LabelTitulo->setFont(arial);

    p.LblExplica->setTextFormat(Qt::PlainText);
    p.LblExplica->setText(explica);
    p.LblExplica->setGeometry(ui::RectTwips(120, 540, 9255, 1995));
    p.LblExplica->raise();

    p.LV1->setGeometry(ui::RectTwips(120, 3120, 9255, 2475));
    ColumnasAparatos(p.LV1);

    for (const Pieza& b : botones) {
        if (auto* boton = Control<QPushButton>(&p, QString::fromUtf8(b.nombre))) {
            boton->setText(QString::fromUtf8(b.texto));
            boton->setGeometry(ui::RectTwips(b.x, b.y, b.ancho, b.alto));
        }
    }
}

void ColumnasAparatos(ui::ListaVista* lista) {
    using ui::Alineacion;
    lista->agregaColumna(QStringLiteral("Aparato"), 960);
    lista->agregaColumna(QStringLiteral("Denominación"), 2400);
    lista->agregaColumna(QStringLiteral("Identificación"), 1200);
    lista->agregaColumna(QStringLiteral("Volumen"), 1440, Alineacion::Derecha);
    lista->agregaColumna(QStringLiteral("Sup.Calef."), 1440, Alineacion::Derecha);
    lista->agregaColumna(QStringLiteral("Presión Trab."), 1440, Alineacion::Derecha);
    lista->agregaColumna(QStringLiteral("Reg.Nº"), 1200, Alineacion::Derecha);
    lista->agregaColumna(QStringLiteral("Vencimiento"), 1440, Alineacion::Centro);
    lista->agregaColumna(QStringLiteral("Expediente"), 2400);
    lista->agregaColumna(QStringLiteral("Estado"), 960, Alineacion::Centro);
}

QStringList TextosFila(const db::Recordset& rs, const QString& columnaEstado) {
    const auto monto = [&rs](const char* columna) {
        return ui::FormatoMoneda(rs.field(QLatin1String(columna)).toCurrency().raw(), kPatronMonto);
    };
    const db::Value vencimiento = rs.field(QStringLiteral("Vencimiento"));
    const db::Value expediente = rs.field(QStringLiteral("Expediente"));
    const bool sinFecha = vencimiento.isNull() || vencimiento.toDias() == 0.0;
    return {rs.field(QStringLiteral("Denominacion")).toText(),
            rs.field(QStringLiteral("Identificacion")).toText(),
            monto("Volumen"),
            monto("Calef"),
            monto("Presion"),
            ui::FormatoEntero(rs.field(QStringLiteral("Registro")).toLong(), kPatronRegistro),
            sinFecha ? QStringLiteral(" ") : ui::FormatoFecha(vencimiento.toDias()),
            expediente.isNull() ? QStringLiteral(" ") : expediente.toText(),
            rs.field(columnaEstado).toLong() == 0 ? QStringLiteral("ALTA")
                                                  : QStringLiteral("BAJA")};
}

bool ColumnaOrdenable(int columna) {
    return columna >= 0 && columna <= 2;
}

} // namespace quorvel
