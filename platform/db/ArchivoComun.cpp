/*
 * Reads a file only when it is regular, without waiting on a pipe. esArchivoComun checks the path
 * with stat. leeArchivoComun opens the file non-blocking, checks the open descriptor again with
 * fstat, then reads it in 4096-byte blocks up to a byte limit.
 */
#include "platform/db/ArchivoComun.h"

#include <QFile>

#include <cerrno>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace quorvel::db {

bool esArchivoComun(const QString& path) {
    struct stat st {};
    return ::stat(QFile::encodeName(path).constData(), &st) == 0 && S_ISREG(st.st_mode);
}

std::optional<QByteArray> leeArchivoComun(const QString& path, qint64 maxBytes) {
    if (!esArchivoComun(path))
        return std::nullopt;
    // The path may have been replaced since: O_NONBLOCK keeps a pipe's open from waiting, and the
    // open file itself is checked again.
    const int fd =
        ::open(QFile::encodeName(path).constData(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0)
        return std::nullopt;
    std::optional<QByteArray> leido;
    struct stat st {};
    if (::fstat(fd, &st) == 0 && S_ISREG(st.st_mode)) {
        QByteArray bytes;
        char bloque[4096];
        bool falla = false;
        while (maxBytes < 0 || bytes.size() < maxBytes) {
            // With maxBytes 16, the first read asks for min(4096, 16) = 16 bytes, so the result
            // never exceeds the limit.
            const qint64 pide = maxBytes < 0 ? qint64(sizeof bloque)
                                             : qMin(qint64(sizeof bloque), maxBytes - bytes.size());
            const ssize_t n = ::read(fd, bloque, size_t(pide));
            // A read interrupted by a signal is retried.
            if (n < 0 && errno == EINTR)
                continue;
            if (n < 0)
                falla = true;
            if (n <= 0)
                break;
            bytes.append(bloque, qsizetype(n));
        }
        // A read error gives nothing, not the bytes read so far. End of file keeps them.
        if (!falla)
            leido = std::move(bytes);
    }
    ::close(fd);
    return leido;
}

} // namespace quorvel::db
