/*
 * Tests the rule list window that the options tab's editRules opens from the main window, together
 * with the rule editor it opens in turn. WindowFixture supplies the configuration, the desktop
 * files and the running main window. withRuleList works in the list while it is modal and closes
 * it with Esc, and answerEditor answers a rule editor opened from inside that work, so dialogs
 * nest two deep. Closing the list writes the configuration and plans the desktop again. The tests
 * check both after the list is gone: savedMasks reads the file afresh, and plannedAction looks an
 * item up in the cleaning tab's plan.
 */
#include "engine/rule.h"
#include "modal.h"
#include "scanner/taskmanager.h"
#include "ui/tfrmruleeditor.h"
#include "ui/tfrmrules.h"
#include "windowfixture.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTreeWidget>

using namespace moravel;
using namespace moravel::testing;
using namespace Qt::Literals::StringLiterals;

namespace {

// Appends a rule through newRule with one condition whose only field set is its mask. The folder
// is stored as given, even when the action does not use one.
void addRule(global& state, ActionKind action, const QString& mask, const QString& folder = {}) {
    rule& added = state.newRule();
    added.action = action;
    added.folder = folder;
    added.addCondition().mask = mask;
}

// Three rules, a narrow one first: delete *.tmp, move *.odt, archive everything.
void threeRules(WindowFixture& f) {
    // The Letters folder is made under the fixture root first, so the move rule points at a folder
    // that exists. The configure callback clears the rules before adding, so exactly these three
    // are stored. The third has no condition at all, which masks shows as "-" and the list as "All
    // items".
    const QString letters = f.root() + u"/Letters"_s;
    QVERIFY(QDir().mkpath(letters));
    f.configure([&letters](global& state) {
        state.rules.clear();
        addRule(state, actions::Delete, u"*.tmp"_s);
        addRule(state, actions::MoveToFolder, u"*.odt"_s, letters);
        state.newRule().action = actions::Archive;
    });
}

// The masks of the rules in priority order ("-" for a rule without a name condition).
QStringList masks(const global& state) {
    // Only each rule's first condition is read; the rules built in these tests have at most one.
    QStringList result;
    for (const auto& each : state.rules) {
        result << (each->conditions.empty() ? u"-"_s : each->conditions.front()->mask);
    }
    return result;
}

QStringList rowTexts(const QTreeWidget* list, int column) {
    QStringList texts;
    for (int row = 0; row < list->topLevelItemCount(); ++row) {
        texts << list->topLevelItem(row)->text(column);
    }
    return texts;
}

// Returns -1 unless exactly one row is selected, so an empty selection and a multiple one look
// alike.
int selectedRow(const TfrmRules& window) {
    const QList<QTreeWidgetItem*> selected = window.lsvRules->selectedItems();
    return selected.size() == 1 ? window.lsvRules->indexOfTopLevelItem(selected.first()) : -1;
}

void selectRow(TfrmRules& window, int row) {
    // The row is picked with a real mouse click at the centre of its rectangle in the viewport, so
    // the list reacts as it would to a user. The check afterwards confirms that the click selected
    // that row.
    QTreeWidgetItem* item = window.lsvRules->topLevelItem(row);
    QVERIFY(item != nullptr);
    QTest::mouseClick(window.lsvRules->viewport(), Qt::LeftButton, {},
                      window.lsvRules->visualItemRect(item).center());
    QCOMPARE(selectedRow(window), row);
}

// Runs `work` on the rule list that `editRules` opens, then closes the list with Esc.
void withRuleList(TfrmMain& window, const std::function<void(TfrmRules&)>& work) {
    // The answer is registered before editRules, which blocks while the list is open. ran shows
    // that work ran to its end, and leftOpen shows whether the Esc closed the list.
    bool ran = false;
    auto outcome = answerModal([&](QWidget& dialog) {
        auto* list = qobject_cast<TfrmRules*>(&dialog);
        QVERIFY(list != nullptr);
        work(*list);
        ran = true;
        QTest::keyClick(list, Qt::Key_Escape);
    });
    optionsTab(window).editRules();
    QVERIFY(outcome->seen);
    QVERIFY(ran);
    QVERIFY2(!outcome->leftOpen, "Esc did not close the rule list");
}

// Answers the rule editor that the next command opens with `answer`.
std::shared_ptr<ModalOutcome> answerEditor(const std::function<void(TfrmRuleEditor&)>& answer) {
    // answer is copied into the callback, because the callback runs later, when the next command
    // opens an editor, and must not hold a reference to the caller's argument.
    return answerModal([answer](QWidget& dialog) {
        auto* editor = qobject_cast<TfrmRuleEditor*>(&dialog);
        QVERIFY(editor != nullptr);
        answer(*editor);
    });
}

// The rules as a fresh start reads them from the configuration file.
QStringList savedMasks(WindowFixture& f) {
    // A new global on the fixture's locations and clock reads the configuration from disk, so only
    // what was written shows. If the file cannot be read, a single entry of "unreadable: " plus
    // the error message makes the comparison fail with the reason in view.
    global state(f.locations, f.clock);
    errorControl error;
    if (state.loadConfiguration(error, f.prompts) != ConfigLoad::Read) {
        return {u"unreadable: "_s + error.message};
    }
    return masks(state);
}

// Looks the item up by name in the current plan and returns NotChosen when the plan has no item of
// that name.
ActionKind plannedAction(TfrmMain& window, const QString& name) {
    for (const auto& item : cleaningTab(window).plan().tasks) {
        if (item->name == name) {
            return item->action;
        }
    }
    return actions::NotChosen;
}

} // namespace

// Each slot is one test case; a _data slot feeds its partner row by row.
class TfrmRulesTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void open_listsTheRulesInPriorityOrder();
    void new_okPutsTheRuleFirst_cancelDropsIt();
    void edit_okReplacesTheRule_cancelKeepsIt();
    void doubleClick_editsTheRule();
    void remove_asksFirst();
    void removeTheLastRule_leavesAnEmptyListAndPlansLeave();
    void move_data();
    void move();
    void noSelection_commandsDoNothing();
    void close_savesAndReplans_data();
    void close_savesAndReplans();
    void failedSave_isShownAndNothingReplanned();
    void everyControl_hasAnAccessibleName();
};

// With three rules loaded, the list shows its captions, three columns of 300, 200 and 500 pixels,
// and one row per rule in priority order. Each row holds the condition text from describe ("All
// items" for the rule without conditions), the action name, and the folder, empty where the action
// has none. The first row opens selected, current and focused, and only one row can be selected at
// a time.
void TfrmRulesTest::open_listsTheRulesInPriorityOrder() {
    WindowFixture f;
    threeRules(f);
    TfrmMain& window = f.startShown();
    withRuleList(window, [&](TfrmRules& list) {
        QCOMPARE(list.windowTitle(), u"Rule List"_s);
        QCOMPARE(list.frame->title(), u"Rule List"_s);
        QCOMPARE(list.spSkinTextLabel1->text(), u"High\nPriority\nRules"_s);
        QCOMPARE(list.spSkinTextLabel2->text(), u"Low\nPriority\nRules"_s);
        QCOMPARE(list.cmdRulesNew->text(), u"&New"_s);
        QCOMPARE(list.cmdRulesEdit->text(), u"&Edit"_s);
        QCOMPARE(list.cmdRulesRemove->text(), u"&Remove"_s);
        QCOMPARE(list.cmdRulesUp->text(), u"Move &Up"_s);
        QCOMPARE(list.cmdRulesDown->text(), u"Move &Down"_s);
        const QTreeWidgetItem* header = list.lsvRules->headerItem();
        QCOMPARE(header->text(0), u"Condition"_s);
        QCOMPARE(header->text(1), u"Action"_s);
        QCOMPARE(header->text(2), u"Folder"_s);
        QCOMPARE(list.lsvRules->header()->sectionSize(0), 300);
        QCOMPARE(list.lsvRules->header()->sectionSize(1), 200);
        QCOMPARE(list.lsvRules->header()->sectionSize(2), 500);
        const auto& rules = window.state().rules;
        QCOMPARE(rowTexts(list.lsvRules, 0),
                 (QStringList{rules[0]->describe(), rules[1]->describe(), u"All items"_s}));
        QCOMPARE(rowTexts(list.lsvRules, 1),
                 (QStringList{u"Delete"_s, u"Move to Folder"_s, u"Archive"_s}));
        QCOMPARE(rowTexts(list.lsvRules, 2), (QStringList{{}, f.root() + u"/Letters"_s, {}}));
        QVERIFY(rowTexts(list.lsvRules, 0).first().contains(u"*.tmp"_s));
        QCOMPARE(selectedRow(list), 0);
        QCOMPARE(list.lsvRules->currentItem(), list.lsvRules->topLevelItem(0));
        QCOMPARE(list.focusWidget(), list.lsvRules);
        QCOMPARE(list.lsvRules->selectionMode(), QAbstractItemView::SingleSelection);
    });
}

// disk.iso first falls to the archive-everything rule. A new rule is placed first even though row
// 2 was selected, and it is selected afterwards; the editor for it opens with no action chosen. A
// new rule cancelled in the editor is not added, so the count stays 4. Once the list closes, the
// next plan tries *.iso first and deletes disk.iso, and the saved file holds the same order.
void TfrmRulesTest::new_okPutsTheRuleFirst_cancelDropsIt() {
    WindowFixture f;
    threeRules(f);
    f.put(u"disk.iso"_s);
    TfrmMain& window = f.startShown();
    QCOMPARE(plannedAction(window, u"disk.iso"_s), actions::Archive);
    withRuleList(window, [&](TfrmRules& list) {
        selectRow(list, 2);
        bool noActionShown = false;
        auto made = answerEditor([&](TfrmRuleEditor& editor) {
            noActionShown = editor.cmbAction->currentIndex() == -1;
            editor.txtMask->setText(u"*.iso"_s);
            editor.cmbAction->setCurrentIndex(byteOf(actions::Delete));
            editor.cmdOK->click();
        });
        QTest::mouseClick(list.cmdRulesNew, Qt::LeftButton);
        QVERIFY(made->seen && !made->leftOpen);
        QVERIFY(noActionShown);
        QCOMPARE(masks(window.state()), (QStringList{u"*.iso"_s, u"*.tmp"_s, u"*.odt"_s, u"-"_s}));
        QCOMPARE(list.lsvRules->topLevelItemCount(), 4);
        QCOMPARE(list.lsvRules->topLevelItem(0)->text(1), u"Delete"_s);
        QCOMPARE(selectedRow(list), 0);

        auto dropped = answerEditor([](TfrmRuleEditor& editor) {
            editor.txtMask->setText(u"*.bak"_s);
            editor.cmbAction->setCurrentIndex(byteOf(actions::Delete));
            editor.cmdCancel->click();
        });
        QTest::mouseClick(list.cmdRulesNew, Qt::LeftButton);
        QVERIFY(dropped->seen);
        QCOMPARE(window.state().rules.size(), std::size_t(4));
    });
    // The new rule is tried first by the next plan.
    QCOMPARE(plannedAction(window, u"disk.iso"_s), actions::Delete);
    QCOMPARE(savedMasks(f), (QStringList{u"*.iso"_s, u"*.tmp"_s, u"*.odt"_s, u"-"_s}));
}

// Cancel leaves the same rule object, checked by its address, and the same row text. OK edits rule
// 1 in place: the editor showed its *.odt mask, the new mask and Recycle are stored, and the
// folder it had for the move is dropped. The row shows the new action and stays selected.
void TfrmRulesTest::edit_okReplacesTheRule_cancelKeepsIt() {
    WindowFixture f;
    threeRules(f);
    TfrmMain& window = f.startShown();
    withRuleList(window, [&](TfrmRules& list) {
        selectRow(list, 1);
        const rule* before = window.state().rules[1].get();
        const QString rowBefore = list.lsvRules->topLevelItem(1)->text(0);
        // Cancel: the rule and its row stay exactly as they were.
        auto cancelled = answerEditor([](TfrmRuleEditor& editor) {
            editor.txtMask->setText(u"*.doc"_s);
            editor.cmdCancel->click();
        });
        QTest::mouseClick(list.cmdRulesEdit, Qt::LeftButton);
        QVERIFY(cancelled->seen);
        QCOMPARE(window.state().rules[1].get(), before);
        QCOMPARE(masks(window.state()), (QStringList{u"*.tmp"_s, u"*.odt"_s, u"-"_s}));
        QCOMPARE(list.lsvRules->topLevelItem(1)->text(0), rowBefore);

        QString shownMask;
        auto changed = answerEditor([&](TfrmRuleEditor& editor) {
            shownMask = editor.txtMask->text();
            editor.txtMask->setText(u"*.ods"_s);
            editor.cmbAction->setCurrentIndex(byteOf(actions::Recycle));
            editor.cmdOK->click();
        });
        QTest::mouseClick(list.cmdRulesEdit, Qt::LeftButton);
        QVERIFY(changed->seen);
        QCOMPARE(shownMask, u"*.odt"_s);
        QCOMPARE(masks(window.state()), (QStringList{u"*.tmp"_s, u"*.ods"_s, u"-"_s}));
        QCOMPARE(window.state().rules[1]->action, actions::Recycle);
        QCOMPARE(window.state().rules[1]->folder, QString());
        QCOMPARE(list.lsvRules->topLevelItem(1)->text(1), u"Move to Recycle Bin"_s);
        QCOMPARE(selectedRow(list), 1);
    });
    QCOMPARE(savedMasks(f), (QStringList{u"*.tmp"_s, u"*.ods"_s, u"-"_s}));
}

// A double click on row 1 opens the editor on that rule, and the editor shows its mask, *.odt.
void TfrmRulesTest::doubleClick_editsTheRule() {
    WindowFixture f;
    threeRules(f);
    TfrmMain& window = f.startShown();
    withRuleList(window, [&](TfrmRules& list) {
        QString shownMask;
        auto editor = answerEditor([&](TfrmRuleEditor& opened) {
            shownMask = opened.txtMask->text();
            opened.cmdCancel->click();
        });
        // A double click begins with a click, as the window system delivers it.
        const QPoint row = list.lsvRules->visualItemRect(list.lsvRules->topLevelItem(1)).center();
        QTest::mouseClick(list.lsvRules->viewport(), Qt::LeftButton, {}, row);
        QTest::mouseDClick(list.lsvRules->viewport(), Qt::LeftButton, {}, row);
        QVERIFY(editor->seen);
        QCOMPARE(shownMask, u"*.odt"_s);
    });
}

// Remove asks first. Answered no, the rule stays and row 1 stays selected. Answered yes, it goes
// after a second question, the rows below move up and row 0 is selected. The saved file has the
// two remaining rules.
void TfrmRulesTest::remove_asksFirst() {
    WindowFixture f;
    threeRules(f);
    TfrmMain& window = f.startShown();
    withRuleList(window, [&](TfrmRules& list) {
        selectRow(list, 1);
        f.prompts.answers = {false};
        QTest::mouseClick(list.cmdRulesRemove, Qt::LeftButton);
        QCOMPARE(f.prompts.questions, QStringList{u"Do you want to delete this rule?"_s});
        QCOMPARE(masks(window.state()), (QStringList{u"*.tmp"_s, u"*.odt"_s, u"-"_s}));
        QCOMPARE(selectedRow(list), 1);

        f.prompts.answers = {true};
        QTest::mouseClick(list.cmdRulesRemove, Qt::LeftButton);
        QCOMPARE(f.prompts.questions.size(), 2);
        QCOMPARE(masks(window.state()), (QStringList{u"*.tmp"_s, u"-"_s}));
        QCOMPARE(rowTexts(list.lsvRules, 1), (QStringList{u"Delete"_s, u"Archive"_s}));
        QCOMPARE(selectedRow(list), 0);
    });
    QCOMPARE(savedMasks(f), (QStringList{u"*.tmp"_s, u"-"_s}));
}

// The test selects no row itself and relies on the list opening with its first row selected.
// Removing the only rule leaves no rows and no selection. With no rules, the next plan leaves
// a.txt where it is, and the saved file has no rule element.
void TfrmRulesTest::removeTheLastRule_leavesAnEmptyListAndPlansLeave() {
    WindowFixture f;
    f.configure([](global& state) {
        state.rules.clear();
        state.newRule().action = actions::Archive;
    });
    f.put(u"a.txt"_s);
    TfrmMain& window = f.startShown();
    QCOMPARE(plannedAction(window, u"a.txt"_s), actions::Archive);
    withRuleList(window, [&](TfrmRules& list) {
        QTest::mouseClick(list.cmdRulesRemove, Qt::LeftButton);
        QCOMPARE(list.lsvRules->topLevelItemCount(), 0);
        QCOMPARE(selectedRow(list), -1);
    });
    QVERIFY(window.state().rules.empty());
    QCOMPARE(plannedAction(window, u"a.txt"_s), actions::Leave);
    QFile saved(f.configPath());
    QVERIFY(saved.open(QIODevice::ReadOnly));
    QVERIFY(!saved.readAll().contains("<RULE"));
}

// The columns are the row selected, Up (true) or Down (false), the mask order expected after the
// move, and the row selected afterwards. Moving the first row up or the last row down changes
// nothing.
void TfrmRulesTest::move_data() {
    QTest::addColumn<int>("row");
    QTest::addColumn<bool>("up");
    QTest::addColumn<QStringList>("order");
    QTest::addColumn<int>("selectedAfter");
    QTest::newRow("second up") << 1 << true << QStringList{u"*.odt"_s, u"*.tmp"_s, u"-"_s} << 0;
    QTest::newRow("second down") << 1 << false << QStringList{u"*.tmp"_s, u"-"_s, u"*.odt"_s} << 2;
    QTest::newRow("first up: nothing")
        << 0 << true << QStringList{u"*.tmp"_s, u"*.odt"_s, u"-"_s} << 0;
    QTest::newRow("last down: nothing")
        << 2 << false << QStringList{u"*.tmp"_s, u"*.odt"_s, u"-"_s} << 2;
}

// The selection follows the moved rule. Its row text contains its mask, except for the rule
// without conditions, whose row reads "All items" and whose mask entry is "-". The saved file
// holds the same order after closing.
void TfrmRulesTest::move() {
    QFETCH(int, row);
    QFETCH(bool, up);
    QFETCH(QStringList, order);
    QFETCH(int, selectedAfter);
    WindowFixture f;
    threeRules(f);
    TfrmMain& window = f.startShown();
    withRuleList(window, [&](TfrmRules& list) {
        selectRow(list, row);
        QTest::mouseClick(up ? list.cmdRulesUp : list.cmdRulesDown, Qt::LeftButton);
        QCOMPARE(masks(window.state()), order);
        QCOMPARE(selectedRow(list), selectedAfter);
        QVERIFY(rowTexts(list.lsvRules, 0)[selectedAfter].contains(order[selectedAfter]) ||
                order[selectedAfter] == u"-"_s);
    });
    QCOMPARE(savedMasks(f), order);
}

// With nothing selected, Edit, Remove, Up, Down and the double-click handler open no dialog,
// because the list is still the active modal widget after each of them. They ask no question and
// leave the order as it was.
void TfrmRulesTest::noSelection_commandsDoNothing() {
    WindowFixture f;
    threeRules(f);
    TfrmMain& window = f.startShown();
    withRuleList(window, [&](TfrmRules& list) {
        list.lsvRules->clearSelection();
        for (QPushButton* command :
             {list.cmdRulesEdit, list.cmdRulesRemove, list.cmdRulesUp, list.cmdRulesDown}) {
            QTest::mouseClick(command, Qt::LeftButton);
            QCOMPARE(QApplication::activeModalWidget(), &list);
        }
        // The handler is called directly, since a real double click on a row would first select
        // it.
        list.lsvRulesDblClick();
        QCOMPARE(QApplication::activeModalWidget(), &list);
        QCOMPARE(masks(window.state()), (QStringList{u"*.tmp"_s, u"*.odt"_s, u"-"_s}));
        QVERIFY(f.prompts.questions.isEmpty());
    });
}

// 0 is Esc with the list focused, 1 is close(), and 2 is Esc with a button focused.
void TfrmRulesTest::close_savesAndReplans_data() {
    QTest::addColumn<int>("how");
    QTest::newRow("Esc on the list") << 0;
    QTest::newRow("the window's close command") << 1;
    QTest::newRow("Esc on a button") << 2;
}

// Opened and closed at once, however it was closed: the configuration is written and the
// desktop read again.
void TfrmRulesTest::close_savesAndReplans() {
    QFETCH(int, how);
    WindowFixture f;
    threeRules(f);
    TfrmMain& window = f.startShown();
    // The configuration file is removed first, so reading it back afterwards proves that closing
    // wrote it.
    QVERIFY(QFile::remove(f.configPath()));
    // new.tmp appears only after the first plan, so it has an action only if closing planned
    // again. *.tmp makes that action Delete.
    f.put(u"new.tmp"_s);
    // answerModal is used directly rather than withRuleList, because the way of closing varies by
    // row. The list is left unchanged and is still saved.
    auto outcome = answerModal([how](QWidget& dialog) {
        auto& list = *qobject_cast<TfrmRules*>(&dialog);
        switch (how) {
        case 0:
            QTest::keyClick(list.lsvRules, Qt::Key_Escape);
            break;
        case 1:
            list.close();
            break;
        default:
            list.cmdRulesUp->setFocus();
            QTest::keyClick(list.cmdRulesUp, Qt::Key_Escape);
            break;
        }
    });
    optionsTab(window).editRules();
    QVERIFY(outcome->seen);
    QVERIFY(!outcome->leftOpen);
    QCOMPARE(savedMasks(f), (QStringList{u"*.tmp"_s, u"*.odt"_s, u"-"_s}));
    QCOMPARE(plannedAction(window, u"new.tmp"_s), actions::Delete);
    // Neither saving nor planning showed any prompt.
    QVERIFY(f.prompts.everything().isEmpty());
}

// Moving the last rule up and then closing must fail to save. Exactly one message is shown: the
// fixed prefix followed by the reason, and the reason must not be empty.
void TfrmRulesTest::failedSave_isShownAndNothingReplanned() {
    WindowFixture f;
    threeRules(f);
    TfrmMain& window = f.startShown();
    // A folder where the file must go: it cannot be replaced, by root neither.
    QVERIFY(QFile::remove(f.configPath()));
    QVERIFY(QDir().mkpath(f.configPath() + u"/in the way"_s));
    f.put(u"new.tmp"_s);
    withRuleList(window, [&](TfrmRules& list) {
        selectRow(list, 2);
        QTest::mouseClick(list.cmdRulesUp, Qt::LeftButton);
    });
    QCOMPARE(f.prompts.messages.size(), 1);
    QVERIFY2(f.prompts.messages.first().startsWith(u"Error while writing configuration file. "_s),
             qPrintable(f.prompts.messages.first()));
    QVERIFY(f.prompts.messages.first().size() >
            u"Error while writing configuration file. "_s.size());
    // The change stays in memory; the desktop was not read again.
    QCOMPARE(masks(window.state()), (QStringList{u"*.tmp"_s, u"-"_s, u"*.odt"_s}));
    // new.tmp came after the first plan and no new plan ran, so it is not in the plan at all.
    QCOMPARE(plannedAction(window, u"new.tmp"_s), actions::NotChosen);
}

// Each button or item view that can take focus must have an accessible name. The object names of
// those without one are gathered, so a failure lists them all. Move Up's name is its caption
// without the & that marks its shortcut.
void TfrmRulesTest::everyControl_hasAnAccessibleName() {
    WindowFixture f;
    threeRules(f);
    TfrmMain& window = f.startShown();
    withRuleList(window, [&](TfrmRules& list) {
        QStringList unnamed;
        for (QWidget* control : list.findChildren<QWidget*>()) {
            const bool isControl = qobject_cast<QAbstractButton*>(control) != nullptr ||
                                   qobject_cast<QAbstractItemView*>(control) != nullptr;
            // Widgets that are neither buttons nor item views are skipped, as are controls that
            // never take focus.
            if (!isControl || control->focusPolicy() == Qt::NoFocus) {
                continue;
            }
            QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(control);
            if (accessible == nullptr || accessible->text(QAccessible::Name).isEmpty()) {
                unnamed << control->objectName();
            }
        }
        QVERIFY2(unnamed.isEmpty(), qPrintable(unnamed.join(u", "_s)));
        QCOMPARE(list.cmdRulesUp->accessibleName(), u"Move Up"_s);
    });
}

// QTEST_MAIN builds the application object and runs each slot. The moc include supplies the
// Q_OBJECT code for the class defined in this file.
QTEST_MAIN(TfrmRulesTest)
#include "test_tfrmrules.moc"
