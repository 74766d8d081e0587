#pragma once

#include <QString>

namespace quorvel::db {

// The program's two settings, read from "<program folder>/quorvel.ini":
//     [Passwords]
//     Database=...   the password of the six declaration databases (default "quorvel")
//     Exchange=...   the password of the exchange files (default "velmor")
// An absent file or value gives the default. The program never writes this file.
class Ajustes {
public:
    static constexpr const char* NombreArchivo = "quorvel.ini";
    static constexpr const char* ClaveBasesPorDefecto = "quorvel";
    static constexpr const char* ClaveIntercambioPorDefecto = "velmor";

    // Reads the settings of the program folder (with or without a trailing separator).
    explicit Ajustes(const QString& programFolder);

    QString claveBases() const { return claveBases_; }
    QString claveIntercambio() const { return claveIntercambio_; }

    // The settings file of a program folder.
    static QString rutaArchivo(const QString& programFolder);

private:
    QString claveBases_;
    QString claveIntercambio_;
};

} // namespace quorvel::db
