#pragma once

#include "platform/db/Database.h"

#include <QHash>
#include <QString>

#include <functional>

namespace quorvel::test {

// Test data for the reports: rows whose every column holds a telling value of its type.
// A text carries quotes, accents and HTML characters; an amount is 1234567,8912; a whole number
// 7; a date 25/12/2001; a yes/no 1. `valores` overrides columns by name.
inline const QString kTextoPrueba = QStringLiteral("Ñandú \"Sur\" & <Cía>");
void InsertaFila(db::Database& db, const QString& tabla, const QHash<QString, db::Value>& valores);

// Fills every table that the templates of forms A to D, the N.C.A. sheet and the rubro list
// read, for establishment `idEst`; each list gets `renglones` rows.
void LlenaEstablecimiento(const QString& carpeta, const QString& clave, int idEst, int renglones);

} // namespace quorvel::test

namespace quorvel::test {

// The long word that fills the text columns of LlenaConLoMasLargo: a long word a user writes in
// these forms.
inline const QString kPalabraLarga = QStringLiteral("HIDROCARBUROS");

// Fills, for establishment `idEst` and the renewal period 2001, every table that the templates
// `plantillas` (their paths) read, with the longest value each field can hold:
// - a text the long word, cut to its column's size; a text the screen takes from a fixed list,
//   the longest item of that list;
// - a number, with `extremos`, the largest of its type (an amount the largest the number box
//   takes, fifteen whole digits), else the largest with at most nine whole digits (as many as
//   the print patterns "###,###,##0" spell out) and two decimals; but a number of a column that
//   is part of a table's key, wherever it stands, 500 (the screens number rows from 1 to 500),
//   a number printed as one of a list of words the one of the longest word, a yes/no "SI";
// - the rubro and activity with the longest name, the last listed special substance, a date.
// Each list gets two rows of each kind a template selects (solid and semi-solid wastes, special
// or not, ...). With `parrafos`, a text holds as many long words as its column takes, and a memo
// a paragraph of kPalabrasMemo words, each word of every memo written once ("Área1", "Área2",
// ...), so that a report is many pages long and every line of a paragraph can be told apart.
// With `declaracion` (and `parrafos`), each list gets kRenglonesDeclaracion rows of each kind, and
// a memo kParrafosDeclaracion paragraphs of kPalabrasParrafo numbered words (a few thousand
// characters, as a real declaration's), one paragraph to a line.
// With `texto`, every text and memo column that neither a fixed list nor a selection gives its
// value holds texto(its size) instead (0 for a memo: no limit).
// Returns every text written.
inline constexpr int kPalabrasMemo = 250;
inline constexpr int kRenglonesDeclaracion = 30;
inline constexpr int kParrafosDeclaracion = 22;
inline constexpr int kPalabrasParrafo = 14;
inline const QString kPalabraMemo = QStringLiteral("Área");
QStringList LlenaConLoMasLargo(const QString& carpeta, const QString& clave, int idEst,
                               const QStringList& plantillas, bool extremos, bool parrafos = false,
                               bool declaracion = false,
                               const std::function<QString(int largo)>& texto = {});

// The texts stored in every text and memo column of the rows a template prints, read straight
// from the databases in `carpeta`: each table of the template (main table and subreports) with
// the conditions and links it declares, the establishment `idEst` and, with `periodo`, that
// renewal period wherever a table has those columns; a table printed once ("unico") its first
// row. A value as often as rows hold it. Left out: the columns a condition selects on (the
// section's own selection, not data), and what TextosNoImpresos names for the template.
QStringList TextosGuardados(const QString& carpeta, const QString& clave,
                            const QString& rutaPlantilla, int idEst, int periodo = 0);
// What a template reads without printing it: "Tabla" a table of which it prints only the
// columns it names (a row read for a heading or to name a residue), "Tabla.Columna" a column
// that is the program's own mark, never shown.
QStringList TextosNoImpresos(const QString& plantilla);

} // namespace quorvel::test
