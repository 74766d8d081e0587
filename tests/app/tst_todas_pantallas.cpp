// One check over every window of the program: each registered screen is
// opened on a small filled establishment and looked at as a user (and a
// screen reader) meets it. A fault is a text cut by its control, a control a
// click cannot reach because another covers it, a control that runs past the
// window, a control a screen reader cannot name, or a number box without its
// border. Every fault of every screen is listed in one run.

#include "EntornoApp.h"

#include "app/ModuloSQL.h"
#include "app/Pantallas.h"
#include "pages/Diseno.h"
#include "pages/EditorRenglones.h"
#include "platform/ui/Cadena.h"
#include "platform/ui/Mensajes.h"
#include "tallix/TalEdit.h"
#include "tests/output/Llenado.h"
#include "tests/support/TodasLasPantallas.h"

#include <QAbstractButton>
#include <QAbstractScrollArea>
#include <QAbstractSlider>
#include <QAbstractSpinBox>
#include <QAccessible>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QHash>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QStyle>
#include <QStyleOptionButton>
#include <QApplication>
#include <QTest>

using namespace quorvel;

namespace {

constexpr int kIdEst = 7;
// The least room, in pixels, between a caption's text and a control beside it.
constexpr int kHolgura = 5;

// The room between two rectangles side by side on one line; a large number
// when they do not share a line.
int Separacion(const QRect& a, const QRect& b) {
    if (a.bottom() < b.top() || b.bottom() < a.top())
        return 100000;
    return b.left() > a.right() ? b.left() - a.right() - 1 : a.left() - b.right() - 1;
}

// The text a control draws: "&&" is one "&", a single "&" marks the shortcut.
QString TextoVisible(QString texto) {
    texto.replace(QLatin1String("&&"), QStringLiteral("\x01"));
    texto.remove(QLatin1Char('&'));
    texto.replace(QLatin1Char('\x01'), QLatin1Char('&'));
    return texto;
}

// A control a user clicks or types into (its inner parts are not counted).
bool Interactivo(const QWidget* w) {
    return qobject_cast<const QAbstractButton*>(w) || qobject_cast<const QLineEdit*>(w) ||
           qobject_cast<const QComboBox*>(w) || qobject_cast<const QAbstractSpinBox*>(w) ||
           qobject_cast<const QAbstractScrollArea*>(w) || qobject_cast<const QAbstractSlider*>(w) ||
           qobject_cast<const tallix::TalEdit*>(w);
}

class Revision {
public:
    // Taken as the window is built: the captions are the labels' texts then.
    // A label whose text changes later shows data (a name, a total), which
    // may be longer than any caption.
    explicit Revision(QWidget* ventana) : ventana_(ventana) {
        for (const QLabel* l : ventana_->findChildren<QLabel*>())
            captions_.insert(l, l->text());
    }

    // Every fault of the window as it stands now.
    QStringList faltas() {
        controles_.clear();
        for (QWidget* w : ventana_->findChildren<QWidget*>()) {
            // Qt's own parts of a control (a tool bar's extension button) are left to Qt.
            if (!Interactivo(w) || !w->isVisibleTo(ventana_) ||
                w->objectName().startsWith(QLatin1String("qt_")))
                continue;
            bool interior = false;
            for (QWidget* p = w->parentWidget(); p && p != ventana_; p = p->parentWidget())
                interior = interior || Interactivo(p);
            if (!interior)
                controles_.append(w);
        }
        faltas_.clear();
        Etiquetas();
        Botones();
        Encabezados();
        Solapes();
        Nombres();
        Bordes();
        return faltas_;
    }

private:
    QString Ruta(const QWidget* w) const {
        QStringList partes;
        for (const QWidget* p = w; p && p != ventana_; p = p->parentWidget())
            partes.prepend(p->objectName().isEmpty() ? QLatin1String(p->metaObject()->className())
                                                     : p->objectName());
        return partes.join(QLatin1Char('/'));
    }
    QRect EnVentana(const QWidget* w, const QRect& r) const {
        return r.translated(w->mapTo(ventana_, QPoint(0, 0)));
    }
    QRect EnVentana(const QWidget* w) const { return EnVentana(w, w->rect()); }
    void Falta(const QWidget* w, const QString& texto) {
        faltas_.append(Ruta(w) + QStringLiteral(": ") + texto);
    }
    // Runs past the window's edge.
    void DentroDeVentana(const QWidget* w, const QRect& r) {
        if (!ventana_->rect().contains(EnVentana(w, r)))
            Falta(w, QStringLiteral("runs past the window's edge"));
    }

    // A caption is read whole inside its own rectangle, stays inside the
    // window and clear of every control.
    void Etiquetas() {
        for (const QLabel* l : ventana_->findChildren<QLabel*>()) {
            const QString texto = TextoVisible(l->text());
            if (!l->isVisibleTo(ventana_) || texto.trimmed().isEmpty() ||
                captions_.value(l) != l->text())
                continue;
            if (l->textFormat() == Qt::RichText ||
                (l->textFormat() == Qt::AutoText && Qt::mightBeRichText(texto)))
                continue;
            const QFontMetrics fm(l->font());
            const int m = l->margin();
            QRect zona = l->contentsRect().adjusted(m, m, -m, -m);
            int sangria = l->indent();
            if (sangria < 0)
                sangria = l->frameWidth() > 0 ? fm.horizontalAdvance(QLatin1Char('x')) / 2 : 0;
            if (l->alignment() & (Qt::AlignLeft | Qt::AlignRight))
                zona.setWidth(zona.width() - sangria);
            const int banderas = l->wordWrap() ? Qt::TextWordWrap : 0;
            const QRect necesita = fm.boundingRect(
                QRect(0, 0, l->wordWrap() ? zona.width() : 100000, 100000), banderas, texto);
            if (necesita.width() > zona.width())
                Falta(l, QStringLiteral("\"%1\" needs %2 px, has %3")
                             .arg(texto.simplified())
                             .arg(necesita.width())
                             .arg(zona.width()));
            else if (necesita.height() > zona.height())
                Falta(l, QStringLiteral("\"%1\" needs %2 px of height, has %3")
                             .arg(texto.simplified())
                             .arg(necesita.height())
                             .arg(zona.height()));
            const QRect dibujo = QStyle::alignedRect(
                l->layoutDirection(), QStyle::visualAlignment(l->layoutDirection(), l->alignment()),
                necesita.size().boundedTo(zona.size()), zona);
            const QRect enVentana = EnVentana(l, dibujo);
            DentroDeVentana(l, dibujo);
            for (const QWidget* c : controles_) {
                if (c->isAncestorOf(l))
                    continue;
                if (enVentana.intersects(EnVentana(c)))
                    Falta(l,
                          QStringLiteral("\"%1\" runs under %2").arg(texto.simplified(), Ruta(c)));
                else if (const int px = Separacion(enVentana, EnVentana(c)); px < kHolgura)
                    Falta(l, QStringLiteral("\"%1\" touches %2 (%3 px apart)")
                                 .arg(texto.simplified(), Ruta(c))
                                 .arg(px));
            }
        }
    }

    // Buttons and check boxes show their caption whole.
    void Botones() {
        for (const QAbstractButton* b : ventana_->findChildren<QAbstractButton*>()) {
            const QString texto = TextoVisible(b->text());
            if (!b->isVisibleTo(ventana_) || texto.trimmed().isEmpty())
                continue;
            QStyleOptionButton opcion;
            opcion.initFrom(b);
            opcion.text = b->text();
            QStyle::SubElement parte = QStyle::SE_PushButtonContents;
            if (qobject_cast<const QCheckBox*>(b))
                parte = QStyle::SE_CheckBoxContents;
            else if (qobject_cast<const QRadioButton*>(b))
                parte = QStyle::SE_RadioButtonContents;
            else if (const auto* p = qobject_cast<const QPushButton*>(b))
                opcion.features |= p->autoDefault() ? QStyleOptionButton::AutoDefaultButton
                                                    : QStyleOptionButton::None;
            else
                continue;
            int zona = b->style()->subElementRect(parte, &opcion, b).width();
            if (!b->icon().isNull())
                zona -= b->iconSize().width() + 4;
            const int necesita =
                QFontMetrics(b->font()).boundingRect(QRect(0, 0, 100000, 100000), 0, texto).width();
            if (necesita > zona)
                Falta(b, QStringLiteral("\"%1\" needs %2 px, has %3")
                             .arg(texto.simplified())
                             .arg(necesita)
                             .arg(zona));
        }
    }

    // A list column is at least as wide as its heading.
    void Encabezados() {
        for (const QHeaderView* h : ventana_->findChildren<QHeaderView*>()) {
            if (!h->isVisibleTo(ventana_) || h->orientation() != Qt::Horizontal || !h->model())
                continue;
            const QFontMetrics fm(h->font());
            const int margen = 2 * h->style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, h);
            for (int i = 0; i < h->count(); ++i) {
                if (h->isSectionHidden(i))
                    continue;
                const QString texto =
                    h->model()->headerData(i, Qt::Horizontal, Qt::DisplayRole).toString();
                const int necesita = fm.horizontalAdvance(texto) + margen;
                if (necesita > h->sectionSize(i))
                    Falta(h, QStringLiteral("heading \"%1\" needs %2 px, its column has %3")
                                 .arg(texto)
                                 .arg(necesita)
                                 .arg(h->sectionSize(i)));
            }
        }
    }

    // No control covers another, and none runs past the window.
    void Solapes() {
        for (qsizetype i = 0; i < controles_.size(); ++i) {
            const QWidget* a = controles_[i];
            DentroDeVentana(a, a->rect());
            for (qsizetype j = i + 1; j < controles_.size(); ++j) {
                const QWidget* b = controles_[j];
                if (EnVentana(a).intersects(EnVentana(b)))
                    Falta(a, QStringLiteral("overlaps %1").arg(Ruta(b)));
            }
        }
    }

    // The widget that takes the focus carries a name for assistive tools: its
    // caption, never its value. A check box is named by its own caption (its
    // question goes in its description); a drop-down list, whose name the
    // platform reports as its current text, is labelled by its caption.
    void Nombres() {
        for (const QWidget* w : ventana_->findChildren<QWidget*>()) {
            if (!w->isVisibleTo(ventana_) || w->focusPolicy() == Qt::NoFocus || w->focusProxy())
                continue;
            QAccessibleInterface* a =
                QAccessible::queryAccessibleInterface(const_cast<QWidget*>(w));
            if (!a)
                continue;
            const QString nombre = a->text(QAccessible::Name).trimmed();
            if (const auto* c = qobject_cast<const QComboBox*>(w)) {
                QString rotulo;
                for (const auto& [etiqueta, relacion] : a->relations(QAccessible::Label)) {
                    rotulo = etiqueta->text(QAccessible::Name).trimmed();
                    if (!rotulo.isEmpty())
                        break;
                }
                if (rotulo.isEmpty())
                    Falta(w, QStringLiteral("drop-down list without a caption (its name is its "
                                            "value \"%1\")")
                                 .arg(c->currentText()));
                else if (rotulo == c->currentText().trimmed())
                    Falta(
                        w,
                        QStringLiteral("drop-down list captioned by its value \"%1\"").arg(rotulo));
                continue;
            }
            if (const auto* b = qobject_cast<const QCheckBox*>(w)) {
                const QString propio = TextoVisible(b->text()).trimmed();
                if (nombre.isEmpty())
                    Falta(w, QStringLiteral("check box without a name"));
                else if (!propio.isEmpty() && nombre != propio)
                    Falta(w, QStringLiteral("check box \"%1\" named \"%2\"").arg(propio, nombre));
                continue;
            }
            QString valor;
            if (const auto* t = qobject_cast<const QLineEdit*>(w))
                valor = t->text().trimmed();
            else if (const auto* m = qobject_cast<const QPlainTextEdit*>(w))
                valor = m->toPlainText().trimmed();
            if (nombre.isEmpty())
                Falta(w, QStringLiteral("no accessible name"));
            else if (!valor.isEmpty() && nombre == valor)
                Falta(w, QStringLiteral("named after its value \"%1\"").arg(valor));
        }
    }

    // Every number box is framed.
    void Bordes() {
        for (const tallix::TalEdit* t : ventana_->findChildren<tallix::TalEdit*>()) {
            if (t->isVisibleTo(ventana_) && (t->BorderStyle() != 1 || !t->textBox()->hasFrame()))
                Falta(t, QStringLiteral("number box without its border"));
        }
    }

    QWidget* ventana_;
    QHash<const QLabel*, QString> captions_;
    QList<const QWidget*> controles_;
    QStringList faltas_;
};

} // namespace

class TstTodasPantallas : public QObject {
    Q_OBJECT
    test::EntornoApp entorno;

private slots:
    void initTestCase() {
        QVERIFY(entorno.abre());
        FuentesClasicas();
        test::RegistraTodasLasPantallas();
        // A small establishment with three rows in every table of every
        // form, its first rows current where a screen shows one row's detail.
        const QString cuit = QStringLiteral("20-12345678/6");
        test::LlenaEstablecimiento(kIdEst, cuit);
        Module1& m = M();
        m.IdEstActual = kIdEst;
        m.CuitActual = cuit;
        m.RazonSocialActual = QStringLiteral("LA 'COMPAÑÍA' \"S.A.\"");
        m.PlantaActual = QStringLiteral("PLANTA ÑANDÚ");
        // The starting rows of the forms that have them, and the rows of the
        // tables no exchange file carries.
        CreaFormularioA();
        CreaFormularioB();
        CreaFormularioC(kIdEst);
        m.BaseB->exec(QStringLiteral("INSERT INTO BRiesgos (IdEst) VALUES (?)"), {kIdEst});
        m.BaseE->exec(QStringLiteral("INSERT INTO Datos1 (IdEst, IdResiduo) VALUES (?, 1)"),
                      {kIdEst});
        if (test::Cuenta(*m.BaseE, QStringLiteral("Calculo"),
                         QStringLiteral("IdEst = ? AND Periodo = 1"), {kIdEst}) == 0)
            m.BaseE->exec(QStringLiteral("INSERT INTO Calculo (IdEst, Periodo) VALUES (?, 1)"),
                          {kIdEst});
        // No window opened from inside a screen may wait for a user.
        ui::Cadena::FijaMuestra([](QDialog&) { return int(QDialog::Rejected); });
    }
    // Each screen starts from the same current rows (a screen may change them).
    void init() {
        Module1& m = M();
        m.IdEstActual = kIdEst;
        m.IdResiduoActual = 1;
        m.EquipoActual = 1;
        m.ConductoActual = 1;
        m.DifusaActual = 1;
        m.TipoGaseosoActual = 1;
        m.PeriodoActual = 1;
    }
    void cleanupTestCase() {
        ui::Cadena::FijaMuestra({});
        entorno.cierra();
    }

    // Every window class of the program's folders is registered by its name,
    // so that a new screen cannot escape the check below.
    void registro() {
        const QStringList nombres = PantallasRegistradas();
        const QRegularExpression clase(QStringLiteral("^class (F[A-Za-z0-9]+) : public"),
                                       QRegularExpression::MultilineOption);
        QStringList clases{QStringLiteral("HabilitaEstab")};
        for (const char* carpeta : {"app", "forms", "complexity", "output", "renewal"}) {
            QDirIterator it(QStringLiteral(QUORVEL_SOURCE_DIR "/") + QLatin1String(carpeta),
                            {QStringLiteral("*.h")}, QDir::Files, QDirIterator::Subdirectories);
            while (it.hasNext()) {
                QFile cabecera(it.next());
                QVERIFY(cabecera.open(QIODevice::ReadOnly));
                for (const auto& m : clase.globalMatch(QString::fromUtf8(cabecera.readAll())))
                    clases << m.captured(1);
            }
        }
        // FC1 is the common page of FC1I and FC1P.
        clases.removeAll(QStringLiteral("FC1"));
        QVERIFY(clases.size() > 80);
        for (const QString& c : clases)
            QVERIFY2(nombres.contains(c), qPrintable(c + QStringLiteral(" is not registered")));
        for (const QString& n : nombres) {
            const std::unique_ptr<QWidget> w = CreaVentana(n);
            QVERIFY2(w, qPrintable(n));
            QCOMPARE(w->objectName(), n);
        }
    }

    void pantalla_data() {
        QTest::addColumn<QString>("nombre");
        for (const QString& n : PantallasRegistradas())
            QTest::newRow(qPrintable(n)) << n;
    }
    void pantalla() {
        QFETCH(QString, nombre);
        ui::CapturaMensajes mensajes; // a screen's messages never wait for a user
        std::unique_ptr<QWidget> ventana = CreaVentana(nombre);
        QVERIFY(ventana);
        Revision revision(ventana.get());
        QStringList faltas;
        auto* cadena = qobject_cast<ui::PantallaCadena*>(ventana.get());
        if (cadena && !cadena->Carga())
            faltas << QStringLiteral("does not open: ") + mensajes.textos().join(u'|');
        // Shown as a user meets it: the window active and its pending events
        // handled (focus moves run the screens' own rules).
        ventana->show();
        QApplication::processEvents();
        faltas << revision.faltas();
        // A list page shows its edit area only while a row is added or changed.
        if (auto* lista = qobject_cast<EditorRenglones*>(ventana.get())) {
            lista->Agrega();
            QApplication::processEvents();
            faltas << revision.faltas();
        }
        faltas.removeDuplicates();
        QVERIFY2(faltas.isEmpty(), qPrintable(QLatin1Char('\n') + faltas.join(u'\n')));
    }
};

QTEST_MAIN(TstTodasPantallas)
#include "tst_todas_pantallas.moc"
