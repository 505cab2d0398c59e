#include "engine/shownname.h"

namespace moravel {

namespace {

// Every character concerned is a single UTF-16 unit, so the units are looked at one by one.
// Texts without any (nearly all) are given back as they are, without a copy.
QString shown(const QString& text, bool keepLayout) {
    const auto hidden = [keepLayout](QChar c) {
        const char16_t unit = c.unicode();
        if (keepLayout && (unit == u'\n' || unit == u'\t')) {
            return false;
        }
        return isShownAsQuestionMark(unit);
    };
    qsizetype first = 0;
    while (first < text.size() && !hidden(text[first])) {
        ++first;
    }
    if (first == text.size()) {
        return text;
    }
    QString result = text;
    QChar* units = result.data();
    for (qsizetype i = first; i < result.size(); ++i) {
        if (hidden(units[i])) {
            units[i] = u'?';
        }
    }
    return result;
}

} // namespace

QString shownName(const QString& name) {
    return shown(name, false);
}

QString shownMessage(const QString& text) {
    return shown(text, true);
}

} // namespace moravel
