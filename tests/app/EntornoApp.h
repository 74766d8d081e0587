#pragma once

#include "app/Arranque.h"
#include "app/Module1.h"
#include "platform/db/Recordset.h"
#include "tests/support/BasesPrueba.h"

#include <QTest>

#include <memory>

namespace quorvel::test {

// A fresh program folder with the six databases open, as after start-up.
struct EntornoApp {
    std::unique_ptr<BasesPrueba> bases;

    bool abre() {
        M().Reinicia();
        bases = std::make_unique<BasesPrueba>();
        if (!bases->isValid())
            return false;
        M().RutaApp = bases->carpeta() + QLatin1Char('/');
        AbreBases(M().RutaApp, bases->clave());
        return true;
    }
    void cierra() {
        CierraBases();
        M().Reinicia();
        bases.reset();
    }
};

// Rows of a table matching a condition, counted on the given database.
inline qint64 Cuenta(db::Database& base, const QString& tabla, const QString& donde = {},
                     const db::Params& parametros = {}) {
    QString sql = QStringLiteral("SELECT count(*) FROM ") + tabla;
    if (!donde.isEmpty())
        sql += QStringLiteral(" WHERE ") + donde;
    return base.scalar(sql, parametros).toLong();
}

} // namespace quorvel::test
