#pragma once

#include <QList>
#include <QTreeView>

#include <span>

namespace moravel {

class ReportModel;

// A flat list in report style, as the window's lists are: several rows selectable at once,
// whole rows selected, nothing editable. It owns the order of its rows: a click on a column's
// header sorts by that column, a second click on the same column turns the direction round,
// and the header's indicator shows what is in force.
class ReportListView : public QTreeView {
    Q_OBJECT

public:
    explicit ReportListView(QWidget* parent = nullptr);

    // The model whose rows this list orders; it must outlive the list's use of it.
    void setReportModel(ReportModel* model);

    // The rows selected, top to bottom as shown.
    QList<int> selectedRowsInOrder() const;

    int sortColumn() const { return m_sortColumn; }
    // +1 ascending, -1 descending.
    int sortDirection() const { return m_sortDirection; }
    // Sorts by `column` in `direction`.
    void sortBy(int column, int direction);
    // Sorts by `column`, keeping the direction.
    void sortBy(int column) { sortBy(column, m_sortDirection); }
    // A click on the header of `column`.
    void columnClick(int column);

protected:
    // Sets the column widths for the list's client width; runs whenever the list is resized.
    virtual void fitColumns() {}
    // Sets the column widths to shares of the client width: `shares[i]` / `whole` for column i.
    void setColumnShares(std::span<const int> shares, int whole);
    void resizeEvent(QResizeEvent* event) override;

private:
    ReportModel* m_model = nullptr;
    int m_sortColumn = 0;
    int m_sortDirection = 1;
};

} // namespace moravel
