#pragma once

#include <QAbstractTableModel>

#include <functional>
#include <vector>

namespace moravel {

// A table model whose rows a ReportListView orders: each model knows its own keys, and all
// share the way a new order reaches the views (the layout change, with the selection and the
// current row following their rows).
class ReportModel : public QAbstractTableModel {
    Q_OBJECT

public:
    using QAbstractTableModel::QAbstractTableModel;

    // Orders the rows by `column`'s key, ascending for direction +1 and descending for -1; rows
    // with equal keys keep their order.
    virtual void sortRows(int column, int direction) = 0;

protected:
    // Puts old row order[i] at row i. `moveRows` rearranges the model's own rows the same way;
    // it runs between the views being warned and the persistent indexes being moved along.
    void applyRowOrder(const std::vector<int>& order, const std::function<void()>& moveRows);
};

} // namespace moravel
