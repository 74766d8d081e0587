#include "platform/ui/Accesible.h"

#include <QAbstractItemView>
#include <QAbstractScrollArea>
#include <QAccessible>
#include <QAccessibleWidget>
#include <QComboBox>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>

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

// A drop-down list: named by its caption, its chosen row is its value; its
// open list is its one child; it opens and closes by its actions.
class ListaAccesible : public QAccessibleWidget {
public:
    explicit ListaAccesible(QComboBox* lista) : QAccessibleWidget(lista, QAccessible::ComboBox) {
        addControllingSignal(QStringLiteral("activated(int)"));
    }

    QComboBox* lista() const { return static_cast<QComboBox*>(widget()); }

    QString text(QAccessible::Text t) const override {
        QString valor = lista()->isEditable() && lista()->lineEdit() ? lista()->lineEdit()->text()
                                                                     : lista()->currentText();
        if (t == QAccessible::Value)
            return valor;
        QString texto = QAccessibleWidget::text(t);
        // Without a caption of its own, the toolkit's reading: the value names it.
        if (t == QAccessible::Name && texto.isEmpty())
            texto = valor;
        return texto;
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

QAccessibleInterface* Fabrica(const QString& clase, QObject* objeto) {
    if (clase == QLatin1String("QComboBox"))
        if (auto* lista = qobject_cast<QComboBox*>(objeto))
            return new ListaAccesible(lista);
    if (clase == QLatin1String("QWidget") && objeto->isWidgetType()) {
        auto* w = static_cast<QWidget*>(objeto);
        auto* caja = qobject_cast<QAbstractScrollArea*>(w->parentWidget());
        if (caja && caja->viewport() == w)
            return new InteriorAccesible(w);
    }
    return nullptr;
}

} // namespace

void NombresAccesibles() {
    static const bool instalada = [] {
        QAccessible::installFactory(&Fabrica);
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
