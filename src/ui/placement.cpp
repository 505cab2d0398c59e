#include "ui/placement.h"

#include <QAbstractButton>
#include <QGuiApplication>
#include <QScreen>
#include <QStyle>
#include <QWidget>

#include <algorithm>

namespace moravel {

void centreOnScreen(QWidget& window) {
    const QScreen* screen = window.screen();
    if (screen == nullptr) {
        screen = QGuiApplication::primaryScreen();
    }
    if (screen == nullptr) {
        return;
    }
    const QRect area = screen->availableGeometry();
    // At a large scale the usual size may be more than the screen holds: the window then
    // takes what there is, never less than its controls need.
    QSize frameExtra = window.frameGeometry().size() - window.geometry().size();
    if (frameExtra.isNull()) {
        // Not framed yet: room for a usual title bar and border.
        const int border = window.style()->pixelMetric(QStyle::PM_MdiSubWindowFrameWidth);
        frameExtra =
            QSize(2 * border, window.style()->pixelMetric(QStyle::PM_TitleBarHeight) + 2 * border);
    }
    const QSize fitting = window.size().boundedTo(area.size() - frameExtra);
    if (fitting != window.size()) {
        window.resize(fitting.expandedTo(window.minimumSizeHint().boundedTo(fitting))
                          .expandedTo(window.minimumSize()));
    }
    QRect frame = window.frameGeometry();
    frame.moveCenter(area.center());
    // The title bar stays on the screen whatever is too big.
    frame.moveLeft(std::max(frame.left(), area.left()));
    frame.moveTop(std::max(frame.top(), area.top()));
    window.move(frame.topLeft());
}

void placeInParent(QWidget& child, const QRect& leftToRight) {
    const QWidget* parent = child.parentWidget();
    child.setGeometry(parent == nullptr ? leftToRight
                                        : QStyle::visualRect(child.layoutDirection(),
                                                             parent->rect(), leftToRight));
}

int buttonWidth(const QAbstractButton& button, int designed) {
    // The caption, the frame and a little air on either side, as the style draws a button.
    const int frame = button.style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, &button) +
                      button.style()->pixelMetric(QStyle::PM_ButtonMargin, nullptr, &button);
    const int caption = button.fontMetrics().size(Qt::TextShowMnemonic, button.text()).width();
    return std::max(designed, caption + 2 * frame);
}

} // namespace moravel
