#pragma once

#include "platform/jet/DiskFile.h"

#include <QString>
#include <QStringList>

#include <memory>
#include <utility>
#include <vector>

// The journal of a disk: what lets a set of exchange files be put in place
// of the old ones all or nothing, in a folder that other runs of the program,
// on this machine or on another one sharing it, may write to or open too.
//
// A disk's journal is a hidden file of the folder named by the run's own
// random id, `.disco.<id>.diario`, locked by that run from before its first
// file is built to its end. It lists, by device and inode, the files the disk
// puts under each exchange file's name, and the hidden names of the old ones;
// it is renamed `.disco.<id>.hecho` when every name holds its new file, which
// is when the disk is whole. A journal left by a run that ended midway is
// settled by the next run in the folder: before its commit the old files go
// back, after it only the hidden names of the old ones go. Whoever acts on a
// journal holds its lock from its first look to its last step, so no two runs
// ever act on one journal, and every step acts on a name only while it holds
// the file the step expects (checked in the step itself, so that a file the
// user puts there meanwhile is never removed or replaced).
namespace quorvel::jet::disk {

// What a folder's journals hold once settled.
struct Settled {
    bool busy = false;    // another run, ours or another user's, holds one of them now
    bool pending = false; // a disk of ours could not be put back yet: its
                          // journal stays, and the next settling tries again
    // The hidden files, by their names in the folder, that no run of ours
    // will touch: those of journals nobody of ours may act on (written by
    // hand, damaged, of another kind), each journal first.
    QStringList untouched;
    // A whole disk whose files were changed since: its journal, then the old
    // files' hidden names, which nothing needs any more.
    QStringList changed;
    // What a whole disk left that could not be removed; it never stands in
    // the way of a new disk, and the next settling tries again.
    QStringList stuck;
    // Another user's journals, each first, with the hidden files of their
    // runs: that user's, never acted on from here.
    QStringList others;
    // Those of them this user cannot even read: whether a run of that user is
    // at work on the folder cannot be known, so no disk goes in beside them.
    QStringList unchecked;
    // Files under a disk's hidden names that the disk did not put there (a
    // link, a pipe, another file): left as they are.
    QStringList strays;
};

// Settles the journals of the disks that ended in `folder`, all but that of
// run `own`: each is acted on only when it is a regular file of the user the
// program runs as, no other run holds it, and its text is whole; then only on
// the very files its disk put there. Does what it can and leaves the rest.
// Another user's journal is only looked at: read-only, never locked.
Settled settle(const QString& folder, const QString& own = {});

// For the hidden name of a disk's file (".VLQFA-1.mdb.<id>.tmp"), the path of
// the exchange file it stands beside; for an exchange file, itself; else empty.
QString exchangeFileOf(const QString& path);

// The journal of one disk being written in one folder.
class Journal {
public:
    Journal() = default;
    ~Journal(); // as end(false)
    Journal(const Journal&) = delete;
    Journal& operator=(const Journal&) = delete;

    // Begins the journal of a new disk in `folder`, locked until the disk
    // ends. 0; EBUSY when an opening of the folder took it away while it was
    // being made, or a run of another user is writing a disk there; EACCES
    // when another user's journals there cannot be read (unchecked() names
    // them); ENOLCK when the folder's file system takes no locks (no disk can
    // be written safely there); or the system's error.
    int begin(const QString& folder);
    bool isOpen() const { return file_ != nullptr; }
    // The journals of other users that the last begin() could not read.
    const QStringList& unchecked() const { return unchecked_; }
    // A hidden name of this disk beside the file `path`: for the new file
    // while it is built ("tmp"), the old one while it is replaced ("ant"),
    // its copy while it is made ("cop").
    QString hidden(const QString& path, const QString& use) const;
    // Ends a disk that put nothing in place. Its journal goes when `clean`
    // (no file it built is left); otherwise it stays, and the next settling
    // removes what is left.
    void end(bool clean);

    // What place() did.
    struct Placed {
        enum class Outcome {
            Whole,     // every name holds its new file
            Busy,      // another run acts on a journal of the folder: nothing done
            Pending,   // an older disk there could not be put back yet: nothing done
            Unchecked, // another user's journals there cannot be read (`unchecked`): nothing done
            Failed,    // a step failed (path, error) and what it did was undone
        };
        enum class Names {
            Old,        // every name holds its old file again
            WillReturn, // not all: the journal left puts them back later
            Lost,       // not all, and nothing left will
        };
        Outcome outcome = Outcome::Whole;
        QString path;
        int error = 0;
        Names names = Names::Old;
        QStringList unchecked;
    };
    // Puts each built file (its hidden name, its name) in place of the old
    // one; the files are in the journal's folder. The folder's other journals
    // are settled first, so that none of them is ever put back over this
    // disk. Every name holds a whole file, the old one or the new one, at
    // every moment. The journal is ended whatever the outcome, and no built
    // file is left under its hidden name.
    Placed place(const std::vector<std::pair<QString, QString>>& files);

private:
    // Writes the journal's text whole under a name of its own, locked, and
    // renames it over the journal: a run killed meanwhile leaves the old
    // journal or the new one, never a torn one. `named`: the rename was done.
    int write(const QByteArray& text, bool& named);
    QString path(const char* state) const;

    std::unique_ptr<File> file_;
    QStringList unchecked_;
    QString folder_;
    QString id_;
};

} // namespace quorvel::jet::disk
