// Every window of the program read as a screen reader reads it: through the
// accessibility bus, by another process, on a desktop of the test's own. Each
// registered screen in every state a user reaches, and the toolkit's dialogs
// the program opens, are shown; the reader walks the window on the bus and
// - reads each drop-down by its caption and its chosen row (its text, and the
//   row its list marks as chosen);
// - hears each drop-down announce the new row when the row changes by the
//   keyboard;
// - reads a box that cannot be typed into (read-only, or one that passes on
//   the focus Tab or a click gives it) as read-only, not editable, and cannot
//   change its text by any of the ways the bus offers, each of which answers
//   that nothing was written;
// - takes a reader's text in a number box as the same text pasted.
// Every fault of every window is listed in one run.

#include "EntornoApp.h"

#include "app/ModuloSQL.h"
#include "app/Pantallas.h"
#include "pages/Diseno.h"
#include "platform/ui/Cadena.h"
#include "platform/ui/Mensajes.h"
#include "tallix/TalEdit.h"
#include "tests/output/Llenado.h"
#include "tests/support/TodasLasPantallas.h"

#include <QAccessible>
#include <QApplication>
#include <QComboBox>
#include <QEventLoop>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMap>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPrinter>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

using namespace quorvel;

namespace {

constexpr int kIdEst = 7;

// Where the bus finds a control of this program.
QString Ruta(QObject* objeto) {
    return QStringLiteral("/org/a11y/atspi/accessible/") +
           QString::number(QAccessible::uniqueId(QAccessible::queryAccessibleInterface(objeto)));
}

QStringList Textos(const QJsonValue& lista) {
    QStringList textos;
    for (const QJsonValue& v : lista.toArray())
        textos << v.toString();
    return textos;
}

// The reader: another process that listens to the bus and reads the windows
// through it. This program keeps answering the bus while it waits for a reply.
class Lector {
public:
    bool inicia() {
        proceso_.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        proceso_.start(QStringLiteral("/usr/bin/python3"),
                       {QStringLiteral(QUORVEL_SOURCE_DIR "/tests/support/lector_atspi.py")});
        return proceso_.waitForStarted() && pide({}, 30000).value(QLatin1String("listo")).toBool();
    }
    void termina() {
        if (proceso_.state() == QProcess::NotRunning)
            return;
        proceso_.write("fin\n");
        if (!proceso_.waitForFinished(5000))
            proceso_.kill();
    }

    // Writes `orden` (none: only reads) and waits for its answer line.
    QJsonObject pide(const QString& orden, int ms = 60000) {
        if (!orden.isEmpty())
            proceso_.write(orden.toUtf8() + '\n');
        QEventLoop bucle;
        QTimer plazo;
        plazo.setSingleShot(true);
        QObject::connect(&plazo, &QTimer::timeout, &bucle, &QEventLoop::quit);
        QObject::connect(&proceso_, &QProcess::readyRead, &bucle, &QEventLoop::quit);
        QObject::connect(&proceso_, &QProcess::finished, &bucle, &QEventLoop::quit);
        plazo.start(ms);
        while (!proceso_.canReadLine() && plazo.isActive() && proceso_.state() == QProcess::Running)
            bucle.exec();
        if (!proceso_.canReadLine())
            return {{QStringLiteral("error"), QStringLiteral("the reader does not answer")}};
        return QJsonDocument::fromJson(proceso_.readLine()).object();
    }

private:
    QProcess proceso_;
};

// What the reader finds of one window, by path on the bus.
struct Lectura {
    QString error;
    QMap<QString, QJsonObject> cajas;
    QMap<QString, QJsonObject> entradas;
};

Lectura Lee(Lector& lector, QWidget* ventana) {
    const QJsonObject r = lector.pide(
        QStringLiteral("ventana %1 %2").arg(QCoreApplication::applicationPid()).arg(Ruta(ventana)));
    Lectura l;
    l.error = r.value(QLatin1String("error")).toString();
    for (const QJsonValue& c : r.value(QLatin1String("cajas")).toArray())
        l.cajas.insert(c[QLatin1String("ruta")].toString(), c.toObject());
    for (const QJsonValue& c : r.value(QLatin1String("entradas")).toArray())
        l.entradas.insert(c[QLatin1String("ruta")].toString(), c.toObject());
    return l;
}

QString Rotulo(QWidget* w) {
    const QString nombre = w->objectName().isEmpty()
                               ? QString::fromLatin1(w->metaObject()->className())
                               : w->objectName();
    return nombre + QStringLiteral(" \"") +
           QAccessible::queryAccessibleInterface(w)->text(QAccessible::Name) + QLatin1Char('"');
}

// How the reader reads `lista`: its caption and its chosen row.
QStringList FaltasDeLista(QComboBox* lista, const QJsonObject& caja) {
    QStringList faltas;
    const QString nombre = QAccessible::queryAccessibleInterface(lista)->text(QAccessible::Name);
    if (caja.isEmpty())
        return {Rotulo(lista) + QStringLiteral(": not on the bus")};
    if (caja[QLatin1String("nombre")].toString() != nombre)
        faltas << Rotulo(lista) + QStringLiteral(": read as \"") +
                      caja[QLatin1String("nombre")].toString() + QLatin1Char('"');
    const QString fila = lista->currentText();
    if (caja[QLatin1String("texto")].toString() != fila)
        faltas << Rotulo(lista) + QStringLiteral(": its chosen row \"") + fila +
                      QStringLiteral("\" read as \"") + caja[QLatin1String("texto")].toString() +
                      QLatin1Char('"');
    const QStringList elegidos = Textos(caja[QLatin1String("elegidos")]);
    const QStringList esperados =
        lista->currentIndex() >= 0 && !lista->isEditable() ? QStringList{fila} : QStringList{};
    if (elegidos != esperados)
        faltas << Rotulo(lista) + QStringLiteral(": its list marks [") + elegidos.join(u'|') +
                      QStringLiteral("] as chosen, not [") + esperados.join(u'|') +
                      QLatin1Char(']');
    return faltas;
}

// Whether the keyboard can write into `caja`: it is not read-only, and it
// keeps the focus Tab or a click gives it (a box that passes the focus on at
// once is never typed into). A box that never gets the focus because the box
// that has it holds on to it (a field check) counts as one it can write.
bool TecladoEscribe(QWidget* caja) {
    const auto* linea = qobject_cast<QLineEdit*>(caja);
    const auto* memo = qobject_cast<QPlainTextEdit*>(caja);
    if ((linea && linea->isReadOnly()) || (memo && memo->isReadOnly()) || !caja->isEnabled() ||
        caja->focusPolicy() == Qt::NoFocus)
        return false;
    class Llegada : public QObject {
    public:
        bool llego = false;
        bool eventFilter(QObject*, QEvent* evento) override {
            llego = llego || evento->type() == QEvent::FocusIn;
            return false;
        }
    } llegada;
    QPointer<QWidget> vivo(caja);
    caja->installEventFilter(&llegada);
    bool escribe = true;
    for (const Qt::FocusReason motivo : {Qt::TabFocusReason, Qt::MouseFocusReason}) {
        if (!(caja->focusPolicy() & (motivo == Qt::TabFocusReason ? Qt::TabFocus : Qt::ClickFocus)))
            continue;
        llegada.llego = false;
        caja->setFocus(motivo);
        QApplication::processEvents();
        if (!vivo)
            return true;
        escribe = caja->hasFocus() || !llegada.llego;
        if (escribe)
            break;
    }
    caja->removeEventFilter(&llegada);
    return escribe;
}

// The text boxes of `parte` the keyboard cannot write into, and its
// drop-downs whose text is only chosen.
QList<QWidget*> SinTeclado(QWidget* parte) {
    QList<QPointer<QWidget>> cajas;
    for (QLineEdit* caja : parte->findChildren<QLineEdit*>())
        if (caja->isVisible() && !qobject_cast<QComboBox*>(caja->parentWidget()))
            cajas.append(caja);
    for (QPlainTextEdit* memo : parte->findChildren<QPlainTextEdit*>())
        if (memo->isVisible())
            cajas.append(memo);
    QList<QWidget*> sinTeclado;
    for (const QPointer<QWidget>& caja : cajas)
        if (caja && caja->isVisible() && !TecladoEscribe(caja))
            sinTeclado.append(caja);
    QList<QComboBox*> listas = parte->findChildren<QComboBox*>();
    if (auto* propia = qobject_cast<QComboBox*>(parte))
        listas.prepend(propia);
    for (QComboBox* lista : listas)
        if (lista->isVisible() && !lista->isEditable())
            sinTeclado.append(lista);
    return sinTeclado;
}

// A text box is editable over the bus exactly when the keyboard can write into it.
QStringList FaltasDeEntrada(QLineEdit* caja, bool escribible, const QJsonObject& entrada) {
    if (entrada.isEmpty())
        return {Rotulo(caja) + QStringLiteral(": not on the bus")};
    const QStringList estados = Textos(entrada[QLatin1String("estados")]);
    const bool editable = estados.contains(QLatin1String("editable"));
    const bool soloLectura = estados.contains(QLatin1String("read-only"));
    if (!escribible && (editable || !soloLectura))
        return {Rotulo(caja) + QStringLiteral(": cannot be typed into, read as [") +
                estados.join(u' ') + QLatin1Char(']')};
    if (escribible && !editable)
        return {Rotulo(caja) + QStringLiteral(": can be typed into, read as [") +
                estados.join(u' ') + QLatin1Char(']')};
    return {};
}

// A box the keyboard cannot write into: a reader cannot either. Each such box
// is written by every way the bus offers, then read.
QStringList FaltasAlEscribir(Lector& lector, QWidget* ventana, const QList<QWidget*>& sinTeclado) {
    struct Bloqueada {
        QPointer<QWidget> caja;
        QString texto;
    };
    const auto texto = [](const QWidget* w) {
        if (const auto* linea = qobject_cast<const QLineEdit*>(w))
            return linea->text();
        if (const auto* lista = qobject_cast<const QComboBox*>(w))
            return lista->currentText();
        return static_cast<const QPlainTextEdit*>(w)->toPlainText();
    };
    QMap<QString, Bloqueada> bloqueadas;
    for (QWidget* caja : sinTeclado)
        bloqueadas.insert(Ruta(caja), {caja, texto(caja)});
    if (bloqueadas.isEmpty())
        return {};
    const QJsonObject r = lector.pide(QStringLiteral("escribe %1 %2 13 %3")
                                          .arg(QCoreApplication::applicationPid())
                                          .arg(Ruta(ventana), bloqueadas.keys().join(u' ')));
    if (r.contains(QLatin1String("error")))
        return {QStringLiteral("the reader: ") + r.value(QLatin1String("error")).toString()};
    QApplication::processEvents();
    QStringList faltas;
    const QJsonObject leidos = r.value(QLatin1String("textos")).toObject();
    const QJsonObject respuestas = r.value(QLatin1String("respuestas")).toObject();
    for (auto b = bloqueadas.cbegin(); b != bloqueadas.cend(); ++b) {
        QWidget* caja = b->caja;
        if (!caja)
            continue;
        if (leidos.value(b.key()).isNull())
            faltas << Rotulo(caja) + QStringLiteral(": not on the bus");
        else if (texto(caja) != b->texto)
            faltas << Rotulo(caja) + QStringLiteral(": cannot be typed into, takes \"") +
                          texto(caja) + QStringLiteral("\" from a reader");
        else if (respuestas.value(b.key()).toArray().contains(QJsonValue(true)))
            faltas << Rotulo(caja) + QStringLiteral(": refuses a reader's text, answers that "
                                                    "it wrote it");
        // As it was, for the window's other checks.
        if (auto* linea = qobject_cast<QLineEdit*>(caja); linea && linea->text() != b->texto)
            linea->setText(b->texto);
        else if (auto* memo = qobject_cast<QPlainTextEdit*>(caja);
                 memo && memo->toPlainText() != b->texto)
            memo->setPlainText(b->texto);
    }
    return faltas;
}

// A reader's text in a number box is a user's: "1234" set as its whole text
// is taken as pasted (1234 with the box's decimals, never hundredths), and
// the program answers that it wrote it; a box too short for it refuses it,
// and says so.
QStringList FaltasDeNumeros(Lector& lector, QWidget* ventana, QWidget* parte,
                            const QList<QWidget*>& sinTeclado) {
    QMap<QString, QPointer<tallix::TalEdit>> numeros;
    for (tallix::TalEdit* numero : parte->findChildren<tallix::TalEdit*>())
        if (numero->isVisible() && !sinTeclado.contains(numero->textBox()))
            numeros.insert(Ruta(numero->textBox()), numero);
    if (numeros.isEmpty())
        return {};
    QMap<QString, QString> antes;
    for (auto n = numeros.cbegin(); n != numeros.cend(); ++n)
        antes.insert(n.key(), (*n)->Text());
    const QJsonObject r = lector.pide(QStringLiteral("pon %1 %2 1234 %3")
                                          .arg(QCoreApplication::applicationPid())
                                          .arg(Ruta(ventana), numeros.keys().join(u' ')));
    if (r.contains(QLatin1String("error")))
        return {QStringLiteral("the reader: ") + r.value(QLatin1String("error")).toString()};
    QApplication::processEvents();
    const QJsonObject respuestas = r.value(QLatin1String("respuestas")).toObject();
    QStringList faltas;
    for (auto n = numeros.cbegin(); n != numeros.cend(); ++n) {
        tallix::TalEdit* numero = *n;
        if (!numero)
            continue;
        QString esperado = QStringLiteral("1234");
        if (numero->Decimales() > 0)
            esperado += QLatin1Char(',') + QString(numero->Decimales(), QLatin1Char('0'));
        const bool cabe = numero->MaxLength() == 0 || esperado.size() <= numero->MaxLength();
        if (!cabe)
            esperado = antes.value(n.key());
        const bool dicho = respuestas.value(n.key()).toBool();
        if (numero->Text() != esperado || dicho != cabe)
            faltas << Rotulo(numero->textBox()) + QStringLiteral(": a reader's \"1234\" shows \"") +
                          numero->Text() + QStringLiteral("\" (answered ") +
                          (dicho ? QStringLiteral("true") : QStringLiteral("false")) +
                          QStringLiteral("), not \"") + esperado + QLatin1Char('"');
        // As it was, for the window's other checks.
        if (numero->Text() != antes.value(n.key()))
            numero->setText(antes.value(n.key()));
    }
    return faltas;
}

// Moves `lista` to another row by the keyboard, as a user does, and checks
// that the reader hears the new row announced and then reads it.
QStringList FaltasAlCambiar(Lector& lector, const QPointer<QComboBox>& lista) {
    if (!lista || !lista->isVisible() || !lista->isEnabled() || lista->count() < 2)
        return {};
    lista->setFocus(Qt::TabFocusReason);
    QApplication::processEvents();
    if (!lista->hasFocus())
        return {};
    lector.pide(QStringLiteral("olvida"));
    const QString ruta = Ruta(lista);
    const int antes = lista->currentIndex();
    // Down, or Up from the last row: the keys a user moves a drop-down's row with.
    QKeyEvent tecla(QEvent::KeyPress, antes + 1 < lista->count() ? Qt::Key_Down : Qt::Key_Up,
                    Qt::NoModifier);
    QApplication::sendEvent(lista.data(), &tecla);
    if (!lista)
        return {};
    if (lista->currentIndex() == antes)
        return {Rotulo(lista) + QStringLiteral(": the keys do not move its row")};
    const QString fila = lista->currentText();
    const QJsonObject r = lector.pide(QStringLiteral("espera %1 2000 %2").arg(ruta, fila));
    QStringList oidos;
    bool anunciada = false;
    for (const QJsonValue& e : r.value(QLatin1String("eventos")).toArray()) {
        oidos << e[QLatin1String("tipo")].toString();
        anunciada = anunciada || (e[QLatin1String("tipo")].toString().startsWith(
                                      QLatin1String("object:text-changed:insert")) &&
                                  e[QLatin1String("texto")].toString() == fila);
    }
    if (!anunciada)
        return {Rotulo(lista) + QStringLiteral(": the new row \"") + fila +
                QStringLiteral("\" is not announced (heard: ") + oidos.join(QStringLiteral(", ")) +
                QLatin1Char(')')};
    return {};
}

// Every fault the reader finds in `ventana` as it stands, then as each of its
// drop-downs changes row; only in `parte` when given (what a control shows as
// it takes the focus).
QStringList Faltas(Lector& lector, QWidget* ventana, QWidget* parte = nullptr) {
    if (!parte)
        parte = ventana;
    QApplication::processEvents();
    const Lectura lectura = Lee(lector, ventana);
    if (!lectura.error.isEmpty())
        return {QStringLiteral("the reader: ") + lectura.error};
    QStringList faltas;
    QList<QPointer<QComboBox>> listas;
    QList<QComboBox*> todas = parte->findChildren<QComboBox*>();
    if (auto* propia = qobject_cast<QComboBox*>(parte))
        todas.prepend(propia);
    for (QComboBox* lista : todas) {
        if (!lista->isVisible())
            continue;
        listas.append(lista);
        faltas << FaltasDeLista(lista, lectura.cajas.value(Ruta(lista)));
    }
    const QList<QWidget*> sinTeclado = SinTeclado(parte);
    for (QLineEdit* caja : parte->findChildren<QLineEdit*>()) {
        // An editable drop-down's own box is read as the drop-down.
        if (caja->isVisible() && !qobject_cast<QComboBox*>(caja->parentWidget()))
            faltas << FaltasDeEntrada(caja, !sinTeclado.contains(caja),
                                      lectura.entradas.value(Ruta(caja)));
    }
    faltas << FaltasAlEscribir(lector, ventana, sinTeclado);
    faltas << FaltasDeNumeros(lector, ventana, parte, sinTeclado);
    for (const QPointer<QComboBox>& lista : listas)
        if (ventana->isVisible())
            faltas << FaltasAlCambiar(lector, lista);
    return faltas;
}

} // namespace

class TstLectorPantallas : public QObject {
    Q_OBJECT

    test::EntornoApp entorno;
    QTemporaryDir disco;
    Lector lector;

private slots:
    void initTestCase() {
        if (QGuiApplication::platformName() != QLatin1String("xcb"))
            QSKIP("needs the desktop of tests/support/escritorio.sh");
        QVERIFY(entorno.abre());
        FuentesClasicas();
        test::RegistraTodasLasPantallas();
        test::LlenaEstablecimientoDePrueba(kIdEst);
        ui::Cadena::FijaMuestra([](QDialog&) { return int(QDialog::Rejected); });
        QVERIFY(disco.isValid());
        {
            ui::CapturaMensajes mensajes;
            test::GrabaDiscoDePrueba(disco.path());
        }
        QVERIFY2(lector.inicia(), "the reader does not start");
    }
    void init() { test::FijaActuales(kIdEst); }
    void cleanupTestCase() {
        lector.termina();
        ui::Cadena::FijaMuestra({});
        entorno.cierra();
    }

    // The toolkit's dialogs the program opens: the folder chooser, the file
    // to export to, the printer.
    void dialogo_data() {
        QTest::addColumn<int>("cual");
        QTest::newRow("carpeta") << 0;
        QTest::newRow("guardar PDF") << 1;
        QTest::newRow("impresora") << 2;
    }
    void dialogo() {
        QFETCH(int, cual);
        QPrinter impresora;
        const std::unique_ptr<QDialog> dialogo =
            test::DialogoDelSistema(cual, disco.path(), &impresora);
        QVERIFY(test::Muestra(dialogo.get()));
        QVERIFY(!dialogo->findChildren<QComboBox*>().isEmpty());
        const QStringList faltas = Faltas(lector, dialogo.get());
        QVERIFY2(faltas.isEmpty(), qPrintable(QLatin1Char('\n') + faltas.join(u'\n')));
    }

    void pantalla_data() { test::FilasDePantallas(); }
    void pantalla() {
        QFETCH(QString, nombre);
        ui::CapturaMensajes mensajes; // a screen's messages never wait for a user
        QMap<QString, QStringList> faltas;
        for (const test::EstadoPantalla& estado : test::EstadosDe(nombre, disco.path())) {
            init();
            std::unique_ptr<QWidget> ventana = CreaVentana(nombre);
            QVERIFY(ventana);
            auto* cadena = qobject_cast<ui::PantallaCadena*>(ventana.get());
            if (cadena && !cadena->Carga())
                break;
            test::Muestra(ventana.get());
            if (!estado.entra(ventana.get()))
                continue;
            for (const QString& f : Faltas(lector, ventana.get()))
                faltas[f].append(estado.nombre);
            // A drop-down that shows only while its box is in use.
            test::RecorreEmergentes(
                ventana.get(), [&](const QString& que, QWidget* emergente, QWidget*) {
                    const bool lista = qobject_cast<QComboBox*>(emergente) ||
                                       !emergente->findChildren<QComboBox*>().isEmpty();
                    if (!lista || !que.startsWith(QLatin1String("foco en")))
                        return;
                    for (const QString& f : Faltas(lector, ventana.get(), emergente))
                        faltas[f].append(estado.nombre + QStringLiteral(", ") + que);
                });
        }
        QVERIFY2(faltas.isEmpty(), qPrintable(test::InformeDeFaltas(faltas)));
    }
};

QTEST_MAIN(TstLectorPantallas)
#include "tst_lector_pantallas.moc"
