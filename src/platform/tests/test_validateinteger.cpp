/*
 * Checks the integer parsing and validation helpers through Qt's data-driven tests. Each `_data`
 * method fills a table of rows, and QTest runs the matching method once per row, reading the
 * columns with QFETCH. `parse` checks that parseInteger accepts decimal and hexadecimal text
 * within qint32 range. The validate tests pass a ScriptedPrompts, which records what would have
 * been shown, and check that a rejection yields exactly one message naming the label.
 */
#include "platform/validateinteger.h"
#include "scriptedprompts.h"

#include <QTest>

#include <limits>

using namespace moravel;
using namespace Qt::Literals::StringLiterals;

class ValidateIntegerTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void parse_data();
    void parse();
    void accepted_showsNothing();
    void rejected_showsLabelAndReturnsFalse();
    void count_data();
    void count();
};

void ValidateIntegerTest::parse_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("valid");
    QTest::addColumn<qint32>("value");
    // Taken from numeric_limits, because -2147483648 written in source is the negation of a
    // literal that does not fit in qint32.
    constexpr qint32 smallest = std::numeric_limits<qint32>::min();

    QTest::newRow("decimal") << u"42"_s << true << qint32(42);
    QTest::newRow("blank before negative") << u" -3"_s << true << qint32(-3);
    QTest::newRow("blanks before") << u"   7"_s << true << qint32(7);
    QTest::newRow("plus sign") << u"+5"_s << true << qint32(5);
    QTest::newRow("leading zeros") << u"007"_s << true << qint32(7);
    QTest::newRow("zero") << u"0"_s << true << qint32(0);
    QTest::newRow("dollar hex") << u"$1F"_s << true << qint32(31);
    QTest::newRow("0x hex, lower case") << u"0x1f"_s << true << qint32(31);
    QTest::newRow("0X hex") << u"0X1F"_s << true << qint32(31);
    // A negative hex value is written with a sign before the prefix, not as a two's-complement bit
    // pattern.
    QTest::newRow("negative hex") << u"-$10"_s << true << qint32(-16);
    QTest::newRow("largest") << u"2147483647"_s << true << qint32(2147483647);
    QTest::newRow("smallest") << u"-2147483648"_s << true << qint32(smallest);
    QTest::newRow("largest hex") << u"$7FFFFFFF"_s << true << qint32(2147483647);
    QTest::newRow("smallest hex") << u"-$80000000"_s << true << qint32(smallest);

    // Rejected rows carry 0 only to fill the column; `parse` never reads it for them.
    QTest::newRow("empty") << QString() << false << 0;
    // Only spaces may lead: a tab is refused, and so is any trailing blank, as the "blank after"
    // row shows.
    QTest::newRow("tab before") << u"\t7"_s << false << 0;
    QTest::newRow("blanks only") << u"   "_s << false << 0;
    QTest::newRow("sign only") << u"-"_s << false << 0;
    QTest::newRow("fraction") << u"4.5"_s << false << 0;
    QTest::newRow("blank after") << u"12 "_s << false << 0;
    QTest::newRow("letters after") << u"12abc"_s << false << 0;
    QTest::newRow("blank between sign and digits") << u"- 3"_s << false << 0;
    QTest::newRow("two signs") << u"--3"_s << false << 0;
    QTest::newRow("dollar without digits") << u"$"_s << false << 0;
    QTest::newRow("0x without digits") << u"0x"_s << false << 0;
    QTest::newRow("hex digit in decimal") << u"1F"_s << false << 0;
    QTest::newRow("non-ASCII digit") << u"\u0663"_s << false << 0; // ARABIC-INDIC DIGIT THREE
    QTest::newRow("one above largest") << u"2147483648"_s << false << 0;
    QTest::newRow("one below smallest") << u"-2147483649"_s << false << 0;
    QTest::newRow("far too large") << u"99999999999999999999999"_s << false << 0;
    // Hex is read as a magnitude, so $FFFFFFFF is 4294967295, above the largest value, and is not
    // taken as -1.
    QTest::newRow("hex bit pattern of -1") << u"$FFFFFFFF"_s << false << 0;
    QTest::newRow("hex above largest") << u"0x80000000"_s << false << 0;
}

void ValidateIntegerTest::parse() {
    QFETCH(QString, text);
    QFETCH(bool, valid);
    QFETCH(qint32, value);
    const std::optional<qint32> parsed = parseInteger(text);
    QCOMPARE(parsed.has_value(), valid);
    // The value is compared only for accepted rows, so the optional is dereferenced only when it
    // holds a value.
    if (valid) {
        QCOMPARE(*parsed, value);
    }
}

void ValidateIntegerTest::accepted_showsNothing() {
    testing::ScriptedPrompts prompts;
    QVERIFY(validateInteger(u" -3"_s, u"Days"_s, prompts));
    // An accepted value must leave every recorded channel empty, not just the messages.
    QVERIFY(prompts.everything().isEmpty());
}

void ValidateIntegerTest::rejected_showsLabelAndReturnsFalse() {
    testing::ScriptedPrompts prompts;
    QVERIFY(!validateInteger(QString(), u"log months"_s, prompts));
    QVERIFY(!validateInteger(u"12abc"_s, u"Size"_s, prompts));
    // The label begins the sentence exactly as given, lower case included, and rejections go to
    // messages rather than warnings.
    QCOMPARE(prompts.messages,
             QStringList({u"log months must be an integer"_s, u"Size must be an integer"_s}));
    QVERIFY(prompts.warnings.isEmpty());
}

void ValidateIntegerTest::count_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("message"); // empty: accepted
    QTest::newRow("zero") << u"0"_s << QString();
    QTest::newRow("the limit") << u"1000"_s << QString();
    // Minus zero counts as zero, so it is neither negative nor rejected.
    QTest::newRow("minus zero") << u"-0"_s << QString();
    QTest::newRow("one above the limit") << u"1001"_s << u"Days must be at most 1000"_s;
    // Text beyond 32 bits still gets a range message rather than "must be an integer", and its
    // sign picks which one.
    QTest::newRow("beyond 32 bits") << u"99999999999"_s << u"Days must be at most 1000"_s;
    QTest::newRow("hexadecimal beyond 32 bits")
        << u"0xFFFFFFFFFF"_s << u"Days must be at most 1000"_s;
    QTest::newRow("negative") << u" -3"_s << u"Days must not be negative"_s;
    QTest::newRow("negative beyond 32 bits") << u"-99999999999"_s << u"Days must not be negative"_s;
    QTest::newRow("fraction") << u"1.5"_s << u"Days must be an integer"_s;
    QTest::newRow("empty") << QString() << u"Days must be an integer"_s;
    QTest::newRow("sign alone") << u"-"_s << u"Days must be an integer"_s;
}

void ValidateIntegerTest::count() {
    QFETCH(QString, text);
    QFETCH(QString, message);
    testing::ScriptedPrompts prompts;
    // The result is true exactly when the row expects no message, and a rejection adds exactly one
    // message.
    QCOMPARE(validateCount(text, u"Days"_s, 1000, prompts), message.isEmpty());
    QCOMPARE(prompts.messages, message.isEmpty() ? QStringList{} : QStringList{message});
}

// Runs the tests without a GUI. The .moc include is needed because the Q_OBJECT class is defined
// in this source file.
QTEST_GUILESS_MAIN(ValidateIntegerTest)
#include "test_validateinteger.moc"
