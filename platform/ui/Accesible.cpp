#include "platform/ui/Accesible.h"

#include "tallix/TalEdit.h"

#include <QAbstractItemView>
#include <QAbstractScrollArea>
#include <QAccessible>
#include <QAccessibleWidget>
#include <QClipboard>
#include <QComboBox>
#include <QCoreApplication>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusVirtualObject>
#include <QFileDialog>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QItemSelectionModel>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QTextCursor>
#include <QTextDocument>
#include <QTimer>

#include <memory>
#include <optional>

namespace quorvel::ui {

namespace {

// A caption as a name: no shortcut mark, no closing colon.
QString NombreDeRotulo(const QLabel* rotulo) {
    QString texto = rotulo->text();
    texto.replace(QLatin1String("&&"), QStringLiteral("\x01"));
    texto.remove(QLatin1Char('&'));
    texto.replace(QLatin1Char('\x01'), QLatin1Char('&'));
    texto = texto.simplified();
    while (texto.endsWith(QLatin1Char(':')))
        texto.chop(1);
    return texto.trimmed();
}

// A drop-down's chosen row, marked as chosen in its list too (the list alone
// marks it only once it has been opened): a reader reads the row a drop-down
// shows from its list.
void MarcaElegida(QComboBox* lista) {
    QItemSelectionModel* seleccion = lista->view()->selectionModel();
    if (!seleccion)
        return;
    const QModelIndex fila =
        lista->model()->index(lista->currentIndex(), lista->modelColumn(), lista->rootModelIndex());
    // Selected, not made current: the list's current row is the one a user
    // points at in the open list, and moving it signals a highlighted row.
    if (fila.isValid())
        seleccion->select(fila, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    else
        seleccion->clearSelection();
}

// A drop-down list: named by its caption, its chosen row is its value and its
// text (the bus offers a drop-down's row only as its text, and a reader
// hears a new row as that text changing); its open list is its one child; it
// opens and closes by its actions.
class ListaAccesible : public QAccessibleWidget, public QAccessibleTextInterface {
public:
    explicit ListaAccesible(QComboBox* lista) : QAccessibleWidget(lista, QAccessible::ComboBox) {
        addControllingSignal(QStringLiteral("activated(int)"));
        MarcaElegida(lista);
        // Built when a reader first looks at the drop-down: from then on each
        // new row is announced. An editable one's box announces its own text.
        auto anterior = std::make_shared<QString>(valor(lista));
        QObject::connect(lista, &QComboBox::currentIndexChanged, lista, [lista, anterior] {
            MarcaElegida(lista);
            const QString nuevo = valor(lista);
            if (lista->isEditable() || nuevo == *anterior)
                return;
            QAccessibleTextUpdateEvent cambio(lista, 0, *anterior, nuevo);
            *anterior = nuevo;
            QAccessible::updateAccessibility(&cambio);
        });
    }

    QComboBox* lista() const { return static_cast<QComboBox*>(widget()); }

    static QString valor(const QComboBox* lista) {
        return lista->isEditable() && lista->lineEdit() ? lista->lineEdit()->text()
                                                        : lista->currentText();
    }

    void* interface_cast(QAccessible::InterfaceType tipo) override {
        if (tipo == QAccessible::TextInterface)
            return static_cast<QAccessibleTextInterface*>(this);
        return QAccessibleWidget::interface_cast(tipo);
    }

    QString text(QAccessible::Text t) const override {
        const QString v = valor(lista());
        if (t == QAccessible::Value)
            return v;
        QString texto = QAccessibleWidget::text(t);
        // Without a caption of its own, the toolkit's reading: the value names it.
        if (t == QAccessible::Name && texto.isEmpty())
            texto = v;
        return texto;
    }

    // The text: the chosen row, read only; no caret, no selection of its own.
    QString text(int desde, int hasta) const override {
        const QString v = valor(lista());
        desde = qBound(0, desde, int(v.size()));
        hasta = hasta < 0 ? int(v.size()) : qBound(desde, hasta, int(v.size()));
        return v.mid(desde, hasta - desde);
    }
    int characterCount() const override { return int(valor(lista()).size()); }
    void selection(int, int* desde, int* hasta) const override { *desde = *hasta = 0; }
    int selectionCount() const override { return 0; }
    void addSelection(int, int) override {}
    void removeSelection(int) override {}
    void setSelection(int, int, int) override {}
    int cursorPosition() const override { return 0; }
    void setCursorPosition(int) override {}
    QRect characterRect(int) const override { return {}; }
    int offsetAtPoint(const QPoint&) const override { return -1; }
    void scrollToSubstring(int, int) override {}
    QString attributes(int, int* desde, int* hasta) const override {
        *desde = 0;
        *hasta = characterCount();
        return {};
    }

    int childCount() const override { return 1; }
    QAccessibleInterface* child(int indice) const override {
        return indice == 0 ? QAccessible::queryAccessibleInterface(lista()->view()) : nullptr;
    }
    int indexOfChild(const QAccessibleInterface* hijo) const override {
        return hijo && hijo->object() == lista()->view() ? 0 : -1;
    }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }

    QAccessible::State state() const override {
        QAccessible::State estado = QAccessibleWidget::state();
        const bool abierta = lista()->view()->isVisible();
        estado.expandable = true;
        estado.expanded = abierta;
        estado.collapsed = !abierta;
        estado.editable = lista()->isEditable();
        return estado;
    }

    QStringList actionNames() const override {
        return QAccessibleWidget::actionNames() << showMenuAction() << pressAction();
    }
    QString localizedActionDescription(const QString& accion) const override {
        if (accion == showMenuAction() || accion == pressAction())
            return QStringLiteral("Abre la lista");
        return QAccessibleWidget::localizedActionDescription(accion);
    }
    void doAction(const QString& accion) override {
        if (accion != showMenuAction() && accion != pressAction()) {
            QAccessibleWidget::doAction(accion);
            return;
        }
        if (lista()->view()->isVisible())
            lista()->hidePopup();
        else
            lista()->showPopup();
    }
};

// What a one-line box and a multi-line box offer a reader alike: their text,
// a range of it, and, only while the box can be typed into, the editing of it
// (the toolkit calls every box editable, and writes into a read-only one).
class TextoAccesible : public QAccessibleWidget,
                       public QAccessibleTextInterface,
                       public QAccessibleEditableTextInterface {
public:
    using QAccessibleWidget::QAccessibleWidget;

    void* interface_cast(QAccessible::InterfaceType tipo) override {
        if (tipo == QAccessible::TextInterface)
            return static_cast<QAccessibleTextInterface*>(this);
        if (tipo == QAccessible::EditableTextInterface && !soloLectura())
            return static_cast<QAccessibleEditableTextInterface*>(this);
        return QAccessibleWidget::interface_cast(tipo);
    }

    QAccessible::State state() const override {
        QAccessible::State estado = QAccessibleWidget::state();
        estado.readOnly = soloLectura();
        estado.editable = !estado.readOnly;
        estado.selectableText = true;
        return estado;
    }

    void setText(QAccessible::Text t, const QString& texto) override {
        if (t != QAccessible::Value) {
            QAccessibleWidget::setText(t, texto);
            return;
        }
        if (!soloLectura())
            ponTexto(texto);
    }

    QString text(int desde, int hasta) const override {
        const QString v = leido();
        desde = qBound(0, desde, int(v.size()));
        hasta = hasta < 0 ? int(v.size()) : qBound(desde, hasta, int(v.size()));
        return v.mid(desde, hasta - desde);
    }
    void addSelection(int desde, int hasta) override { setSelection(0, desde, hasta); }
    QString attributes(int, int* desde, int* hasta) const override {
        *desde = 0;
        *hasta = characterCount();
        return {};
    }

    void deleteText(int desde, int hasta) override { replaceText(desde, hasta, {}); }
    void insertText(int posicion, const QString& texto) override {
        replaceText(posicion, posicion, texto);
    }
    void replaceText(int desde, int hasta, const QString& texto) override {
        escribe(desde, hasta, texto);
    }

    // A reader's edit: `texto` in place of the characters from `desde` to
    // `hasta`. Whether the box took it.
    bool escribe(int desde, int hasta, const QString& texto) {
        return !soloLectura() && reemplaza(desde, hasta, texto);
    }

protected:
    // The keyboard cannot write into it: read-only, or disabled.
    virtual bool soloLectura() const = 0;
    // The text as a reader reads it.
    virtual QString leido() const = 0;
    // Whether the box took the text.
    virtual bool ponTexto(const QString& texto) = 0;
    virtual bool reemplaza(int desde, int hasta, const QString& texto) = 0;
};

// A one-line text box, read as the toolkit reads it, except that a box that
// cannot be typed into is read-only and not editable (the toolkit calls every
// one editable, and a reader announced locked boxes as such).
class CajaAccesible : public TextoAccesible {
public:
    explicit CajaAccesible(QLineEdit* caja) : TextoAccesible(caja, QAccessible::EditableText) {
        addControllingSignal(QStringLiteral("textChanged(const QString&)"));
        addControllingSignal(QStringLiteral("returnPressed()"));
    }

    QLineEdit* caja() const { return static_cast<QLineEdit*>(widget()); }
    using TextoAccesible::text;

    QAccessible::State state() const override {
        QAccessible::State estado = TextoAccesible::state();
        estado.passwordEdit = caja()->echoMode() != QLineEdit::Normal;
        return estado;
    }

    QString text(QAccessible::Text t) const override {
        QString texto;
        if (t == QAccessible::Value)
            texto = leido();
        if (texto.isEmpty())
            texto = QAccessibleWidget::text(t);
        if (texto.isEmpty() && t == QAccessible::Description)
            texto = caja()->placeholderText();
        return texto;
    }

    // What the box shows: a password's characters hidden.
    QString leido() const override {
        switch (caja()->echoMode()) {
        case QLineEdit::Normal:
            return caja()->text();
        case QLineEdit::NoEcho:
            return {};
        default:
            return caja()->displayText();
        }
    }

    int characterCount() const override { return int(leido().size()); }
    void selection(int indice, int* desde, int* hasta) const override {
        *desde = *hasta = 0;
        if (indice == 0 && caja()->hasSelectedText()) {
            *desde = caja()->selectionStart();
            *hasta = *desde + int(caja()->selectedText().size());
        }
    }
    int selectionCount() const override { return caja()->hasSelectedText() ? 1 : 0; }
    void removeSelection(int indice) override {
        if (indice == 0)
            caja()->deselect();
    }
    void setSelection(int indice, int desde, int hasta) override {
        if (indice == 0)
            caja()->setSelection(desde, hasta - desde);
    }
    int cursorPosition() const override { return caja()->cursorPosition(); }
    void setCursorPosition(int posicion) override { caja()->setCursorPosition(posicion); }
    // On the screen, measured from the caret, the one place the box tells.
    QRect characterRect(int posicion) const override {
        const QString v = leido();
        if (posicion < 0 || posicion >= v.size())
            return {};
        const QRect cursor = caja()->inputMethodQuery(Qt::ImCursorRectangle).toRect();
        const QFontMetrics medida(caja()->font());
        const int desde = caja()->cursorPosition();
        const int x =
            cursor.x() + (posicion >= desde
                              ? medida.horizontalAdvance(v.mid(desde, posicion - desde))
                              : -medida.horizontalAdvance(v.mid(posicion, desde - posicion)));
        return {caja()->mapToGlobal(QPoint(x, cursor.y())),
                QSize(medida.horizontalAdvance(v.at(posicion)), cursor.height())};
    }
    int offsetAtPoint(const QPoint& punto) const override {
        return caja()->cursorPositionAt(caja()->mapFromGlobal(punto));
    }
    void scrollToSubstring(int, int hasta) override { caja()->setCursorPosition(hasta); }

protected:
    bool soloLectura() const override { return caja()->isReadOnly() || !caja()->isEnabled(); }
    bool ponTexto(const QString& texto) override {
        caja()->setText(texto);
        return true;
    }
    bool reemplaza(int desde, int hasta, const QString& texto) override {
        QString v = caja()->text();
        desde = qBound(0, desde, int(v.size()));
        hasta = qBound(desde, hasta, int(v.size()));
        return ponTexto(v.replace(desde, hasta - desde, texto));
    }
};

// The text box of a number box: a reader's text is a user's, taken as the
// same text pasted (1234 is 1234,00, not the hundredths typing the digits
// would make), and refused where a paste is.
class NumeroAccesible : public CajaAccesible {
public:
    NumeroAccesible(QLineEdit* caja, tallix::TalEdit* numero)
        : CajaAccesible(caja), numero_(numero) {}

protected:
    bool ponTexto(const QString& texto) override { return numero_ && numero_->pegaTexto(texto); }

private:
    QPointer<tallix::TalEdit> numero_;
};

// A multi-line text box, read as the toolkit reads it, except that one that
// cannot be typed into takes no text from a reader either: the toolkit's
// editing of such a box writes into it whether it is read-only or not, and a
// page saves what it holds.
class MemoAccesible : public TextoAccesible {
public:
    explicit MemoAccesible(QPlainTextEdit* memo)
        : TextoAccesible(memo, QAccessible::EditableText) {}

    QPlainTextEdit* memo() const { return static_cast<QPlainTextEdit*>(widget()); }
    using TextoAccesible::text;

    QAccessible::State state() const override {
        QAccessible::State estado = TextoAccesible::state();
        estado.multiLine = true;
        return estado;
    }

    QString text(QAccessible::Text t) const override {
        if (t == QAccessible::Value)
            return memo()->toPlainText();
        return QAccessibleWidget::text(t);
    }
    int characterCount() const override { return memo()->document()->characterCount() - 1; }
    void selection(int indice, int* desde, int* hasta) const override {
        *desde = *hasta = 0;
        const QTextCursor cursor = memo()->textCursor();
        if (indice == 0 && cursor.hasSelection()) {
            *desde = cursor.selectionStart();
            *hasta = cursor.selectionEnd();
        }
    }
    int selectionCount() const override { return memo()->textCursor().hasSelection() ? 1 : 0; }
    void removeSelection(int indice) override {
        if (indice != 0)
            return;
        QTextCursor cursor = memo()->textCursor();
        cursor.clearSelection();
        memo()->setTextCursor(cursor);
    }
    void setSelection(int indice, int desde, int hasta) override {
        if (indice != 0)
            return;
        memo()->setTextCursor(Cursor(desde, hasta));
    }
    int cursorPosition() const override { return memo()->textCursor().position(); }
    void setCursorPosition(int posicion) override { memo()->setTextCursor(Cursor(posicion)); }
    QRect characterRect(int posicion) const override {
        if (posicion < 0 || posicion >= characterCount())
            return {};
        const QRect cursor = memo()->cursorRect(Cursor(posicion));
        const QFontMetrics medida(memo()->font());
        return {memo()->viewport()->mapToGlobal(cursor.topLeft()),
                QSize(medida.horizontalAdvance(text(posicion, posicion + 1)), cursor.height())};
    }
    int offsetAtPoint(const QPoint& punto) const override {
        const QPoint enArea = memo()->viewport()->mapFromGlobal(punto);
        if (!memo()->viewport()->rect().contains(enArea))
            return -1;
        return memo()->cursorForPosition(enArea).position();
    }
    void scrollToSubstring(int, int) override {}
    // A line is the line the box shows, wrapped or not.
    QString textAtOffset(int posicion, QAccessible::TextBoundaryType limite, int* desde,
                         int* hasta) const override {
        if (limite != QAccessible::LineBoundary)
            return QAccessibleTextInterface::textAtOffset(posicion, limite, desde, hasta);
        // Not laid out yet (never shown): its paragraph.
        QTextCursor cursor = Cursor(posicion);
        if (!cursor.movePosition(QTextCursor::StartOfLine))
            cursor.movePosition(QTextCursor::StartOfBlock);
        *desde = cursor.position();
        if (!cursor.movePosition(QTextCursor::EndOfLine))
            cursor.movePosition(QTextCursor::EndOfBlock);
        *hasta = cursor.position();
        return text(*desde, *hasta);
    }

protected:
    bool soloLectura() const override { return memo()->isReadOnly() || !memo()->isEnabled(); }
    QString leido() const override { return memo()->toPlainText(); }
    bool ponTexto(const QString& texto) override {
        memo()->setPlainText(texto);
        return true;
    }
    bool reemplaza(int desde, int hasta, const QString& texto) override {
        const int total = characterCount();
        desde = qBound(0, desde, total);
        hasta = qBound(desde, hasta, total);
        QTextCursor cursor = Cursor(desde, hasta);
        cursor.insertText(texto);
        memo()->setTextCursor(cursor);
        return true;
    }

private:
    // A cursor on the box's text at `desde`, selecting up to `hasta` when given.
    QTextCursor Cursor(int desde, int hasta = -1) const {
        QTextCursor cursor(memo()->document());
        const int total = characterCount();
        cursor.setPosition(qBound(0, desde, total));
        if (hasta >= 0)
            cursor.setPosition(qBound(0, hasta, total), QTextCursor::KeepAnchor);
        return cursor;
    }
};

// The inner area of a box that scrolls: it has the focus whenever its box has
// it, and is read by the box's name.
class InteriorAccesible : public QAccessibleWidget {
public:
    explicit InteriorAccesible(QWidget* interior) : QAccessibleWidget(interior) {}

    QString text(QAccessible::Text t) const override {
        QString texto = QAccessibleWidget::text(t);
        if (texto.isEmpty() && (t == QAccessible::Name || t == QAccessible::Description)) {
            if (QAccessibleInterface* caja =
                    QAccessible::queryAccessibleInterface(widget()->parentWidget()))
                texto = caja->text(t);
        }
        return texto;
    }
};

void PideElPortero();

QAccessibleInterface* Fabrica(const QString& clase, QObject* objeto) {
    PideElPortero();
    if (clase == QLatin1String("QComboBox"))
        if (auto* lista = qobject_cast<QComboBox*>(objeto))
            return new ListaAccesible(lista);
    // The toolkit reads the entry inside a spin box through the spin box.
    if (clase == QLatin1String("QLineEdit") &&
        objeto->objectName() != QLatin1String("qt_spinbox_lineedit"))
        if (auto* caja = qobject_cast<QLineEdit*>(objeto)) {
            auto* numero = qobject_cast<tallix::TalEdit*>(caja->parentWidget());
            if (numero && numero->textBox() == caja)
                return new NumeroAccesible(caja, numero);
            return new CajaAccesible(caja);
        }
    if (clase == QLatin1String("QPlainTextEdit"))
        if (auto* memo = qobject_cast<QPlainTextEdit*>(objeto))
            return new MemoAccesible(memo);
    if (clase == QLatin1String("QWidget") && objeto->isWidgetType()) {
        auto* w = static_cast<QWidget*>(objeto);
        auto* caja = qobject_cast<QAbstractScrollArea*>(w->parentWidget());
        if (caja && caja->viewport() == w)
            return new InteriorAccesible(w);
    }
    return nullptr;
}

// What a reader reads at a path of the accessibility bus.
QAccessibleInterface* LeidoEn(const QString& ruta) {
    static const QString kPrefijo = QStringLiteral("/org/a11y/atspi/accessible/");
    if (!ruta.startsWith(kPrefijo))
        return nullptr;
    bool numero = false;
    const uint id = QStringView(ruta).mid(kPrefijo.size()).toUInt(&numero);
    QAccessibleInterface* a = numero ? QAccessible::accessibleInterface(id) : nullptr;
    return a && a->isValid() ? a : nullptr;
}

// Stands in front of the toolkit's bridge on the accessibility bus: the
// bridge answers true to every write of a reader, also to one a box refused,
// and the reader then believes it written. A write into one of our text
// boxes is made here and answered with whether the box took it, one into a
// drop-down answered false; everything else goes on to the bridge.
class Portero : public QDBusVirtualObject {
public:
    explicit Portero(QDBusVirtualObject* puente) : QDBusVirtualObject(puente), puente_(puente) {}

    QString introspect(const QString& ruta) const override { return puente_->introspect(ruta); }

    bool handleMessage(const QDBusMessage& mensaje, const QDBusConnection& bus) override {
        if (mensaje.interface() == QLatin1String("org.a11y.atspi.EditableText")) {
            QAccessibleInterface* leido = LeidoEn(mensaje.path());
            std::optional<bool> tomado;
            if (auto* texto = dynamic_cast<TextoAccesible*>(leido))
                tomado = escribe(*texto, mensaje);
            else if (dynamic_cast<ListaAccesible*>(leido) &&
                     mensaje.member() != QLatin1String("CopyText"))
                tomado = false; // a drop-down's row is chosen, never written
            if (tomado) {
                bus.send(mensaje.createReply(*tomado));
                return true;
            }
        }
        return puente_->handleMessage(mensaje, bus);
    }

private:
    // The edits of the bus's editable text; none for what only reads (CopyText).
    static std::optional<bool> escribe(TextoAccesible& texto, const QDBusMessage& mensaje) {
        const QVariantList a = mensaje.arguments();
        const QString orden = mensaje.member();
        const int total = texto.characterCount();
        if (orden == QLatin1String("SetTextContents") && a.size() == 1)
            return texto.escribe(0, total, a.at(0).toString());
        if (orden == QLatin1String("InsertText") && a.size() == 3) {
            QString nuevo = a.at(1).toString();
            const int largo = a.at(2).toInt();
            if (largo >= 0 && largo < nuevo.size())
                nuevo.truncate(largo);
            return texto.escribe(a.at(0).toInt(), a.at(0).toInt(), nuevo);
        }
        if (orden == QLatin1String("DeleteText") && a.size() == 2)
            return texto.escribe(a.at(0).toInt(), a.at(1).toInt(), {});
        if (orden == QLatin1String("CutText") && a.size() == 2) {
            const QString cortado = texto.text(a.at(0).toInt(), a.at(1).toInt());
            const bool tomado = texto.escribe(a.at(0).toInt(), a.at(1).toInt(), {});
            if (tomado)
                QGuiApplication::clipboard()->setText(cortado);
            return tomado;
        }
        if (orden == QLatin1String("PasteText") && a.size() == 1)
            return texto.escribe(a.at(0).toInt(), a.at(0).toInt(),
                                 QGuiApplication::clipboard()->text());
        return std::nullopt;
    }

    QDBusVirtualObject* puente_;
};

// The Portero in front of the bridge now (gone with the bridge).
QPointer<QObject> porteroPuesto;
bool porteroPedido = false;

// Puts the Portero in front of the bridge once the bridge is on the bus.
void PonPortero() {
    porteroPedido = false;
    static const QString kRuta = QStringLiteral("/org/a11y/atspi/accessible");
    QDBusConnection bus(QStringLiteral("a11y"));
    if (porteroPuesto || !bus.isConnected())
        return;
    auto* puente = qobject_cast<QDBusVirtualObject*>(bus.objectRegisteredAt(kRuta));
    if (!puente)
        return;
    auto* portero = new Portero(puente);
    bus.unregisterObject(kRuta);
    if (bus.registerVirtualObject(kRuta, portero, QDBusConnection::SubPath)) {
        porteroPuesto = portero;
    } else {
        // Never leave the bus without the bridge.
        bus.registerVirtualObject(kRuta, puente, QDBusConnection::SubPath);
        delete portero;
    }
}

// The bridge comes on the bus some time after accessibility is turned on
// (and is first asked for our controls then): the Portero is put in the next
// turn of the event loop, never while the bridge is answering.
void PideElPortero() {
    if (porteroPuesto || porteroPedido || !QCoreApplication::instance())
        return;
    porteroPedido = true;
    QTimer::singleShot(0, QCoreApplication::instance(), &PonPortero);
}

class Activacion : public QAccessible::ActivationObserver {
public:
    void accessibilityActiveChanged(bool activa) override {
        if (activa)
            PideElPortero();
    }
};

} // namespace

void NombresAccesibles() {
    static const bool instalada = [] {
        QAccessible::installFactory(&Fabrica);
        static Activacion activacion;
        QAccessible::installActivationObserver(&activacion);
        if (QAccessible::isActive())
            PideElPortero();
        return true;
    }();
    (void)instalada;
}

void NombraDialogo(QWidget* dialogo) {
    // The toolkit's captions that do not name their control: the label, and the control it
    // captions, by the toolkit's names for them.
    struct Par {
        const char* rotulo;
        const char* control;
    };
    static constexpr Par kPares[] = {{"lookInLabel", "lookInCombo"},
                                     {"fileTypeLabel", "fileTypeCombo"}};
    for (const Par& p : kPares) {
        auto* rotulo = dialogo->findChild<QLabel*>(QLatin1String(p.rotulo));
        auto* control = dialogo->findChild<QWidget*>(QLatin1String(p.control));
        if (rotulo && control && !rotulo->buddy())
            rotulo->setBuddy(control);
    }
    // Every control is named by its caption.
    for (const QLabel* rotulo : dialogo->findChildren<QLabel*>()) {
        const QString nombre = NombreDeRotulo(rotulo);
        if (rotulo->buddy() && !nombre.isEmpty())
            rotulo->buddy()->setAccessibleName(nombre);
    }
    // The button beside the output file chooses that file.
    const auto* salida = dialogo->findChild<QLabel*>(QStringLiteral("lOutput"));
    if (auto* boton = dialogo->findChild<QWidget*>(QStringLiteral("fileBrowser"));
        boton && salida) {
        QString nombre = NombreDeRotulo(salida);
        if (!nombre.isEmpty())
            nombre[0] = nombre[0].toLower();
        boton->setAccessibleName(QStringLiteral("Elegir ") + nombre);
    }
}

std::unique_ptr<QFileDialog> DialogoCarpeta(QWidget* padre, const QString& titulo,
                                            const QString& inicial) {
    auto dialogo = std::make_unique<QFileDialog>(padre, titulo, inicial);
    dialogo->setOptions(QFileDialog::DontUseNativeDialog | QFileDialog::ShowDirsOnly);
    dialogo->setFileMode(QFileDialog::Directory);
    NombraDialogo(dialogo.get());
    return dialogo;
}

std::unique_ptr<QFileDialog> DialogoGuardar(QWidget* padre, const QString& titulo,
                                            const QString& sugerido, const QString& filtro) {
    auto dialogo = std::make_unique<QFileDialog>(padre, titulo, sugerido, filtro);
    dialogo->setOptions(QFileDialog::DontUseNativeDialog | QFileDialog::DontConfirmOverwrite);
    dialogo->setAcceptMode(QFileDialog::AcceptSave);
    dialogo->setFileMode(QFileDialog::AnyFile);
    NombraDialogo(dialogo.get());
    return dialogo;
}

QString Elegido(QFileDialog& dialogo) {
    if (dialogo.exec() != QDialog::Accepted || dialogo.selectedFiles().isEmpty())
        return {};
    return dialogo.selectedFiles().constFirst();
}

} // namespace quorvel::ui
