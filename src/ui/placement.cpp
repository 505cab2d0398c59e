#include "ui/placement.h"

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

} // namespace moravel
