/*
 * Checks the output helpers that the log command writes by hand against reference output.
 * appendJsonString, framed like QJsonDocument's indented form for one key, must give the same
 * bytes as QJsonDocument. isoDateTime must turn day numbers into fixed-form date-time texts. A
 * StreamedTable that measures every row before writing any must print exactly what textTable
 * prints for the same rows.
 */
#include "cli/output.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QTest>

using namespace moravel;

// The log command writes its JSON by hand, record by record, so that a log of a million records
// is never one document in memory: what it writes must be what QJsonDocument writes.
class OutputTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // Each row adds one text that appendJsonString must escape as QJsonDocument does, including
    // empty, control, non-ASCII and unpaired-surrogate input.
    void jsonStringIsWrittenAsQJsonDocumentWritesIt_data() {
        QTest::addColumn<QString>("text");
        QTest::newRow("plain") << QStringLiteral("report 2024.pdf");
        QTest::newRow("empty") << QString();
        QTest::newRow("quote and backslash") << QStringLiteral("photo \"best\" C:\\x");
        QTest::newRow("controls") << QString::fromUtf8("a\x01\x08\x09\x0a\x0c\x0d\x1f\x7f z");
        QTest::newRow("non-ASCII") << QString::fromUtf8("Ünïcödé café \xe2\x80\xa8 日本");
        QTest::newRow("surrogate pair") << QString::fromUtf8("\xf0\x9f\x98\x80.png");
        QTest::newRow("lone high surrogate") << (QStringLiteral("a") + QChar(0xd800) + u'b');
        QTest::newRow("lone low surrogate at end") << (QStringLiteral("a") + QChar(0xdc01));
    }
    void jsonStringIsWrittenAsQJsonDocumentWritesIt() {
        QFETCH(QString, text);
        // The frame is the indented form toJson gives an object with the single key "k", so only
        // the escaped value can differ.
        QString ours = QStringLiteral("{\n    \"k\": ");
        appendJsonString(ours, text);
        ours += QStringLiteral("\n}\n");
        const QByteArray theirs = QJsonDocument(QJsonObject{{QStringLiteral("k"), text}}).toJson();
        // Compared as UTF-8 bytes, because toJson returns bytes.
        QCOMPARE(ours.toUtf8(), theirs);
    }

    void isoDateTimeKeepsItsForm_data() {
        QTest::addColumn<double>("value");
        QTest::addColumn<QString>("expected");
        // The whole part 40244 is the day 2010-03-07, and the fraction 0.58690972222 of 86400
        // seconds is about 50709 seconds, which is 14:05:09.
        QTest::newRow("afternoon") << 40244.58690972222 << QStringLiteral("2010-03-07T14:05:09");
        QTest::newRow("midnight") << 40244.0 << QStringLiteral("2010-03-07T00:00:00");
        // Less than a millisecond before midnight must still read 23:59:59 on the same day, not
        // roll into the next day.
        QTest::newRow("a hair before midnight")
            << 40244.99999999 << QStringLiteral("2010-03-07T23:59:59");
        // Year 1 must keep a four-digit, zero-padded year.
        QTest::newRow("year 1") << -693593.0 << QStringLiteral("0001-01-01T00:00:00");
    }
    void isoDateTimeKeepsItsForm() {
        QFETCH(double, value);
        QFETCH(QString, expected);
        QCOMPARE(isoDateTime(value), expected);
    }

    void streamedTableIsTheTable() {
        const QStringList header = {QStringLiteral("Name"), QStringLiteral("Action")};
        const QList<QStringList> rows = {{QStringLiteral("a\tb"), QStringLiteral("Archive")},
                                         {QStringLiteral("日本 long name"), QStringLiteral("x")},
                                         {QStringLiteral("ends with blanks  "), QString()}};
        // Widths come only from measured rows, so every row is measured before the first write.
        StreamedTable table(header);
        for (const QStringList& row : rows) {
            table.measure(row);
        }
        QString streamed;
        for (const QStringList& row : rows) {
            table.write(streamed, row);
        }
        // finish comes after the last write, so whatever it appends ends the output.
        table.finish(streamed);
        QCOMPARE(streamed, textTable(header, rows));
        QVERIFY(streamed.startsWith(QStringLiteral("Name")));
        // The header and the three rows give exactly four line breaks in all.
        QCOMPARE(streamed.count(u'\n'), 4);
    }
};

QTEST_GUILESS_MAIN(OutputTest)
#include "test_output.moc"
