/*
 * Implements the helper that edits a read-only line box through a check-box list laid over the
 * screen. An event filter on both widgets ties them together. Focus entering the box opens the
 * list, with ArmaLV2 setting the ticks from the box's text. Focus leaving the list, or Enter or
 * Esc in it, writes the ticked positions back through ArmaText1. Compone and Lee convert between
 * row positions and texts such as "Y1 - Y8". CargaCategorias fills the rows from the Categorias
 * table through the shared recordset Module1::RsCategorias.
 */
#include "forms/waste_industrial/ListaMarcable.h"

#include "app/Module1.h"
#include "pages/Resguardo.h"
#include "platform/db/Database.h"
#include "platform/db/Recordset.h"
#include "platform/ui/Foco.h"
#include "platform/ui/Geometria.h"
#include "platform/ui/ListaVista.h"

#include <QEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QRect>

namespace quorvel {

namespace {
const QString kSeparador = QStringLiteral(" - ");
}

ListaMarcable::ListaMarcable(QLineEdit* texto, ui::ListaVista* lista, QWidget* siguiente,
                             QObject* parent)
    : QObject(parent), texto_(texto), lista_(lista), siguiente_(siguiente) {
    // The box is filtered so its FocusIn opens the list; the list is filtered for focus changes
    // and for Enter and Esc.
    texto_->setReadOnly(true);
    texto_->installEventFilter(this);
    lista_->installEventFilter(this);
    lista_->setCasillas(true);
    lista_->hide();
    ui::TabComoSuCaja(
        lista_, [this] { return texto_; }, [this] { cierra(); });
}

void ListaMarcable::CargaCategorias() {
    lista_->limpia();
    db::Recordset& rs = M().RsCategorias;
    // Rows are ordered by Nume because a code's number is the row's position and not CodCategoria:
    // the third row is Y3 whatever its code.
    rs.open(*M().BaseE, QStringLiteral("SELECT * FROM Categorias ORDER BY Nume"), {},
            db::RecordsetKind::Snapshot);
    for (; !rs.Eof(); rs.MoveNext()) {
        const db::Value nume = rs.field(QStringLiteral("Nume"));
        lista_->agregaItem(rs.field(QStringLiteral("CodCategoria")).toText(),
                           {nume.isNull() ? QString() : QString::number(nume.toLong()),
                            rs.field(QStringLiteral("Descripcion")).toText()});
    }
    rs.Close();
}

bool ListaMarcable::CargaAlAbrir() {
    // Closing first hides a list left open from before, and also runs alSalir if it was open; the
    // categories are then read under Resguarda, whose result is returned.
    cierra();
    return Resguarda(Operacion::Lee, M().BaseE.get(), [this] { CargaCategorias(); });
}

ui::ListaVista* ListaMarcable::ListaCategorias(QWidget* pantalla, const QRect& lugarTwips) {
    auto* lista = new ui::ListaVista(pantalla);
    lista->setObjectName(QStringLiteral("LV2"));
    lista->agregaColumna(QStringLiteral("Categoría"), 1000);
    // Width 0 hides the middle column, which holds Nume.
    lista->agregaColumna(QString(), 0);
    lista->agregaColumna(QStringLiteral("Descripción"), 12000);
    lista->setGeometry(
        ui::RectTwips(lugarTwips.x(), lugarTwips.y(), lugarTwips.width(), lugarTwips.height()));
    return lista;
}

QString ListaMarcable::Compone(const QList<int>& posiciones) {
    QStringList codigos;
    // {1, 8, 12} gives "Y1 - Y8 - Y12"; an empty list gives an empty text.
    for (int p : posiciones)
        codigos.append(QStringLiteral("Y") + QString::number(p));
    return codigos.join(kSeparador);
}

QList<int> ListaMarcable::Lee(const QString& texto) {
    QList<int> posiciones;
    const QString t = texto.trimmed();
    qsizetype desde = 0;
    for (;;) {
        const qsizetype y = t.indexOf(QLatin1Char('Y'), desde, Qt::CaseSensitive);
        if (y < 0)
            break;
        bool ok = false;
        // Reads the two characters after the Y and trims them: in "Y1 - Y8 - Y12" the pieces are
        // "1 ", "8 " and "12", giving 1, 8 and 12. A third digit is not read, and a Y with no
        // number, or with 0, ends the reading and drops any codes after it.
        const int n = t.mid(y + 1, 2).trimmed().toInt(&ok);
        if (!ok || n == 0)
            break;
        posiciones.append(n);
        // The search resumes just past this Y, so the next Y found starts the next code.
        desde = y + 1;
    }
    return posiciones;
}

void ListaMarcable::ArmaText1() {
    QList<int> marcadas;
    for (int i = 0; i < lista_->cuenta(); ++i)
        if (lista_->marcado(lista_->item(i)))
            marcadas.append(i + 1);
    texto_->setText(Compone(marcadas));
}

void ListaMarcable::ArmaLV2() {
    for (int i = 0; i < lista_->cuenta(); ++i)
        lista_->setMarcado(lista_->item(i), false);
    // A position beyond the rows ticks nothing: such a text cannot come from
    // ArmaText1, and reading it must not change the stored row.
    for (int p : Lee(texto_->text()))
        if (p >= 1 && p <= lista_->cuenta())
            lista_->setMarcado(lista_->item(p - 1), true);
}

void ListaMarcable::abre() {
    // The list stands for its box: a screen reader names it by the box's caption.
    if (lista_->accessibleName().isEmpty())
        lista_->setAccessibleName(texto_->accessibleName());
    // Ticks are rebuilt from the text before the list is shown, so the list never keeps ticks from
    // an earlier opening.
    ArmaLV2();
    lista_->show();
    lista_->raise();
    lista_->setFocus();
}

void ListaMarcable::cierra() {
    if (lista_->isHidden())
        return;
    lista_->hide();
    // Because of the early return, alSalir runs only when an open list is hidden; closing a hidden
    // list does nothing.
    if (alSalir_)
        alSalir_();
}

bool ListaMarcable::abierta() const {
    return !lista_->isHidden();
}

bool ListaMarcable::eventFilter(QObject* objeto, QEvent* evento) {
    // The box never keeps the focus: its FocusIn opens the list, and abre gives the focus to the
    // list.
    if (objeto == texto_ && evento->type() == QEvent::FocusIn) {
        abre();
    } else if (objeto == lista_) {
        if (evento->type() == QEvent::FocusIn && alAbrir_) {
            alAbrir_();
        } else if (evento->type() == QEvent::FocusOut) {
            // Any loss of focus, whether by mouse, Tab or another window, writes the ticks back,
            // so the text stays current even when no key left the list.
            ArmaText1();
        } else if (evento->type() == QEvent::KeyPress) {
            const int tecla = static_cast<QKeyEvent*>(evento)->key();
            // Esc keeps the ticks just as Enter does. The key is consumed, and the focus moves to
            // siguiente when one was given.
            if (tecla == Qt::Key_Return || tecla == Qt::Key_Enter || tecla == Qt::Key_Escape) {
                ArmaText1();
                if (alSalir_)
                    alSalir_();
                if (siguiente_)
                    siguiente_->setFocus();
                return true;
            }
        }
    }
    return QObject::eventFilter(objeto, evento);
}

} // namespace quorvel
