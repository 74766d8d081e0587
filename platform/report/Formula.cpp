/*
 * Parses a record selection formula with a forward-only cursor. Lector keeps a reference to the
 * text and a position that only advances; each reader consumes what it matches, or throws
 * ErrorInforme quoting the whole formula. ParseaFormula calls the readers in a fixed order for
 * each comparison: "{", table, ".", column, "}", "=", integer. After each comparison the text must
 * either end or go on with blanks and AND.
 */
#include "platform/report/Formula.h"

#include "platform/report/ErrorInforme.h"

namespace quorvel::report {

namespace {

class Lector {
public:
    explicit Lector(const QString& texto) : t_(texto) {}

    bool blancos() {
        const qsizetype inicio = i_;
        while (i_ < t_.size() && t_[i_].isSpace())
            ++i_;
        return i_ > inicio;
    }
    bool fin() const { return i_ >= t_.size(); }
    bool toma(QChar c) {
        if (i_ < t_.size() && t_[i_] == c) {
            ++i_;
            return true;
        }
        return false;
    }
    QString identificador() {
        const qsizetype inicio = i_;
        while (i_ < t_.size() && (t_[i_].isLetterOrNumber() || t_[i_] == u'_'))
            ++i_;
        // An empty name or one that starts with a digit fails: "{1A.B}" and "{.B}" are both
        // rejected.
        if (i_ == inicio || t_[inicio].isDigit())
            falla();
        return t_.mid(inicio, i_ - inicio);
    }
    // The number is an optional "-" and then digits. A lone "-", no digits, or a value outside
    // qint64 makes toLongLong report failure.
    qint64 entero() {
        const qsizetype inicio = i_;
        if (i_ < t_.size() && t_[i_] == u'-')
            ++i_;
        while (i_ < t_.size() && t_[i_] >= u'0' && t_[i_] <= u'9')
            ++i_;
        bool ok = false;
        const qint64 v = t_.mid(inicio, i_ - inicio).toLongLong(&ok);
        if (!ok)
            falla();
        return v;
    }
    // "AND" as a whole word, any case, as the formula language writes it.
    bool palabraAnd() {
        if (t_.mid(i_, 3).compare(u"AND", Qt::CaseInsensitive) != 0)
            return false;
        // AND must be followed by the end, a blank or "{": "ANDX" is rejected, while "AND{A.B}=1"
        // is accepted.
        if (i_ + 3 < t_.size() && !t_[i_ + 3].isSpace() && t_[i_ + 3] != u'{')
            return false;
        i_ += 3;
        return true;
    }
    [[noreturn]] void falla() const {
        throw ErrorInforme(QStringLiteral("FÓRMULA DE SELECCIÓN NO RECONOCIDA: %1").arg(t_));
    }

private:
    // This is a reference, so the formula must outlive the reader; both live inside one
    // ParseaFormula call.
    const QString& t_;
    qsizetype i_ = 0;
};

} // namespace

std::vector<Filtro> ParseaFormula(const QString& formula) {
    std::vector<Filtro> filtros;
    Lector l(formula);
    l.blancos();
    // An empty or all-blank text yields no filters, which selects every row.
    if (l.fin())
        return filtros;
    for (;;) {
        Filtro f;
        if (!l.toma(u'{'))
            l.falla();
        f.tabla = l.identificador();
        if (!l.toma(u'.'))
            l.falla();
        f.columna = l.identificador();
        if (!l.toma(u'}'))
            l.falla();
        l.blancos();
        if (!l.toma(u'='))
            l.falla();
        l.blancos();
        f.valor = l.entero();
        filtros.push_back(f);
        const bool blanco = l.blancos();
        if (l.fin())
            return filtros;
        // A blank is required before AND. In "{A.B}=7AND…" the integer stops at "A", blancos()
        // returns false, and the parse fails.
        if (!blanco || !l.palabraAnd())
            l.falla();
        l.blancos();
    }
}

} // namespace quorvel::report
