#include "platform/instancechannel.h"

#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

using namespace moravel;

// A later start of the same data files reaches the first copy; one of other data files does
// not; a channel left by a crashed copy is taken over.
class InstanceChannelTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void laterStart_asksTheFirstToShow() {
        QTemporaryDir runtime;
        QTemporaryDir data;
        InstanceChannel first(data.path(), runtime.path());
        QVERIFY(first.listen());
        QSignalSpy shown(&first, &InstanceChannel::showRequested);

        const InstanceChannel later(data.path(), runtime.path());
        QVERIFY(later.askToShow());
        QVERIFY(shown.wait(5000));
        QCOMPARE(shown.size(), 1);

        QTemporaryDir otherData;
        const InstanceChannel other(otherData.path(), runtime.path());
        QVERIFY(!other.askToShow({}, 200));
    }

    // On Wayland a window comes to the front only with the token its launcher gave: the later
    // start hands its own on. A token that is no printable text is not passed on.
    void laterStart_handsOnItsActivationToken_data() {
        QTest::addColumn<QString>("token");
        QTest::addColumn<QString>("handedOn");
        QTest::newRow("none") << QString() << QString();
        QTest::newRow("a launcher's")
            << QStringLiteral("kwin-123_abc:4") << QStringLiteral("kwin-123_abc:4");
        QTest::newRow("with a space") << QStringLiteral("a b") << QString();
        QTest::newRow("too long") << QString(5000, u'x') << QString();
    }
    void laterStart_handsOnItsActivationToken() {
        QFETCH(QString, token);
        QFETCH(QString, handedOn);
        QTemporaryDir runtime;
        QTemporaryDir data;
        InstanceChannel first(data.path(), runtime.path());
        QVERIFY(first.listen());
        QSignalSpy shown(&first, &InstanceChannel::showRequested);
        QVERIFY(InstanceChannel(data.path(), runtime.path()).askToShow(token));
        QVERIFY(shown.wait(5000));
        QCOMPARE(shown.first().first().toString(), handedOn);
    }

    void channelOfACrashedCopy_isTakenOver() {
        QTemporaryDir runtime;
        QTemporaryDir data;
        // A file of the channel's name, as a copy killed with SIGKILL leaves its socket.
        const InstanceChannel probe(data.path(), runtime.path());
        QFile stale(probe.name());
        QVERIFY(stale.open(QIODevice::WriteOnly));
        stale.close();
        InstanceChannel first(data.path(), runtime.path());
        QVERIFY(first.listen());
        QSignalSpy shown(&first, &InstanceChannel::showRequested);
        QVERIFY(InstanceChannel(data.path(), runtime.path()).askToShow());
        QVERIFY(shown.wait(5000));
    }
};

QTEST_GUILESS_MAIN(InstanceChannelTest)
#include "test_instancechannel.moc"
