#include "ui/emptylistfocus.h"

#include <QAbstractItemView>
#include <QPainter>
#include <QStyle>
#include <QStyleOptionFocusRect>

namespace moravel {

void paintFocusOfEmptyList(QAbstractItemView& view) {
    const QAbstractItemModel* model = view.model();
    if (!view.hasFocus() || (model != nullptr && model->rowCount(view.rootIndex()) > 0)) {
        return;
    }
    QWidget* area = view.viewport();
    QPainter painter(area);
    QStyleOptionFocusRect option;
    option.initFrom(area);
    option.rect = area->rect().adjusted(1, 1, -1, -1);
    // The style draws the frame only for a focus that came from the keyboard; an empty list
    // shows it whichever way the focus came.
    option.state |= QStyle::State_KeyboardFocusChange | QStyle::State_HasFocus;
    option.backgroundColor = view.palette().color(QPalette::Base);
    view.style()->drawPrimitive(QStyle::PE_FrameFocusRect, &option, &painter, &view);
}

} // namespace moravel
