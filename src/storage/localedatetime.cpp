/*
 * Formats date-time values, counted in days from 30 December 1899 with the time as a fraction of a
 * day, as text in a QLocale's short date and long time formats, and reads such text back. The
 * constructor compiles each format once into a token list, and writeTokens walks a list to write
 * digits and names into a UTF-16 buffer sized by longestText. Writer keeps its last text so that a
 * value in the same day or minute rewrites only what changed. Reading tries readGreedily's single
 * pass first, then the backtracking match; Reader also caches the last text and its date prefix,
 * so that texts differing only in time digits are read by arithmetic. current() keeps one compiled
 * format per thread for the free functions at the end.
 */
#include "storage/localedatetime.h"

#include "engine/codeunits.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace moravel {

namespace {

constexpr qint64 msPerDay = 86400000;

// Days from 30 December 1899 to a date of the (proleptic) Gregorian calendar, and back, by
// arithmetic: QDate's own conversions cost more than the rest of a log line.
constexpr qint64 daysSinceEpoch(int year, int month, int day) {
    // The year is shifted to start on 1 March so that the leap day falls last, and each 400-year
    // era has 146097 days. Example: 1 January 1900 counts as year 1899, month 1, day of year 306,
    // which is two days after 30 December 1899, so daysSinceEpoch(1900, 1, 1) is 2.
    const auto fromCivil = [](qint64 y, qint64 m, qint64 d) {
        y -= m <= 2 ? 1 : 0;
        // Subtracting 399 before dividing makes the division round down for negative years, so
        // they fall into the era below instead of era 0.
        const qint64 era = (y >= 0 ? y : y - 399) / 400;
        const qint64 yearOfEra = y - era * 400;
        const qint64 dayOfYear = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
        const qint64 dayOfEra = yearOfEra * 365 + yearOfEra / 4 - yearOfEra / 100 + dayOfYear;
        return era * 146097 + dayOfEra;
    };
    return fromCivil(year, month, day) - fromCivil(1899, 12, 30);
}

} // namespace

// Reverses daysSinceEpoch: it takes the era by rounding-down division, then the year within the
// era with corrections for leap days, then the month from a March-based day of the year. Example:
// days 2 gives 1 January 1900 with dayOfWeek 1.
LocaleDateTimeFormat::Civil LocaleDateTimeFormat::civilFromDays(qint64 days) {
    // Counted from 1 March of the year 0; 30 December 1899 is day 693,899 of that count.
    const qint64 z = days + 693899;
    const qint64 era = (z >= 0 ? z : z - 146096) / 146097;
    const qint64 dayOfEra = z - era * 146097;
    const qint64 yearOfEra =
        (dayOfEra - dayOfEra / 1460 + dayOfEra / 36524 - dayOfEra / 146096) / 365;
    const qint64 dayOfYear = dayOfEra - (365 * yearOfEra + yearOfEra / 4 - yearOfEra / 100);
    const qint64 mp = (5 * dayOfYear + 2) / 153;
    Civil civil;
    civil.day = static_cast<int>(dayOfYear - (153 * mp + 2) / 5 + 1);
    // mp counts months from March as 0, so 10 and 11 are January and February; the year line adds
    // 1 for those because they belong to the next calendar year.
    civil.month = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
    civil.year = static_cast<int>(yearOfEra + era * 400 + (civil.month <= 2 ? 1 : 0));
    // 30 December 1899 was a Saturday (6, counting Monday as 1).
    civil.dayOfWeek = static_cast<int>(((days + 5) % 7 + 7) % 7) + 1;
    return civil;
}

// For callers that hold a QDate rather than a day count; QDate also numbers Monday as 1, so
// writeTokens treats both kinds of Civil alike.
LocaleDateTimeFormat::Civil LocaleDateTimeFormat::civilFromDate(const QDate& date) {
    Civil civil;
    date.getDate(&civil.year, &civil.month, &civil.day);
    civil.dayOfWeek = date.dayOfWeek();
    return civil;
}

namespace {

// The date and the whole second of the day of a value. Rounding to the millisecond first undoes
// the binary fraction's error, as toQDateTime does; the milliseconds are then cut off. Values
// beyond the years 1 to 9999 (and NaN) come from no clock and no log line; they are pinned to
// the nearer end so that formatting never fails.
void splitValue(DateTimeValue value, qint64& days, int& secondOfDay) {
    constexpr double first = static_cast<double>(daysSinceEpoch(1, 1, 1));
    // 86399/86400 is the last whole second of 31 December 9999.
    constexpr double last = static_cast<double>(daysSinceEpoch(9999, 12, 31)) + 86399.0 / 86400.0;
    // One test, rarely taken, for the values of every clock and log line.
    if (!(value >= first && value <= last)) {
        // NaN becomes 0, midnight of 30 December 1899; other values outside the range become the
        // nearer bound.
        value = std::isnan(value) ? 0 : std::clamp(value, first, last);
    }
    // floor() and llround() by hand: both exact in this range, and cheaper than the library's,
    // which the log writer calls for every record.
    days = static_cast<qint64>(value);
    if (static_cast<double>(days) > value) {
        --days;
    }
    const double fraction = (value - static_cast<double>(days)) * static_cast<double>(msPerDay);
    qint64 ms = static_cast<qint64>(fraction);
    if (fraction - static_cast<double>(ms) >= 0.5) {
        ++ms;
    }
    // A value a fraction of a millisecond below the next midnight rounds to a whole day of
    // milliseconds; it carries into the next day instead of giving second 86400.
    if (ms >= msPerDay) {
        ms -= msPerDay;
        ++days;
    }
    secondOfDay = static_cast<int>(ms / 1000);
}

// Letters that compile() turns into fields of a date format; in a date format any other letter is
// written as it stands.
bool isDateLetter(QChar c) {
    return c == u'd' || c == u'M' || c == u'y';
}

// The time counterpart of isDateLetter; 't' counts as a field here so that compile() can drop it.
bool isTimeLetter(QChar c) {
    return c == u'h' || c == u'H' || c == u'm' || c == u's' || c == u'z' || c == u'a' ||
           c == u'A' || c == u't';
}

// Qt's rule for a quoted piece of a format: from the quote at `i` to the closing one, "''"
// inside standing for one quote; a lone "''" outside is a quote; an unclosed quote runs to the
// end. `i` ends after the piece.
QString readQuoted(const QString& format, qsizetype& i) {
    // Example: "'o''clock'" gives "o'clock", and "''" alone gives "'".
    ++i;
    if (i < format.size() && format.at(i) == u'\'') {
        ++i;
        return QStringLiteral("'");
    }
    QString text;
    while (i < format.size()) {
        if (format.at(i) == u'\'') {
            if (i + 1 < format.size() && format.at(i + 1) == u'\'') {
                text += u'\'';
                i += 2;
                continue;
            }
            ++i;
            break;
        }
        text += format.at(i++);
    }
    return text;
}

// The length of the run of the character at i, at least 1: at 0 in "HH:mm" it is 2.
qsizetype repeatCount(const QString& format, qsizetype i) {
    qsizetype j = i + 1;
    while (j < format.size() && format.at(j) == format.at(i)) {
        ++j;
    }
    return j - i;
}

// True when the format shows AM/PM outside quotes; Qt then counts "h" from 1 to 12.
bool showsAmPm(const QString& format) {
    // Quoted pieces are skipped, so the 'a' in "'at' h" is no marker.
    for (qsizetype i = 0; i < format.size();) {
        const QChar c = format.at(i);
        if (c == u'\'') {
            readQuoted(format, i);
            continue;
        }
        if (c == u'a' || c == u'A') {
            return true;
        }
        ++i;
    }
    return false;
}

// Drops repeated (text, value) pairs, such as a short and a stand-alone name that read the same,
// then puts longer names first so that a long name is tried before a shorter one that is its
// prefix. The stable sort keeps the input order among names of equal length; the same text with
// two values stays twice, and the earlier one wins when reading.
std::vector<LocaleDateTimeFormat::Name>
namesLongestFirst(const QList<std::pair<QString, int>>& names) {
    std::vector<LocaleDateTimeFormat::Name> result;
    for (const auto& [text, value] : names) {
        const bool known = std::any_of(result.begin(), result.end(), [&](const auto& name) {
            return name.value == value && name.text == text;
        });
        if (!known) {
            result.push_back({text, value});
        }
    }
    std::stable_sort(result.begin(), result.end(),
                     [](const auto& a, const auto& b) { return a.text.size() > b.text.size(); });
    return result;
}

bool startsWithFolded(QStringView text, qsizetype pos, const QString& name) {
    // Less text left than the name can never match, and sliced() must not run past the end.
    if (text.size() - pos < name.size()) {
        return false;
    }
    return text.sliced(pos, name.size()).compare(name, Qt::CaseInsensitive) == 0;
}

// Places a two-digit year in the hundred years from referenceYear - 50 to referenceYear + 49. With
// reference 2024, 30 gives 2030, while 80 gives 2080, which is past 2073, so 1980.
int yearNear(int twoDigits, int referenceYear) {
    int year = referenceYear - referenceYear % 100 + twoDigits;
    if (year > referenceYear + 49) {
        year -= 100;
    } else if (year < referenceYear - 50) {
        year += 100;
    }
    return year;
}

// Gregorian month lengths; month must be 1 to 12, which complete() checks before it calls this.
int daysInMonth(int year, int month) {
    static constexpr int days[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    const bool leap = (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
    return month == 2 && leap ? 29 : days[month - 1];
}

// Any run of blanks stands for any other: QLocale's formats mix the blank with no-break spaces,
// and a hand-edited line may not. Letters match without regard to case.
bool matchLiteral(QStringView text, qsizetype& pos, const QString& literal) {
    qsizetype at = pos;
    for (qsizetype i = 0; i < literal.size();) {
        const QChar p = literal.at(i);
        if (at < text.size() && text[at] == p && !p.isSpace()) {
            ++at;
            ++i;
            continue;
        }
        if (p.isSpace()) {
            while (i < literal.size() && literal.at(i).isSpace()) {
                ++i;
            }
            const qsizetype before = at;
            while (at < text.size() && text[at].isSpace()) {
                ++at;
            }
            if (at == before) {
                return false;
            }
            continue;
        }
        if (at >= text.size() || text[at].toCaseFolded() != p.toCaseFolded()) {
            return false;
        }
        ++at;
        ++i;
    }
    pos = at;
    return true;
}

} // namespace

// Uses the locale's short date format and its long time format.
LocaleDateTimeFormat::LocaleDateTimeFormat(const QLocale& locale)
    : LocaleDateTimeFormat(locale, locale.dateFormat(QLocale::ShortFormat),
                           locale.timeFormat(QLocale::LongFormat)) {}

LocaleDateTimeFormat::LocaleDateTimeFormat(const QLocale& locale, const QString& dateFormat,
                                           const QString& timeFormat)
    : m_locale(locale), m_dateFormat(dateFormat), m_timeFormat(withoutTimeZone(timeFormat)) {
    // Compiled before the names are read, as compile() needs none of them.
    m_dateTokens = compile(m_dateFormat, false);
    m_timeTokens = compile(m_timeFormat, true);
    // Qt counts "h" from 1 to 12 only when the format shows AM/PM.
    const bool showsMarker = showsAmPm(m_timeFormat);
    for (Token& token : m_timeTokens) {
        if (token.kind == Kind::Hour12 || token.kind == Kind::Hour12Padded) {
            if (showsMarker) {
                // m_twelveHour makes complete() require an AM/PM reading and map the hour to 0 to
                // 23.
                m_twelveHour = true;
            } else {
                token.kind = token.kind == Kind::Hour12 ? Kind::Hour : Kind::Hour2;
            }
        }
    }

    const QString zero = locale.zeroDigit();
    // The first code point of the locale's zero digit, which may lie beyond the BMP; writeNumber
    // and readDigits add 0 to 9 to it.
    m_zeroDigit = zero.isEmpty() ? U'0' : zero.toUcs4().value(0, U'0');
    // Upper and lower forms serve the AmPmUpper and AmPmLower tokens when writing; reading goes
    // through m_amPmNames without regard to case.
    m_amUpper = locale.amText().toUpper();
    m_amLower = locale.amText().toLower();
    m_pmUpper = locale.pmText().toUpper();
    m_pmLower = locale.pmText().toLower();

    QList<std::pair<QString, int>> months, days;
    for (int i = 1; i <= 12; ++i) {
        m_shortMonths << locale.monthName(i, QLocale::ShortFormat);
        m_longMonths << locale.monthName(i, QLocale::LongFormat);
        months << std::pair{m_shortMonths.back(), i} << std::pair{m_longMonths.back(), i};
        // Stand-alone names too: a hand-written date may use them, and they do no harm.
        months << std::pair{locale.standaloneMonthName(i, QLocale::ShortFormat), i}
               << std::pair{locale.standaloneMonthName(i, QLocale::LongFormat), i};
    }
    for (int i = 1; i <= 7; ++i) {
        m_shortDays << locale.dayName(i, QLocale::ShortFormat);
        m_longDays << locale.dayName(i, QLocale::LongFormat);
        days << std::pair{m_shortDays.back(), i} << std::pair{m_longDays.back(), i};
    }
    m_monthNames = namesLongestFirst(months);
    m_dayNames = namesLongestFirst(days);
    // In Fields::amPm, 0 stands for AM and 1 for PM.
    m_amPmNames = namesLongestFirst({{locale.amText(), 0}, {locale.pmText(), 1}});
    // This must follow the filling of the name lists, since name tokens are measured by their
    // longest name.
    m_longestDateText = longestText(m_dateTokens);
    // The 1 is the blank that writeDateTimeText puts between date and time, so this bounds any
    // text the object writes.
    m_longestText = m_longestDateText + 1 + longestText(m_timeTokens);
    const auto holdsBlank = [](const std::vector<Name>& names) {
        return std::any_of(names.begin(), names.end(), [](const Name& name) {
            return std::any_of(name.text.begin(), name.text.end(),
                               [](QChar c) { return c.isSpace(); });
        });
    };
    const bool dateOnly = std::all_of(m_dateTokens.begin(), m_dateTokens.end(),
                                      [](const Token& t) { return t.kind < Kind::Hour; });
    // True when a written date ends just before the first blank that follows it: each date token's
    // kind lies below Kind::Hour, the list does not end in a literal that ends in a blank, and no
    // name holds a blank. Reader relies on this to cut off and reuse the date prefix of a text.
    m_dateStandsAlone =
        dateOnly && !m_dateTokens.empty() &&
        !(m_dateTokens.back().kind == Kind::Literal &&
          (m_dateTokens.back().text.isEmpty() || m_dateTokens.back().text.back().isSpace())) &&
        !holdsBlank(m_monthNames) && !holdsBlank(m_dayNames) && !holdsBlank(m_amPmNames);
}

// Callers may keep the shared_ptr they got; the format is rebuilt whenever the default QLocale
// differs from the one it was built for, so a locale change takes effect on the next call.
std::shared_ptr<const LocaleDateTimeFormat> LocaleDateTimeFormat::current() {
    // One per thread, so that no lock is needed; the program uses it from one thread only.
    thread_local std::shared_ptr<const LocaleDateTimeFormat> compiled;
    const QLocale locale;
    if (!compiled || compiled->m_locale != locale) {
        compiled = std::make_shared<const LocaleDateTimeFormat>(locale);
    }
    return compiled;
}

// Removes zone fields, with the separators around them, from a time format. Examples: "HH:mm:ss t"
// becomes "HH:mm:ss", "HH:mm (t)" becomes "HH:mm", and "t HH:mm" becomes "HH:mm". Letters inside
// quotes are never touched.
QString LocaleDateTimeFormat::withoutTimeZone(const QString& timeFormat) {
    // Which characters are format letters (outside quotes) and which are quoted text.
    std::vector<bool> quoted(static_cast<std::size_t>(timeFormat.size()), false);
    for (qsizetype i = 0; i < timeFormat.size();) {
        if (timeFormat.at(i) == u'\'') {
            const qsizetype start = i;
            readQuoted(timeFormat, i);
            std::fill(quoted.begin() + start, quoted.begin() + i, true);
        } else {
            ++i;
        }
    }
    const auto isFree = [&](qsizetype i, auto&& test) {
        return i >= 0 && i < timeFormat.size() && !quoted[static_cast<std::size_t>(i)] &&
               test(timeFormat.at(i));
    };
    const auto opening = [](QChar c) { return c.isSpace() || c == u',' || c == u'(' || c == u'['; };
    const auto closing = [](QChar c) { return c == u')' || c == u']'; };
    const auto leading = [](QChar c) { return c.isSpace() || c == u','; };
    const auto zone = [](QChar c) { return c == u't'; };

    QString result = timeFormat;
    // From the last field to the first, so that the positions before it stay valid.
    for (qsizetype i = timeFormat.size() - 1; i >= 0; --i) {
        if (!isFree(i, zone)) {
            continue;
        }
        qsizetype end = i + 1;
        qsizetype start = i;
        // A run of 't' letters is one field; i moves to its start so the loop goes on before it.
        while (isFree(start - 1, zone)) {
            --start;
        }
        i = start;
        while (isFree(start - 1, opening)) {
            --start;
        }
        while (isFree(end, closing)) {
            ++end;
        }
        // Only a field at the very start takes the blanks and commas after it; elsewhere the
        // separators before it go, which keeps the rest joined as it was.
        if (start == 0) {
            while (isFree(end, leading)) {
                ++end;
            }
        }
        result.remove(start, end - start);
        i = start;
    }
    return result;
}

// Turns a format into tokens, merging adjacent literal text into one Literal token and adding none
// for empty text. A run longer than a field takes is split: "yyy" becomes Year2 and a literal "y",
// and "ddddd" becomes DayNameLong then Day.
std::vector<LocaleDateTimeFormat::Token> LocaleDateTimeFormat::compile(const QString& format,
                                                                       bool time) {
    std::vector<Token> tokens;
    const auto literal = [&](const QString& text) {
        if (text.isEmpty()) {
            return;
        }
        if (!tokens.empty() && tokens.back().kind == Kind::Literal) {
            tokens.back().text += text;
        } else {
            tokens.push_back({Kind::Literal, text});
        }
    };
    for (qsizetype i = 0; i < format.size();) {
        const QChar c = format.at(i);
        if (c == u'\'') {
            literal(readQuoted(format, i));
            continue;
        }
        const qsizetype repeat = repeatCount(format, i);
        Kind kind = Kind::Literal;
        qsizetype used = 1;
        // A date format shows no time fields, and a time format no date fields: Qt writes those
        // letters as they are.
        const bool field = time ? isTimeLetter(c) : isDateLetter(c);
        // A character that is no field of this kind of format takes the default case and stays
        // literal text.
        switch (field ? c.unicode() : u'\0') {
        case u'd':
        case u'M': {
            used = std::min<qsizetype>(repeat, 4);
            static constexpr Kind day[] = {Kind::Day, Kind::Day2, Kind::DayNameShort,
                                           Kind::DayNameLong};
            static constexpr Kind month[] = {Kind::Month, Kind::Month2, Kind::MonthNameShort,
                                             Kind::MonthNameLong};
            kind = (c == u'd' ? day : month)[used - 1];
            break;
        }
        case u'y':
            // A lone 'y' is no field in this scheme and is written as it stands.
            used = repeat >= 4 ? 4 : repeat >= 2 ? 2 : 1;
            kind = used == 4 ? Kind::Year4 : used == 2 ? Kind::Year2 : Kind::Literal;
            break;
        case u'h':
            used = std::min<qsizetype>(repeat, 2);
            kind = used == 2 ? Kind::Hour12Padded : Kind::Hour12;
            break;
        case u'H':
            used = std::min<qsizetype>(repeat, 2);
            kind = used == 2 ? Kind::Hour2 : Kind::Hour;
            break;
        case u'm':
            used = std::min<qsizetype>(repeat, 2);
            kind = used == 2 ? Kind::Minute2 : Kind::Minute;
            break;
        case u's':
            used = std::min<qsizetype>(repeat, 2);
            kind = used == 2 ? Kind::Second2 : Kind::Second;
            break;
        case u'z':
            used = repeat >= 3 ? 3 : 1;
            kind = used == 3 ? Kind::Millisecond3 : Kind::MillisecondTrimmed;
            break;
        case u'a':
        case u'A': {
            // "ap" and "AP" take two characters; a lone 'a' or 'A' takes one.
            const bool withP = i + 1 < format.size() && format.at(i + 1).toLower() == u'p';
            used = withP ? 2 : 1;
            // Qt writes lower case for "a" and "ap", upper case for "A", "AP", "Ap" and "aP".
            const bool lower = c == u'a' && (!withP || format.at(i + 1) == u'p');
            kind = lower ? Kind::AmPmLower : Kind::AmPmUpper;
            break;
        }
        case u't':
            // A zone field left in a format: the values have no zone to show.
            i += repeat;
            continue;
        default:
            break;
        }
        if (kind == Kind::Literal) {
            literal(format.mid(i, used));
        } else {
            tokens.push_back({kind, format.mid(i, used)});
        }
        i += used;
    }
    return tokens;
}

// Writes value in the locale's digits, padded with zeros to width. The general path collects
// digits lowest first, at most 11, then pads: 987 at width 4 gives "0987". Digits of another
// locale are its zero digit plus 0 to 9, written as a surrogate pair when beyond the BMP.
char16_t* LocaleDateTimeFormat::writeNumber(char16_t* out, int value, int width) const {
    if (m_zeroDigit == U'0' && value >= 0 && value < 100 && width <= 2) {
        // Days, months, hours, minutes, seconds and two-digit years: the usual case.
        if (value >= 10 || width == 2) {
            *out++ = static_cast<char16_t>(u'0' + value / 10);
        }
        *out++ = static_cast<char16_t>(u'0' + value % 10);
        return out;
    }
    char16_t digits[12];
    int count = 0;
    do {
        digits[count++] = static_cast<char16_t>(value % 10);
        value /= 10;
    } while (value > 0 && count < 11);
    while (count < width) {
        digits[count++] = 0;
    }
    if (m_zeroDigit == U'0') {
        while (count > 0) {
            *out++ = static_cast<char16_t>(u'0' + digits[--count]);
        }
        return out;
    }
    while (count > 0) {
        const char32_t digit = m_zeroDigit + digits[--count];
        if (QChar::requiresSurrogates(digit)) {
            *out++ = QChar::highSurrogate(digit);
            *out++ = QChar::lowSurrogate(digit);
        } else {
            *out++ = static_cast<char16_t>(digit);
        }
    }
    return out;
}

namespace {
// Copies the UTF-16 units with no bound check: the caller's buffer was sized by longestText.
char16_t* writeText(char16_t* out, const QString& text) {
    std::copy_n(reinterpret_cast<const char16_t*>(text.constData()), text.size(), out);
    return out + text.size();
}
} // namespace

char16_t* LocaleDateTimeFormat::writeTokens(char16_t* out, const std::vector<Token>& tokens,
                                            const Civil& date, int secondOfDay) const {
    return writeTokens(out, tokens.data(), tokens.data() + tokens.size(), date, secondOfDay);
}

char16_t* LocaleDateTimeFormat::writeTokens(char16_t* out, const Token* first, const Token* last,
                                            const Civil& date, int secondOfDay) const {
    // Hour, minute and second come from secondOfDay; callers writing only a date pass 0.
    const int year = date.year;
    const int month = date.month;
    const int day = date.day;
    const int hour = secondOfDay / 3600;
    const int minute = secondOfDay / 60 % 60;
    const int second = secondOfDay % 60;
    for (const Token* at = first; at != last; ++at) {
        const Token& token = *at;
        switch (token.kind) {
        case Kind::Literal:
            out = writeText(out, token.text);
            break;
        case Kind::Day:
        case Kind::Day2:
            out = writeNumber(out, day, token.kind == Kind::Day2 ? 2 : 1);
            break;
        case Kind::DayNameShort:
            out = writeText(out, m_shortDays.at(date.dayOfWeek - 1));
            break;
        case Kind::DayNameLong:
            out = writeText(out, m_longDays.at(date.dayOfWeek - 1));
            break;
        case Kind::Month:
        case Kind::Month2:
            out = writeNumber(out, month, token.kind == Kind::Month2 ? 2 : 1);
            break;
        case Kind::MonthNameShort:
            out = writeText(out, m_shortMonths.at(month - 1));
            break;
        case Kind::MonthNameLong:
            out = writeText(out, m_longMonths.at(month - 1));
            break;
        case Kind::Year2:
            out = writeNumber(out, year % 100, 2);
            break;
        case Kind::Year4:
            out = writeNumber(out, year, 4);
            break;
        case Kind::Hour:
        case Kind::Hour2:
            out = writeNumber(out, hour, token.kind == Kind::Hour2 ? 2 : 1);
            break;
        case Kind::Hour12:
        case Kind::Hour12Padded: {
            // Hour 0 shows as 12, 13 to 23 as 1 to 11, and 12 stays 12.
            const int h = hour > 12 ? hour - 12 : hour == 0 ? 12 : hour;
            out = writeNumber(out, h, token.kind == Kind::Hour12Padded ? 2 : 1);
            break;
        }
        case Kind::Minute:
        case Kind::Minute2:
            out = writeNumber(out, minute, token.kind == Kind::Minute2 ? 2 : 1);
            break;
        case Kind::Second:
        case Kind::Second2:
            out = writeNumber(out, second, token.kind == Kind::Second2 ? 2 : 1);
            break;
        case Kind::MillisecondTrimmed:
            // Whole seconds: no fraction to show.
            out = writeNumber(out, 0, 1);
            break;
        case Kind::Millisecond3:
            out = writeNumber(out, 0, 3);
            break;
        case Kind::AmPmUpper:
            out = writeText(out, hour < 12 ? m_amUpper : m_pmUpper);
            break;
        case Kind::AmPmLower:
            out = writeText(out, hour < 12 ? m_amLower : m_pmLower);
            break;
        }
    }
    return out;
}

// An upper bound, in UTF-16 units, of any text the tokens write: a literal's own length, and the
// longest name for name and AM/PM tokens.
qsizetype LocaleDateTimeFormat::longestText(const std::vector<Token>& tokens) const {
    const auto longest = [](const QStringList& texts) {
        qsizetype most = 0;
        for (const QString& text : texts) {
            most = std::max(most, text.size());
        }
        return most;
    };
    qsizetype total = 0;
    for (const Token& token : tokens) {
        switch (token.kind) {
        case Kind::Literal:
            total += token.text.size();
            break;
        case Kind::DayNameShort:
            total += longest(m_shortDays);
            break;
        case Kind::DayNameLong:
            total += longest(m_longDays);
            break;
        case Kind::MonthNameShort:
            total += longest(m_shortMonths);
            break;
        case Kind::MonthNameLong:
            total += longest(m_longMonths);
            break;
        case Kind::AmPmUpper:
        case Kind::AmPmLower:
            total += longest({m_amUpper, m_amLower, m_pmUpper, m_pmLower});
            break;
        default:
            // Four digits at most (the year), each perhaps a surrogate pair.
            total += 8;
            break;
        }
    }
    return total;
}

// Example: value 2.5 gives 1 January 1900 and, after one blank, the time 12:00:00 in the time
// format; value 2.0 has secondOfDay 0 and shows the date alone.
char16_t* LocaleDateTimeFormat::writeDateTimeText(char16_t* out, DateTimeValue value) const {
    qint64 days = 0;
    int secondOfDay = 0;
    splitValue(value, days, secondOfDay);
    const Civil date = civilFromDays(days);
    out = writeTokens(out, m_dateTokens, date, 0);
    if (secondOfDay != 0) {
        *out++ = u' ';
        out = writeTokens(out, m_timeTokens, date, secondOfDay);
    }
    return out;
}

// m_text holds the longest text the format can write, so writeTokens never runs past it.
// m_secondToken is set only when exactly one seconds token exists, it is Second2 and the digits
// are ASCII, since text() patches two ASCII digits in place.
LocaleDateTimeFormat::Writer::Writer(const LocaleDateTimeFormat& format)
    : m_format(format), m_text(static_cast<std::size_t>(format.longestText())) {
    // The seconds can be written over the text of the last time when they are the only part
    // of it that changes within a minute, and are always two digits.
    const std::vector<Token>& tokens = format.m_timeTokens;
    const auto seconds = [](const Token& token) {
        return token.kind == Kind::Second || token.kind == Kind::Second2;
    };
    const auto second2 = std::find_if(tokens.begin(), tokens.end(), seconds);
    if (format.m_zeroDigit == U'0' && second2 != tokens.end() && second2->kind == Kind::Second2 &&
        std::count_if(tokens.begin(), tokens.end(), seconds) == 1) {
        m_secondToken = second2 - tokens.begin();
    }
}

// Returns a view into m_text, valid until the next call. The same value as last time gives back
// the text already there; otherwise only the parts that changed since then are rewritten.
QStringView LocaleDateTimeFormat::Writer::text(DateTimeValue value) {
    if (m_size >= 0 && value == m_value) {
        return QStringView(m_text.data(), m_size);
    }
    qint64 days = 0;
    int secondOfDay = 0;
    splitValue(value, days, secondOfDay);
    char16_t* const begin = m_text.data();
    // A new day rewrites the date and clears m_minute, so the time that follows is written in
    // full.
    if (days != m_day) {
        m_day = days;
        m_date = civilFromDays(days);
        m_dateSize = m_format.writeTokens(begin, m_format.m_dateTokens, m_date, 0) - begin;
        m_minute = -1;
    }
    if (secondOfDay == 0) {
        m_size = m_dateSize;
    } else if (secondOfDay / 60 == m_minute) {
        // The records of a run come seconds apart: only the seconds differ from the last time.
        const int second = secondOfDay % 60;
        begin[m_secondAt] = static_cast<char16_t>(u'0' + second / 10);
        begin[m_secondAt + 1] = static_cast<char16_t>(u'0' + second % 10);
        m_size = m_timeEnd;
    } else {
        char16_t* end = begin + m_dateSize;
        *end++ = u' ';
        const Token* const first = m_format.m_timeTokens.data();
        const Token* const last = first + m_format.m_timeTokens.size();
        if (m_secondToken >= 0) {
            end = m_format.writeTokens(end, first, first + m_secondToken, m_date, secondOfDay);
            m_secondAt = end - begin;
            end = m_format.writeTokens(end, first + m_secondToken, last, m_date, secondOfDay);
            m_minute = secondOfDay / 60;
        } else {
            end = m_format.writeTokens(end, first, last, m_date, secondOfDay);
        }
        m_timeEnd = end - begin;
        m_size = m_timeEnd;
    }
    m_value = value;
    return QStringView(begin, m_size);
}

// Grows out by the longest date text, writes straight into its buffer, then truncates to what was
// written.
void LocaleDateTimeFormat::appendDateText(QString& out, const QDate& date) const {
    const qsizetype size = out.size();
    out.resize(size + m_longestDateText);
    char16_t* begin = reinterpret_cast<char16_t*>(out.data());
    out.truncate(writeTokens(begin + size, m_dateTokens, civilFromDate(date), 0) - begin);
}

void LocaleDateTimeFormat::appendDateTimeText(QString& out, DateTimeValue value) const {
    const qsizetype size = out.size();
    out.resize(size + m_longestText);
    char16_t* begin = reinterpret_cast<char16_t*>(out.data());
    out.truncate(writeDateTimeText(begin + size, value) - begin);
}

QString LocaleDateTimeFormat::dateText(const QDate& date) const {
    QString out;
    appendDateText(out, date);
    return out;
}

QString LocaleDateTimeFormat::dateTimeText(DateTimeValue value) const {
    QString out;
    appendDateTimeText(out, value);
    return out;
}

// Reads exactly count digits, ASCII or the locale's, a surrogate pair counting as one digit. On
// failure pos and value keep what they held.
bool LocaleDateTimeFormat::readDigits(QStringView text, qsizetype& pos, int count,
                                      int& value) const {
    qsizetype at = pos;
    int result = 0;
    for (int i = 0; i < count; ++i) {
        if (at >= text.size()) {
            return false;
        }
        const char16_t c = text[at].unicode();
        int digit = -1;
        if (c >= u'0' && c <= u'9') {
            digit = c - u'0';
            ++at;
        } else if (m_zeroDigit != U'0') {
            char32_t code = c;
            qsizetype width = 1;
            if (QChar::isHighSurrogate(c) && at + 1 < text.size() &&
                QChar::isLowSurrogate(text[at + 1].unicode())) {
                code = QChar::surrogateToUcs4(c, text[at + 1].unicode());
                width = 2;
            }
            if (code >= m_zeroDigit && code <= m_zeroDigit + 9) {
                digit = static_cast<int>(code - m_zeroDigit);
                at += width;
            }
        }
        if (digit < 0) {
            return false;
        }
        result = result * 10 + digit;
    }
    pos = at;
    value = result;
    return true;
}

bool LocaleDateTimeFormat::complete(Fields& f, bool withTime) const {
    if (!withTime) {
        f.hour = f.minute = f.second = f.millisecond = 0;
    }
    if (!f.dateChecked) {
        int year = f.year < 0 ? f.referenceYear : f.year;
        if (f.twoDigitYear) {
            year = yearNear(year, f.referenceYear);
        }
        // The month is checked before daysInMonth is called, which indexes its table by the month.
        if (year < 1 || year > 9999 || f.month < 1 || f.month > 12 || f.day < 1 ||
            f.day > daysInMonth(year, f.month)) {
            return false;
        }
        f.days = daysSinceEpoch(year, f.month, f.day);
    }
    int hour = f.hour;
    if (m_twelveHour && withTime) {
        if (hour > 12 || f.amPm < 0) {
            return false;
        }
        hour = hour % 12 + (f.amPm == 1 ? 12 : 0);
    }
    if (hour > 23 || f.minute > 59 || f.second > 59) {
        return false;
    }
    // As toDateTimeValue(QDate, QTime) computes it, without building either.
    const int msecs = ((hour * 60 + f.minute) * 60 + f.second) * 1000 + f.millisecond;
    // Example: 12:00:00 gives 43,200,000 ms, which adds 0.5 to the day number.
    f.result = static_cast<double>(f.days) + msecs / 86400000.0;
    return true;
}

// Runs when a token list is used up: after the time, the text must end there; after the date, it
// may end there as midnight or go on to the time.
bool LocaleDateTimeFormat::finish(QStringView text, qsizetype pos, Fields& f, bool inDate) const {
    if (!inDate) {
        return pos == text.size() && complete(f, true);
    }
    // The date is complete: either the text ends here (midnight) or blanks and the time follow.
    if (pos == text.size()) {
        return complete(f, false);
    }
    const qsizetype before = pos;
    while (pos < text.size() && text[pos].isSpace()) {
        ++pos;
    }
    // At least one blank and some text after it are needed before the time tokens are tried.
    return pos != before && pos != text.size() && match(m_timeTokens, 0, text, pos, f, false);
}

// Recursive backtracking: each token tries its readings in turn and calls next for the rest, so a
// later failure, even one in complete() at the very end, makes an earlier token try another
// reading. Example: for the time format "HHmm" and the time "930", hour 93 with minute 0 is read
// first and rejected by complete(); hour 9 with minute 30 then succeeds.
bool LocaleDateTimeFormat::match(const std::vector<Token>& tokens, std::size_t index,
                                 QStringView text, qsizetype pos, Fields& f, bool inDate) const {
    if (index == tokens.size()) {
        return finish(text, pos, f, inDate);
    }
    const Token& token = tokens[index];
    const auto next = [&](qsizetype at) { return match(tokens, index + 1, text, at, f, inDate); };
    // A number of one or two digits; the longer reading is tried first.
    const auto number = [&](int& field, int most) {
        for (int count = most; count >= 1; --count) {
            qsizetype at = pos;
            if (readDigits(text, at, count, field) && next(at)) {
                return true;
            }
        }
        return false;
    };
    const auto name = [&](const std::vector<Name>& names, int* field) {
        for (const Name& candidate : names) {
            if (startsWithFolded(text, pos, candidate.text)) {
                if (field) {
                    *field = candidate.value;
                }
                if (next(pos + candidate.text.size())) {
                    return true;
                }
            }
        }
        return false;
    };

    switch (token.kind) {
    case Kind::Literal: {
        qsizetype at = pos;
        return matchLiteral(text, at, token.text) && next(at);
    }
    case Kind::Day:
    case Kind::Day2:
        return number(f.day, 2);
    case Kind::Month:
    case Kind::Month2:
        return number(f.month, 2);
    case Kind::DayNameShort:
    case Kind::DayNameLong:
        // Day names are matched but not stored; the day, month and year fields alone set the date.
        return name(m_dayNames, nullptr);
    case Kind::MonthNameShort:
    case Kind::MonthNameLong:
        return name(m_monthNames, &f.month);
    case Kind::Year2:
    case Kind::Year4: {
        // Exactly as many digits as written: "10" in a four-digit field is not the year 10.
        const int count = token.kind == Kind::Year4 ? 4 : 2;
        qsizetype at = pos;
        if (!readDigits(text, at, count, f.year)) {
            return false;
        }
        f.twoDigitYear = count == 2;
        return next(at);
    }
    case Kind::Hour:
    case Kind::Hour2:
    case Kind::Hour12:
    case Kind::Hour12Padded:
        return number(f.hour, 2);
    case Kind::Minute:
    case Kind::Minute2:
        return number(f.minute, 2);
    case Kind::Second:
    case Kind::Second2:
        return number(f.second, 2);
    case Kind::MillisecondTrimmed:
    case Kind::Millisecond3: {
        for (int count = 3; count >= 1; --count) {
            qsizetype at = pos;
            int digits = 0;
            if (readDigits(text, at, count, digits)) {
                // "z" drops trailing zeros: "5" means 500 ms.
                f.millisecond = count == 1 ? digits * 100 : count == 2 ? digits * 10 : digits;
                if (next(at)) {
                    return true;
                }
            }
            // "zzz" takes exactly three digits and has no shorter reading.
            if (token.kind == Kind::Millisecond3) {
                break;
            }
        }
        return false;
    }
    case Kind::AmPmUpper:
    case Kind::AmPmLower:
        return name(m_amPmNames, &f.amPm);
    }
    return false;
}

// One pass, each number taking all the digits it may: the text as the writer makes it reads so.
// Only a text this misses (a number run into the next field) needs the backtracking match.
bool LocaleDateTimeFormat::readGreedily(QStringView text, Fields& f, qsizetype& dateEnd,
                                        bool dateRead, DigitPlace* places) const {
    qsizetype pos = dateRead ? dateEnd : 0;
    const char16_t* const data = text.utf16();
    // Places are given for the time's digits only, each field's once.
    bool inTime = false;
    unsigned placedFields = 0;
    // Takes up to most digits and succeeds with at least least. A field with any non-ASCII digit
    // gets no places, since readLikeLast adjusts fields only by differences of ASCII digits.
    const auto number = [&](int& field, int least, int most, std::int8_t placeField = -1) {
        const qsizetype start = pos;
        int count = 0;
        int value = 0;
        bool asciiDigits = true;
        while (count < most && pos < text.size()) {
            int digit = data[pos] - u'0';
            if (digit >= 0 && digit <= 9) {
                ++pos;
            } else if (m_zeroDigit == U'0' || !readDigits(text, pos, 1, digit)) {
                break;
            } else {
                asciiDigits = false;
            }
            value = value * 10 + digit;
            ++count;
        }
        field = value;
        if (places != nullptr && inTime && placeField >= 0) {
            // A field read twice takes its last reading: the digits of the earlier one count
            // for nothing.
            const unsigned bit = 1u << placeField;
            if ((placedFields & bit) != 0) {
                std::replace_if(
                    places, places + start,
                    [&](const DigitPlace& place) { return place.field == placeField; },
                    DigitPlace());
            }
            placedFields |= bit;
        }
        // Two digits at most, each one unit: the first counts ten times the second.
        if (places != nullptr && inTime && placeField >= 0 && asciiDigits) {
            for (qsizetype at = start; at < pos; ++at) {
                // In "07", the 0 gets weight 10 and the 7 weight 1; a single digit gets weight 1.
                places[at] = {placeField, static_cast<std::int8_t>(at + 1 < pos ? 10 : 1)};
            }
        }
        return count >= least;
    };
    const auto name = [&](const std::vector<Name>& names, int* field) {
        const QStringView rest = text.sliced(pos);
        // Exact comparison comes first, testing the first unit before the memcmp; only when no
        // name matches exactly are the names tried without case, in the same longest-first order.
        for (const Qt::CaseSensitivity sensitivity : {Qt::CaseSensitive, Qt::CaseInsensitive}) {
            for (const Name& candidate : names) {
                // Empty names are skipped, so they never match.
                if (candidate.text.isEmpty() || rest.isEmpty() ||
                    (sensitivity == Qt::CaseSensitive && candidate.text.front() != rest.front())) {
                    continue;
                }
                const bool matches =
                    sensitivity == Qt::CaseSensitive
                        ? rest.size() >= candidate.text.size() &&
                              std::memcmp(rest.utf16(), candidate.text.utf16(),
                                          static_cast<std::size_t>(candidate.text.size()) * 2) == 0
                        : rest.startsWith(candidate.text, sensitivity);
                if (matches) {
                    if (field) {
                        *field = candidate.value;
                    }
                    pos += candidate.text.size();
                    return true;
                }
            }
        }
        return false;
    };
    const auto tokens = [&](const std::vector<Token>& list) {
        for (const Token& token : list) {
            bool matched = false;
            switch (token.kind) {
            case Kind::Literal:
                // Mostly one separator that the text holds exactly.
                if (token.text.size() == 1 && pos < text.size() && data[pos] == token.text[0] &&
                    !token.text[0].isSpace()) {
                    ++pos;
                    matched = true;
                } else if (token.text.size() == 1 && token.text[0].isSpace()) {
                    // One blank stands for a run of blanks of any kind.
                    const qsizetype start = pos;
                    while (pos < text.size() && text[pos].isSpace()) {
                        ++pos;
                    }
                    matched = pos != start;
                } else {
                    matched = matchLiteral(text, pos, token.text);
                }
                break;
            case Kind::Day:
            case Kind::Day2:
                matched = number(f.day, 1, 2);
                break;
            case Kind::Month:
            case Kind::Month2:
                matched = number(f.month, 1, 2);
                break;
            case Kind::DayNameShort:
            case Kind::DayNameLong:
                matched = name(m_dayNames, nullptr);
                break;
            case Kind::MonthNameShort:
            case Kind::MonthNameLong:
                matched = name(m_monthNames, &f.month);
                break;
            case Kind::Year2:
                // Year2 takes exactly two digits and Year4 exactly four, as match() does.
                matched = number(f.year, 2, 2);
                f.twoDigitYear = true;
                break;
            case Kind::Year4:
                matched = number(f.year, 4, 4);
                break;
            case Kind::Hour:
            case Kind::Hour2:
            case Kind::Hour12:
            case Kind::Hour12Padded:
                matched = number(f.hour, 1, 2, 0);
                break;
            case Kind::Minute:
            case Kind::Minute2:
                matched = number(f.minute, 1, 2, 1);
                break;
            case Kind::Second:
            case Kind::Second2:
                matched = number(f.second, 1, 2, 2);
                break;
            case Kind::MillisecondTrimmed:
            case Kind::Millisecond3: {
                const qsizetype start = pos;
                matched = number(f.millisecond, token.kind == Kind::Millisecond3 ? 3 : 1, 3);
                const qsizetype digits = pos - start;
                // Example: "45" read for 'z' gives 450 ms.
                f.millisecond *= digits == 1 ? 100 : digits == 2 ? 10 : 1;
                break;
            }
            case Kind::AmPmUpper:
            case Kind::AmPmLower:
                matched = name(m_amPmNames, &f.amPm);
                break;
            }
            if (!matched) {
                return false;
            }
        }
        return true;
    };
    if (!dateRead) {
        if (!tokens(m_dateTokens)) {
            return false;
        }
        dateEnd = pos;
    }
    if (pos == text.size()) {
        // A text that ends after the date reads as midnight of that day.
        return complete(f, false);
    }
    const qsizetype before = pos;
    while (pos < text.size() && text[pos].isSpace()) {
        ++pos;
    }
    // Places are given for the time part only, since the date part is reused whole.
    inTime = true;
    return pos != before && tokens(m_timeTokens) && pos == text.size() && complete(f, true);
}

// Trims the text, then tries the greedy pass; if that fails, it starts over with fresh fields,
// since the greedy pass may have set some, and runs the backtracking match from the first date
// token.
bool LocaleDateTimeFormat::readDateTime(QStringView text, int referenceYear,
                                        DateTimeValue& value) const {
    text = text.trimmed();
    if (text.isEmpty()) {
        return false;
    }
    Fields fields;
    fields.referenceYear = referenceYear;
    qsizetype dateEnd = 0;
    if (!readGreedily(text, fields, dateEnd)) {
        fields = Fields();
        fields.referenceYear = referenceYear;
        if (!match(m_dateTokens, 0, text, 0, fields, true)) {
            return false;
        }
    }
    value = fields.result;
    return true;
}

// Reads a text of the same length as the last by adjusting the last fields. Example: from
// "12:34:59" to "12:35:00", the minute's last digit adds 1, making 35, the seconds' tens add (0 -
// 5) * 10 and their units (0 - 9), making 0.
bool LocaleDateTimeFormat::Reader::readLikeLast(QStringView text, int referenceYear,
                                                DateTimeValue& value) {
    const qsizetype size = text.size();
    if (size != m_lastSize || m_lastFields.referenceYear != referenceYear) {
        return false;
    }
    // Where the texts differ, the new one has a digit where the last had a time digit: the
    // greedy reading takes the same units for each field, and only the fields' values change.
    // The last text and its fields become the new one's as the differences are met; on a
    // difference of any other kind, nothing is remembered.
    int* const timeFields[] = {&m_lastFields.hour, &m_lastFields.minute, &m_lastFields.second};
    const char16_t* const data = text.utf16();
    char16_t* const last = m_last.data();
    for (qsizetype i = firstDifference(data, last, 0, size); i < size;
         i = firstDifference(data, last, i + 1, size)) {
        const DigitPlace place = m_places[static_cast<std::size_t>(i)];
        // A difference anywhere but at a placed digit, or a non-digit in the new text, means the
        // layout differs. Clearing m_lastSize forgets the last text, part of which has already
        // been overwritten.
        if (place.field < 0 || data[i] < u'0' || data[i] > u'9') {
            m_lastSize = 0;
            return false;
        }
        *timeFields[place.field] += (data[i] - last[i]) * place.weight;
        last[i] = data[i];
    }
    // Rejects values the digits alone cannot rule out: from "12:34:59", a text "12:34:60" gives
    // second 60 and is read afresh.
    if (!m_format.complete(m_lastFields, m_lastWithTime)) {
        m_lastSize = 0;
        return false;
    }
    value = m_lastFields.result;
    return true;
}

// dateChecked lets complete() in readLikeLast skip the date checks and use the day number already
// worked out.
void LocaleDateTimeFormat::Reader::remember(QStringView text, const Fields& fields, bool withTime) {
    std::copy(text.utf16(), text.utf16() + text.size(), m_last.begin());
    m_lastSize = text.size();
    m_lastFields = fields;
    // The fields read, so the date is valid.
    m_lastFields.dateChecked = true;
    m_lastWithTime = withTime;
}

// A format whose date part does not stand alone gets no caching, only readDateTime.
bool LocaleDateTimeFormat::Reader::read(QStringView text, int referenceYear, DateTimeValue& value) {
    if (!m_format.m_dateStandsAlone) {
        return m_format.readDateTime(text, referenceYear, value);
    }
    // The log's texts have no blanks around them (the reader passes over those between fields).
    if (!text.isEmpty() && (text.front().isSpace() || text.back().isSpace())) {
        text = text.trimmed();
    }
    if (readLikeLast(text, referenceYear, value)) {
        return true;
    }
    // Texts longer than rememberedSize are read without places and not remembered.
    const bool remembers = text.size() <= rememberedSize;
    if (remembers) {
        std::fill_n(m_places.begin(), text.size(), DigitPlace());
    }
    DigitPlace* const places = remembers ? m_places.data() : nullptr;
    // Cleared before reading, so a read that fails leaves nothing remembered.
    m_lastSize = 0;
    const qsizetype dateSize = m_date.size();
    // The date part reads as before when the text goes on past it only after a blank: no token
    // of the date looks further than that blank, and none could take it in.
    if (dateSize > 0 && m_fields.referenceYear == referenceYear && text.size() >= dateSize &&
        std::memcmp(text.utf16(), m_date.utf16(), static_cast<std::size_t>(dateSize) * 2) == 0 &&
        (text.size() == dateSize || text[dateSize].isSpace())) {
        // m_fields has dateChecked set, so complete() reuses its day number instead of checking
        // the date again.
        Fields fields = m_fields;
        qsizetype dateEnd = dateSize;
        if (m_format.readGreedily(text, fields, dateEnd, true, places)) {
            if (remembers) {
                remember(text, fields, text.size() != dateSize);
            }
            value = fields.result;
            return true;
        }
        // The cached date prefix matched but the rest did not read greedily; the full reading
        // decides.
        return m_format.readDateTime(text, referenceYear, value);
    }
    if (text.isEmpty()) {
        return false;
    }
    Fields fields;
    fields.referenceYear = referenceYear;
    qsizetype dateEnd = -1;
    if (m_format.readGreedily(text, fields, dateEnd, false, places)) {
        // Keeps the date prefix and its fields for the next text that starts the same way.
        m_date.resize(dateEnd);
        std::copy(text.begin(), text.begin() + dateEnd, m_date.begin());
        // Only the date's fields: the date tokens set no others.
        m_fields = Fields();
        m_fields.referenceYear = referenceYear;
        m_fields.year = fields.year;
        m_fields.twoDigitYear = fields.twoDigitYear;
        m_fields.month = fields.month;
        m_fields.day = fields.day;
        // The text read, so its date is valid.
        m_fields.dateChecked = true;
        // Set by complete() during the greedy read, so the cached date needs no further work.
        m_fields.days = fields.days;
        if (remembers) {
            remember(text, fields, text.size() != dateEnd);
        }
        value = fields.result;
        return true;
    }
    return m_format.readDateTime(text, referenceYear, value);
}

QString dateTimeText(DateTimeValue value) {
    return LocaleDateTimeFormat::current()->dateTimeText(value);
}

// Drops the time; the day count becomes a QDate by adding it to 30 December 1899, the day numbered
// 0.
QString shortDateText(DateTimeValue value) {
    qint64 days = 0;
    int secondOfDay = 0;
    splitValue(value, days, secondOfDay);
    const auto format = LocaleDateTimeFormat::current();
    return format->dateText(QDate(1899, 12, 30).addDays(days));
}

QString shortDateText(const QDate& date) {
    return LocaleDateTimeFormat::current()->dateText(date);
}

// Reads with the current thread's format for the default locale, through readDateTime with no
// Reader cache.
bool readDateTimeText(QStringView text, int referenceYear, DateTimeValue& value) {
    return LocaleDateTimeFormat::current()->readDateTime(text, referenceYear, value);
}

} // namespace moravel
