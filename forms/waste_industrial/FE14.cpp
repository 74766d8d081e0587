/*
 * Lays out items 1.8 to 1.11 of a residue and binds each box to a column of the residue row
 * through PaginaResiduo's campo list. The hazard box is read-only and changes only through the FH
 * picker. A key typed there opens the picker, which reads and writes the shared
 * Module1::CaractHActual text, and that text then replaces the box. The category box shows a
 * column it loads and saves its text under another column. A chosen treatment in the combo is the
 * page's one check.
 */
#include "forms/waste_industrial/FE14.h"

#include "app/Module1.h"
#include "forms/waste_industrial/FE13.h"
#include "forms/waste_industrial/FE15.h"
#include "forms/waste_industrial/FH.h"
#include "pages/Diseno.h"
#include "platform/ui/Cadena.h"
#include "platform/ui/MovimientoCampos.h"

#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPlainTextEdit>

namespace quorvel {

namespace {

const Pieza kPiezas[] = {
    {Tipo::Etiqueta, "Label1_0", 240, 1080, 6000, 255,
     "1.8 Nombre del Producto Relacionado a este Residuo", 0, nullptr, Encabezado},
    {Tipo::Texto, "Text1_0", 240, 1335, 11220, 285, nullptr, 80, "Label1_0"},
    {Tipo::Etiqueta, "Label1_1", 240, 1800, 6000, 255, "1.9 Identificación del residuo"},
    {Tipo::Multilinea, "Text1_1", 240, 2055, 11220, 600, nullptr, 200, "Label1_1"},
    {Tipo::Etiqueta, "Label1_2", 240, 2820, 11000, 255,
     "1.10 Informe de Categorías de Desecho según Anexo 1 de la Ley 40518"},
    {Tipo::Texto, "Text1_2", 240, 3075, 11220, 285, nullptr, 0, "Label1_2"},
    {Tipo::Etiqueta, "Label1_3", 240, 3540, 6000, 255,
     "1.11 Sistema de Tratamiento aplicado al Residuo"},
    {Tipo::Etiqueta, "Label1_4", 240, 3900, 1800, 255, "Características"},
    {Tipo::Combo, "Combo1", 2040, 3870, 2400, 315,
     "Incineración|Relleno|Landfarming|Reciclaje|Otros", 0, "Label1_4"},
    {Tipo::Multilinea, "Text1_3", 240, 4320, 11220, 1500, nullptr, 0, "Label1_3"},
};

} // namespace

FE14::FE14(QWidget* parent)
    : PaginaResiduo({.enDatos1 = false,
                     .mensajeCarga = QStringLiteral("ERROR DE LECTURA RESIDUOS"),
                     .mensajeGrabado = QStringLiteral("ERROR DE LECTURA RESIDUOS"),
                     .anterior = [] { return std::make_unique<FE13>(); },
                     .siguiente = [] { return std::make_unique<FE15>(); },
                     .sustituta = [] { return std::make_unique<FE13>(); }},
                    parent) {
    setObjectName(QStringLiteral("FE14"));
    Coloca(this, kPiezas);
    producto_ = Control<QLineEdit>(this, QStringLiteral("Text1_0"));
    caract_ = Control<QPlainTextEdit>(this, QStringLiteral("Text1_1"));
    categorias_ = Control<QLineEdit>(this, QStringLiteral("Text1_2"));
    trata_ = Control<QPlainTextEdit>(this, QStringLiteral("Text1_3"));
    combo1_ = Control<QComboBox>(this, QStringLiteral("Combo1"));
    // These two boxes are never typed into: the hazard box changes only through AbrePicker and the
    // category box only through the load of Categorias.
    caract_->setReadOnly(true);
    categorias_->setReadOnly(true);

    campo(Campo::De(QStringLiteral("Producto"), producto_, GuardaTexto::BlancoSiVacio)
              .cargaRecortado());
    campo(
        Campo::De(QStringLiteral("CaractH"), caract_, GuardaTexto::BlancoSiVacio).cargaRecortado());
    // The page shows the residue's categories and keeps a copy of them.
    campo(Campo::Propio(QStringLiteral("Categorias"),
                        [this](const db::Value& v) {
                            FijaTexto(categorias_, v.isNull() ? QString() : v.toText().trimmed());
                        },
                        {}));
    // Categorias has only a load step and CatDesecho only a save step, so the text read from one
    // column is written to the other, trimmed; an empty box saves a single blank, so "" becomes "
    // ".
    campo(Campo::Propio(QStringLiteral("CatDesecho"), {}, [this] {
        const QString t = categorias_->text().trimmed();
        return db::Value(t.isEmpty() ? QStringLiteral(" ") : t);
    }));
    campo(Campo::DeLista(QStringLiteral("Tecnologia"), combo1_));
    campo(Campo::De(QStringLiteral("DetaTrata"), trata_, GuardaTexto::BlancoSiVacio)
              .cargaRecortado());

    // Fails while the combo has no current item (index -1); choosing any of its five entries makes
    // it pass.
    chequeo({[this] { return combo1_->currentIndex() < 0; },
             QStringLiteral("DEBE INDICAR LAS CARACTERÍSTICAS")});

    // Enter walks the four text boxes in a ring, product, hazards, categories, treatment, product,
    // and Esc walks it backwards; Esc on the product box is given no target, and the combo is not
    // in the ring.
    ui::MovimientoCampos* mov = movimiento();
    mov->alEnter(producto_, caract_);
    mov->alEsc(producto_, static_cast<QWidget*>(nullptr));
    mov->alEnter(caract_, categorias_);
    mov->alEsc(caract_, producto_);
    mov->alEnter(categorias_, trata_);
    mov->alEsc(categorias_, caract_);
    mov->alEnter(trata_, producto_);
    mov->alEsc(trata_, categorias_);
    ui::ConvierteAMayusculas(producto_);
    ui::ConvierteAMayusculas(trata_);
    caract_->installEventFilter(this);
}

void FE14::AbrePicker() {
    Module1& m = M();
    // FH::Carga reads its ticks from CaractHActual, so the box's text must be stored there before
    // the dialog loads.
    m.CaractHActual = caract_->toPlainText();
    FH picker(this);
    picker.Carga();
    if (alAbrir_)
        alAbrir_(picker);
    else
        ui::Cadena::MuestraModal(picker);
    // Copied back whether the picker was accepted or cancelled: Cancelar leaves the value set
    // above, so the box keeps its text, while Correcto leaves the ticked codes, such as "H1 -
    // H6.1".
    caract_->setPlainText(m.CaractHActual);
    // Focus leaves the hazard box, so the next key goes to the category box and does not reopen
    // the picker.
    categorias_->setFocus();
}

bool FE14::eventFilter(QObject* objeto, QEvent* evento) {
    if (objeto == caract_ && evento->type() == QEvent::KeyPress) {
        auto* tecla = static_cast<QKeyEvent*>(evento);
        // Any key carrying text, such as "a", and Backspace open the picker; Return, Enter,
        // Escape, Tab and Backtab, and keys with no text such as the arrows, go on to the base
        // filter.
        const int k = tecla->key();
        // Tab and Shift+Tab carry a text too, but move on to the next field.
        if (k != Qt::Key_Return && k != Qt::Key_Enter && k != Qt::Key_Escape && k != Qt::Key_Tab &&
            k != Qt::Key_Backtab && (!tecla->text().isEmpty() || k == Qt::Key_Backspace)) {
            AbrePicker();
            // Consuming the key keeps it out of the box, so the picker's answer is the only change
            // to the text.
            return true;
        }
    }
    return PaginaResiduo::eventFilter(objeto, evento);
}

} // namespace quorvel
