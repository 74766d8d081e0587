#pragma once

#include <cstdint>

namespace quorvel::db::detail {

// Prepares the engine once per process, before its first connection: no memory statistics
// (they cost a lock on every allocation) and the file layer below as the default.
//
// The file layer sits on the system's own and differs from it in one thing only: writes to a
// database file or its journals that follow one another in the file are gathered in memory and
// reach the system as one write. A transaction writes its journal a few bytes and one page at a
// time, and its pages mostly in a row, so a commit over several files makes thousands of system
// calls fewer. Whatever is gathered is written before anything that depends on it can happen:
// before a sync, a read, a size query, a truncation, a file control, an unlock and a close. So
// a synced file holds exactly what it would have held without the layer, and a crash before a
// sync loses no more than the system itself could have lost.
//
// Reads of a database file likewise come 64 KiB at a time, but only while this handle holds a
// lock under which no one else may write the file; what was read ahead is dropped at this
// handle's own writes and at every unlock.
void prepareEngine();

// Counts since the start of the process (for tests and benchmarks): the writes the layer was
// given, the system writes it made of them, and its reads ahead.
struct WriteCounts {
    std::int64_t given = 0;
    std::int64_t made = 0;
    std::int64_t readsAhead = 0;
};
WriteCounts writeCounts();

} // namespace quorvel::db::detail
