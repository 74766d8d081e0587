#pragma once

#include <QString>
#include <QStringList>
#include <QtGlobal>

namespace quorvel {

// Deletes an establishment: its row of Establecimiento and its rows in every
// declaration table of the six databases, all in one transaction (all six
// files or none). The company and reference tables are left alone.
// Throws db::DbError; nothing is deleted then.
void BorraEstablecimiento(qint32 idEst);

// Attaches FA.mdb, FB.mdb, FC.mdb, FD.mdb and FF.mdb to FE.mdb's connection
// (BaseE) under the aliases "FA" ... "FF" for as long as it lives, so that one
// transaction of BaseE spans all six files. Detaches them again at the end.
class BasesUnidas {
public:
    BasesUnidas();
    ~BasesUnidas();
    BasesUnidas(const BasesUnidas&) = delete;
    BasesUnidas& operator=(const BasesUnidas&) = delete;

    // The name of a table of a database ("FA" ... "FF") as BaseE reaches it:
    // FE.mdb's own tables go by their name, the others with the alias.
    static QString Nombre(const QString& base, const QString& tabla);

private:
    void Separa() noexcept;
    QStringList adjuntas_;
};

} // namespace quorvel
