// The notification after a run, against a real notification server of the test's own on a
// private session bus (dbus-daemon): its texts, its actions where the server offers them, the
// fallback where no server runs, and "Undo" chosen on it undoing that run.

#include "engine/errorcontrol.h"
#include "executor/autoclean.h"
#include "executor/busyguard.h"
#include "executor/doer.h"
#include "executor/undo.h"
#include "executorfixture.h"
#include "platform/notifier.h"

#include <QDBusConnection>
#include <QDBusMessage>
#include <QMutex>
#include <QProcess>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTest>
#include <QThread>

using namespace moravel;
using namespace moravel::testing;

namespace {

// What the server was sent.
struct NotifyCall {
    // Each field holds the matching Notify argument as the server received it; the replaced id,
    // hints and timeout arguments are not kept.
    QString appName;
    QString icon;
    QString summary;
    QString body;
    QStringList actions;
};

// A freedesktop notification server: records every Notify call. Runs in a thread of its own,
// since the notifier waits for its answers.
class NotificationServer : public QObject {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.Notifications")

public:
    // Returned as it stands by GetCapabilities; ServerThread sets it before the object is
    // exported, so it is read without the mutex.
    QStringList capabilities;
    // Hands back a copy taken under the mutex, so the test thread can read the calls while the
    // server thread may still be appending.
    QList<NotifyCall> calls() {
        QMutexLocker lock(&m_mutex);
        return m_calls;
    }

public Q_SLOTS:
    QStringList GetCapabilities() { return capabilities; }
    // Records the call under the mutex and answers the new call count plus 40, so the first call
    // gets id 41 and no id is ever zero; the test later raises ActionInvoked with that id.
    uint Notify(const QString& appName, uint, const QString& icon, const QString& summary,
                const QString& body, const QStringList& actions, const QVariantMap&, int) {
        QMutexLocker lock(&m_mutex);
        m_calls.append({appName, icon, summary, body, actions});
        return uint(m_calls.size() + 40);
    }

private:
    // Guards m_calls, which the server thread writes in Notify and the test thread reads through
    // calls().
    QMutex m_mutex;
    QList<NotifyCall> m_calls;
};

// A private session bus for one test.
class PrivateBus {
public:
    // The daemon stays in the foreground and prints its bus address as its first line; if nothing
    // comes within 10 seconds, address stays empty, which afterRun_textsActionsAndUndo checks
    // before going on.
    PrivateBus() {
        daemon.start(QStringLiteral("dbus-daemon"),
                     {QStringLiteral("--session"), QStringLiteral("--print-address"),
                      QStringLiteral("--nofork")});
        if (daemon.waitForReadyRead(10000)) {
            address = QString::fromUtf8(daemon.readLine()).trimmed();
        }
    }
    // Kills the daemon and waits for it, so each test's bus ends with the test.
    ~PrivateBus() {
        daemon.kill();
        daemon.waitForFinished();
    }
    // Each test passes its own connection name and hands the same name to disconnectFromBus at its
    // end (client, client2, client3).
    QDBusConnection connect(const QString& name) const {
        return QDBusConnection::connectToBus(address, name);
    }
    QProcess daemon;
    QString address;
};

// The server on its own connection and thread.
class ServerThread {
public:
    // The thread is started and the server moved onto it before export, so its slots run there
    // while the test thread waits on the notifier's calls; the well-known name is claimed last,
    // once the object is in place.
    ServerThread(const PrivateBus& bus, const QStringList& capabilities) {
        server.capabilities = capabilities;
        thread.start();
        server.moveToThread(&thread);
        connection = bus.connect(QStringLiteral("server"));
        connection.registerObject(QStringLiteral("/org/freedesktop/Notifications"), &server,
                                  QDBusConnection::ExportAllSlots);
        connection.registerService(QStringLiteral("org.freedesktop.Notifications"));
    }
    // Tears down in reverse order: the name, then the object, then the connection, and only then
    // stops the thread the server lives on.
    ~ServerThread() {
        connection.unregisterService(QStringLiteral("org.freedesktop.Notifications"));
        connection.unregisterObject(QStringLiteral("/org/freedesktop/Notifications"));
        QDBusConnection::disconnectFromBus(QStringLiteral("server"));
        thread.quit();
        thread.wait();
    }
    // Emits ActionInvoked from the server's connection with a notification id and action key, as a
    // server does when the user picks an action.
    void invoke(uint id, const QString& action) {
        QDBusMessage signal = QDBusMessage::createSignal(
            QStringLiteral("/org/freedesktop/Notifications"),
            QStringLiteral("org.freedesktop.Notifications"), QStringLiteral("ActionInvoked"));
        signal << id << action;
        connection.send(signal);
    }
    NotificationServer server;
    QThread thread;
    // Starts as an unconnected connection and is replaced in the constructor.
    QDBusConnection connection{QString()};
};

} // namespace

class TestNotifications : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // Fails the whole case up front when dbus-daemon is not on the path, rather than letting each
    // test fail on an empty bus address.
    void initTestCase() {
        if (QStandardPaths::findExecutable(QStringLiteral("dbus-daemon")).isEmpty()) {
            QFAIL("dbus-daemon is missing (package dbus)");
        }
    }

    // A run's notification names what was done and offers Undo and Show; Undo chosen on it
    // brings the run's items back.
    void afterRun_textsActionsAndUndo() {
        PrivateBus bus;
        QVERIFY(!bus.address.isEmpty());
        // Offering both body and actions is what makes the notifier send its Undo and Show
        // actions.
        ServerThread server(bus, {QStringLiteral("body"), QStringLiteral("actions")});
        ExecutorFixture f;
        f.clock.set(QDateTime::currentDateTime());
        taskManager plan;
        f.add(plan, DesktopKind::User, QStringLiteral("one.txt"), actions::Archive);
        f.add(plan, DesktopKind::User, QStringLiteral("two.txt"), actions::Archive);
        f.add(plan, DesktopKind::User, QStringLiteral("three.txt"), actions::Recycle);
        errorControl error;
        // Run 7 is the number passed to notify and the one that must come back with the chosen
        // action.
        f.state.nroOperacion = 7;
        QVERIFY(doer().execute(plan, f.state, error, f.prompts, f.progress, f.shell));
        AutoCleanOutcome outcome;
        outcome.leftForPerson = 2;
        // Reads run 7's records into outcome, so the summary counts three items: two archived, one
        // moved to the trash.
        countRunRecords(f.state, 7, outcome);

        const QDBusConnection client = bus.connect(QStringLiteral("client"));
        {
            // The notifier lives in this block so that it is gone before the client connection is
            // released below.
            Notifier notifier(client);
            const std::uint32_t id =
                notifier.notify(cleaningNoticeSummary(outcome), cleaningNoticeBody(outcome), 7);
            // A nonzero id means the server answered; with this server the first id is 41.
            QVERIFY(id != 0);
            const QList<NotifyCall> calls = server.server.calls();
            QCOMPARE(calls.size(), 1);
            QCOMPARE(calls[0].appName, QStringLiteral("Moravel"));
            QCOMPARE(calls[0].icon, QStringLiteral("org.moravel.moravel"));
            QCOMPARE(calls[0].summary,
                     QStringLiteral("Moravel tidied 3 items: 2 archived, 1 moved to the trash"));
            QCOMPARE(calls[0].body, QStringLiteral("2 items were left for you"));
            // Actions go as key and label pairs: keys undo and show, labels Undo and Show.
            QCOMPARE(calls[0].actions,
                     QStringList({QStringLiteral("undo"), QStringLiteral("Undo"),
                                  QStringLiteral("show"), QStringLiteral("Show")}));

            // What the window does with the chosen action: "undo" undoes that run.
            BusyGuard guard;
            undoCommand command(f.state, f.prompts, f.progress, f.shell, guard);
            UndoResult undone;
            // Only the undo key runs the command, on the run number the signal carries, here 7.
            QObject::connect(&notifier, &Notifier::actionInvoked,
                             [&](std::uint32_t, const QString& action, std::int32_t run) {
                                 if (action == QString::fromUtf16(Notifier::undoAction)) {
                                     undone = command.undo(run);
                                 }
                             });
            QSignalSpy spy(&notifier, &Notifier::actionInvoked);
            server.invoke(id + 1000, QStringLiteral("undo")); // another notification's
            server.invoke(id, QStringLiteral("undo"));
            QVERIFY(spy.wait(5000));
            // Exactly one signal: the ActionInvoked for id + 1000 was dropped and only the one for
            // id reached the notifier.
            QCOMPARE(spy.size(), 1);
            // The third signal argument is the run number tied to this notification when notify
            // was called.
            QCOMPARE(spy[0][2].toInt(), 7);
            QCOMPARE(undone.run, 7);
            QCOMPARE(int(undone.returned.size()), 3);
            // All three items are back on the user desktop, listed in name order, and two.txt
            // still holds its own contents.
            QCOMPARE(f.entries(f.userDesktop()),
                     QStringList({QStringLiteral("one.txt"), QStringLiteral("three.txt"),
                                  QStringLiteral("two.txt")}));
            QCOMPARE(f.readFile(f.userDesktop() + QStringLiteral("/two.txt")),
                     QByteArray("two.txt"));
        }
        QDBusConnection::disconnectFromBus(QStringLiteral("client"));
    }

    // A server without actions gets the text alone.
    void serverWithoutActions_noActionsSent() {
        PrivateBus bus;
        // Only body is offered, so the notifier must send an empty action list.
        ServerThread server(bus, {QStringLiteral("body")});
        const QDBusConnection client = bus.connect(QStringLiteral("client2"));
        {
            Notifier notifier(client);
            // The id is still nonzero because a server answered, even with no actions and an empty
            // body.
            QVERIFY(notifier.notify(QStringLiteral("2 items were left for you"), {}, 3) != 0);
            const QList<NotifyCall> calls = server.server.calls();
            QCOMPARE(calls.size(), 1);
            QCOMPARE(calls[0].summary, QStringLiteral("2 items were left for you"));
            QCOMPARE(calls[0].actions, QStringList());
        }
        QDBusConnection::disconnectFromBus(QStringLiteral("client2"));
    }

    // No server on the bus: the fallback shows the text; without one nothing fails.
    void noServer_fallbackOrNothing() {
        PrivateBus bus;
        const QDBusConnection client = bus.connect(QStringLiteral("client3"));
        {
            Notifier notifier(client);
            // With no server on this bus and no fallback set, notify returns 0 and nothing is
            // shown.
            QCOMPARE(notifier.notify(QStringLiteral("quiet"), {}, 1), std::uint32_t(0));
            QStringList shown;
            // The fallback receives summary, then body, whenever no server takes the notification.
            notifier.fallback = [&](const QString& summary, const QString& body) {
                shown << summary << body;
            };
            QCOMPARE(notifier.notify(QStringLiteral("Moravel tidied 1 item: 1 archived"),
                                     QStringLiteral("body"), 1),
                     std::uint32_t(0));
            QCOMPARE(shown, QStringList({QStringLiteral("Moravel tidied 1 item: 1 archived"),
                                         QStringLiteral("body")}));
        }
        QDBusConnection::disconnectFromBus(QStringLiteral("client3"));
        // No bus at all.
        Notifier nowhere(QDBusConnection(QStringLiteral("no-such-connection")));
        QCOMPARE(nowhere.notify(QStringLiteral("x"), {}, 1), std::uint32_t(0));
    }
};

// Creates a QCoreApplication without a GUI, which the D-Bus connections and spy.wait's event loop
// need.
QTEST_GUILESS_MAIN(TestNotifications)
#include "test_notifications.moc"
