#pragma once

#include "platform/jet/JetTypes.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

namespace quorvel::jet {

namespace detail {
class Jet3File;
}

// Reads a Jet 3.0 database. Every check runs against the bytes read, so a
// damaged, truncated or foreign file is a JetError, never a crash or a hang.
// A file whose structures disagree is refused rather than read with changed
// rows: when it is opened, every table of the catalog must be the one found
// at its definition page (of its kind, with usage maps, index pages and data
// pages that are its own and name it), every page a table's usage map names
// must be one of that table's data pages, and the rows found must be as many
// as its definition counts; when a table is read, column descriptors, row
// offsets and long-value lengths must agree with themselves.
class Jet3Reader {
public:
    // Opens the file at `path` and checks `password` against the one held in
    // its header (exact, case-sensitive). Throws JetError.
    Jet3Reader(const QString& path, const QString& password);
    // The same over a file image already in memory; `origin` names it in messages.
    static Jet3Reader fromImage(QByteArray image, const QString& password,
                                const QString& origin = {});

    ~Jet3Reader();
    Jet3Reader(Jet3Reader&&) noexcept;
    Jet3Reader& operator=(Jet3Reader&&) noexcept;

    // User tables in catalog order.
    QStringList tableNames() const;
    // The table's columns (in column order) and rows; the name is matched
    // without regard to case, as the engine does. Throws JetError.
    Table readTable(const QString& name) const;

    // Every row of the table whose definition starts at `tablePage`, each with
    // its row pointer (page << 8 | row). System tables included.
    std::vector<std::pair<std::uint32_t, std::vector<Value>>> rowsAt(std::uint32_t tablePage) const;

private:
    explicit Jet3Reader(std::unique_ptr<detail::Jet3File> file);
    std::unique_ptr<detail::Jet3File> m_file;
};

} // namespace quorvel::jet
