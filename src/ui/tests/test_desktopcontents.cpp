/*
 * Tests for the desktop contents list (the view named "lvFiles") of the main window, each run
 * against a WindowFixture that sets up rules, puts files on the user and shared desktops and then
 * starts the window. The helpers in the anonymous namespace look up the view again on every call,
 * read cells through its model, select rows by name, find popup entries by the integer tag each
 * one carries in its data, and fetch plan items by name from the cleaning tab. The tests check
 * what the list shows and how it sorts, then drive the popup menus, the rule editor and the
 * refresh, and compare the list with the plan. Files put after startShown() only show up once
 * refreshDesktopView() runs, so tests that change the desktop later refresh first.
 */
#include "engine/rule.h"
#include "modal.h"
#include "scanner/listtexts.h"
#include "scanner/taskmanager.h"
#include "storage/localedatetime.h"
#include "ui/desktopcontentsmodel.h"
#include "ui/desktopcontentsview.h"
#include "ui/tfrmruleeditor.h"
#include "windowfixture.h"

#include <QApplication>
#include <QComboBox>
#include <QContextMenuEvent>
#include <QDir>
#include <QHeaderView>
#include <QLineEdit>
#include <QPushButton>

using namespace moravel;
using namespace moravel::testing;
using namespace Qt::Literals::StringLiterals;

namespace {

using Column = DesktopContentsModel::Column;

// Reads the DisplayRole text of one cell through the model. The view is looked up again on every
// call, so no pointer is kept across a refresh.
QString cell(TfrmMain& window, int row, int column) {
    return find<DesktopContentsView>(window, "lvFiles")
        ->model()
        ->index(row, column)
        .data()
        .toString();
}

// Collects one column's texts in the order the view shows its rows. Comparing this list with an
// expected one therefore checks the sort order as well as the contents.
QStringList column(TfrmMain& window, int index) {
    QStringList texts;
    for (int row = 0; row < find<DesktopContentsView>(window, "lvFiles")->model()->rowCount();
         ++row) {
        texts << cell(window, row, index);
    }
    return texts;
}

// Gives the row of the first item whose Name cell equals name, or -1 when there is none, as
// QStringList::indexOf reports it. The qsizetype result is narrowed to int.
int rowNamed(TfrmMain& window, const QString& name) {
    return static_cast<int>(column(window, Column::Name).indexOf(name));
}

// Replaces the selection with the named rows, using the Rows flag so each whole row is selected. A
// missing name makes QVERIFY2 record a failure that names the item and return from this helper
// only.
void selectNamed(TfrmMain& window, const QStringList& names) {
    find<DesktopContentsView>(window, "lvFiles")->clearSelection();
    for (const QString& name : names) {
        const int row = rowNamed(window, name);
        QVERIFY2(row >= 0, qPrintable(name));
        find<DesktopContentsView>(window, "lvFiles")
            ->selectionModel()
            ->select(find<DesktopContentsView>(window, "lvFiles")->model()->index(row, 0),
                     QItemSelectionModel::Select | QItemSelectionModel::Rows);
    }
}

// Searches the cleaning tab's plan linearly by name. It has to return a reference, so a missing
// name ends the whole test run through qFatal.
const task& itemNamed(TfrmMain& window, const QString& name) {
    for (const auto& item : cleaningTab(window).plan().tasks) {
        if (item->name == name) {
            return *item;
        }
    }
    qFatal("no item %s", qPrintable(name));
}

// The entries of a menu as "text" or "-" for a separator, with their tags.
QStringList entries(const QMenu* menu) {
    QStringList result;
    for (const QAction* entry : menu->actions()) {
        // Each entry becomes "text=tag", and separators become "-=tag". For example, the Delete
        // entry gives "&Delete=4" and a separator gives "-=-1".
        result << (entry->isSeparator() ? u"-"_s : entry->text()) + u'=' +
                      QString::number(entry->data().toInt());
    }
    return result;
}

// Returns the first non-separator action whose data equals tag, or nullptr. Skipping separators
// means a search never lands on one, but a tag of -1 can still match a submenu entry such as
// "&Move to".
QAction* entryTagged(const QMenu* menu, int tag) {
    for (QAction* entry : menu->actions()) {
        if (!entry->isSeparator() && entry->data().toInt() == tag) {
            return entry;
        }
    }
    return nullptr;
}

// Fills a rule with one condition holding only the mask. The folder is empty unless one is given.
// The rule goes in through state.newRule(), and the failed-refresh test later moves rules.back()
// to the front, which treats this rule as the last one.
void addRule(global& state, ActionKind action, const QString& mask, const QString& folder = {}) {
    rule& added = state.newRule();
    added.action = action;
    added.folder = folder;
    added.addCondition().mask = mask;
}

// The file is opened first because setFileTime only works on an open file. Modification and access
// times are set separately, since the list shows the first and sorts the Desktop column by the
// second.
void setTimes(const QString& path, const QDateTime& modified, const QDateTime& accessed) {
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadWrite));
    QVERIFY(file.setFileTime(modified, QFileDevice::FileModificationTime));
    QVERIFY(file.setFileTime(accessed, QFileDevice::FileAccessTime));
}

// A desktop whose items differ in every column, each planned by a rule of its own.
void sortingDesktop(WindowFixture& f) {
    // Each item gets an exact-name rule with its own action. The catch-all "*" Archive rule comes
    // last and is what Ab.pdf receives, so the six rows show six different actions.
    f.configure([](global& state) {
        state.rules.clear();
        addRule(state, actions::Delete, u"b.pdf"_s);
        addRule(state, actions::MoveToFolder, u"a.txt"_s, u"/srv/Texts"_s);
        addRule(state, actions::Recycle, u"_x.jpg"_s);
        addRule(state, actions::Ask, u"C.txt"_s);
        addRule(state, actions::Leave, u"ä.txt"_s);
        addRule(state, actions::Archive, u"*"_s);
    });
    // Creates a file of the given size through resize(). It then stamps it at 9:00, with the
    // modification time on that day of January 2010 and the access time on that day of February
    // 2010.
    const auto put = [&f](const QString& path, qint64 size, int modifiedDay, int accessedDay) {
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        QVERIFY(file.resize(size));
        file.close();
        setTimes(path, QDateTime(QDate(2010, 1, modifiedDay), QTime(9, 0)),
                 QDateTime(QDate(2010, 2, accessedDay), QTime(9, 0)));
    };
    // The values are chosen so every order is unique. Sizes 300, 5000, 20, 1, 70000 and 0 give
    // ascending Ab, C, _x, b, a, ä. Modified days 4, 2, 6, 1, 3, 5 give C, a, ä, b, Ab, _x.
    put(f.desktop(u"b.pdf"_s), 300, 4, 2);
    put(f.desktop(u"a.txt"_s), 5000, 2, 6);
    put(f.desktop(u"_x.jpg"_s), 20, 6, 1);
    put(f.desktop(u"C.txt"_s), 1, 1, 5);
    put(f.desktop(u"ä.txt"_s), 70000, 3, 4);
    // The only item on the shared desktop, so its Desktop cell differs from the rest. Its access
    // day 3 places it between b.pdf (2) and ä.txt (4) when sorting by access.
    put(f.locations.commonDesktop + u"/Ab.pdf"_s, 0, 5, 3);
}

} // namespace

// Each private slot is one test case, and every slot ending in _data fills the rows that the slot
// of the same name fetches with QFETCH.
class DesktopContentsTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void cells_showEachItemAsItIs();
    void sort_data();
    void sort();
    void fill_sortsByActionKeepingTheDirection();
    void actionCell_fontAndColour_data();
    void actionCell_fontAndColour();
    void popup_opensOnlyOnASelection();
    void popup_entriesInOrderWithTheirTags();
    void changeAction_appliesToTheSelectedRowsOnly_data();
    void changeAction_appliesToTheSelectedRowsOnly();
    void selectAllAndUnselectAll();
    void moveTo_documentsAndKnownDestinations();
    void moveTo_documentsFolderNotFound_disablesTheEntry();
    void selectDestinationFolder_startsAtHomeAndIsOfferedAfterwards();
    void selectDestinationFolder_cancelChangesNothing();
    void createRule_maskFromTheFirstSelectedItem_data();
    void createRule_maskFromTheFirstSelectedItem();
    void createRule_notOfferedWithoutAnExtension_data();
    void createRule_notOfferedWithoutAnExtension();
    void createRule_okSavesAndReplans();
    void desktopColumn_hiddenWithoutASharedDesktop();
    void noDesktop_theListSaysWhy();
    void createRule_cancelDropsTheRule();
    void createRule_failedSaveIsShown();
    void failedRefresh_emptyListAndPlanAndTheCursorBack();
};

void DesktopContentsTest::cells_showEachItemAsItIs() {
    WindowFixture f;
    f.configure([](global& state) {
        state.rules.clear();
        addRule(state, actions::MoveToFolder, u"*.txt"_s, u"/srv/Texts"_s);
    });
    // Sizes 0, 1 and 1048577 bytes check that partial units round up: 0 shows "0 KB", 1 byte shows
    // "1 KB", and one byte over a megabyte shows "2 MB".
    f.put(u"empty.txt"_s, 0);
    f.put(u"one.bin"_s, 1);
    f.put(u"big.bin"_s, 1048577);
    QVERIFY(QDir().mkpath(f.desktop(u"Folder"_s)));
    // Written to the shared desktop, so its Desktop cell is expected to read "Public" rather than
    // "User".
    WindowFixture::write(f.locations.commonDesktop + u"/shared.bin"_s, "x");
    setTimes(f.desktop(u"one.bin"_s), QDateTime(QDate(2010, 5, 4), QTime(0, 0)),
             QDateTime(QDate(2010, 5, 4), QTime(0, 0)));
    setTimes(f.desktop(u"big.bin"_s), QDateTime(QDate(2010, 5, 4), QTime(13, 7, 9)),
             QDateTime(QDate(2010, 5, 4), QTime(13, 7, 9)));
    TfrmMain& window = f.startShown();

    QCOMPARE(find<DesktopContentsView>(window, "lvFiles")->model()->columnCount(), 7);
    QStringList headers;
    for (int i = 0; i < 7; ++i) {
        headers << find<DesktopContentsView>(window, "lvFiles")
                       ->model()
                       ->headerData(i, Qt::Horizontal)
                       .toString();
    }
    QCOMPARE(headers, (QStringList{u"Name"_s, u"Type"_s, u"Size"_s, u"Modified"_s, u"Desktop"_s,
                                   u"Action"_s, u"Destination"_s}));

    // Returns the texts of columns 1 to 6 for one item. Type and Modified are blanked here and
    // checked on their own further down.
    const auto row = [&](const QString& name) {
        const int r = rowNamed(window, name);
        QStringList texts;
        for (int c = 1; c < 7; ++c) {
            texts << (c == Column::Type || c == Column::Modified ? QString() : cell(window, r, c));
        }
        return texts;
    };
    // Only "*.txt" has a rule, so empty.txt moves to /srv/Texts. one.bin matches nothing after
    // rules.clear() and shows "Leave on Desktop" with no destination.
    QCOMPARE(row(u"empty.txt"_s),
             (QStringList{{}, u"0 KB"_s, {}, u"User"_s, u"Move to Folder"_s, u"/srv/Texts"_s}));
    QCOMPARE(row(u"one.bin"_s),
             (QStringList{{}, u"1 KB"_s, {}, u"User"_s, u"Leave on Desktop"_s, {}}));
    QCOMPARE(row(u"big.bin"_s).at(1), u"2 MB"_s);
    // A folder has no size, and the Size cell shows "-".
    QCOMPARE(row(u"Folder"_s).at(1), u"-"_s);
    QCOMPARE(row(u"shared.bin"_s).at(3), u"Public"_s);
    // The date alone at midnight, date and time otherwise, as the log writes them.
    const auto modified = [&](const QString& name) {
        return cell(window, rowNamed(window, name), Column::Modified);
    };
    // A time of exactly 00:00 shows the short date only, while 13:07:09 shows date and time
    // through the same text functions the log uses.
    QCOMPARE(modified(u"one.bin"_s), shortDateText(QDate(2010, 5, 4)));
    QCOMPARE(modified(u"big.bin"_s),
             dateTimeText(toDateTimeValue(QDateTime(QDate(2010, 5, 4), QTime(13, 7, 9)))));
    QVERIFY(!cell(window, rowNamed(window, u"empty.txt"_s), Column::Type).isEmpty());
    // Each row carries its item's plan index.
    for (int r = 0; r < find<DesktopContentsView>(window, "lvFiles")->model()->rowCount(); ++r) {
        const int index = find<DesktopContentsView>(window, "lvFiles")
                              ->model()
                              ->index(r, 0)
                              .data(DesktopContentsModel::PlanIndexRole)
                              .toInt();
        // PlanIndexRole must point each row at the plan task that has that row's name, whatever
        // order the rows are sorted in.
        QCOMPARE(cleaningTab(window).plan().tasks[static_cast<std::size_t>(index)]->name,
                 cell(window, r, 0));
    }
}

void DesktopContentsTest::sort_data() {
    QTest::addColumn<int>("sortColumn");
    QTest::addColumn<QStringList>("ascending");
    // Letters a to z fold to upper case and everything else sorts by its code: "_" after the
    // letters, "ä" after them all; the shorter of two texts where one begins the other first.
    QTest::newRow("name") << int(Column::Name) << QStringList{u"a.txt"_s, u"Ab.pdf"_s, u"b.pdf"_s,
                                                              u"C.txt"_s, u"_x.jpg"_s, u"ä.txt"_s};
    // Traced from sortingDesktop: the sizes 0, 1, 20, 300, 5000 and 70000 bytes belong to Ab, C,
    // _x, b, a and ä.
    QTest::newRow("size") << int(Column::Size) << QStringList{u"Ab.pdf"_s, u"C.txt"_s, u"_x.jpg"_s,
                                                              u"b.pdf"_s,  u"a.txt"_s, u"ä.txt"_s};
    // Modified days 1, 2, 3, 4, 5 and 6 of January belong to C, a, ä, b, Ab and _x.
    QTest::newRow("modified") << int(Column::Modified)
                              << QStringList{u"C.txt"_s, u"a.txt"_s,  u"ä.txt"_s,
                                             u"b.pdf"_s, u"Ab.pdf"_s, u"_x.jpg"_s};
    // The desktop column orders by the last access.
    QTest::newRow("desktop, by access")
        << int(Column::Desktop)
        << QStringList{u"_x.jpg"_s, u"b.pdf"_s, u"Ab.pdf"_s, u"ä.txt"_s, u"C.txt"_s, u"a.txt"_s};
    // The order follows the shown action texts alphabetically: "? Ask what to do", Archive,
    // Delete, Leave on Desktop, Move to Folder, Move to Recycle Bin.
    QTest::newRow("action") << int(Column::Action)
                            << QStringList{u"C.txt"_s, u"Ab.pdf"_s, u"b.pdf"_s,
                                           u"ä.txt"_s, u"a.txt"_s,  u"_x.jpg"_s};
    // Equal keys keep the plan's order; "/srv/Texts" comes last.
    QTest::newRow("destination") << int(Column::Destination) << QStringList{};
}

void DesktopContentsTest::sort() {
    QFETCH(int, sortColumn);
    QFETCH(QStringList, ascending);
    WindowFixture f;
    sortingDesktop(f);
    TfrmMain& window = f.startShown();
    QHeaderView* header = find<DesktopContentsView>(window, "lvFiles")->header();
    // Action is not clicked because the list already sorts by Action ascending when it starts. A
    // click would flip it to descending.
    if (sortColumn != Column::Action) {
        // Clicks 5 pixels inside the left edge of the section, at y 5, so the click falls on that
        // header section.
        QTest::mouseClick(header->viewport(), Qt::LeftButton, {},
                          QPoint(header->sectionViewportPosition(sortColumn) + 5, 5));
    }
    QCOMPARE(find<DesktopContentsView>(window, "lvFiles")->sortColumn(), sortColumn);
    // The view's own direction uses 1 for ascending and -1 for descending. The header's sort
    // indicator is checked separately to match it.
    QCOMPARE(find<DesktopContentsView>(window, "lvFiles")->sortDirection(), 1);
    QCOMPARE(header->sortIndicatorSection(), sortColumn);
    QCOMPARE(header->sortIndicatorOrder(), Qt::AscendingOrder);
    if (ascending.isEmpty()) {
        // a.txt is the only item with a destination, so it sorts last. The other five must keep
        // the plan's order, which is what a stable sort of equal empty keys leaves.
        QCOMPARE(column(window, Column::Destination).last(), u"/srv/Texts"_s);
        QStringList planOrder;
        for (const auto& item : cleaningTab(window).plan().tasks) {
            if (item->destination.isEmpty()) {
                planOrder << item->name;
            }
        }
        QCOMPARE(column(window, Column::Name).mid(0, 5), planOrder);
        return;
    }
    QCOMPARE(column(window, Column::Name), ascending);

    // A second click on the same column flips the direction. All keys in each dataset are
    // distinct, so the descending list is exactly the reverse.
    find<DesktopContentsView>(window, "lvFiles")->columnClick(sortColumn);
    std::reverse(ascending.begin(), ascending.end());
    QCOMPARE(column(window, Column::Name), ascending);
    QCOMPARE(header->sortIndicatorOrder(), Qt::DescendingOrder);
}

void DesktopContentsTest::fill_sortsByActionKeepingTheDirection() {
    WindowFixture f;
    sortingDesktop(f);
    TfrmMain& window = f.startShown();
    // Before any click the list is sorted by Action ascending.
    QCOMPARE(column(window, Column::Action),
             (QStringList{u"? Ask what to do"_s, u"Archive"_s, u"Delete"_s, u"Leave on Desktop"_s,
                          u"Move to Folder"_s, u"Move to Recycle Bin"_s}));

    // Name, then Name again: descending by name.
    find<DesktopContentsView>(window, "lvFiles")->columnClick(Column::Name);
    find<DesktopContentsView>(window, "lvFiles")->columnClick(Column::Name);
    QCOMPARE(find<DesktopContentsView>(window, "lvFiles")->sortDirection(), -1);
    // A refresh goes back to sorting by Action but keeps the -1 direction that the last clicks
    // left behind.
    cleaningTab(window).refreshDesktopView();
    QCOMPARE(find<DesktopContentsView>(window, "lvFiles")->sortColumn(), int(Column::Action));
    QCOMPARE(find<DesktopContentsView>(window, "lvFiles")->sortDirection(), -1);
    // With descending order, the alphabetically last action text comes first.
    QCOMPARE(column(window, Column::Action).first(), u"Move to Recycle Bin"_s);
    // Clicking the current sort column flips it back to ascending.
    find<DesktopContentsView>(window, "lvFiles")->columnClick(Column::Action);
    QCOMPARE(column(window, Column::Action).first(), u"? Ask what to do"_s);

    // A changed action is not sorted in.
    selectNamed(window, {u"C.txt"_s});
    // The popup tag for an action equals its byte value. Delete is 4, as the popup test shows.
    cleaningTab(window).popUpItemClick(byteOf(actions::Delete));
    // C.txt was first as "? Ask what to do". After the change it stays in row 0 even though
    // "Delete" would sort later.
    QCOMPARE(cell(window, 0, Column::Name), u"C.txt"_s);
    QCOMPARE(cell(window, 0, Column::Action), u"Delete"_s);
}

void DesktopContentsTest::actionCell_fontAndColour_data() {
    QTest::addColumn<int>("action");
    QTest::addColumn<bool>("bold");
    QTest::addColumn<bool>("red");
    QTest::newRow("Leave") << int(actions::Leave) << false << false;
    QTest::newRow("Archive") << int(actions::Archive) << true << false;
    QTest::newRow("Move to Folder") << int(actions::MoveToFolder) << true << false;
    // Only the actions that remove the file from the desktop for good are red. Leave and Ask are
    // neither bold nor red.
    QTest::newRow("Recycle") << int(actions::Recycle) << true << true;
    QTest::newRow("Delete") << int(actions::Delete) << true << true;
    QTest::newRow("Ask") << int(actions::Ask) << false << false;
}

void DesktopContentsTest::actionCell_fontAndColour() {
    QFETCH(int, action);
    QFETCH(bool, bold);
    QFETCH(bool, red);
    WindowFixture f;
    f.put(u"item.txt"_s);
    TfrmMain& window = f.startShown();
    // The single row has to be selected, because changeAction only applies to the selected rows.
    find<DesktopContentsView>(window, "lvFiles")->selectAll();
    cleaningTab(window).changeAction(static_cast<ActionKind>(action), {});
    const QModelIndex index =
        find<DesktopContentsView>(window, "lvFiles")->model()->index(0, Column::Action);
    QCOMPARE(index.data().toString(), actionName(static_cast<ActionKind>(action)));
    QVERIFY(!index.data(Qt::DecorationRole).value<QIcon>().isNull());
    const QVariant font = index.data(Qt::FontRole);
    // A missing FontRole counts as not bold, and a missing ForegroundRole counts as not red.
    QCOMPARE(font.isValid() && font.value<QFont>().bold(), bold);
    const QVariant foreground = index.data(Qt::ForegroundRole);
    QCOMPARE(foreground.isValid() && foreground.value<QBrush>().color() == QColor(Qt::red), red);
    // Other cells of the row keep the list's own font and colour.
    QVERIFY(!find<DesktopContentsView>(window, "lvFiles")
                 ->model()
                 ->index(0, Column::Name)
                 .data(Qt::FontRole)
                 .isValid());
    QVERIFY(!find<DesktopContentsView>(window, "lvFiles")
                 ->model()
                 ->index(0, Column::Name)
                 .data(Qt::ForegroundRole)
                 .isValid());
}

void DesktopContentsTest::popup_opensOnlyOnASelection() {
    WindowFixture f;
    f.put(u"a.txt"_s);
    TfrmMain& window = f.startShown();
    // Waiting for exposure makes visualRect, the geometry and mapToGlobal below reflect the
    // laid-out window.
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QWidget* viewport = find<DesktopContentsView>(window, "lvFiles")->viewport();
    const QPoint onRow =
        find<DesktopContentsView>(window, "lvFiles")
            ->visualRect(find<DesktopContentsView>(window, "lvFiles")->model()->index(0, 0))
            .center();
    // Sends the context menu event straight to the viewport, so the menu opens, or does not,
    // synchronously before the next check.
    const auto rightClick = [&](const QPoint& at) {
        QContextMenuEvent event(QContextMenuEvent::Mouse, at, viewport->mapToGlobal(at));
        QApplication::sendEvent(viewport, &event);
    };

    find<DesktopContentsView>(window, "lvFiles")->clearSelection();
    // The point is near the bottom of the viewport, below the only row, and nothing is selected,
    // so no menu may open.
    rightClick(QPoint(5, viewport->height() - 5));
    QVERIFY(!find<QMenu>(window, "popUpActions")->isVisible());

    QTest::mouseClick(viewport, Qt::LeftButton, {}, onRow);
    // Clicking the row selects it, and selectedRowsInOrder() then reports exactly row 0.
    QCOMPARE(find<DesktopContentsView>(window, "lvFiles")->selectedRowsInOrder(), QList<int>{0});
    rightClick(onRow);
    QVERIFY(find<QMenu>(window, "popUpActions")->isVisible());
    find<QMenu>(window, "popUpActions")->hide();

    // From the keyboard: the menu key and Shift+F10.
    QContextMenuEvent menuKey(QContextMenuEvent::Keyboard, QPoint(0, 0),
                              viewport->mapToGlobal(QPoint(0, 0)));
    QApplication::sendEvent(viewport, &menuKey);
    QVERIFY(find<QMenu>(window, "popUpActions")->isVisible());
    find<QMenu>(window, "popUpActions")->hide();
    QTest::keyClick(find<DesktopContentsView>(window, "lvFiles"), Qt::Key_F10, Qt::ShiftModifier);
    QVERIFY(find<QMenu>(window, "popUpActions")->isVisible());
    find<QMenu>(window, "popUpActions")->hide();

    // An empty desktop can have no selection, so no menu.
    QVERIFY(QFile::remove(f.desktop(u"a.txt"_s)));
    cleaningTab(window).refreshDesktopView();
    QCOMPARE(find<DesktopContentsView>(window, "lvFiles")->model()->rowCount(), 0);
    // With zero rows, selectAll() selects nothing, so Shift+F10 still finds no selection and no
    // menu opens.
    find<DesktopContentsView>(window, "lvFiles")->selectAll();
    QTest::keyClick(find<DesktopContentsView>(window, "lvFiles"), Qt::Key_F10, Qt::ShiftModifier);
    QVERIFY(!find<QMenu>(window, "popUpActions")->isVisible());
}

void DesktopContentsTest::popup_entriesInOrderWithTheirTags() {
    WindowFixture f;
    f.configure([](global& state) {
        // Gives a known destination from a rule and a second one from the log that differs only in
        // letter case. The log is written so the window reads both at start.
        addRule(state, actions::MoveToFolder, u"*.odt"_s, u"/srv/Letters & Bills"_s);
        state.logAction(QByteArrayLiteral("old.odt"), u"/srv/letters & bills"_s,
                        actions::MoveToFolder);
        errorControl error;
        QVERIFY(state.writeLog(error));
    });
    TfrmMain& window = f.startShown();
    // Tags: Leave 0, Archive 1, Recycle 3, Delete 4; separators and the "&Move to" submenu -1;
    // Select all 997; Unselect all 996; Create rule 995. The "Move to" menu uses 999 to pick a
    // folder, 998 for Documents, and 1000 upward for known folders.
    QCOMPARE(
        entries(find<QMenu>(window, "popUpActions")),
        (QStringList{u"&Leave on Desktop=0"_s, u"&Archive=1"_s, u"-=-1"_s, u"&Delete=4"_s,
                     u"&Recycle=3"_s, u"-=-1"_s, u"&Move to=-1"_s, u"-=-1"_s, u"Select A&ll=997"_s,
                     u"&Unselect all=996"_s, u"-=-1"_s, u"&Create rule for this file type=995"_s}));
    // Folders are listed as spelled; letter case makes another folder.
    QCOMPARE(entries(find<QMenu>(window, "mnuMoveTo")),
             (QStringList{u"&Select destination folder=999"_s, u"-=-1"_s, u"User &Documents=998"_s,
                          u"/srv/Letters && Bills=1000"_s, u"/srv/letters && bills=1001"_s}));
    // The menu text doubles "&" so Qt does not take it as a shortcut marker, while the tool tip
    // keeps the path with a single "&".
    QCOMPARE(entryTagged(find<QMenu>(window, "mnuMoveTo"), 1000)->toolTip(),
             u"/srv/Letters & Bills"_s);
    for (const QMenu* menu :
         {find<QMenu>(window, "popUpActions"), find<QMenu>(window, "mnuMoveTo")}) {
        for (const QAction* entry : menu->actions()) {
            // Every entry that is not a separator must carry an icon.
            QVERIFY(entry->isSeparator() || !entry->icon().isNull());
        }
    }
    // A command without a tag of its own does nothing.
    cleaningTab(window).popUpItemClick(-1);
    QVERIFY(f.prompts.everything().isEmpty());
}

void DesktopContentsTest::changeAction_appliesToTheSelectedRowsOnly_data() {
    QTest::addColumn<int>("tag");
    QTest::addColumn<QString>("action");
    QTest::newRow("Leave on Desktop") << 0 << u"Leave on Desktop"_s;
    QTest::newRow("Archive") << 1 << u"Archive"_s;
    QTest::newRow("Delete") << 4 << u"Delete"_s;
    QTest::newRow("Recycle") << 3 << u"Move to Recycle Bin"_s;
}

void DesktopContentsTest::changeAction_appliesToTheSelectedRowsOnly() {
    QFETCH(int, tag);
    QFETCH(QString, action);
    WindowFixture f;
    f.configure([](global& state) {
        state.rules.clear();
        // Every item starts as Move to Folder with a destination, so the test can see that
        // destination cleared on the changed items.
        addRule(state, actions::MoveToFolder, u"*"_s, u"/srv/Moved"_s);
    });
    for (const QString& name : {u"a.txt"_s, u"b.txt"_s, u"c.txt"_s}) {
        f.put(name);
    }
    TfrmMain& window = f.startShown();
    selectNamed(window, {u"a.txt"_s, u"c.txt"_s});
    entryTagged(find<QMenu>(window, "popUpActions"), tag)->trigger();
    for (const QString& name : {u"a.txt"_s, u"c.txt"_s}) {
        QCOMPARE(cell(window, rowNamed(window, name), Column::Action), action);
        // These actions clear the destination, in the plan and in the list.
        QCOMPARE(cell(window, rowNamed(window, name), Column::Destination), QString());
        // The popup tag is cast straight to ActionKind, so tag and action byte are the same
        // number.
        QCOMPARE(itemNamed(window, name).action, static_cast<ActionKind>(tag));
        QVERIFY(itemNamed(window, name).destination.isEmpty());
    }
    QCOMPARE(cell(window, rowNamed(window, u"b.txt"_s), Column::Action), u"Move to Folder"_s);
    // The unselected b.txt keeps both its action and its destination.
    QCOMPARE(itemNamed(window, u"b.txt"_s).destination, u"/srv/Moved"_s);
    // Nothing is saved or rescanned by it.
    QVERIFY(f.prompts.everything().isEmpty());
}

void DesktopContentsTest::selectAllAndUnselectAll() {
    WindowFixture f;
    for (const QString& name : {u"a.txt"_s, u"b.txt"_s, u"c.txt"_s}) {
        f.put(name);
    }
    TfrmMain& window = f.startShown();
    selectNamed(window, {u"b.txt"_s});
    // 997 selects every row, whatever was selected before. 996 then leaves no selection at all.
    entryTagged(find<QMenu>(window, "popUpActions"), 997)->trigger();
    QCOMPARE(find<DesktopContentsView>(window, "lvFiles")->selectedRowsInOrder(),
             (QList<int>{0, 1, 2}));
    entryTagged(find<QMenu>(window, "popUpActions"), 996)->trigger();
    QVERIFY(find<DesktopContentsView>(window, "lvFiles")->selectedRowsInOrder().isEmpty());
}

void DesktopContentsTest::moveTo_documentsAndKnownDestinations() {
    WindowFixture f;
    f.configure([](global& state) {
        addRule(state, actions::MoveToFolder, u"*.odt"_s, u"/srv/Letters"_s);
    });
    f.put(u"a.txt"_s);
    f.put(u"b.txt"_s);
    TfrmMain& window = f.startShown();
    selectNamed(window, {u"a.txt"_s});
    // 998 moves the item to the Documents folder from the fixture's locations and sets its action
    // to Move to Folder.
    entryTagged(find<QMenu>(window, "mnuMoveTo"), 998)->trigger();
    QCOMPARE(itemNamed(window, u"a.txt"_s).action, actions::MoveToFolder);
    QCOMPARE(itemNamed(window, u"a.txt"_s).destination, f.locations.documents);
    QCOMPARE(cell(window, rowNamed(window, u"a.txt"_s), Column::Destination),
             f.locations.documents);

    selectNamed(window, {u"b.txt"_s});
    // 1000 is the first known destination, and in this setup that is the "*.odt" rule's folder.
    entryTagged(find<QMenu>(window, "mnuMoveTo"), 1000)->trigger();
    QCOMPARE(itemNamed(window, u"b.txt"_s).destination, u"/srv/Letters"_s);
    QCOMPARE(cell(window, rowNamed(window, u"b.txt"_s), Column::Action), u"Move to Folder"_s);
}

void DesktopContentsTest::moveTo_documentsFolderNotFound_disablesTheEntry() {
    WindowFixture f;
    f.configure([](global&) {});
    // With no Documents folder, its entry is disabled. Picking a folder through 999 stays enabled.
    f.locations.documents.clear();
    TfrmMain& window = f.startShown();
    QVERIFY(!entryTagged(find<QMenu>(window, "mnuMoveTo"), 998)->isEnabled());
    QVERIFY(entryTagged(find<QMenu>(window, "mnuMoveTo"), 999)->isEnabled());
}

void DesktopContentsTest::selectDestinationFolder_startsAtHomeAndIsOfferedAfterwards() {
    WindowFixture f;
    f.put(u"a.txt"_s);
    f.put(u"b.txt"_s);
    TfrmMain& window = f.startShown();
    const QString picked = f.root() + u"/Picked Folder"_s;
    QVERIFY(QDir().mkpath(picked));
    // The fixture's prompts hand this folder back to the next folder picker and record the folder
    // each picker starts in.
    f.prompts.pickedFolders << picked;
    selectNamed(window, {u"a.txt"_s});
    entryTagged(find<QMenu>(window, "mnuMoveTo"), 999)->trigger();
    // The picker starts in the home folder, and it is started exactly once.
    QCOMPARE(f.prompts.pickerStarts, QStringList{QDir::homePath()});
    QCOMPARE(itemNamed(window, u"a.txt"_s).destination, picked);
    QCOMPARE(itemNamed(window, u"a.txt"_s).action, actions::MoveToFolder);
    // The rebuilt menu offers it as spelled, for the other items too.
    QAction* offered = entryTagged(find<QMenu>(window, "mnuMoveTo"), 1000);
    QVERIFY(offered != nullptr);
    QCOMPARE(offered->text(), picked);
    selectNamed(window, {u"b.txt"_s});
    offered->trigger();
    QCOMPARE(itemNamed(window, u"b.txt"_s).destination, picked);
}

void DesktopContentsTest::selectDestinationFolder_cancelChangesNothing() {
    WindowFixture f;
    f.put(u"a.txt"_s);
    TfrmMain& window = f.startShown();
    selectNamed(window, {u"a.txt"_s});
    const QStringList before = entries(find<QMenu>(window, "mnuMoveTo"));
    // No folder is queued in the prompts, so the picker returns nothing, which is treated as
    // cancel.
    entryTagged(find<QMenu>(window, "mnuMoveTo"), 999)->trigger();
    QCOMPARE(f.prompts.pickerStarts.size(), 1);
    // The item keeps Archive, the action it started with under the fixture's setup, and the Move
    // to menu is unchanged.
    QCOMPARE(itemNamed(window, u"a.txt"_s).action, actions::Archive);
    QCOMPARE(entries(find<QMenu>(window, "mnuMoveTo")), before);
}

void DesktopContentsTest::createRule_maskFromTheFirstSelectedItem_data() {
    QTest::addColumn<QStringList>("selected");
    QTest::addColumn<QString>("mask");
    // Only the part after the last dot counts, so "backup.tar.gz" gives "*.gz" and not "*.tar.gz".
    QTest::newRow("the part after the last dot") << QStringList{u"backup.tar.gz"_s} << u"*.gz"_s;
    QTest::newRow("the first of several, as shown")
        << QStringList{u"zeta.pdf"_s, u"alpha.doc"_s} << u"*.doc"_s;
}

void DesktopContentsTest::createRule_maskFromTheFirstSelectedItem() {
    QFETCH(QStringList, selected);
    QFETCH(QString, mask);
    WindowFixture f;
    for (const QString& name : {u"backup.tar.gz"_s, u"odd."_s, u"zeta.pdf"_s, u"alpha.doc"_s}) {
        f.put(name);
    }
    QVERIFY(QDir().mkpath(f.desktop(u"Projects"_s)));
    TfrmMain& window = f.startShown();
    // Sorting by name puts alpha.doc above zeta.pdf. The first selected item in shown order is
    // then alpha.doc, whatever order selectNamed used.
    find<DesktopContentsView>(window, "lvFiles")->columnClick(Column::Name);
    selectNamed(window, selected);
    QString shownMask;
    int shownAction = 0;
    // answerModal handles the next modal dialog: it records the editor's mask and action and
    // cancels. outcome tells whether a dialog was seen and whether it was left open.
    auto outcome = answerModal([&](QWidget& dialog) {
        auto* editor = qobject_cast<TfrmRuleEditor*>(&dialog);
        if (editor != nullptr) {
            shownMask = editor->txtMask->text();
            shownAction = editor->cmbAction->currentIndex();
            editor->cmdCancel->click();
        }
    });
    entryTagged(find<QMenu>(window, "popUpActions"), 995)->trigger();
    QVERIFY(outcome->seen);
    QVERIFY(!outcome->leftOpen);
    QCOMPARE(shownMask, mask);
    QCOMPARE(shownAction, -1); // the new rule's action is not chosen yet
}

void DesktopContentsTest::createRule_notOfferedWithoutAnExtension_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("folder");
    QTest::addColumn<bool>("offered");
    QTest::newRow("a file with an extension") << u"notes.txt"_s << false << true;
    // A dot in a folder name does not count as an extension.
    QTest::newRow("a folder with a dot") << u"Photos.2024"_s << true << false;
    QTest::newRow("a folder without a dot") << u"Photos"_s << true << false;
    QTest::newRow("a name without a dot") << u"README"_s << false << false;
    QTest::newRow("a name ending in a dot") << u"odd."_s << false << false;
    QTest::newRow("only a leading dot") << u".profile"_s << false << false;
    // "*.[x]" would look for a one-letter extension "x", not for this item.
    QTest::newRow("a mask that misses its own item") << u"odd.[x]"_s << false << false;
}

// A rule made from a folder or from a name with no extension would be "*.Photos" or "*.README":
// masks that find nothing else, or not even their own item.
void DesktopContentsTest::createRule_notOfferedWithoutAnExtension() {
    QFETCH(QString, name);
    QFETCH(bool, folder);
    QFETCH(bool, offered);
    WindowFixture f;
    if (folder) {
        QVERIFY(QDir().mkpath(f.desktop(name)));
    } else {
        f.put(name);
    }
    TfrmMain& window = f.startShown();
    selectNamed(window, {name});
    auto* list = find<DesktopContentsView>(window, "lvFiles");
    // Emits the view's request for the popup directly, at a point inside the viewport, so the menu
    // opens with the current selection.
    Q_EMIT list->popupWanted(list->viewport()->mapToGlobal(QPoint(5, 5)));
    auto* popup = find<QMenu>(window, "popUpActions");
    QVERIFY(popup->isVisible());
    // The create-rule entry (995) is hidden rather than disabled when no usable mask can be made.
    QCOMPARE(entryTagged(popup, 995)->isVisible(), offered);
    popup->close();

    // Asked for all the same, nothing opens and no rule is made.
    const auto rulesBefore = window.state().rules.size();
    auto outcome = answerModal([](QWidget& dialog) { dialog.close(); });
    cleaningTab(window).createRuleForFileType(cleaningTab(window).plan().taskCount() - 1);
    QCOMPARE(outcome->seen, offered);
    QCOMPARE(window.state().rules.size(), rulesBefore);
}

void DesktopContentsTest::desktopColumn_hiddenWithoutASharedDesktop() {
    {
        WindowFixture f;
        TfrmMain& window = f.startShown();
        QVERIFY(!find<DesktopContentsView>(window, "lvFiles")->isColumnHidden(Column::Desktop));
    }
    WindowFixture f;
    // With no shared desktop path, the Desktop column is hidden, but the user's own item is still
    // listed.
    f.locations.commonDesktop.clear();
    f.put(u"a.txt"_s);
    TfrmMain& window = f.startShown();
    auto* list = find<DesktopContentsView>(window, "lvFiles");
    QVERIFY(list->isColumnHidden(Column::Desktop));
    QCOMPARE(list->model()->rowCount(), 1);
}

// A desktop folder that cannot be found (gone, or the home folder itself) plans nothing; the list
// says why instead of looking like a tidy desktop, to the eye and to a screen reader.
void DesktopContentsTest::noDesktop_theListSaysWhy() {
    // Counts the pixels that differ from the one two pixels inside the bottom-right corner, which
    // is taken as the background colour.
    const auto drawnPixels = [](QWidget* area) {
        const QImage image = area->grab().toImage();
        const QRgb base = image.pixel(image.width() - 2, image.height() - 2);
        int drawn = 0;
        for (int y = 0; y < image.height(); ++y) {
            for (int x = 0; x < image.width(); ++x) {
                drawn += image.pixel(x, y) != base ? 1 : 0;
            }
        }
        return drawn;
    };
    for (const bool gone : {true, false}) {
        WindowFixture f;
        f.put(u"a.txt"_s);
        // The first pass uses a missing folder under the desktop. The second uses the home folder
        // itself, and neither may plan anything.
        f.locations.userDesktop = gone ? f.locations.userDesktop + u"/gone"_s : QDir::homePath();
        TfrmMain& window = f.startShown();
        auto* list = find<DesktopContentsView>(window, "lvFiles");
        QCOMPARE(list->model()->rowCount(), 0);
        QCOMPARE(list->emptyText(), listtexts::noDesktopFound());
        QCOMPARE(list->accessibleDescription(), listtexts::noDesktopFound());
        // The text is drawn: the list shows more without it taken away.
        const int withText = drawnPixels(list->viewport());
        list->setEmptyText(QString());
        // Removing the empty text must take away more than 50 drawn pixels, which shows the text
        // was actually painted.
        QVERIFY2(withText > drawnPixels(list->viewport()) + 50,
                 qPrintable(QString::number(withText)));
    }
    // A desktop that is found says it is tidy while it has nothing on it, and nothing while it
    // has.
    WindowFixture f;
    TfrmMain& window = f.startShown();
    auto* list = find<DesktopContentsView>(window, "lvFiles");
    QCOMPARE(list->model()->rowCount(), 0);
    // An empty desktop that was found is described as tidy for a screen reader.
    QCOMPARE(list->accessibleDescription(), listtexts::desktopIsTidy());
    f.put(u"a.txt"_s);
    cleaningTab(window).refreshDesktopView();
    QCOMPARE(list->model()->rowCount(), 1);
    QCOMPARE(list->emptyText(), listtexts::desktopIsTidy());
    // Once the list has rows, the accessible description is cleared, while the empty text stays
    // set for later.
    QCOMPARE(list->accessibleDescription(), QString());
}

void DesktopContentsTest::createRule_okSavesAndReplans() {
    WindowFixture f;
    f.configure([](global&) {});
    f.put(u"report.pdf"_s);
    f.put(u"notes.txt"_s);
    TfrmMain& window = f.startShown();
    const std::size_t rulesBefore = window.state().rules.size();
    selectNamed(window, {u"report.pdf"_s});
    auto outcome = answerModal([](QWidget& dialog) {
        auto* editor = qobject_cast<TfrmRuleEditor*>(&dialog);
        if (editor != nullptr) {
            // Combo indexes match action byte values, so setting index byteOf(Delete) chooses
            // Delete.
            editor->cmbAction->setCurrentIndex(byteOf(actions::Delete));
            editor->cmdOK->click();
        }
    });
    cleaningTab(window).popUpItemClick(995);
    QVERIFY(outcome->seen);
    QVERIFY(!outcome->leftOpen);
    QCOMPARE(window.state().rules.size(), rulesBefore + 1);
    // The new rule goes first in the list, and the plan is rebuilt: report.pdf gets Delete, while
    // notes.txt keeps Archive.
    QCOMPARE(window.state().rules.front()->action, actions::Delete);
    QCOMPARE(itemNamed(window, u"report.pdf"_s).action, actions::Delete);
    QCOMPARE(itemNamed(window, u"notes.txt"_s).action, actions::Archive);

    // On disk already, before any other save: an Exit now loses nothing.
    global saved(f.locations, f.clock);
    errorControl error;
    QCOMPARE(saved.loadConfiguration(error, f.prompts), ConfigLoad::Read);
    QCOMPARE(saved.rules.size(), rulesBefore + 1);
    QCOMPARE(saved.rules.front()->action, actions::Delete);
    QCOMPARE(saved.rules.front()->conditions.size(), 1u);
    QCOMPARE(saved.rules.front()->conditions.front()->mask, u"*.pdf"_s);
    QVERIFY(f.prompts.everything().isEmpty());
}

void DesktopContentsTest::createRule_cancelDropsTheRule() {
    WindowFixture f;
    f.configure([](global&) {});
    f.put(u"report.pdf"_s);
    TfrmMain& window = f.startShown();
    // Snapshots the configuration file's bytes, or an empty array if it cannot be opened, so the
    // test can show later that cancel wrote nothing.
    const QByteArray fileBefore = [&] {
        QFile file(f.configPath());
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }();
    selectNamed(window, {u"report.pdf"_s});
    auto outcome = answerModal([](QWidget& dialog) {
        auto* editor = qobject_cast<TfrmRuleEditor*>(&dialog);
        if (editor != nullptr) {
            editor->cmbAction->setCurrentIndex(byteOf(actions::Delete));
            editor->cmdCancel->click();
        }
    });
    cleaningTab(window).popUpItemClick(995);
    QVERIFY(outcome->seen);
    // The no-op configure leaves a single rule, and cancelling must not add one. Deleting was
    // chosen in the editor, but report.pdf keeps Archive.
    QCOMPARE(window.state().rules.size(), 1u);
    QCOMPARE(itemNamed(window, u"report.pdf"_s).action, actions::Archive);
    QFile file(f.configPath());
    QVERIFY(file.open(QIODevice::ReadOnly));
    QCOMPARE(file.readAll(), fileBefore);
}

void DesktopContentsTest::createRule_failedSaveIsShown() {
    WindowFixture f;
    f.configure([](global&) {});
    f.put(u"report.pdf"_s);
    TfrmMain& window = f.startShown();
    // A folder where the file must go: it cannot be replaced, by root neither.
    QVERIFY(QFile::remove(f.configPath()));
    QVERIFY(QDir().mkpath(f.configPath() + u"/in the way"_s));
    selectNamed(window, {u"report.pdf"_s});
    auto outcome = answerModal([](QWidget& dialog) {
        auto* editor = qobject_cast<TfrmRuleEditor*>(&dialog);
        if (editor != nullptr) {
            editor->cmbAction->setCurrentIndex(byteOf(actions::Recycle));
            editor->cmdOK->click();
        }
    });
    cleaningTab(window).popUpItemClick(995);
    QVERIFY(outcome->seen);
    // The failure is reported in exactly one message: the fixed prefix followed by some detail.
    QCOMPARE(f.prompts.messages.size(), 1);
    QVERIFY2(f.prompts.messages.first().startsWith(u"Error while writing configuration file. "_s),
             qPrintable(f.prompts.messages.first()));
    QVERIFY(f.prompts.messages.first().size() >
            u"Error while writing configuration file. "_s.size());
    // The rule is kept in memory and planned all the same.
    QCOMPARE(window.state().rules.front()->action, actions::Recycle);
    QCOMPARE(itemNamed(window, u"report.pdf"_s).action, actions::Recycle);
}

void DesktopContentsTest::failedRefresh_emptyListAndPlanAndTheCursorBack() {
    WindowFixture f;
    f.put(u"a.txt"_s);
    f.put(u"b.txt"_s);
    TfrmMain& window = f.startShown();
    QCOMPARE(find<DesktopContentsView>(window, "lvFiles")->model()->rowCount(), 2);
    // "[a-" is a mask that cannot be parsed. It is moved from the back, where newRule put it, to
    // the front of the rules.
    addRule(window.state(), actions::Delete, u"[a-"_s);
    window.state().rules.insert(window.state().rules.begin(),
                                std::move(window.state().rules.back()));
    window.state().rules.pop_back();
    QCursor* cursorDuringMessage = nullptr;
    f.prompts.messages.clear();
    cleaningTab(window).refreshDesktopView();
    // This is read after the refresh returns: any override cursor set for the work must already be
    // removed, failure included.
    cursorDuringMessage = QGuiApplication::overrideCursor();
    QCOMPARE(f.prompts.messages.size(), 1);
    QVERIFY2(f.prompts.messages.first().contains(u"is an invalid mask at"_s),
             qPrintable(f.prompts.messages.first()));
    // A failed refresh leaves an empty plan and an empty list rather than keeping the previous two
    // rows.
    QCOMPARE(cleaningTab(window).plan().taskCount(), 0);
    QCOMPARE(find<DesktopContentsView>(window, "lvFiles")->model()->rowCount(), 0);
    QCOMPARE(cursorDuringMessage, nullptr);
    // Nothing to clean, rather than half a plan.
    cleaningTab(window).clean();
    QCOMPARE(f.prompts.messages.last(), u"There is nothing to clean."_s);
}

// QTEST_MAIN supplies main() with a QApplication for these widget tests. The .moc include is
// needed because the Q_OBJECT class is declared in this .cpp file.
QTEST_MAIN(DesktopContentsTest)
#include "test_desktopcontents.moc"
