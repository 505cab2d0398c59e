#pragma once

#include <QByteArray>
#include <QString>

#include <cstdint>
#include <set>
#include <utility>

namespace moravel {

// Folders known by device and inode, whatever path leads to them: a link, a bind mount or ".."
// steps cannot make one folder pass for another.
class FolderSet {
public:
    // Adds the folder at `path` (the deepest folder of it that exists, when the rest does not
    // exist yet) and every folder above it up to the root, walking "..".
    void addWithParents(const QString& path);
    // Whether the entry at `path` (a link is not followed) is one of the folders.
    bool contains(const QByteArray& path) const;
    bool contains(std::uint64_t device, std::uint64_t inode) const {
        return m_ids.count({device, inode}) > 0;
    }
    bool isEmpty() const { return m_ids.empty(); }

private:
    std::set<std::pair<std::uint64_t, std::uint64_t>> m_ids;
};

} // namespace moravel
