#include "ui/reportlistview.h"

#include "ui/reportmodel.h"

#include <QHeaderView>

#include <algorithm>

namespace moravel {

ReportListView::ReportListView(QWidget* parent) : QTreeView(parent) {
    setRootIsDecorated(false);
    setItemsExpandable(false);
    setUniformRowHeights(true);
    setAllColumnsShowFocus(true);
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setSelectionMode(QAbstractItemView::ExtendedSelection);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setSortingEnabled(false); // sorted here, by the lists' own rules

    QHeaderView* columns = header();
    columns->setSectionsClickable(true);
    columns->setSortIndicatorShown(true);
    columns->setStretchLastSection(false);
    columns->setSectionResizeMode(QHeaderView::Interactive);
    connect(columns, &QHeaderView::sectionClicked, this, &ReportListView::columnClick);
}

void ReportListView::setReportModel(ReportModel* model) {
    m_model = model;
    setModel(model);
}

void ReportListView::sortBy(int column, int direction) {
    m_sortColumn = column;
    m_sortDirection = direction < 0 ? -1 : 1;
    if (m_model != nullptr) {
        m_model->sortRows(m_sortColumn, m_sortDirection);
    }
    header()->setSortIndicator(m_sortColumn,
                               m_sortDirection > 0 ? Qt::AscendingOrder : Qt::DescendingOrder);
}

void ReportListView::columnClick(int column) {
    sortBy(column, column == m_sortColumn ? -m_sortDirection : m_sortDirection);
}

void ReportListView::setColumnShares(std::span<const int> shares, int whole) {
    const int width = viewport()->width();
    for (std::size_t column = 0; column < shares.size(); ++column) {
        header()->resizeSection(static_cast<int>(column), width * shares[column] / whole);
    }
}

QList<int> ReportListView::selectedRowsInOrder() const {
    QList<int> rows;
    if (selectionModel() == nullptr) {
        return rows;
    }
    const QModelIndexList selected = selectionModel()->selectedRows();
    rows.reserve(selected.size());
    for (const QModelIndex& index : selected) {
        rows.append(index.row());
    }
    std::sort(rows.begin(), rows.end());
    return rows;
}

void ReportListView::resizeEvent(QResizeEvent* event) {
    QTreeView::resizeEvent(event);
    fitColumns();
}

} // namespace moravel
