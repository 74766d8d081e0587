#pragma once

#include "platform/jet/JetTypes.h"

#include <QString>

#include <functional>

// The few system calls that put files on a disk, each checked: a write is
// whole or an error, a file is synced and its close checked, a folder is
// synced after names change in it. Every call returns 0 or the system's
// error number, so the caller decides what a failure undoes.
namespace quorvel::jet::disk {

// One step of putting files on a disk, as the test hook sees it.
// Lock is the taking of a file's lock (File::lock, on the file's path).
enum class Step { Create, Write, Sync, Close, Link, Rename, Remove, SyncFolder, Lock };

// Called before each step with the step, the path it acts on (the folder for
// SyncFolder) and, for Write, the bytes about to be written. It returns 0 to
// let the step go ahead, or an error number to fail it as the system would;
// it may lower `bytes` of a Write to make a short write, as a disk that
// fills up does. Only tests set one.
using Hook = std::function<int(Step step, const QString& path, qint64& bytes)>;
// Sets the hook (an empty one removes it) and returns the previous one.
Hook setHook(Hook hook);

// NoSpace for a full disk or a file the system will not let grow (ENOSPC,
// EDQUOT, EFBIG), CannotWrite for every other error.
JetError::Kind kindOf(int error);
// A JetError for `what` ("cannot write") on `path` with the system's error.
JetError failure(const QString& what, const QString& path, int error);

// Which file stands under a name: a file put there since, even one of the
// same contents, is another one.
struct Identity {
    bool exists = false;
    qint64 device = 0, inode = 0, size = 0, seconds = 0, nanoseconds = 0;
    bool operator==(const Identity&) const = default;
};
// The file under `path` (a link is not followed); `exists` false for none.
Identity identityOf(const QString& path);

// A new file, written at given offsets and closed by finish().
class File {
public:
    File() = default;
    ~File(); // closes without checking: finish() is what tells success
    File(const File&) = delete;
    File& operator=(const File&) = delete;

    // Creates `path`, which must not exist yet.
    int create(const QString& path);
    // Writes all of `size` bytes at `offset`; a write the disk cuts short is ENOSPC.
    int write(qint64 offset, const char* data, qint64 size);
    // Syncs the file to the disk and closes it; the first failure is returned.
    int finish();
    // Syncs the file to the disk and keeps it open.
    int sync();
    // Opens a file already there to act on it under its lock: a
    // regular file of the user the program runs as, not through a link.
    // ELOOP for a link, EPERM for another user's file, EINVAL for anything
    // that is not a regular file.
    int openExisting(const QString& path);
    // Locks the whole file for as long as it stays open here: every other
    // open of it, in this process or another, on this machine or on another
    // one sharing the folder, finds it held until it is closed or the
    // process ends, however it ends. It never waits: EBUSY while another open
    // holds it, ENOLCK when the file system takes no locks.
    int lock();
    // Which file this open stands for.
    Identity identity() const;
    // Up to `max` bytes of the file from its start.
    int readAll(qint64 max, QByteArray& bytes) const;
    bool isOpen() const { return m_fd >= 0; }
    const QString& path() const { return m_path; }

private:
    friend int copy(const QString& from, const QString& to);
    int m_fd = -1;
    QString m_path;
};

// Gives the file at `from` a second name `to` (which must not exist).
int link(const QString& from, const QString& to);
// Renames within a folder, replacing `to` if it exists.
int rename(const QString& from, const QString& to);
// Removes a file; a file that is not there is no failure.
int remove(const QString& path);

// What a checked step returns when its name did not hold the file it
// expects: nothing was done to that file. Never a system's error number.
constexpr int kOtherFile = -1;
// Removes the file under `path` only if it is `was`, the check and the step
// as one: the file is moved to `away` (a hidden name no file holds), looked
// at there and removed there; any other file goes back to `path` as it was
// (kOtherFile). A file put at `path` meanwhile keeps that name, and the moved
// one stays at `away`, which is then given in `left`.
int removeChecked(const QString& path, const Identity& was, const QString& away, QString& left);
// Renames `from`, which must hold `was`, over `to`, which must hold `over`
// (or nothing, when `over` does not exist), the same way: the two files are
// swapped, so that `to` never stands empty, and checked under their new
// names; the file that was under `to` is then removed, or both are swapped
// back (kOtherFile), and if that fails `from` is given in `left`.
// Where the file system cannot rename so, each name is checked right before
// the rename, as the only thing left to do; likewise for removeChecked.
int renameChecked(const QString& from, const Identity& was, const QString& to, const Identity& over,
                  QString& left);
// Syncs a folder, so that the names changed in it are on the disk. A file
// system that cannot sync folders is no failure.
int syncFolder(const QString& folder);
// Copies `from` into the new file `to`, synced, with the mode of `from` (and
// its owner where the system allows), where a second name cannot be given.
int copy(const QString& from, const QString& to);

} // namespace quorvel::jet::disk
