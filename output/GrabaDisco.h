#pragma once

#include "platform/db/Value.h"
#include "platform/jet/DiskJournal.h"
#include "platform/jet/JetTypes.h"

#include <QMetaObject>
#include <QSet>
#include <QString>

#include <vector>

class QLabel;

namespace quorvel {

namespace db {
class Database;
}
namespace ui {
class SelectorCarpeta;
}

// A failure of the exchange-file writer; the message names the file and the cause.
struct ErrorGrabacion {
    QString mensaje;
};

// The exchange-file writer of a screen: creates one file per form in the folder
// of the screen's chooser and shows its progress in the screen's label.
//
//     for (const QString& codigo : codigos) {
//         const QString salida = grabador.GrabaBase(codigo);
//         if (salida.isEmpty()) continue;
//         for (const QString& tabla : tablas) grabador.GrabaTabla(salida, *m.BaseB, tabla);
//         grabador.CierraBase();      // built aside, under a temporary name
//     }
//     grabador.CierraDisco();         // every file in place, or none
//
// Writing a disk is all or nothing: each file is built whole under a
// temporary name in the chosen folder and synced to the disk, and only when
// every file of the disk is complete does CierraDisco put them in place of
// the old ones. A failure at any step (CierraBase, CierraDisco) removes
// whatever it built and leaves the folder as it was: no new file, no old one
// replaced, no temporary left. A disk whose process was killed midway is put
// back by the next one in the folder, or when a screen's folder turns to it;
// what cannot be put back is told once per screen and folder.
class GrabadorDisco {
public:
    GrabadorDisco(QLabel* progreso, ui::SelectorCarpeta* carpeta);
    ~GrabadorDisco();
    GrabadorDisco(const GrabadorDisco&) = delete;
    GrabadorDisco& operator=(const GrabadorDisco&) = delete;

    // Begins the file of a form code and returns its full path, or the empty
    // text when the form's file exists and the user declines to replace it
    // (the identity file, code "X", is replaced without asking).
    QString GrabaBase(const QString& Formulario);
    // The current establishment's rows of a local table, as a table of the same
    // trimmed name in the file. Throws db::DbError.
    void GrabaTabla(const QString& SalidaBase, db::Database& NombreBaseReal,
                    const QString& NombreTabla);
    // The same, further restricted to the renewal period (PeriodoActual).
    void GrabaTablaRen(const QString& SalidaBase, db::Database& NombreBaseReal,
                       const QString& NombreTabla);
    // The rows of the company table of FA.mdb whose CUIT is CuitActual.
    void GrabaEmpresa(const QString& SalidaBase, const QString& NombreTabla);
    // Builds the file begun by GrabaBase, with the tables gathered since,
    // under a temporary name beside it. Throws ErrorGrabacion; then nothing
    // built for this disk is left.
    void CierraBase();
    // Puts every file built since the last CierraDisco in place of the old
    // ones. Throws ErrorGrabacion; then the old files are back as they were
    // and nothing new is left.
    void CierraDisco();
    // Forgets the file begun and removes every file built and not yet in place.
    void Descarta();

private:
    // A file built under its temporary name, waiting for CierraDisco.
    struct Pendiente {
        QString temporal;
        QString destino;
    };
    void Agrega(db::Database& base, const QString& tabla, const QString& condicion,
                const db::Params& parametros);
    void Progreso(const QString& texto);
    // Forgets the file begun (not the files built).
    void OlvidaBase();
    // Puts back what the folder holds of disks that did not finish, and
    // tells once what could not be put back.
    void Restaura(const QString& carpeta);

    QLabel* progreso_;
    ui::SelectorCarpeta* carpeta_;
    QString ruta_;
    QString formulario_;
    std::vector<jet::Table> tablas_;
    QString noAdmitido_;
    std::vector<Pendiente> pendientes_;
    // The journal of the disk being written, held from its first file to its end.
    jet::disk::Journal diario_;
    QSet<QString> avisadas_; // folders whose state this screen told already
    QMetaObject::Connection cambio_;
};

// Puts back the old files of a disk in `carpeta` that did not finish (its
// process was killed while the files were being put in place) and removes
// the hidden files left by disks that did (jet::disk::settle). Returns the
// message that tells what the folder still holds that could not be put back
// or removed, and another user's disk files, naming the hidden files, or the
// empty text.
QString RestauraCarpeta(const QString& carpeta);

// Empty when the folder can take the exchange files; otherwise the message that
// refuses it (an empty value, a folder that is not a whole path from the root,
// does not exist or cannot be written).
QString CarpetaNoGrabable(const QString& carpeta);

// Empty when the exchange format can hold every value of the current
// establishment's tables of a form code; otherwise the message that refuses it.
// Throws db::DbError.
QString VerificaFormulario(const QString& codigo);

} // namespace quorvel
