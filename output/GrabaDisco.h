#pragma once

#include "platform/db/Value.h"
#include "platform/jet/JetTypes.h"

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
//     const QString salida = grabador.GrabaBase("B");
//     if (!salida.isEmpty()) {
//         for (const QString& tabla : tablas) grabador.GrabaTabla(salida, *m.BaseB, tabla);
//         grabador.CierraBase();      // the file appears here, whole, or not at all
//     }
//
// The file's tables are gathered by GrabaTabla and written by CierraBase under a
// temporary name that is renamed to the file's own name once complete, so a
// failure never leaves a partial file and never destroys the file it was to
// replace.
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
    // Writes the file begun by GrabaBase with the tables gathered since.
    // Throws ErrorGrabacion; nothing is left of the new file then.
    void CierraBase();
    // Forgets the file begun, writing nothing.
    void Descarta();

private:
    void Agrega(db::Database& base, const QString& tabla, const QString& condicion,
                const db::Params& parametros);
    void Progreso(const QString& texto);

    QLabel* progreso_;
    ui::SelectorCarpeta* carpeta_;
    QString ruta_;
    QString formulario_;
    std::vector<jet::Table> tablas_;
    QString noAdmitido_;
};

// Empty when the folder can take the exchange files; otherwise the message that
// refuses it (an empty value, a folder that is not a whole path from the root,
// does not exist or cannot be written).
QString CarpetaNoGrabable(const QString& carpeta);

// Empty when the exchange format can hold every value of the current
// establishment's tables of a form code; otherwise the message that refuses it.
// Throws db::DbError.
QString VerificaFormulario(const QString& codigo);

} // namespace quorvel
