#pragma once

#include <QString>

namespace quorvel::db {

// The program's two settings, read from "<program folder>/quorvel.ini":
//     [Passwords]
//     Database=...   the password of the six declaration databases (default "quorvel")
//     Exchange=...   the password of the exchange files (default "velmor")
// A password is the text after the first "=" of its line, without the blanks at its two ends:
// commas, semicolons, backslashes, quotes, "=" and inner blanks are part of it. Blanks are spaces,
// tabs, the no-break and other Unicode spaces, and the invisible byte order mark and zero-width
// spaces. The names of the section and the keys are matched without regard to case and to blanks
// around them; the first line that names a key counts. A section line may end in a comment. In
// [Passwords] every line is blank, a comment (";" or "#"), "Database=value" or "Exchange=value";
// a line that is none of these (another name, "Exchange:=x", "Databse=x"), a password named
// before any section line or in another section, and a section line that is not one are refused,
// with their line number. Other lines of other sections are not read. The file is UTF-8 (a leading
// byte order mark is allowed), its lines end in LF or CR LF, and it holds at most kTamanoMaximo
// bytes. No file at all, or no key, gives the default. The program never writes this file.
class Ajustes {
public:
    static constexpr const char* NombreArchivo = "quorvel.ini";
    static constexpr const char* ClaveBasesPorDefecto = "quorvel";
    static constexpr const char* ClaveIntercambioPorDefecto = "velmor";
    static constexpr const char* NombreClaveBases = "Database";
    static constexpr const char* NombreClaveIntercambio = "Exchange";
    // More than a settings file can reasonably hold: a larger file is refused unread.
    static constexpr qsizetype kTamanoMaximo = 64 * 1024;

    // Reads the settings of the program folder (with or without a trailing separator).
    explicit Ajustes(const QString& programFolder);

    // Empty when the settings can be used; otherwise why not, naming the settings file: it
    // cannot be read (and why: a link that leads nowhere or in a loop, a folder, a pipe, no
    // permission), it is too large, it is not UTF-8, holds a NUL character or has lines ended by
    // a lone CR, it has a line that cannot be placed (see above), or it names a password that
    // reads empty.
    // The passwords that could not be read are then empty.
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
