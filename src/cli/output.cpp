/*
 * Turns values into the text the command-line tool prints: local date-time values as ISO 8601,
 * strings as JSON string literals, names that are not UTF-8 as hexadecimal in a JSON object, and
 * rows as aligned plain-text tables. Tables go through StreamedTable in two passes. First every
 * row is measured, widening each column from its header width. Then the header and the rows are
 * written: the header comes before the first row, or from finish() when there are no rows.
 */
#include "cli/output.h"

#include "engine/filename.h"
#include "engine/shownname.h"

#include <algorithm>
#include <cmath>

namespace moravel {

// Built on appendIsoDateTime, so both give the same text for the same value.
QString isoDateTime(DateTimeValue value) {
    QString text;
    appendIsoDateTime(text, value);
    return text;
}

void appendIsoDateTime(QString& out, DateTimeValue value) {
    // Worked out from the value itself: a local time that a zone change skips must keep its
    // text, which a round trip through QDateTime would shift.
    const double day = std::floor(value);
    // The whole part of the value counts days from the base day below, and the fraction is the
    // time of day. Half a millisecond is added before flooring, so a fraction that floating point
    // leaves a hair under a whole second still reaches that second. Example: value 1.5 gives day 1
    // and 43200 seconds, which is 12:00:00 on the day after the base.
    auto seconds = static_cast<qint64>(std::floor((value - day) * 86400.0 + 0.0005));
    qint64 days = static_cast<qint64>(day);
    // Rounding can push the seconds up to 86400, which is midnight of the next day. For example, a
    // fraction worth 86399.9996 seconds floors to 86400, which becomes 00:00:00 one day later.
    if (seconds >= 86400) {
        seconds -= 86400;
        ++days;
    }
    const QDate date = QDate(1899, 12, 30).addDays(days);
    const int year = date.year();
    // Only years 0 to 9999 fit the fixed four digits of the fast path below; any other year goes
    // through arg(), whose padding writes as many digits as the year needs.
    if (year < 0 || year > 9999) {
        out += QStringLiteral("%1-%2-%3T%4:%5:%6")
                   .arg(year, 4, 10, QLatin1Char('0'))
                   .arg(date.month(), 2, 10, QLatin1Char('0'))
                   .arg(date.day(), 2, 10, QLatin1Char('0'))
                   .arg(seconds / 3600, 2, 10, QLatin1Char('0'))
                   .arg(seconds / 60 % 60, 2, 10, QLatin1Char('0'))
                   .arg(seconds % 60, 2, 10, QLatin1Char('0'));
        return;
    }
    // The usual case, without the six passes of arg(): a million records print their dates.
    const auto digit = [](qint64 v) { return static_cast<char16_t>(u'0' + v); };
    const auto two = [&](qint64 v, char16_t* at) {
        at[0] = digit(v / 10);
        at[1] = digit(v % 10);
    };
    // Exactly 19 units: four year digits, "-", month, "-", day, "T", hours, ":", minutes, ":",
    // seconds. Each two() call writes a value below 100 as two digits, so month 3 becomes "03".
    char16_t text[19];
    text[0] = digit(year / 1000);
    text[1] = digit(year / 100 % 10);
    two(year % 100, text + 2);
    text[4] = u'-';
    two(date.month(), text + 5);
    text[7] = u'-';
    two(date.day(), text + 8);
    text[10] = u'T';
    two(seconds / 3600, text + 11);
    text[13] = u':';
    two(seconds / 60 % 60, text + 14);
    text[16] = u':';
    two(seconds % 60, text + 17);
    out.append(QStringView(text, 19));
}

void appendJsonString(QString& out, QStringView text) {
    static constexpr char16_t hex[] = u"0123456789abcdef";
    out += u'"';
    const qsizetype n = text.size();
    // Characters that need no escape are not appended one by one. `plain` marks where the current
    // unescaped run starts, and flush() appends that run as one slice when an escape or the end of
    // the text is reached.
    qsizetype plain = 0; // start of the run not yet appended
    const auto flush = [&](qsizetype to) {
        if (to > plain) {
            out.append(text.sliced(plain, to - plain));
        }
    };
    for (qsizetype i = 0; i < n; ++i) {
        const char16_t c = text[i].unicode();
        // Printable characters other than the quote and the backslash are kept as they are. A
        // surrogate is kept only when it is the high half of a pair; every other unit is escaped.
        if (c >= 0x20 && c != u'"' && c != u'\\' && !QChar::isSurrogate(c)) {
            continue;
        }
        if (QChar::isHighSurrogate(c) && i + 1 < n &&
            QChar::isLowSurrogate(text[i + 1].unicode())) {
            ++i; // a pair: one character, written as it is
            continue;
        }
        // Example: for a"b, the run "a" is flushed, `plain` moves past the quote, and \" is
        // written; the final flush(n) then appends "b".
        flush(i);
        plain = i + 1;
        out += u'\\';
        switch (c) {
        case u'"':
            out += u'"';
            break;
        case u'\\':
            out += u'\\';
            break;
        case u'\b':
            out += u'b';
            break;
        case u'\f':
            out += u'f';
            break;
        case u'\n':
            out += u'n';
            break;
        case u'\r':
            out += u'r';
            break;
        case u'\t':
            out += u't';
            break;
        default: {
            // Other controls, and a surrogate without its other half.
            const char16_t escaped[] = {u'u', hex[(c >> 12) & 0xf], hex[(c >> 8) & 0xf],
                                        hex[(c >> 4) & 0xf], hex[c & 0xf]};
            out.append(QStringView(escaped, 5));
        }
        }
    }
    flush(n);
    out += u'"';
}

// The key is added only when textKeepsBytes() says the decoded name would not give back the same
// bytes. toHex() writes two lowercase digits per byte, so a JSON reader can rebuild the exact
// name; for names that keep their bytes the key is left out.
void addExactName(QJsonObject& object, const QString& key, const QByteArray& name) {
    if (!textKeepsBytes(name)) {
        object.insert(key, QString::fromLatin1(name.toHex()));
    }
}

namespace {

// How many terminal columns a character takes: two for the wide characters of East Asian
// scripts, none for combining marks and other characters that join the one before.
int columnsOf(char32_t c) {
    const QChar::Category category = QChar::category(c);
    if (category == QChar::Mark_NonSpacing || category == QChar::Mark_Enclosing ||
        category == QChar::Other_Format || (c >= 0x1160 && c <= 0x11FF)) {
        return 0;
    }
    const bool wide = (c >= 0x1100 && c <= 0x115F) || (c >= 0x2E80 && c <= 0x303E) ||
                      (c >= 0x3041 && c <= 0x33FF) || (c >= 0x3400 && c <= 0x4DBF) ||
                      (c >= 0x4E00 && c <= 0x9FFF) || (c >= 0xA000 && c <= 0xA4CF) ||
                      (c >= 0xAC00 && c <= 0xD7A3) || (c >= 0xF900 && c <= 0xFAFF) ||
                      (c >= 0xFE30 && c <= 0xFE4F) || (c >= 0xFF00 && c <= 0xFF60) ||
                      (c >= 0xFFE0 && c <= 0xFFE6) || (c >= 0x1F300 && c <= 0x1F64F) ||
                      (c >= 0x1F900 && c <= 0x1F9FF) || (c >= 0x20000 && c <= 0x3FFFD);
    return wide ? 2 : 1;
}

qsizetype columnsOf(const QString& text) {
    // Most texts are Latin script before the combining marks: a column per character, but for
    // the soft hyphen, which takes none.
    const auto* units = reinterpret_cast<const char16_t*>(text.utf16());
    // The check runs over every UTF-16 unit, so surrogate pairs, marks from U+0300 on, controls
    // below U+0020 and the soft hyphen all fall to the slow path. The slow path decodes to code
    // points, so a character outside the BMP is counted once.
    if (std::all_of(units, units + text.size(),
                    [](char16_t c) { return c >= 0x20 && c < 0x300 && c != 0xad; })) {
        return text.size();
    }
    qsizetype columns = 0;
    for (const char32_t c : text.toUcs4()) {
        columns += columnsOf(c);
    }
    return columns;
}

QStringList shownCells(const QStringList& row) {
    QStringList shown;
    shown.reserve(row.size());
    for (const QString& cell : row) {
        shown.append(shownName(cell));
    }
    return shown;
}

} // namespace

// Each column starts as wide as its title. Titles are measured as they are, without shownName(),
// which matches appendLine writing the header unchanged.
StreamedTable::StreamedTable(const QStringList& header) : m_header(header) {
    for (const QString& title : header) {
        m_widths.append(columnsOf(title));
    }
}

// Widths only grow, and cells past the header's column count are ignored. Cells are measured after
// shownName(), the same text write() prints, so the padding fits what is shown.
void StreamedTable::measure(const QStringList& row) {
    for (qsizetype column = 0; column < row.size() && column < m_widths.size(); ++column) {
        m_widths[column] = std::max(m_widths[column], columnsOf(shownName(row[column])));
    }
}

void StreamedTable::write(QString& out, const QStringList& row) {
    finish(out);
    appendLine(out, shownCells(row));
}

// The flag makes the header appear exactly once, whether write() or finish() comes first, and
// however many times either is called.
void StreamedTable::finish(QString& out) {
    if (!m_headerWritten) {
        m_headerWritten = true;
        appendLine(out, m_header);
    }
}

// Pads every column but the last to its width, then cuts blanks from the end of the line; this
// covers an empty last column as well as blanks at the end of the last cell. Example: widths 4 and
// 3 with cells "ab" and "" give "ab", two blanks of padding, the two-blank separator, and nothing;
// the trim then leaves "ab". Missing cells are written as empty, and cells past the last column
// are dropped.
void StreamedTable::appendLine(QString& out, const QStringList& cells) const {
    const qsizetype start = out.size();
    for (qsizetype column = 0; column < m_widths.size(); ++column) {
        const QString cell = column < cells.size() ? cells[column] : QString();
        if (column > 0) {
            out += QStringLiteral("  ");
        }
        out += cell;
        if (column + 1 < m_widths.size()) {
            out += QString(m_widths[column] - columnsOf(cell), u' ');
        }
    }
    qsizetype end = out.size();
    while (end > start && out[end - 1] == u' ') {
        --end;
    }
    out.truncate(end);
    out += u'\n';
}

// Two passes are needed because every width must be known before the first line is written.
// finish() supplies the header line when `rows` is empty.
QString textTable(const QStringList& header, const QList<QStringList>& rows) {
    StreamedTable table(header);
    for (const QStringList& row : rows) {
        table.measure(row);
    }
    QString text;
    for (const QStringList& row : rows) {
        table.write(text, row);
    }
    table.finish(text);
    return text;
}

} // namespace moravel
