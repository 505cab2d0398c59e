/*
 * Makes a QTreeView into a flat report list, sorted, sized and labelled by the list itself. A
 * header click goes through columnClick and sortBy to the model's sortRows, because the view's own
 * sorting is off. fitColumns lays out the widths from measureColumns, which subclasses supply, and
 * caches the result in m_fits until the model, font, style or locale changes. While the model has
 * no rows, the empty text is painted over the viewport and given as the accessible description,
 * which is refreshed on model resets, insertions and removals.
 */
#include "ui/reportlistview.h"

#include "ui/emptylistfocus.h"
#include "ui/reportmodel.h"

#include <QEvent>
#include <QHeaderView>
#include <QPainter>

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
    // Header clicks reach columnClick because the view's built-in sorting is turned off.
    connect(columns, &QHeaderView::sectionClicked, this, &ReportListView::columnClick);
}

void ReportListView::setReportModel(ReportModel* model) {
    // m_model is kept only for sortRows, while setModel hands the same object to the view, and a
    // null model detaches both.
    m_model = model;
    setModel(model);
    // The headers' texts count in the widths: measure again with this model's.
    m_fits.clear();
    // The description says why the list is empty only while it is.
    if (model != nullptr) {
        connect(model, &QAbstractItemModel::modelReset, this, &ReportListView::describeEmptiness);
        connect(model, &QAbstractItemModel::rowsInserted, this, &ReportListView::describeEmptiness);
        connect(model, &QAbstractItemModel::rowsRemoved, this, &ReportListView::describeEmptiness);
    }
}

void ReportListView::sortBy(int column, int direction) {
    m_sortColumn = column;
    // Any negative direction counts as descending and anything else as ascending, so sortBy(2, 0)
    // sorts column 2 ascending.
    m_sortDirection = direction < 0 ? -1 : 1;
    if (m_model != nullptr) {
        m_model->sortRows(m_sortColumn, m_sortDirection);
    }
    // The indicator is set even without a model, so the header always shows the last order asked
    // for.
    header()->setSortIndicator(m_sortColumn,
                               m_sortDirection > 0 ? Qt::AscendingOrder : Qt::DescendingOrder);
}

void ReportListView::columnClick(int column) {
    // The same column flips the direction, while a new column keeps it. Sorted by column 1
    // descending, a click on column 3 sorts column 3 descending.
    sortBy(column, column == m_sortColumn ? -m_sortDirection : m_sortDirection);
}

int ReportListView::widthOfTexts(int column, const QStringList& texts, bool bold,
                                 bool decorated) const {
    QStyleOptionViewItem option;
    initViewItemOption(&option);
    option.font.setBold(bold);
    option.fontMetrics = QFontMetrics(option.font);
    option.features = QStyleOptionViewItem::HasDisplay;
    if (decorated) {
        option.features |= QStyleOptionViewItem::HasDecoration;
    }
    // The widest starts at the header's own size hint and grows with each text as the style sizes
    // an item cell, padding included.
    int widest = header()->sectionSizeHint(column);
    for (const QString& text : texts) {
        option.text = text;
        widest = std::max(
            widest, style()->sizeFromContents(QStyle::CT_ItemViewItem, &option, {}, this).width());
    }
    return widest;
}

void ReportListView::fitColumns() {
    // The cache is refilled only after a clear, so ordinary resizes reuse the same measures.
    if (m_fits.isEmpty()) {
        m_fits = measureColumns();
    }
    QHeaderView* columns = header();
    int left = viewport()->width();
    int shares = 0;
    // The first pass takes the fixed widths out of the viewport width and adds up the shares of
    // the other visible columns. Columns beyond m_fits are left alone, so an empty measureColumns
    // changes nothing.
    for (int column = 0; column < m_fits.size(); ++column) {
        if (columns->isSectionHidden(column)) {
            continue;
        }
        if (m_fits[column].width > 0) {
            left -= m_fits[column].width;
        } else {
            shares += m_fits[column].share;
        }
    }
    // When the fixed columns need more than the viewport has, the shared columns get 0 and fall
    // back to their header width.
    left = std::max(left, 0);
    int lastStretched = -1;
    int given = 0;
    for (int column = 0; column < m_fits.size(); ++column) {
        if (columns->isSectionHidden(column)) {
            continue;
        }
        const ColumnFit& fit = m_fits[column];
        if (fit.width > 0) {
            columns->resizeSection(column, fit.width);
            continue;
        }
        // Integer division drops remainders. With 350 left and shares 1 and 2, the columns get 116
        // and 233, and the 1 left over goes to the last one.
        const int width = shares > 0 ? left * fit.share / shares : 0;
        // A name column never becomes narrower than its header.
        columns->resizeSection(column, std::max(width, columns->sectionSizeHint(column)));
        given += width;
        lastStretched = column;
    }
    // What the division dropped goes to the last of the name columns, so the list is filled.
    if (lastStretched >= 0 && given < left) {
        columns->resizeSection(lastStretched,
                               std::max(columns->sectionSize(lastStretched) + left - given,
                                        columns->sectionSizeHint(lastStretched)));
    }
}

QList<int> ReportListView::selectedRowsInOrder() const {
    QList<int> rows;
    if (selectionModel() == nullptr) {
        return rows;
    }
    // selectedRows follows the order of selection, so the rows are sorted. Since the model's own
    // rows are kept in sorted order, model order is the order shown.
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
    // Widths are recomputed from the cached measures on every resize.
    fitColumns();
}

void ReportListView::changeEvent(QEvent* event) {
    QTreeView::changeEvent(event);
    switch (event->type()) {
    case QEvent::FontChange:
    case QEvent::StyleChange:
    case QEvent::LocaleChange:
        // These changes alter text widths, so the measures are taken again before refitting.
        m_fits.clear();
        fitColumns();
        break;
    default:
        break;
    }
}

void ReportListView::setEmptyText(const QString& text) {
    m_emptyText = text;
    describeEmptiness();
    viewport()->update();
}

void ReportListView::describeEmptiness() {
    // A missing model counts as empty here, so the description shows even before a model is set.
    const bool empty = model() == nullptr || model()->rowCount(rootIndex()) == 0;
    setAccessibleDescription(empty ? m_emptyText : QString());
}

void ReportListView::paintEvent(QPaintEvent* event) {
    QTreeView::paintEvent(event);
    // The text is drawn only with a model present, inset by one line height on each side, in the
    // placeholder colour.
    if (!m_emptyText.isEmpty() && model() != nullptr && model()->rowCount(rootIndex()) == 0) {
        QPainter painter(viewport());
        painter.setPen(palette().color(QPalette::PlaceholderText));
        const int margin = fontMetrics().height();
        painter.drawText(viewport()->rect().adjusted(margin, margin, -margin, -margin),
                         Qt::AlignHCenter | Qt::AlignTop | Qt::TextWordWrap, m_emptyText);
    }
    // Drawn last, on top of the list and any empty text.
    paintFocusOfEmptyList(*this);
}

} // namespace moravel
