#include "platform/jet/DiskFile.h"

#include <QFile>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>

namespace quorvel::jet::disk {

namespace {

Hook& hook() {
    static Hook h;
    return h;
}

// The hook's verdict on a step; 0 when there is no hook.
int ask(Step step, const QString& path, qint64& bytes) {
    return hook() ? hook()(step, path, bytes) : 0;
}

int ask(Step step, const QString& path) {
    qint64 bytes = 0;
    return ask(step, path, bytes);
}

QByteArray native(const QString& path) {
    return QFile::encodeName(path);
}

// Retries a call interrupted by a signal; 0 or errno.
template <typename Call> int retry(Call call) {
    for (;;) {
        if (call() == 0)
            return 0;
        if (errno != EINTR)
            return errno;
    }
}

// Reads what comes next from `fd`: 0, with `got` 0 at the end of the file, or errno.
int readSome(int fd, char* buffer, size_t size, ssize_t& got) {
    for (;;) {
        got = ::read(fd, buffer, size);
        if (got >= 0)
            return 0;
        if (errno != EINTR)
            return errno;
    }
}

Identity identityOf(const struct stat& st) {
    return {true,
            qint64(st.st_dev),
            qint64(st.st_ino),
            qint64(st.st_size),
            qint64(st.st_mtim.tv_sec),
            qint64(st.st_mtim.tv_nsec)};
}

} // namespace

Hook setHook(Hook h) {
    return std::exchange(hook(), std::move(h));
}

JetError::Kind kindOf(int error) {
    switch (error) {
    case ENOSPC:
    case EDQUOT:
    case EFBIG:
        return JetError::Kind::NoSpace;
    default:
        return JetError::Kind::CannotWrite;
    }
}

JetError failure(const QString& what, const QString& path, int error) {
    return JetError(
        QStringLiteral("%1 %2: %3").arg(what, path, QString::fromLocal8Bit(std::strerror(error))),
        kindOf(error));
}

File::~File() {
    if (m_fd >= 0)
        ::close(m_fd);
}

int File::create(const QString& path) {
    if (int e = ask(Step::Create, path))
        return e;
    const QByteArray name = native(path);
    do
        m_fd = ::open(name.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    while (m_fd < 0 && errno == EINTR);
    if (m_fd < 0)
        return errno;
    m_path = path;
    return 0;
}

int File::write(qint64 offset, const char* data, qint64 size) {
    while (size > 0) {
        qint64 bytes = size;
        if (int e = ask(Step::Write, m_path, bytes))
            return e;
        const ssize_t n = ::pwrite(m_fd, data, static_cast<size_t>(bytes), offset);
        if (n < 0) {
            if (errno == EINTR)
                continue;
            return errno;
        }
        if (n == 0)
            return ENOSPC; // nothing more goes in: the disk is full
        data += n;
        offset += n;
        size -= n;
    }
    return 0;
}

int File::sync() {
    if (int e = ask(Step::Sync, m_path))
        return e;
    return retry([&] { return ::fsync(m_fd); });
}

int File::openExisting(const QString& path) {
    const QByteArray name = native(path);
    struct stat st {};
    if (::lstat(name.constData(), &st) != 0)
        return errno;
    // The owner is looked at before anything else: another user's file is
    // none of ours to open, lock or wait for.
    if (S_ISLNK(st.st_mode))
        return ELOOP;
    if (!S_ISREG(st.st_mode))
        return EINVAL;
    if (st.st_uid != ::geteuid())
        return EPERM;
    do
        m_fd = ::open(name.constData(), O_RDWR | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    while (m_fd < 0 && errno == EINTR);
    if (m_fd < 0)
        return errno;
    m_path = path;
    struct stat abierto {};
    if (retry([&] { return ::fstat(m_fd, &abierto); }) != 0 || !S_ISREG(abierto.st_mode) ||
        abierto.st_uid != ::geteuid()) {
        ::close(m_fd);
        m_fd = -1;
        return EINVAL;
    }
    return 0;
}

int File::lock() {
    if (int e = ask(Step::Lock, m_path))
        return e;
    struct flock l {};
    l.l_type = F_WRLCK;
    l.l_whence = SEEK_SET;
    const int e = retry([&] { return ::fcntl(m_fd, F_OFD_SETLK, &l); });
    switch (e) {
    case EAGAIN:
    case EACCES:
        return EBUSY;
    case EINVAL:
    case ENOSYS:
    case EOPNOTSUPP:
        return ENOLCK;
    default:
        return e;
    }
}

Identity File::identity() const {
    struct stat st {};
    if (m_fd < 0 || ::fstat(m_fd, &st) != 0)
        return {};
    return identityOf(st);
}

int File::readAll(qint64 max, QByteArray& bytes) const {
    bytes.clear();
    for (qint64 at = 0; at < max;) {
        char buffer[1 << 14];
        ssize_t n = 0;
        for (;;) {
            n = ::pread(m_fd, buffer, size_t(std::min<qint64>(sizeof buffer, max - at)), at);
            if (n >= 0 || errno != EINTR)
                break;
        }
        if (n < 0)
            return errno;
        if (n == 0)
            break;
        bytes.append(buffer, n);
        at += n;
    }
    return 0;
}

Identity identityOf(const QString& path) {
    struct stat st {};
    if (::lstat(native(path).constData(), &st) != 0)
        return {};
    return identityOf(st);
}

int File::finish() {
    int error = sync();
    int cerrado = ask(Step::Close, m_path);
    // The descriptor is gone whatever close says; a failure is still a failure.
    if (::close(m_fd) != 0 && cerrado == 0 && errno != EINTR)
        cerrado = errno;
    m_fd = -1;
    return error != 0 ? error : cerrado;
}

int link(const QString& from, const QString& to) {
    if (int e = ask(Step::Link, to))
        return e;
    return retry([&] { return ::link(native(from).constData(), native(to).constData()); });
}

int rename(const QString& from, const QString& to) {
    if (int e = ask(Step::Rename, to))
        return e;
    return retry([&] { return std::rename(native(from).constData(), native(to).constData()); });
}

int remove(const QString& path) {
    if (int e = ask(Step::Remove, path))
        return e;
    const int e = retry([&] { return ::unlink(native(path).constData()); });
    return e == ENOENT ? 0 : e;
}

namespace {

// Renames `from` to `to` only while no file holds `to` (EEXIST when one
// does), in one system call; ENOTSUP where the file system cannot.
int renameFree(const QString& from, const QString& to) {
    const QByteArray a = native(from), b = native(to);
    const int e = retry([&] {
        return ::renameat2(AT_FDCWD, a.constData(), AT_FDCWD, b.constData(), RENAME_NOREPLACE);
    });
    return e == EINVAL || e == ENOSYS ? ENOTSUP : e;
}

// Swaps the files under two names in one system call; ENOTSUP where the
// file system cannot.
int swap(const QString& a, const QString& b) {
    const QByteArray x = native(a), y = native(b);
    const int e = retry([&] {
        return ::renameat2(AT_FDCWD, x.constData(), AT_FDCWD, y.constData(), RENAME_EXCHANGE);
    });
    return e == EINVAL || e == ENOSYS ? ENOTSUP : e;
}

// The file moved to `away` goes back under `path`; if a file took `path`
// meanwhile, that one keeps it and the moved one stays where it is.
void putBack(const QString& away, const QString& path, QString& left) {
    if (renameFree(away, path) != 0)
        left = away;
}

int unlinkName(const QString& path) {
    const int e = retry([&] { return ::unlink(native(path).constData()); });
    return e == ENOENT ? 0 : e;
}

} // namespace

int removeChecked(const QString& path, const Identity& was, const QString& away, QString& left) {
    if (int e = ask(Step::Remove, path))
        return e;
    int e = renameFree(path, away);
    if (e == ENOTSUP)
        return identityOf(path) != was ? kOtherFile : unlinkName(path);
    if (e == ENOENT)
        return kOtherFile;
    if (e != 0)
        return e;
    if (identityOf(away) != was) {
        putBack(away, path, left);
        return kOtherFile;
    }
    if ((e = unlinkName(away)) != 0)
        putBack(away, path, left);
    return e;
}

int renameChecked(const QString& from, const Identity& was, const QString& to, const Identity& over,
                  QString& left) {
    if (int e = ask(Step::Rename, to))
        return e;
    const auto inOrder = [&] {
        if (identityOf(from) != was || identityOf(to) != over)
            return kOtherFile;
        return retry([&] { return std::rename(native(from).constData(), native(to).constData()); });
    };
    if (!over.exists) {
        const int e = renameFree(from, to);
        if (e == ENOTSUP)
            return inOrder();
        if (e != 0)
            return e == EEXIST || e == ENOENT ? kOtherFile : e;
        if (identityOf(to) == was)
            return 0;
        // Not the file expected under `from`: it goes back there, unless a
        // file took that name meanwhile.
        (void)renameFree(to, from);
        return kOtherFile;
    }
    // Swapped, `to` never stands empty; swapped back, both are as they were.
    const int e = swap(from, to);
    if (e == ENOTSUP)
        return inOrder();
    if (e != 0)
        return e == ENOENT ? kOtherFile : e;
    if (identityOf(to) != was || identityOf(from) != over) {
        if (swap(from, to) != 0)
            left = from;
        return kOtherFile;
    }
    return unlinkName(from);
}

int syncFolder(const QString& folder) {
    if (int e = ask(Step::SyncFolder, folder))
        return e;
    int fd = -1;
    do
        fd = ::open(native(folder).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    while (fd < 0 && errno == EINTR);
    if (fd < 0)
        return errno;
    int e = retry([&] { return ::fsync(fd); });
    ::close(fd);
    // Some file systems do not sync folders: their names are as safe as they get.
    if (e == EINVAL || e == ENOTSUP || e == EROFS)
        e = 0;
    return e;
}

int copy(const QString& from, const QString& to) {
    int in = -1;
    do
        in = ::open(native(from).constData(), O_RDONLY | O_CLOEXEC);
    while (in < 0 && errno == EINTR);
    if (in < 0)
        return errno;
    File out;
    int e = out.create(to);
    struct stat st {};
    if (e == 0)
        e = retry([&] { return ::fstat(in, &st); });
    // The copy stands for the old file: its mode, and its owner where allowed.
    if (e == 0)
        e = retry([&] { return ::fchmod(out.m_fd, st.st_mode & 07777); });
    if (e == 0 && ::fchown(out.m_fd, st.st_uid, st.st_gid) != 0)
        (void)::fchown(out.m_fd, static_cast<uid_t>(-1), st.st_gid);
    char buffer[1 << 16];
    for (qint64 at = 0; e == 0;) {
        ssize_t n = 0;
        e = readSome(in, buffer, sizeof buffer, n);
        if (e != 0 || n == 0)
            break;
        e = out.write(at, buffer, n);
        at += n;
    }
    ::close(in);
    if (e == 0)
        return out.finish();
    return e;
}

} // namespace quorvel::jet::disk
