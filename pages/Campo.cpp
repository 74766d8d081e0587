/*
 * Moves values between the controls of a Campo table and the current row of a recordset, and runs
 * the Chequeo list of a save. Each routine tests a field's kind in a fixed order: the screen's own
 * rule, then a yes/no pair, then a check-box group, then the control's class. A field with a pair
 * or a group therefore ignores its control. LimpiaCampos, LlenaCampos and EscribeCampos walk the
 * same table; LimitaCampos caps each box to its column and tags it with the property "columna".
 */
#include "pages/Campo.h"

#include "pages/Diseno.h"

#include "platform/ui/DateBox.h"
#include "platform/ui/Formato.h"
#include "platform/ui/MaskEdBox.h"
#include "platform/ui/Mensajes.h"
#include "platform/ui/MovimientoCampos.h"
#include "platform/ui/ParSiNo.h"
#include "tallix/TalEdit.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTextCursor>

#include <algorithm>

namespace quorvel {

namespace {

using tallix::TalEdit;

// Gives nullptr for any control that is not a TalEdit number box.
TalEdit* ComoNumero(QWidget* w) {
    return qobject_cast<TalEdit*>(w);
}
const TalEdit* ComoNumero(const QWidget* w) {
    return qobject_cast<const TalEdit*>(w);
}

} // namespace

void BloqueaSiNoSeGraba(const Campo& campo) {
    if (campo.seGraba || !campo.control)
        return;
    // Only number boxes, line edits and multi-line boxes are locked; any other control is left as
    // it is.
    if (auto* n = ComoNumero(campo.control))
        n->setLocked(true);
    else if (auto* t = qobject_cast<QLineEdit*>(campo.control))
        t->setReadOnly(true);
    else if (auto* m = qobject_cast<QPlainTextEdit*>(campo.control))
        m->setReadOnly(true);
}

Campo Campo::DeCasilla(const QString& columna, QCheckBox* casilla) {
    return Propio(
        columna,
        [casilla](const db::Value& v) { casilla->setChecked(!v.isNull() && v.toLong() == 1); },
        [casilla] { return db::Value(casilla->isChecked() ? 1 : 0); });
}

// ---- Values of controls --------------------------------------------------------------------

QString TextoDe(const QWidget* control) {
    // The masked and number boxes are tested before the plain line edit, so their own Text() is
    // the one read.
    if (const auto* m = qobject_cast<const ui::MaskEdBox*>(control))
        return m->Text();
    if (const auto* n = ComoNumero(control))
        return n->Text();
    if (const auto* t = qobject_cast<const QLineEdit*>(control))
        return t->text();
    if (const auto* p = qobject_cast<const QPlainTextEdit*>(control))
        return p->toPlainText();
    if (const auto* c = qobject_cast<const QComboBox*>(control))
        return c->currentText();
    return {};
}

// A text written into a box shows from its start, whatever its length: the
// caret at its first character, the box scrolled to its top.
void FijaTexto(QWidget* control, const QString& texto) {
    if (auto* n = ComoNumero(control)) {
        n->setText(texto);
    } else if (auto* t = qobject_cast<QLineEdit*>(control)) {
        t->setText(texto);
        t->setCursorPosition(0);
    } else if (auto* p = qobject_cast<QPlainTextEdit*>(control)) {
        p->setPlainText(texto);
        p->moveCursor(QTextCursor::Start);
    }
}

db::Currency ValorDe(const QWidget* numero) {
    // A text LeeMoneda cannot read counts as zero, so an empty box gives Currency 0.
    const auto v = ui::LeeMoneda(TextoDe(numero));
    return db::Currency::fromRaw(v.value_or(0));
}

std::int64_t ValorEntero(const QWidget* numero) {
    return ValorDe(numero).toUnitsRounded();
}

bool EnBlanco(const QWidget* control) {
    return TextoDe(control).trimmed().isEmpty();
}

// ---- Load and save ---------------------------------------------------------------

void LimpiaCampos(const QList<Campo>& campos) {
    for (const Campo& c : campos) {
        if (!c.control && !c.par && c.grupo.isEmpty()) {
            continue; // a screen's own column clears with its controls
        } else if (c.par) {
            c.par->limpia();
        } else if (!c.grupo.isEmpty()) {
            for (QCheckBox* b : c.grupo)
                b->setChecked(false);
        } else if (auto* combo = qobject_cast<QComboBox*>(c.control)) {
            // A list field clears to no selection (-1); any other combo goes to its first item, or
            // to -1 when it has no items.
            combo->setCurrentIndex(combo->count() > 0 && !c.comoTextoDeLista ? 0 : -1);
        } else if (auto* fecha = qobject_cast<ui::DateBox*>(c.control)) {
            fecha->limpia();
        } else if (auto* mascara = qobject_cast<ui::MaskEdBox*>(c.control)) {
            // Emptied so that typing starts at its first place.
            const QString forma = mascara->mask();
            mascara->setMask(QString());
            mascara->setText(QString());
            mascara->setMask(forma);
        } else if (ComoNumero(c.control)) {
            FijaTexto(c.control, QStringLiteral("0"));
        } else {
            FijaTexto(c.control, QString());
        }
    }
}

void LlenaCampos(const QList<Campo>& campos, const db::Recordset& rs, const QString& tabla) {
    for (const Campo& c : campos) {
        // When a table is named, a field with no table of its own is skipped as well.
        if (!tabla.isEmpty() && c.tabla != tabla)
            continue;
        const db::Value v = rs.field(c.columna);
        // A field with a save rule but no load rule (Campo::Valor) loads nothing, though its
        // column is still read.
        if (c.carga || c.calcula) {
            if (c.carga)
                c.carga(v);
        } else if (c.par) {
            // A stored 2 loads "Si" by default and "No" with siConUno; Null loads "Si" by default.
            if (c.siSoloConUno)
                c.par->cargaValor(!v.isNull() && v.toLong() == 1 ? 1 : 0);
            else
                c.par->cargaValor(!v.isNull() && v.toLong() == 0 ? 0 : 1);
        } else if (!c.grupo.isEmpty()) {
            // An index outside the group ticks nothing, and no box is unticked here: that is left
            // to LimpiaCampos.
            const auto i = v.toLong();
            if (i >= 0 && i < c.grupo.size())
                c.grupo[int(i)]->setChecked(true);
        } else if (auto* combo = qobject_cast<QComboBox*>(c.control)) {
            if (c.comoTextoDeLista) {
                // MatchFixedString ignores case; a text the list lacks gives -1, no selection.
                combo->setCurrentIndex(combo->findText(v.toText(), Qt::MatchFixedString));
                continue;
            }
            const auto i = v.toLong();
            // An index outside the list leaves the combo's current choice as it was.
            if (i >= 0 && i < combo->count())
                combo->setCurrentIndex(int(i));
        } else if (auto* fecha = qobject_cast<ui::DateBox*>(c.control)) {
            if (v.isNull())
                fecha->limpia();
            else
                fecha->setDiasOVacia(v.toDias());
        } else if (ComoNumero(c.control)) {
            // The stored amount is shown through the field's pattern, from its raw Currency value.
            FijaTexto(c.control, ui::FormatoMoneda(v.toCurrency().raw(), c.patron));
        } else {
            const QString texto = v.toText();
            FijaTexto(c.control, c.recortaAlCargar ? texto.trimmed() : texto);
        }
    }
}

db::Value ValorCampo(const Campo& c) {
    db::Value v;
    if (c.calcula) {
        v = c.calcula();
    } else if (c.par) {
        v = c.par->valor();
    } else if (!c.grupo.isEmpty()) {
        int marcada = 0;
        // The first ticked box wins; with none ticked the value is 0, the same as for the first
        // box.
        for (int i = 0; i < c.grupo.size(); ++i) {
            if (c.grupo[i]->isChecked()) {
                marcada = i;
                break;
            }
        }
        v = marcada;
    } else if (auto* combo = qobject_cast<QComboBox*>(c.control)) {
        if (c.comoTextoDeLista)
            v = combo->currentText();
        else
            v = std::max(combo->currentIndex(), 0);
    } else if (auto* fecha = qobject_cast<ui::DateBox*>(c.control)) {
        const auto dias = fecha->Dias();
        // An empty date box stores Null.
        v = dias ? db::Value::fecha(*dias) : db::Value();
    } else if (ComoNumero(c.control)) {
        v = ValorDe(c.control);
    } else {
        const QString texto = TextoDe(c.control);
        switch (c.guarda) {
        case GuardaTexto::Recortado:
            v = texto.trimmed();
            break;
        case GuardaTexto::BlancoSiVacio:
            // "   " is stored as " ", " ab " as "ab".
            v = texto.trimmed().isEmpty() ? QStringLiteral(" ") : texto.trimmed();
            break;
        case GuardaTexto::ComoEsta:
            v = texto;
            break;
        case GuardaTexto::SinBlancos:
        case GuardaTexto::SinBlancosOBlanco: {
            qsizetype desde = 0;
            qsizetype hasta = texto.size();
            // Only spaces are cut, unlike trimmed(): "\n ab  " is stored as "\n ab".
            while (desde < hasta && texto[desde] == QLatin1Char(' '))
                ++desde;
            while (hasta > desde && texto[hasta - 1] == QLatin1Char(' '))
                --hasta;
            const QString sinBlancos = texto.mid(desde, hasta - desde);
            v = sinBlancos.isEmpty() && c.guarda == GuardaTexto::SinBlancosOBlanco
                    ? QStringLiteral(" ")
                    : sinBlancos;
            break;
        }
        }
    }
    return v;
}

void EscribeCampos(const QList<Campo>& campos, db::Recordset& rs, const QString& tabla,
                   bool agrega) {
    for (const Campo& c : campos) {
        // Skipped: a field of another table, an add-only field on an edit, a field never written,
        // and an own-rule field with a load step only. Valor fields and own-rule fields with both
        // steps are written.
        if ((!tabla.isEmpty() && c.tabla != tabla) || (c.soloAlAgregar && !agrega) || !c.seGraba ||
            (c.carga && !c.calcula))
            continue;
        // Columns are set in the order the fields are listed.
        rs.setField(c.columna, ValorCampo(c));
    }
}

bool Valida(const QList<Chequeo>& chequeos) {
    for (const Chequeo& c : chequeos) {
        if (!c.falla())
            continue;
        // Without a title the message box keeps its default title.
        if (c.titulo)
            ui::MuestraAviso(c.mensaje, *c.titulo);
        else
            ui::MuestraAviso(c.mensaje);
        if (c.despues)
            c.despues();
        if (c.foco)
            c.foco->setFocus();
        // Only the first failing check acts; the checks after it are not run.
        return false;
    }
    return true;
}

int DigitosEnteros(db::ColumnType tipo) {
    switch (tipo) {
    case db::ColumnType::Byte:
        return 2; // up to 99 of 255
    case db::ColumnType::Short:
        return 4; // up to 9.999 of 32.767
    case db::ColumnType::Long:
    case db::ColumnType::Counter:
        return 9; // up to 999.999.999 of 2.147.483.647
    default:
        // Any other type, Currency and Text included, gets no digit limit.
        return 0;
    }
}

void LimitaCampos(const QList<Campo>& campos, const QString& tabla,
                  const QList<db::Column>& columnas, const QString& nombre) {
    for (const Campo& c : campos) {
        // Skipped: fields without a control (pairs, groups, Valor fields), fields never written,
        // own-rule fields, and fields of another table when `nombre` is named.
        if (!c.control || !c.seGraba || c.carga || c.calcula ||
            (!nombre.isEmpty() && c.tabla != nombre))
            continue;
        const auto columna =
            std::find_if(columnas.begin(), columnas.end(), [&](const db::Column& k) {
                // Names match regardless of case; a field whose column is not in `columnas` gets
                // no limit and no property.
                return k.name.compare(c.columna, Qt::CaseInsensitive) == 0;
            });
        if (columna == columnas.end())
            continue;
        // Only a TEXT(n) column gives a length; a memo or non-text column gives 0.
        const int largo = columna->type == db::ColumnType::Text ? columna->size : 0;
        if (auto* n = ComoNumero(c.control)) {
            // An amount needs no limit: the box holds no more than a Currency.
            const int digitos = DigitosEnteros(columna->type);
            const int decimales = n->Decimales();
            // A Long column with 2 decimals gives 9 + 1 + 2 = 12 characters (digits, separator,
            // decimals); a Short column with no decimals gives 4.
            const int limite = digitos + (decimales > 0 ? decimales + 1 : 0);
            // A MaxLength of 0 counts as no limit, so it is set; a limit already at or below
            // `limite` stays.
            if (digitos > 0 && (n->MaxLength() == 0 || n->MaxLength() > limite))
                n->setMaxLength(limite);
        } else if (qobject_cast<ui::MaskEdBox*>(c.control)) {
            // its mask fixes its length
        } else if (auto* t = qobject_cast<QLineEdit*>(c.control)) {
            // With `largo` 0 the box keeps its limit, but the paste handling is still installed.
            if (largo > 0 && t->maxLength() > largo)
                t->setMaxLength(largo);
            // A paste is cut to the limit as typing is, never inside a character.
            ui::TomaComoTecleado(t);
        } else if (auto* p = qobject_cast<QPlainTextEdit*>(c.control)) {
            LimitaMultilinea(p, largo);
        } else {
            // Combos, date boxes and other controls are neither limited nor tagged.
            continue;
        }
        // The tag joins the `tabla` argument with the column name as `columnas` spells it, not as
        // the field does.
        c.control->setProperty("columna", tabla + QLatin1Char('.') + columna->name);
    }
}

} // namespace quorvel
