#pragma once

#include "pages/PaginaRegistro.h"

#include <functional>

class QPlainTextEdit;

namespace quorvel {

namespace db {
class Database;
}

// The memo page: a one-record page whose only field is one multi-line text in
// the column `Detalle` of a table with one row per establishment, with a back
// and a forward button that both save. Two modes:
//   SoloEdicion   the row must exist: otherwise the table's message and the
//                 page does not open. The text is stored without the blanks
//                 at its ends (only blanks: line breaks there stay); an empty
//                 result as the empty text.
//   AltaOEdicion  the page's own query; a missing row is no error (ModoAlta
//                 -1) and the first save adds it. Stored as above, but an
//                 empty result as one blank.
// Typed characters turn into upper case; pasted text is left as it is.
//
//     FB14::FB14() : PaginaDetalle(QStringLiteral("B-14 Notas"),
//                                  {.abre = &AbreBNotas, .registro = &M().RsTrabajo,
//                                   .mensaje = QStringLiteral("ERROR LECTURA NOTAS")},
//                                  Modo::SoloEdicion) {
//         setObjectName(QStringLiteral("FB14"));
//         botones([] { return std::make_unique<FB13>(); }, QStringLiteral("Terminar"), {});
//     }
//
// An add-or-edit page of another form names its file and table:
//
//     PaginaDetalle(QStringLiteral("D-4 ..."),
//                   PaginaDetalle::TablaPropia([] { return M().BaseD.get(); }, "DCambios"),
//                   Modo::AltaOEdicion)
class PaginaDetalle : public PaginaRegistro {
    Q_OBJECT
public:
    enum class Modo { SoloEdicion, AltaOEdicion };

    // `tabla` names the query and its shared recordset (and, for SoloEdicion,
    // the message of a missing row); the mode sets its missing-row rule.
    PaginaDetalle(const QString& titulo, Tabla tabla, Modo modo, int anchoTwips = 11700,
                  int altoTwips = 8000, QWidget* parent = nullptr);

    // The add-or-edit pages' own query: every column of the rows of `tabla`
    // whose IdEst is IdEstActual, as a dynaset on `base`, into RsTrabajo.
    static Tabla TablaPropia(std::function<db::Database*()> base, const QString& tabla);

    QPlainTextEdit* Text1() const { return text1_; }

protected:
    // "<< Anterior" saves and opens `anterior`; the forward button, captioned
    // `caption`, saves and opens `siguiente` (none: the chain ends).
    void botones(ui::PantallaCadena::Fabrica anterior, const QString& caption,
                 ui::PantallaCadena::Fabrica siguiente);
    bool Cargado() override;

private:
    QPlainTextEdit* text1_ = nullptr;
};

} // namespace quorvel
