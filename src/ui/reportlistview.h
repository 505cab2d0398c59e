#pragma once

#include <QList>
#include <QTreeView>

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

    // Sets the column widths for the list's client width: the columns whose texts have a known
    // width get that width, the rest of the width goes to the others. Runs whenever the list is
    // resized.
    void fitColumns();

    // A text the list shows, and gives as its accessible description, while it has no row: why
    // it is empty. None when empty.
    void setEmptyText(const QString& text);
    QString emptyText() const { return m_emptyText; }

protected:
    // How a column takes its width: `width` > 0 is the width its widest text needs; otherwise
    // the column takes `share` parts of the width the fixed columns leave.
    struct ColumnFit {
        int width = 0;
        int share = 0;
    };
    // The fit of each column, measured in the list's font; asked again when the font, the style
    // or the locale changes.
    virtual QList<ColumnFit> measureColumns() const { return {}; }
    // The width a cell of `column` needs to show the widest of `texts` whole, in the list's font
    // (bold when `bold`), with room for a picture when `decorated`, and never narrower than the
    // column's header.
    int widthOfTexts(int column, const QStringList& texts, bool bold, bool decorated) const;

    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;
    void describeEmptiness();
    // An empty list still shows that it has the focus.
    void paintEvent(QPaintEvent* event) override;

private:
    ReportModel* m_model = nullptr;
    QList<ColumnFit> m_fits; // measured once per font, style and locale
    int m_sortColumn = 0;
    int m_sortDirection = 1;
    QString m_emptyText;
};

} // namespace moravel
