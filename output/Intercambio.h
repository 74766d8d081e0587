#pragma once

#include "platform/db/Database.h"
#include "platform/db/Recordset.h"
#include "platform/jet/JetTypes.h"

#include <QString>
#include <QStringList>

#include <optional>
#include <vector>

// What the exchange files hold and how a local table becomes an exchange table
// and back: the forms' tables, the file names, the column types of both sides
// and the values the exchange format cannot hold.
namespace quorvel {

// One form of the exchange files: its code ("A" ... "F", "E1", "X"), the local
// database that holds its tables ("FA" ... "FF"), the tables written to its
// file in order, and the tables a merge takes from it in order.
struct FormularioIntercambio {
    QString codigo;
    QString base;
    QStringList tablasEscritas;
    QStringList tablasFusionadas;
};

// The form of a code, or nullptr for a code the exchange files do not have.
const FormularioIntercambio* FormularioDeCodigo(const QString& codigo);
// Every form in the order the screens list them, "A" to "F" (not "X").
const std::vector<FormularioIntercambio>& FormulariosIntercambio();

// The open connection of a local database ("FA" ... "FF").
db::Database& BaseLocal(const QString& base);

// "VLQF<code>-<number in seven digits>.mdb" and the identity file's name.
QString ArchivoFormulario(const QString& codigo, qint32 idEst);
QString ArchivoEstablecimiento(qint32 idEst);
// The folder (trimmed, one trailing "/" dropped) joined to a file name.
QString RutaEnCarpeta(const QString& carpeta, const QString& nombre);

// The exchange password of the settings of the program folder.
QString ClaveIntercambio();
// Empty when the settings give an exchange password; otherwise why they give
// none, naming the settings file (it may have changed since start-up).
QString FallaClaveIntercambio();

// The local table's rows that match `condicion` (an SQL condition with "?"
// marks for `parametros`), as an exchange table named `nombre` with every
// column of the local table. A value the exchange format cannot hold as it is
// leaves the message that refuses it in `noAdmitido` (the first one only; a
// message already there stays), showing the value as stored. A number, date or
// yes/no column is read as stored, not as the screens round it: a text there,
// a fraction in a whole-number column, a real number in an amount column
// (which keeps a whole count of ten-thousandths) or a yes/no value other than
// -1, 0 or 1 is refused. Throws db::DbError.
jet::Table LeeTablaLocal(db::Database& base, const QString& tabla, const QString& nombre,
                         const QString& condicion, const db::Params& parametros,
                         const QString& formulario, QString& noAdmitido);

// The exchange column a local column is written as: its type and, for a text
// of up to 255 characters, its size.
jet::Column ColumnaIntercambio(const db::Column& columna);

// A local value, as its column reads it back, in an exchange column of type
// `tipo`; nothing when that column cannot hold it as it is: a text in a
// number, date or yes/no column, a number with a fraction or beyond the type
// in a whole-number column, an amount with more than four decimals or beyond
// the amount's range, anything but a yes/no value in a yes/no column (nor a
// Null one: the format has none), or a number that a Single or Double would
// turn into an infinity, NaN or, not being zero, a zero. A Single otherwise
// holds the nearest Single, as its box rounds what is typed. The writer
// refuses such a value, and the merge a value it would be.
std::optional<jet::Value> ValorIntercambio(const db::Value& valor, jet::ColumnType tipo);

// Why a value of an exchange column cannot be written or merged as it is: a
// character code page 1252 has no place for (the five bytes it leaves unused
// are read as control characters), a text longer than its column, or a date
// the screens cannot show (FechaMenor to FechaMayor).
struct ValorFuera {
    enum class Causa { Caracter, Largo, Fecha };
    Causa causa = Causa::Caracter;
    QString caracter; // Caracter: the first one at fault (a surrogate pair stays whole)
    char32_t punto = 0;
    qsizetype largo = 0; // Largo: the text's length
};
std::optional<ValorFuera> ValorFueraDeColumna(const jet::Column& columna, const jet::Value& valor);

// "TIENE UNA FECHA FUERA DE 01/01/0100 A 31/12/9999": the cause of a date
// refused by the writer and by the merge.
QString FechaFueraDeRango();

// Empty when the exchange format can hold every text of the table as it is
// (code page 1252, no longer than its column), every date as the screens show
// it and every row within a page; otherwise the message that refuses it,
// naming the form, the table, the field and the character, the length or the
// date range, or for a row too large the page and the characters that must go
// (FilaNoCabe).
QString ValorNoAdmitido(const QString& formulario, const jet::Table& tabla);

// The page of a form whose fields fill a table ("C-1" for CEstablecimiento),
// for the message that refuses a row too large; the table's name for a table
// no row of which can outgrow the exchange file's page.
QString PaginaDeTabla(const QString& tabla);

// The message that refuses a row of the page `pagina` of form `formulario`
// that the exchange file could not hold, and the `caracteres` that must go.
QString FilaNoCabe(const QString& formulario, const QString& pagina, qsizetype caracteres);

// Empty when the exchange file can hold the row being written through `fila`
// (a recordset over one local table, in AddNew or Edit, or on its current
// row); otherwise FilaNoCabe's message for the page of its table. The pages
// that save a row larger than a page might take check it so; the disk writer
// refuses the same row with the same message. Throws db::DbError.
QString FilaNoAdmitida(const QString& formulario, const db::Recordset& fila);

// The columns of the local table's key index, the key by which the program
// finds its rows, in index order; empty when it has none. Throws db::DbError.
QStringList ColumnasClave(db::Database& base, const QString& tabla);

// An exchange value as the local column of that type stores it; nothing when
// the value does not fit the column. A yes/no column takes only the exchange
// file's yes/no values: another type's number would come back as -1 or 0.
std::optional<db::Value> ValorLocal(const jet::Value& valor, db::ColumnType tipo);

} // namespace quorvel
