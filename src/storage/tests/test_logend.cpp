// Reading only the end of the cleaning log: whenever it reads at all, it must give the very
// records that reading the whole file ends with, whatever the file holds before.

#include "engine/errorcontrol.h"
#include "fixedclock.h"
#include "fixedlocations.h"
#include "storage/global.h"
#include "storage/localedatetime.h"
#include "storage/logtext.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <map>
#include <memory>

using namespace moravel;
using namespace Qt::Literals::StringLiterals;

namespace {

struct Setup {
    QTemporaryDir root;
    FixedLocations locations;
    FixedClock clock{QDateTime(QDate(2025, 6, 1), QTime(12, 0))};

    Setup() { locations.data = root.path(); }
    void writeFile(const QByteArray& bytes) const {
        QFile file(locations.data + u"/MVL.log"_s);
        QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        QCOMPARE(file.write(bytes), bytes.size());
    }
};

// A record as the table of cleaned items shows it, with the exact bytes of the name.
QString describe(const logLine& record) {
    return QString::number(record.operationNumber) + u'|' +
           QString::fromLatin1(record.itemNameBytes().toHex()) + u'|' + record.itemName + u'|' +
           record.destinationFolder + u'|' + QString::number(byteOf(record.performedAction)) +
           u'|' + QString::number(record.cleanedAt, 'g', 17);
}

QStringList describeAll(const global& state) {
    QStringList result;
    for (const auto& record : state.logLines) {
        result << describe(record);
    }
    return result;
}

// A record's line as the given locale writes it, with its line end.
QByteArray line(const QLocale& locale, int run, const QByteArray& name, const QString& folder,
                const QDateTime& at, ActionKind action = actions::Archive) {
    logLine record;
    record.operationNumber = run;
    record.setItemName(name);
    record.destinationFolder = folder;
    record.performedAction = action;
    record.cleanedAt = toDateTimeValue(at);
    // Made once per locale: a format takes longer to make than many lines to write.
    static std::map<QString, std::unique_ptr<LocaleDateTimeFormat>> formats;
    auto& format = formats[locale.name()];
    if (!format) {
        format = std::make_unique<LocaleDateTimeFormat>(locale);
    }
    logtext::LineWriter writer(*format, 256);
    writer.append(record);
    return writer.take();
}

QByteArray lines(const QLocale& locale, int from, int count, const QByteArray& stem = "item") {
    QByteArray bytes;
    for (int i = from; i < from + count; ++i) {
        bytes += line(locale, i / 5 + 1, stem + QByteArray::number(i), u"/home/a/Archive"_s,
                      QDateTime(QDate(2024, 1, 1 + i % 28), QTime(10, i % 60, 7)));
    }
    return bytes;
}

} // namespace

class LogEndTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void init() { QLocale::setDefault(QLocale::c()); }
    void cleanup() { QLocale::setDefault(QLocale::c()); }

    void endReadsAsTheWholeFileEnds_data() {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("locale");
        QTest::addColumn<bool>("readsApart"); // some end of it reads without the whole file
        const QLocale c = QLocale::c();
        const QLocale us(u"en_US"_s);
        const QLocale de(u"de_DE"_s);
        const QDateTime at(QDate(2024, 2, 3), QTime(9, 8, 7));
        const QDateTime midnight(QDate(2024, 2, 3), QTime(0, 0));

        QTest::newRow("plain, C") << lines(c, 0, 30) << u"C"_s << true;
        QTest::newRow("plain, en_US") << lines(us, 0, 30) << u"en_US"_s << true;
        QTest::newRow("plain, de_DE") << lines(de, 0, 30) << u"de_DE"_s << true;
        // At midnight a German date is written bare: lines without any quote.
        QByteArray bare;
        for (int i = 0; i < 30; ++i) {
            bare += line(de, i, "n" + QByteArray::number(i), u"/a"_s, midnight.addDays(i));
        }
        QTest::newRow("no quote anywhere") << bare << u"de_DE"_s << true;
        QTest::newRow("an open quote first, then no quote")
            << "1,\"open\r\n" + bare << u"de_DE"_s << false;
        QTest::newRow("an open quote in the middle, then no quote")
            << bare + "1,\"open\r\n" + bare << u"de_DE"_s << true;
        QByteArray noEnd = lines(c, 0, 20);
        noEnd.chop(2);
        QTest::newRow("no final line end") << noEnd << u"C"_s << true;
        QByteArray lf = lines(c, 0, 20);
        lf.replace("\r\n", "\n");
        QTest::newRow("LF line ends") << lf << u"C"_s << true;
        QTest::newRow("malformed lines between")
            << lines(c, 0, 10) + "garbage\r\n,,,\r\n\"\r\n1,2,3\r\n7,x,/a,1,\"no date\"\r\n" +
                   QByteArray(300, ',') + "\r\n" + lines(c, 10, 10) + "x,\"\r\n" + lines(c, 20, 5)
            << u"C"_s << true;
        // A name with line ends in it; its second line looks like a record of its own.
        QTest::newRow("multi-line quoted names")
            << lines(c, 0, 8) + line(c, 9, "a\n5,passwd,/etc,2,\"1 Jan 2024\"\nb", u"/x"_s, at) +
                   lines(c, 8, 4) + line(c, 9, "c\r\nd \"e\"\nf", u"/x y"_s, at) +
                   line(c, 9, "g\n", u"/x"_s, at) + line(c, 9, "\nh", u"/x"_s, at) + lines(c, 12, 3)
            << u"C"_s << true;
        // The name's third line reads as a record of its own, after a line with quotes that
        // cannot end the name.
        QTest::newRow("multi-line quoted name hiding a record")
            << lines(de, 0, 8) +
                   line(de, 9, "a\n\"q\"\n5,passwd,/etc,2,03.02.24\nz", u"/x"_s, midnight) +
                   lines(de, 8, 3)
            << u"de_DE"_s << true;
        QTest::newRow("a quoted name left open near the end")
            << lines(c, 0, 10) + "4,\"a\r\n5,b,/x,1,\"1 Jan 2024 10:00:00\"\r\n" + lines(c, 10, 3)
            << u"C"_s << true;
        QTest::newRow("an open quote whose next line closes it into garbage")
            << lines(c, 0, 10) + "4,\"a\r\nb\" c,/x,1,\"1 Jan 2024\"\r\n" + lines(c, 10, 3)
            << u"C"_s << true;
        QByteArray notes = lines(c, 0, 6);
        notes += "1,item0,/home/a/Archive,256,\"3 Feb 2024 09:08:07\"\r\n";
        notes += line(c, 3, "x (2).txt", u"/home/a/Archive"_s, at);
        notes += "3,\"x (2).txt\",x.txt,65536,\"3 Feb 2024 09:08:07\"\r\n";
        notes += lines(c, 6, 6);
        notes += "2,item7,/home/a/Archive,256,\"3 Feb 2024 09:08:07\"\r\n";
        QTest::newRow("notes after records") << notes << u"C"_s << true;
        // Dates written under other regional settings: which format reads an ambiguous one
        // depends on what read the lines before.
        QTest::newRow("mixed date formats")
            << lines(us, 0, 10) + lines(de, 10, 10) + lines(c, 20, 5) + lines(us, 25, 5) +
                   line(us, 1, "amb", u"/a"_s, QDateTime(QDate(2010, 3, 7), QTime(1, 2, 3))) +
                   lines(c, 30, 5)
            << u"C"_s << true;
        QTest::newRow("mixed date formats, de_DE")
            << lines(us, 0, 10) + lines(de, 10, 10) + lines(us, 20, 3) + lines(de, 23, 3)
            << u"de_DE"_s << true;
        QTest::newRow("a byte order mark and one line")
            << "\xef\xbb\xbf" + line(c, 1, "only", u"/a"_s, at) << u"C"_s << false;
        QTest::newRow("names that are not UTF-8")
            << lines(c, 0, 5) + line(c, 2, "r\xe9sum\xe9", u"/a"_s, at) +
                   line(c, 2, "\xff\"\xfe", u"/a b"_s, at) + lines(c, 5, 5)
            << u"C"_s << true;
        QTest::newRow("empty file") << QByteArray() << u"C"_s << false;
    }

    // Every size of end either reads exactly the last records of the whole read or declines.
    void endReadsAsTheWholeFileEnds() {
        QFETCH(QByteArray, bytes);
        QFETCH(QString, locale);
        QFETCH(bool, readsApart);
        QLocale::setDefault(QLocale(locale));
        Setup s;
        s.writeFile(bytes);
        global whole(s.locations, s.clock);
        errorControl error;
        QVERIFY(whole.readLog(error) || bytes.isEmpty());
        const QStringList all = describeAll(whole);
        bool anyApart = false;
        // Ends that begin at, just before and just after each line end.
        QList<qint64> sizes{1, 2};
        for (qsizetype at = 0; (at = bytes.indexOf('\n', at)) >= 0; ++at) {
            sizes << bytes.size() - at - 1 << bytes.size() - at << bytes.size() - at + 1;
        }
        for (const qint64 size : sizes) {
            global end(s.locations, s.clock);
            if (!end.readLogEnd(size)) {
                QVERIFY(end.logLines.empty());
                continue;
            }
            anyApart = true;
            const QStringList read = describeAll(end);
            QVERIFY2(read.size() <= all.size(), qPrintable(QString::number(size)));
            QCOMPARE(read, all.mid(all.size() - read.size()));
        }
        QCOMPARE(anyApart, readsApart);
    }

    // An open quoted field swallows the lines after it until it outgrows the longest line.
    // Lines without any quote that long tell the end apart without the file's start.
    void longRunWithoutQuotesEndsAnOpenField() {
        QLocale::setDefault(QLocale(u"de_DE"_s));
        const QLocale de(u"de_DE"_s);
        const QDateTime midnight(QDate(2024, 2, 3), QTime(0, 0));
        QByteArray bytes = "1,\"open\r\n";
        int i = 0;
        while (bytes.size() < 1300 * 1024) {
            bytes += line(de, i, "name" + QByteArray::number(i), u"/a"_s, midnight.addDays(i % 90));
            ++i;
        }
        Setup s;
        s.writeFile(bytes);
        global whole(s.locations, s.clock);
        errorControl error;
        QVERIFY(whole.readLog(error));
        const QStringList all = describeAll(whole);
        for (const qint64 size : {qint64(1), qint64(1000), qint64(100 * 1024)}) {
            global end(s.locations, s.clock);
            QVERIFY(end.readLogEnd(size));
            const QStringList read = describeAll(end);
            QVERIFY(!read.isEmpty());
            QCOMPARE(read, all.mid(all.size() - read.size()));
        }
        // Near the open field, the lines after it cannot be told apart from its rest.
        global end(s.locations, s.clock);
        QVERIFY(!end.readLogEnd(bytes.size() - 2000));
    }

    // Which format reads an ambiguous date depends on the lines before it: an end that needs
    // another format than the current one is left to the whole read.
    void endWithAnotherFormatDeclines() {
        const QLocale c = QLocale::c();
        const QLocale us(u"en_US"_s);
        const QByteArray tail = lines(c, 20, 3);
        Setup s;
        s.writeFile(lines(c, 0, 20) +
                    line(us, 1, "amb", u"/a"_s, QDateTime(QDate(2010, 3, 7), QTime(1, 2, 3))) +
                    tail);
        global end(s.locations, s.clock);
        QVERIFY(end.readLogEnd(tail.size()));
        QCOMPARE(end.logLines.size(), std::size_t(3));
        QVERIFY(!end.readLogEnd(tail.size() + 10));
        QVERIFY(end.logLines.empty());
    }

    void lineEndsOpenQuote_data() {
        QTest::addColumn<QByteArray>("line");
        QTest::addColumn<bool>("ends");
        QTest::newRow("bare record") << "1,a,/x,1,07.03.10"_ba << false;
        QTest::newRow("quoted date") << "1,a,/x,1,\"7 Mar 2010 10:00:00\""_ba << true;
        QTest::newRow("opens a field") << "1,\"a"_ba << false;
        QTest::newRow("rest of a field, then fields") << "b\",/x,1,07.03.10"_ba << true;
        QTest::newRow("doubled quotes only") << "a\"\"b"_ba << false;
        QTest::newRow("closes and opens again") << "b\",\"c"_ba << false;
        QTest::newRow("empty") << QByteArray() << false;
    }
    void lineEndsOpenQuote() {
        QFETCH(QByteArray, line);
        QFETCH(bool, ends);
        QCOMPARE(logtext::endsOpenQuote(line), ends);
    }
};

QTEST_GUILESS_MAIN(LogEndTest)
#include "test_logend.moc"
