#pragma once

// The program's message boxes. Every screen shows its messages through these
// functions and never through QMessageBox, so that tests can record them and
// script the answers (see CapturaMensajes below).

#include <QList>
#include <QString>
#include <QStringList>

#include <functional>

namespace quorvel::ui {

// Title of nearly every box of the program.
QString TituloPrograma(); // "Mivra"

// Modal box with the text, the single button OK, no icon and the title
// "Mivra"; returns when the user presses OK.
void MuestraAviso(const QString& texto);

// Same box with another title; an empty title shows an empty caption.
void MuestraAviso(const QString& texto, const QString& titulo);

// MuestraAviso(texto), then ends the program at once: nothing more is closed
// or saved and no further handler of any open screen runs. The end itself is
// a replaceable hook (FijaFinPrograma); under a CapturaMensajes the hook only
// records the end and TerminaConAviso returns, so callers write
//     TerminaConAviso("..."); return;
void TerminaConAviso(const QString& texto);

// The one question of the program: a modal box with the buttons Yes and No.
// Returns true for Yes.
bool Pregunta(const QString& titulo, const QString& texto);

// Replaces the end of the program run by TerminaConAviso. The default ends
// the process at once with exit code 0. Returns the previous hook.
using FinPrograma = std::function<void()>;
FinPrograma FijaFinPrograma(FinPrograma fin);

// One box as a test sees it.
struct Mensaje {
    enum class Tipo { Aviso, Terminacion, Pregunta };
    Tipo tipo = Tipo::Aviso;
    QString titulo;
    QString texto;
    bool respuesta = false; // the answer given to a question
    bool operator==(const Mensaje&) const = default;
};

// Test recorder, RAII. While one is alive no box is ever shown: every box is
// recorded, questions take the scripted answers, and a box that no
// expectation covers is recorded as an error (a question then answers No).
// Expectations are met in the order they were declared. TerminaConAviso
// records the end instead of ending the process.
//
//     CapturaMensajes c;
//     c.espera("DEBE INGRESAR UNA RAZON SOCIAL");
//     pantalla.Command1_3_Click();
//     QVERIFY2(c.ok(), qPrintable(c.informe()));
//
// A recorder destroyed while not ok() writes its account as a warning.
// Without a recorder, on a display nobody can answer (the "offscreen"
// platform of the tests) a box stops the process with a fatal error naming
// the message instead of waiting for ever.
class CapturaMensajes {
public:
    CapturaMensajes();
    ~CapturaMensajes();
    CapturaMensajes(const CapturaMensajes&) = delete;
    CapturaMensajes& operator=(const CapturaMensajes&) = delete;

    // Expect MuestraAviso(texto[, titulo]) next.
    void espera(const QString& texto, const QString& titulo = TituloPrograma());
    // Expect several MuestraAviso boxes titled "Mivra", in this order.
    void espera(const QStringList& textos);
    // Expect TerminaConAviso(texto) next.
    void esperaTerminacion(const QString& texto);
    // Expect Pregunta(titulo, texto) next and answer it.
    void esperaPregunta(const QString& titulo, const QString& texto, bool respuesta);

    // Every box shown so far, in order.
    const QList<Mensaje>& mensajes() const { return mensajes_; }
    // The texts of every box shown so far.
    QStringList textos() const;
    // Boxes that no expectation covered (or that differed from it).
    const QStringList& errores() const { return errores_; }
    // Expectations not met yet.
    QStringList pendientes() const;
    // TerminaConAviso ran.
    bool terminado() const { return terminado_; }
    // No error and nothing pending.
    bool ok() const { return errores_.isEmpty() && pendiente_ >= esperados_.size(); }
    // A readable account of errors and pending expectations, for QVERIFY2.
    QString informe() const;
    // Forgets boxes, errors and expectations (the recorder stays on).
    void limpia();

    // Used by the message functions; not for screens.
    bool registra(Mensaje& m);

private:
    QList<Mensaje> esperados_;
    qsizetype pendiente_ = 0;
    QList<Mensaje> mensajes_;
    QStringList errores_;
    bool terminado_ = false;
    CapturaMensajes* anterior_ = nullptr;
    FinPrograma finAnterior_;
};

} // namespace quorvel::ui
