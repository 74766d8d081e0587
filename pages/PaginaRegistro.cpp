/*
 * Implements the one-record page. The constructor lays out the frame, the title band and two
 * buttons, and the configuration calls fill the lists of tables (registros_), fields and checks.
 * Carga runs CargaFilas inside Resguarda: for each table, Abre runs its query into the shared
 * recordset and moves the rows into the page's own Registro, then the controls are filled and the
 * Cargado hook runs. Graba runs Valida, AntesDeGrabar and GrabaFilas, which keeps one transaction
 * per distinct connection, adds or edits each row and commits at the end. Command1_Click ties each
 * button to a save and to the next page of the chain.
 */
#include "pages/PaginaRegistro.h"

#include "pages/Resguardo.h"

#include "app/Module1.h"
#include "pages/Diseno.h"
#include "platform/db/Database.h"
#include "platform/db/DbError.h"
#include "platform/ui/CursorEspera.h"
#include "platform/ui/DateBox.h"
#include "platform/ui/Formato.h"
#include "platform/ui/Geometria.h"
#include "platform/ui/MaskEdBox.h"
#include "platform/ui/Mensajes.h"
#include "platform/ui/MovimientoCampos.h"
#include "platform/ui/ParSiNo.h"
#include "tallix/TalEdit.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>

#include <algorithm>
#include <memory>

namespace quorvel {

namespace {

constexpr int AltoTitulo = 555;  // twips
constexpr int AnchoBoton = 1455; // twips
constexpr int AltoBoton = 405;   // twips
constexpr int MargenBoton = 150; // twips

using tallix::TalEdit;

// Places one piece of a layout table built at run time.
template <class T>
T* Pone(QWidget* pantalla, Tipo tipo, const QString& nombre, int x, int y, int ancho, int alto,
        const QString& texto = {}, int largo = 0, unsigned opciones = Ninguna) {
    // The piece holds raw pointers into these byte arrays, so they must stay alive until Coloca
    // returns. A null texto goes in as nullptr, and an empty non-null one goes in as "".
    const QByteArray n = nombre.toUtf8();
    const QByteArray t = texto.toUtf8();
    Coloca(pantalla, {{tipo, n.constData(), x, y, ancho, alto,
                       texto.isNull() ? nullptr : t.constData(), largo, nullptr, opciones}});
    return Control<T>(pantalla, nombre);
}

} // namespace

PaginaRegistro::Consulta::Consulta(std::int32_t (*porEstablecimiento)(std::int32_t))
    : llama([porEstablecimiento] { return porEstablecimiento(M().IdEstActual); }) {}

PaginaRegistro::Clave PaginaRegistro::Clave::PorEstablecimiento() {
    return {QStringLiteral("IdEst"), [] { return db::Value(M().IdEstActual); }};
}

PaginaRegistro::PaginaRegistro(const QString& titulo, int anchoTwips, int altoTwips,
                               const QString& nombreTitulo, QWidget* parent)
    : ui::PantallaCadena(parent) {
    VentanaPagina(this, anchoTwips, altoTwips);
    titulo_ = BandaTitulo(this, nombreTitulo, titulo, QRect(0, 0, anchoTwips, AltoTitulo), 18);

    for (int i = 0; i < 2; ++i) {
        auto* b = new QPushButton(this);
        b->setObjectName(QStringLiteral("Command1_%1").arg(i));
        b->setAutoDefault(false);
        // The buttons are right-aligned with 150-twip gaps. For a width of 11700, button 0 gets x
        // = 11700 - 2*1605 = 8490 and button 1 gets x = 10095. Both get y = 8000 - 405 - 150 =
        // 7445.
        const int x = anchoTwips - (2 - i) * (AnchoBoton + MargenBoton);
        b->setGeometry(
            ui::RectTwips(x, altoTwips - AltoBoton - MargenBoton, AnchoBoton, AltoBoton));
        connect(b, &QPushButton::clicked, this, [this, i] { Command1_Click(i); });
        command1_[i] = b;
    }
    movimiento_ = new ui::MovimientoCampos(this);
}

PaginaRegistro::~PaginaRegistro() = default;

QPushButton* PaginaRegistro::Command1(int indice) const {
    return command1_[indice];
}

void PaginaRegistro::tabla(Tabla t) {
    // A table declared without a key column gets IdEst = IdEstActual, which is the key the save
    // writes into an added row.
    if (t.clave.columna.isEmpty())
        t.clave = Clave::PorEstablecimiento();
    // A new Registro starts unread, not found and without a connection. The load sets all three.
    registros_.push_back({std::move(t), {}, false, false, nullptr});
}

const db::Recordset& PaginaRegistro::Fila(int indice) const {
    return registros_.at(std::size_t(indice)).fila;
}

void PaginaRegistro::boton(int indice, const QString& caption, Accion accion,
                           ui::PantallaCadena::Fabrica siguiente, bool visible) {
    command1_[indice]->setText(caption);
    command1_[indice]->setVisible(visible);
    botones_[indice] = {accion, std::move(siguiente)};
    // The buttons come after the page's fields when tabbing.
    QWidget* ultimo = this;
    // Walks the focus chain to its last widget and places this button after it. Calling boton(0)
    // before boton(1) therefore leaves the buttons in that order after the fields. When the button
    // is already last, setTabOrder is skipped.
    while (ultimo->nextInFocusChain() != this)
        ultimo = ultimo->nextInFocusChain();
    if (ultimo != command1_[indice])
        QWidget::setTabOrder(ultimo, command1_[indice]);
}

void PaginaRegistro::ordenCampos(const QList<QWidget*>& orden, bool conEsc) {
    movimiento_->orden(orden);
    // Without conEsc, Esc is removed from every widget in the order, so Esc does not move back
    // along it.
    if (!conEsc) {
        for (QWidget* w : orden)
            movimiento_->quitaEsc(w);
    }
}

// ---- Controls ----------------------------------------------------------------

QLabel* PaginaRegistro::Etiqueta(const QString& nombre, const QString& texto, int x, int y,
                                 int ancho, int alto, bool negrita) {
    // A null text becomes "" so that the label piece gets an empty text and not a null pointer.
    return Pone<QLabel>(this, Tipo::Etiqueta, nombre, x, y, ancho, alto,
                        texto.isNull() ? QStringLiteral("") : texto, 0,
                        negrita ? Negrita : Ninguna);
}

QLineEdit* PaginaRegistro::Texto(const QString& nombre, int x, int y, int ancho, int alto,
                                 int largo) {
    return Pone<QLineEdit>(this, Tipo::Texto, nombre, x, y, ancho, alto, {}, largo);
}

QPlainTextEdit* PaginaRegistro::TextoMultilinea(const QString& nombre, int x, int y, int ancho,
                                                int alto, int largo) {
    return Pone<QPlainTextEdit>(this, Tipo::Multilinea, nombre, x, y, ancho, alto, {}, largo);
}

TalEdit* PaginaRegistro::Numero(const QString& nombre, int x, int y, int ancho, int alto,
                                int decimales) {
    return Pone<TalEdit>(this, Tipo::Numero, nombre, x, y, ancho, alto, {}, decimales);
}

ui::DateBox* PaginaRegistro::Fecha(const QString& nombre, int x, int y, int ancho, int alto) {
    return Pone<ui::DateBox>(this, Tipo::Fecha, nombre, x, y, ancho, alto);
}

ui::MaskEdBox* PaginaRegistro::Mascara(const QString& nombre, const QString& mascara, int x, int y,
                                       int ancho, int alto) {
    return Pone<ui::MaskEdBox>(this, Tipo::Mascara, nombre, x, y, ancho, alto, mascara);
}

ui::ParSiNo* PaginaRegistro::Par(const QString& nombre, int x, int y, int anchoCasilla,
                                 const QString& si, const QString& no) {
    const QByteArray n = nombre.toUtf8();
    const QByteArray textos = (si + QLatin1Char('|') + no).toUtf8();
    // The pair is one piece whose text packs both captions separated by '|'. Its height is fixed
    // at 255 twips.
    Coloca(this, {{Tipo::Par, n.constData(), x, y, anchoCasilla, 255, textos.constData()}});
    return ParDe(this, nombre);
}

// ---- Values -------------------------------------------------------------------

QString PaginaRegistro::TextoDe(const QWidget* control) {
    return quorvel::TextoDe(control);
}
void PaginaRegistro::FijaTexto(QWidget* control, const QString& texto) {
    quorvel::FijaTexto(control, texto);
}
db::Currency PaginaRegistro::ValorDe(const QWidget* numero) {
    return quorvel::ValorDe(numero);
}
std::int64_t PaginaRegistro::ValorEntero(const QWidget* numero) {
    return quorvel::ValorEntero(numero);
}
bool PaginaRegistro::EnBlanco(const QWidget* control) {
    return quorvel::EnBlanco(control);
}

void PaginaRegistro::LimpiaCampos() {
    quorvel::LimpiaCampos(campos_);
}
void PaginaRegistro::LlenaCampos(const db::Recordset& rs, const QString& tabla) {
    quorvel::LlenaCampos(campos_, rs, tabla);
}
void PaginaRegistro::EscribeCampos(db::Recordset& rs, const QString& tabla, bool agrega) const {
    quorvel::EscribeCampos(campos_, rs, tabla, agrega);
}
bool PaginaRegistro::Valida() {
    return quorvel::Valida(chequeos_);
}

// ---- Load and save ------------------------------------------------------------

std::int32_t PaginaRegistro::Abre(Registro& r) {
    Module1& m = M();
    // CantRegistros is global and holds the count of the table opened last.
    m.CantRegistros = r.tabla.abre.llama();
    // The rows become the page's own at once: the shared recordset is free for
    // any other query while the page is open.
    r.fila = std::move(*r.tabla.registro);
    r.tabla.registro->Close();
    r.leida = true;
    r.hallada = m.CantRegistros != 0;
    // When the moved rows report no connection, r.base keeps its earlier value, and the save still
    // puts that connection in a transaction.
    if (db::Database* base = r.fila.database())
        r.base = base;
    return m.CantRegistros;
}

const db::Database* PaginaRegistro::BasePrincipal() const {
    for (const Registro& r : registros_) {
        // The first table in tabla() order that has a connection wins. The result is nullptr
        // before any table has been read.
        if (r.base)
            return r.base;
    }
    return nullptr;
}

bool PaginaRegistro::CargaFilas() {
    Module1& m = M();
    ui::CursorEspera cursor;
    if (!AntesDeCargar())
        return false;
    LimpiaCampos();
    // After a missing row of the add rule the page is in add mode: the rows of
    // its other tables come with the first save and are not read now.
    bool enAlta = false;
    // When a Fatal or Cierra row is missing, this closes the rows of every table, including those
    // already read and filled.
    auto cierraFilas = [this] {
        for (Registro& r : registros_)
            r.fila.Close();
    };
    for (Registro& r : registros_) {
        r.fila.Close();
        r.leida = false;
        r.hallada = false;
        // Tables after a missing Alta row are not read and stay leida false. The loop below limits
        // their boxes, and the save reads them.
        if (enAlta)
            continue;
        const std::int32_t filas = Abre(r);
        LimitaCampos(r);
        if (filas != 0) {
            // Only a table with the Alta rule sets ModoAlta, to 0 when its row is found and to -1
            // when it is not.
            if (r.tabla.siFalta == SiFalta::Alta)
                m.ModoAlta = 0;
            LlenaCampos(r.fila, r.tabla.nombre);
            continue;
        }
        // Example: tables A (Alta) and B (Fatal). If A has no row, ModoAlta becomes -1 and B is
        // skipped, so B's missing row is no error at load.
        switch (r.tabla.siFalta) {
        case SiFalta::Alta:
            m.ModoAlta = -1;
            enAlta = true;
            break;
        case SiFalta::AltaAlGrabar:
            break;
        case SiFalta::Fatal:
            cursor.restaura();
            cierraFilas();
            ui::TerminaConAviso(r.tabla.mensaje);
            return false;
        case SiFalta::Cierra:
            cursor.restaura();
            cierraFilas();
            ui::MuestraAviso(r.tabla.mensaje);
            return false;
        }
    }
    for (const Registro& r : registros_) {
        if (!r.leida)
            LimitaCampos(r);
    }
    // Cargado runs while the rows are still open. Afterwards they are closed when the table
    // rereads at save or the page does not open; otherwise the page holds them until the save.
    const bool abre = Cargado();
    for (Registro& r : registros_) {
        if (r.tabla.reabreAlGrabar || !abre)
            r.fila.Close();
    }
    return abre;
}

// Before the boxes are filled: a box given a limit shows its text again from
// its end. A table not read at load (add mode) is known by the name its
// fields are tagged with, in the page's file.
void PaginaRegistro::LimitaCampos(const Registro& r) {
    // An unread table has no table name or connection of its own, so the configured name and the
    // first connection stand in. section keeps only the part after the last dot: "Otra.DCambios"
    // limits the fields tagged "DCambios".
    QString tabla = r.fila.tableName();
    const db::Database* base = r.fila.database();
    if (tabla.isEmpty()) {
        tabla = r.tabla.nombre;
        base = BasePrincipal();
    }
    if (tabla.isEmpty() || !base)
        return;
    quorvel::LimitaCampos(campos_, tabla.section(QLatin1Char('.'), -1), base->columns(tabla),
                          r.tabla.nombre);
}

bool PaginaRegistro::Carga() {
    bool abre = false;
    // When Resguarda returns true, CargaFilas's own result decides. When it returns false, every
    // table's rows are closed and the page does not open.
    if (Resguarda(Operacion::Lee, BasePrincipal(), [&] { abre = CargaFilas(); }))
        return abre;
    for (Registro& r : registros_)
        r.fila.Close();
    return false;
}

PaginaRegistro::Resultado PaginaRegistro::GrabaFilas() {
    Module1& m = M();
    // One transaction on each connection the rows live on, all committed
    // together at the end; tables of two files reached through one connection
    // (an attached file) share one transaction.
    std::vector<db::Database*> bases;
    std::vector<std::unique_ptr<db::Transaction>> transacciones;
    // Skips a null connection and one already in the list, so two tables on the same connection
    // share one transaction.
    auto enTransaccion = [&](db::Database* base) {
        if (!base || std::find(bases.begin(), bases.end(), base) != bases.end())
            return;
        bases.push_back(base);
        transacciones.push_back(std::make_unique<db::Transaction>(*base));
    };
    for (const Registro& r : registros_)
        enTransaccion(r.base);

    for (Registro& r : registros_) {
        const SiFalta regla = r.tabla.siFalta;
        // ModoAlta is the global set by the load, so a save adds only after an Alta row was found
        // missing.
        bool agrega = regla == SiFalta::Alta && m.ModoAlta == -1;
        if (agrega && r.tabla.antesDeAgregar)
            r.tabla.antesDeAgregar();
        // Rows closed after the load (reabreAlGrabar) or never read (add mode) are read now, and
        // their connection joins the transactions before any write.
        if (r.tabla.reabreAlGrabar || !r.leida) {
            Abre(r);
            enTransaccion(r.base);
        }
        // AltaAlGrabar decides from the read just made: the row is added exactly when it is still
        // missing.
        if (regla == SiFalta::AltaAlGrabar)
            agrega = !r.hallada;
        // This covers a row to be edited that is missing, for example one removed before a reread.
        if (!agrega && !r.hallada) {
            ui::MuestraAviso(r.tabla.mensajeAlGrabar.isEmpty() ? r.tabla.mensaje
                                                               : r.tabla.mensajeAlGrabar);
            return Resultado::Cierra; // the transactions roll back
        }
        if (agrega) {
            r.fila.AddNew();
            // The added row gets its key column from the table's Clave, for example IdEst =
            // IdEstActual.
            r.fila.setField(r.tabla.clave.columna, r.tabla.clave.valor());
        } else {
            r.fila.Edit();
        }
        EscribeCampos(r.fila, r.tabla.nombre, agrega);
        r.fila.Update();
    }
    if (despuesDeGrabar_)
        despuesDeGrabar_();
    // The commit comes only after every row is written and the after-save step has run.
    for (auto& t : transacciones)
        t->commit();
    for (Registro& r : registros_)
        r.fila.Close();
    return Resultado::Grabado;
}

PaginaRegistro::Resultado PaginaRegistro::Graba() {
    // The checks and the steps around the save may read the database too.
    Resultado resultado = Resultado::NoGrabado;
    Resguarda(Operacion::Graba, BasePrincipal(), [&] {
        // The checks run before AntesDeGrabar, and either one failing leaves the result NoGrabado
        // with nothing written.
        if (!Valida() || !AntesDeGrabar())
            return;
        resultado = GrabaFilas();
        if (resultado == Resultado::Grabado)
            Grabado();
    });
    return resultado;
}

QWidget* PaginaRegistro::PrimerFoco() const {
    // Skips widgets of another window and those without tab focus, with a focus proxy, hidden,
    // disabled, buttons or read-only text boxes. Returns nullptr when none is left.
    for (QWidget* w = nextInFocusChain(); w != this; w = w->nextInFocusChain()) {
        if (w->window() != this || !(w->focusPolicy() & Qt::TabFocus) || w->focusProxy() ||
            !w->isVisibleTo(this) || !w->isEnabled() || qobject_cast<QPushButton*>(w))
            continue;
        if (const auto* t = qobject_cast<QLineEdit*>(w); t && t->isReadOnly())
            continue;
        if (const auto* t = qobject_cast<QPlainTextEdit*>(w); t && t->isReadOnly())
            continue;
        return w;
    }
    return nullptr;
}

bool PaginaRegistro::Protege(const std::function<void()>& paso) {
    // A guarded step counts as a read (Operacion::Lee), so its error message names the page's main
    // file.
    return Resguarda(Operacion::Lee, BasePrincipal(), paso);
}

void PaginaRegistro::Command1_Click(int indice) {
    const Boton& b = botones_[indice];
    // A button that does not save goes straight to its neighbour, or ends the chain when it has
    // none.
    if (b.accion == Accion::Graba) {
        // NoGrabado keeps the page open, and Cierra ends the chain even when the button has a
        // neighbour.
        switch (Graba()) {
        case Resultado::Grabado:
            break;
        case Resultado::NoGrabado:
            return;
        case Resultado::Cierra:
            cierraCadena();
            return;
        }
    }
    if (b.siguiente)
        pasaA(b.siguiente);
    else
        cierraCadena();
}

} // namespace quorvel
