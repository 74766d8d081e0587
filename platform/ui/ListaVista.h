#pragma once

// The list of the list screens: a report view with one header per column,
// one row per item. An item's text is column 0 and its sub-item k is column
// k (QTreeWidgetItem::text(k)). Widths are given in twips (15 twips = 1 px);
// a column of width 0 is hidden but still holds its texts. A shown column is
// never narrower than its heading.

#include <QList>
#include <QString>
#include <QStringList>
#include <QTreeWidget>

#include <cstdint>

namespace quorvel::ui {

enum class Alineacion { Izquierda, Derecha, Centro };

class ListaVista : public QTreeWidget {
    Q_OBJECT
public:
    explicit ListaVista(QWidget* parent = nullptr);

    // Appends a column; returns its index. Items added later take the
    // column's alignment.
    int agregaColumna(const QString& encabezado, int anchoTwips,
                      Alineacion alineacion = Alineacion::Izquierda);
    int columnas() const { return columnCount(); }
    QString encabezado(int columna) const;
    int anchoTwips(int columna) const;
    Alineacion alineacion(int columna) const;

    // A check box in front of every item (off by default). Switch it on
    // before adding items.
    void setCasillas(bool casillas);
    bool casillas() const { return casillas_; }
    bool marcado(const QTreeWidgetItem* item) const;
    void setMarcado(QTreeWidgetItem* item, bool marcado);

    // Appends an item (or places it in order while the list is sorted).
    QTreeWidgetItem* agregaItem(const QString& texto, const QStringList& subItems = {});
    // The same from all its columns, item text first.
    QTreeWidgetItem* agregaFila(const QStringList& columnas);

    // Count and access in list order (0-based).
    int cuenta() const { return topLevelItemCount(); }
    QTreeWidgetItem* item(int indice) const { return topLevelItem(indice); }
    // The first item whose text equals texto exactly; nullptr if none.
    QTreeWidgetItem* buscaTexto(const QString& texto) const;
    // The first item whose text in `columna`, read as a whole number, equals
    // numero (the list screens find a row by its number so); nullptr if none.
    QTreeWidgetItem* buscaNumero(std::int64_t numero, int columna = 0) const;
    // Removes (and deletes) the item; false when it is not in the list.
    bool quitaItem(QTreeWidgetItem* item);
    void limpia() { clear(); }

    // Every row as its column texts, in list order (for tests and checks).
    QList<QStringList> filas() const;

    // Sorts the items by the text of a column, ascending, and keeps later
    // items in that order; -1 stops keeping the order (items stay put).
    void ordena(int columna);
    int columnaOrden() const { return columnaOrden_; }

    // Whether reaching a row with the arrow keys (Page Up/Down, Home, End)
    // chooses it as a click does (the default). A list whose click takes the
    // row and goes on switches it off: the keys then only move the highlight,
    // and Space or Enter chooses.
    void setEligeAlMover(bool elige) { eligeAlMover_ = elige; }
    bool eligeAlMover() const { return eligeAlMover_; }

    // Brings an item's row into view without scrolling sideways: clicking a
    // wide column must not shift the first columns out of sight.
    void scrollTo(const QModelIndex& index, ScrollHint hint = EnsureVisible) override;

signals:
    // An item was clicked, or chosen by Space or Enter on its highlighted
    // row (or reached with the arrow keys, see setEligeAlMover).
    void ItemClick(QTreeWidgetItem* item);
    // A column header was clicked; the screen decides whether to sort.
    void ColumnClick(int columna);
    // The check box of an item changed.
    void ItemCheck(QTreeWidgetItem* item);

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void ajustaAncho(int columna);
    void preparaItem(QTreeWidgetItem* item);
    void insertaOrdenado(QTreeWidgetItem* item);

    QList<Alineacion> alineaciones_;
    QList<int> anchos_;
    bool casillas_ = false;
    int columnaOrden_ = -1;
    bool eligeAlMover_ = true;
};

} // namespace quorvel::ui
