#pragma once

#include <QString>

namespace quorvel::db {

// The program's two settings, read from "<program folder>/quorvel.ini":
//     [Passwords]
//     Database=...   the password of the six declaration databases (default "quorvel")
//     Exchange=...   the password of the exchange files (default "velmor")
// A password is the text after the first "=" of its line, exactly as written: commas,
// semicolons, backslashes, quotes, "=" and spaces are part of it; only the line's end (LF or
// CR LF) is not. The names of the section and the keys are matched without regard to case and
// to spaces around them; the first line that names a key counts. An absent file or key gives the
// default. The program never writes this file.
class Ajustes {
public:
    static constexpr const char* NombreArchivo = "quorvel.ini";
    static constexpr const char* ClaveBasesPorDefecto = "quorvel";
    static constexpr const char* ClaveIntercambioPorDefecto = "velmor";
    static constexpr const char* NombreClaveBases = "Database";
    static constexpr const char* NombreClaveIntercambio = "Exchange";

    // Reads the settings of the program folder (with or without a trailing separator).
    explicit Ajustes(const QString& programFolder);

    // Empty when the settings can be used; otherwise why not, naming the settings file: it
    // cannot be read (or is not a regular file), or it names a password that reads empty (or
    // blank). The passwords that could not be read are then empty.
    QString falla() const { return falla_; }

    QString claveBases() const { return claveBases_; }
    QString claveIntercambio() const { return claveIntercambio_; }
    // Whether the settings file names the database password (else the default applies).
    bool nombraClaveBases() const { return nombraClaveBases_; }

    // The settings file of a program folder.
    static QString rutaArchivo(const QString& programFolder);

private:
    QString claveBases_;
    QString claveIntercambio_;
    bool nombraClaveBases_ = false;
    QString falla_;
};

} // namespace quorvel::db
