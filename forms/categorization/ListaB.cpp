#include "forms/categorization/ListaB.h"

#include "app/Module1.h"
#include "platform/db/Recordset.h"
#include "platform/ui/Formato.h"
#include "platform/ui/Geometria.h"
#include "platform/ui/MovimientoCampos.h"
#include "platform/ui/ParSiNo.h"
#include "tallix/TalEdit.h"

#include <QComboBox>
#include <QEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace quorvel {

namespace {

const QString kPatronCantidad = QStringLiteral("###,###,##0.000");
constexpr int AltoTitulo = 495;

} // namespace

ListaB::ListaB(const QString& nombre, const QString& titulo, int anchoTwips, int altoTwips,
               std::span<const Pieza> edicion, const QString (&botones)[5],
               const QString& textoExplica, std::span<const ColumnaLista> columnas, QWidget* parent)
    : EditorRenglones(500, QStringLiteral("00000"), parent) {
    setObjectName(nombre);
    VentanaPagina(this, anchoTwips, altoTwips);

    LabelTitulo->setText(titulo);
    LabelTitulo->setGeometry(ui::RectTwips(0, 0, anchoTwips, AltoTitulo));
    LabelTitulo->setAlignment(Qt::AlignCenter);
    QFont arial = LabelTitulo->font();
    arial.setPointSize(18);
    LabelTitulo->setFont(arial);

    Coloca(this, edicion);
    for (const Pieza& p : edicion) {
        if (p.tipo == Tipo::Par) {
            const ui::ParSiNo* par = ParDe(this, QString::fromUtf8(p.nombre));
            edicion_ << par->si() << par->no();
        } else {
            edicion_ << ControlDe(this, QString::fromUtf8(p.nombre));
        }
    }
    for (QWidget* w : std::as_const(edicion_)) {
        if (!primerCampo_ && w->focusPolicy() != Qt::NoFocus && !qobject_cast<QLabel*>(w))
            primerCampo_ = w;
    }
    if (primerCampo_)
        primerCampo_->installEventFilter(this);

    for (int i = 0; i < 5; ++i)
        Command1[i]->setText(botones[i]);
    LblExplica->setText(textoExplica);
    for (const ColumnaLista& c : columnas)
        LV1->agregaColumna(QString::fromUtf8(c.encabezado), c.ancho, c.alineacion);

    movimiento_ = new ui::MovimientoCampos(this);
}

void ListaB::campoLista(CampoLista c) {
    QWidget* w = c.control;
    if (auto* numero = qobject_cast<tallix::TalEdit*>(w)) {
        if (!c.valor)
            c.valor = [numero] { return db::Value(ValorDe(numero)); };
        auto formato = [numero] {
            return ui::FormatoMoneda(ValorDe(numero).raw(), kPatronCantidad);
        };
        if (!c.deFila)
            c.deFila = [](const db::Value& v) {
                return ui::FormatoMoneda(v.toCurrency().raw(), kPatronCantidad);
            };
        if (!c.aLista)
            c.aLista = formato;
        if (!c.deLista)
            c.deLista = [numero](const QString& t) { FijaTexto(numero, t); };
    } else if (auto* combo = qobject_cast<QComboBox*>(w)) {
        if (!c.valor)
            c.valor = [combo] { return db::Value(combo->currentText()); };
        if (!c.deFila)
            c.deFila = [](const db::Value& v) { return v.toText(); };
        if (!c.aLista)
            c.aLista = [combo] { return combo->currentText(); };
        if (!c.deLista)
            c.deLista = [combo](const QString& t) {
                combo->setCurrentIndex(
                    combo->findText(t, Qt::MatchExactly | Qt::MatchCaseSensitive));
            };
    } else if (w) {
        if (!c.valor)
            c.valor = [w] { return db::Value(TextoDe(w).trimmed()); };
        if (!c.deFila)
            c.deFila = [](const db::Value& v) {
                return v.isNull() ? QStringLiteral(" ") : v.toText();
            };
        if (!c.aLista)
            c.aLista = [w] { return TextoDe(w); };
        if (!c.deLista)
            c.deLista = [w](const QString& t) { FijaTexto(w, t); };
    }
    campos_.append(std::move(c));
}

void ListaB::campoLista(const QString& columna, QWidget* control) {
    CampoLista c;
    c.columna = columna;
    c.control = control;
    campoLista(std::move(c));
}

void ListaB::botones(int y, int alto, const int (&x)[5], int ancho) {
    for (int i = 0; i < 5; ++i)
        Command1[i]->setGeometry(ui::RectTwips(x[i], y, ancho, alto));
}

void ListaB::lista(const QRect& lugar) {
    LV1->setGeometry(ui::RectTwips(lugar.x(), lugar.y(), lugar.width(), lugar.height()));
}

void ListaB::explica(const QRect& lugar) {
    LblExplica->setGeometry(ui::RectTwips(lugar.x(), lugar.y(), lugar.width(), lugar.height()));
}

void ListaB::navegacion(int y, int ancho, int alto, int x0, int x1,
                        ui::PantallaCadena::Fabrica atras, ui::PantallaCadena::Fabrica adelante) {
    Command2[0]->setText(QStringLiteral("<< Anterior"));
    Command2[1]->setText(QStringLiteral("Siguiente >>"));
    Command2[0]->setGeometry(ui::RectTwips(x0, y, ancho, alto));
    Command2[1]->setGeometry(ui::RectTwips(x1, y, ancho, alto));
    vecinos_[0] = std::move(atras);
    vecinos_[1] = std::move(adelante);
}

void ListaB::ocultaBotonesEnPrimerCampo() {
    ocultaEnPrimerCampo_ = true;
}

void ListaB::Command2_Click(int index) {
    Navega(index);
}

void ListaB::Navega(int index) {
    // A row being added or changed is dropped: rows are saved only by Grabar.
    if (vecinos_[index])
        pasaA(vecinos_[index]);
    else
        cierraCadena();
}

bool ListaB::eventFilter(QObject* objeto, QEvent* evento) {
    if (ocultaEnPrimerCampo_ && objeto == primerCampo_ && evento->type() == QEvent::FocusIn) {
        Command1[0]->hide();
        Command1[1]->hide();
        Command1[2]->hide();
    }
    return EditorRenglones::eventFilter(objeto, evento);
}

// ---- The list editor's steps ----------------------------------------------------------

void ListaB::LeeRenglones() {
    Module1& m = M();
    LV1->limpia();
    m.CantRegistros = tabla_.abreTodas();
    db::Recordset& rs = m.RsTrabajo;
    if (m.CantRegistros != 0) {
        for (; !rs.Eof(); rs.MoveNext()) {
            QStringList subItems;
            for (const CampoLista& c : std::as_const(campos_))
                subItems << c.deFila(rs.field(c.columna));
            AgregaRenglon(rs.field(QStringLiteral("Renglon")).toLong(), subItems);
        }
    }
    rs.Close();
}

void ListaB::LimpiaCampos() {
    for (const CampoLista& c : std::as_const(campos_)) {
        if (auto* combo = qobject_cast<QComboBox*>(c.control))
            combo->setCurrentIndex(-1);
        else if (qobject_cast<tallix::TalEdit*>(c.control))
            FijaTexto(c.control, QStringLiteral("0"));
        else if (c.control)
            FijaTexto(c.control, QString());
    }
}

bool ListaB::MuestraRenglon(QTreeWidgetItem* item, qint16 /*numero*/) {
    for (int k = 0; k < campos_.size(); ++k)
        campos_[k].deLista(item->text(k + 1));
    return true;
}

bool ListaB::Verifica() {
    return Valida(chequeos_);
}

void ListaB::GrabaRenglon(qint16 numero) {
    Module1& m = M();
    db::Recordset& rs = m.RsTrabajo;
    m.CantRegistros = tabla_.abreUna(numero);
    if (m.CantRegistros != 0) {
        rs.Edit();
    } else {
        rs.AddNew();
        rs.setField(QStringLiteral("IdEst"), db::Value(m.IdEstActual));
        if (tabla_.clavesExtra)
            tabla_.clavesExtra(rs);
        rs.setField(QStringLiteral("Renglon"), db::Value(numero));
    }
    for (const CampoLista& c : std::as_const(campos_))
        rs.setField(c.columna, c.valor());
    rs.Update();
    rs.Close();
}

QStringList ListaB::TextosLista() const {
    QStringList textos;
    for (const CampoLista& c : campos_)
        textos << c.aLista();
    return textos;
}

void ListaB::BorraRenglon(qint16 numero) {
    Module1& m = M();
    m.CantRegistros = tabla_.abreUna(numero);
    if (m.CantRegistros != 0)
        m.RsTrabajo.Delete();
    m.RsTrabajo.Close();
}

} // namespace quorvel
