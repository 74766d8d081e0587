/*
 * Implements the list page that a screen configures from its constructor through configura,
 * columna, campo, variantes and the layout calls. Carga reads the owner's rows into LV1 and marks
 * their numbers in nroUsado_. Button and list clicks then move the page between states only by
 * showing and hiding buttons and the edit area. Grabar checks the entry, picks the row's number,
 * writes the row inside one transaction with any attached files, and then updates the list and the
 * marks. Elimina follows the same path in the other direction. nroActual_, nroUsado_, estado_ and
 * the shared M().ModoAlta carry the state from one step to the next.
 */
#include "pages/EditorRenglones.h"

#include "app/Module1.h"
#include "pages/Diseno.h"
#include "pages/Resguardo.h"
#include "platform/db/Database.h"
#include "platform/db/DbError.h"
#include "platform/db/Recordset.h"
#include "platform/ui/CursorEspera.h"
#include "platform/ui/Formato.h"
#include "platform/ui/Geometria.h"
#include "platform/ui/Mensajes.h"
#include "platform/ui/MovimientoCampos.h"
#include "tallix/TalEdit.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QEvent>
#include <QLabel>
#include <QPushButton>
#include <QRegularExpression>

#include <algorithm>

namespace quorvel {

namespace {

// The files a save or a deletion also writes, attached to the page's
// connection for as long as the step lasts (attaching is not allowed inside a
// transaction, so this scope opens before the transaction and closes after).
class Adjuntas {
public:
    // Attaches each configured file in list order under its alias, using M().ClaveBases. Each
    // alias is recorded only after its attach has returned.
    Adjuntas(db::Database& base, const QList<EditorRenglones::Adjunta>& adjuntas) : base_(base) {
        for (const auto& a : adjuntas) {
            base_.attach(a.base()->path(), a.alias, M().ClaveBases);
            alias_.append(a.alias);
        }
    }
    // Detaches in attach order. A failing detach is swallowed so that the destructor never throws,
    // even while a failed save is unwinding through it.
    ~Adjuntas() {
        for (const QString& alias : alias_) {
            try {
                base_.detach(alias);
            } catch (const db::DbError&) {
                // The next attach under this alias reports it.
            }
        }
    }
    // A copy would detach the same aliases a second time.
    Adjuntas(const Adjuntas&) = delete;
    Adjuntas& operator=(const Adjuntas&) = delete;

private:
    db::Database& base_;
    QStringList alias_;
};

} // namespace

// Builds only the page's own controls; the screen's configuration calls come after this. Buttons 1
// to 4 start hidden, so the page opens showing Agrega and the navigation buttons.
EditorRenglones::EditorRenglones(QWidget* parent) : ui::PantallaCadena(parent) {
    FuenteDialogo(this);

    lv1_ = new ui::ListaVista(this);
    lv1_->setObjectName(QStringLiteral("LV1"));
    connect(lv1_, &ui::ListaVista::ItemClick, this, &EditorRenglones::LV1_ItemClick);
    connect(lv1_, &ui::ListaVista::ColumnClick, this, &EditorRenglones::LV1_ColumnClick);

    for (int i = 0; i < 5; ++i) {
        command1_[i] = new QPushButton(this);
        command1_[i]->setObjectName(QStringLiteral("Command1_%1").arg(i));
        command1_[i]->setAutoDefault(false);
        // The index is captured by value, so each button calls Command1_Click with its own index.
        connect(command1_[i], &QPushButton::clicked, this, [this, i] { Command1_Click(i); });
    }
    // Only Agrega's focus-in matters; eventFilter turns it into PreparaConsulta.
    command1_[0]->installEventFilter(this);
    for (int i = 0; i < 2; ++i) {
        command2_[i] = new QPushButton(this);
        command2_[i]->setObjectName(QStringLiteral("Command2_%1").arg(i));
        command2_[i]->setAutoDefault(false);
        connect(command2_[i], &QPushButton::clicked, this, [this, i] { Command2_Click(i); });
    }

    lblExplica_ = new QLabel(this);
    lblExplica_->setObjectName(QStringLiteral("LblExplica"));
    lblExplica_->setWordWrap(true);
    lblExplica_->setAlignment(Qt::AlignCenter);
    lblExplica_->setTextFormat(Qt::PlainText);
    QFont explica = font();
    explica.setBold(true);
    explica.setPointSize(12);
    lblExplica_->setFont(explica);
    lblExplica_->setStyleSheet(QStringLiteral("color: #000080;"));

    for (int i = 1; i < 5; ++i)
        command1_[i]->hide();
    movimiento_ = new ui::MovimientoCampos(this);
}

EditorRenglones::~EditorRenglones() = default;

// ---- Configuration ------------------------------------------------------------------

void EditorRenglones::configura(Tabla tabla) {
    tabla_ = std::move(tabla);
    // Holds one slot per number plus an unused slot 0, so nroUsado_[n] indexes directly; with
    // limite 500 the vector has 501 elements. Calling configura again clears every mark.
    nroUsado_.assign(std::size_t(tabla_.limite) + 1, 0);
}

void EditorRenglones::columna(Columna c) {
    // Columns enter the list in call order, and that order is the index that columnaClave,
    // TextosCarga, TextosGrabados and CopiaDeLista use.
    lv1_->agregaColumna(c.encabezado, c.anchoTwips, c.alineacion);
    columnas_.append(std::move(c));
}

void EditorRenglones::titulo(const QString& texto, int anchoTwips, int altoTwips, double puntos) {
    // The band's objectName starts with LabelTitulo, which is what Carga searches for to build the
    // list's accessible name.
    labelTitulo_ = BandaTitulo(this, QStringLiteral("LabelTitulo"), texto,
                               QRect(0, 0, anchoTwips, altoTwips), puntos);
}

void EditorRenglones::lista(int x, int y, int ancho, int alto) {
    lv1_->setGeometry(ui::RectTwips(x, y, ancho, alto));
}

void EditorRenglones::explica(const QString& texto, int x, int y, int ancho, int alto) {
    lblExplica_->setText(texto);
    lblExplica_->setGeometry(ui::RectTwips(x, y, ancho, alto));
    lblExplica_->raise();
}

void EditorRenglones::botones(const QStringList& captions, int y, int ancho, int alto,
                              const QList<int>& izquierdas) {
    // A button ends before the next one to its right begins, so that neither covers the other.
    constexpr int Separacion = 60;
    // Example with lefts {120, 1860, 3600, 6120, 7860} and ancho 1515. Button 0's nearest right
    // neighbour gives 1860-120-60 = 1680, which is more than 1515, so it keeps 1515. With ancho
    // 2000 it would shrink to 1680. The rightmost button has no neighbour and keeps ancho.
    // Captions or lefts beyond five, or beyond the shorter list, are ignored.
    for (int i = 0; i < 5 && i < captions.size() && i < izquierdas.size(); ++i) {
        int anchoBoton = ancho;
        for (int siguiente : izquierdas)
            if (siguiente > izquierdas[i])
                anchoBoton = std::min(anchoBoton, siguiente - izquierdas[i] - Separacion);
        boton(i, captions[i], QRect(izquierdas[i], y, anchoBoton, alto));
    }
}

void EditorRenglones::boton(int index, const QString& caption, const QRect& lugarTwips) {
    command1_[index]->setText(caption);
    command1_[index]->setGeometry(
        ui::RectTwips(lugarTwips.x(), lugarTwips.y(), lugarTwips.width(), lugarTwips.height()));
}

void EditorRenglones::navegacion(int index, const QString& caption, const QRect& lugarTwips,
                                 ui::PantallaCadena::Fabrica siguiente,
                                 std::function<bool()> antes) {
    // antes runs in Command2_Click before the move; when it is empty the button moves on at once.
    antesDeNavegar_[index] = std::move(antes);
    command2_[index]->setText(caption);
    command2_[index]->setGeometry(
        ui::RectTwips(lugarTwips.x(), lugarTwips.y(), lugarTwips.width(), lugarTwips.height()));
    siguiente_[index] = std::move(siguiente);
}

void EditorRenglones::variantes(Variantes v) {
    variantes_ = std::move(v);
    // PreparaConsulta later applies setVisible(!sinAnterior), so the button stays hidden in every
    // state.
    if (variantes_.sinAnterior)
        command2_[0]->hide();
}

void EditorRenglones::ordenCampos(const QList<QWidget*>& orden, bool conEsc) {
    movimiento_->orden(orden);
    // With conEsc false, Esc is removed from every control in the order.
    if (!conEsc)
        for (QWidget* w : orden)
            movimiento_->quitaEsc(w);
}

// ---- State -------------------------------------------------------------------------

qint16 EditorRenglones::NroUsado(int n) const {
    // Any n outside 1..limite, including 0, returns 0 rather than indexing outside the vector.
    // With porLaBase nothing is ever marked, so every n returns 0.
    return n >= 1 && n <= tabla_.limite ? nroUsado_[std::size_t(n)] : qint16(0);
}

QString EditorRenglones::formatoClave(qint64 numero) const {
    return ui::FormatoEntero(numero, tabla_.patron);
}

db::Database* EditorRenglones::base() const {
    // Returns null when no base function is configured. AbreRenglon and LeeRenglones dereference
    // the result, so a page that reads its table needs one.
    return tabla_.base ? tabla_.base() : nullptr;
}

// Builds "col1 = ? AND col2 = ?" and pushes each owner value in the same order, so placeholders
// and values line up. Each valor() is called at query time, so it reads the current owner. An
// empty dueno yields an empty string and no parameters.
QString EditorRenglones::Condicion(db::Params& parametros) const {
    QStringList partes;
    for (const ClaveDueno& k : tabla_.dueno) {
        partes.append(k.columna + QStringLiteral(" = ?"));
        parametros.push_back(k.valor());
    }
    return partes.join(QStringLiteral(" AND "));
}

// Example: dueno IdEst, numero Renglon, number 7 gives "SELECT * FROM BMatPrimas WHERE IdEst = ?
// AND Renglon = ?" with (IdEst value, 7). The default recordset kind is used so that Grabar and
// Elimina can Edit, AddNew or Delete through it.
void EditorRenglones::AbreRenglon(db::Recordset& rs, qint32 numero) const {
    db::Params parametros;
    QString donde = Condicion(parametros);
    if (!donde.isEmpty())
        donde += QStringLiteral(" AND ");
    donde += tabla_.numero + QStringLiteral(" = ?");
    parametros.push_back(db::Value(numero));
    rs.open(*base(), QStringLiteral("SELECT * FROM %1 WHERE %2").arg(tabla_.tabla, donde),
            parametros);
}

// ---- Load --------------------------------------------------------------------------

bool EditorRenglones::Carga() {
    // The list holds what the page's title bands name (bands the screen made itself too).
    if (lv1_->accessibleName().isEmpty()) {
        // Runs once. It joins the simplified texts of direct child labels whose objectName begins
        // with LabelTitulo, using " - ".
        QStringList bandas;
        for (const QLabel* banda : findChildren<QLabel*>(
                 QRegularExpression(QStringLiteral("^LabelTitulo")), Qt::FindDirectChildrenOnly))
            bandas << banda->text().simplified();
        lv1_->setAccessibleName(bandas.join(QStringLiteral(" - ")));
    }
    // Runs before anything is cleared; false leaves the page untouched and Carga returns false.
    if (antesDeCargar_ && !antesDeCargar_())
        return false;
    ui::CursorEspera espera;
    lv1_->limpia();
    LimpiaCampos();
    EscondeCampos();
    // Every mark is cleared before the read, so marks come only from rows read now. A failed read
    // leaves an empty list with no marks.
    std::fill(nroUsado_.begin(), nroUsado_.end(), 0);
    nroActual_ = 0;
    estado_ = EnConsulta;
    // The table name's last dot-separated part is passed, so "alias.Tabla" becomes "Tabla",
    // together with the columns the base reports.
    return Resguarda(Operacion::Lee, base(), [this] {
        if (!tabla_.tabla.isEmpty())
            quorvel::LimitaCampos(campos_, tabla_.tabla.section(QLatin1Char('.'), -1),
                                  base()->columns(tabla_.tabla));
        LeeRenglones();
    });
}

void EditorRenglones::LeeRenglones() {
    db::Recordset rs;
    // A screen's own query replaces the page's SQL, so the owner condition and orden are left to
    // that query.
    if (tabla_.consulta) {
        tabla_.consulta(rs);
        ListaRenglones(rs);
        return;
    }
    db::Params parametros;
    QString sql = QStringLiteral("SELECT * FROM ") + tabla_.tabla;
    const QString donde = Condicion(parametros);
    if (!donde.isEmpty())
        sql += QStringLiteral(" WHERE ") + donde;
    if (!tabla_.orden.isEmpty())
        sql += QStringLiteral(" ORDER BY ") + tabla_.orden;
    // Opened as a snapshot, because the load only reads.
    rs.open(*base(), sql, parametros, db::RecordsetKind::Snapshot);
    ListaRenglones(rs);
}

void EditorRenglones::ListaRenglones(db::Recordset& rs) {
    for (; !rs.Eof(); rs.MoveNext()) {
        // Rows are appended in recordset order, and M().ItemLista ends as the last row's item. A
        // number outside 1..limite is listed but not marked.
        const qint64 numero = rs.field(tabla_.numero).toLong();
        M().ItemLista = lv1_->agregaFila(TextosCarga(rs, numero));
        if (!tabla_.porLaBase && numero >= 1 && numero <= tabla_.limite)
            nroUsado_[std::size_t(numero)] = 1;
    }
}

QStringList EditorRenglones::TextosCarga(const db::Recordset& rs, qint64 numero) const {
    QStringList textos;
    for (int k = 0; k < columnas_.size(); ++k) {
        const Columna& c = columnas_[k];
        // The key column shows the row number in the pattern rather than a field; with patron
        // "000", 7 becomes "007".
        if (k == tabla_.columnaClave) {
            textos.append(formatoClave(numero));
        } else if (c.alCargar) {
            textos.append(c.alCargar(rs));
        } else if (const db::Value v = rs.field(c.columna); !c.formato.isEmpty()) {
            textos.append(ui::FormatoMoneda(v.toCurrency().raw(), c.formato));
        } else {
            textos.append(v.isNull() ? QStringLiteral(" ") : v.toText());
        }
    }
    return textos;
}

// Builds the same column order from the entry controls instead of a recordset. A column with
// neither alGrabar nor a control gets empty text.
QStringList EditorRenglones::TextosGrabados() const {
    QStringList textos;
    for (int k = 0; k < columnas_.size(); ++k) {
        const Columna& c = columnas_[k];
        if (k == tabla_.columnaClave)
            textos.append(formatoClave(nroActual_));
        else if (c.alGrabar)
            textos.append(c.alGrabar());
        else if (!c.formato.isEmpty() && c.control)
            textos.append(ui::FormatoMoneda(ValorDe(c.control).raw(), c.formato));
        else
            textos.append(c.control ? TextoDe(c.control) : QString());
    }
    return textos;
}

QTreeWidgetItem* EditorRenglones::ItemDe(qint32 numero) const {
    return lv1_->buscaNumero(numero, tabla_.columnaClave);
}

// ---- Edit area ---------------------------------------------------------------------

void EditorRenglones::VerCampos() {
    // VerCampos and EscondeCampos are opposites: the edit area and the explanation label are never
    // visible together.
    for (QWidget* w : areaEdicion_)
        w->show();
    lblExplica_->hide();
}

void EditorRenglones::EscondeCampos() {
    for (QWidget* w : areaEdicion_)
        w->hide();
    lblExplica_->show();
}

void EditorRenglones::LimpiaCampos() {
    quorvel::LimpiaCampos(campos_);
}

// ---- States ------------------------------------------------------------------------

bool EditorRenglones::eventFilter(QObject* objeto, QEvent* evento) {
    // Focus reaching Agrega, by tab, click or MuestraAgrega's setFocus, returns the page to
    // consultation. The event is not consumed.
    if (objeto == command1_[0] && evento->type() == QEvent::FocusIn)
        Command1_GotFocus(0);
    return ui::PantallaCadena::eventFilter(objeto, evento);
}

QWidget* EditorRenglones::PrimerFoco() const {
    // A hidden Agrega gives the page no first focus of its own.
    return command1_[0]->isHidden() ? nullptr : command1_[0];
}

void EditorRenglones::closeEvent(QCloseEvent* evento) {
    // The window's own close button (or Alt+F4) is not "Salir" unless the
    // screen says so; the screen closes through its buttons.
    if (cerrada()) {
        ui::PantallaCadena::closeEvent(evento);
        return;
    }
    // The window stays open. With cierreComoSalir and Command2_1 visible, closing acts as that
    // button, which may move on or close the chain. Once cerrada() is true the event goes through.
    evento->ignore();
    if (variantes_.cierreComoSalir && !command2_[1]->isHidden())
        Command2_Click(1);
}

void EditorRenglones::Command1_GotFocus(int index) {
    if (index == 0)
        PreparaConsulta();
}

// Only Agrega and navigation stay visible (Anterior unless sinAnterior), the edit area is hidden
// and the explanation shown; the EnConsulta hook then runs.
void EditorRenglones::PreparaConsulta() {
    EscondeCampos();
    for (int i = 1; i < 5; ++i)
        command1_[i]->hide();
    command1_[0]->show();
    command2_[0]->setVisible(!variantes_.sinAnterior);
    command2_[1]->show();
    Entra(EnConsulta);
}

// estado_ is set before the hook, so the hook sees the new state. The enum's four values index
// alEntrar_[4].
void EditorRenglones::Entra(Estado e) {
    estado_ = e;
    if (alEntrar_[e])
        alEntrar_[e]();
}

// Every successful Grabar, Elimina and Cancelar ends here: Agrega visible and
// focused, which sets up EnConsulta.
void EditorRenglones::MuestraAgrega() {
    // Agrega is made visible before setFocus. When the focus moves into it, the event filter runs
    // PreparaConsulta again, which repeats the same visibility.
    command1_[0]->show();
    PreparaConsulta();
    command1_[0]->setFocus();
}

void EditorRenglones::Command1_Click(int index) {
    switch (index) {
    case 0:
        Agrega();
        break;
    case 1:
        Modifica();
        break;
    case 2:
        Elimina();
        break;
    case 3:
        Grabar();
        break;
    case 4:
        Cancelar();
        break;
    default:
        break;
    }
}

void EditorRenglones::Command2_Click(int index) {
    // The step runs inside Resguarda, so a database error becomes the page's message and stops
    // navigation, and false also stops it. cerrada() is checked afterwards because the step itself
    // may close the screen.
    if (antesDeNavegar_[index]) {
        bool sigue = false;
        if (!Resguarda(Operacion::Navega, base(), [&] { sigue = antesDeNavegar_[index](); }))
            return;
        if (!sigue)
            return;
    }
    if (cerrada())
        return;
    if (siguiente_[index])
        pasaA(siguiente_[index]);
    else
        cierraCadena();
}

void EditorRenglones::Agrega() {
    // -1 tells Grabar a new row is being added; Modifica sets 0. The value lives in the shared
    // M().
    M().ModoAlta = -1;
    // Without porLaBase, nroActual_ is kept, so a numeroAlAgregar that returns NroActual() (see
    // eligeNumero) can reuse it.
    if (tabla_.porLaBase)
        nroActual_ = 0; // the database gives the number when the row is stored
    LimpiaCampos();
    VerCampos();
    command1_[3]->show();
    command1_[4]->show();
    command2_[0]->hide();
    command2_[1]->hide();
    command1_[1]->hide();
    command1_[2]->hide();
    Entra(EnAlta);
    if (variantes_.focoAlAgregar)
        variantes_.focoAlAgregar->setFocus();
    // Hiding the focused Agrega passes the focus on along the tab order.
    command1_[0]->hide();
}

void EditorRenglones::Modifica() {
    M().ModoAlta = 0;
    VerCampos();
    command1_[0]->hide();
    command1_[1]->hide();
    command1_[2]->hide();
    command1_[3]->show();
    command1_[4]->show();
    // With navegacionConservada the navigation buttons stay visible while a row is changed.
    if (!variantes_.navegacionConservada) {
        command2_[0]->hide();
        command2_[1]->hide();
    }
    Entra(EnModificacion);
    if (variantes_.focoAlModificar)
        variantes_.focoAlModificar->setFocus();
}

void EditorRenglones::LV1_ItemClick(QTreeWidgetItem* item) {
    if (!item)
        return;
    command1_[0]->hide();
    command1_[1]->show();
    command1_[2]->show();
    command1_[4]->show();
    command1_[3]->hide();
    estado_ = EnSeleccion;
    // The number comes from the key column's trimmed text: "007" gives 7, and text that is not a
    // number gives 0.
    nroActual_ = item->text(tabla_.columnaClave).trimmed().toInt();
    if (variantes_.limpiaAlSeleccionar)
        LimpiaCampos();
    // Lista never reads the table; the fields come from the item's texts.
    if (variantes_.llegada == Llegada::Lista) {
        CopiaDeLista(item);
        Entra(EnSeleccion);
        return;
    }
    bool existe = false;
    // Tabla fills the fields from the row read again; ListaComprobada only checks that the row
    // exists before copying from the list.
    const bool leido = Resguarda(Operacion::Lee, base(), [&] {
        db::Recordset rs;
        AbreRenglon(rs, nroActual_);
        existe = rs.RecordCount() > 0;
        if (existe && variantes_.llegada == Llegada::Tabla)
            LlenaCampos(campos_, rs);
    });
    // A failed read returns with the selection buttons already shown and without running the
    // EnSeleccion hook.
    if (!leido)
        return;
    // A missing row either ends the program (lecturaFatal) or shows the message and, unless
    // faltanteQueda, enters Modifica. Grabar then finds no row under that number and adds it
    // again.
    if (!existe) {
        if (variantes_.lecturaFatal) {
            ui::TerminaConAviso(variantes_.mensajeLectura);
            return;
        }
        ui::MuestraAviso(variantes_.mensajeLectura);
        if (!variantes_.faltanteQueda)
            Modifica();
        return;
    }
    if (variantes_.llegada == Llegada::ListaComprobada)
        CopiaDeLista(item);
    Entra(EnSeleccion);
}

void EditorRenglones::CopiaDeLista(QTreeWidgetItem* item) {
    for (int k = 0; k < columnas_.size(); ++k) {
        // The key is skipped because the number lives in nroActual_, not in a control.
        if (k == tabla_.columnaClave)
            continue;
        const Columna& c = columnas_[k];
        QString texto = item->text(k);
        if (c.recortaAlCopiar)
            texto = texto.trimmed();
        if (c.alCopiar)
            c.alCopiar(texto);
        else if (auto* combo = qobject_cast<QComboBox*>(c.control))
            combo->setCurrentIndex(combo->findText(texto, Qt::MatchFixedString));
        else if (c.control)
            FijaTexto(c.control, texto);
    }
}

void EditorRenglones::LV1_ColumnClick(int columna) {
    // Only columns given to ordenaPorEncabezado sort.
    if (ordenables_.contains(columna))
        lv1_->ordena(columna);
}

// The further writes of a save go to the attached file: an engine error there
// (a locked FA.mdb) names that file, not the connection's own.
void EditorRenglones::OtrosArchivos(db::Database& b, qint32 numero) {
    try {
        alGrabar_(numero);
    } catch (const db::DbError& e) {
        // The error is rethrown unchanged unless exactly one file is attached and the error names
        // no path or the connection's own. In that case it is rethrown with the same message and
        // code, naming the attached file.
        if (adjuntas_.size() != 1 || (!e.path().isEmpty() && e.path() != b.path()))
            throw;
        throw db::DbError(e.message(), adjuntas_.first().base()->path(), e.code());
    }
}

qint16 EditorRenglones::NumeroLibre() const {
    // Returns the lowest unmarked number: with limite 500 and 1..3 used, it returns 4; with all
    // used, 0.
    for (int n = 1; n <= tabla_.limite; ++n)
        if (nroUsado_[std::size_t(n)] == 0)
            return qint16(n);
    return 0;
}

// ---- Grabar, Elimina, Cancelar ------------------------------------------------------

void EditorRenglones::Grabar() {
    // A check may read the database (a key looked up in another table).
    bool valido = false;
    // A read error or a failed check stops the save before anything is chosen or written.
    if (!Resguarda(Operacion::Lee, base(), [&] { valido = Valida(chequeos_); }) || !valido)
        return;
    const bool alta = M().ModoAlta == -1;
    qint32 numero = alta && tabla_.porLaBase ? 0 : nroActual_;
    if (alta && !tabla_.porLaBase) {
        // With every number in use the new row is refused rather than
        // written over a stored one, and the list is left as it was before
        // Agrega: nothing typed there could ever be saved.
        numero = variantes_.numeroAlAgregar ? variantes_.numeroAlAgregar() : NumeroLibre();
        // A 0 from NumeroLibre means every number is used. A 0 from numeroAlAgregar skips this
        // message and is stopped silently by the range test below.
        if (numero == 0 && !variantes_.numeroAlAgregar) {
            ui::MuestraAviso(
                variantes_.mensajeSinNumeros.isEmpty()
                    ? QStringLiteral("NO SE PUEDEN INGRESAR MAS DE %1 RENGLONES").arg(tabla_.limite)
                    : variantes_.mensajeSinNumeros);
            MuestraAgrega();
            return;
        }
    }
    // Covers changed rows too; porLaBase has no range.
    if (!tabla_.porLaBase && (numero < 1 || numero > tabla_.limite))
        return;
    // False writes nothing and leaves the page in its current state.
    if (antesDeGrabar_ && !antesDeGrabar_(numero))
        return;
    db::Database* b = base();
    const bool grabado = Resguarda(Operacion::Graba, b, [&] {
        // The attach comes before the transaction. Locals are destroyed in reverse order, so the
        // transaction ends before the files are detached.
        Adjuntas adjuntas(*b, adjuntas_);
        db::Transaction t(*b);
        db::Recordset rs;
        AbreRenglon(rs, numero);
        // An existing row is edited. A missing one is added with the owner keys and, without
        // porLaBase, the chosen number.
        if (rs.RecordCount() > 0) {
            rs.Edit();
        } else {
            rs.AddNew();
            for (const ClaveDueno& k : tabla_.dueno)
                rs.setField(k.columna, k.valor());
            if (!tabla_.porLaBase)
                rs.setField(tabla_.numero, db::Value(numero));
        }
        EscribeCampos(campos_, rs);
        rs.Update();
        // A row added here (also one changed that had vanished meanwhile)
        // takes the database's next number: the counter is the rowid.
        if (tabla_.porLaBase)
            numero = qint32(rs.lastModified());
        rs.Close();
        // alGrabar runs before commit, so an error there leaves the transaction uncommitted.
        if (alGrabar_)
            OtrosArchivos(*b, numero);
        t.commit();
    });
    // On failure the list and marks are unchanged and the edit area stays open.
    if (!grabado)
        return;
    // A changed row leaves its place (by the number it was selected under)
    // and is appended under the number it is stored under.
    if (!alta)
        lv1_->quitaItem(ItemDe(nroActual_));
    // The key column of the new item shows the stored number; the item is appended at the end of
    // the list.
    nroActual_ = numero;
    M().ItemLista = lv1_->agregaFila(TextosGrabados());
    if (!tabla_.porLaBase)
        nroUsado_[std::size_t(nroActual_)] = 1;
    if (despuesDeGrabar_)
        despuesDeGrabar_(nroActual_);
    MuestraAgrega();
}

void EditorRenglones::Elimina() {
    // Deletes the selected row, taken from nroActual_; no confirmation is asked here.
    const qint32 numero = nroActual_;
    db::Database* b = base();
    bool falta = false;
    const bool borrado = Resguarda(Operacion::Elimina, b, [&] {
        // borraCon replaces the page's attach, transaction and missing-row test; falta stays
        // false.
        if (borraCon_) {
            borraCon_(numero);
            return;
        }
        Adjuntas adjuntas(*b, adjuntas_);
        db::Transaction t(*b);
        db::Recordset rs;
        AbreRenglon(rs, numero);
        if (rs.RecordCount() > 0)
            rs.Delete();
        else if (variantes_.faltanteQueda)
            falta = true;
        rs.Close();
        // Returning before commit writes nothing.
        if (falta)
            return;
        if (alEliminar_)
            alEliminar_(numero);
        t.commit();
    });
    if (!borrado)
        return;
    if (falta) {
        // The row stays listed and selected.
        ui::MuestraAviso(variantes_.mensajeLectura);
        return;
    }
    LimpiaCampos();
    lv1_->quitaItem(ItemDe(numero));
    // Unmarking lets NumeroLibre hand the number out again: deleting 3 of 1..5 makes the next
    // Agrega take 3.
    if (numero >= 1 && numero <= tabla_.limite)
        nroUsado_[std::size_t(numero)] = 0;
    nroActual_ = 0;
    MuestraAgrega();
}

void EditorRenglones::Cancelar() {
    // Nothing is written and the fields are only hidden; Agrega clears them.
    MuestraAgrega();
}

void EditorRenglones::rotuloRenglon(QLabel* rotulo) {
    // Replaces any alEntrar hook for these three states.
    alEntrar(EnAlta, [rotulo] { rotulo->setText(QStringLiteral("Renglón")); });
    // NroActual() is read on entry, so number 7 shows "Renglón 007".
    const auto numerado = [this, rotulo] {
        rotulo->setText(QStringLiteral("Renglón ") +
                        ui::FormatoEntero(NroActual(), QStringLiteral("000")));
    };
    alEntrar(EnModificacion, numerado);
    alEntrar(EnSeleccion, numerado);
}

void EditorRenglones::areaEdicion(std::span<const Pieza> piezas) {
    // Replaces the edit area with the controls placed from these pieces.
    areaEdicion(ControlesDe(this, piezas));
}

} // namespace quorvel
