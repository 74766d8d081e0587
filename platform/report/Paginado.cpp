#include "platform/report/Paginado.h"

#include <QAbstractTextDocumentLayout>
#include <QFontMetricsF>
#include <QTextBlock>
#include <QTextBoundaryFinder>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextFrame>
#include <QTextLayout>
#include <QTextTable>

#include <QPaintDevice>
#include <QPainter>

#include <algorithm>
#include <functional>
#include <map>
#include <optional>

// Qt's own reference resolution, by which the text layout scales the lengths of the HTML.
Q_GUI_EXPORT int qt_defaultDpiY();

namespace quorvel::report {

namespace {

struct Intervalo {
    double desde;
    double hasta;
};

struct Lista {
    double arriba;        // top of the table
    double abajo;         // bottom of the table
    double finEncabezado; // where its heading rows end (== arriba when it has none)
};

class Medidor {
public:
    Medidor(QTextDocument& doc, double alto) : doc_(doc), alto_(alto), lay_(doc.documentLayout()) {
        if (const QPaintDevice* d = lay_->paintDevice())
            escala_ = double(d->logicalDpiY()) / qt_defaultDpiY();
    }

    void recorre(QTextFrame* marco) {
        for (auto it = marco->begin(); !it.atEnd(); ++it) {
            if (QTextFrame* hijo = it.currentFrame()) {
                if (auto* tabla = qobject_cast<QTextTable*>(hijo))
                    mideTabla(tabla);
                else
                    recorre(hijo);
            } else {
                mideBloque(it.currentBlock(), true);
            }
        }
    }

    std::vector<double> cortes;        // places where a page may end
    std::vector<Intervalo> prohibidos; // strips no page may end inside
    std::vector<Intervalo> lineas;     // lines of text a page had better not end inside
    std::vector<double> forzados;      // page breaks the document asks for
    std::vector<Lista> listas;
    std::vector<Regla> reglas;
    std::vector<BloqueUbicado> bloques;

private:
    QRectF rect(const QTextBlock& b) const { return lay_->blockBoundingRect(b); }

    // The layout places a table's rectangle at the text of its first cell; the table's border,
    // spacing and that cell's padding lie above it, and a page cut there would leave them (a
    // coloured band's top, say) at the foot of the previous page.
    QRectF rectTabla(QTextTable* tabla) const {
        const QTextTableFormat f = tabla->format();
        const QTextTableCellFormat celda = tabla->cellAt(0, 0).format().toTableCellFormat();
        const double relleno = celda.hasProperty(QTextFormat::TableCellTopPadding)
                                   ? celda.topPadding()
                                   : f.cellPadding();
        double arriba = f.cellSpacing() + relleno;
        if (f.border() > 0)
            arriba += 2 * f.border() + (f.borderCollapse() ? 0.5 : 0);
        // Laid out for a printer, those lengths are in the printer's units.
        arriba *= escala_;
        return lay_->frameBoundingRect(tabla).translated(0, -arriba);
    }

    void mideBloque(const QTextBlock& b, bool cortable) { mideBloque(b, rect(b), cortable); }

    void mideBloque(const QTextBlock& b, const QRectF& r, bool cortable) {
        bloques.push_back({b, r});
        const auto politica = b.blockFormat().pageBreakPolicy();
        if (politica & QTextFormat::PageBreak_AlwaysBefore)
            forzados.push_back(r.top());
        if (politica & QTextFormat::PageBreak_AlwaysAfter)
            forzados.push_back(r.bottom());
        if (!cortable)
            return;
        const QTextLayout* l = b.layout();
        const double origen = r.top() - l->boundingRect().top();
        for (int i = 0; i < l->lineCount(); ++i) {
            const QTextLine linea = l->lineAt(i);
            cortes.push_back(origen + linea.y() + linea.height());
            // Where a row is taller than a page, the lines of its other cells lie across the
            // places where this cell's lines end.
            lineas.push_back({origen + linea.y(), origen + linea.y() + linea.height()});
        }
        cortes.push_back(r.bottom());
    }

    // A block's place inside a table costs the layout a look-up of its cell, so every block of
    // a long list is measured once.
    void mideTabla(QTextTable* tabla) {
        const QRectF marco = rectTabla(tabla);
        const auto politica = tabla->format().pageBreakPolicy();
        if (politica & QTextFormat::PageBreak_AlwaysBefore)
            forzados.push_back(marco.top());
        if (politica & QTextFormat::PageBreak_AlwaysAfter)
            forzados.push_back(marco.bottom());
        const int filas = tabla->rows();
        const int columnas = tabla->columns();
        std::vector<double> arriba(std::size_t(filas), marco.bottom());
        std::vector<double> abajo(std::size_t(filas), marco.top());
        std::vector<std::pair<QTextBlock, QRectF>> bloques; // of one cell
        const QTextTableFormat formato = tabla->format();
        const bool reglada = formato.border() == 0 && formato.cellSpacing() > 0 &&
                             formato.borderBrush().style() != Qt::NoBrush;
        std::vector<Celda> celdas;
        for (int f = 0; f < filas; ++f) {
            for (int c = 0; c < columnas; ++c) {
                const QTextTableCell celda = tabla->cellAt(f, c);
                // A spanned cell is measured at its first row and column only.
                if (!celda.isValid() || (f > 0 && tabla->cellAt(f - 1, c) == celda) ||
                    (c > 0 && tabla->cellAt(f, c - 1) == celda))
                    continue;
                const int fin = celda.lastPosition();
                bloques.clear();
                for (QTextBlock b = doc_.findBlock(celda.firstPosition());
                     b.isValid() && b.position() <= fin; b = b.next())
                    bloques.emplace_back(b, rect(b));
                if (bloques.empty())
                    continue;
                const double y0 = bloques.front().second.top();
                const double y1 = bloques.back().second.bottom();
                if (reglada)
                    celdas.push_back({f, f + celda.rowSpan() - 1, bloques.front().second.left(),
                                      bloques.front().second.right(), y0, y1,
                                      celda.format().toTableCellFormat()});
                arriba[std::size_t(f)] = std::min(arriba[std::size_t(f)], y0);
                abajo[std::size_t(f)] = std::max(abajo[std::size_t(f)], y1);
                const bool cabe = y1 - y0 < alto_;
                if (cabe)
                    prohibidos.push_back({y0, y1});
                // A cell taller than a page may break between its own lines.
                for (const auto& [b, r] : bloques)
                    mideBloque(b, r, !cabe);
            }
        }
        for (int f = 1; f < filas; ++f)
            cortes.push_back((abajo[std::size_t(f - 1)] + arriba[std::size_t(f)]) / 2);
        cortes.push_back(marco.bottom());
        const int cabecera = std::min(tabla->format().headerRowCount(), filas);
        Lista lista{marco.top(), marco.bottom(), marco.top()};
        if (cabecera > 0 && cabecera < filas) {
            lista.finEncabezado =
                (abajo[std::size_t(cabecera - 1)] + arriba[std::size_t(cabecera)]) / 2;
            // The heading never stays alone at the foot of a page.
            const double primera = abajo[std::size_t(cabecera)];
            if (primera - marco.top() < alto_ / 2)
                prohibidos.push_back({marco.top(), primera});
        }
        listas.push_back(lista);
        if (reglada)
            regla(formato, filas, celdas);
    }

    struct Celda {
        int fila, ultimaFila;
        double izquierda, derecha, arriba, abajo; // of its text
        QTextTableCellFormat formato;
    };

    // The lines of a ruled list: the gaps between the cells and round them, as the layout
    // places them (the spacing in whole device units, the cell padding as given), merged into
    // a band per row boundary and per column boundary.
    void regla(const QTextTableFormat& formato, int filas, const std::vector<Celda>& celdas) {
        if (celdas.empty())
            return;
        const double s = std::round(formato.cellSpacing() * escala_);
        const double relleno = formato.cellPadding() * escala_;
        auto margen = [&](const QTextTableCellFormat& f, QTextFormat::Property p) {
            return f.hasProperty(p) ? f.doubleProperty(p) * escala_ : relleno;
        };
        // Where each row starts and ends: its cells start at the top of the row, the tallest
        // one fills it.
        std::vector<double> inicio(std::size_t(filas), 1e300);
        std::vector<double> fin(std::size_t(filas), -1e300);
        for (const auto& c : celdas) {
            inicio[std::size_t(c.fila)] =
                std::min(inicio[std::size_t(c.fila)],
                         c.arriba - margen(c.formato, QTextFormat::TableCellTopPadding));
            fin[std::size_t(c.ultimaFila)] =
                std::max(fin[std::size_t(c.ultimaFila)],
                         c.abajo + margen(c.formato, QTextFormat::TableCellBottomPadding));
        }
        for (int f = 0; f + 1 < filas; ++f)
            if (inicio[std::size_t(f + 1)] < 1e300)
                fin[std::size_t(f)] = inicio[std::size_t(f + 1)] - s;
        std::map<std::pair<double, double>, std::vector<std::pair<double, double>>> horizontales;
        std::map<std::pair<double, double>, std::vector<std::pair<double, double>>> verticales;
        for (const auto& c : celdas) {
            const double x0 = c.izquierda - margen(c.formato, QTextFormat::TableCellLeftPadding);
            const double x1 = c.derecha + margen(c.formato, QTextFormat::TableCellRightPadding);
            const double y0 = inicio[std::size_t(c.fila)];
            const double y1 = fin[std::size_t(c.ultimaFila)];
            if (y0 >= 1e300 || y1 <= -1e300)
                continue;
            horizontales[{y0 - s, y0}].push_back({x0 - s, x1 + s});
            horizontales[{y1, y1 + s}].push_back({x0 - s, x1 + s});
            verticales[{x0 - s, x0}].push_back({y0 - s, y1 + s});
            verticales[{x1, x1 + s}].push_back({y0 - s, y1 + s});
        }
        const QColor color = formato.borderBrush().color();
        auto une = [&](auto& bandas, bool horizontal) {
            for (auto& [banda, tramos] : bandas) {
                std::sort(tramos.begin(), tramos.end());
                std::vector<std::pair<double, double>> unidos;
                for (const auto& t : tramos) {
                    if (!unidos.empty() && t.first <= unidos.back().second + 0.5)
                        unidos.back().second = std::max(unidos.back().second, t.second);
                    else
                        unidos.push_back(t);
                }
                for (const auto& [a, b] : unidos)
                    reglas.push_back(
                        {horizontal ? QRectF(QPointF(a, banda.first), QPointF(b, banda.second))
                                    : QRectF(QPointF(banda.first, a), QPointF(banda.second, b)),
                         color});
            }
        };
        une(horizontales, true);
        une(verticales, false);
    }

    QTextDocument& doc_;
    double alto_;
    QAbstractTextDocumentLayout* lay_;
    double escala_ = 1; // device units per CSS pixel
};

} // namespace

namespace {

// Strips merged into disjoint ones, in order, to ask whether a place lies inside one.
class Franjas {
public:
    explicit Franjas(std::vector<Intervalo> intervalos) {
        std::sort(intervalos.begin(), intervalos.end(),
                  [](const Intervalo& a, const Intervalo& b) { return a.desde < b.desde; });
        for (const auto& i : intervalos) {
            if (!franjas_.empty() && i.desde < franjas_.back().hasta)
                franjas_.back().hasta = std::max(franjas_.back().hasta, i.hasta);
            else
                franjas_.push_back(i);
        }
    }
    bool dentro(double y) const {
        auto it = std::upper_bound(franjas_.begin(), franjas_.end(), y,
                                   [](double v, const Intervalo& i) { return v < i.desde; });
        if (it == franjas_.begin())
            return false;
        --it;
        return y > it->desde && y < it->hasta;
    }

private:
    std::vector<Intervalo> franjas_;
};

} // namespace

std::vector<Pagina> Compagina(QTextDocument& doc, double alto, std::vector<Regla>* reglas,
                              std::vector<BloqueUbicado>* bloques) {
    const double total = doc.documentLayout()->documentSize().height();
    Medidor m(doc, alto);
    m.recorre(doc.rootFrame());
    if (reglas)
        *reglas = std::move(m.reglas);
    if (bloques)
        *bloques = std::move(m.bloques);

    std::sort(m.cortes.begin(), m.cortes.end());
    std::sort(m.forzados.begin(), m.forzados.end());
    const Franjas prohibidas(std::move(m.prohibidos));
    const Franjas lineas(std::move(m.lineas));

    std::vector<Pagina> paginas;
    double desde = 0;
    while (desde < total - 0.5 || paginas.empty()) {
        Pagina p;
        p.desde = desde;
        // A heading is repeated only while it leaves most of the page to the rows.
        for (const auto& l : m.listas)
            if (l.finEncabezado > l.arriba && l.finEncabezado - l.arriba < alto / 2 &&
                desde >= l.finEncabezado && desde < l.abajo - 0.5) {
                p.encabezadoDesde = l.arriba;
                p.encabezadoHasta = l.finEncabezado;
            }
        const double limite = desde + alto - p.altoEncabezado();
        double corte = limite;
        const auto forzado = std::upper_bound(m.forzados.begin(), m.forzados.end(), desde + 0.5);
        if (forzado != m.forzados.end() && *forzado <= limite) {
            corte = *forzado;
        } else if (limite < total) {
            // The last place that cuts no line of text; failing that (two cells side by side,
            // both taller than a page, whose lines never end together), none of a row.
            const auto busca = [&](bool entreLineas) {
                auto it = std::upper_bound(m.cortes.begin(), m.cortes.end(), limite);
                while (it != m.cortes.begin()) {
                    --it;
                    if (*it <= desde + 0.5)
                        break;
                    if (!prohibidas.dentro(*it) && !(entreLineas && lineas.dentro(*it)))
                        return std::optional<double>(*it);
                }
                return std::optional<double>();
            };
            if (const auto c = busca(true))
                corte = *c;
            else if (const auto c2 = busca(false))
                corte = *c2;
        }
        p.hasta = std::min(corte, std::max(total, desde + 1));
        paginas.push_back(p);
        if (p.hasta >= total)
            break;
        desde = p.hasta;
    }
    return paginas;
}

namespace {

void Tablas(QTextFrame* marco, std::vector<QTextTable*>& tablas) {
    for (QTextFrame* hijo : marco->childFrames()) {
        if (auto* tabla = qobject_cast<QTextTable*>(hijo))
            tablas.push_back(tabla);
        else
            Tablas(hijo, tablas);
    }
}

// Whether the text of the table's last column ends past the page's width: its columns did not
// fit (all columns end together, so the first row tells).
bool TablaAncha(QTextDocument& doc, const QTextTable& tabla) {
    const QTextTableCell ultima = tabla.cellAt(0, tabla.columns() - 1);
    return ultima.isValid() &&
           doc.documentLayout()->blockBoundingRect(doc.findBlock(ultima.firstPosition())).right() >
               doc.textWidth();
}

// Multiplies the size of every letter of the table (nested tables included) by `factor`.
void Escala(QTextDocument& doc, const QTextTable& tabla, double factor) {
    struct Tramo {
        int desde, largo;
        double puntos;
    };
    std::vector<Tramo> tramos;
    const double normal = doc.defaultFont().pointSizeF();
    const int fin = tabla.lastPosition();
    for (QTextBlock b = doc.findBlock(tabla.firstPosition()); b.isValid() && b.position() <= fin;
         b = b.next())
        for (auto it = b.begin(); !it.atEnd(); ++it) {
            const QTextFragment f = it.fragment();
            const QTextCharFormat formato = f.charFormat();
            tramos.push_back({f.position(), f.length(),
                              formato.hasProperty(QTextFormat::FontPointSize)
                                  ? formato.fontPointSize()
                                  : normal});
        }
    // One edit: the layout follows once, not after every piece (a long list took minutes).
    QTextCursor c(&doc);
    c.beginEditBlock();
    for (const auto& t : tramos) {
        c.setPosition(t.desde);
        c.setPosition(t.desde + t.largo, QTextCursor::KeepAnchor);
        QTextCharFormat menor;
        menor.setFontPointSize(t.puntos * factor);
        c.mergeCharFormat(menor);
    }
    c.endEditBlock();
}

} // namespace

void PreparaPalabrasEnteras(QTextDocument& doc) {
    QTextOption opcion = doc.defaultTextOption();
    opcion.setWrapMode(QTextOption::WordWrap);
    doc.setDefaultTextOption(opcion);
}

void UnePalabras(QTextDocument& doc) {
    const QString union_(QChar(0x2060));
    // A document that has a layout is laid out to its end before the text changes. Qt lays a
    // long document out a part at a time, and a change made while it has not reached the end
    // lays out again only what changed: the blocks after it, never laid out, would keep no line
    // at all and print nothing (a memo's last paragraphs, a section after a long list).
    if (auto* lay =
            doc.findChild<QAbstractTextDocumentLayout*>(QString(), Qt::FindDirectChildrenOnly))
        lay->documentSize();
    QTextCursor c(&doc);
    c.beginEditBlock();
    for (QTextBlock b = doc.begin(); b.isValid(); b = b.next()) {
        const QString texto = b.text();
        std::vector<int> dentro; // places where a line could end inside a word
        QTextBoundaryFinder lineas(QTextBoundaryFinder::Line, texto);
        for (qsizetype i = lineas.toNextBoundary(); i > 0 && i < texto.size();
             i = lineas.toNextBoundary())
            if (!texto[i - 1].isSpace())
                dentro.push_back(int(i));
        // From the end, so that the places before stay where they were.
        for (auto it = dentro.rbegin(); it != dentro.rend(); ++it) {
            c.setPosition(b.position() + *it);
            c.insertText(union_);
        }
    }
    c.endEditBlock();
}

void TabulacionesComoBlancos(QTextDocument& doc) {
    const QString blancos(8, u' ');
    QTextCursor c(&doc);
    c.beginEditBlock();
    for (QTextBlock b = doc.begin(); b.isValid(); b = b.next()) {
        const QString texto = b.text();
        // From the end, so that the places before stay where they were.
        for (qsizetype i = texto.lastIndexOf(u'\t'); i >= 0;
             i = i > 0 ? texto.lastIndexOf(u'\t', i - 1) : -1) {
            c.setPosition(b.position() + int(i));
            c.setPosition(b.position() + int(i) + 1, QTextCursor::KeepAnchor);
            // In the tab's own format: the blanks are as wide as the letters round them.
            c.insertText(blancos, c.charFormat());
        }
    }
    c.endEditBlock();
}

void EncogeTablasAnchas(QTextDocument& doc) {
    auto* lay = doc.documentLayout();
    lay->documentSize();
    std::vector<QTextTable*> tablas;
    Tablas(doc.rootFrame(), tablas);
    for (QTextTable* tabla : tablas)
        for (double escala = 1; escala > 0.65 && TablaAncha(doc, *tabla); escala *= 0.9) {
            Escala(doc, *tabla, 0.9);
            lay->documentSize();
        }
}

namespace {

// The places inside the word texto[desde, hasta) where it is broken into pieces no wider than
// `limite` (at least a letter each).
void CortaPalabra(const QFontMetricsF& m, const QString& texto, qsizetype desde, qsizetype hasta,
                  double limite, std::vector<int>& cortes) {
    double ancho = 0;
    for (qsizetype j = desde; j < hasta; ++j) {
        if (texto[j].isLowSurrogate())
            continue;
        const qsizetype largo = j + 1 < hasta && texto[j + 1].isLowSurrogate() ? 2 : 1;
        const double letraAncho = m.horizontalAdvance(texto.mid(j, largo));
        if (ancho > 0 && ancho + letraAncho > limite) {
            cortes.push_back(int(j));
            ancho = 0;
        }
        ancho += letraAncho;
    }
}

// Calls f(desde, hasta) for each run of the text without blanks.
template <class F> void CadaPalabra(const QString& texto, F f) {
    qsizetype i = 0;
    while (i < texto.size()) {
        if (texto[i].isSpace()) {
            ++i;
            continue;
        }
        qsizetype fin = i;
        while (fin < texto.size() && !texto[fin].isSpace())
            ++fin;
        f(i, fin);
        i = fin;
    }
}

QFontMetricsF Medida(QTextDocument& doc, int posicion) {
    QTextCursor c(&doc);
    c.setPosition(posicion + 1);
    const QFont letra = c.charFormat().font().resolve(doc.defaultFont());
    const QPaintDevice* dispositivo = doc.documentLayout()->paintDevice();
    return dispositivo ? QFontMetricsF(letra, dispositivo) : QFontMetricsF(letra);
}

// Outside tables: breaks each word of the block wider than `limite`, the line ending there.
// Returns whether it broke one.
bool ParteBloque(QTextDocument& doc, const QTextBlock& b, double limite) {
    const QString texto = b.text();
    std::vector<int> cortes; // places inside the block
    CadaPalabra(texto, [&](qsizetype i, qsizetype fin) {
        const QFontMetricsF m = Medida(doc, b.position() + int(i));
        if (m.horizontalAdvance(texto.mid(i, fin - i)) > limite)
            CortaPalabra(m, texto, i, fin, limite, cortes);
    });
    QTextCursor c(&doc);
    for (auto it = cortes.rbegin(); it != cortes.rend(); ++it) {
        c.setPosition(b.position() + *it);
        c.insertText(QString(QChar(QChar::LineSeparator)));
    }
    return !cortes.empty();
}

// In a table, each piece of a broken word is a paragraph of its own: Qt sizes a column by the
// longest run of text between paragraph ends, even where a line separator or a break opportunity
// lies inside it. A piece's paragraph is marked so that the word can be put together again.
constexpr int kPedazo = QTextFormat::UserProperty + 0x5150;

struct Palabra {
    qsizetype desde, hasta; // in the paragraph's text
    double ancho;
    int posicion; // in the document, of its first letter
};

// A paragraph of a table's cell as the template wrote it: its blocks (the first one and the
// pieces of words broken after it) and their text put together.
struct Parrafo {
    std::vector<int> posiciones; // of its blocks in the document
    std::vector<int> inicios;    // where each block starts in `texto`
    QString texto;
    double sitio = 0;   // the width its lines have
    double derecha = 0; // where its lines end on the page
    int columna = 0;    // the first column of its cell
    int columnas = 1;   // the columns its cell spans
    double relleno = 0; // its cell's padding, left and right
    std::vector<Palabra> palabras;

    std::vector<int> cortes() const { return {inicios.begin() + 1, inicios.end()}; }
};

std::vector<Parrafo> Parrafos(QTextDocument& doc, const QTextTable& tabla) {
    auto* lay = doc.documentLayout();
    // The layout scales the lengths of the HTML to the device, as it does the paddings.
    double escala = 1;
    if (const QPaintDevice* d = lay->paintDevice())
        escala = double(d->logicalDpiY()) / qt_defaultDpiY();
    const double relleno = tabla.format().cellPadding();
    std::vector<Parrafo> parrafos;
    for (QTextBlock b = doc.findBlock(tabla.firstPosition());
         b.isValid() && b.position() <= tabla.lastPosition(); b = b.next()) {
        if (parrafos.empty() || !b.blockFormat().hasProperty(kPedazo)) {
            const QTextTableCell celda = tabla.cellAt(b.position());
            const QTextTableCellFormat f = celda.format().toTableCellFormat();
            const auto lado = [&](QTextFormat::Property p) {
                return f.hasProperty(p) ? f.doubleProperty(p) : relleno;
            };
            parrafos.emplace_back();
            parrafos.back().columna = celda.column();
            parrafos.back().columnas = std::max(1, celda.columnSpan());
            parrafos.back().relleno = (lado(QTextFormat::TableCellLeftPadding) +
                                       lado(QTextFormat::TableCellRightPadding)) *
                                      escala;
        }
        Parrafo& p = parrafos.back();
        p.posiciones.push_back(b.position());
        p.inicios.push_back(int(p.texto.size()));
        p.texto += b.text();
        if (const QTextLayout* l = b.layout())
            for (int i = 0; i < l->lineCount(); ++i)
                p.sitio = std::max(p.sitio, l->lineAt(i).width());
        p.derecha = std::max(p.derecha, lay->blockBoundingRect(b).right());
    }
    for (Parrafo& p : parrafos)
        CadaPalabra(p.texto, [&](qsizetype i, qsizetype fin) {
            const auto k = std::upper_bound(p.inicios.begin(), p.inicios.end(), int(i)) -
                           p.inicios.begin() - 1;
            const int posicion = p.posiciones[std::size_t(k)] + int(i) - p.inicios[std::size_t(k)];
            p.palabras.push_back({i, fin,
                                  Medida(doc, posicion).horizontalAdvance(p.texto.mid(i, fin - i)),
                                  posicion});
        });
    return parrafos;
}

// The width of each column of the table as the layout gives it, padding included, from its cells
// that span no other column (0 where it has none).
std::vector<double> AnchosDeColumnas(const QTextTable& tabla,
                                     const std::vector<Parrafo>& parrafos) {
    std::vector<double> anchos(std::size_t(tabla.columns()), 0);
    for (const Parrafo& p : parrafos)
        if (p.columnas == 1 && p.columna >= 0 && p.columna < tabla.columns())
            anchos[std::size_t(p.columna)] =
                std::max(anchos[std::size_t(p.columna)], p.sitio + p.relleno);
    return anchos;
}

// The room of a paragraph's words: in a cell of one column, its lines' width. The layout shares
// the widest word of a cell that spans columns among them, each but the last taking at least an
// even share of it and the last what is left: a word as wide as the cell would widen its first
// column to half of it (of two), however little that column's own cells need, and leave the
// others too little for words they hold whole. A spanning cell's room keeps every share within
// its columns as they are, and is never more than the cell.
double Sitio(const Parrafo& p, const std::vector<double>& anchos) {
    if (p.columnas <= 1)
        return p.sitio;
    const int fin = std::min(p.columna + p.columnas, int(anchos.size()));
    double total = p.sitio + p.relleno;
    double suma = 0;
    bool todas = true;
    for (int c = p.columna; c < fin; ++c) {
        const double ancho = anchos[std::size_t(c)];
        if (ancho <= 0) {
            todas = false;
            continue;
        }
        suma += ancho;
        if (c + 1 < p.columna + p.columnas)
            total = std::min(total, ancho * p.columnas);
    }
    if (todas && fin == p.columna + p.columnas)
        total = std::min(total, suma);
    return std::max(0.0, total - p.relleno);
}

// Where each paragraph's words are broken, each word at the width `limite` gives it (none where
// that is not less than the word's own width).
template <class Limite>
std::vector<std::vector<int>> Cortes(QTextDocument& doc, const std::vector<Parrafo>& parrafos,
                                     Limite limite) {
    std::vector<std::vector<int>> cortes(parrafos.size());
    for (std::size_t k = 0; k < parrafos.size(); ++k)
        for (const Palabra& w : parrafos[k].palabras)
            if (const double l = limite(parrafos[k], w); w.ancho > l)
                CortaPalabra(Medida(doc, w.posicion), parrafos[k].texto, w.desde, w.hasta, l,
                             cortes[k]);
    return cortes;
}

// Puts each paragraph's words together and breaks them at `cortes` instead, in one edit, then
// lays the document out. Returns whether anything changed.
bool Reescribe(QTextDocument& doc, const std::vector<Parrafo>& parrafos,
               const std::vector<std::vector<int>>& cortes) {
    QTextCursor c(&doc);
    bool cambio = false;
    c.beginEditBlock();
    // From the end, so that the places before stay where they were.
    for (std::size_t k = parrafos.size(); k-- > 0;) {
        const Parrafo& p = parrafos[k];
        if (cortes[k] == p.cortes())
            continue;
        cambio = true;
        for (std::size_t b = p.posiciones.size(); b-- > 1;) {
            c.setPosition(p.posiciones[b] - 1);
            c.setPosition(p.posiciones[b], QTextCursor::KeepAnchor);
            c.removeSelectedText();
        }
        c.setPosition(p.posiciones.front());
        QTextBlockFormat pedazo = c.blockFormat();
        pedazo.setProperty(kPedazo, true);
        for (auto it = cortes[k].rbegin(); it != cortes[k].rend(); ++it) {
            c.setPosition(p.posiciones.front() + *it);
            c.insertBlock(pedazo);
        }
    }
    c.endEditBlock();
    if (cambio)
        doc.documentLayout()->documentSize();
    return cambio;
}

// The width at which the widest words of a table too wide for the page are broken so that it
// fits, breaking as few words as it can: first only those wider than the page, then also those
// wider than each narrower column in turn, as long as the columns of the broken words keep half
// an even share of the page; failing that, every long word at the same width. A word broken
// anyway is broken at no more than most of an even share, so that the room left goes to the
// columns whose text wraps, as the layout shares it; it is broken again at its column's width in
// the end. Nothing (0) where the widths the layout gives do not tell.
struct Tope {
    double sobre = 0; // words wider than this are broken...
    double ancho = 0; // ...at this width
};
Tope TopeTabla(QTextDocument& doc, const QTextTable& tabla, const std::vector<Parrafo>& parrafos) {
    const int columnas = tabla.columns();
    std::vector<double> sitio(std::size_t(columnas), 0); // of each column's text
    std::vector<std::vector<double>> anchos(static_cast<std::size_t>(columnas)); // its words
    double derecha = 0;
    for (const Parrafo& p : parrafos) {
        if (p.columna < 0 || p.columna >= columnas)
            return {};
        sitio[std::size_t(p.columna)] = std::max(sitio[std::size_t(p.columna)], p.sitio);
        for (const Palabra& w : p.palabras)
            anchos[std::size_t(p.columna)].push_back(w.ancho);
        derecha = std::max(derecha, p.derecha);
    }
    for (auto& a : anchos)
        std::sort(a.begin(), a.end());
    // What the columns must give up (the layout gives each its longest word while they do not fit).
    const double exceso = derecha - doc.textWidth() + 0.5;
    if (exceso <= 0)
        return {};
    // What the columns give up when their words wider than `sobre` are broken at `ancho`.
    const auto cede = [&](double sobre, double ancho) {
        double total = 0;
        for (std::size_t c = 0; c < anchos.size(); ++c) {
            const auto& a = anchos[c];
            if (a.empty() || a.back() <= sobre)
                continue;
            const auto resto = std::upper_bound(a.begin(), a.end(), sobre);
            const double queda = std::max(ancho, resto == a.begin() ? 0.0 : *(resto - 1));
            total += std::max(0.0, sitio[c] - queda);
        }
        return total;
    };
    std::vector<double> sobres{doc.textWidth()};
    for (const auto& a : anchos)
        if (!a.empty() && a.back() < doc.textWidth())
            sobres.push_back(a.back());
    std::sort(sobres.begin() + 1, sobres.end(), std::greater<>());
    sobres.push_back(0);
    const double parte = doc.textWidth() / columnas;
    const double piso = parte / 2;
    for (double sobre : sobres) {
        if (cede(sobre, 0) < exceso)
            continue;
        double bajo = 0, alto = doc.textWidth();
        for (int i = 0; i < 40; ++i) {
            const double medio = (bajo + alto) / 2;
            (cede(sobre, medio) >= exceso ? bajo : alto) = medio;
        }
        if (bajo > 0 && (bajo >= piso || sobre == 0))
            return {sobre, std::min(bajo, parte * 0.9)};
    }
    return {};
}

// Whether the word fits on its line from where it starts there.
bool CabeEnSuRenglon(QTextDocument& doc, const Palabra& w) {
    const QTextBlock b = doc.findBlock(w.posicion);
    const QTextLayout* l = b.layout();
    if (!l)
        return false;
    const int i = w.posicion - b.position();
    const QTextLine linea = l->lineForTextPosition(i);
    return linea.isValid() && linea.cursorToX(i) - linea.x() + w.ancho <= linea.width();
}

// A word of a cell that spans columns wider than the even share the layout would give it (Sitio)
// is given the whole cell as laid out: it goes on from where its line leaves it when it fits
// there, else it starts a line of its own, and it carries zero-width break opportunities at most
// that share apart, by which the layout measures the cell and leaves its columns as they are.
// A word wider than the cell is broken at its edge. Undone where the table no longer fits.
void EnterasEnCeldasQueAbarcan(QTextDocument& doc, const QTextTable& tabla, double holgura) {
    const QChar corte(0x200B);
    std::vector<Parrafo> parrafos = Parrafos(doc, tabla);
    const std::vector<double> anchos = AnchosDeColumnas(tabla, parrafos);
    std::vector<std::vector<int>> antes, cortes;
    std::vector<double> partes(parrafos.size(), 0); // of the paragraphs it changes
    for (std::size_t k = 0; k < parrafos.size(); ++k) {
        const Parrafo& p = parrafos[k];
        antes.push_back(p.cortes());
        cortes.push_back(p.cortes());
        const double parte = Sitio(p, anchos);
        if (p.columnas <= 1 || parte <= 0 || parte + holgura >= p.sitio)
            continue;
        std::vector<int> nuevos;
        bool movida = false; // a word before it changes, and with it where this one falls
        for (const Palabra& w : p.palabras) {
            if (w.ancho <= parte + holgura)
                continue;
            if (w.desde > 0 && (movida || !CabeEnSuRenglon(doc, w)))
                nuevos.push_back(int(w.desde));
            movida = true;
            if (w.ancho > p.sitio + holgura)
                CortaPalabra(Medida(doc, w.posicion), p.texto, w.desde, w.hasta, p.sitio, nuevos);
        }
        // Only where a word needs it: the other paragraphs of the cell keep their breaks.
        if (!nuevos.empty() || !cortes[k].empty()) {
            cortes[k] = std::move(nuevos);
            partes[k] = parte;
        }
    }
    if (std::all_of(partes.begin(), partes.end(), [](double v) { return v <= 0; }))
        return;
    Reescribe(doc, parrafos, cortes);
    // The break opportunities, in each piece (a block of its own) of the paragraphs changed.
    parrafos = Parrafos(doc, tabla);
    std::vector<int> lugares; // in the document
    for (std::size_t k = 0; k < parrafos.size() && k < partes.size(); ++k) {
        if (partes[k] <= 0)
            continue;
        for (const int inicio : parrafos[k].posiciones) {
            const QTextBlock b = doc.findBlock(inicio);
            const QString texto = b.text();
            CadaPalabra(texto, [&](qsizetype i, qsizetype fin) {
                const QFontMetricsF m = Medida(doc, b.position() + int(i));
                if (m.horizontalAdvance(texto.mid(i, fin - i)) <= partes[k] + holgura)
                    return;
                std::vector<int> dentro;
                CortaPalabra(m, texto, i, fin, partes[k], dentro);
                for (const int j : dentro)
                    lugares.push_back(b.position() + j);
            });
        }
    }
    std::sort(lugares.begin(), lugares.end());
    QTextCursor c(&doc);
    c.beginEditBlock();
    // From the end, so that the places before stay where they were.
    for (auto it = lugares.rbegin(); it != lugares.rend(); ++it) {
        c.setPosition(*it);
        c.insertText(QString(corte));
    }
    c.endEditBlock();
    doc.documentLayout()->documentSize();
    if (!TablaAncha(doc, tabla))
        return;
    c.beginEditBlock();
    // Each mark lies after those inserted before it in the text.
    for (std::size_t i = lugares.size(); i-- > 0;) {
        c.setPosition(lugares[i] + int(i));
        c.setPosition(lugares[i] + int(i) + 1, QTextCursor::KeepAnchor);
        c.removeSelectedText();
    }
    c.endEditBlock();
    Reescribe(doc, Parrafos(doc, tabla), antes);
}

// A table still too wide for the page once printed smaller: its widest words are broken so that
// it fits, then each word is broken only where it is wider than the column the layout gives it,
// at that width.
void ParteTabla(QTextDocument& doc, const QTextTable& tabla) {
    std::vector<Parrafo> parrafos = Parrafos(doc, tabla);
    const Tope tope = TopeTabla(doc, tabla, parrafos);
    if (tope.ancho > 0)
        Reescribe(doc, parrafos, Cortes(doc, parrafos, [&](const Parrafo&, const Palabra& w) {
                      return w.ancho > tope.sobre ? tope.ancho : w.ancho;
                  }));
    // Where the layout did not go as measured: every word wider than an even share of the page,
    // then narrower shares, until it fits.
    for (double parte = 0.9; parte > 0.2 && TablaAncha(doc, tabla); parte *= 0.6) {
        const double limite = doc.textWidth() / tabla.columns() * parte;
        parrafos = Parrafos(doc, tabla);
        if (!Reescribe(doc, parrafos, Cortes(doc, parrafos, [&](const Parrafo&, const Palabra&) {
                           return limite;
                       })))
            break;
    }
    if (TablaAncha(doc, tabla))
        return;
    // Broken at a width of the page, a word may lie in a column that holds it whole, or be cut
    // shorter than its column: each is put together and broken again where it is wider than its
    // own column, while the table still fits (a few rounds: each changes the columns a little).
    double holgura = 1; // a point: the layout and the measure of a word may differ by a fraction
    if (const QPaintDevice* d = doc.documentLayout()->paintDevice())
        holgura = d->logicalDpiX() / 72.0;
    for (int vuelta = 0; vuelta < 3; ++vuelta) {
        parrafos = Parrafos(doc, tabla);
        std::vector<std::vector<int>> antes;
        for (const Parrafo& p : parrafos)
            antes.push_back(p.cortes());
        const std::vector<double> anchos = AnchosDeColumnas(tabla, parrafos);
        const auto cortes = Cortes(doc, parrafos, [&](const Parrafo& p, const Palabra& w) {
            const double sitio = Sitio(p, anchos);
            return w.ancho > sitio + holgura ? sitio : w.ancho;
        });
        if (!Reescribe(doc, parrafos, cortes))
            break;
        if (TablaAncha(doc, tabla)) {
            Reescribe(doc, Parrafos(doc, tabla), antes);
            break;
        }
    }
    EnterasEnCeldasQueAbarcan(doc, tabla, holgura);
}

} // namespace

void PartePalabrasLargas(QTextDocument& doc) {
    auto* lay = doc.documentLayout();
    lay->documentSize();
    std::vector<QTextTable*> tablas;
    Tablas(doc.rootFrame(), tablas);
    for (QTextTable* tabla : tablas)
        if (TablaAncha(doc, *tabla))
            ParteTabla(doc, *tabla);
    // Outside tables, a line wider than the page's width (less the block's margins) holds a
    // word wider than that: Qt lets such a line run past its width.
    double escala = 1; // device units per CSS pixel
    if (const QPaintDevice* d = lay->paintDevice())
        escala = double(d->logicalDpiY()) / qt_defaultDpiY();
    bool partida = false;
    QTextCursor c(&doc);
    c.beginEditBlock();
    for (QTextBlock b = doc.begin(); b.isValid(); b = b.next()) {
        const QTextLayout* l = b.layout();
        if (!l || QTextCursor(b).currentTable())
            continue;
        const QTextBlockFormat f = b.blockFormat();
        const double limite =
            doc.textWidth() - (f.leftMargin() + f.rightMargin() + f.indent() * doc.indentWidth() +
                               std::max(0.0, f.textIndent())) *
                                  escala;
        bool ancha = false;
        for (int i = 0; i < l->lineCount() && !ancha; ++i)
            ancha = l->lineAt(i).naturalTextWidth() > limite + 0.5;
        if (ancha && limite > 0)
            partida = ParteBloque(doc, b, limite) || partida;
    }
    c.endEditBlock();
    if (partida)
        lay->documentSize();
}

void PintaFranja(QPainter& p, QTextDocument& doc, const std::vector<BloqueUbicado>& bloques,
                 double desde, double hasta) {
    auto* lay = doc.documentLayout();
    // Places are compared to a hundredth of a point: the layout rounds line heights up.
    double holgura = 1;
    if (const QPaintDevice* d = lay->paintDevice())
        holgura = d->logicalDpiY() / 7200.0;
    const QColor tinta = p.pen().color();
    // Qt draws a block whose box reaches the strip, edges included; one that lies partly
    // outside it is drawn here instead.
    std::vector<const BloqueUbicado*> partidos;
    for (const auto& b : bloques)
        if (b.rect.bottom() >= desde - holgura && b.rect.top() <= hasta + holgura &&
            (b.rect.top() < desde - holgura || b.rect.bottom() > hasta + holgura)) {
            partidos.push_back(&b);
            QTextBlock(b.bloque).setVisible(false);
        }

    const QRectF franja(0, desde, doc.textWidth(), hasta - desde);
    p.save();
    p.setClipRect(franja, Qt::IntersectClip);
    QAbstractTextDocumentLayout::PaintContext contexto;
    contexto.clip = franja;
    contexto.palette.setColor(QPalette::Text, tinta);
    lay->draw(&p, contexto);
    p.restore();

    for (const BloqueUbicado* b : partidos) {
        QTextBlock bloque = b->bloque;
        bloque.setVisible(true);
        const QTextLayout* l = bloque.layout();
        const QPointF origen = b->rect.topLeft(); // where the layout's lines are placed from
        const QBrush fondo = bloque.blockFormat().background();
        if (fondo.style() != Qt::NoBrush)
            p.fillRect(b->rect & franja, fondo);
        for (int i = 0; i < l->lineCount(); ++i) {
            const QTextLine linea = l->lineAt(i);
            const double arriba = origen.y() + linea.y();
            const double abajo = arriba + linea.height();
            // A line belongs to the page that holds its middle: where a page's edge does not
            // fall exactly between two lines (the top of a table is placed from its borders and
            // spacing), the line it touches is drawn whole on one page only, never cut away on
            // the other, where search and copy would find it without its ink. A line longer
            // than the page (nowhere to cut it) is cut by each page it crosses.
            const bool larga = linea.height() > hasta - desde;
            const double medio = (arriba + abajo) / 2;
            if (larga ? abajo <= desde + holgura || arriba >= hasta - holgura
                      : medio < desde || medio >= hasta)
                continue;
            p.save();
            // A whole line keeps the accents that rise above it.
            if (!larga)
                p.setClipRect(franja.adjusted(0, -linea.height() / 2, 0, linea.height() / 2),
                              Qt::IntersectClip);
            else
                p.setClipRect(franja, Qt::IntersectClip);
            p.setPen(tinta);
            linea.draw(&p, origen);
            p.restore();
        }
    }
}

void PintaReglas(QPainter& p, const std::vector<Regla>& reglas, double desde, double hasta) {
    // Drawn as lines of the strip's width rather than filled: a viewer showing the page small
    // keeps a thin line visible, as it does for the table borders Qt draws.
    p.save();
    for (const auto& r : reglas) {
        const double y0 = std::max(r.rect.top(), desde);
        const double y1 = std::min(r.rect.bottom(), hasta);
        if (y1 <= y0)
            continue;
        const QRectF t(r.rect.left(), y0, r.rect.width(), y1 - y0);
        const bool horizontal = t.width() >= t.height();
        p.setPen(QPen(r.color, horizontal ? t.height() : t.width(), Qt::SolidLine, Qt::FlatCap));
        if (horizontal)
            p.drawLine(QPointF(t.left(), t.center().y()), QPointF(t.right(), t.center().y()));
        else
            p.drawLine(QPointF(t.center().x(), t.top()), QPointF(t.center().x(), t.bottom()));
    }
    p.restore();
}

} // namespace quorvel::report
