/*
 * Tests three text helpers for file names: ordering that folds only a to z, turning a name's bytes
 * into text without loss, and showing names and messages with controls as "?". The ordering rows
 * run both ways.
 */
#include "engine/asciicase.h"
#include "engine/filename.h"
#include "engine/shownname.h"

#include <QTest>

using namespace moravel;

class ShownNameTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // Names are ordered by their first unit that differs once a to z are folded: wherever that
    // unit lies, however long the beginning the names share, and whatever case differences
    // come before it.
    void compareIgnoringAsciiCase_data() {
        QTest::addColumn<QString>("left");
        QTest::addColumn<QString>("right");
        QTest::addColumn<int>("order");
        const QString shared = QStringLiteral("Screenshot from 2026-");
        // Rows repeat with the shared beginning cut to each length from 0 to 10, so the deciding
        // unit moves along the name; at 0 the beginning is empty.
        for (qsizetype at = 0; at < 11; ++at) {
            const QString head = shared.left(at);
            // "a1" against "B0": folded, a comes before b, so the later '1' > '0' never counts,
            // though 'B' is below 'a' as raw code.
            QTest::addRow("differ at %lld", static_cast<long long>(at))
                << head + QStringLiteral("a1") << head + QStringLiteral("B0") << -1;
            // b and B differ only in case, so they count as equal and the order comes from the
            // final '1' against '2'.
            QTest::addRow("case only, then differ at %lld", static_cast<long long>(at))
                << head + QStringLiteral("b") + shared + QStringLiteral("1")
                << head + QStringLiteral("B") + shared + QStringLiteral("2") << -1;
            QTest::addRow("one begins the other, %lld", static_cast<long long>(at))
                << head << head + QStringLiteral("a") << -1;
            QTest::addRow("case only, %lld", static_cast<long long>(at))
                << (head + QStringLiteral("abcdefgh")).toUpper()
                << head + QStringLiteral("abcdefgh") << 0;
        }
        // Only a to z fold: '_' (0x5f) lies between 'Z' and 'a', and accented letters stay.
        QTest::newRow("underscore after Z")
            << QStringLiteral("Zeta") << QStringLiteral("_eta") << -1;
        // With 'Z' at 0x5A, '_' at 0x5F and 'z' at 0x7A, Zeta before _eta and _eta after zeta both
        // fit only a fold to upper case.
        QTest::newRow("underscore before z")
            << QStringLiteral("_eta") << QStringLiteral("zeta") << 1;
        // é (U+00E9) lies above É (U+00C9) and is not folded, so the left name sorts after.
        QTest::newRow("accent stays")
            << QStringLiteral("caf\u00e9 bar") << QStringLiteral("caf\u00c9 bar") << 1;
    }
    void compareIgnoringAsciiCase() {
        QFETCH(QString, left);
        QFETCH(QString, right);
        QFETCH(int, order);
        // compareIgnoringAsciiCase may give any negative or positive number; only its sign is
        // compared.
        const auto sign = [](int value) { return (value > 0) - (value < 0); };
        QCOMPARE(sign(moravel::compareIgnoringAsciiCase(left, right)), order);
        QCOMPARE(sign(moravel::compareIgnoringAsciiCase(right, left)), -order);
    }

    // The text of a name gives its bytes back, a leading byte order mark included.
    void displayName_keepsEveryCharacter_data() {
        QTest::addColumn<QByteArray>("bytes");
        // The literal is split because a hex escape takes every hex digit after it: "\xbfb" would
        // be read as one escape.
        QTest::newRow("mark in front") << QByteArray("\xef\xbb\xbf"
                                                     "bom.txt");
        QTest::newRow("two marks") << QByteArray("\xef\xbb\xbf\xef\xbb\xbf"
                                                 "x");
        QTest::newRow("mark alone") << QByteArray("\xef\xbb\xbf");
        QTest::newRow("mark inside") << QByteArray("a\xef\xbb\xbf"
                                                   "b");
        QTest::newRow("plain") << QByteArray("report.doc");
    }
    void displayName_keepsEveryCharacter() {
        QFETCH(QByteArray, bytes);
        // The bytes must first be held as text without loss; then the text shown must encode back
        // to them exactly, so no leading mark is dropped.
        QVERIFY(textKeepsBytes(bytes));
        QCOMPARE(displayName(bytes).toUtf8(), bytes);
    }

    // Each control shows as "?"; everything else, however unusual, as it is.
    void shownName_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<QString>("message"); // the same text as a message shows it
        const auto row = [](const char* tag, const QString& name, const QString& shown,
                            const QString& message) {
            QTest::newRow(tag) << name << shown << message;
        };
        row("terminal colour", QStringLiteral("red\x1b[31m.txt"), QStringLiteral("red?[31m.txt"),
            QStringLiteral("red?[31m.txt"));
        row("terminal title", QStringLiteral("t\x1b]0;owned\x07.txt"),
            QStringLiteral("t?]0;owned?.txt"), QStringLiteral("t?]0;owned?.txt"));
        // A message keeps its line feed and tab but still shows the carriage return as "?".
        row("line feed, tab, carriage return", QStringLiteral("a\nb\tc\rd"),
            QStringLiteral("a?b?c?d"), QStringLiteral("a\nb\tc?d"));
        row("DEL and C1 controls", QStringLiteral("a\x7f\u0085\u009b"), QStringLiteral("a???"),
            QStringLiteral("a???"));
        row("right-to-left override", QStringLiteral("rtl-override-\u202egnp.exe"),
            QStringLiteral("rtl-override-?gnp.exe"), QStringLiteral("rtl-override-?gnp.exe"));
        // Eleven characters in, eleven "?" out: each is one UTF-16 unit.
        row("embeddings, isolates and marks",
            QStringLiteral("\u202a\u202b\u202c\u202d\u2066\u2067\u2068\u2069\u200e\u200f\u061c"),
            QString(11, u'?'), QString(11, u'?'));
        // None of these is a control: NBSP (U+00A0) lies just past the C1 range, U+202F just past
        // the overrides, and the emoji's surrogate units fall in no hidden range.
        row("letters, wide characters, emoji and NBSP",
            QStringLiteral("Zo\u00eb \u8acb\u6c42 \U0001F389\u00a0\u2029\u202f.png"),
            QStringLiteral("Zo\u00eb \u8acb\u6c42 \U0001F389\u00a0\u2029\u202f.png"),
            QStringLiteral("Zo\u00eb \u8acb\u6c42 \U0001F389\u00a0\u2029\u202f.png"));
        row("empty", QString(), QString(), QString());
    }
    void shownName() {
        QFETCH(QString, name);
        QFETCH(QString, shown);
        QFETCH(QString, message);
        QCOMPARE(moravel::shownName(name), shown);
        QCOMPARE(moravel::shownMessage(name), message);
    }
};

QTEST_GUILESS_MAIN(ShownNameTest)
#include "test_shownname.moc"
