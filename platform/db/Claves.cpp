// The SHA-1 block function is marked deprecated in OpenSSL 3 but remains its fastest path.
#define OPENSSL_SUPPRESS_DEPRECATED

#include "platform/db/Claves.h"
#include "platform/db/Escrituras.h"

#include <openssl/crypto.h>
#include <openssl/evp.h>
#include <openssl/sha.h>
#include <sqlite3.h>

#include <QFile>

#include <algorithm>
#include <atomic>
#include <cstring>
#include <future>
#include <map>
#include <mutex>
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

QByteArray readSalt(const QString& path) {
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return {};
    const QByteArray salt = f.read(kSaltBytes);
    return salt.size() == kSaltBytes ? salt : QByteArray();
}

// PBKDF2-HMAC-SHA1, the same result as OpenSSL's PKCS5_PBKDF2_HMAC, in about a third of its
// time: each round hashes one 20-byte block from the saved inner and outer HMAC states with the
// bare SHA-1 block function instead of a full HMAC (start-up waits for these rounds).
void pbkdf2Sha1(const QByteArray& password, const QByteArray& salt, int rounds, unsigned char* out,
                int outBytes) {
    constexpr int kBlock = SHA_CBLOCK;         // 64
    constexpr int kDigest = SHA_DIGEST_LENGTH; // 20
    unsigned char key[kBlock] = {};
    if (password.size() > kBlock)
        SHA1(reinterpret_cast<const unsigned char*>(password.constData()), size_t(password.size()),
             key);
    else
        std::memcpy(key, password.constData(), size_t(password.size()));
    unsigned char pad[kBlock];
    SHA_CTX inner;
    SHA_CTX outer;
    for (int i = 0; i < kBlock; ++i)
        pad[i] = key[i] ^ 0x36;
    SHA1_Init(&inner);
    SHA1_Update(&inner, pad, kBlock);
    for (int i = 0; i < kBlock; ++i)
        pad[i] = key[i] ^ 0x5c;
    SHA1_Init(&outer);
    SHA1_Update(&outer, pad, kBlock);

    // A round's message is one pad block plus the 20-byte digest: 84 bytes, one padded block.
    unsigned char block[kBlock] = {};
    block[kDigest] = 0x80;
    block[kBlock - 2] = (84 * 8) >> 8;
    block[kBlock - 1] = (84 * 8) & 0xff;
    auto digestOf = [](const SHA_CTX& c, unsigned char* to) {
        const unsigned int words[5] = {c.h0, c.h1, c.h2, c.h3, c.h4};
        for (int i = 0; i < 5; ++i) {
            to[4 * i] = static_cast<unsigned char>(words[i] >> 24);
            to[4 * i + 1] = static_cast<unsigned char>(words[i] >> 16);
            to[4 * i + 2] = static_cast<unsigned char>(words[i] >> 8);
            to[4 * i + 3] = static_cast<unsigned char>(words[i]);
        }
    };
    for (int index = 1, done = 0; done < outBytes; ++index) {
        unsigned char u[kDigest];
        unsigned char t[kDigest];
        const unsigned char counter[4] = {
            static_cast<unsigned char>(index >> 24), static_cast<unsigned char>(index >> 16),
            static_cast<unsigned char>(index >> 8), static_cast<unsigned char>(index)};
        SHA_CTX c = inner;
        SHA1_Update(&c, salt.constData(), size_t(salt.size()));
        SHA1_Update(&c, counter, 4);
        SHA1_Final(u, &c);
        c = outer;
        SHA1_Update(&c, u, kDigest);
        SHA1_Final(u, &c);
        std::memcpy(t, u, kDigest);
        for (int round = 1; round < rounds; ++round) {
            std::memcpy(block, u, kDigest);
            c = inner;
            SHA1_Transform(&c, block);
            digestOf(c, u);
            std::memcpy(block, u, kDigest);
            c = outer;
            SHA1_Transform(&c, block);
            digestOf(c, u);
            for (int j = 0; j < kDigest; ++j)
                t[j] ^= u[j];
        }
        const int n = std::min(kDigest, outBytes - done);
        std::memcpy(out + done, t, size_t(n));
        done += n;
        OPENSSL_cleanse(u, sizeof u);
        OPENSSL_cleanse(t, sizeof t);
    }
    OPENSSL_cleanse(block, sizeof block);
    OPENSSL_cleanse(key, sizeof key);
    OPENSSL_cleanse(pad, sizeof pad);
    OPENSSL_cleanse(&inner, sizeof inner);
    OPENSSL_cleanse(&outer, sizeof outer);
}

QByteArray derive(const QByteArray& salt, const QByteArray& password) {
    const Derivation& d = derivation();
    unsigned char key[kKeyBytes];
    if (d.hash == EVP_sha1())
        pbkdf2Sha1(password, salt, d.rounds, key, kKeyBytes);
    else if (PKCS5_PBKDF2_HMAC(password.constData(), int(password.size()),
                               reinterpret_cast<const unsigned char*>(salt.constData()), kSaltBytes,
                               d.rounds, d.hash, kKeyBytes, key) != 1)
        return {};
    ++derivations;
    QByteArray raw = "x'" + QByteArray(reinterpret_cast<const char*>(key), kKeyBytes).toHex() + "'";
    OPENSSL_cleanse(key, sizeof key);
    return raw;
}

} // namespace

namespace detail {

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
