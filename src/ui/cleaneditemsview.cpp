/*
 * Sets the column widths of the list of cleaned items. measureColumns gives each column its fit,
 * and resizeLogLv applies these fits through the base view's fitColumns.
 */
#include "ui/cleaneditemsview.h"

#include "engine/actionkind.h"
#include "storage/localedatetime.h"
#include "ui/cleaneditemsmodel.h"

#include <QDate>

namespace moravel {

CleanedItemsView::CleanedItemsView(QWidget* parent) : ReportListView(parent) {}

void CleanedItemsView::resizeLogLv() {
    fitColumns();
}

QList<ReportListView::ColumnFit> CleanedItemsView::measureColumns() const {
    using Column = CleanedItemsModel::Column;
    // The Action column is sized to the widest of these six action names. Its width is fixed,
    // while Name and Type share whatever is left.
    QStringList actionsDone;
    for (const ActionKind action : {actions::Leave, actions::Archive, actions::MoveToFolder,
                                    actions::Recycle, actions::Delete, actions::Ask}) {
        actionsDone.append(actionName(action));
    }
    // Each month and weekday with a two-digit day: the widest a date of the list can be.
    QStringList dates;
    for (int month = 1; month <= 12; ++month) {
        for (int day = 22; day <= 28; ++day) {
            dates.append(shortDateText(QDate(2026, month, day)));
        }
    }
    // Name and Type get a share and no width. The other two get a fixed width measured from the
    // texts above.
    QList<ColumnFit> fits(Column::ColumnCount);
    fits[Column::Name].share = 5;
    fits[Column::Type].share = 3;
    fits[Column::Action].width = widthOfTexts(Column::Action, actionsDone, false, false);
    fits[Column::CleaningDate].width = widthOfTexts(Column::CleaningDate, dates, false, false);
    return fits;
}

} // namespace moravel
