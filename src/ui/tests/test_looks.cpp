/*
 * Checks how the main window's lists and the summary box look. Fixed columns must fit their widest
 * texts and the name column must take the remaining width. Summary text must contrast with a dark
 * background, and empty lists must visibly take keyboard focus, also when reached with Tab. The
 * helpers build a desktop of worst-case items through WindowFixture and measure cells the way the
 * view's delegate sizes them. Focus is judged by grabbing the viewport before and after and
 * requiring the two images to differ.
 */
#include "engine/rule.h"
#include "executor/cleansummary.h"
#include "storage/localedatetime.h"
#include "ui/cleaneditemsmodel.h"
#include "ui/cleaneditemsview.h"
#include "ui/desktopcontentsmodel.h"
#include "ui/desktopcontentsview.h"
#include "ui/tfrmrules.h"
#include "windowfixture.h"

#include <QApplication>
#include <QHeaderView>
#include <QImage>
#include <QPalette>
#include <QPushButton>
#include <QTabWidget>
#include <QTextBlock>
#include <QTextEdit>
#include <QTreeWidget>

using namespace moravel;
using namespace moravel::testing;
using namespace Qt::Literals::StringLiterals;

namespace {

// Appends a rule with one condition matching mask; folder stays empty unless given.
void addRule(global& state, ActionKind action, const QString& mask, const QString& folder = {}) {
    rule& added = state.newRule();
    added.action = action;
    added.folder = folder;
    added.addCondition().mask = mask;
}

// The widest cells the lists show: every action, a large file, a folder and dates of the
// widest months, each item planned by a rule of its own.
void widestDesktop(WindowFixture& f) {
    // Clearing first leaves exactly these six rules, and archive.dat matches only the closing "*"
    // mask.
    f.configure([](global& state) {
        state.rules.clear();
        addRule(state, actions::Delete, u"delete.bin"_s);
        addRule(state, actions::MoveToFolder, u"move.txt"_s, u"/srv/Texts"_s);
        addRule(state, actions::Recycle, u"recycle.jpg"_s);
        addRule(state, actions::Ask, u"ask.txt"_s);
        addRule(state, actions::Leave, u"leave.txt"_s);
        addRule(state, actions::Archive, u"*"_s);
    });
    const QList<std::pair<QString, QDate>> items{
        {u"delete.bin"_s, QDate(2026, 9, 28)},  {u"move.txt"_s, QDate(2026, 12, 23)},
        {u"recycle.jpg"_s, QDate(2026, 2, 28)}, {u"ask.txt"_s, QDate(2026, 11, 25)},
        {u"leave.txt"_s, QDate(2026, 5, 27)},   {u"archive.dat"_s, QDate(2026, 8, 26)}};
    for (const auto& [name, day] : items) {
        QFile file(f.desktop(name));
        QVERIFY(file.open(QIODevice::ReadWrite));
        // delete.bin becomes 1000 MiB (1,048,576,000 bytes, still within int) and the rest 1000
        // KiB (1,024,000 bytes), so the size column meets both a large and a mid-sized figure.
        QVERIFY(file.resize(name == u"delete.bin"_s ? 1000 * 1024 * 1024 : 1000 * 1024));
        QVERIFY(
            file.setFileTime(QDateTime(day, QTime(22, 48, 58)), QFileDevice::FileModificationTime));
    }
    // The folder adds a seventh row next to the six files.
    QVERIFY(QDir().mkpath(f.desktop(u"Folder"_s)));
}

// Whether every cell of the columns `columns` fits its column whole, as the delegate would
// draw it; names the first cell that is cut.
QString firstCutCell(const ReportListView& list, const QList<int>& columns) {
    // Returns an empty string when everything fits. Otherwise it describes the first overflow,
    // such as "\"delete.bin\" needs 120 of 100" for a cell, or the header when its label alone is
    // wider than the section.
    const QAbstractItemModel* model = list.model();
    QStyleOptionViewItem option;
    option.initFrom(&list);
    option.font = list.font();
    option.fontMetrics = list.fontMetrics();
    // When the view sets no icon size, the style's small-icon metric stands in, so the size hints
    // include room for an icon.
    option.decorationSize = list.iconSize().isValid()
                                ? list.iconSize()
                                : QSize(list.style()->pixelMetric(QStyle::PM_SmallIconSize),
                                        list.style()->pixelMetric(QStyle::PM_SmallIconSize));
    for (const int column : columns) {
        const int width = list.header()->sectionSize(column);
        // The header's own size hint covers its label and is checked before any cell of that
        // column.
        if (list.header()->sectionSizeHint(column) > width) {
            return u"header of column %1"_s.arg(column);
        }
        for (int row = 0; row < model->rowCount(); ++row) {
            const QModelIndex index = model->index(row, column);
            const int needed = list.itemDelegateForIndex(index)->sizeHint(option, index).width();
            if (needed > width) {
                return u"\"%1\" needs %2 of %3"_s.arg(index.data().toString())
                    .arg(needed)
                    .arg(width);
            }
        }
    }
    return {};
}

// Dark backgrounds with light text across seven roles; any role not set here keeps its default
// colour.
QPalette darkPalette() {
    QPalette dark;
    dark.setColor(QPalette::Window, QColor(0x20, 0x20, 0x20));
    dark.setColor(QPalette::WindowText, QColor(0xe0, 0xe0, 0xe0));
    dark.setColor(QPalette::Base, QColor(0x12, 0x12, 0x12));
    dark.setColor(QPalette::AlternateBase, QColor(0x1c, 0x1c, 0x1c));
    dark.setColor(QPalette::Text, QColor(0xe8, 0xe8, 0xe8));
    dark.setColor(QPalette::Button, QColor(0x30, 0x30, 0x30));
    dark.setColor(QPalette::ButtonText, QColor(0xe0, 0xe0, 0xe0));
    return dark;
}

} // namespace

class LooksTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void desktopList_knownColumnsShowTheirWidestTexts();
    void cleanedList_actionAndDateShowWhole();
    void summary_readableOnADarkPalette();
    void emptyList_showsItsFocus_data();
    void emptyList_showsItsFocus();
    void list_takesFocusWithTab_andShowsIt_data();
    void list_takesFocusWithTab_andShowsIt();
};

void LooksTest::desktopList_knownColumnsShowTheirWidestTexts() {
    WindowFixture f;
    widestDesktop(f);
    TfrmMain& window = f.startShown();
    QApplication::processEvents();
    auto* list = find<DesktopContentsView>(window, "lvFiles");
    // Six files plus the folder.
    QCOMPARE(list->model()->rowCount(), 7);
    using Column = DesktopContentsModel::Column;
    const QString cut = firstCutCell(*list, {Column::Size, Column::Modified, Column::Action});
    QVERIFY2(cut.isEmpty(), qPrintable(cut));

    // The names take what is left: the visible columns fill the list, and the name column is
    // wider than any fixed one.
    const QHeaderView* header = list->header();
    // Sums the visible sections only; hidden ones add nothing.
    int total = 0;
    for (int column = 0; column < Column::ColumnCount; ++column) {
        total += header->isSectionHidden(column) ? 0 : header->sectionSize(column);
    }
    // Equality means the columns neither leave a gap nor push past the viewport.
    QCOMPARE(total, list->viewport()->width());
    QVERIFY(header->sectionSize(Column::Name) > header->sectionSize(Column::Size));
    // A wider window widens the names only.
    const int action = header->sectionSize(Column::Action);
    const int name = header->sectionSize(Column::Name);
    // The window grows by 300 pixels; the fixed Action width must stay while the Name section
    // absorbs the gain.
    window.resize(window.width() + 300, window.height());
    QApplication::processEvents();
    QCOMPARE(header->sectionSize(Column::Action), action);
    QVERIFY(header->sectionSize(Column::Name) > name);
}

void LooksTest::cleanedList_actionAndDateShowWhole() {
    WindowFixture f;
    f.configure([](global& state) {
        // Four actions with four dates give the Action and cleaning-date columns varied texts;
        // every record shares operation number 1 and the same destination.
        const QList<std::pair<ActionKind, QDate>> records{
            {actions::MoveToFolder, QDate(2026, 9, 28)},
            {actions::Recycle, QDate(2026, 12, 23)},
            {actions::Archive, QDate(2026, 2, 28)},
            {actions::Delete, QDate(2026, 11, 25)}};
        for (const auto& [action, day] : records) {
            logLine& line = state.newLogLine();
            line.operationNumber = 1;
            line.setItemName("item.txt");
            line.performedAction = action;
            line.destinationFolder = u"/srv/Folder"_s;
            line.cleanedAt = toDateTimeValue(QDateTime(day, QTime(10, 0)));
        }
        errorControl error;
        // The log is written to disk so the window reads these records when it starts.
        QVERIFY2(state.writeLog(error), qPrintable(error.message));
    });
    TfrmMain& window = f.startShown();
    // Page 1 holds the date tree and the cleaned-items list.
    find<QTabWidget>(window, "mainPageControl")->setCurrentIndex(1);
    // "All", so that the records of every day are listed.
    auto* tree = find<QTreeWidget>(window, "tree");
    QTest::mouseClick(tree->viewport(), Qt::LeftButton, {},
                      tree->visualItemRect(tree->topLevelItem(0)).center());
    QApplication::processEvents();
    auto* list = find<CleanedItemsView>(window, "lvCleaned");
    QCOMPARE(list->model()->rowCount(), 4);
    const QString cut = firstCutCell(
        *list, {CleanedItemsModel::Column::Action, CleanedItemsModel::Column::CleaningDate});
    QVERIFY2(cut.isEmpty(), qPrintable(cut));
}

void LooksTest::summary_readableOnADarkPalette() {
    TfrmWarning warning;
    warning.setPalette(darkPalette());
    warning.setLines(
        {{.text = u"3 items will be archived"_s, .colour = SummaryLine::Colour::Black},
         {.text = u"1 item will be deleted"_s, .colour = SummaryLine::Colour::Red, .bold = true}});
    // The palette set on the warning reaches reOne as its child, so its Base and Text roles are
    // the dark ones.
    const QPalette& palette = warning.reOne->palette();
    const int base = palette.color(QPalette::Base).lightness();
    int blocks = 0;
    for (QTextBlock block = warning.reOne->document()->begin(); block.isValid();
         block = block.next()) {
        for (auto fragment = block.begin(); !fragment.atEnd(); ++fragment) {
            const QTextCharFormat format = fragment.fragment().charFormat();
            // A format without a colour of its own is drawn in the palette's text colour.
            const QColor shown = format.foreground().style() == Qt::NoBrush
                                     ? palette.color(QPalette::Text)
                                     : format.foreground().color();
            // Lightness runs from 0 to 255. With Base at 0x12 (lightness 18), a pure black run
            // would differ by only 18 and fail, while the palette's Text at 0xe8 differs by 214.
            QVERIFY2(std::abs(shown.lightness() - base) >= 100,
                     qPrintable(block.text() + u" in "_s + shown.name()));
        }
        ++blocks;
    }
    // One block per summary line.
    QCOMPARE(blocks, 2);
}

// Row names are the views' object names; cleaned picks the page and the view.
void LooksTest::emptyList_showsItsFocus_data() {
    QTest::addColumn<bool>("cleaned");
    QTest::newRow("lvFiles") << false;
    QTest::newRow("lvCleaned") << true;
}

void LooksTest::emptyList_showsItsFocus() {
    QFETCH(bool, cleaned);
    WindowFixture f;
    TfrmMain& window = f.startShown();
    find<QTabWidget>(window, "mainPageControl")->setCurrentIndex(cleaned ? 1 : 0);
    // The cast gives both branches the common type ReportListView*.
    ReportListView* list = cleaned ? static_cast<ReportListView*>(find<CleanedItemsView>(window))
                                   : find<DesktopContentsView>(window);
    // The fixture's window starts with both lists empty, so focus must show without any current
    // item.
    QCOMPARE(list->model()->rowCount(), 0);
    // hasFocus only turns true in the active window, so the window is activated first.
    window.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&window));

    list->clearFocus();
    QTRY_VERIFY(!list->hasFocus());
    // Grabbing the viewport before and after the focus change proves that focus alters what is
    // drawn.
    const QImage unfocused = list->viewport()->grab().toImage();
    list->setFocus(Qt::TabFocusReason);
    QTRY_VERIFY(list->hasFocus());
    const QImage focused = list->viewport()->grab().toImage();
    QVERIFY(focused != unfocused);
}

// A page of -1 stands for the rules dialog; other values are the tab to show in the main window.
void LooksTest::list_takesFocusWithTab_andShowsIt_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("page");
    // The rule list with no rule at all.
    QTest::newRow("empty lsvRules") << u"lsvRules"_s << -1;
    // The date tree holds "All" even with an empty log.
    QTest::newRow("tree") << u"tree"_s << 1;
    QTest::newRow("empty lvFiles") << u"lvFiles"_s << 0;
    QTest::newRow("empty lvCleaned") << u"lvCleaned"_s << 1;
}

void LooksTest::list_takesFocusWithTab_andShowsIt() {
    QFETCH(QString, name);
    QFETCH(int, page);
    WindowFixture f;
    TfrmMain& window = f.startShown();
    std::unique_ptr<TfrmRules> rules;
    QWidget* top = &window;
    if (page < 0) {
        // rules is declared after the fixture, so it is destroyed before it.
        rules = std::make_unique<TfrmRules>(window.state(), f.prompts, &window);
        rules->show();
        top = rules.get();
    } else {
        find<QTabWidget>(window, "mainPageControl")->setCurrentIndex(page);
    }
    top->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(top));
    // findChild searches by object name beneath the chosen top-level window.
    auto* list = top->findChild<QAbstractItemView*>(name);
    QVERIFY(list != nullptr);
    QVERIFY(list->isVisible());
    if (rules != nullptr) {
        // A load puts a rule into an empty configuration: remove it to empty the list.
        QTest::mouseClick(find<QPushButton>(*rules, "cmdRulesRemove"), Qt::LeftButton);
    }
    // The tree keeps its one "All" row; every other list must be empty.
    QCOMPARE(list->model()->rowCount(), name == u"tree"_s ? 1 : 0);

    // Tab goes round the window's controls as a keyboard user would press it, starting just
    // after the list.
    const auto pressTab = [top] {
        // With nothing focused, the key goes to the top-level window.
        QWidget* focus = QApplication::focusWidget();
        QTest::keyClick(focus != nullptr ? focus : top, Qt::Key_Tab);
    };
    // Focusing the list and pressing Tab once moves focus off it, so the unfocused grab is taken
    // only after focus has left.
    list->setFocus(Qt::OtherFocusReason);
    pressTab();
    QTRY_VERIFY(!list->hasFocus());
    const QImage unfocused = list->viewport()->grab().toImage();
    QStringList visited;
    // At most 40 presses, stopping once focus is back on the list; each focused object's name is
    // collected for the failure message.
    for (int press = 0; press < 40 && !list->hasFocus(); ++press) {
        pressTab();
        QApplication::processEvents();
        visited << (QApplication::focusWidget() != nullptr
                        ? QApplication::focusWidget()->objectName()
                        : u"(none)"_s);
    }
    QVERIFY2(list->hasFocus(), qPrintable(visited.join(u", "_s)));
    const QImage focused = list->viewport()->grab().toImage();
    QVERIFY2(focused != unfocused, "the list does not show that it has the focus");
}

QTEST_MAIN(LooksTest)
#include "test_looks.moc"
