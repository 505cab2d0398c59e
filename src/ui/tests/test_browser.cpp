/*
 * Tests the window's browser tab, which lists the cleaning log. Most tests write their log records
 * through the fixture before the window starts, open the browser tab, and then drive the date
 * tree, the mask box, the list's header and the row buttons with simulated clicks and keys. They
 * check the model's rows, the buttons' state and the prompts the fixture recorded. The helpers
 * read the list through its model, so every check follows the row order the model holds after a
 * sort or refill. The name-sort test instead fills a CleanedItemsModel straight from a bare state,
 * with no window.
 */
#include "engine/asciicase.h"
#include "fixedclock.h"
#include "fixedlocations.h"
#include "platform/shellinfo.h"
#include "platform/trash.h"
#include "scanner/listtexts.h"
#include "scanner/taskmanager.h"
#include "storage/localedatetime.h"
#include "ui/cleaneditemsmodel.h"
#include "ui/cleaneditemsview.h"
#include "ui/tfrmprogress.h"
#include "windowfixture.h"

#include <QApplication>
#include <QContextMenuEvent>
#include <QGroupBox>
#include <QHeaderView>
#include <QLineEdit>
#include <QMenu>
#include <QProcess>
#include <QPushButton>
#include <QStandardPaths>
#include <QTabWidget>
#include <QTreeWidget>

using namespace moravel;
using namespace moravel::testing;
using namespace Qt::Literals::StringLiterals;

namespace {

using Column = CleanedItemsModel::Column;

// Two fixed moments on consecutive days, so records dated with them fall under two date nodes of
// the tree; march8 is the later one.
const QDateTime march7(QDate(2011, 3, 7), QTime(9, 30, 0));
const QDateTime march8(QDate(2011, 3, 8), QTime(11, 0, 0));

// One log line to write. The defaults give an archived record of run 1 at march7, so a test's
// brace list names only what differs, in the order name, action, folder, time, run.
struct Record {
    QString name;
    ActionKind action = actions::Archive;
    QString folder; // empty for Recycle and Delete
    QDateTime at = march7;
    // Written as the line's operationNumber; records sharing it form one run, which is what an
    // undo brings back as a whole.
    int run = 1;
};

// Writes the records into the log, oldest first, before the window starts.
void writeLog(WindowFixture& f, const QList<Record>& records) {
    // Each record becomes a new log line in the order given, and the log is written once after all
    // of them; a failed write fails the test with the error's message.
    f.configure([&records](global& state) {
        for (const Record& each : records) {
            logLine& line = state.newLogLine();
            line.operationNumber = each.run;
            // setItemName takes bytes, so the name goes in as UTF-8 and non-ASCII names keep their
            // characters.
            line.setItemName(each.name.toUtf8());
            line.performedAction = each.action;
            line.destinationFolder = each.folder;
            line.cleanedAt = toDateTimeValue(each.at);
        }
        errorControl error;
        QVERIFY2(state.writeLog(error), qPrintable(error.message));
    });
}

// Starts the window and opens the browser, as the user does.
TfrmMain& openBrowser(WindowFixture& f) {
    // By the time this returns, the tests expect the date tree built, a node current and the list
    // filled, with no further step.
    TfrmMain& window = f.startShown();
    // Index 1 of mainPageControl is the browser; index 0 is the cleaning tab.
    find<QTabWidget>(window, "mainPageControl")->setCurrentIndex(1);
    return window;
}

// Reads each row's display text for one column through the view's model, so the result follows the
// model's current row order, which a sort or refill changes.
QStringList columnTexts(TfrmMain& window, int column) {
    QStringList texts;
    const QAbstractItemModel* model = find<CleanedItemsView>(window, "lvCleaned")->model();
    for (int row = 0; row < model->rowCount(); ++row) {
        texts << model->index(row, column).data().toString();
    }
    return texts;
}

// The Name column, row by row, in the order shown.
QStringList shownNames(TfrmMain& window) {
    return columnTexts(window, Column::Name);
}

// QTreeWidgetItemIterator walks every item depth-first in display order, so "All" comes first and
// its date nodes follow; it takes a non-const tree, hence the cast.
QStringList treeTexts(const QTreeWidget* tree) {
    QStringList texts;
    for (QTreeWidgetItemIterator it(const_cast<QTreeWidget*>(tree)); *it != nullptr; ++it) {
        texts << (*it)->text(0);
    }
    return texts;
}

// Looks only among the children of the first top-level node and matches the day by its short date
// text; returns null when no record fell on that day.
QTreeWidgetItem* dayNode(TfrmMain& window, const QDate& day) {
    QTreeWidgetItem* all = find<QTreeWidget>(window, "tree")->topLevelItem(0);
    for (int i = 0; i < all->childCount(); ++i) {
        if (all->child(i)->text(0) == shortDateText(day)) {
            return all->child(i);
        }
    }
    return nullptr;
}

// Clicks a node of the date tree as the user does.
void clickNode(TfrmMain& window, QTreeWidgetItem* node) {
    // A null node fails the test here instead of clicking on an empty rectangle.
    QVERIFY(node != nullptr);
    // The click lands on the centre of the item's rectangle in viewport coordinates, so the item
    // must be laid out and visible when this runs.
    const QRect place = find<QTreeWidget>(window, "tree")->visualItemRect(node);
    QTest::mouseClick(find<QTreeWidget>(window, "tree")->viewport(), Qt::LeftButton, {},
                      place.center());
}

// Empties the box by selecting all and deleting, then types the mask key by key and presses
// Return, the path a user takes; an empty mask still searches.
void search(TfrmMain& window, const QString& mask) {
    find<QLineEdit>(window, "txtMask")->selectAll();
    find<QLineEdit>(window, "txtMask")->del();
    QTest::keyClicks(find<QLineEdit>(window, "txtMask"), mask);
    QTest::keyClick(find<QLineEdit>(window, "txtMask"), Qt::Key_Return);
}

// Clicks 4 pixels inside the section's left edge at half the header's height, so the click falls
// on that section rather than its neighbour whatever its width.
void clickHeader(TfrmMain& window, int column) {
    QHeaderView* header = find<CleanedItemsView>(window, "lvCleaned")->header();
    QTest::mouseClick(header->viewport(), Qt::LeftButton, {},
                      QPoint(header->sectionViewportPosition(column) + 4, header->height() / 2));
}

// Replaces the selection with whole rows through the selection model, with no mouse events; an
// empty list leaves nothing selected, and the buttons are expected to follow each change.
void selectRows(TfrmMain& window, const QList<int>& rows) {
    find<CleanedItemsView>(window, "lvCleaned")->clearSelection();
    for (const int row : rows) {
        find<CleanedItemsView>(window, "lvCleaned")
            ->selectionModel()
            ->select(find<CleanedItemsView>(window, "lvCleaned")->model()->index(row, 0),
                     QItemSelectionModel::Select | QItemSelectionModel::Rows);
    }
}

// -1 when no row shows that name; the row depends on the current sort.
int rowNamed(TfrmMain& window, const QString& name) {
    return static_cast<int>(shownNames(window).indexOf(name));
}

// direction is 1 for ascending and -1 for descending; multiplying the comparison by it turns a
// descending check into an ascending one. For "b" then "a" with -1 the comparison is positive,
// times -1 negative, so the pair passes; equal neighbours always pass.
bool isSorted(const QStringList& texts, int direction) {
    for (qsizetype i = 1; i < texts.size(); ++i) {
        if (compareIgnoringAsciiCase(texts[i - 1], texts[i]) * direction > 0) {
            return false;
        }
    }
    return true;
}

// True when trash-list is on the search path; the checks against its listing are skipped without
// it.
bool haveTrashCli() {
    return !QStandardPaths::findExecutable(u"trash-list"_s).isEmpty();
}

// What trash-cli lists: one line per trashed item, "date time path".
QStringList trashList() {
    // Runs with no arguments and waits at most 30 seconds, then splits what it printed on
    // newlines, dropping empty lines; a match on the desktop path finds the item's entry.
    QProcess process;
    process.start(u"trash-list"_s, {});
    process.waitForFinished(30000);
    return QString::fromLocal8Bit(process.readAllStandardOutput()).split(u'\n', Qt::SkipEmptyParts);
}

} // namespace

// One slot per behaviour; each slot ending in _data gives QTest the rows for the slot of the same
// name, which then runs once per row.
class BrowserTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void controls_asDesigned();
    void emptyLog_onlyAllAndNoRowButtons();
    void oneDay120Records_fiftyNewestThenAllThenFiftyAgain();
    void exactlyFiftyMatches_linkOnlyWithOlderRecords_data();
    void exactlyFiftyMatches_linkOnlyWithOlderRecords();
    void masks_data();
    void masks();
    void maskError_isShownAndTheListWorksAgain();
    void twoRunsOfOneDay_oneNode_latestSelected();
    void sortClicks();
    void cleaningDate_sortsByTimeNotByText();
    void sortRows_asTheNameComparisonOrders_data();
    void sortRows_asTheNameComparisonOrders();
    void typeAndIcon_byTheItemOrByItsName();
    void rowButtons_followTheSelection();
    void openFolder_opensItOrNamesAMissingOne();
    void restore_archivedMovedRecycledAndDeleted();
    void undo_bringsTheRunBackAndItsRecordsSayReturned();
    void columnWidths_followTheList();
};

// With an empty log: texts, tooltips, the link's look, the group boxes and the list's selection
// and editing modes.
void BrowserTest::controls_asDesigned() {
    WindowFixture f;
    TfrmMain& window = openBrowser(f);
    // The first visit begins with a search: typing goes to the mask box.
    QCOMPARE(window.focusWidget(), find<QLineEdit>(window, "txtMask"));
    // The mask box starts with "*.*", which matches every record, names without a dot included.
    QCOMPARE(find<QLineEdit>(window, "txtMask")->text(), u"*.*"_s);
    QCOMPARE(find<QPushButton>(window, "cmdSearch")->text(), u"Search"_s);
    QCOMPARE(find<QPushButton>(window, "cmdSearch")->toolTip(), u"Search file"_s);
    QCOMPARE(find<QPushButton>(window, "cmdOpenFolder")->text(), u"&Open Destination Folder"_s);
    QCOMPARE(find<QPushButton>(window, "cmdOpenFolder")->toolTip(),
             u"Opens destination folder in a new file manager window"_s);
    QCOMPARE(find<QPushButton>(window, "cmdRestore")->text(), u"&Restore to Desktop"_s);
    QCOMPARE(find<QPushButton>(window, "cmdRestore")->toolTip(), u"Move back to desktop"_s);
    QCOMPARE(find<QPushButton>(window, "cmdUndo")->text(), u"&Undo this cleaning"_s);
    // Nothing is selected in an empty list, so there is no run to undo.
    QVERIFY(!find<QPushButton>(window, "cmdUndo")->isEnabled());
    QCOMPARE(find<QPushButton>(window, "cmdShowMore")->text(),
             u"Showing first 50 items, click here to show all"_s);
    // The show-more link is bold and red, set in the button's own font and palette.
    QVERIFY(find<QPushButton>(window, "cmdShowMore")->font().bold());
    QCOMPARE(find<QPushButton>(window, "cmdShowMore")->palette().color(QPalette::ButtonText),
             QColor(Qt::red));
    QCOMPARE(find<QGroupBox>(window, "grpCleaningDate")->title(), u"Cleaning date"_s);
    QCOMPARE(find<QGroupBox>(window, "grpCleanedItems")->title(), u"Cleaned items"_s);
    // The date tree's group box keeps a fixed width of 150.
    QCOMPARE(find<QGroupBox>(window, "grpCleaningDate")->width(), 150);
    const QAbstractItemModel* model = find<CleanedItemsView>(window, "lvCleaned")->model();
    QStringList headers;
    for (int column = 0; column < model->columnCount(); ++column) {
        headers << model->headerData(column, Qt::Horizontal).toString();
    }
    // The Column enum indexes these four headers in this order.
    QCOMPARE(headers, (QStringList{u"Name"_s, u"Type"_s, u"Action"_s, u"Cleaning date"_s}));
    QCOMPARE(find<CleanedItemsView>(window, "lvCleaned")->selectionMode(),
             QAbstractItemView::ExtendedSelection);
    QCOMPARE(find<CleanedItemsView>(window, "lvCleaned")->selectionBehavior(),
             QAbstractItemView::SelectRows);
    QCOMPARE(find<CleanedItemsView>(window, "lvCleaned")->editTriggers(),
             QAbstractItemView::NoEditTriggers);
}

// With no records the tree holds only "All", current and selected, the list is empty and says why,
// and neither row button nor the link can be used.
void BrowserTest::emptyLog_onlyAllAndNoRowButtons() {
    WindowFixture f;
    TfrmMain& window = openBrowser(f);
    QVERIFY(window.browseTreeBuilt());
    QCOMPARE(treeTexts(find<QTreeWidget>(window, "tree")), QStringList{u"All"_s});
    QCOMPARE(find<QTreeWidget>(window, "tree")->currentItem(),
             find<QTreeWidget>(window, "tree")->topLevelItem(0));
    QVERIFY(find<QTreeWidget>(window, "tree")->topLevelItem(0)->isSelected());
    QVERIFY(browserTab(window).cleaningDates().isEmpty());
    QCOMPARE(find<CleanedItemsView>(window, "lvCleaned")->model()->rowCount(), 0);
    // The empty list says why, to a screen reader too.
    QCOMPARE(find<CleanedItemsView>(window, "lvCleaned")->accessibleDescription(),
             listtexts::nothingCleanedYet());
    QVERIFY(!find<QPushButton>(window, "cmdOpenFolder")->isEnabled());
    QVERIFY(!find<QPushButton>(window, "cmdRestore")->isEnabled());
    QVERIFY(!find<QPushButton>(window, "cmdShowMore")->isVisible());
}

// 120 records on one day, each a second later than the last, so log position and time agree.
void BrowserTest::oneDay120Records_fiftyNewestThenAllThenFiftyAgain() {
    WindowFixture f;
    QList<Record> records;
    QStringList all;
    for (int i = 0; i < 120; ++i) {
        // Pads the number to three digits, so 7 gives "item 007.txt" and name order matches
        // creation order.
        const QString name = u"item %1.txt"_s.arg(i, 3, 10, QLatin1Char('0'));
        records.append({name, actions::Archive, f.root() + u"/Archive"_s, march7.addSecs(i)});
        all << name;
    }
    writeLog(f, records);
    TfrmMain& window = openBrowser(f);
    QCOMPARE(treeTexts(find<QTreeWidget>(window, "tree")),
             (QStringList{u"All"_s, shortDateText(march7.date())}));

    // The 50 newest by log position, in name order, and the red link.
    QCOMPARE(shownNames(window), all.mid(70));
    QVERIFY(find<QPushButton>(window, "cmdShowMore")->isVisible());
    QTest::mouseClick(find<QPushButton>(window, "cmdShowMore"), Qt::LeftButton);
    QCOMPARE(shownNames(window), all);
    QVERIFY(!find<QPushButton>(window, "cmdShowMore")->isVisible());

    // "show all" lasts one refill: another node caps again, and so does the day's own node.
    clickNode(window, find<QTreeWidget>(window, "tree")->topLevelItem(0));
    QCOMPARE(shownNames(window), all.mid(70));
    QVERIFY(find<QPushButton>(window, "cmdShowMore")->isVisible());
    QTest::mouseClick(find<QPushButton>(window, "cmdShowMore"), Qt::LeftButton);
    QCOMPARE(shownNames(window).size(), 120);
    clickNode(window, dayNode(window, march7.date()));
    QCOMPARE(shownNames(window), all.mid(70));
    QVERIFY(find<QPushButton>(window, "cmdShowMore")->isVisible());
}

// Run once with five older, non-matching records in the log and once without them.
void BrowserTest::exactlyFiftyMatches_linkOnlyWithOlderRecords_data() {
    QTest::addColumn<bool>("olderRecords");
    QTest::newRow("older records that do not match") << true;
    QTest::newRow("no older records") << false;
}

// The limit is met before the next record is looked at: the link says there is more even
// when none of the older records would match.
void BrowserTest::exactlyFiftyMatches_linkOnlyWithOlderRecords() {
    QFETCH(bool, olderRecords);
    WindowFixture f;
    QList<Record> records;
    // Five records at march7 named "other", which "report" does not match; the fifty reports come
    // a minute later and so are newer.
    if (olderRecords) {
        for (int i = 0; i < 5; ++i) {
            records.append({u"other %1.pdf"_s.arg(i), actions::Delete, {}, march7});
        }
    }
    for (int i = 0; i < 50; ++i) {
        records.append({u"report %1.txt"_s.arg(i), actions::Delete, {}, march7.addSecs(60)});
    }
    writeLog(f, records);
    TfrmMain& window = openBrowser(f);
    // A word without a star matches every name holding it, so all fifty reports match and reach
    // the limit exactly.
    search(window, u"report"_s);
    QCOMPARE(shownNames(window).size(), 50);
    // The link shows with the older records present though none of them match, and stays hidden
    // when the fifty are the whole log.
    QCOMPARE(find<QPushButton>(window, "cmdShowMore")->isVisible(), olderRecords);
}

// The expected names are in ascending order ignoring ASCII case: "README" before "Report.pdf"
// because 'a' comes before 'p', and "Report.pdf" before "report.txt" because 'p' comes before 't'.
void BrowserTest::masks_data() {
    QTest::addColumn<QString>("mask");
    QTest::addColumn<QStringList>("names");
    QTest::newRow("*.*: every record, names without a dot too")
        << u"*.*"_s
        << QStringList{u"notes.TXT"_s, u"Photos"_s, u"README"_s, u"Report.pdf"_s, u"report.txt"_s};
    QTest::newRow("empty: every record")
        << QString()
        << QStringList{u"notes.TXT"_s, u"Photos"_s, u"README"_s, u"Report.pdf"_s, u"report.txt"_s};
    QTest::newRow("a word without a star: every name holding it, in any case")
        << u"EPO"_s << QStringList{u"Report.pdf"_s, u"report.txt"_s};
    // "r?port" is searched as "*r?port*", so the question mark takes the 'e' of either name,
    // whatever its case.
    QTest::newRow("a question mark without a star is enclosed in stars too")
        << u"r?port"_s << QStringList{u"Report.pdf"_s, u"report.txt"_s};
    // "*.txt" matches "notes.TXT" as well, so a starred mask ignores case too.
    QTest::newRow("a mask with a star as the rules read it")
        << u"*.txt"_s << QStringList{u"notes.TXT"_s, u"report.txt"_s};
    QTest::newRow("nothing matches") << u"*.iso"_s << QStringList{};
}

// Typed into the box and searched with Enter; a search covers every day, whatever node was
// selected.
void BrowserTest::masks() {
    QFETCH(QString, mask);
    QFETCH(QStringList, names);
    WindowFixture f;
    // Three records on march7 in run 1 and two on march8 in run 2, one of each action but Move to
    // Folder.
    writeLog(f, {{u"report.txt"_s, actions::Recycle, {}, march7},
                 {u"Photos"_s, actions::Archive, u"/srv/a"_s, march7},
                 {u"README"_s, actions::Delete, {}, march7},
                 {u"Report.pdf"_s, actions::Delete, {}, march8, 2},
                 {u"notes.TXT"_s, actions::Delete, {}, march8, 2}});
    TfrmMain& window = openBrowser(f);
    // On opening, the newest day is current, so before the search the list holds only run 2; after
    // it "All" is current and every day's matches show.
    QCOMPARE(find<QTreeWidget>(window, "tree")->currentItem(), dayNode(window, march8.date()));
    search(window, mask);
    QCOMPARE(find<QTreeWidget>(window, "tree")->currentItem(),
             find<QTreeWidget>(window, "tree")->topLevelItem(0));
    QCOMPARE(shownNames(window), names);
    // The accessible description explains an empty result and is empty while rows show.
    QCOMPARE(find<CleanedItemsView>(window, "lvCleaned")->accessibleDescription(),
             names.isEmpty() ? listtexts::noCleanedItemMatches() : QString());
    QVERIFY(f.prompts.everything().isEmpty());
}

// "[ab" is an unclosed bracket: the window reports it in one message, empties the list without an
// empty text, restores the cursor and leaves restore and the link unusable.
void BrowserTest::maskError_isShownAndTheListWorksAgain() {
    WindowFixture f;
    writeLog(f, {{u"report.txt"_s, actions::Delete, {}, march7}});
    TfrmMain& window = openBrowser(f);
    search(window, u"[ab"_s);
    QCOMPARE(f.prompts.messages, QStringList{u"'[ab' is an invalid mask at (4)"_s});
    QCOMPARE(find<CleanedItemsView>(window, "lvCleaned")->model()->rowCount(), 0);
    QCOMPARE(find<CleanedItemsView>(window, "lvCleaned")->emptyText(), QString());
    QVERIFY(find<CleanedItemsView>(window, "lvCleaned")->isVisible());
    // No override cursor is left pushed after the failed search.
    QCOMPARE(QGuiApplication::overrideCursor(), nullptr);
    QVERIFY(!find<QPushButton>(window, "cmdRestore")->isEnabled());
    QVERIFY(!find<QPushButton>(window, "cmdShowMore")->isVisible());

    // A valid search afterwards fills the list again and adds no further message.
    search(window, u"rep"_s);
    QCOMPARE(shownNames(window), QStringList{u"report.txt"_s});
    QCOMPARE(f.prompts.messages.size(), 1);
}

// Two runs on march7 five hours apart and a third on march8: one node per day, not per run.
void BrowserTest::twoRunsOfOneDay_oneNode_latestSelected() {
    WindowFixture f;
    writeLog(f, {{u"first.txt"_s, actions::Delete, {}, march7, 1},
                 {u"second.txt"_s, actions::Delete, {}, march7.addSecs(5 * 3600), 2},
                 {u"third.txt"_s, actions::Delete, {}, march8, 3}});
    TfrmMain& window = openBrowser(f);
    // Newest day first, in the browser tab's own list of dates and in the tree under "All".
    const QStringList days{shortDateText(march8.date()), shortDateText(march7.date())};
    QCOMPARE(browserTab(window).cleaningDates(), days);
    QCOMPARE(treeTexts(find<QTreeWidget>(window, "tree")), QStringList{u"All"_s} + days);
    // "All" is expanded, so its date nodes are visible and can be clicked.
    QVERIFY(find<QTreeWidget>(window, "tree")->topLevelItem(0)->isExpanded());
    QCOMPARE(find<QTreeWidget>(window, "tree")->currentItem(), dayNode(window, march8.date()));
    QCOMPARE(shownNames(window), QStringList{u"third.txt"_s});
    // The Cleaning date column shows the day's short date text.
    QCOMPARE(columnTexts(window, Column::CleaningDate), QStringList{days.first()});
    QCOMPARE(columnTexts(window, Column::Action), QStringList{u"Delete"_s});

    // A right click selects a node too.
    QTreeWidgetItem* earlier = dayNode(window, march7.date());
    // A right click on march7's node makes it current and shows both of that day's runs.
    QTest::mouseClick(find<QTreeWidget>(window, "tree")->viewport(), Qt::RightButton, {},
                      find<QTreeWidget>(window, "tree")->visualItemRect(earlier).center());
    QCOMPARE(find<QTreeWidget>(window, "tree")->currentItem(), earlier);
    QCOMPARE(shownNames(window), (QStringList{u"first.txt"_s, u"second.txt"_s}));
    clickNode(window, find<QTreeWidget>(window, "tree")->topLevelItem(0));
    QCOMPARE(shownNames(window), (QStringList{u"first.txt"_s, u"second.txt"_s, u"third.txt"_s}));
}

void BrowserTest::sortClicks() {
    WindowFixture f;
    const QString folder = f.root() + u"/Archive"_s;
    // Four records with four actions over three days, so every column has something to sort by.
    writeLog(f, {{u"b.txt"_s, actions::MoveToFolder, folder, march7},
                 {u"a.pdf"_s, actions::Archive, folder, march7.addDays(-2)},
                 {u"D.png"_s, actions::Delete, {}, march7.addDays(-1)},
                 {u"c.txt"_s, actions::Recycle, {}, march7}});
    TfrmMain& window = openBrowser(f);
    clickNode(window, find<QTreeWidget>(window, "tree")->topLevelItem(0));
    // "D.png" comes last despite its capital, as the comparison ignores ASCII case.
    const QStringList byName{u"a.pdf"_s, u"b.txt"_s, u"c.txt"_s, u"D.png"_s};
    QCOMPARE(shownNames(window), byName);
    QCOMPARE(find<CleanedItemsView>(window, "lvCleaned")->sortColumn(), 0);
    // sortDirection is 1 for ascending and -1 for descending.
    QCOMPARE(find<CleanedItemsView>(window, "lvCleaned")->sortDirection(), 1);

    clickHeader(window, Column::Name);
    QCOMPARE(shownNames(window), QStringList(byName.rbegin(), byName.rend()));
    QCOMPARE(find<CleanedItemsView>(window, "lvCleaned")->header()->sortIndicatorOrder(),
             Qt::DescendingOrder);
    clickHeader(window, Column::Name);
    QCOMPARE(shownNames(window), byName);
    // After three clicks the name sort is descending again, the direction the Type column then
    // inherits.
    clickHeader(window, Column::Name);

    // Another column keeps the direction: by type, descending.
    clickHeader(window, Column::Type);
    QCOMPARE(find<CleanedItemsView>(window, "lvCleaned")->sortColumn(), int(Column::Type));
    QCOMPARE(find<CleanedItemsView>(window, "lvCleaned")->sortDirection(), -1);
    const QStringList types = columnTexts(window, Column::Type);
    QVERIFY2(isSorted(types, -1), qPrintable(types.join(u" | "_s)));
    // At least three different types, so the order check cannot pass on equal texts alone.
    QVERIFY(QSet<QString>(types.begin(), types.end()).size() >= 3);
    // Rows of one type keep the order they had: descending by name.
    QCOMPARE(shownNames(window).indexOf(u"c.txt"_s) + 1, shownNames(window).indexOf(u"b.txt"_s));

    // Still descending: the action texts in reverse alphabetical order.
    clickHeader(window, Column::Action);
    QCOMPARE(
        columnTexts(window, Column::Action),
        (QStringList{u"Move to Recycle Bin"_s, u"Move to Folder"_s, u"Delete"_s, u"Archive"_s}));
    // A second click makes the action sort ascending, so the refill below must change both column
    // and direction back.
    clickHeader(window, Column::Action);

    // A refill orders by name, ascending, again.
    search(window, u"*.*"_s);
    QCOMPARE(shownNames(window), byName);
    QCOMPARE(find<CleanedItemsView>(window, "lvCleaned")->header()->sortIndicatorSection(), 0);
    QCOMPARE(find<CleanedItemsView>(window, "lvCleaned")->header()->sortIndicatorOrder(),
             Qt::AscendingOrder);
}

// Dates ordered as their texts would put the 1st of December before the 13th of November and
// a day of 2025 after those of 2026.
void BrowserTest::cleaningDate_sortsByTimeNotByText() {
    // Four records spread over two years, dated so that date text order and time order differ.
    WindowFixture f;
    const QString folder = f.root() + u"/Archive"_s;
    writeLog(
        f,
        {{u"december.txt"_s, actions::Archive, folder, QDateTime(QDate(2026, 12, 1), QTime(8, 0))},
         {u"november.txt"_s, actions::Archive, folder, QDateTime(QDate(2026, 11, 13), QTime(8, 0))},
         {u"january.txt"_s, actions::Archive, folder, QDateTime(QDate(2026, 1, 2), QTime(8, 0))},
         {u"february.txt"_s, actions::Archive, folder,
          QDateTime(QDate(2025, 2, 28), QTime(8, 0))}});
    TfrmMain& window = openBrowser(f);
    clickNode(window, find<QTreeWidget>(window, "tree")->topLevelItem(0));
    // After the refill the direction is ascending, so one click on the date column sorts oldest
    // first.
    clickHeader(window, Column::CleaningDate);
    const QStringList byTime{u"february.txt"_s, u"january.txt"_s, u"november.txt"_s,
                             u"december.txt"_s};
    QCOMPARE(shownNames(window), byTime);
    clickHeader(window, Column::CleaningDate);
    QCOMPARE(shownNames(window), QStringList(byTime.rbegin(), byTime.rend()));
}

// Each row lists names in log order; repeated names check that equal names keep their order.
void BrowserTest::sortRows_asTheNameComparisonOrders_data() {
    QTest::addColumn<QStringList>("names");
    QTest::newRow("a shared beginning")
        << QStringList{u"IMG_0010.jpg"_s, u"IMG_0002.jpg"_s, u"img_0010.JPG"_s,  u"IMG_0002.jpg"_s,
                       u"IMG_"_s,         u"IMG_00"_s,       u"IMG_0001.jpeg"_s, u"IMG_9.jpg"_s};
    QTest::newRow("case, accents and signs")
        << QStringList{u"b"_s,    u"B"_s, u"a"_s, u"\u00e4"_s, u"_x"_s,  u"Zeta"_s,
                       u"zeta"_s, u"["_s, u"`"_s, u"~"_s,      u"A b"_s, u"Ab"_s};
    QTest::newRow("one begins the others") << QStringList{
        u"report final.pdf"_s, u"report"_s, u"report (2)"_s, u"report"_s, u"report final"_s};
    QTest::newRow("beyond the first characters")
        << QStringList{u"abcdefgh2"_s, u"abcdefgh10"_s,       u"abcdefgh1"_s, u"ABCDEFGH1"_s,
                       u"abcdeFGH3"_s, u"\U0001F600 smile"_s, u"\uFFFF"_s,    u"\uFFFE"_s};
    QTest::newRow("one row") << QStringList{u"only"_s};

    // Enough rows that the sort counts rather than compares, level after level.
    QStringList many;
    // Nine endings, among them an empty one, characters beyond ASCII, a character outside the
    // basic plane and a NUL.
    const QStringList endings{u".jpg"_s,     u".JPG"_s,       u""_s,
                              u" (2).jpg"_s, u"\u00e4"_s,     u"\u0100x"_s,
                              u"\uFFFF"_s,   u"\U0001F600"_s, QString(QChar(0))};
    for (int i = 0; i < 400; ++i) {
        // The numbers run from 0 to 172 in a scattered order, so names repeat and share long
        // beginnings across the 1200 names of the loop.
        const QString number = QString::number((i * 7919) % 173);
        many << u"IMG_"_s + number + endings[i % endings.size()]
             << (i % 2 == 0 ? u"img_"_s : u"Img_"_s) + number
             << u"Scan 2024-01-01 page "_s + number + endings[(i / 3) % endings.size()];
    }
    // Edge names: the empty string, bare prefixes of the others and a lone NUL.
    many << u""_s << u"IMG_"_s << u"IMG"_s << QString(QChar(0)) << u"Scan 2024-01-01 page "_s;
    QTest::newRow("many, with shared beginnings") << many;
    // 60 rounds of three names plus "y", 181 in all: 5000 'x' characters followed by a digit, by
    // nothing, or by zero to two NULs, so comparisons must run far on to tell them apart.
    QStringList alike;
    const QString longName(5000, u'x');
    for (int i = 0; i < 60; ++i) {
        alike << longName + QString::number(i % 7) << longName
              << longName + QString(i % 3, QChar(0));
    }
    alike << u"y"_s;
    QTest::newRow("many alike far on") << alike;
}

// The list's own sort gives the order of the comparison every name list uses, both ways;
// equal names keep their order.
void BrowserTest::sortRows_asTheNameComparisonOrders() {
    QFETCH(QStringList, names);
    FixedLocations locations;
    FixedClock clock;
    // A bare state on fixed locations and clock, with no window; item names are set directly on
    // each line.
    global state(locations, clock);
    std::vector<int> records;
    for (const QString& name : std::as_const(names)) {
        logLine& line = state.newLogLine();
        line.itemName = name;
        // records holds 0 to n-1, the log indices in log order.
        records.push_back(static_cast<int>(records.size()));
    }
    ShellInfo shell;
    CleanedItemsModel model(shell);
    // setRecords runs again for each direction, so the descending pass starts from log order
    // rather than from the ascending result.
    for (const int direction : {1, -1}) {
        model.setRecords(&state, records);
        model.sortRows(Column::Name, direction);
        std::vector<int> expected = records;
        // The expected order is a stable sort of log indices by compareIgnoringAsciiCase;
        // multiplying by direction reverses the order while equal names keep their log order both
        // ways.
        std::stable_sort(expected.begin(), expected.end(), [&](int a, int b) {
            return compareIgnoringAsciiCase(names[a], names[b]) * direction < 0;
        });
        std::vector<int> sorted;
        for (int row = 0; row < model.rowCount(); ++row) {
            // logIndex maps a shown row back to the log line it stands for.
            sorted.push_back(model.logIndex(row));
        }
        QCOMPARE(sorted, expected);
    }
}

// The type by the item where it was cleaned to; by its name when it is gone, or was trashed or
// deleted, and then never by a file that happens to lie where the program runs.
void BrowserTest::typeAndIcon_byTheItemOrByItsName() {
    WindowFixture f;
    const QString archive = f.root() + u"/Archive"_s;
    QVERIFY(QDir().mkpath(archive + u"/Photos"_s));
    QVERIFY(QDir().mkpath(f.root() + u"/Gone"_s));
    // The working directory becomes Gone, which holds a folder named Trashed, so typing the
    // recycled record by a file found from here would give it a folder's type.
    QVERIFY(QDir::setCurrent(f.root() + u"/Gone"_s));
    QVERIFY(QDir().mkpath(f.root() + u"/Gone/Trashed"_s));
    // Only Photos exists where it was cleaned to, as a folder in the archive; Letters is gone and
    // Trashed was recycled.
    writeLog(f, {{u"Photos"_s, actions::Archive, archive, march7},
                 {u"Letters"_s, actions::MoveToFolder, archive, march7},
                 {u"Trashed"_s, actions::Recycle, {}, march7}});
    TfrmMain& window = openBrowser(f);
    ShellInfo shell;
    const QString folderType = shell.typeAndIcon(u"Photos"_s, true).typeName;
    const QString byName = shell.typeAndIcon(u"Photos"_s, false).typeName;
    // The type text of a folder and of a plain name must differ, or the column check could not
    // tell them apart.
    QVERIFY(folderType != byName);
    // Rows in name order: Letters, Photos, Trashed; only Photos gets the folder's type.
    QCOMPARE(columnTexts(window, Column::Type), (QStringList{byName, folderType, byName}));
    for (int row = 0; row < 3; ++row) {
        const QVariant icon = find<CleanedItemsView>(window, "lvCleaned")
                                  ->model()
                                  ->index(row, Column::Name)
                                  .data(Qt::DecorationRole);
        // Every row has an icon, whether typed by the item or by its name.
        QVERIFY(!icon.value<QIcon>().isNull());
    }
    // Back to the home folder, so nothing after this runs inside the fixture's folders.
    QVERIFY(QDir::setCurrent(QDir::homePath()));
}

void BrowserTest::rowButtons_followTheSelection() {
    WindowFixture f;
    const QString archive = f.root() + u"/Archive"_s;
    writeLog(f, {{u"archived.txt"_s, actions::Archive, archive, march7},
                 {u"recycled.txt"_s, actions::Recycle, {}, march7},
                 {u"zdeleted.txt"_s, actions::Delete, {}, march7}});
    TfrmMain& window = openBrowser(f);
    // After a refill the first row is selected and current.
    QCOMPARE(find<CleanedItemsView>(window, "lvCleaned")->selectedRowsInOrder(), QList<int>{0});
    QCOMPARE(find<CleanedItemsView>(window, "lvCleaned")->currentIndex().row(), 0);
    QVERIFY(find<QPushButton>(window, "cmdOpenFolder")->isEnabled());
    QVERIFY(find<QPushButton>(window, "cmdRestore")->isEnabled());

    // Rows are looked up by name because the list is sorted by name, not kept in log order.
    const int recycled = rowNamed(window, u"recycled.txt"_s);
    const int archived = rowNamed(window, u"archived.txt"_s);
    const QRect place =
        find<CleanedItemsView>(window, "lvCleaned")
            ->visualRect(find<CleanedItemsView>(window, "lvCleaned")->model()->index(recycled, 0));
    // A real click on the recycled row replaces the selection made by the refill.
    QTest::mouseClick(find<CleanedItemsView>(window, "lvCleaned")->viewport(), Qt::LeftButton, {},
                      place.center());
    QCOMPARE(find<CleanedItemsView>(window, "lvCleaned")->selectedRowsInOrder(),
             QList<int>{recycled});
    // Open needs a destination folder: the recycled row has none, and a selection holding it
    // disables the button even with the archived row beside it.
    QVERIFY(!find<QPushButton>(window, "cmdOpenFolder")->isEnabled());
    QVERIFY(find<QPushButton>(window, "cmdRestore")->isEnabled());

    selectRows(window, {archived, recycled});
    QVERIFY(!find<QPushButton>(window, "cmdOpenFolder")->isEnabled());
    QVERIFY(find<QPushButton>(window, "cmdRestore")->isEnabled());
    selectRows(window, {archived});
    QVERIFY(find<QPushButton>(window, "cmdOpenFolder")->isEnabled());
    // A deleted item has nowhere to come back from.
    const int deleted = rowNamed(window, u"zdeleted.txt"_s);
    selectRows(window, {deleted});
    QVERIFY(!find<QPushButton>(window, "cmdRestore")->isEnabled());
    // Restore is enabled as long as one selected row can come back.
    selectRows(window, {deleted, recycled});
    QVERIFY(find<QPushButton>(window, "cmdRestore")->isEnabled());
    selectRows(window, {});
    QVERIFY(!find<QPushButton>(window, "cmdOpenFolder")->isEnabled());
    QVERIFY(!find<QPushButton>(window, "cmdRestore")->isEnabled());
}

void BrowserTest::openFolder_opensItOrNamesAMissingOne() {
    WindowFixture f;
    // The archived record's destination folder, created so that opening it can succeed.
    const QString archive = f.root() + u"/Archive/11-03-07"_s;
    QVERIFY(QDir().mkpath(archive));
    writeLog(f, {{u"archived.txt"_s, actions::Archive, archive, march7}});
    TfrmMain& window = openBrowser(f);
    // Drops any opening done while the window started, so only the click's opening is counted.
    f.opener.opened.clear();
    QTest::mouseClick(find<QPushButton>(window, "cmdOpenFolder"), Qt::LeftButton);
    QCOMPARE(f.opener.opened, QList<QUrl>{QUrl::fromLocalFile(archive)});
    QVERIFY(f.prompts.everything().isEmpty());

    // The opener now fails: the window names the folder in a message instead of opening it.
    f.opener.works = false;
    QTest::mouseClick(find<QPushButton>(window, "cmdOpenFolder"), Qt::LeftButton);
    QCOMPARE(f.prompts.messages,
             QStringList{u"No file manager could open the folder \"%1\"."_s.arg(archive)});
    f.prompts.messages.clear();

    QVERIFY(QDir(archive).removeRecursively());
    QTest::mouseClick(find<QPushButton>(window, "cmdOpenFolder"), Qt::LeftButton);
    // Still two openings, the success and the failed attempt: a missing folder is reported without
    // asking the opener at all.
    QCOMPARE(f.opener.opened.size(), 2);
    QCOMPARE(f.prompts.messages,
             QStringList{u"The folder \"%1\" no longer exists."_s.arg(archive)});
}

// A selection of every kind: the archived and moved items are copied back, the recycled one
// comes back out of the real trash, the deleted one is passed over; one message lists what came
// back.
void BrowserTest::restore_archivedMovedRecycledAndDeleted() {
    WindowFixture f;
    // The trash dates its entries by the system's clock; so must the records.
    const QDateTime now = QDateTime::currentDateTime();
    f.clock.set(now);
    const QString archive = f.root() + u"/Archive/day"_s;
    const QString target = f.root() + u"/Target"_s;
    QVERIFY(QDir().mkpath(archive));
    QVERIFY(QDir().mkpath(target + u"/moved"_s));
    WindowFixture::write(archive + u"/archived.txt"_s, "archived");
    WindowFixture::write(target + u"/moved/inside.txt"_s, "inside");
    f.put(u"recycled.txt"_s);
    // The path as encoded bytes, the form moveToTrash and trashEntriesOf take.
    const QByteArray trashedPath = QFile::encodeName(f.desktop(u"recycled.txt"_s));
    QString reason;
    QVERIFY2(moveToTrash(trashedPath, reason), qPrintable(reason));
    // Exactly one trash entry for the path, so the restore has one entry to take back.
    QCOMPARE(trashEntriesOf(trashedPath).size(), std::size_t(1));
    if (haveTrashCli()) {
        QCOMPARE(trashList().filter(f.desktop(u"recycled.txt"_s)).size(), 1);
    }
    // All four records at the same moment in run 1, so they show together under the day's node.
    writeLog(f, {{u"archived.txt"_s, actions::Archive, archive, now},
                 {u"moved"_s, actions::MoveToFolder, target, now},
                 {u"recycled.txt"_s, actions::Recycle, {}, now},
                 {u"deleted.txt"_s, actions::Delete, {}, now}});
    TfrmMain& window = openBrowser(f);
    QCOMPARE(shownNames(window).size(), 4);

    // Every row, the deleted one included, is selected before the restore.
    find<CleanedItemsView>(window, "lvCleaned")->selectAll();
    QVERIFY(find<QPushButton>(window, "cmdRestore")->isEnabled());
    QTest::mouseClick(find<QPushButton>(window, "cmdRestore"), Qt::LeftButton);
    // One message says what came back, under which name.
    QCOMPARE(f.prompts.everything(), QStringList{u"3 items are back on the desktop:\n"
                                                 "\"archived.txt\" \u2192 \"archived.txt\"\n"
                                                 "\"moved\" \u2192 \"moved\"\n"
                                                 "\"recycled.txt\" \u2192 \"recycled.txt\""_s});
    QCOMPARE(WindowFixture::entries(f.desktop()),
             (QStringList{u"archived.txt"_s, u"moved"_s, u"recycled.txt"_s}));
    QFile inside(f.desktop(u"moved/inside.txt"_s));
    QVERIFY(inside.open(QIODevice::ReadOnly));
    QCOMPARE(inside.readAll(), QByteArray("inside"));
    // Copies: the cleaned items stay where they went, and the log is unchanged.
    QVERIFY(QFile::exists(archive + u"/archived.txt"_s));
    QVERIFY(QFile::exists(target + u"/moved/inside.txt"_s));
    // Four log lines still: a restore adds no lines and removes none.
    QCOMPARE(window.state().logLines.size(), std::size_t(4));
    // Out of the trash: its entry and its .trashinfo are gone, for trash-cli too.
    QVERIFY(trashEntriesOf(trashedPath).empty());
    if (haveTrashCli()) {
        QVERIFY(trashList().filter(f.desktop(u"recycled.txt"_s)).isEmpty());
    }
    // After the restore the progress window is hidden and the tabs can be used again.
    QVERIFY(!find<TfrmProgress>(window)->isVisible());
    QVERIFY(find<QTabWidget>(window, "mainPageControl")->isEnabled());
    // A restore does not refill the browser.
    QCOMPARE(find<CleanedItemsView>(window, "lvCleaned")->selectedRowsInOrder().size(), 4);
}

// Undo from the button (declined) and from the list's menu: the run's archived and moved items
// come back, its deleted one is named as gone, another run stays cleaned; the records say
// "Returned" and are neither restored nor undone again.
void BrowserTest::undo_bringsTheRunBackAndItsRecordsSayReturned() {
    WindowFixture f;
    const QString archive = f.root() + u"/Archive/day"_s;
    const QString target = f.root() + u"/Target"_s;
    QVERIFY(QDir().mkpath(archive));
    QVERIFY(QDir().mkpath(target + u"/moved"_s));
    WindowFixture::write(archive + u"/archived.txt"_s, "archived");
    WindowFixture::write(archive + u"/other.txt"_s, "other");
    WindowFixture::write(target + u"/moved/inside.txt"_s, "inside");
    // Run 1 holds an archived, a moved and a deleted record; run 2 holds other.txt alone.
    writeLog(f, {{u"archived.txt"_s, actions::Archive, archive, march7, 1},
                 {u"moved"_s, actions::MoveToFolder, target, march7, 1},
                 {u"deleted.txt"_s, actions::Delete, {}, march7, 1},
                 {u"other.txt"_s, actions::Archive, archive, march7, 2}});
    TfrmMain& window = openBrowser(f);
    auto* list = find<CleanedItemsView>(window, "lvCleaned");
    auto* undo = find<QPushButton>(window, "cmdUndo");
    selectRows(window, {rowNamed(window, u"deleted.txt"_s)});
    // A deleted record's run still has items to bring back.
    QVERIFY(undo->isEnabled());

    // The next question is answered no, so the button's undo is declined and changes nothing.
    f.prompts.answers = {false};
    QTest::mouseClick(undo, Qt::LeftButton);
    QCOMPARE(f.prompts.questions,
             QStringList{u"2 items will come back to the desktop, 1 was deleted and cannot."_s});
    QVERIFY(f.prompts.messages.isEmpty());
    QVERIFY(WindowFixture::entries(f.desktop()).isEmpty());
    QVERIFY(f.tray.balloons.isEmpty());

    // The list's menu, on the record under the pointer.
    const QRect place = list->visualRect(list->model()->index(rowNamed(window, u"moved"_s), 0));
    // A context menu event sent to the viewport at the moved row's centre, with its global
    // position mapped from the same point.
    QContextMenuEvent menuEvent(QContextMenuEvent::Mouse, place.center(),
                                list->viewport()->mapToGlobal(place.center()));
    QApplication::sendEvent(list->viewport(), &menuEvent);
    auto* menu = find<QMenu>(window, "popUpCleaned");
    // QTRY_VERIFY runs the event loop until the menu shows or its wait runs out.
    QTRY_VERIFY(menu->isVisible());
    QAction* entry = menu->findChild<QAction*>(u"mnuUndo"_s);
    QVERIFY(entry != nullptr);
    QCOMPARE(entry->text(), u"&Undo this cleaning"_s);
    QVERIFY(entry->isEnabled());
    // The menu is hidden and its entry triggered directly, so no click on the menu is needed.
    menu->hide();
    entry->trigger();
    // A second question was asked, and this time the undo went ahead.
    QCOMPARE(f.prompts.questions.size(), 2);
    QCOMPARE(WindowFixture::entries(f.desktop()), (QStringList{u"archived.txt"_s, u"moved"_s}));
    QFile inside(f.desktop(u"moved/inside.txt"_s));
    QVERIFY(inside.open(QIODevice::ReadOnly));
    QCOMPARE(inside.readAll(), QByteArray("inside"));
    // Moved back, not copied; the other run stays where it went.
    QCOMPARE(WindowFixture::entries(archive), QStringList{u"other.txt"_s});
    QVERIFY(WindowFixture::entries(target).isEmpty());
    QCOMPARE(f.prompts.messages.size(), 1);
    QVERIFY2(
        f.prompts.messages.first().startsWith(u"Undo finished: 2 items back on the desktop."_s),
        qPrintable(f.prompts.messages.first()));
    QCOMPARE(f.tray.balloons.last().title, u"Moravel brought 2 items back to the desktop"_s);
    // The desktop's list knows them again.
    QCOMPARE(cleaningTab(window).plan().taskCount(), 2);

    // Rows are looked up by name again, as the undo refilled the list.
    const QStringList actionsShown = columnTexts(window, Column::Action);
    QCOMPARE(actionsShown[rowNamed(window, u"archived.txt"_s)], u"Returned"_s);
    QCOMPARE(actionsShown[rowNamed(window, u"moved"_s)], u"Returned"_s);
    QVERIFY(actionsShown[rowNamed(window, u"deleted.txt"_s)] != u"Returned"_s);
    QVERIFY(actionsShown[rowNamed(window, u"other.txt"_s)] != u"Returned"_s);
    // A returned record can be neither restored nor undone; a record of the other run can still be
    // undone.
    selectRows(window, {rowNamed(window, u"archived.txt"_s)});
    QVERIFY(!find<QPushButton>(window, "cmdRestore")->isEnabled());
    QVERIFY(!undo->isEnabled());
    selectRows(window, {rowNamed(window, u"other.txt"_s)});
    QVERIFY(undo->isEnabled());

    // A restore of a returned record and another passes the returned one over.
    selectRows(window, {rowNamed(window, u"archived.txt"_s), rowNamed(window, u"other.txt"_s)});
    QVERIFY(find<QPushButton>(window, "cmdRestore")->isEnabled());
    // Fresh prompts, so only the restore's message is counted.
    f.prompts = ScriptedPrompts();
    QTest::mouseClick(find<QPushButton>(window, "cmdRestore"), Qt::LeftButton);
    // other.txt comes back beside the two the undo returned; archived.txt is not brought back a
    // second time.
    QCOMPARE(WindowFixture::entries(f.desktop()),
             (QStringList{u"archived.txt"_s, u"moved"_s, u"other.txt"_s}));
    QCOMPARE(f.prompts.everything().size(), 1);
    QVERIFY2(!f.prompts.everything().first().contains(u"archived.txt"_s),
             qPrintable(f.prompts.everything().first()));
}

void BrowserTest::columnWidths_followTheList() {
    WindowFixture f;
    TfrmMain& window = openBrowser(f);
    // Each resize is followed by processing events, so layout and header sizes are settled before
    // they are read.
    window.resize(1200, 600);
    QApplication::processEvents();
    const int width = find<CleanedItemsView>(window, "lvCleaned")->viewport()->width();
    const QHeaderView* header = find<CleanedItemsView>(window, "lvCleaned")->header();
    // The action and the date keep the width of their texts; the name and the type share the
    // rest, five parts to three, and the four fill the list.
    const int action = header->sectionSize(2);
    const int date = header->sectionSize(3);
    QCOMPARE(header->sectionSize(0) + header->sectionSize(1) + action + date, width);
    // Integer division: with a width of 1000, an action of 100 and a date of 140, the rest is 760,
    // the name gets 760 * 5 / 8 = 475 and the type the remaining 285.
    QCOMPARE(header->sectionSize(0), (width - action - date) * 5 / 8);
    // After widening, action and date keep their widths and the name and type take up all the
    // extra space.
    window.resize(1500, 600);
    QApplication::processEvents();
    QCOMPARE(header->sectionSize(2), action);
    QCOMPARE(header->sectionSize(3), date);
    QCOMPARE(header->sectionSize(0) + header->sectionSize(1) + action + date,
             find<CleanedItemsView>(window, "lvCleaned")->viewport()->width());
}

// Creates the application and runs every slot in order; the moc include is needed because the
// Q_OBJECT class is declared in this source file.
QTEST_MAIN(BrowserTest)
#include "test_browser.moc"
