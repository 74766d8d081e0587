#include "platform/db/Claves.h"
#include "platform/db/ArchivoComun.h"
#include "platform/db/Escrituras.h"

#include <openssl/crypto.h>
#include <openssl/evp.h>
#include <sqlite3.h>

#include <atomic>
#include <future>
#include <map>
#include <mutex>
#include <optional>
#include <thread>
#include <vector>

namespace quorvel::db {

namespace {

constexpr int kSaltBytes = 16; // SQLCipher keeps the salt in the first 16 bytes of the file
constexpr int kKeyBytes = 32;  // AES-256

// How this SQLCipher derives a key from a password when nothing is set on the connection: its
// default PBKDF2 rounds and hash, asked of the library itself.
struct Derivation {
    int rounds = 0; // 0: not reproducible here
    const EVP_MD* hash = nullptr;
};

QByteArray pragmaText(sqlite3* db, const char* sql) {
    sqlite3_stmt* st = nullptr;
    QByteArray text;
    if (sqlite3_prepare_v2(db, sql, -1, &st, nullptr) == SQLITE_OK &&
        sqlite3_step(st) == SQLITE_ROW)
        text = QByteArray(reinterpret_cast<const char*>(sqlite3_column_text(st, 0)));
    sqlite3_finalize(st);
    return text;
}

Derivation libraryDerivation() {
    Derivation d;
    detail::prepareEngine();
    sqlite3* db = nullptr;
    if (sqlite3_open_v2(":memory:", &db, SQLITE_OPEN_READWRITE, nullptr) == SQLITE_OK) {
        d.rounds = pragmaText(db, "PRAGMA cipher_default_kdf_iter").toInt();
        // SQLCipher 3 knows only PBKDF2-HMAC-SHA1 and has no such pragma; 4 names its hash.
        const QByteArray algorithm = pragmaText(db, "PRAGMA cipher_default_kdf_algorithm");
        if (algorithm.isEmpty() || algorithm == "PBKDF2_HMAC_SHA1")
            d.hash = EVP_sha1();
        else if (algorithm == "PBKDF2_HMAC_SHA256")
            d.hash = EVP_sha256();
        else if (algorithm == "PBKDF2_HMAC_SHA512")
            d.hash = EVP_sha512();
    }
    sqlite3_close_v2(db);
    if (!d.hash)
        d.rounds = 0;
    return d;
}

const Derivation& derivation() {
    static const Derivation d = libraryDerivation();
    return d;
}

std::atomic<int> derivations{0};
std::atomic<bool> usable{true};

// One entry per (salt, password): the raw key once derived. A second thread asking for the same
// pair waits for the first one's result instead of deriving again.
std::mutex cacheMutex;
std::map<QByteArray, std::shared_future<QByteArray>> cache;

QByteArray cacheKey(const QByteArray& salt, const QByteArray& password) {
    return salt + password;
}

// Keys are derived before start-up has checked the files: a path that is not a regular file
// (a named pipe would block the open) gives no salt and is left to the open that refuses it.
QByteArray readSalt(const QString& path) {
    const std::optional<QByteArray> salt = leeArchivoComun(path, kSaltBytes);
    return salt && salt->size() == kSaltBytes ? *salt : QByteArray();
}

// PBKDF2 over `hash`: `outBytes` bytes of key, empty when OpenSSL fails.
QByteArray pbkdf2(const QByteArray& password, const QByteArray& salt, int rounds,
                  const EVP_MD* hash, int outBytes) {
    QByteArray key(outBytes, Qt::Uninitialized);
    if (PKCS5_PBKDF2_HMAC(password.constData(), int(password.size()),
                          reinterpret_cast<const unsigned char*>(salt.constData()),
                          int(salt.size()), rounds, hash, outBytes,
                          reinterpret_cast<unsigned char*>(key.data())) != 1) {
        OPENSSL_cleanse(key.data(), size_t(key.size()));
        return {};
    }
    return key;
}

QByteArray derive(const QByteArray& salt, const QByteArray& password) {
    const Derivation& d = derivation();
    QByteArray key = pbkdf2(password, salt, d.rounds, d.hash, kKeyBytes);
    if (key.isEmpty())
        return {};
    ++derivations;
    QByteArray raw = "x'" + key.toHex() + "'";
    OPENSSL_cleanse(key.data(), size_t(key.size()));
    return raw;
}

} // namespace

namespace detail {

QByteArray pbkdf2HmacSha1(const QByteArray& password, const QByteArray& salt, int rounds,
                          int keyBytes) {
    return pbkdf2(password, salt, rounds, EVP_sha1(), keyBytes);
}

QByteArray rawKey(const QString& path, const QString& password) {
    if (password.isEmpty() || !usable || derivation().rounds <= 0)
        return {};
    const QByteArray salt = readSalt(path);
    if (salt.isEmpty())
        return {};
    const QByteArray secret = password.toUtf8();
    const QByteArray entry = cacheKey(salt, secret);
    std::promise<QByteArray> promise;
    std::shared_future<QByteArray> result;
    bool mine = false;
    {
        const std::lock_guard<std::mutex> lock(cacheMutex);
        auto it = cache.find(entry);
        if (it == cache.end()) {
            result = promise.get_future().share();
            cache.emplace(entry, result);
            mine = true;
        } else {
            result = it->second;
        }
    }
    if (mine)
        promise.set_value(derive(salt, secret)); // outside the lock: files derive side by side
    return result.get();
}

void rawKeysUnusable() {
    usable = false;
    forgetDerivedKeys();
}

} // namespace detail

void deriveKeys(const QStringList& paths, const QString& password) {
    std::vector<std::thread> threads;
    threads.reserve(paths.size());
    for (const QString& path : paths)
        threads.emplace_back([path, password] { detail::rawKey(path, password); });
    for (std::thread& t : threads)
        t.join();
}

bool derivedKeysInUse() {
    return usable && derivation().rounds > 0;
}

int keyDerivationCount() {
    return derivations;
}

void forgetDerivedKeys() {
    const std::lock_guard<std::mutex> lock(cacheMutex);
    cache.clear();
}

} // namespace quorvel::db
