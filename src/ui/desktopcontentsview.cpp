#include "ui/desktopcontentsview.h"

#include "engine/actionkind.h"
#include "engine/datetimevalue.h"
#include "scanner/formatsize.h"
#include "scanner/listtexts.h"
#include "storage/localedatetime.h"
#include "ui/desktopcontentsmodel.h"

#include <QContextMenuEvent>
#include <QDate>
#include <QKeyEvent>
#include <QTime>

namespace moravel {

namespace {
// Every text a date column can show at its widest: each month, each weekday, two-digit days
// and hours, morning and afternoon.
QStringList widestDateTimes() {
    QStringList texts;
    for (int month = 1; month <= 12; ++month) {
        for (int day = 22; day <= 28; ++day) {
            for (const int hour : {10, 22}) {
                texts.append(
                    dateTimeText(toDateTimeValue(QDate(2026, month, day), QTime(hour, 58, 58))));
            }
        }
    }
    return texts;
}

QStringList widestSizes() {
    // A size is at most 1024 of a unit before the next unit takes over; gigabytes go on.
    return {formatSize(std::int64_t{1024} << 10), formatSize(std::int64_t{1024} << 20),
            formatSize(std::int64_t{9999} << 30), listtexts::folderSize()};
}

QStringList actionNames() {
    QStringList texts;
    for (const ActionKind action : {actions::Leave, actions::Archive, actions::MoveToFolder,
                                    actions::Recycle, actions::Delete, actions::Ask}) {
        texts.append(actionName(action));
    }
    return texts;
}
} // namespace

DesktopContentsView::DesktopContentsView(QWidget* parent) : ReportListView(parent) {
    setContextMenuPolicy(Qt::DefaultContextMenu);
}

void DesktopContentsView::resizeCols() {
    fitColumns();
}

QList<ReportListView::ColumnFit> DesktopContentsView::measureColumns() const {
    using Column = DesktopContentsModel::Column;
    QList<ColumnFit> fits(Column::ColumnCount);
    // The names, types and destinations share what is left in their usual proportions.
    fits[Column::Name].share = 15;
    fits[Column::Type].share = 10;
    fits[Column::Destination].share = 17;
    fits[Column::Size].width = widthOfTexts(Column::Size, widestSizes(), false, false);
    fits[Column::Modified].width = widthOfTexts(Column::Modified, widestDateTimes(), false, false);
    fits[Column::Desktop].width = widthOfTexts(
        Column::Desktop, {listtexts::publicDesktop(), listtexts::userDesktop()}, false, false);
    // The chosen actions show bold, all with their picture.
    fits[Column::Action].width = widthOfTexts(Column::Action, actionNames(), true, true);
    return fits;
}

void DesktopContentsView::contextMenuEvent(QContextMenuEvent* event) {
    event->accept();
    Q_EMIT popupWanted(event->reason() == QContextMenuEvent::Mouse ? event->globalPos()
                                                                   : keyboardPopupPosition());
}

void DesktopContentsView::keyPressEvent(QKeyEvent* event) {
    // Shift+F10 opens the popup as the menu key does, the way Windows and GTK lists do.
    if (event->key() == Qt::Key_F10 && event->modifiers() == Qt::ShiftModifier) {
        event->accept();
        Q_EMIT popupWanted(keyboardPopupPosition());
        return;
    }
    QTreeView::keyPressEvent(event);
}

QPoint DesktopContentsView::keyboardPopupPosition() const {
    const QRect row = visualRect(currentIndex());
    const QPoint local = row.isValid() ? row.bottomLeft() : QPoint(0, 0);
    return viewport()->mapToGlobal(local);
}

} // namespace moravel
