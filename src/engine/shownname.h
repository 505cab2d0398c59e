#pragma once

#include <QString>

namespace moravel {

// A file name may hold control characters, even the escape sequences that steer a terminal
// ("\x1b[2J", "\x1b]0;title\x07"), and the controls that turn the direction of text, which can
// make "gnp.exe" read as "exe.png". Wherever a name is shown (a table, a list, a message in a
// terminal or a message box) each such character shows as "?": the name can neither steer
// what shows it nor pass for another name without a "?" in it.

// Whether `c` shows as "?": the C0 and C1 controls, DEL, the embeddings, overrides and
// isolates (U+202A to U+202E, U+2066 to U+2069) and the direction marks (U+200E, U+200F,
// U+061C).
constexpr bool isShownAsQuestionMark(char32_t c) {
    return c < 0x20 || c == 0x7F || (c >= 0x80 && c < 0xA0) || (c >= 0x202A && c <= 0x202E) ||
           (c >= 0x2066 && c <= 0x2069) || c == 0x200E || c == 0x200F || c == 0x061C;
}

// A name, or any one-line text such as a path, as it may be shown: every such character as "?".
QString shownName(const QString& name);

// A message that may quote names, as it may be shown: the same, except the line feeds and tabs
// that lay the message out.
QString shownMessage(const QString& text);

} // namespace moravel
