#include "platform/jet/DiskJournal.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QSet>

#include <cerrno>
#include <fcntl.h>
#include <optional>
#include <sys/stat.h>
#include <unistd.h>

namespace quorvel::jet::disk {

namespace {

// A run's own id: in the name of its journal and of every hidden file of its
// disk, so that no other run, now or later, here or on another machine
// sharing the folder, takes the same names (a process number is soon reused).
QString NewId() {
    return QString::number(QRandomGenerator::system()->generate64(), 16)
        .rightJustified(16, QLatin1Char('0'));
}

// The names a disk leaves in a folder. A journal of any id (one of another
// kind is looked at, never acted on), its three states: "nuevo" while its
// text is written, "diario" while the disk is built and put in place, "hecho"
// once the disk is whole.
const QRegularExpression& JournalName() {
    static const QRegularExpression re(QStringLiteral("^\\.disco\\.(.+)\\.(nuevo|diario|hecho)$"));
    return re;
}
bool IsOwnId(const QString& id) {
    static const QRegularExpression re(QStringLiteral("^[0-9a-f]{16}$"));
    return re.match(id).hasMatch();
}
// The hidden names beside an exchange file: the new file while it is built,
// the old one while it is replaced, its copy while it is made.
const QRegularExpression& HiddenName() {
    static const QRegularExpression re(
        QStringLiteral("^\\.(VLQF\\w+-\\d+\\.mdb)\\.(.+)\\.(tmp|ant|cop)$"));
    return re;
}
const QRegularExpression& ExchangeName() {
    static const QRegularExpression re(QStringLiteral("^VLQF\\w+-\\d+\\.mdb$"));
    return re;
}

QString JournalPath(const QString& folder, const QString& id, const char* state) {
    return folder + QStringLiteral("/.disco.%1.%2").arg(id, QLatin1String(state));
}

// Each number in 16 hexadecimal digits: a journal's length does not depend on them.
QByteArray Text(const Identity& i) {
    if (!i.exists)
        return {};
    QByteArray text;
    for (const qint64 n : {i.device, i.inode, i.size, i.seconds, i.nanoseconds})
        text += (text.isEmpty() ? "" : ",") +
                QByteArray::number(quint64(n), 16).rightJustified(16, '0');
    return text;
}

bool ReadIdentity(const QByteArray& text, Identity& i) {
    i = {};
    if (text.isEmpty())
        return true;
    const QList<QByteArray> fields = text.split(',');
    if (fields.size() != 5)
        return false;
    qint64* const into[] = {&i.device, &i.inode, &i.size, &i.seconds, &i.nanoseconds};
    for (qsizetype k = 0; k < fields.size(); ++k) {
        bool ok = false;
        *into[k] = qint64(fields[k].toULongLong(&ok, 16));
        if (!ok || fields[k].size() != 16)
            return false;
    }
    i.exists = true;
    return true;
}

// One file of a disk being put in place: its name, the old file's hidden
// name (empty when the name was free), the new file's hidden name, and which
// files the disk put under them: the new one, the old one, and the old one's
// second name or copy.
struct Entry {
    QString target;
    QString aside;
    QString temporary;
    Identity fresh;
    Identity old;
    Identity copy;
};

// The journal's text: a first line that says what it is, the run's id, one
// line per file, and a last line with the SHA-256 of all before it, so that a
// journal cut short, changed or written by hand is known for what it is.
const QByteArray kHeader = QByteArrayLiteral("QUORVEL DISCO 1\n");
const QByteArray kSum = QByteArrayLiteral("sha256 ");
constexpr qint64 kMaxJournal = 1 << 20;

QByteArray JournalText(const QString& id, const std::vector<Entry>& entries) {
    QByteArray text = kHeader + id.toLatin1() + '\n';
    for (const Entry& e : entries)
        text += QFileInfo(e.target).fileName().toUtf8() + '\t' +
                (e.aside.isEmpty() ? QByteArray() : QFileInfo(e.aside).fileName().toUtf8()) + '\t' +
                QFileInfo(e.temporary).fileName().toUtf8() + '\t' + Text(e.fresh) + '\t' +
                Text(e.old) + '\t' + Text(e.copy) + '\n';
    return text + kSum + QCryptographicHash::hash(text, QCryptographicHash::Sha256).toHex() + '\n';
}

// The entries of a journal of run `id` in `folder` as this program writes
// it, whole; nothing for any other text. Every hidden name it lists is the
// one of its own id beside an exchange file of the folder.
std::optional<std::vector<Entry>> ReadJournal(const QByteArray& text, const QString& folder,
                                              const QString& id) {
    if (!text.endsWith('\n') || text.size() < 2)
        return std::nullopt;
    const qsizetype last = text.lastIndexOf('\n', text.size() - 2) + 1;
    const QByteArray body = text.left(last);
    if (last == 0 ||
        text.mid(last) !=
            kSum + QCryptographicHash::hash(body, QCryptographicHash::Sha256).toHex() + '\n')
        return std::nullopt;
    const QList<QByteArray> lines = body.chopped(1).split('\n');
    if (lines.size() < 2 || lines[0] + '\n' != kHeader || lines[1] != id.toLatin1())
        return std::nullopt;
    const QString base = folder + QLatin1Char('/');
    std::vector<Entry> entries;
    QSet<QString> seen;
    for (qsizetype i = 2; i < lines.size(); ++i) {
        const QList<QByteArray> fields = lines[i].split('\t');
        if (fields.size() != 6)
            return std::nullopt;
        const QString target = QString::fromUtf8(fields[0]);
        const QString aside = QString::fromUtf8(fields[1]);
        const QString hidden = QStringLiteral(".%1.%2.").arg(target, id);
        Entry e{base + target,
                aside.isEmpty() ? QString() : base + aside,
                base + QString::fromUtf8(fields[2]),
                {},
                {},
                {}};
        if (!ExchangeName().match(target).hasMatch() || seen.contains(target) ||
            fields[2] != (hidden + QStringLiteral("tmp")).toUtf8() ||
            (!aside.isEmpty() && aside != hidden + QStringLiteral("ant")) ||
            !ReadIdentity(fields[3], e.fresh) || !ReadIdentity(fields[4], e.old) ||
            !ReadIdentity(fields[5], e.copy) || !e.fresh.exists ||
            aside.isEmpty() == e.old.exists || e.old.exists != e.copy.exists)
            return std::nullopt;
        seen.insert(target);
        entries.push_back(std::move(e));
    }
    return entries;
}

// One step on a folder: a file renamed over a name, or removed; done only if
// `from` holds the file `was` and `to` the file `over` (nothing, when `over`
// does not exist), checked as part of the step itself.
struct Action {
    QString from;
    Identity was;
    QString to = {}; // empty: `from` is removed
    Identity over = {};
    // Where a removed file is checked before it goes: a hidden name of the
    // disk's own; empty for a fresh one of this step's.
    QString away = {};
};

// A fresh hidden name beside `path` that only this step uses.
QString Away(const QString& path) {
    const QFileInfo f(path);
    const QString name = f.fileName();
    return f.path() +
           (name.startsWith(QLatin1Char('.')) ? QStringLiteral("/") : QStringLiteral("/.")) + name +
           QLatin1Char('.') + NewId() + QStringLiteral(".rev");
}

// How the steps went: all done; one failed; or one found its name holding a
// file other than the one it expects (a user's, put there since it was planned).
enum class Ran { Done, Failed, Changed };

// Runs the steps in order, stopping at the first that did not go (the rest is
// left for the next time). A file a step had to leave under a hidden name of
// its own, because a new file took its name meanwhile, is added to `left`.
Ran Run(const std::vector<Action>& actions, QStringList& left) {
    for (const Action& a : actions) {
        QString kept;
        const int e = a.to.isEmpty() ? removeChecked(a.from, a.was,
                                                     a.away.isEmpty() ? Away(a.from) : a.away, kept)
                                     : renameChecked(a.from, a.was, a.to, a.over, kept);
        if (!kept.isEmpty())
            left << QFileInfo(kept).fileName();
        if (e != 0)
            return e == kOtherFile ? Ran::Changed : Ran::Failed;
    }
    return Ran::Done;
}

// Whether every step went; when not, the journal stays for the next settling.
bool Run(const std::vector<Action>& actions) {
    QStringList left;
    return Run(actions, left) == Ran::Done;
}

// The steps that put back what a journal's disk changed, judged by the files
// under its names: each old file back to its name, each name that was free
// freed again, each hidden file of the disk gone; every step on a file that
// disk put there. Nothing when a name holds a file the disk did not put there
// and its old file cannot go back without replacing it.
std::optional<std::vector<Action>> UndoPlan(const std::vector<Entry>& entries) {
    std::vector<Action> actions;
    for (const Entry& e : entries) {
        const Identity now = identityOf(e.target);
        const Identity aside = e.aside.isEmpty() ? Identity() : identityOf(e.aside);
        if (now == e.fresh) {
            // The new file took the name. It leaves a name that was free
            // through its own hidden one, where it is checked before it goes.
            if (e.aside.isEmpty())
                actions.push_back({e.target, e.fresh, {}, {}, e.temporary});
            else if (aside == e.copy)
                actions.push_back({e.aside, e.copy, e.target, e.fresh});
            else
                return std::nullopt;
        } else if (!e.aside.isEmpty()) {
            // The old file is in place (or its copy, put back already); its
            // hidden second name or copy just goes.
            if (now != e.old && now != e.copy)
                return std::nullopt;
            if (aside.exists && aside == e.copy && now == e.old)
                actions.push_back({e.aside, e.copy});
            // Cut short right after the old file was swapped back in.
            else if (aside == e.fresh)
                actions.push_back({e.aside, e.fresh});
        }
        if (identityOf(e.temporary) == e.fresh)
            actions.push_back({e.temporary, e.fresh});
    }
    return actions;
}

// Whether every name of a disk holds its old file again, or nothing where it was free.
bool OldNames(const std::vector<Entry>& entries) {
    for (const Entry& e : entries) {
        const Identity now = identityOf(e.target);
        if (now == e.fresh || (!e.aside.isEmpty() && now != e.old && now != e.copy))
            return false;
    }
    return true;
}

// A whole disk: the hidden names of the old files go where the name still
// holds the disk's new file. Never a step on an exchange file's name: the
// old files' hidden names beside what the user changed since are left, in
// `left`, and what the disk did not put under its hidden names, in `strays`.
std::vector<Action> FinishPlan(const std::vector<Entry>& entries, QStringList& left,
                               QStringList& strays) {
    std::vector<Action> actions;
    for (const Entry& e : entries) {
        if (!e.aside.isEmpty()) {
            const Identity aside = identityOf(e.aside);
            if (aside.exists && aside == e.copy && identityOf(e.target) == e.fresh)
                actions.push_back({e.aside, e.copy});
            else if (aside.exists && aside == e.copy)
                left << QFileInfo(e.aside).fileName();
            else if (aside.exists)
                strays << QFileInfo(e.aside).fileName();
        }
        // Every new file took its name: one under its hidden name now is none of the disk's.
        if (identityOf(e.temporary).exists)
            strays << QFileInfo(e.temporary).fileName();
    }
    return actions;
}

// Whether two files hold the same bytes.
bool SameContents(const QString& a, const QString& b) {
    QFile fa(a), fb(b);
    if (!fa.open(QIODevice::ReadOnly) || !fb.open(QIODevice::ReadOnly) || fa.size() != fb.size())
        return false;
    while (!fa.atEnd()) {
        const QByteArray pa = fa.read(1 << 16);
        if (pa.isEmpty() || pa != fb.read(pa.size()))
            return false;
    }
    return true;
}

// Whether `path` can be a file a disk put under one of its hidden names: a
// regular file, and a new one (`tmp`) only of the user the program runs as
// (an old file's second name or copy keeps the old file's owner).
bool DiskFileKind(const QString& path, bool fresh) {
    struct stat st {};
    return ::lstat(QFile::encodeName(path).constData(), &st) == 0 && S_ISREG(st.st_mode) &&
           (!fresh || st.st_uid == ::geteuid());
}

// A journal whose disk was still being built: no name had changed, so its
// new files and the second names or copies of old files still in place go.
// A link, a pipe or another user's new file under one of its names is none
// of them: it stays.
std::optional<std::vector<Action>> BuildPlan(const QDir& dir, const QString& id,
                                             const QStringList& names) {
    std::vector<Action> actions;
    for (const QString& name : names) {
        const auto m = HiddenName().match(name);
        if (!m.hasMatch() || m.captured(2) != id)
            continue;
        const QString path = dir.filePath(name);
        if (!DiskFileKind(path, m.captured(3) == u"tmp"))
            continue;
        const Identity now = identityOf(path);
        if (m.captured(3) == u"ant") {
            const QString target = dir.filePath(m.captured(1));
            if (now != identityOf(target) && !SameContents(path, target))
                return std::nullopt;
        }
        actions.push_back({path, now});
    }
    return actions;
}

// The hidden names of run `id` in a folder holding `names`.
QStringList HiddenOf(const QString& id, const QStringList& names) {
    QStringList hidden;
    for (const QString& name : names)
        if (const auto m = HiddenName().match(name); m.hasMatch() && m.captured(2) == id)
            hidden << name;
    return hidden;
}

// The first bytes of a regular file, whoever's it is, read without waiting
// (a pipe or a device planted under a journal's name is not read).
QByteArray Peek(const QString& path) {
    const int fd =
        ::open(QFile::encodeName(path).constData(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0)
        return {};
    QByteArray bytes;
    struct stat st {};
    if (::fstat(fd, &st) == 0 && S_ISREG(st.st_mode)) {
        bytes.resize(4096);
        const ssize_t n = ::read(fd, bytes.data(), size_t(bytes.size()));
        bytes.resize(n > 0 ? qsizetype(n) : 0);
    }
    ::close(fd);
    return bytes;
}

// What this user can tell of another user's file under a journal's name.
enum class Look {
    NotOther,   // none, or not another user's regular file
    Free,       // no run holds it
    Held,       // a run of that user holds it: its disk is being written
    Unreadable, // it cannot be opened for reading, or its lock cannot be looked at
};

// Looks at another user's journal without taking its lock or writing
// anything: a read-only open that neither follows a link nor waits, and a
// question to the file system about the lock its run would hold.
Look LookAtOther(const QString& path) {
    const QByteArray name = QFile::encodeName(path);
    struct stat st {};
    if (::lstat(name.constData(), &st) != 0 || !S_ISREG(st.st_mode) || st.st_uid == ::geteuid())
        return Look::NotOther;
    int fd = -1;
    do
        fd = ::open(name.constData(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    while (fd < 0 && errno == EINTR);
    if (fd < 0)
        return errno == ENOENT ? Look::NotOther : Look::Unreadable;
    Look look = Look::Unreadable;
    struct stat opened {};
    if (::fstat(fd, &opened) != 0) {
        look = Look::Unreadable;
    } else if (!S_ISREG(opened.st_mode) || opened.st_uid == ::geteuid()) {
        look = Look::NotOther; // another file took the name meanwhile
    } else {
        struct flock l {};
        l.l_type = F_WRLCK;
        l.l_whence = SEEK_SET;
        if (::fcntl(fd, F_OFD_GETLK, &l) == 0)
            look = l.l_type == F_UNLCK ? Look::Free : Look::Held;
    }
    ::close(fd);
    return look;
}

// Another user's journals in a folder: whether a run of that user holds one
// now, and those that cannot be read.
struct OtherUsers {
    bool held = false;
    QStringList unchecked;
};
OtherUsers LookAtOthers(const QString& folder) {
    OtherUsers others;
    const QDir dir(folder);
    for (const QString& name :
         dir.entryList(QDir::Files | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot)) {
        if (!JournalName().match(name).hasMatch())
            continue;
        const Look look = LookAtOther(dir.filePath(name));
        others.held |= look == Look::Held;
        if (look == Look::Unreadable)
            others.unchecked << name;
    }
    return others;
}

// The journal of one run in a folder, in each of the states it stands in
// (at most "nuevo" beside "diario" while its text is rewritten), each open
// and locked by this settling.
struct Held {
    enum class State { Gone, Busy, Foreign, Held } state = State::Gone;
    std::unique_ptr<File> files[3]; // hecho, diario, nuevo; null where absent
};
const char* const kStates[3] = {"hecho", "diario", "nuevo"};

// Takes the journal of run `id`: each of its files opened and locked, and
// known, once locked, to be still the one under its name, with no other
// state of it come or gone meanwhile. Held files are the proof that no other
// run acts on the journal until they are closed.
Held Take(const QString& folder, const QString& id) {
    for (int attempt = 0; attempt < 4; ++attempt) {
        Held held;
        bool present[3] = {};
        bool any = false;
        for (int s = 0; s < 3; ++s)
            any |= present[s] = identityOf(JournalPath(folder, id, kStates[s])).exists;
        if (!any)
            return held;
        bool again = false;
        for (int s = 0; s < 3 && !again; ++s) {
            if (!present[s])
                continue;
            auto file = std::make_unique<File>();
            int e = file->openExisting(JournalPath(folder, id, kStates[s]));
            if (e == ENOENT) {
                again = true;
                break;
            }
            if (e == 0)
                e = file->lock();
            if (e == EBUSY) {
                held.state = Held::State::Busy;
                return held;
            }
            if (e != 0) {
                held.state = Held::State::Foreign;
                return held;
            }
            held.files[s] = std::move(file);
        }
        for (int s = 0; s < 3 && !again; ++s) {
            const Identity now = identityOf(JournalPath(folder, id, kStates[s]));
            again = held.files[s] ? now != held.files[s]->identity() : now.exists;
        }
        if (!again) {
            held.state = Held::State::Held;
            return held;
        }
    }
    // Its files kept changing under this settling: another run is at work on it.
    Held busy;
    busy.state = Held::State::Busy;
    return busy;
}

// Acts on the journal of run `id` of a folder holding `names`.
void SettleOne(const QDir& dir, const QString& id, const QStringList& names, Settled& settled,
               bool& changed) {
    const QString folder = dir.path();
    QStringList journal; // its names in the folder
    for (const char* state : kStates)
        if (names.contains(QFileInfo(JournalPath(folder, id, state)).fileName()))
            journal << QFileInfo(JournalPath(folder, id, state)).fileName();
    const bool onlyBegun = journal.size() == 1 && journal.front().endsWith(u".nuevo");
    const auto untouched = [&](const QStringList& left) {
        settled.untouched << left;
        settled.untouched.removeDuplicates();
    };
    // What names a journal nobody of ours may act on: its own names, and the
    // hidden names of its run, by the id in its name and the one in its text.
    const auto ofRun = [&] {
        QStringList left = journal + HiddenOf(id, names);
        for (const QString& name : journal) {
            const QList<QByteArray> lines = Peek(dir.filePath(name)).split('\n');
            if (lines.size() > 1 && IsOwnId(QString::fromLatin1(lines[1])))
                left << HiddenOf(QString::fromLatin1(lines[1]), names);
        }
        return left;
    };
    // A step found its name holding a file other than the one it expects,
    // put there while this settling looked: that file stays, and so do the
    // journal and what its run left, named as when the name changed before.
    const auto changedMeanwhile = [&](const QStringList& kept) {
        const QStringList now =
            dir.entryList(QDir::Files | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
        QStringList left;
        for (const QString& name : journal)
            if (now.contains(name))
                left << name;
        untouched(left + HiddenOf(id, now) + kept);
    };

    const auto foreign = [&] { untouched(ofRun()); };

    // Another user's journal is only looked at. While a run of that user
    // holds it, that user's disk is being written here.
    bool other = false, unknown = false;
    for (const QString& name : std::as_const(journal)) {
        const Look look = LookAtOther(dir.filePath(name));
        other |= look != Look::NotOther;
        unknown |= look == Look::Held || look == Look::Unreadable;
        if (look == Look::Held)
            settled.busy = true;
        else if (look == Look::Unreadable)
            settled.unchecked << name;
    }
    if (other) {
        // A disk of that user's only begun, which no run holds, has nothing to name.
        if (!onlyBegun || unknown)
            settled.others << ofRun();
        return;
    }

    if (!IsOwnId(id)) {
        // A journal of another kind: never ours to act on.
        if (!onlyBegun)
            foreign();
        return;
    }
    Held held = Take(folder, id);
    switch (held.state) {
    case Held::State::Gone:
        return;
    case Held::State::Busy:
        settled.busy = true;
        return;
    case Held::State::Foreign:
        // Not a file we may open (a link, a pipe, or another user's file
        // put there meanwhile): what only begun stays unsaid.
        if (!onlyBegun)
            foreign();
        return;
    case Held::State::Held:
        break;
    }
    File* const done = held.files[0].get();
    File* const open = held.files[1].get();
    File* const begun = held.files[2].get();
    QByteArray text;

    if (done) {
        // The disk was whole: only what is left of it goes.
        std::optional<std::vector<Entry>> entries;
        if (!open && !begun && done->readAll(kMaxJournal, text) == 0)
            entries = ReadJournal(text, folder, id);
        if (!entries) {
            foreign();
            return;
        }
        // What a whole disk left never stands in the way of another disk:
        // what cannot be removed is told, and tried again the next time.
        const QString name = QFileInfo(done->path()).fileName();
        QStringList left, strays;
        const std::vector<Action> actions = FinishPlan(*entries, left, strays);
        QStringList stuck;
        for (const Action& a : actions) {
            changed = true;
            // One by one: an old file's hidden name that cannot go keeps no other.
            // A file put at one while this settling looked is none of the
            // disk's: it stays, named with what others planted there.
            QStringList kept;
            const Ran ran = Run({a}, kept);
            if (ran == Ran::Changed)
                strays << QFileInfo(a.from).fileName() << kept;
            else if (ran == Ran::Failed)
                stuck << QFileInfo(a.from).fileName();
        }
        settled.strays << strays;
        if (!left.isEmpty())
            // The user changed the disk's files since: what they left stays, told.
            settled.changed << name << left;
        settled.stuck << stuck;
        if (!left.isEmpty() || !stuck.isEmpty())
            return;
        if ((!actions.empty() && syncFolder(folder) != 0) || remove(done->path()) != 0) {
            settled.stuck << name;
            return;
        }
        changed = true;
        return;
    }

    if (!open) {
        // A journal killed before it was first written whole: nothing was built yet.
        if (begun->readAll(kMaxJournal, text) != 0 || !JournalText(id, {}).startsWith(text)) {
            foreign();
            return;
        }
        if (remove(begun->path()) == 0)
            changed = true;
        return;
    }

    std::optional<std::vector<Entry>> entries;
    if (open->readAll(kMaxJournal, text) == 0)
        entries = ReadJournal(text, folder, id);
    std::optional<std::vector<Action>> actions;
    if (entries && entries->empty())
        actions = BuildPlan(dir, id, names);
    else if (entries)
        // A disk cut short, or one whose undo was cut short.
        actions = UndoPlan(*entries);
    if (!actions) {
        foreign();
        return;
    }
    // A new text of the journal that never took its name goes first: the
    // journal it was to replace is the one that tells what the disk did.
    if (begun)
        actions->push_back({begun->path(), begun->identity()});
    if (!actions->empty())
        changed = true;
    QStringList kept;
    const Ran ran = Run(*actions, kept);
    if (ran == Ran::Changed) {
        changedMeanwhile(kept);
        return;
    }
    if (ran == Ran::Failed || syncFolder(folder) != 0 || remove(open->path()) != 0) {
        settled.pending = true;
        return;
    }
    changed = true;
    // What is left under the disk's hidden names is none of its own: told, untouched.
    settled.strays << HiddenOf(
        id, dir.entryList(QDir::Files | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot));
}

} // namespace

Settled settle(const QString& folder, const QString& own) {
    Settled settled;
    const QFileInfo info(folder.trimmed());
    if (folder.trimmed().isEmpty() || info.isRelative() || !info.isDir())
        return settled;
    const QDir dir(info.absoluteFilePath());
    const QStringList names =
        dir.entryList(QDir::Files | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    QStringList ids;
    for (const QString& name : names)
        if (const auto m = JournalName().match(name);
            m.hasMatch() && m.captured(1) != own && !ids.contains(m.captured(1)))
            ids << m.captured(1);
    bool changed = false;
    for (const QString& id : std::as_const(ids))
        SettleOne(dir, id, names, settled, changed);
    if (changed)
        syncFolder(dir.path());
    for (QStringList* list : {&settled.untouched, &settled.changed, &settled.stuck, &settled.others,
                              &settled.unchecked, &settled.strays})
        list->removeDuplicates();
    return settled;
}

QString exchangeFileOf(const QString& path) {
    const QFileInfo f(path);
    if (const auto m = HiddenName().match(f.fileName()); m.hasMatch())
        return f.absolutePath() + QLatin1Char('/') + m.captured(1);
    if (ExchangeName().match(f.fileName()).hasMatch())
        return path;
    return {};
}

Journal::~Journal() {
    end(false);
}

QString Journal::path(const char* state) const {
    return JournalPath(folder_, id_, state);
}

QString Journal::hidden(const QString& path, const QString& use) const {
    const QFileInfo target(path);
    return target.absolutePath() + QStringLiteral("/.") + target.fileName() +
           QStringLiteral(".%1.%2").arg(id_, use);
}

int Journal::write(const QByteArray& text, bool& named) {
    named = false;
    const QString begun = path("nuevo");
    auto file = std::make_unique<File>();
    if (const int e = file->create(begun))
        return e;
    int e = file->lock();
    // Between its making and its lock, an opening of the folder may have
    // taken it for one left by a killed run: then that opening removes it.
    if (e == 0 && identityOf(begun) != file->identity())
        e = EBUSY;
    if (e == EBUSY)
        return e;
    if (e == 0)
        e = file->write(0, text.constData(), text.size());
    if (e == 0)
        e = file->sync();
    if (e == 0)
        e = rename(begun, path("diario"));
    if (e != 0) {
        remove(begun);
        return e;
    }
    named = true;
    // The old text's lock goes with its file, which no name holds any more.
    file_ = std::move(file);
    return syncFolder(folder_);
}

int Journal::begin(const QString& folder) {
    end(false);
    unchecked_.clear();
    folder_ = folder;
    id_ = NewId();
    bool named = false;
    int e = write(JournalText(id_, {}), named);
    // Beside another user's disk being written no disk is begun; place()
    // looks again right before the first name changes.
    if (e == 0) {
        const OtherUsers others = LookAtOthers(folder_);
        unchecked_ = others.unchecked;
        e = others.held ? EBUSY : !unchecked_.isEmpty() ? EACCES : 0;
    }
    if (e != 0) {
        if (named)
            remove(path("diario"));
        file_.reset();
        id_.clear();
    }
    return e;
}

void Journal::end(bool clean) {
    if (file_ && clean && remove(path("diario")) == 0)
        syncFolder(folder_);
    file_.reset();
    id_.clear();
}

Journal::Placed Journal::place(const std::vector<std::pair<QString, QString>>& files) {
    Placed placed;
    std::vector<Entry> entries;
    for (const auto& [temporary, target] : files)
        entries.push_back({target, QString(), temporary, identityOf(temporary), {}, {}});
    // No disk left before this one may be put back over it later: the
    // folder's journals are settled first, or the disk is refused.
    // Another user's disk is refused here too, right before the first name
    // changes: this journal is held from begin() on, so a run of that user
    // that begins later finds it the same way.
    const Settled before = settle(folder_, id_);
    if (before.busy || before.pending || !before.unchecked.isEmpty()) {
        bool clean = true;
        for (const Entry& e : entries)
            if (remove(e.temporary) != 0)
                clean = false;
        end(clean);
        placed.outcome = before.busy                   ? Placed::Outcome::Busy
                         : !before.unchecked.isEmpty() ? Placed::Outcome::Unchecked
                                                       : Placed::Outcome::Pending;
        placed.unchecked = before.unchecked;
        return placed;
    }
    const auto step = [&](const QString& at, int e) {
        if (e != 0 && placed.error == 0) {
            placed.path = at;
            placed.error = e;
        }
        return placed.error == 0;
    };
    for (Entry& e : entries) {
        const Identity now = identityOf(e.target);
        if (!now.exists)
            continue;
        // A folder in the file's place is not an old file to replace.
        if (QFileInfo(e.target).isDir()) {
            step(e.target, EISDIR);
            break;
        }
        e.aside = hidden(e.target, QStringLiteral("ant"));
        e.old = now;
        // A file at a hidden name of this run is none of its own: it stays.
        if (identityOf(e.aside).exists) {
            step(e.aside, EEXIST);
            break;
        }
    }
    // Each old file gets a second, hidden name (or a complete copy, where
    // the file system gives no second names).
    for (Entry& e : entries) {
        if (placed.error != 0)
            break;
        if (e.aside.isEmpty())
            continue;
        int r = link(e.target, e.aside);
        if (r == EPERM || r == ENOTSUP || r == EOPNOTSUPP || r == EMLINK || r == ENOSYS) {
            const QString copied = hidden(e.target, QStringLiteral("cop"));
            r = identityOf(copied).exists ? EEXIST : copy(e.target, copied);
            if (r == 0)
                r = rename(copied, e.aside);
            if (r != 0 && r != EEXIST)
                remove(copied);
        }
        if (step(e.aside, r))
            e.copy = identityOf(e.aside);
    }
    // The journal lists the files by their device and inode; then each new
    // file is renamed over its name; the disk is whole when its journal is
    // renamed "hecho" and that name is on the disk.
    bool listed = false;
    if (placed.error == 0) {
        int e = write(JournalText(id_, entries), listed);
        step(listed ? folder_ : path("diario"), e);
    }
    for (const Entry& e : entries)
        if (!step(e.target, placed.error == 0 ? rename(e.temporary, e.target) : 0))
            break;
    if (placed.error == 0)
        step(folder_, syncFolder(folder_));
    const QString done = path("hecho");
    bool committed = false;
    if (placed.error == 0)
        committed = step(path("diario"), rename(path("diario"), done));
    if (placed.error == 0 && step(folder_, syncFolder(folder_))) {
        // Whole. What fails from here on is left to the next settling, which
        // only finishes it.
        bool clean = true;
        for (const Entry& e : entries)
            if (!e.aside.isEmpty() && !Run({{e.aside, e.copy}}))
                clean = false;
        if (clean && remove(done) == 0)
            syncFolder(folder_);
        file_.reset();
        id_.clear();
        return placed;
    }
    // Back as it was: the old files return to their names, the new ones go.
    // A journal that says the disk is whole says otherwise first.
    QString journal = path("diario");
    bool willReturn = listed;
    if (committed && rename(done, journal) != 0) {
        journal = done;
        willReturn = false;
    }
    bool names = true, clean = true;
    if (listed) {
        const auto actions = UndoPlan(entries);
        clean = actions && Run(*actions);
        names = OldNames(entries);
    } else {
        // Before the journal lists them no name has changed: only this disk's
        // hidden files go.
        for (const Entry& e : entries)
            if ((e.copy.exists && !Run({{e.aside, e.copy}})) || remove(e.temporary) != 0)
                clean = false;
    }
    syncFolder(folder_);
    // Until every hidden file is gone, the journal tells the next settling what to do.
    if (clean && remove(journal) == 0)
        syncFolder(folder_);
    file_.reset();
    id_.clear();
    placed.outcome = Placed::Outcome::Failed;
    placed.names = names        ? Placed::Names::Old
                   : willReturn ? Placed::Names::WillReturn
                                : Placed::Names::Lost;
    return placed;
}

} // namespace quorvel::jet::disk
