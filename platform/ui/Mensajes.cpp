/*
 * Shows notices, yes/no questions and a last notice that ends the program, all built as Mensaje
 * values; while a CapturaMensajes lives, gCaptura points to it and each message is checked against
 * its queue of expected ones instead of shown. Captures nest: each constructor puts itself in
 * gCaptura and installs an ending handler that only sets terminado_, and the destructor puts back
 * both. They must end in reverse order of creation. The default ending flushes stdio and leaves
 * with status 0 through std::_Exit, running no atexit handlers or static destructors.
 */
#include "platform/ui/Mensajes.h"

#include "platform/ui/Centrado.h"

#include <QApplication>
#include <QMessageBox>

#include <cstdio>
#include <cstdlib>

namespace quorvel::ui {

namespace {

// The innermost live capture; null means boxes are really shown.
CapturaMensajes* gCaptura = nullptr;

void FinInmediato() {
    std::fflush(nullptr);
    std::_Exit(0);
}

FinPrograma& Fin() {
    // A function-local static is built on first use, so the handler exists before any call.
    static FinPrograma fin = FinInmediato;
    return fin;
}

// Nobody can answer a box on the virtual display of the tests: stop loudly
// rather than wait for ever.
void SinRespuestaPosible(const Mensaje& m) {
    // Only the offscreen platform aborts; elsewhere the box is shown and waits.
    if (QGuiApplication::platformName() == QLatin1String("offscreen")) {
        qFatal("Message box shown with nobody to answer it (no CapturaMensajes): [%s] %s",
               qUtf8Printable(m.titulo), qUtf8Printable(m.texto));
    }
}

QString Describe(const Mensaje& m) {
    QString tipo;
    switch (m.tipo) {
    case Mensaje::Tipo::Aviso:
        tipo = QStringLiteral("MuestraAviso");
        break;
    case Mensaje::Tipo::Terminacion:
        tipo = QStringLiteral("TerminaConAviso");
        break;
    case Mensaje::Tipo::Pregunta:
        tipo = QStringLiteral("Pregunta");
        break;
    }
    return QStringLiteral("%1 [%2] \"%3\"").arg(tipo, m.titulo, m.texto);
}

int MuestraCaja(const QString& titulo, const QString& texto, bool pregunta) {
    // Texts break their lines with a carriage return, which a label would
    // not show as a new line.
    QString mostrado = texto;
    // "\r\n" goes first so a pair becomes one line break, not two.
    mostrado.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    mostrado.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    // An empty window title is replaced by the program's name under a window
    // manager; one blank shows as the empty caption it is meant to be.
    const QString caption = titulo.isEmpty() ? QStringLiteral(" ") : titulo;
    QMessageBox caja(QMessageBox::NoIcon, caption, mostrado,
                     pregunta ? (QMessageBox::Yes | QMessageBox::No) : QMessageBox::Ok,
                     QApplication::activeWindow());
    if (pregunta)
        caja.setDefaultButton(QMessageBox::Yes);
    // Centred over the window it speaks for.
    CentraAlMostrar(&caja, true);
    // Gives the code of the button pressed, compared against QMessageBox::Yes by Pregunta.
    return caja.exec();
}

void Aviso(Mensaje m) {
    if (gCaptura) {
        gCaptura->registra(m);
        return;
    }
    SinRespuestaPosible(m);
    MuestraCaja(m.titulo, m.texto, false);
}

} // namespace

QString TituloPrograma() {
    return QStringLiteral("Mivra");
}

void MuestraAviso(const QString& texto) {
    MuestraAviso(texto, TituloPrograma());
}

void MuestraAviso(const QString& texto, const QString& titulo) {
    Aviso({Mensaje::Tipo::Aviso, titulo, texto, false});
}

void TerminaConAviso(const QString& texto) {
    Aviso({Mensaje::Tipo::Terminacion, TituloPrograma(), texto, false});
    // The handler is copied before the call, so a handler that replaces the ending cannot destroy
    // itself while running; under a capture it only marks terminado_, and this function returns to
    // its caller.
    const FinPrograma fin = Fin();
    if (fin)
        fin();
}

bool Pregunta(const QString& titulo, const QString& texto) {
    Mensaje m{Mensaje::Tipo::Pregunta, titulo, texto, false};
    if (gCaptura)
        return gCaptura->registra(m);
    SinRespuestaPosible(m);
    return MuestraCaja(titulo, texto, true) == QMessageBox::Yes;
}

FinPrograma FijaFinPrograma(FinPrograma fin) {
    // The current handler is moved out and returned, so the caller can put it back later.
    FinPrograma anterior = std::move(Fin());
    Fin() = std::move(fin);
    return anterior;
}

CapturaMensajes::CapturaMensajes() : anterior_(gCaptura) {
    gCaptura = this;
    finAnterior_ = FijaFinPrograma([this] { terminado_ = true; });
}

CapturaMensajes::~CapturaMensajes() {
    // A test that forgot to check still leaves a trace in its log.
    if (!ok())
        qWarning("CapturaMensajes: %s", qUtf8Printable(informe()));
    FijaFinPrograma(std::move(finAnterior_));
    gCaptura = anterior_;
}

void CapturaMensajes::espera(const QString& texto, const QString& titulo) {
    esperados_.append({Mensaje::Tipo::Aviso, titulo, texto, false});
}

void CapturaMensajes::espera(const QStringList& textos) {
    for (const QString& t : textos)
        espera(t);
}

void CapturaMensajes::esperaTerminacion(const QString& texto) {
    esperados_.append({Mensaje::Tipo::Terminacion, TituloPrograma(), texto, false});
}

void CapturaMensajes::esperaPregunta(const QString& titulo, const QString& texto, bool respuesta) {
    esperados_.append({Mensaje::Tipo::Pregunta, titulo, texto, respuesta});
}

bool CapturaMensajes::registra(Mensaje& m) {
    // Unexpected or mismatched messages answer false, as "No".
    m.respuesta = false;
    if (pendiente_ < esperados_.size()) {
        const Mensaje& e = esperados_[pendiente_];
        // Only the next pending expectation can match. A mismatch leaves it pending: expecting A
        // then B and being shown B records "shown B, expected A" and pendiente_ stays 0.
        if (e.tipo == m.tipo && e.titulo == m.titulo && e.texto == m.texto) {
            m.respuesta = e.respuesta;
            ++pendiente_;
        } else {
            errores_.append(QStringLiteral("shown %1, expected %2").arg(Describe(m), Describe(e)));
        }
    } else {
        errores_.append(QStringLiteral("unexpected %1").arg(Describe(m)));
    }
    // Every message is recorded, matched or not.
    mensajes_.append(m);
    return m.respuesta;
}

QStringList CapturaMensajes::textos() const {
    QStringList r;
    for (const Mensaje& m : mensajes_)
        r.append(m.texto);
    return r;
}

QStringList CapturaMensajes::pendientes() const {
    QStringList r;
    for (qsizetype i = pendiente_; i < esperados_.size(); ++i)
        r.append(Describe(esperados_[i]));
    return r;
}

QString CapturaMensajes::informe() const {
    QStringList r;
    for (const QString& e : errores_)
        r.append(e);
    for (const QString& p : pendientes())
        r.append(QStringLiteral("not shown: %1").arg(p));
    return r.join(QLatin1Char('\n'));
}

// The ending handler stays installed; only the queue, the record and terminado_ are reset.
void CapturaMensajes::limpia() {
    esperados_.clear();
    pendiente_ = 0;
    mensajes_.clear();
    errores_.clear();
    terminado_ = false;
}

} // namespace quorvel::ui
