/*
 * Turns a QTreeWidget into a flat, read-only list of rows with one selected row at a time, whose
 * columns carry a heading, a width in twips and an alignment kept in the lists alineaciones_ and
 * anchos_, indexed by column. Every new item passes through preparaItem, which applies the column
 * alignments and the check-box state, and is then appended or, while ordena has set columnaOrden_,
 * inserted at its sorted place. Mouse clicks, Space or Enter and, when enabled, arrow moves all
 * end in ItemClick. Header clicks and column-0 check changes go out as ColumnClick and ItemCheck.
 */
#include "platform/ui/ListaVista.h"

#include "platform/ui/Formato.h"
#include "platform/ui/Geometria.h"

#include <QHeaderView>
#include <QKeyEvent>
#include <QScrollBar>
#include <QStyle>

#include <algorithm>

namespace quorvel::ui {

namespace {

// Always vertically centred; Izquierda leaves the switch and takes the left alignment after it.
Qt::Alignment AlineacionQt(Alineacion a) {
    switch (a) {
    case Alineacion::Derecha:
        return Qt::AlignRight | Qt::AlignVCenter;
    case Alineacion::Centro:
        return Qt::AlignHCenter | Qt::AlignVCenter;
    case Alineacion::Izquierda:
        break;
    }
    return Qt::AlignLeft | Qt::AlignVCenter;
}

} // namespace

ListaVista::ListaVista(QWidget* parent) : QTreeWidget(parent) {
    // Starting from no columns makes agregaColumna's first index 0.
    setColumnCount(0);
    setRootIsDecorated(false);
    setItemsExpandable(false);
    setUniformRowHeights(true);
    setAllColumnsShowFocus(true);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    // Widths come only from ajustaAncho; a stretching last section would override the width given
    // for that column.
    header()->setStretchLastSection(false);
    header()->setSectionsMovable(false);
    header()->setSectionsClickable(true);
    connect(header(), &QHeaderView::sectionClicked, this, &ListaVista::ColumnClick);
    connect(this, &QTreeWidget::itemClicked, this,
            [this](QTreeWidgetItem* item, int) { emit ItemClick(item); });
    // Items are prepared and inserted with signals blocked, so only later changes reach here,
    // setMarcado's included; any change in column 0 counts while check boxes are on.
    connect(this, &QTreeWidget::itemChanged, this, [this](QTreeWidgetItem* item, int columna) {
        if (casillas_ && columna == 0)
            emit ItemCheck(item);
    });
}

// The new index is the old count: with 3 columns the heading goes to index 3, and the width and
// alignment are appended at position 3 of their lists, so the lists stay indexed like the columns.
// A width of 0 or less hides the column but keeps its texts.
int ListaVista::agregaColumna(const QString& encabezado, int anchoTwips, Alineacion alineacion) {
    const int columna = columnCount();
    setColumnCount(columna + 1);
    QTreeWidgetItem* cabecera = headerItem();
    cabecera->setText(columna, encabezado);
    cabecera->setTextAlignment(columna, AlineacionQt(alineacion));
    alineaciones_.append(alineacion);
    anchos_.append(anchoTwips);
    ajustaAncho(columna);
    setColumnHidden(columna, anchoTwips <= 0);
    return columna;
}

void ListaVista::ajustaAncho(int columna) {
    // A column is at least as wide as its heading, so that the heading reads whole.
    if (anchos_.value(columna) <= 0)
        return;
    // The header margin counts on both sides: with 1500 twips (100 px), a 95 px heading and a 4 px
    // margin the column gets max(100, 103) = 103 px.
    const int margen = 2 * style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, header());
    const int encabezado = fontMetrics().horizontalAdvance(this->encabezado(columna));
    setColumnWidth(columna, std::max(PixelesDeTwips(anchos_.value(columna)), encabezado + margen));
}

// The minimum width depends on the font, so a font change recomputes it for every column; hidden
// columns return early in ajustaAncho.
void ListaVista::changeEvent(QEvent* event) {
    QTreeWidget::changeEvent(event);
    if (event->type() == QEvent::FontChange)
        for (int c = 0; c < columnCount(); ++c)
            ajustaAncho(c);
}

QString ListaVista::encabezado(int columna) const {
    return headerItem()->text(columna);
}

int ListaVista::anchoTwips(int columna) const {
    return anchos_.value(columna);
}

Alineacion ListaVista::alineacion(int columna) const {
    // A column out of range reads as left-aligned; anchoTwips gives 0 for it.
    return alineaciones_.value(columna, Alineacion::Izquierda);
}

// Items already in the list are prepared again, so their boxes appear or vanish too.
void ListaVista::setCasillas(bool casillas) {
    casillas_ = casillas;
    for (int i = 0; i < topLevelItemCount(); ++i)
        preparaItem(topLevelItem(i));
}

// False while check boxes are off, whatever state the item holds.
bool ListaVista::marcado(const QTreeWidgetItem* item) const {
    return item && casillas_ && item->checkState(0) == Qt::Checked;
}

void ListaVista::setMarcado(QTreeWidgetItem* item, bool marcado) {
    if (item && casillas_)
        item->setCheckState(0, marcado ? Qt::Checked : Qt::Unchecked);
}

void ListaVista::preparaItem(QTreeWidgetItem* item) {
    // Without the blocker, setting the first check state would emit itemChanged and so ItemCheck.
    const QSignalBlocker bloqueo(this);
    for (int c = 0; c < alineaciones_.size(); ++c)
        item->setTextAlignment(c, AlineacionQt(alineaciones_[c]));
    if (casillas_) {
        item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
        // Only a missing state is set, so preparing an item again keeps its tick.
        if (item->data(0, Qt::CheckStateRole).isNull())
            item->setCheckState(0, Qt::Unchecked);
    } else {
        item->setFlags(item->flags() & ~Qt::ItemIsUserCheckable);
        // Clearing the state removes the drawn box, not only the ability to tick it.
        item->setData(0, Qt::CheckStateRole, QVariant());
    }
}

QTreeWidgetItem* ListaVista::agregaItem(const QString& texto, const QStringList& subItems) {
    QStringList columnas{texto};
    columnas.append(subItems);
    return agregaFila(columnas);
}

QTreeWidgetItem* ListaVista::agregaFila(const QStringList& columnas) {
    auto* item = new QTreeWidgetItem(columnas);
    preparaItem(item);
    // Insertion is silent as well; the item is fully prepared before the view sees it.
    const QSignalBlocker bloqueo(this);
    if (columnaOrden_ >= 0)
        insertaOrdenado(item);
    else
        addTopLevelItem(item);
    return item;
}

// The scan walks past every row whose key compares less or equal, ignoring case, so a new item
// goes after its equals: "b" added to "A", "B", "c" lands at index 2. Equal keys thus keep their
// arrival order, as with stable_sort in ordena.
void ListaVista::insertaOrdenado(QTreeWidgetItem* item) {
    const QString clave = item->text(columnaOrden_);
    int i = 0;
    while (i < topLevelItemCount() &&
           QString::compare(topLevelItem(i)->text(columnaOrden_), clave, Qt::CaseInsensitive) <= 0)
        ++i;
    insertTopLevelItem(i, item);
}

QTreeWidgetItem* ListaVista::buscaTexto(const QString& texto) const {
    for (int i = 0; i < topLevelItemCount(); ++i) {
        if (topLevelItem(i)->text(0) == texto)
            return topLevelItem(i);
    }
    return nullptr;
}

QTreeWidgetItem* ListaVista::buscaNumero(std::int64_t numero, int columna) const {
    for (int i = 0; i < topLevelItemCount(); ++i) {
        // Each text is read with LeeEntero, so "1.234" matches 1234 and "12,5" matches 12 (half to
        // even); texts that are not numbers are skipped.
        const auto n = LeeEntero(topLevelItem(i)->text(columna));
        if (n && *n == numero)
            return topLevelItem(i);
    }
    return nullptr;
}

bool ListaVista::quitaItem(QTreeWidgetItem* item) {
    // A null item or one not in the list gives -1: nothing is deleted.
    const int i = item ? indexOfTopLevelItem(item) : -1;
    if (i < 0)
        return false;
    delete takeTopLevelItem(i);
    return true;
}

QList<QStringList> ListaVista::filas() const {
    QList<QStringList> r;
    for (int i = 0; i < topLevelItemCount(); ++i) {
        QStringList fila;
        // Hidden columns are included.
        for (int c = 0; c < columnCount(); ++c)
            fila.append(topLevelItem(i)->text(c));
        r.append(fila);
    }
    return r;
}

void ListaVista::ordena(int columna) {
    // Any column out of range, -1 included, only stops the ordering; the rows stay as they are.
    columnaOrden_ = (columna >= 0 && columna < columnCount()) ? columna : -1;
    if (columnaOrden_ < 0)
        return;
    const QSignalBlocker bloqueo(this);
    // All items leave at once: taking them one by one costs the view a pass
    // over every remaining row each time.
    QList<QTreeWidgetItem*> items = invisibleRootItem()->takeChildren();
    // stable_sort keeps rows whose keys are equal, ignoring case, in their previous order.
    std::stable_sort(items.begin(), items.end(), [this](QTreeWidgetItem* a, QTreeWidgetItem* b) {
        return QString::compare(a->text(columnaOrden_), b->text(columnaOrden_),
                                Qt::CaseInsensitive) < 0;
    });
    addTopLevelItems(items);
}

void ListaVista::keyPressEvent(QKeyEvent* event) {
    // Space and Enter choose the highlighted row as a click does: the only
    // way to choose in a list of one row, or the row that stands highlighted
    // as the list opens. Space still ticks a row's check box.
    const int tecla = event->key();
    // The keypad flag is ignored so that the keypad Enter counts; Shift, Ctrl or any other
    // modifier sends the key to normal handling.
    const bool elige = (event->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier &&
                       (tecla == Qt::Key_Space || tecla == Qt::Key_Select ||
                        tecla == Qt::Key_Return || tecla == Qt::Key_Enter);
    if (QTreeWidgetItem* actual = currentItem(); elige && actual) {
        // With check boxes the base handler still sees Space, so the box toggles before ItemClick.
        if (casillas_ && (tecla == Qt::Key_Space || tecla == Qt::Key_Select))
            QTreeWidget::keyPressEvent(event);
        event->accept();
        // A held key is accepted but chooses the row only once.
        if (event->isAutoRepeat())
            return;
        // The highlighted row becomes current and selected, as a click would leave it.
        setCurrentItem(actual);
        emit ItemClick(actual);
        return;
    }
    // Comparing before and after means only a key that really moves to another row emits
    // ItemClick.
    QTreeWidgetItem* antes = currentItem();
    QTreeWidget::keyPressEvent(event);
    QTreeWidgetItem* despues = currentItem();
    if (eligeAlMover_ && despues && despues != antes)
        emit ItemClick(despues);
}

void ListaVista::scrollTo(const QModelIndex& index, ScrollHint hint) {
    const int horizontal = horizontalScrollBar()->value();
    QTreeWidget::scrollTo(index, hint);
    // Putting back the horizontal position leaves only the vertical scroll.
    horizontalScrollBar()->setValue(horizontal);
}

} // namespace quorvel::ui
