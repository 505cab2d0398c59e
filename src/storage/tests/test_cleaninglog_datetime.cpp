/*
 * Tests LocaleDateTimeFormat and the free helpers built on it. Written text must match
 * QLocale::toString for the same formats, readDateTime must read it back, and malformed text must
 * be refused with the output left untouched. Each test builds a format from a locale, optionally
 * with explicit date and time formats, then writes values through dateTimeText or dateText and
 * either compares them with QLocale or reads them back through readDateTime or a Reader. The
 * cleanup slot resets the default locale after each test, so the setDefault calls in
 * followsTheDefaultLocale don't leak into later tests.
 */
#include "storage/localedatetime.h"

#include <QRandomGenerator>
#include <QTest>

#include <limits>

using namespace moravel;
using namespace Qt::Literals::StringLiterals;

namespace {

// Builds the expected text: the date always, and the time after a single space only when the time
// isn't exactly midnight. For example, 2010-03-07 00:00 yields the date text alone, while 14:05:09
// appends the formatted time.
QString qtText(const QLocale& locale, const QDate& date, const QTime& time,
               const QString& dateFormat, const QString& timeFormat) {
    QString text = locale.toString(date, dateFormat);
    if (time != QTime(0, 0)) {
        text += u' ' + locale.toString(time, timeFormat);
    }
    return text;
}

// Built once as a function-local static. It covers midnight, one second past midnight on a leap
// day, the last second of a year, noon, half past midnight and a time just before 13:00, so
// twelve-hour formats meet both 12 AM and 12 PM.
const QList<QDateTime>& sampleMoments() {
    static const QList<QDateTime> moments = {
        {QDate(2010, 3, 7), QTime(14, 5, 9)},     {QDate(2010, 3, 7), QTime(0, 0)},
        {QDate(1999, 12, 31), QTime(23, 59, 59)}, {QDate(2024, 2, 29), QTime(0, 0, 1)},
        {QDate(2031, 11, 2), QTime(12, 0)},       {QDate(2001, 1, 1), QTime(0, 30)},
        {QDate(2019, 7, 14), QTime(9, 8, 7)},     {QDate(2045, 10, 28), QTime(12, 59, 58)},
    };
    return moments;
}

} // namespace

class LocaleDateTimeTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // QtTest calls this after every test function; going back to the C locale undoes the
    // setDefault calls made in followsTheDefaultLocale.
    void cleanup() { QLocale::setDefault(QLocale::c()); }

    // Each row pairs a time format with what withoutTimeZone must return. A run of t is removed
    // together with the blank, bracket pair or comma that attaches it, while a t inside quotes is
    // literal text and stays.
    void timeZoneFieldIsLeftOut_data() {
        QTest::addColumn<QString>("format");
        QTest::addColumn<QString>("expected");
        QTest::newRow("after a blank") << u"HH:mm:ss t"_s << u"HH:mm:ss"_s;
        QTest::newRow("first") << u"t HH:mm:ss"_s << u"HH:mm:ss"_s;
        QTest::newRow("first, before AM/PM") << u"t APh:mm:ss"_s << u"APh:mm:ss"_s;
        QTest::newRow("in brackets") << u"HH:mm:ss (t)"_s << u"HH:mm:ss"_s;
        QTest::newRow("in square brackets") << u"APh:mm:ss [t]"_s << u"APh:mm:ss"_s;
        QTest::newRow("after a comma") << u"h:mm:ss AP, t"_s << u"h:mm:ss AP"_s;
        QTest::newRow("after quoted text") << u"H:mm:ss 'ч'. t"_s << u"H:mm:ss 'ч'."_s;
        QTest::newRow("quoted t stays") << u"H 'h' mm 'at' ss t"_s << u"H 'h' mm 'at' ss"_s;
        // A run of several t letters is removed as one field.
        QTest::newRow("several t") << u"HH:mm:ss tttt"_s << u"HH:mm:ss"_s;
        QTest::newRow("none") << u"HH:mm:ss"_s << u"HH:mm:ss"_s;
    }
    void timeZoneFieldIsLeftOut() {
        QFETCH(QString, format);
        QFETCH(QString, expected);
        QCOMPARE(LocaleDateTimeFormat::withoutTimeZone(format), expected);
    }

    // Formats 14:05:09 in every locale Qt knows with the time format the object picks, and expects
    // none of the checked zone abbreviations in the result.
    void noLocaleFormatKeepsAZone() {
        for (const QLocale& locale : QLocale::matchingLocales(
                 QLocale::AnyLanguage, QLocale::AnyScript, QLocale::AnyTerritory)) {
            const QString time = LocaleDateTimeFormat(locale).timeFormat();
            const QString shown = locale.toString(QTime(14, 5, 9), time);
            QVERIFY2(!shown.contains(u"UTC"_s) && !shown.contains(u"CET"_s) &&
                         !shown.contains(u"GMT"_s),
                     qPrintable(locale.name() + u": "_s + shown));
        }
    }

    // Every locale Qt knows: the text is QLocale's own for the same formats, and reads back.
    void everyLocaleWritesAsQLocaleAndReadsBack() {
        for (const QLocale& locale : QLocale::matchingLocales(
                 QLocale::AnyLanguage, QLocale::AnyScript, QLocale::AnyTerritory)) {
            const LocaleDateTimeFormat format(locale);
            for (const QDateTime& moment : sampleMoments()) {
                // Each sample moment becomes a DateTimeValue, is written, and is compared with
                // QLocale's text for the same date and time formats.
                const DateTimeValue value = toDateTimeValue(moment.date(), moment.time());
                const QString text = format.dateTimeText(value);
                const QString context = locale.name() + u": "_s + text;
                QCOMPARE(text, qtText(locale, moment.date(), moment.time(), format.dateFormat(),
                                      format.timeFormat()));
                QCOMPARE(format.dateText(moment.date()),
                         locale.toString(moment.date(), format.dateFormat()));
                // Starts at -1, so a read that reports success without writing the value fails the
                // comparison below.
                DateTimeValue back = -1;
                // The moment's own year is the reference year, so a two-digit year resolves back
                // to that same year.
                QVERIFY2(format.readDateTime(text, moment.date().year(), back),
                         qPrintable(context));
                QCOMPARE(toQDateTime(back), moment);
            }
        }
    }

    // Formats made of every field Qt knows, in random order, against QLocale::toString.
    void randomFormatsWriteAsQLocale() {
        // Besides every field letter, the pieces include a quoted literal, an escaped quote (''),
        // a quote with no closing mark ('h) and plain characters, so the random concatenations
        // produce formats with unusual quoting.
        static const QStringList pieces = {
            u"d"_s,    u"dd"_s,   u"ddd"_s,    u"dddd"_s, u"ddddd"_s, u"M"_s,    u"MM"_s,
            u"MMM"_s,  u"MMMM"_s, u"y"_s,      u"yy"_s,   u"yyy"_s,   u"yyyy"_s, u"h"_s,
            u"hh"_s,   u"hhh"_s,  u"H"_s,      u"HH"_s,   u"m"_s,     u"mm"_s,   u"mmm"_s,
            u"s"_s,    u"ss"_s,   u"z"_s,      u"zz"_s,   u"zzz"_s,   u"AP"_s,   u"ap"_s,
            u"A"_s,    u"a"_s,    u"aP"_s,     u"Ap"_s,   u" "_s,     u"/"_s,    u":"_s,
            u"'at'"_s, u"''"_s,   u"'d''M'"_s, u"x"_s,    u"é"_s,     u"."_s,    u"'h"_s,
        };
        const QList<QLocale> locales = {QLocale::c(),        QLocale(u"en_US"_s),
                                        QLocale(u"de_DE"_s), QLocale(u"ar_EG"_s),
                                        QLocale(u"ko_KR"_s), QLocale(u"fa_IR"_s)};
        // A fixed seed keeps the 3000 rounds reproducible from run to run.
        QRandomGenerator random(20100307);
        for (int round = 0; round < 3000; ++round) {
            QString dateFormat, timeFormat;
            // Each format gets one to six pieces; the date and time formats grow together but draw
            // their pieces independently.
            for (int i = random.bounded(1, 7); i > 0; --i) {
                dateFormat += pieces.at(random.bounded(pieces.size()));
                timeFormat += pieces.at(random.bounded(pieces.size()));
            }
            const QLocale& locale = locales.at(random.bounded(locales.size()));
            const LocaleDateTimeFormat format(locale, dateFormat, timeFormat);
            // Capping the day at 28 keeps every month valid; years run from 1 to 9999.
            const QDate date(random.bounded(1, 10000), random.bounded(1, 13),
                             random.bounded(1, 29));
            const QTime time(random.bounded(24), random.bounded(60), random.bounded(60));
            // The expected text uses format.timeFormat() rather than the raw string, so it follows
            // whatever time format the object ends up holding.
            QCOMPARE(format.dateTimeText(toDateTimeValue(date, time)),
                     qtText(locale, date, time, dateFormat, format.timeFormat()));
        }
    }

    // The rows place two-digit years in the window from reference − 50 to reference + 49. With
    // 2025 the window is 1975..2074, so 74 gives 2074 and 75 gives 1975; with 2090 it is
    // 2040..2139, so 10 gives 2110; with 2060, 10 gives 2010.
    void twoDigitYearsFallInTheHundredYearsAroundToday_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("referenceYear");
        QTest::addColumn<int>("year");
        QTest::newRow("this century") << u"3/7/10"_s << 2025 << 2010;
        QTest::newRow("49 years ahead") << u"3/7/74"_s << 2025 << 2074;
        QTest::newRow("50 years back") << u"3/7/75"_s << 2025 << 1975;
        QTest::newRow("last century") << u"3/7/99"_s << 2025 << 1999;
        QTest::newRow("around 2090") << u"3/7/10"_s << 2090 << 2110;
        QTest::newRow("around 2060") << u"3/7/10"_s << 2060 << 2010;
    }
    void twoDigitYearsFallInTheHundredYearsAroundToday() {
        QFETCH(QString, text);
        QFETCH(int, referenceYear);
        QFETCH(int, year);
        const LocaleDateTimeFormat format(QLocale(u"en_US"_s));
        DateTimeValue value = 0;
        QVERIFY(format.readDateTime(text, referenceYear, value));
        QCOMPARE(toQDate(value), QDate(year, 3, 7));
    }

    // These rows are not the canonical text, yet they must still read: extra and unusual blanks,
    // lower-case pm, zero-padded numbers, 12 AM as hour 0, 12 PM as noon, an upper-case month name
    // and an unpadded German date.
    void readsWhatOnlyAHandMightWrite_data() {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QDateTime>("expected");
        const QDateTime afternoon(QDate(2010, 3, 7), QTime(14, 5, 9));
        // The text uses leading and trailing spaces, a no-break space (U+00A0) and a narrow
        // no-break space (U+202F).
        QTest::newRow("other blanks")
            << u"en_US"_s << u" 3/7/10 \u00a0 2:05:09\u202fPM "_s << afternoon;
        QTest::newRow("lower-case marker") << u"en_US"_s << u"3/7/10 2:05:09 pm"_s << afternoon;
        QTest::newRow("padded numbers") << u"en_US"_s << u"03/07/10 02:05:09 PM"_s << afternoon;
        QTest::newRow("midnight as 12 AM") << u"en_US"_s << u"3/7/10 12:00:01 AM"_s
                                           << QDateTime(QDate(2010, 3, 7), QTime(0, 0, 1));
        QTest::newRow("noon as 12 PM")
            << u"en_US"_s << u"3/7/10 12:00:00 PM"_s << QDateTime(QDate(2010, 3, 7), QTime(12, 0));
        QTest::newRow("month name in any case")
            << u"C"_s << u"7 MARCH 2010 14:05:09"_s << afternoon;
        QTest::newRow("unpadded German") << u"de_DE"_s << u"7.3.10 14:05:09"_s << afternoon;
    }
    void readsWhatOnlyAHandMightWrite() {
        QFETCH(QString, locale);
        QFETCH(QString, text);
        QFETCH(QDateTime, expected);
        const LocaleDateTimeFormat format{QLocale(locale)};
        DateTimeValue value = 0;
        QVERIFY(format.readDateTime(text, 2025, value));
        QCOMPARE(toQDateTime(value), expected);
    }

    // Numbers that touch: the first reading takes too many digits, the second fits.
    void numbersRunTogetherAreSorted() {
        // H takes one or two digits while mm and ss take exactly two. In "90509" the greedy
        // reading takes 90 as the hour, which is invalid; taking 9 leaves 05 and 09, which fit.
        const LocaleDateTimeFormat format(QLocale::c(), u"d.M.yy"_s, u"Hmmss"_s);
        DateTimeValue value = 0;
        QVERIFY(format.readDateTime(u"7.3.10 90509", 2025, value));
        QCOMPARE(toQDateTime(value), QDateTime(QDate(2010, 3, 7), QTime(9, 5, 9)));
        // Writing 9:05:09 with "Hmmss" produces the same run of digits, which must read back to
        // the same moment.
        QVERIFY(format.readDateTime(format.dateTimeText(value), 2025, value));
        QCOMPARE(toQDateTime(value), QDateTime(QDate(2010, 3, 7), QTime(9, 5, 9)));
    }

    // Every row must be refused: it has impossible fields, a missing or extra part, the wrong year
    // width, or another locale's layout.
    void refusesWhatIsNoDateTime_data() {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<QString>("text");
        QTest::newRow("empty") << u"en_US"_s << QString();
        QTest::newRow("blanks") << u"en_US"_s << u"   "_s;
        QTest::newRow("words") << u"en_US"_s << u"yesterday"_s;
        QTest::newRow("month 13") << u"en_US"_s << u"13/7/10"_s;
        QTest::newRow("30 February") << u"en_US"_s << u"2/30/10"_s;
        QTest::newRow("no marker") << u"en_US"_s << u"3/7/10 2:05:09"_s;
        QTest::newRow("hour 13 PM") << u"en_US"_s << u"3/7/10 13:05:09 PM"_s;
        QTest::newRow("minute 60") << u"en_US"_s << u"3/7/10 2:60:09 PM"_s;
        QTest::newRow("second 60") << u"de_DE"_s << u"07.03.10 14:05:60"_s;
        QTest::newRow("hour 24") << u"de_DE"_s << u"07.03.10 24:00:00"_s;
        // The en_US default writes a two-digit year, so four digits are refused; in the next row
        // the C default wants four.
        QTest::newRow("four-digit year for two") << u"en_US"_s << u"3/7/2010"_s;
        QTest::newRow("two-digit year for four") << u"C"_s << u"7 Mar 10"_s;
        QTest::newRow("text after") << u"en_US"_s << u"3/7/10 2:05:09 PM UTC"_s;
        QTest::newRow("time without date") << u"de_DE"_s << u"14:05:09"_s;
        QTest::newRow("date and a blank") << u"de_DE"_s << u"07.03.10 x"_s;
        QTest::newRow("other locale") << u"de_DE"_s << u"3/7/10 2:05:09 PM"_s;
        QTest::newRow("too many digits") << u"de_DE"_s << u"007.03.10"_s;
    }
    void refusesWhatIsNoDateTime() {
        QFETCH(QString, locale);
        QFETCH(QString, text);
        const LocaleDateTimeFormat format{QLocale(locale)};
        // The sentinel 42 must survive every refused read, as the comparison below checks.
        DateTimeValue value = 42;
        QVERIFY(!format.readDateTime(text, 2025, value));
        QCOMPARE(value, 42.0);
    }

    // Texts read one after the other give what each gives alone, however they share their date.
    void readingInTurnGivesWhatEachGivesAlone_data() {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<QString>("dateFormat");
        QTest::addColumn<QString>("timeFormat");
        QTest::newRow("C") << u"C"_s << QString() << QString();
        QTest::newRow("en_US") << u"en_US"_s << QString() << QString();
        QTest::newRow("de_DE") << u"de_DE"_s << QString() << QString();
        QTest::newRow("day last, unpadded") << u"C"_s << u"yyyy-MM-d"_s << u"H:mm:ss"_s;
        QTest::newRow("no year") << u"C"_s << u"d MMM"_s << u"H:mm"_s;
        QTest::newRow("month name first") << u"en_US"_s << u"MMMM d, yy"_s << u"h:mm AP"_s;
        QTest::newRow("month name last") << u"de_DE"_s << u"d. MMMM"_s << u"HH:mm"_s;
        QTest::newRow("ends in a blank") << u"C"_s << u"d.M.yy "_s << u"H:mm"_s;
        QTest::newRow("milliseconds") << u"C"_s << u"yyyy-MM-dd"_s << u"HH:mm:ss.zzz"_s;
        QTest::newRow("hour twice") << u"C"_s << u"d.M.yy"_s << u"HH:mm (H)"_s;
        QTest::newRow("twelve hours") << u"en_US"_s << u"M/d/yy"_s << u"hh:mm:ss AP"_s;
    }
    void readingInTurnGivesWhatEachGivesAlone() {
        QFETCH(QString, locale);
        QFETCH(QString, dateFormat);
        QFETCH(QString, timeFormat);
        const LocaleDateTimeFormat format =
            dateFormat.isEmpty() ? LocaleDateTimeFormat(QLocale(locale))
                                 : LocaleDateTimeFormat(QLocale(locale), dateFormat, timeFormat);
        QStringList texts;
        for (const QDateTime& moment : sampleMoments()) {
            const DateTimeValue value = toDateTimeValue(moment);
            const QString text = format.dateTimeText(value);
            const QString date = format.dateText(moment.date());
            // rest is the time part after the date, or " 1:02" when the full text doesn't start
            // with the date text.
            const QString rest = text.startsWith(date) ? text.mid(date.size()) : u" 1:02"_s;
            // The variants are one hour later, the date alone, a digit inserted after the date,
            // trailing junk, a double blank, an impossible time, a no-break space, upper case, a
            // leading blank, the date minus its last character, the original again, seven seconds
            // later and one minute later.
            texts << text << format.dateTimeText(value + 1.0 / 24) << date << date + u'7' + rest
                  << date + u'x' << date + u"  "_s + rest.trimmed() << date + u" 99:99:99"_s
                  << date + QChar(0xa0) + rest.trimmed() << text.toUpper() << u' ' + text
                  << date.chopped(1) << text << format.dateTimeText(value + 7.0 / 86400)
                  << format.dateTimeText(value + 1.0 / 1440);
            // Texts that differ from the one before in one unit, a digit or not: each reads as
            // it reads alone, a minute of 60 or an hour of 13 under a twelve-hour clock included.
            for (qsizetype at = 0; at < text.size(); ++at) {
                // Each position is replaced by three digits and one letter. The original text
                // follows every changed text, so a changed read is always followed by a read of
                // the true text.
                for (const char16_t unit : {u'0', u'5', u'9', u'x'}) {
                    QString changed = text;
                    changed[at] = QChar(unit);
                    texts << changed << text;
                }
            }
        }
        // A single Reader handles the whole list, so anything it keeps from one read to the next
        // must not change a result.
        LocaleDateTimeFormat::Reader reader(format);
        // The reference year cycles through 2025, 2025 and 1960 by position, so neighbouring texts
        // are read under differing references.
        const int years[] = {2025, 2025, 1960};
        for (qsizetype i = 0; i < texts.size(); ++i) {
            const int year = years[i % 3];
            // Both start at -1, so a refused read that leaves its output alone compares equal,
            // while one that writes despite failing doesn't.
            DateTimeValue alone = -1;
            DateTimeValue inTurn = -1;
            const bool readAlone = format.readDateTime(texts[i], year, alone);
            QCOMPARE(reader.read(texts[i], year, inTurn), readAlone);
            QVERIFY2(inTurn == alone, qPrintable(texts[i]));
        }
    }

    // 999 milliseconds are dropped, not rounded up: 14:05:09.999 still writes as 14:05:09.
    void wholeSecondsAndMidnight() {
        const LocaleDateTimeFormat format{QLocale(u"de_DE"_s)};
        const DateTimeValue justBefore = toDateTimeValue(QDate(2010, 3, 7), QTime(14, 5, 9, 999));
        QCOMPARE(format.dateTimeText(justBefore), u"07.03.10 14:05:09"_s);
        // Under a second after midnight is still midnight: the date alone.
        QCOMPARE(format.dateTimeText(toDateTimeValue(QDate(2010, 3, 7), QTime(0, 0, 0, 600))),
                 u"07.03.10"_s);
    }

    void valuesNoClockGivesStillFormat() {
        const LocaleDateTimeFormat format{QLocale(u"de_DE"_s)};
        // A NaN value still writes a date text with no time, and a huge value writes as the last
        // second of a 31 December, instead of failing.
        QCOMPARE(format.dateTimeText(std::numeric_limits<double>::quiet_NaN()), u"30.12.99"_s);
        QCOMPARE(format.dateTimeText(1e300), u"31.12.99 23:59:59"_s);
        QCOMPARE(format.dateText(QDate(2010, 3, 7)), u"07.03.10"_s);
    }

    // The free functions read QLocale's default at each call, so changing the default between
    // calls changes their output; shortDateText accepts a DateTimeValue as well as a QDate.
    void followsTheDefaultLocale() {
        const DateTimeValue value = toDateTimeValue(QDate(2010, 3, 7), QTime(14, 5, 9));
        QLocale::setDefault(QLocale(u"en_US"_s));
        QCOMPARE(dateTimeText(value), u"3/7/10 2:05:09 PM"_s);
        QCOMPARE(shortDateText(value), u"3/7/10"_s);
        QLocale::setDefault(QLocale(u"de_DE"_s));
        QCOMPARE(dateTimeText(value), u"07.03.10 14:05:09"_s);
        QCOMPARE(shortDateText(QDate(2010, 3, 7)), u"07.03.10"_s);
        DateTimeValue back = 0;
        QVERIFY(readDateTimeText(u"07.03.10 14:05:09", 2025, back));
        // The text has whole seconds, so the value read back must equal the written value exactly
        // as a double.
        QCOMPARE(back, value);
    }
};

// QTEST_GUILESS_MAIN runs the slots under a QCoreApplication; the .moc include is needed because
// the Q_OBJECT class is declared in this .cpp file.
QTEST_GUILESS_MAIN(LocaleDateTimeTest)
#include "test_cleaninglog_datetime.moc"
