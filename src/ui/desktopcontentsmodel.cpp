/*
 * Provides the table model for the desktop's planned tasks. Each row holds an index into the
 * plan's tasks, so sorting only permutes these indexes and leaves the plan as it is. setPlan
 * resets the rows to plan order. sortRows orders them with compareItems and hands the new order to
 * applyRowOrder. data formats each cell through cellText and adds the type icon, the action
 * picture, bold and red. Type icons are made on first request and kept in mutable caches.
 */
#include "ui/desktopcontentsmodel.h"

#include "engine/actionkind.h"
#include "engine/asciicase.h"
#include "engine/task.h"
#include "platform/shellinfo.h"
#include "scanner/formatsize.h"
#include "scanner/listtexts.h"
#include "scanner/taskmanager.h"
#include "storage/localedatetime.h"
#include "ui/pictures.h"
#include "ui/shownnames.h"
#include "ui/texts.h"

#include <QBrush>
#include <QFont>

#include <algorithm>
#include <numeric>

namespace moravel {

namespace {

// Returns -1, 0 or 1 using only operator<. For example, threeWay(3, 5) is -1 and threeWay(5, 5) is
// 0.
template <typename T> int threeWay(T a, T b) {
    return a < b ? -1 : (b < a ? 1 : 0);
}

// Guards each lookup below in m_actionOrder and m_actionImages, which are indexed by the action's
// byte.
bool isKnown(ActionKind action) {
    return isKnownAction(action);
}

} // namespace

DesktopContentsModel::DesktopContentsModel(const ShellInfo& shellInfo, QObject* parent)
    : ReportModel(parent), m_shellInfo(shellInfo) {
    // Ranks the known actions by their shown names, ignoring ASCII case. This makes the Action
    // column sort alphabetically by the text the user reads, not by the actions' values.
    // m_actionOrder maps an action's byte to its rank.
    std::array<ActionKind, knownActions.size()> byName = knownActions;
    std::sort(byName.begin(), byName.end(), [](ActionKind a, ActionKind b) {
        return compareIgnoringAsciiCase(actionName(a), actionName(b)) < 0;
    });
    for (std::size_t rank = 0; rank < byName.size(); ++rank) {
        m_actionOrder[byteOf(byName[rank])] = static_cast<int>(rank);
    }
    // Each slot's picture is made once here, so data returns a stored image instead of building
    // one per row.
    for (std::size_t action = 0; action < m_actionImages.size(); ++action) {
        m_actionImages[action] = actionImage(static_cast<int>(action));
    }
}

// Row i shows task i after a reset. A null plan leaves zero rows, and the model reset tells views
// to drop their old indexes.
void DesktopContentsModel::setPlan(const taskManager* plan) {
    beginResetModel();
    m_plan = plan;
    m_rows.resize(plan != nullptr ? plan->tasks.size() : 0);
    std::iota(m_rows.begin(), m_rows.end(), 0);
    endResetModel();
}

// Gives -1 for a row outside the list, which taskAt turns into null.
int DesktopContentsModel::planIndex(int row) const {
    return row >= 0 && row < static_cast<int>(m_rows.size()) ? m_rows[static_cast<std::size_t>(row)]
                                                             : -1;
}

// m_plan is not null whenever planIndex is 0 or more, because a null plan leaves m_rows empty.
const task* DesktopContentsModel::taskAt(int row) const {
    const int index = planIndex(row);
    return index < 0 ? nullptr : m_plan->tasks[static_cast<std::size_t>(index)].get();
}

// Reports only the cells from Action to Destination as changed. A row outside the list is ignored.
void DesktopContentsModel::itemChanged(int row) {
    if (row < 0 || row >= rowCount()) {
        return;
    }
    Q_EMIT dataChanged(index(row, Action), index(row, Destination));
}

int DesktopContentsModel::compareItems(int column, const task& a, const task& b) const {
    switch (column) {
    case Name:
        return compareIgnoringAsciiCase(a.name, b.name);
    case Type:
        return compareIgnoringAsciiCase(a.typeName, b.typeName);
    case Size:
        return threeWay(a.size, b.size);
    case Modified:
        return threeWay(a.modified, b.modified);
    case Desktop:
        // The column shows only where an item lies; it sorts by the last access, which the
        // list shows nowhere else.
        return threeWay(a.accessed, b.accessed);
    case Action: {
        // An unknown action ranks -1, so ascending it comes before every known action.
        const int rankA = isKnown(a.action) ? m_actionOrder[byteOf(a.action)] : -1;
        const int rankB = isKnown(b.action) ? m_actionOrder[byteOf(b.action)] : -1;
        return threeWay(rankA, rankB);
    }
    case Destination:
        return compareIgnoringAsciiCase(a.destination, b.destination);
    default:
        return 0;
    }
}

void DesktopContentsModel::sortRows(int column, int direction) {
    if (m_plan == nullptr || column < 0 || column >= ColumnCount) {
        return;
    }
    // Orders the positions of the current rows. Ties fall back to the plan index because std::sort
    // is not stable. The direction multiplies only the difference, so equal items end up in
    // ascending plan order both ways. For example, equal names at plan indexes 4 and 2 always show
    // 2 first.
    const auto& tasks = m_plan->tasks;
    std::vector<int> order(m_rows.size());
    std::iota(order.begin(), order.end(), 0);
    std::sort(order.begin(), order.end(), [&](int rowX, int rowY) {
        const int x = m_rows[static_cast<std::size_t>(rowX)];
        const int y = m_rows[static_cast<std::size_t>(rowY)];
        const int difference = compareItems(column, *tasks[static_cast<std::size_t>(x)],
                                            *tasks[static_cast<std::size_t>(y)]) *
                               direction;
        // Equal keys keep plan order.
        return difference != 0 ? difference < 0 : x < y;
    });
    // order[i] is the old row that comes to row i. The lambda rebuilds m_rows to match while
    // applyRowOrder does its work around it.
    applyRowOrder(order, [&] {
        std::vector<int> sorted(order.size());
        for (std::size_t i = 0; i < order.size(); ++i) {
            sorted[i] = m_rows[static_cast<std::size_t>(order[i])];
        }
        m_rows = std::move(sorted);
    });
}

int DesktopContentsModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : static_cast<int>(m_rows.size());
}

int DesktopContentsModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : ColumnCount;
}

QString DesktopContentsModel::cellText(const task& item, int column) const {
    switch (column) {
    case Name:
        return item.name;
    case Type:
        return item.typeName;
    case Size:
        // A folder shows a fixed text instead of a formatted byte count.
        return item.isFolder ? listtexts::folderSize() : formatSize(item.size);
    case Modified:
        return dateTimeText(item.modified);
    case Desktop:
        return item.desktop == DesktopKind::Public ? listtexts::publicDesktop()
                                                   : listtexts::userDesktop();
    case Action:
        return actionName(item.action);
    case Destination:
        return item.destination;
    default:
        return {};
    }
}

// A negative iconIndex uses the generic file or folder icon, made once. Otherwise the cache grows
// to index + 1, and each slot is filled on first use. For example, asking for index 7 with 3 icons
// cached resizes the cache to 8, and slots 3 to 6 stay empty until they are asked for.
QIcon DesktopContentsModel::typeIcon(const task& item) const {
    const int index = item.iconIndex;
    if (index < 0) {
        QIcon& generic = item.isFolder ? m_folderIcon : m_fileIcon;
        if (generic.isNull()) {
            generic = fileTypeIcon({}, item.isFolder);
        }
        return generic;
    }
    if (index >= m_typeIcons.size()) {
        m_typeIcons.resize(index + 1);
    }
    QIcon& icon = m_typeIcons[index];
    if (icon.isNull()) {
        icon = fileTypeIcon(m_shellInfo.iconName(index), item.isFolder);
    }
    return icon;
}

QVariant DesktopContentsModel::data(const QModelIndex& index, int role) const {
    const task* item = index.isValid() ? taskAt(index.row()) : nullptr;
    if (item == nullptr) {
        return {};
    }
    const int column = index.column();
    switch (role) {
    case Qt::DisplayRole:
        // A name's controls show as "?": "rtl-override-<U+202E>gnp.exe" cannot pass for
        // "rtl-override-exe.png". Sorting still goes by the names themselves.
        return shownName(cellText(*item, column));
    case Qt::ToolTipRole:
        return shownToolTip(cellText(*item, column));
    case Qt::DecorationRole:
        if (column == Name) {
            return typeIcon(*item);
        }
        if (column == Action && isKnown(item->action)) {
            return m_actionImages[byteOf(item->action)];
        }
        return {};
    case Qt::FontRole:
        // Leave and Ask stay in normal weight; every other action is bold.
        if (column == Action && item->action != actions::Leave && item->action != actions::Ask) {
            // Only the weight is set, so that the list's own font shows through.
            QFont bold;
            bold.setBold(true);
            return bold;
        }
        return {};
    case Qt::ForegroundRole:
        // Recycle and Delete are drawn in red as well as bold.
        if (column == Action &&
            (item->action == actions::Recycle || item->action == actions::Delete)) {
            return QBrush(Qt::red);
        }
        return {};
    // The task's index in the plan's tasks. It stays with the item through any sort.
    case PlanIndexRole:
        return planIndex(index.row());
    default:
        return {};
    }
}

QVariant DesktopContentsModel::headerData(int section, Qt::Orientation orientation,
                                          int role) const {
    // Other orientations and roles are answered by the base class.
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole) {
        return QAbstractTableModel::headerData(section, orientation, role);
    }
    switch (section) {
    case Name:
        return listtexts::nameColumn();
    case Type:
        return listtexts::typeColumn();
    case Size:
        return listtexts::sizeColumn();
    case Modified:
        return listtexts::modifiedColumn();
    case Desktop:
        return listtexts::desktopColumn();
    case Action:
        return listtexts::actionColumn();
    case Destination:
        return listtexts::destinationColumn();
    default:
        return {};
    }
}

// Rows can be selected but not edited, because ItemIsEditable is never set.
Qt::ItemFlags DesktopContentsModel::flags(const QModelIndex& index) const {
    return index.isValid() ? Qt::ItemIsEnabled | Qt::ItemIsSelectable : Qt::NoItemFlags;
}

} // namespace moravel
