/*
 * Applies a new row order so that views keep their selection and current row. Views are first
 * warned of a vertical sort, then the subclass's callback rearranges its data. Each persistent
 * index is then moved through the inverse of `order`, and the change is announced.
 */
#include "ui/reportmodel.h"

namespace moravel {

void ReportModel::applyRowOrder(const std::vector<int>& order,
                                const std::function<void()>& moveRows) {
    Q_EMIT layoutAboutToBeChanged({}, QAbstractItemModel::VerticalSortHint);
    moveRows();
    // Read after moveRows, these indexes still carry the old row numbers.
    const QModelIndexList before = persistentIndexList();
    if (!before.isEmpty()) {
        const auto count = static_cast<int>(order.size());
        std::vector<int> newRowOf(order.size());
        for (int row = 0; row < count; ++row) {
            // This inverts the order. For order {2,0,1}, newRowOf becomes {1,2,0}, so old row 0 is
            // now row 1.
            newRowOf[static_cast<std::size_t>(order[static_cast<std::size_t>(row)])] = row;
        }
        QModelIndexList after;
        after.reserve(before.size());
        for (const QModelIndex& old : before) {
            // An index that is invalid, or past the rows that `order` covers, becomes invalid.
            after.append(old.isValid() && old.row() < count
                             ? index(newRowOf[static_cast<std::size_t>(old.row())], old.column())
                             : QModelIndex());
        }
        changePersistentIndexList(before, after);
    }
    Q_EMIT layoutChanged({}, QAbstractItemModel::VerticalSortHint);
}

} // namespace moravel
