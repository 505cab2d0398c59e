#include "engine/rule.h"
#include "modal.h"
#include "platform/notifier.h"
#include "scanner/taskmanager.h"
#include "storage/localedatetime.h"
#include "ui/cleaneditemsmodel.h"
#include "windowfixture.h"

#include <QDirIterator>

#include <algorithm>

using namespace moravel;
using namespace moravel::testing;
using namespace Qt::Literals::StringLiterals;

// The reminder's automatic run in the window, and what the notifications' actions do.

namespace {

const QDateTime longAgo(QDate(2011, 3, 1), QTime(8, 0));
// The first tick at which the daily reminder of the fixture's Monday is due.
const QDateTime dueTick(QDate(2011, 3, 8), QTime(0, 0, 40));

void addRule(global& state, ActionKind action, const QString& mask) {
    rule& added = state.newRule();
    added.action = action;
    added.addCondition().mask = mask;
    // Ahead of the first-run rule, which archives everything.
    std::rotate(state.rules.begin(), state.rules.end() - 1, state.rules.end());
}

// A window whose daily reminder tidies by itself: "*.tmp" is deleted, "*.doc" asked about,
// everything else archived into <root>/Archive.
struct Tidy {
    explicit Tidy(bool autoTidy = true) {
        archive = f.root() + u"/Archive"_s;
        QDir().mkpath(archive);
        f.configure([&](global& state) {
            state.opcionRecordatorio = reminder::EveryDay;
            state.autoTidy = autoTidy;
            state.rutaRepositorio = archive;
            addRule(state, actions::Delete, u"*.tmp"_s);
            addRule(state, actions::Ask, u"*.doc"_s);
        });
    }

    // Puts a file on the desktop last changed at `when`.
    void put(const QString& name, const QDateTime& when = longAgo) {
        f.put(name);
        QFile file(f.desktop(name));
        QVERIFY(file.open(QIODevice::ReadWrite));
        QVERIFY(file.setFileTime(when, QFileDevice::FileModificationTime));
    }
    // The names of the files anywhere under the archive folder.
    QStringList archived() const {
        QStringList names;
        QDirIterator it(archive, QDir::Files, QDirIterator::Subdirectories);
        while (it.hasNext()) {
            names << QFileInfo(it.next()).fileName();
        }
        names.sort();
        return names;
    }
    // Starts the window in the tray and lets its reminder fall due.
    TfrmMain& startInTray() {
        TfrmMain& window = f.startShown({u"MIN"_s});
        f.clock.set(dueTick);
        return window;
    }

    WindowFixture f;
    QString archive;
};

// Runs `work` once from inside the command under way, when its progress window shows.
class DuringTheCommand {
public:
    DuringTheCommand(TfrmMain& window, std::function<void()> work)
        : m_window(window), m_work(std::move(work)) {
        m_timer.setInterval(0);
        QObject::connect(&m_timer, &QTimer::timeout, [this] {
            if (!m_done && find<TfrmProgress>(m_window)->isVisible()) {
                m_done = true;
                m_work();
            }
        });
        m_timer.start();
    }
    bool done() const { return m_done; }

private:
    TfrmMain& m_window;
    std::function<void()> m_work;
    QTimer m_timer;
    bool m_done = false;
};

} // namespace

class AutoTidyTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void dueReminder_archivesWithoutAQuestion_leavesDeleteAskAndRecent();
    void nothingLeft_theWindowStaysInTheTray();
    void autoTidyOff_onlyReminds();
    void busyWindow_triesAgainAtTheNextTick();
    void endDuringTheRun_endsWithTheTimerStopped();
    void notificationShow_opensTheBrowserAtTheRun();
    void notificationUndo_bringsTheRunBack();
    void startedRun_isNotifiedWithItsCounts();
};

void AutoTidyTest::dueReminder_archivesWithoutAQuestion_leavesDeleteAskAndRecent() {
    Tidy t;
    t.put(u"old.txt"_s);
    t.put(u"report.pdf"_s);
    t.put(u"junk.tmp"_s);
    t.put(u"letter.doc"_s);
    // Changed 40 seconds before the tick: a download may still be at work on it.
    t.put(u"fresh.txt"_s, dueTick.addSecs(-40));
    TfrmMain& window = t.startInTray();
    QVERIFY(!window.isVisible());

    window.timerTimer();
    QCOMPARE(t.archived(), (QStringList{u"old.txt"_s, u"report.pdf"_s}));
    QCOMPARE(WindowFixture::entries(t.f.desktop()),
             (QStringList{u"fresh.txt"_s, u"junk.tmp"_s, u"letter.doc"_s}));
    QCOMPARE(window.state().logLines.size(), std::size_t(2));
    // No question, no confirmation window: the reminder's message is all the window says,
    // for something was left for the person.
    QVERIFY(t.f.prompts.questions.isEmpty());
    QCOMPARE(t.f.prompts.messages, QStringList{u"It is time to clean your desktop."_s});
    QVERIFY(window.isVisible());
    QCOMPARE(find<QTabWidget>(window, "mainPageControl")->currentIndex(), 0);
    QCOMPARE(cleaningTab(window).plan().taskCount(), 3);
    // No notification service in the test: the tray's message tells.
    QVERIFY(!t.f.tray.balloons.isEmpty());
    QCOMPARE(t.f.tray.balloons.last().title, u"Moravel tidied 2 items: 2 archived"_s);
    QCOMPARE(t.f.tray.balloons.last().text, u"3 items were left for you"_s);
}

void AutoTidyTest::nothingLeft_theWindowStaysInTheTray() {
    Tidy t;
    t.put(u"old.txt"_s);
    t.put(u"report.pdf"_s);
    TfrmMain& window = t.startInTray();
    window.timerTimer();
    QCOMPARE(t.archived(), (QStringList{u"old.txt"_s, u"report.pdf"_s}));
    QVERIFY(WindowFixture::entries(t.f.desktop()).isEmpty());
    QVERIFY(!window.isVisible());
    QVERIFY2(t.f.prompts.everything().isEmpty(), qPrintable(t.f.prompts.everything().join(u'\n')));
    QCOMPARE(t.f.tray.balloons.size(), 1);
    QCOMPARE(t.f.tray.balloons.last().title, u"Moravel tidied 2 items: 2 archived"_s);
    // The next reminder is tomorrow's, and a second tick finds nothing due.
    QCOMPARE(window.applicationTitle(),
             u"Moravel - Next reminder "_s + shortDateText(QDate(2011, 3, 9)));
    t.put(u"later.txt"_s);
    window.timerTimer();
    QVERIFY(QFile::exists(t.f.desktop(u"later.txt"_s)));
}

void AutoTidyTest::autoTidyOff_onlyReminds() {
    Tidy t(false);
    t.put(u"old.txt"_s);
    TfrmMain& window = t.startInTray();
    window.timerTimer();
    QVERIFY(QFile::exists(t.f.desktop(u"old.txt"_s)));
    QVERIFY(t.archived().isEmpty());
    QCOMPARE(t.f.prompts.messages, QStringList{u"It is time to clean your desktop."_s});
    QVERIFY(window.isVisible());
    QVERIFY(t.f.tray.balloons.isEmpty());
}

void AutoTidyTest::busyWindow_triesAgainAtTheNextTick() {
    Tidy t;
    // A run of the day before, whose undo keeps the window busy.
    WindowFixture::write(t.archive + u"/back.txt"_s, "back");
    {
        QFile back(t.archive + u"/back.txt"_s);
        QVERIFY(back.open(QIODevice::ReadWrite));
        QVERIFY(back.setFileTime(longAgo, QFileDevice::FileModificationTime));
    }
    t.f.configure([&](global& state) {
        logLine& line = state.newLogLine();
        line.operationNumber = 1;
        line.setItemName("back.txt");
        line.performedAction = actions::Archive;
        line.destinationFolder = t.archive;
        line.cleanedAt = toDateTimeValue(longAgo);
        errorControl error;
        QVERIFY2(state.writeLog(error), qPrintable(error.message));
    });
    t.put(u"old.txt"_s);
    TfrmMain& window = t.f.startShown();
    t.f.clock.set(dueTick);
    bool idleDuringTheUndo = true;
    DuringTheCommand during(window, [&] {
        window.timerTimer();
        idleDuringTheUndo = QFile::exists(t.f.desktop(u"old.txt"_s)) &&
                            t.f.prompts.messages.isEmpty() && t.f.tray.balloons.isEmpty();
    });
    browserTab(window).undoCleaning(1);
    QVERIFY(during.done());
    QVERIFY(idleDuringTheUndo);
    QVERIFY(QFile::exists(t.f.desktop(u"back.txt"_s)));
    // The undo is over: the next tick's run goes ahead (the undone item, long unchanged, too).
    t.f.prompts.messages.clear();
    window.timerTimer();
    QCOMPARE(t.archived(), (QStringList{u"back.txt"_s, u"old.txt"_s}));
    QVERIFY(t.f.prompts.messages.isEmpty());
}

void AutoTidyTest::endDuringTheRun_endsWithTheTimerStopped() {
    Tidy t;
    for (int i = 0; i < 5; ++i) {
        t.put(u"old%1.txt"_s.arg(i));
    }
    TfrmMain& window = t.startInTray();
    DuringTheCommand during(window, [&] { window.requestEnd(); });
    window.timerTimer();
    QVERIFY(during.done());
    QCOMPARE(t.f.eventLoopEnded, 1);
    QVERIFY(window.isClosing());
    QVERIFY(!find<QTimer>(window, "timer")->isActive());
    QVERIFY(!window.isVisible());
    QVERIFY(t.f.prompts.messages.isEmpty());
    // What was done is logged; nothing went missing.
    QCOMPARE(t.archived().size() + WindowFixture::entries(t.f.desktop()).size(), qsizetype(5));
    QCOMPARE(window.state().logLines.size(), std::size_t(t.archived().size()));
}

void AutoTidyTest::notificationShow_opensTheBrowserAtTheRun() {
    Tidy t;
    t.put(u"old.txt"_s);
    t.put(u"report.pdf"_s);
    TfrmMain& window = t.startInTray();
    window.timerTimer();
    QVERIFY(!window.isVisible());
    const std::int32_t run = window.state().nroOperacion;
    QVERIFY(run != 0);
    // A search that the run's records do not match is not in the way.
    find<QLineEdit>(window, "txtMask")->setText(u"nothing*"_s);

    Q_EMIT find<Notifier>(window, "notifier")->actionInvoked(7, u"show"_s, run);
    QVERIFY(window.isVisible());
    QCOMPARE(find<QTabWidget>(window, "mainPageControl")->currentIndex(), 1);
    const auto* list = find<CleanedItemsView>(window, "lvCleaned");
    const QModelIndex current = list->currentIndex();
    QVERIFY(current.isValid());
    const int logIndex = current.data(CleanedItemsModel::LogIndexRole).toInt();
    QCOMPARE(window.state().logLines[static_cast<std::size_t>(logIndex)].operationNumber, run);
    QVERIFY(find<QPushButton>(window, "cmdUndo")->isEnabled());
    // Nothing was changed on the way.
    QCOMPARE(t.archived(), (QStringList{u"old.txt"_s, u"report.pdf"_s}));
    QVERIFY(t.f.prompts.everything().isEmpty());
}

void AutoTidyTest::notificationUndo_bringsTheRunBack() {
    Tidy t;
    t.put(u"old.txt"_s);
    t.put(u"report.pdf"_s);
    TfrmMain& window = t.startInTray();
    window.timerTimer();
    const std::int32_t run = window.state().nroOperacion;

    // An action of another kind, or about no run, does nothing.
    Q_EMIT find<Notifier>(window, "notifier")->actionInvoked(7, u"default"_s, run);
    Q_EMIT find<Notifier>(window, "notifier")->actionInvoked(7, u"undo"_s, 0);
    QVERIFY(!window.isVisible());
    QVERIFY(WindowFixture::entries(t.f.desktop()).isEmpty());

    Q_EMIT find<Notifier>(window, "notifier")->actionInvoked(7, u"undo"_s, run);
    QCOMPARE(t.f.prompts.questions, QStringList{u"2 items will come back to the desktop."_s});
    QCOMPARE(WindowFixture::entries(t.f.desktop()), (QStringList{u"old.txt"_s, u"report.pdf"_s}));
    QVERIFY(t.archived().isEmpty());
    QCOMPARE(t.f.prompts.messages, QStringList{u"Undo finished: 2 items back on the desktop."_s});
    QVERIFY(window.isVisible());
    QCOMPARE(find<QTabWidget>(window, "mainPageControl")->currentIndex(), 1);
    // The desktop's list and the browser are up to date.
    QCOMPARE(cleaningTab(window).plan().taskCount(), 2);
    QVERIFY(!find<QPushButton>(window, "cmdUndo")->isEnabled());
    QCOMPARE(t.f.tray.balloons.last().title, u"Moravel brought 2 items back to the desktop"_s);
}

void AutoTidyTest::startedRun_isNotifiedWithItsCounts() {
    Tidy t(false);
    t.put(u"old.txt"_s);
    t.put(u"report.pdf"_s);
    TfrmMain& window = t.f.startShown();
    // "Start Cleaning", its confirmation answered as a person does.
    auto outcome = answerModal(
        [&](QWidget&) { QTest::mouseClick(find<TfrmWarning>(window)->cmdOK, Qt::LeftButton); });
    QTest::mouseClick(find<QPushButton>(window, "spSkinButton1"), Qt::LeftButton);
    QVERIFY(outcome->seen);
    QCOMPARE(t.archived(), (QStringList{u"old.txt"_s, u"report.pdf"_s}));
    QVERIFY(!t.f.tray.balloons.isEmpty());
    QCOMPARE(t.f.tray.balloons.last().title, u"Moravel tidied 2 items: 2 archived"_s);
}

QTEST_MAIN(AutoTidyTest)
#include "test_autotidy.moc"
