#pragma once

#include "engine/shownname.h"

#include <QString>
#include <QTextDocument>

namespace moravel {

// A cell's text as its tooltip: as the list shows it (shownName), and since a tooltip that looks
// like markup is shown as markup, a name such as "<b>x</b>.txt" is kept as it is written.
inline QString shownToolTip(const QString& text) {
    const QString shown = shownName(text);
    if (!Qt::mightBeRichText(shown)) {
        return shown;
    }
    return QStringLiteral("<p style=\"white-space:pre\">%1</p>").arg(shown.toHtmlEscaped());
}

} // namespace moravel
