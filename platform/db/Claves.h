#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

namespace quorvel::db {

// The key of an encrypted file is derived from its password and the salt in the file's first 16
// bytes; SQLCipher's derivation is deliberately slow (tens of milliseconds). The layer derives each
// (salt, password) pair once per run and hands SQLCipher the derived key afterwards, in its raw
// form x'<64 hex digits>' (the salt is still read from the file), so reopening or attaching a
// file costs next to nothing. The files are unchanged: the password still opens them anywhere.
// Derived keys live only in this process's memory; they are never written, logged or shown.

// Derives, in parallel, the keys of the given existing files for `password` and keeps them for
// the run, so that the opens that follow find them. A file that cannot be read is left to the open
// that follows, which reports it.
void deriveKeys(const QStringList& paths, const QString& password);

// How many key derivations this process has run (tests check that a key is derived once).
int keyDerivationCount();

// Whether opens and attaches use derived keys (false once this library refused one; tests).
bool derivedKeysInUse();

// Drops every derived key (tests; a password change).
void forgetDerivedKeys();

namespace detail {

// PBKDF2-HMAC-SHA1 (OpenSSL's): `keyBytes` bytes derived from `password` and `salt` in `rounds`
// rounds; empty when the library refuses the arguments.
QByteArray pbkdf2HmacSha1(const QByteArray& password, const QByteArray& salt, int rounds,
                          int keyBytes);

// The raw key ("x'…'") of the file for `password`, derived at the first call for its salt and
// password; empty when there is none to give: no password (a file without encryption), a file
// too short to hold a salt, or a library whose derivation this layer does not reproduce.
QByteArray rawKey(const QString& path, const QString& password);

// The raw key was refused by SQLCipher although the password opens the file: this library
// derives keys in another way, so the layer stops deriving them for the rest of the run.
void rawKeysUnusable();

} // namespace detail

} // namespace quorvel::db
