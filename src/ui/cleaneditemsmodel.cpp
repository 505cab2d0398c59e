#include "ui/cleaneditemsmodel.h"

#include "engine/actionkind.h"
#include "engine/asciicase.h"
#include "platform/shellinfo.h"
#include "scanner/listtexts.h"
#include "storage/global.h"
#include "storage/localedatetime.h"
#include "ui/pictures.h"
#include "ui/shownnames.h"
#include "ui/texts.h"

#include <QDir>
#include <QFile>

#include <algorithm>
#include <cstdint>
#include <numeric>
#include <sys/stat.h>

namespace moravel {

CleanedItemsModel::CleanedItemsModel(ShellInfo& shellInfo, QObject* parent)
    : ReportModel(parent), m_shellInfo(shellInfo) {}

void CleanedItemsModel::setRecords(const global* state, const std::vector<int>& logIndexes) {
    beginResetModel();
    m_state = state;
    m_rows.clear();
    if (state != nullptr) {
        m_rows.resize(logIndexes.size());
        for (std::size_t i = 0; i < logIndexes.size(); ++i) {
            m_rows[i].logIndex = logIndexes[i];
        }
    }
    endResetModel();
}

void CleanedItemsModel::clear() {
    setRecords(m_state, {});
}

int CleanedItemsModel::logIndex(int row) const {
    return row >= 0 && row < rowCount() ? m_rows[static_cast<std::size_t>(row)].logIndex : -1;
}

const logLine* CleanedItemsModel::recordAt(int row) const {
    const int index = logIndex(row);
    if (index < 0 || index >= static_cast<int>(m_state->logLines.size())) {
        return nullptr;
    }
    return &m_state->logLines[static_cast<std::size_t>(index)];
}

void CleanedItemsModel::typeRow(int rowIndex) const {
    Row& row = m_rows[static_cast<std::size_t>(rowIndex)];
    if (row.typed) {
        return;
    }
    row.typed = true;
    const logLine* record = recordAt(rowIndex);
    if (record == nullptr) {
        return;
    }
    // Only a full path is looked at: a relative one (a hand-edited log) would name whatever
    // lies where the program happens to run.
    bool isFolder = false;
    if (!record->destinationFolder.isEmpty() && QDir::isAbsolutePath(record->destinationFolder)) {
        const QByteArray path =
            QFile::encodeName(record->destinationFolder) + '/' + record->itemNameBytes();
        struct stat info {};
        if (::lstat(path.constData(), &info) == 0) {
            isFolder = S_ISDIR(info.st_mode);
        }
    }
    const TypeAndIcon type = m_shellInfo.typeAndIcon(record->itemName, isFolder);
    row.isFolder = isFolder;
    row.typeName = type.typeName;
    row.iconIndex = type.iconIndex;
}

QString CleanedItemsModel::cellText(int row, int column) const {
    const logLine* record = recordAt(row);
    if (record == nullptr) {
        return {};
    }
    switch (column) {
    case Name:
        return record->itemName;
    case Type:
        typeRow(row);
        return m_rows[static_cast<std::size_t>(row)].typeName;
    case Action:
        // An undo brought it back: whatever the run did to it, it is on the desktop again.
        return record->returned ? texts::returnedAction() : actionName(record->performedAction);
    case CleaningDate:
        return shortDateText(record->cleanedAt);
    default:
        return {};
    }
}

void CleanedItemsModel::sortRows(int column, int direction) {
    if (m_state == nullptr || column < 0 || column >= ColumnCount) {
        return;
    }
    const std::size_t count = m_rows.size();
    if (column == CleaningDate) {
        // By the time of the cleaning, not by the date's text, which in most formats puts the
        // 1st of December before the 13th of November.
        std::vector<int> order(count);
        std::iota(order.begin(), order.end(), 0);
        std::vector<DateTimeValue> times(count);
        for (std::size_t i = 0; i < count; ++i) {
            const logLine* record = recordAt(static_cast<int>(i));
            times[i] = record != nullptr ? record->cleanedAt : DateTimeValue{};
        }
        std::stable_sort(order.begin(), order.end(), [&](int a, int b) {
            const DateTimeValue x = times[static_cast<std::size_t>(a)];
            const DateTimeValue y = times[static_cast<std::size_t>(b)];
            return direction > 0 ? x < y : y < x;
        });
        reorder(order);
        return;
    }
    // The names as the records hold them, not copies: the names are what is sorted most. The
    // other columns' texts are made once and kept here while the rows are ordered.
    std::vector<QString> cells(column != Name ? count : 0);
    std::vector<QStringView> texts(count);
    const auto& records = m_state->logLines;
    for (std::size_t i = 0; i < count; ++i) {
        if (column == Name) {
            const auto index = static_cast<std::size_t>(m_rows[i].logIndex);
            texts[i] =
                index < records.size() ? QStringView(records[index].itemName) : QStringView();
        } else {
            cells[i] = cellText(static_cast<int>(i), column);
            texts[i] = cells[i];
        }
    }
    const std::vector<int> order = nameOrder(texts, direction);
    reorder(order);
}

namespace {

// One row while the texts are ordered: eight code units of its text from the offset being
// looked at, folded, sixteen bits each (0 past the end), most significant first.
struct TextKey {
    std::uint64_t high = 0;
    std::uint64_t low = 0;
    int row = 0;
};

constexpr qsizetype unitsPerKey = 8;
// Below this many rows a comparison sort is quicker than counting.
constexpr std::size_t countingSortFrom = 32;
constexpr int maxCountingDepth = 32;

void fillKey(TextKey& key, QStringView text, qsizetype offset, int direction) {
    std::uint64_t words[2] = {0, 0};
    const char16_t* units = text.utf16();
    const qsizetype available = std::clamp<qsizetype>(text.size() - offset, 0, unitsPerKey);
    for (qsizetype k = 0; k < unitsPerKey; ++k) {
        const char32_t unit = k < available ? foldAscii(units[offset + k]) : 0;
        std::uint64_t& word = words[k / 4];
        word = (word << 16) | unit;
    }
    // Descending: the complement turns the order of the keys round and keeps equal keys equal.
    key.high = direction > 0 ? words[0] : ~words[0];
    key.low = direction > 0 ? words[1] : ~words[1];
}

// A stable least-significant-digit sort of the keys by (high, low), a byte at a time; the bytes
// every key shares (the upper halves of plain Latin text, a common beginning) cost no pass.
void countingSort(TextKey* keys, TextKey* scratch, std::size_t count) {
    const auto byteOf = [](const TextKey& key, int byte) {
        const std::uint64_t word = byte < 8 ? key.low : key.high;
        return static_cast<std::size_t>((word >> (8 * (byte % 8))) & 0xFFU);
    };
    std::uint64_t highDiffers = 0;
    std::uint64_t lowDiffers = 0;
    for (std::size_t i = 1; i < count; ++i) {
        highDiffers |= keys[i].high ^ keys[0].high;
        lowDiffers |= keys[i].low ^ keys[0].low;
    }
    TextKey* from = keys;
    TextKey* to = scratch;
    for (int byte = 0; byte < 16; ++byte) {
        const std::uint64_t differs = byte < 8 ? lowDiffers : highDiffers;
        if (((differs >> (8 * (byte % 8))) & 0xFFU) == 0) {
            continue;
        }
        std::size_t starts[257] = {};
        for (std::size_t i = 0; i < count; ++i) {
            ++starts[byteOf(from[i], byte) + 1];
        }
        for (std::size_t digit = 1; digit < 257; ++digit) {
            starts[digit] += starts[digit - 1];
        }
        for (std::size_t i = 0; i < count; ++i) {
            to[starts[byteOf(from[i], byte)]++] = from[i];
        }
        std::swap(from, to);
    }
    if (from != keys) {
        std::copy(from, from + count, keys);
    }
}

// Orders keys[0, count), whose texts agree (folded) before `offset` and which stand in the
// order of their rows, by their texts from `offset` on; equal texts keep their order.
void sortFrom(const std::vector<QStringView>& texts, TextKey* keys, TextKey* scratch,
              std::size_t count, qsizetype offset, int direction, int depth) {
    const auto textOf = [&](const TextKey& key) {
        return texts[static_cast<std::size_t>(key.row)];
    };
    // A level per eight units: texts that agree far on (a hand-edited log) are compared whole
    // rather than taken deeper.
    if (count < countingSortFrom || depth >= maxCountingDepth) {
        std::stable_sort(keys, keys + count, [&](const TextKey& a, const TextKey& b) {
            const QStringView x = textOf(a);
            const QStringView y = textOf(b);
            int difference = compareIgnoringAsciiCase(x.sliced(std::min(offset, x.size())),
                                                      y.sliced(std::min(offset, y.size())));
            if (difference == 0) {
                // Past the end, a text and one that goes on with code 0 agree so far.
                difference = x.size() < y.size() ? -1 : (x.size() > y.size() ? 1 : 0);
            }
            return difference * direction < 0;
        });
        return;
    }
    for (std::size_t i = 0; i < count; ++i) {
        fillKey(keys[i], textOf(keys[i]), offset, direction);
    }
    countingSort(keys, scratch, count);
    // Rows whose eight units agree are ordered by what follows.
    const qsizetype next = offset + unitsPerKey;
    for (std::size_t first = 0; first < count;) {
        std::size_t last = first + 1;
        bool goesOn = textOf(keys[first]).size() > next;
        bool sameLength = true;
        while (last < count && keys[last].high == keys[first].high &&
               keys[last].low == keys[first].low) {
            goesOn = goesOn || textOf(keys[last]).size() > next;
            sameLength = sameLength && textOf(keys[last]).size() == textOf(keys[first]).size();
            ++last;
        }
        if (last - first > 1 && goesOn) {
            sortFrom(texts, keys + first, scratch + first, last - first, next, direction,
                     depth + 1);
        } else if (last - first > 1 && !sameLength) {
            // All end here, agreeing where both go on: what the shorter lacks is code 0 in
            // the longer, which begins with it and comes after it.
            std::stable_sort(keys + first, keys + last, [&](const TextKey& a, const TextKey& b) {
                const qsizetype x = textOf(a).size();
                const qsizetype y = textOf(b).size();
                return direction > 0 ? x < y : y < x;
            });
        }
        // Texts that end here with the same length are equal: they keep their order.
        first = last;
    }
}

} // namespace

std::vector<int> CleanedItemsModel::nameOrder(const std::vector<QStringView>& texts,
                                              int direction) {
    const std::size_t count = texts.size();
    // Names in a log often begin alike ("IMG_", "Scan "): the part every text shares is skipped
    // before any key is made.
    const QStringView first = count > 0 ? texts[0] : QStringView();
    qsizetype shared = first.size();
    for (std::size_t i = 1; i < count && shared > 0; ++i) {
        const char16_t* other = texts[i].utf16();
        const qsizetype common = std::min(shared, texts[i].size());
        qsizetype same = 0;
        while (same < common) {
            const char16_t x = first.utf16()[same];
            const char16_t y = other[same];
            if (x != y && foldAscii(x) != foldAscii(y)) {
                break;
            }
            ++same;
        }
        shared = same;
    }
    std::vector<TextKey> keys(count);
    for (std::size_t i = 0; i < count; ++i) {
        keys[i].row = static_cast<int>(i);
    }
    std::vector<TextKey> scratch(count);
    sortFrom(texts, keys.data(), scratch.data(), count, shared, direction, 0);
    std::vector<int> order(count);
    for (std::size_t i = 0; i < count; ++i) {
        order[i] = keys[i].row;
    }
    return order;
}

void CleanedItemsModel::reorder(const std::vector<int>& order) {
    applyRowOrder(order, [&] {
        std::vector<Row> sorted;
        sorted.reserve(order.size());
        for (const int row : order) {
            sorted.push_back(std::move(m_rows[static_cast<std::size_t>(row)]));
        }
        m_rows = std::move(sorted);
    });
}

QIcon CleanedItemsModel::typeIcon(const Row& row) const {
    const int index = row.iconIndex;
    if (index < 0) {
        QIcon& generic = row.isFolder ? m_folderIcon : m_fileIcon;
        if (generic.isNull()) {
            generic = fileTypeIcon({}, row.isFolder);
        }
        return generic;
    }
    if (index >= m_typeIcons.size()) {
        m_typeIcons.resize(index + 1);
    }
    QIcon& icon = m_typeIcons[index];
    if (icon.isNull()) {
        icon = fileTypeIcon(m_shellInfo.iconName(index), row.isFolder);
    }
    return icon;
}

int CleanedItemsModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : static_cast<int>(m_rows.size());
}

int CleanedItemsModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : ColumnCount;
}

QVariant CleanedItemsModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || recordAt(index.row()) == nullptr) {
        return {};
    }
    switch (role) {
    case Qt::DisplayRole:
        // A name's controls show as "?": "rtl-override-<U+202E>gnp.exe" cannot pass for
        // "rtl-override-exe.png". Sorting still goes by the names themselves.
        return shownName(cellText(index.row(), index.column()));
    case Qt::ToolTipRole:
        return shownToolTip(cellText(index.row(), index.column()));
    case Qt::DecorationRole: {
        if (index.column() != Name) {
            return {};
        }
        typeRow(index.row());
        return typeIcon(m_rows[static_cast<std::size_t>(index.row())]);
    }
    case LogIndexRole:
        return logIndex(index.row());
    default:
        return {};
    }
}

QVariant CleanedItemsModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole) {
        return QAbstractTableModel::headerData(section, orientation, role);
    }
    switch (section) {
    case Name:
        return listtexts::nameColumn();
    case Type:
        return listtexts::typeColumn();
    case Action:
        return listtexts::actionColumn();
    case CleaningDate:
        return listtexts::cleaningDateColumn();
    default:
        return {};
    }
}

Qt::ItemFlags CleanedItemsModel::flags(const QModelIndex& index) const {
    return index.isValid() ? Qt::ItemIsEnabled | Qt::ItemIsSelectable : Qt::NoItemFlags;
}

} // namespace moravel
