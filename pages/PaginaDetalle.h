#pragma once

#include "pages/PaginaRegistro.h"

class QPlainTextEdit;

namespace quorvel {

// The memo page: a one-record page whose only field is one multi-line text in
// the column `Detalle`, with a back and a forward button that both save. Two
// modes:
//   SoloEdicion   the row must exist (the table's message and the page does
//                 not open otherwise); the text is stored without the blanks
//                 at its ends (line breaks there stay).
//   AltaOEdicion  the first save adds the row; an empty text is stored as one
//                 blank.
//
//     FB14::FB14() : PaginaDetalle(QStringLiteral("B-14 Notas"),
//                                  {.abre = &AbreBNotas, .registro = &M().RsTrabajo,
//                                   .mensaje = QStringLiteral("ERROR LECTURA NOTAS")},
//                                  Modo::SoloEdicion) {
//         setObjectName(QStringLiteral("FB14"));
//         botones([] { return std::make_unique<FB13>(); }, QStringLiteral("Terminar"), {});
//     }
class PaginaDetalle : public PaginaRegistro {
    Q_OBJECT
public:
    enum class Modo { SoloEdicion, AltaOEdicion };

    // `tabla` names the query and its shared recordset (and, for SoloEdicion,
    // the message of a missing row); the mode sets its missing-row rule.
    PaginaDetalle(const QString& titulo, Tabla tabla, Modo modo, int anchoTwips = 11700,
                  int altoTwips = 8000, QWidget* parent = nullptr);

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
