/*
 * Checks that the desktop list and the cleaned-items list show file names holding control
 * characters and markup as distinct, inert text. Both tests feed the same raw names from names()
 * into a model. checkNameColumn then compares each Name cell's display text, and its tooltip as a
 * tooltip would render it, against shownNames().
 */
#include "engine/clock.h"
#include "engine/task.h"
#include "fixedclock.h"
#include "fixedlocations.h"
#include "platform/locations.h"
#include "platform/shellinfo.h"
#include "scanner/taskmanager.h"
#include "storage/global.h"
#include "ui/cleaneditemsmodel.h"
#include "ui/desktopcontentsmodel.h"

#include <QTest>
#include <QTextDocument>

using namespace moravel;
using namespace Qt::Literals::StringLiterals;

namespace {

// Names that would pass for others where their controls took effect: a right-to-left override
// that turns "gnp.exe" into "exe.png", an isolate, a terminal escape, and markup.
const QList<QByteArray>& names() {
    static const QList<QByteArray> list = {
        "rtl-override-\xe2\x80\xae"
        "gnp.exe",
        "rtl-override-exe.png",
        "isolate-\xe2\x81\xa7txt.exe\xe2\x81\xa9",
        "red\x1b[31m.txt",
        "<b>bold</b>.txt",
    };
    return list;
}

// Expected display text for names(), in the same order. Each control character becomes "?" and
// markup stays as its literal characters, so the first two entries no longer read alike.
const QStringList& shownNames() {
    static const QStringList list = {
        u"rtl-override-?gnp.exe"_s, u"rtl-override-exe.png"_s, u"isolate-?txt.exe?"_s,
        u"red?[31m.txt"_s,          u"<b>bold</b>.txt"_s,
    };
    return list;
}

// What a tooltip shows: Qt takes a text that looks like markup for markup.
QString toolTipShows(const QString& tip) {
    // A tooltip holding "<b>bold</b>.txt" unescaped would render as "bold.txt" and fail the
    // comparison with the display text, so the model must keep the markup visible.
    if (!Qt::mightBeRichText(tip)) {
        return tip;
    }
    QTextDocument document;
    document.setHtml(tip);
    return document.toPlainText();
}

// Rows must come in the order of names(), since the whole display list is compared with
// shownNames() at once.
void checkNameColumn(const QAbstractItemModel& model, int column) {
    QCOMPARE(model.rowCount(), names().size());
    QStringList shown;
    for (int row = 0; row < model.rowCount(); ++row) {
        const QModelIndex cell = model.index(row, column);
        shown << cell.data(Qt::DisplayRole).toString();
        QCOMPARE(toolTipShows(cell.data(Qt::ToolTipRole).toString()), shown.last());
    }
    QCOMPARE(shown, shownNames());
    // No two rows read alike.
    QCOMPARE(QSet<QString>(shown.begin(), shown.end()).size(), shown.size());
}

} // namespace

class ListNamesTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void desktopContents_showsTheControlsInNames() {
        ShellInfo shell;
        taskManager plan;
        for (const QByteArray& name : names()) {
            auto item = std::make_unique<task>();
            item->nameBytes = name;
            // nameBytes keeps the raw bytes, while name is their UTF-8 decoding, in which the
            // controls survive as characters.
            item->name = QString::fromUtf8(name);
            item->sourceFolder = u"/home/u/Desktop"_s;
            item->action = actions::MoveToFolder;
            // The destination is built from the decoded name, so the Destination column has to
            // turn the override into "?" as well.
            item->destination = u"/home/u/"_s + item->name;
            plan.addTask(std::move(item));
        }
        DesktopContentsModel model(shell);
        model.setPlan(&plan);
        checkNameColumn(model, DesktopContentsModel::Name);
        // A failing QCOMPARE inside checkNameColumn returns only from that helper, so this stops
        // the test before the Destination check.
        QVERIFY(!QTest::currentTestFailed());
        QCOMPARE(model.index(0, DesktopContentsModel::Destination).data().toString(),
                 u"/home/u/rtl-override-?gnp.exe"_s);
    }

    void cleanedItems_showsTheControlsInNames() {
        FixedLocations locations;
        FixedClock clock;
        global state(locations, clock);
        std::vector<int> records;
        for (const QByteArray& name : names()) {
            logLine& line = state.newLogLine();
            line.setItemName(name);
            line.performedAction = actions::Delete;
            // The list ends as 0, 1, 2, 3, 4: one entry per log line added, in the order the lines
            // were made.
            records.push_back(static_cast<int>(records.size()));
        }
        ShellInfo shell;
        CleanedItemsModel model(shell);
        model.setRecords(&state, records);
        checkNameColumn(model, CleanedItemsModel::Name);
        QVERIFY(!QTest::currentTestFailed());
    }
};

QTEST_MAIN(ListNamesTest)
#include "test_listnames.moc"
