#pragma once

class QAbstractButton;
class QRect;
class QWidget;

namespace moravel {

// Places a top-level window in the middle of the available area of its screen, whatever
// window it belongs to (the main window may be hidden in the tray), first making it no larger
// than that area; its title bar is never off the screen.
void centreOnScreen(QWidget& window);

// For the dialogs laid out by hand: puts `child` at `leftToRight` within its parent as drawn
// left to right, mirrored when the child's layout runs right to left. The parent has its final
// size already.
void placeInParent(QWidget& child, const QRect& leftToRight);

// The width of a button placed by hand: at least `designed`, more when its caption (in the
// person's language) needs more.
int buttonWidth(const QAbstractButton& button, int designed);

} // namespace moravel
