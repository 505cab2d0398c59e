#pragma once

class QAbstractItemView;

namespace moravel {

// With no row there is no current row to draw the focus on: when `view` has the focus and shows
// no row, draws the focus frame round its whole client area instead, so a keyboard user sees
// where the focus is. Called at the end of the view's paintEvent.
void paintFocusOfEmptyList(QAbstractItemView& view);

} // namespace moravel
