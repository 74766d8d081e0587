/*
 * Wraps the engine's default file layer in one that gathers writes and reads ahead, then makes it
 * the default for every connection. Writes to a database file or its journals that continue the
 * previous write are collected in a per-handle buffer and passed to the system layer as one write.
 * That buffer is flushed before any read, size query, sync, truncate, unlock or file control.
 * While a database handle holds at least a shared lock, reads are served from a copy of up to 64
 * KiB taken with one system read; any write, truncate, unlock or file control drops that copy.
 * prepareEngine must run before the first connection opens.
 */
#include "platform/db/Escrituras.h"

#include <sqlite3.h>

#include <algorithm>
#include <atomic>
#include <cstring>
#include <mutex>
#include <new>
#include <vector>

namespace quorvel::db::detail {

namespace {

// Files whose writes are gathered: the database files and their journals.
#ifdef SQLITE_OPEN_SUPER_JOURNAL
constexpr int kGathered =
    SQLITE_OPEN_MAIN_DB | SQLITE_OPEN_MAIN_JOURNAL | SQLITE_OPEN_SUPER_JOURNAL;
#else
// Older engine headers name the super-journal flag MASTER_JOURNAL; the bit tested is the same.
constexpr int kGathered =
    SQLITE_OPEN_MAIN_DB | SQLITE_OPEN_MAIN_JOURNAL | SQLITE_OPEN_MASTER_JOURNAL;
#endif

// What is gathered beyond this is written at once. The system layer takes at most 128 KiB less
// one byte in one write, and a page is at most 64 KiB.
constexpr std::size_t kMaxGathered = 64 * 1024;
// How much of a database file one system read brings in.
constexpr std::size_t kReadAhead = 64 * 1024;

// Totals across all handles and threads, so relaxed ordering is enough: writes the engine asked
// for, writes passed to the system layer, and read-ahead system reads.
std::atomic<std::int64_t> given{0};
std::atomic<std::int64_t> made{0};
std::atomic<std::int64_t> reads{0};

// The default file layer found by install(); every call below forwards to it, so it is set before
// the gathering layer is registered.
sqlite3_vfs* systemVfs = nullptr;

// Our handle: the system's handle follows it in the same allocation.
struct File {
    // Must stay first: the engine hands back a pointer to it, and of() casts that pointer to the
    // whole File.
    sqlite3_file base;
    // Points just past this struct, into the extra szOsFile bytes the engine allocates, where the
    // system layer keeps its own handle.
    sqlite3_file* system;
    // Null for files that are not gathered, or when allocation failed; then every write goes
    // straight out.
    std::vector<char>* pending; // bytes not yet written, from offset `from`
    // File offset of the first pending byte; meaningful only while pending is non-empty.
    sqlite3_int64 from;
    // A database file read ahead while this handle holds a lock that keeps others from writing
    // it: `ahead` holds its bytes from offset `aheadFrom`; `size` is the file's size (-1: not
    // known yet under this lock).
    std::vector<char>* ahead;
    sqlite3_int64 aheadFrom;
    sqlite3_int64 size;
    // The highest lock level the system granted this handle, lowered on unlock.
    int lock;
};

File* of(sqlite3_file* f) {
    return reinterpret_cast<File*>(f);
}

const sqlite3_io_methods* methods(File* f) {
    return f->system->pMethods;
}

// Every write that reaches the system passes through here, so `made` counts it.
int writeOut(File* f, const void* data, int amount, sqlite3_int64 offset) {
    made.fetch_add(1, std::memory_order_relaxed);
    return methods(f)->xWrite(f->system, data, amount, offset);
}

// Writes what is gathered. What failed is dropped: the engine hears of the failure and rolls the
// transaction back from its journal.
int flush(File* f) {
    if (!f->pending || f->pending->empty())
        return SQLITE_OK;
    // One system write covers the whole batch: four 4096-byte pages written at 0, 4096, 8192 and
    // 12288 go out as one 16384-byte write at offset 0.
    const int rc = writeOut(f, f->pending->data(), int(f->pending->size()), f->from);
    f->pending->clear();
    return rc;
}

// What was read ahead no longer holds once this handle writes, or once others may write.
void forget(File* f) {
    if (f->ahead)
        f->ahead->clear();
    f->size = -1;
}

// Gathered bytes are written before the system handle closes. A flush failure is reported in
// preference to the close result, and both buffers are freed either way.
int fileClose(sqlite3_file* file) {
    File* f = of(file);
    const int flushed = flush(f);
    const int rc = methods(f)->xClose(f->system);
    delete f->pending;
    f->pending = nullptr;
    delete f->ahead;
    f->ahead = nullptr;
    return flushed != SQLITE_OK ? flushed : rc;
}

int fileRead(sqlite3_file* file, void* data, int amount, sqlite3_int64 offset) {
    File* f = of(file);
    // Flushing first means a read never misses bytes still waiting in pending.
    if (const int rc = flush(f); rc != SQLITE_OK)
        return rc;
    // Reads directly for handles without a read-ahead buffer, without a shared lock (another
    // process may change the file) or for requests larger than one block.
    if (!f->ahead || f->lock < SQLITE_LOCK_SHARED || amount > int(kReadAhead))
        return methods(f)->xRead(f->system, data, amount, offset);
    std::vector<char>& ahead = *f->ahead;
    // True when the whole request lies inside the cached block. With aheadFrom 0 and 65536 bytes
    // cached, a 4096-byte read at 61440 is within; one at 65536 is not.
    const auto within = [&] {
        return !ahead.empty() && offset >= f->aheadFrom &&
               offset + amount <= f->aheadFrom + sqlite3_int64(ahead.size());
    };
    if (!within()) {
        // The size is asked for once per lock; forget() resets it.
        if (f->size < 0) {
            if (const int rc = methods(f)->xFileSize(f->system, &f->size); rc != SQLITE_OK) {
                f->size = -1;
                return rc;
            }
        }
        // Past the end the system's own read says so (and fills with zeros).
        if (offset + amount > f->size)
            return methods(f)->xRead(f->system, data, amount, offset);
        // The block starts at the requested offset and stops at the file's end: with size 100000
        // and offset 81920, 18080 bytes are read.
        const sqlite3_int64 length = std::min<sqlite3_int64>(kReadAhead, f->size - offset);
        ahead.resize(std::size_t(length));
        reads.fetch_add(1, std::memory_order_relaxed);
        const int rc = methods(f)->xRead(f->system, ahead.data(), int(length), offset);
        // On failure the copy is dropped and the request is read alone, so the caller gets the
        // system's own answer for just its bytes.
        if (rc != SQLITE_OK) {
            forget(f);
            return methods(f)->xRead(f->system, data, amount, offset);
        }
        // Set only after a successful read, so a stale offset never pairs with new bytes.
        f->aheadFrom = offset;
    }
    std::memcpy(data, ahead.data() + (offset - f->aheadFrom), std::size_t(amount));
    return SQLITE_OK;
}

int fileWrite(sqlite3_file* file, const void* data, int amount, sqlite3_int64 offset) {
    File* f = of(file);
    given.fetch_add(1, std::memory_order_relaxed);
    // The read-ahead copy may cover the bytes being written, so it no longer holds.
    forget(f);
    if (!f->pending)
        return writeOut(f, data, amount, offset);
    std::vector<char>& pending = *f->pending;
    // A write continues the batch only when it starts exactly where the gathered bytes end.
    const bool follows = !pending.empty() && offset == f->from + sqlite3_int64(pending.size());
    // A gap, an overlap or a batch that would exceed kMaxGathered writes out what is gathered
    // first.
    if (!follows || pending.size() + std::size_t(amount) > kMaxGathered) {
        if (const int rc = flush(f); rc != SQLITE_OK)
            return rc;
        // Writes of kMaxGathered bytes or more bypass the buffer, so pending never holds more than
        // kMaxGathered bytes.
        if (std::size_t(amount) >= kMaxGathered)
            return writeOut(f, data, amount, offset);
        f->from = offset;
    }
    const char* bytes = static_cast<const char*>(data);
    // Reports success before the bytes reach the system; a failure of the later write surfaces
    // from whichever call flushes (read, sync, unlock and so on).
    pending.insert(pending.end(), bytes, bytes + amount);
    return SQLITE_OK;
}

int fileTruncate(sqlite3_file* file, sqlite3_int64 size) {
    File* f = of(file);
    forget(f);
    // Flushing first keeps the engine's order: the gathered writes, then the truncate.
    if (const int rc = flush(f); rc != SQLITE_OK)
        return rc;
    return methods(f)->xTruncate(f->system, size);
}

int fileSync(sqlite3_file* file, int flags) {
    File* f = of(file);
    // Gathered bytes must reach the system before the sync, or the sync would not cover them.
    if (const int rc = flush(f); rc != SQLITE_OK)
        return rc;
    return methods(f)->xSync(f->system, flags);
}

int fileSize(sqlite3_file* file, sqlite3_int64* size) {
    File* f = of(file);
    // Flushing first makes the reported size include gathered writes that extend the file.
    if (const int rc = flush(f); rc != SQLITE_OK)
        return rc;
    return methods(f)->xFileSize(f->system, size);
}

int fileLock(sqlite3_file* file, int level) {
    File* f = of(file);
    const int rc = methods(f)->xLock(f->system, level);
    // Recorded only when granted; the engine raises locks through xLock and lowers them only
    // through xUnlock.
    if (rc == SQLITE_OK)
        f->lock = std::max(f->lock, level);
    return rc;
}

int fileUnlock(sqlite3_file* file, int level) {
    File* f = of(file);
    // Once the lock is lowered other processes may write the file, so the copy is dropped;
    // gathered bytes go out while the lock is still held.
    forget(f);
    if (const int rc = flush(f); rc != SQLITE_OK)
        return rc;
    const int rc = methods(f)->xUnlock(f->system, level);
    f->lock = std::min(f->lock, level);
    return rc;
}

// Needs no flush: it only asks about locks held by other connections.
int fileCheckReservedLock(sqlite3_file* file, int* out) {
    File* f = of(file);
    return methods(f)->xCheckReservedLock(f->system, out);
}

int fileControl(sqlite3_file* file, int op, void* arg) {
    File* f = of(file);
    // A file control may act on the file through the system handle, so the copy is dropped and
    // gathered bytes are written first.
    forget(f);
    if (const int rc = flush(f); rc != SQLITE_OK)
        return rc;
    return methods(f)->xFileControl(f->system, op, arg);
}

// Gathering changes neither the sector size nor the device guarantees, so both come from the
// system.
int fileSectorSize(sqlite3_file* file) {
    File* f = of(file);
    return methods(f)->xSectorSize(f->system);
}

int fileDeviceCharacteristics(sqlite3_file* file) {
    File* f = of(file);
    return methods(f)->xDeviceCharacteristics(f->system);
}

// Shared memory and mapping belong to the write-ahead log and memory-mapped reads, which the
// program does not use; they are handed on all the same.
int fileShmMap(sqlite3_file* file, int region, int size, int extend, void volatile** out) {
    File* f = of(file);
    // A system handle below version 2 has no shared memory; the engine gets an I/O error.
    if (methods(f)->iVersion < 2 || !methods(f)->xShmMap)
        return SQLITE_IOERR;
    return methods(f)->xShmMap(f->system, region, size, extend, out);
}

int fileShmLock(sqlite3_file* file, int offset, int n, int flags) {
    File* f = of(file);
    if (methods(f)->iVersion < 2 || !methods(f)->xShmLock)
        return SQLITE_IOERR;
    return methods(f)->xShmLock(f->system, offset, n, flags);
}

void fileShmBarrier(sqlite3_file* file) {
    File* f = of(file);
    if (methods(f)->iVersion >= 2 && methods(f)->xShmBarrier)
        methods(f)->xShmBarrier(f->system);
}

int fileShmUnmap(sqlite3_file* file, int deleteFlag) {
    File* f = of(file);
    // Nothing can have been mapped, so there is nothing to unmap.
    if (methods(f)->iVersion < 2 || !methods(f)->xShmUnmap)
        return SQLITE_OK;
    return methods(f)->xShmUnmap(f->system, deleteFlag);
}

int fileFetch(sqlite3_file* file, sqlite3_int64 offset, int amount, void** out) {
    File* f = of(file);
    *out = nullptr;
    if (const int rc = flush(f); rc != SQLITE_OK)
        return rc;
    if (methods(f)->iVersion < 3 || !methods(f)->xFetch)
        return SQLITE_OK;
    return methods(f)->xFetch(f->system, offset, amount, out);
}

int fileUnfetch(sqlite3_file* file, sqlite3_int64 offset, void* page) {
    File* f = of(file);
    if (methods(f)->iVersion < 3 || !methods(f)->xUnfetch)
        return SQLITE_OK;
    return methods(f)->xUnfetch(f->system, offset, page);
}

// Version 3 lets the engine call the fetch entries, which forward only when the system handle
// supports them.
const sqlite3_io_methods kMethods = {
    3,
    fileClose,
    fileRead,
    fileWrite,
    fileTruncate,
    fileSync,
    fileSize,
    fileLock,
    fileUnlock,
    fileCheckReservedLock,
    fileControl,
    fileSectorSize,
    fileDeviceCharacteristics,
    fileShmMap,
    fileShmLock,
    fileShmBarrier,
    fileShmUnmap,
    fileFetch,
    fileUnfetch,
};

int vfsOpen(sqlite3_vfs*, const char* name, sqlite3_file* file, int flags, int* outFlags) {
    File* f = of(file);
    // pMethods stays null until the end, so that on a failed open the engine does not call xClose
    // on this handle.
    f->base.pMethods = nullptr;
    f->system = reinterpret_cast<sqlite3_file*>(f + 1);
    f->pending = nullptr;
    f->from = 0;
    f->ahead = nullptr;
    f->aheadFrom = 0;
    f->size = -1;
    f->lock = SQLITE_LOCK_NONE;
    const int rc = systemVfs->xOpen(systemVfs, name, f->system, flags, outFlags);
    if (rc != SQLITE_OK || !f->system->pMethods)
        return rc;
    // Only database files and their journals are gathered. A failed allocation leaves the pointer
    // null, which turns gathering off for this handle.
    if ((flags & kGathered) != 0)
        f->pending = new (std::nothrow) std::vector<char>();
    // Only the main database file is read ahead; journals read through.
    if ((flags & SQLITE_OPEN_MAIN_DB) != 0)
        f->ahead = new (std::nothrow) std::vector<char>();
    f->base.pMethods = &kMethods;
    return SQLITE_OK;
}

// Everything except opening a file is passed to the system layer unchanged.
int vfsDelete(sqlite3_vfs*, const char* name, int syncDir) {
    return systemVfs->xDelete(systemVfs, name, syncDir);
}

int vfsAccess(sqlite3_vfs*, const char* name, int flags, int* out) {
    return systemVfs->xAccess(systemVfs, name, flags, out);
}

int vfsFullPathname(sqlite3_vfs*, const char* name, int size, char* out) {
    return systemVfs->xFullPathname(systemVfs, name, size, out);
}

void* vfsDlOpen(sqlite3_vfs*, const char* name) {
    return systemVfs->xDlOpen(systemVfs, name);
}

void vfsDlError(sqlite3_vfs*, int size, char* out) {
    systemVfs->xDlError(systemVfs, size, out);
}

void (*vfsDlSym(sqlite3_vfs*, void* handle, const char* symbol))(void) {
    return systemVfs->xDlSym(systemVfs, handle, symbol);
}

void vfsDlClose(sqlite3_vfs*, void* handle) {
    systemVfs->xDlClose(systemVfs, handle);
}

int vfsRandomness(sqlite3_vfs*, int size, char* out) {
    return systemVfs->xRandomness(systemVfs, size, out);
}

int vfsSleep(sqlite3_vfs*, int micros) {
    return systemVfs->xSleep(systemVfs, micros);
}

int vfsCurrentTime(sqlite3_vfs*, double* out) {
    return systemVfs->xCurrentTime(systemVfs, out);
}

int vfsGetLastError(sqlite3_vfs*, int size, char* out) {
    return systemVfs->xGetLastError ? systemVfs->xGetLastError(systemVfs, size, out) : 0;
}

int vfsCurrentTimeInt64(sqlite3_vfs*, sqlite3_int64* out) {
    if (systemVfs->iVersion >= 2 && systemVfs->xCurrentTimeInt64)
        return systemVfs->xCurrentTimeInt64(systemVfs, out);
    // Falls back to the day count from xCurrentTime, turned into milliseconds at 86400000 per day.
    double days = 0;
    const int rc = systemVfs->xCurrentTime(systemVfs, &days);
    *out = sqlite3_int64(days * 86400000.0);
    return rc;
}

// Static, so the structure registered with the engine stays valid for the whole run.
sqlite3_vfs gatheringVfs;

void install() {
    // Must come before sqlite3_vfs_find, which initializes the engine; configuration is only
    // accepted before that.
    sqlite3_config(SQLITE_CONFIG_MEMSTATUS, 0);
    systemVfs = sqlite3_vfs_find(nullptr);
    // Without a default file layer nothing is registered.
    if (!systemVfs)
        return;
    gatheringVfs = sqlite3_vfs{};
    gatheringVfs.iVersion = 2;
    // Makes the engine allocate room for our File and the system's handle after it, which vfsOpen
    // relies on.
    gatheringVfs.szOsFile = int(sizeof(File)) + systemVfs->szOsFile;
    gatheringVfs.mxPathname = systemVfs->mxPathname;
    gatheringVfs.zName = "quorvel";
    gatheringVfs.xOpen = vfsOpen;
    gatheringVfs.xDelete = vfsDelete;
    gatheringVfs.xAccess = vfsAccess;
    gatheringVfs.xFullPathname = vfsFullPathname;
    gatheringVfs.xDlOpen = vfsDlOpen;
    gatheringVfs.xDlError = vfsDlError;
    gatheringVfs.xDlSym = vfsDlSym;
    gatheringVfs.xDlClose = vfsDlClose;
    gatheringVfs.xRandomness = vfsRandomness;
    gatheringVfs.xSleep = vfsSleep;
    gatheringVfs.xCurrentTime = vfsCurrentTime;
    gatheringVfs.xGetLastError = vfsGetLastError;
    gatheringVfs.xCurrentTimeInt64 = vfsCurrentTimeInt64;
    // The 1 makes this layer the default, so connections that name no layer use it.
    sqlite3_vfs_register(&gatheringVfs, 1);
}

} // namespace

void prepareEngine() {
    static std::once_flag once;
    // call_once runs install exactly once even when several threads call this; later calls return
    // at once.
    std::call_once(once, install);
}

WriteCounts writeCounts() {
    // The three loads are separate, so while other threads write the counts are not one snapshot.
    return {given.load(), made.load(), reads.load()};
}

} // namespace quorvel::db::detail
