/*
 * Tests the rule editor dialog and the mask help window it opens. Most tests go through editWith:
 * answerModal registers a callback that works in the dialog while edit runs its modal loop, and
 * the test then checks what edit returned and what the rule holds. Other tests skip the loop by
 * setting editedRule and calling FormShow, then drive the widgets and call validate directly.
 * ScriptedPrompts records each warning and message the editor shows and hands out the folders the
 * picker returns. describe flattens a rule so that one comparison covers all of it. The action
 * list's index is the action's byte value.
 */
#include "engine/rule.h"
#include "fixedlocations.h"
#include "modal.h"
#include "platform/locations.h"
#include "scriptedprompts.h"
#include "ui/tfrmmaskhelp.h"
#include "ui/tfrmruleeditor.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>

using namespace moravel;
using namespace moravel::testing;
using namespace Qt::Literals::StringLiterals;

namespace {

// Appends a condition through addCondition and sets all four of its fields, so a test builds a
// rule with one call per condition. Fields a condition does not use stay 0 or empty, and describe
// shows them that way.
ruleCondition& add(rule& target, ConditionKind type, const QString& mask = {}, int size = 0,
                   int time = 0) {
    ruleCondition& condition = target.addCondition();
    condition.type = type;
    condition.mask = mask;
    condition.size = size;
    condition.time = time;
    return condition;
}

// The rule's contents as one text, so that "unchanged" compares everything at once.
QString describe(const rule& r) {
    // Action and folder come first, then one type:mask:size:time part per condition in stored
    // order, all joined by '|'. An Archive rule with no folder and one name condition on *.tmp
    // gives "1||0:*.tmp:0:0", where the empty folder leaves two bars side by side.
    QStringList parts{QString::number(byteOf(r.action)), r.folder};
    for (const auto& condition : r.conditions) {
        parts << u"%1:%2:%3:%4"_s.arg(byteOf(condition->type))
                     .arg(condition->mask)
                     .arg(condition->size)
                     .arg(condition->time);
    }
    return parts.join(u'|');
}

// Shows the editor on `target` and lets `answer` work in it while it is open.
bool editWith(TfrmRuleEditor& editor, rule& target,
              const std::function<void(TfrmRuleEditor&)>& answer) {
    // The answer is registered before edit is called, because edit does not return until the
    // dialog closes; the callback is what runs inside that modal loop. If the dialog never showed
    // or stayed open, only a warning is logged and edit's result is still returned, so the
    // caller's own checks decide the test.
    auto outcome = answerModal([&](QWidget&) { answer(editor); });
    const bool confirmed = editor.edit(target);
    if (!outcome->seen || outcome->leftOpen) {
        qWarning("the editor was %s", outcome->seen ? "left open" : "never shown");
    }
    return confirmed;
}

} // namespace

// Each slot is one test case; a slot with a _data partner runs once per row added there and reads
// the columns through QFETCH.
class TfrmRuleEditorTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void window_captionsAndNoCloseButton();
    void newRule_nothingSelectedAndOkAsksForAnAction();
    void formShow_fillsFromTheRule();
    void formShow_offersTheSixActionsEachTime();
    void folderRow_showsOnlyForMoveToFolder();
    void typing_ticksAndUnticksTheRow();
    void validate_data();
    void validate();
    void validateMask_data();
    void validateMask();
    void moveToTheDesktop_isRefused_data();
    void moveToTheDesktop_isRefused();
    void ok_storesConditionsInTheFixedOrder();
    void ok_keepsTheHiddenIsFolderCondition();
    void ok_storesAnEmptyMaskWhenTicked();
    void leaving_keepsTheRuleAsItWas_data();
    void leaving_keepsTheRuleAsItWas();
    void selectFolder_startsOnTheFolderBoxOrHome();
    void helpLink_showsTheMaskHelp();
    void maskHelp_textsAndWaysToClose_data();
    void maskHelp_textsAndWaysToClose();
};

// Checks the fixed look: caption, size, modality, a title bar without close or help buttons, each
// caption text exactly as written (two of them end in a space), OK as the default button and an
// action list that cannot be typed into.
void TfrmRuleEditorTest::window_captionsAndNoCloseButton() {
    ScriptedPrompts prompts;
    TfrmRuleEditor editor(prompts);
    QCOMPARE(editor.windowTitle(), u"Rule Editor"_s);
    QCOMPARE(editor.size(), QSize(667, 341));
    QVERIFY(editor.isModal());
    const Qt::WindowFlags flags = editor.windowFlags();
    QVERIFY(flags.testFlag(Qt::CustomizeWindowHint));
    QVERIFY(!flags.testFlag(Qt::WindowCloseButtonHint));
    QVERIFY(!flags.testFlag(Qt::WindowContextHelpButtonHint));
    QCOMPARE(editor.GroupBox1->title(), u"Conditions"_s);
    QCOMPARE(editor.GroupBox2->title(), u"Action to take"_s);
    QCOMPARE(editor.chkNameLike->text(), u"Name like"_s);
    QCOMPARE(editor.spSkinButtonLabel1->text(), u"Help using file masks"_s);
    QCOMPARE(editor.chkSizeBigger->text(), u"Size bigger than"_s);
    QCOMPARE(editor.Label3->text(), u"MB"_s);
    QCOMPARE(editor.chkLastModified->text(), u"Modified more than "_s);
    QCOMPARE(editor.Label1->text(), u"days ago"_s);
    QCOMPARE(editor.chkLastAccessed->text(), u"Accessed more than "_s);
    QCOMPARE(editor.Label2->text(), u"days ago"_s);
    QCOMPARE(editor.chkIsFolder->text(), u"Is Folder"_s);
    QCOMPARE(editor.cmdSelectFolder->text(), u"Select"_s);
    QCOMPARE(editor.cmdOK->text(), u"OK"_s);
    QVERIFY(editor.cmdOK->isDefault());
    QCOMPARE(editor.cmdCancel->text(), u"Cancel"_s);
    QVERIFY(!editor.cmbAction->isEditable());
}

// A rule with no chosen action opens with no action selected and the folder row hidden. OK then
// shows a warning (in warnings, not messages) and keeps the dialog open. Cancel closes it, so edit
// returns false and the action stays NotChosen. stayedOpen is read before Cancel, because after
// Cancel the window is hidden anyway.
void TfrmRuleEditorTest::newRule_nothingSelectedAndOkAsksForAnAction() {
    ScriptedPrompts prompts;
    TfrmRuleEditor editor(prompts);
    rule fresh;
    add(fresh, conditions::NameMask, u"*.pdf"_s);
    int selected = 0;
    bool folderShown = true;
    bool stayedOpen = false;
    const bool confirmed = editWith(editor, fresh, [&](TfrmRuleEditor& window) {
        selected = window.cmbAction->currentIndex();
        folderShown = window.txtFolder->isVisible() || window.cmdSelectFolder->isVisible();
        QTest::mouseClick(window.cmdOK, Qt::LeftButton);
        stayedOpen = window.isVisible();
        window.cmdCancel->click();
    });
    QVERIFY(!confirmed);
    QCOMPARE(selected, -1);
    QVERIFY(!folderShown);
    QVERIFY(stayedOpen);
    QCOMPARE(prompts.warnings, QStringList{u"Please select an action"_s});
    QCOMPARE(fresh.action, actions::NotChosen);
}

// FormShow is called on its own, without the modal loop, so the fields can be read straight after
// it fills them. The conditions are added in an order unlike the rows on screen, and each still
// lands in its own row. The modified row, which has no condition, stays unticked and empty.
void TfrmRuleEditorTest::formShow_fillsFromTheRule() {
    ScriptedPrompts prompts;
    TfrmRuleEditor editor(prompts);
    rule shown;
    shown.action = actions::MoveToFolder;
    shown.folder = u"/srv/Moved"_s;
    add(shown, conditions::AccessedBefore, {}, 0, 30);
    add(shown, conditions::SizeAbove, {}, 250);
    add(shown, conditions::NameMask, u"Budget*"_s);
    editor.editedRule = &shown;
    editor.FormShow();
    QVERIFY(editor.chkNameLike->isChecked());
    QCOMPARE(editor.txtMask->text(), u"Budget*"_s);
    QVERIFY(editor.chkSizeBigger->isChecked());
    QCOMPARE(editor.txtSize->text(), u"250"_s);
    QVERIFY(!editor.chkLastModified->isChecked());
    QVERIFY(editor.txtDaysMod->text().isEmpty());
    QVERIFY(editor.chkLastAccessed->isChecked());
    QCOMPARE(editor.txtDaysAccesed->text(), u"30"_s);
    QVERIFY(!editor.chkIsFolder->isChecked());
    QCOMPARE(editor.cmbAction->currentIndex(), int(actions::MoveToFolder));
    QCOMPARE(editor.txtFolder->text(), u"/srv/Moved"_s);
    QVERIFY(!editor.txtFolder->isHidden());
    QVERIFY(!editor.cmdSelectFolder->isHidden());

    // Shown again on another rule, nothing of the first stays.
    rule other;
    other.action = actions::Delete;
    editor.editedRule = &other;
    editor.FormShow();
    QVERIFY(!editor.chkNameLike->isChecked());
    QVERIFY(editor.txtMask->text().isEmpty());
    QVERIFY(!editor.chkSizeBigger->isChecked());
    QVERIFY(editor.txtFolder->text().isEmpty());
    QVERIFY(editor.txtFolder->isHidden());
}

// Each opening shows the same six actions, in the order in which an item's index is that action's
// byte value.
void TfrmRuleEditorTest::formShow_offersTheSixActionsEachTime() {
    ScriptedPrompts prompts;
    TfrmRuleEditor editor(prompts);
    rule shown;
    // The editor is opened three times in a row and must hold the same six items after each, so
    // filling the list on show must not add to what is already there.
    for (int time = 0; time < 3; ++time) {
        editWith(editor, shown, [](TfrmRuleEditor& window) { window.cmdCancel->click(); });
        QStringList items;
        for (int i = 0; i < editor.cmbAction->count(); ++i) {
            items << editor.cmbAction->itemText(i);
        }
        QCOMPARE(items,
                 (QStringList{u"Leave on Desktop"_s, u"Archive"_s, u"Move to Folder"_s,
                              u"Move to Recycle Bin"_s, u"Delete"_s, u"? Ask what to do"_s}));
    }
}

// The folder box and its Select button follow the chosen action: they are shown for MoveToFolder
// and hidden for the others. OK with Recycle chosen stores that action and drops the folder left
// over from before, so a folder is kept only with MoveToFolder.
void TfrmRuleEditorTest::folderRow_showsOnlyForMoveToFolder() {
    ScriptedPrompts prompts;
    TfrmRuleEditor editor(prompts);
    rule edited;
    edited.action = actions::Archive;
    edited.folder = u"/left/over"_s;
    const bool confirmed = editWith(editor, edited, [](TfrmRuleEditor& window) {
        QVERIFY(!window.txtFolder->isVisible());
        window.cmbAction->setCurrentIndex(byteOf(actions::MoveToFolder));
        QVERIFY(window.txtFolder->isVisible());
        QVERIFY(window.cmdSelectFolder->isVisible());
        window.cmbAction->setCurrentIndex(byteOf(actions::Recycle));
        QVERIFY(!window.txtFolder->isVisible());
        QVERIFY(!window.cmdSelectFolder->isVisible());
        window.cmdOK->click();
    });
    QVERIFY(confirmed);
    QCOMPARE(edited.action, actions::Recycle);
    QVERIFY(edited.folder.isEmpty());
}

// The editor is shown for real, and the test waits until it is exposed, so that key clicks reach
// the line edits. For each of the four rows, typing "12" ticks its box. One Backspace leaves "1"
// and keeps the box ticked. The second Backspace empties the line edit and unticks it. reject
// closes the editor afterwards.
void TfrmRuleEditorTest::typing_ticksAndUnticksTheRow() {
    ScriptedPrompts prompts;
    TfrmRuleEditor editor(prompts);
    rule edited;
    editor.editedRule = &edited;
    editor.show();
    QVERIFY(QTest::qWaitForWindowExposed(&editor));
    const QList<QPair<QLineEdit*, QCheckBox*>> rows{
        {editor.txtMask, editor.chkNameLike},
        {editor.txtSize, editor.chkSizeBigger},
        {editor.txtDaysMod, editor.chkLastModified},
        {editor.txtDaysAccesed, editor.chkLastAccessed}};
    for (const auto& [box, check] : rows) {
        QVERIFY(!check->isChecked());
        QTest::keyClicks(box, u"12"_s);
        QVERIFY(check->isChecked());
        QTest::keyClick(box, Qt::Key_Backspace);
        QVERIFY(check->isChecked());
        QTest::keyClick(box, Qt::Key_Backspace);
        QVERIFY(!check->isChecked());
    }
    editor.reject();
}

// Each row sets the action index (1 for Archive, 2 for MoveToFolder, the only one whose folder is
// checked), the three number boxes and the folder box. It expects either no message or exactly the
// one named.
void TfrmRuleEditorTest::validate_data() {
    QTest::addColumn<int>("action");
    QTest::addColumn<QString>("size");
    QTest::addColumn<QString>("modified");
    QTest::addColumn<QString>("accessed");
    QTest::addColumn<QString>("folder");
    QTest::addColumn<QString>("message"); // empty: valid
    const QString none;
    const QString existing = QDir::tempPath();
    // A box with text ticks its row, an empty one leaves it unticked.
    QTest::newRow("all good") << 1 << u"250"_s << u"3"_s << u"$1F"_s << none << none;
    // "4.5" is refused for size before the bad modified box is looked at, so the single message
    // names the first failure only.
    QTest::newRow("size not a number")
        << 1 << u"4.5"_s << u"x"_s << none << none << u"Size must be an integer"_s;
    QTest::newRow("modified days not a number")
        << 1 << u"1"_s << u"12abc"_s << u"x"_s << none << u"Days must be an integer"_s;
    QTest::newRow("accessed days not a number")
        << 1 << none << none << u"ten"_s << none << u"Days must be an integer"_s;
    // Zero is accepted in all three boxes. 2147483647, the largest int, is accepted in the two
    // boxes it is tried in.
    QTest::newRow("zero passes") << 1 << u"0"_s << u"0"_s << u"0"_s << none << none;
    QTest::newRow("largest passes")
        << 1 << u"2147483647"_s << u"2147483647"_s << none << none << none;
    // A negative number would make the condition hold for every item.
    QTest::newRow("size negative")
        << 1 << u"-1"_s << none << none << none << u"Size must not be negative"_s;
    QTest::newRow("modified days negative")
        << 1 << none << u"-3"_s << none << none << u"Days must not be negative"_s;
    // A number past the int range on the low side is still reported as negative, not as something
    // other than an integer.
    QTest::newRow("accessed days far below")
        << 1 << none << none << u"-99999999999"_s << none << u"Days must not be negative"_s;
    // An integer that is only too large is told its limit, not that it is no integer.
    QTest::newRow("size too large")
        << 1 << u"99999999999999"_s << none << none << none << u"Size must be at most 2147483647"_s;
    QTest::newRow("modified days too large")
        << 1 << none << u"99999999999"_s << none << none << u"Days must be at most 2147483647"_s;
    // "$80000000" is read as hexadecimal, like "$1F" in the first row. Its value, 2147483648, is
    // one past the largest int, so the limit message is shown.
    QTest::newRow("accessed days too large, hexadecimal")
        << 1 << none << none << u"$80000000"_s << none << u"Days must be at most 2147483647"_s;
    // With MoveToFolder, a missing folder, an empty box and a relative path all get the same
    // message. Only an existing full path passes, here the system temp folder.
    QTest::newRow("folder missing")
        << 2 << none << none << none << u"/no/such/folder"_s << u"Selected folder does not exist"_s;
    QTest::newRow("folder empty") << 2 << none << none << none << none
                                  << u"Selected folder does not exist"_s;
    QTest::newRow("folder not a full path")
        << 2 << none << none << none << u"Documents"_s << u"Selected folder does not exist"_s;
    QTest::newRow("folder exists") << 2 << none << none << none << existing << none;
    // Size, accessed days and folder are all bad here, yet only the size message is shown.
    QTest::newRow("the first failure only")
        << 2 << u"big"_s << none << u"old"_s << u"/no/such"_s << u"Size must be an integer"_s;
}

// validate is called directly on a filled form. It returns true when nothing is wrong and shows
// its complaint as a message, never as a warning. Setting a box's text ticks its row, and that is
// what makes these rows get checked.
void TfrmRuleEditorTest::validate() {
    QFETCH(int, action);
    QFETCH(QString, size);
    QFETCH(QString, modified);
    QFETCH(QString, accessed);
    QFETCH(QString, folder);
    QFETCH(QString, message);
    ScriptedPrompts prompts;
    TfrmRuleEditor editor(prompts);
    rule edited;
    editor.editedRule = &edited;
    editor.FormShow();
    editor.cmbAction->setCurrentIndex(action);
    editor.txtSize->setText(size);
    editor.txtDaysMod->setText(modified);
    editor.txtDaysAccesed->setText(accessed);
    editor.txtFolder->setText(folder);
    QCOMPARE(editor.validate(), message.isEmpty());
    QCOMPARE(prompts.messages, message.isEmpty() ? QStringList{} : QStringList{message});
    QVERIFY(prompts.warnings.isEmpty());
}

// The number in each message is a 1-based position. In "a[bc" the set is still open after the
// fourth character, so the position given is 5. In "[]x" and "[-z]" it is 2, the character where
// the set closes empty or the range has no start. An empty mask is valid.
void TfrmRuleEditorTest::validateMask_data() {
    QTest::addColumn<QString>("mask");
    QTest::addColumn<QString>("message"); // empty: valid
    QTest::newRow("good") << u"*.t[a-z]t"_s << QString();
    QTest::newRow("empty") << QString() << QString();
    QTest::newRow("set not closed") << u"a[bc"_s << u"'a[bc' is an invalid mask at (5)"_s;
    QTest::newRow("empty set") << u"[]x"_s << u"'[]x' is an invalid mask at (2)"_s;
    QTest::newRow("range without a start") << u"[-z]"_s << u"'[-z]' is an invalid mask at (2)"_s;
}

// The mask the scan would refuse later is refused at OK, with the scan's own message.
void TfrmRuleEditorTest::validateMask() {
    QFETCH(QString, mask);
    QFETCH(QString, message);
    ScriptedPrompts prompts;
    TfrmRuleEditor editor(prompts);
    rule edited;
    editor.editedRule = &edited;
    editor.FormShow();
    // Delete needs no folder, so only the mask can fail here.
    editor.cmbAction->setCurrentIndex(byteOf(actions::Delete));
    editor.chkNameLike->setChecked(true);
    editor.txtMask->setText(mask);
    // The box is ticked again after the text is set, so the name row is ticked whatever setting
    // the text did to it, the empty mask included.
    editor.chkNameLike->setChecked(true);
    QCOMPARE(editor.validate(), message.isEmpty());
    QCOMPARE(prompts.messages, message.isEmpty() ? QStringList{} : QStringList{message});
}

// Each path is appended to the temporary root. The desktop reached through a link or through ".."
// is refused like the desktop itself, so the check compares resolved paths. A folder inside the
// desktop and a folder beside it are both allowed.
void TfrmRuleEditorTest::moveToTheDesktop_isRefused_data() {
    QTest::addColumn<QString>("folder"); // below the test's folder
    QTest::addColumn<bool>("refused");
    QTest::newRow("the desktop") << u"/Desktop"_s << true;
    QTest::newRow("the desktop through a link") << u"/Link"_s << true;
    QTest::newRow("the desktop through ..") << u"/Desktop/Sub/.."_s << true;
    // A folder on the desktop is a destination like any other.
    QTest::newRow("a folder on the desktop") << u"/Desktop/Sub"_s << false;
    QTest::newRow("another folder") << u"/Elsewhere"_s << false;
}

// A temporary root holds Desktop with a Sub folder, Elsewhere, and Link, a symbolic link to
// Desktop. FixedLocations points the user's desktop at that Desktop folder and is passed to the
// editor as its third argument.
void TfrmRuleEditorTest::moveToTheDesktop_isRefused() {
    QFETCH(QString, folder);
    QFETCH(bool, refused);
    QTemporaryDir root;
    FixedLocations locations;
    locations.userDesktop = root.filePath(u"Desktop"_s);
    QVERIFY(QDir().mkpath(locations.userDesktop + u"/Sub"_s));
    QVERIFY(QDir().mkpath(root.filePath(u"Elsewhere"_s)));
    // QFile::link takes the target first and the new link's path second.
    QVERIFY(QFile::link(locations.userDesktop, root.filePath(u"Link"_s)));
    ScriptedPrompts prompts;
    TfrmRuleEditor editor(prompts, nullptr, &locations);
    rule edited;
    editor.editedRule = &edited;
    editor.FormShow();
    editor.cmbAction->setCurrentIndex(byteOf(actions::MoveToFolder));
    editor.txtFolder->setText(root.path() + folder);
    // Every path here exists, so a refusal can only come from the desktop check.
    QCOMPARE(editor.validate(), !refused);
    QCOMPARE(prompts.messages,
             refused ? QStringList{u"Items cannot be moved to the desktop itself: please choose "
                                   u"another folder."_s}
                     : QStringList{});
}

// The rule starts with its accessed condition ahead of its name condition. OK stores name,
// modified, accessed, which is the order of the rows and of the type values 0, 2, 3. Setting the
// size text ticks that row, and unticking it again means the letters are neither validated nor
// stored. Nothing is shown to the user.
void TfrmRuleEditorTest::ok_storesConditionsInTheFixedOrder() {
    ScriptedPrompts prompts;
    TfrmRuleEditor editor(prompts);
    rule edited;
    edited.action = actions::Delete;
    add(edited, conditions::AccessedBefore, {}, 0, 9);
    add(edited, conditions::NameMask, u"*.tmp"_s);
    // Unticked, the letters in the size box do not matter.
    const bool confirmed = editWith(editor, edited, [](TfrmRuleEditor& window) {
        window.txtSize->setText(u"lots"_s);
        window.chkSizeBigger->setChecked(false);
        window.txtDaysMod->setText(u"40"_s);
        window.cmbAction->setCurrentIndex(byteOf(actions::Archive));
        // Return in a line edit presses the dialog's default button, OK.
        QTest::keyClick(window.txtDaysMod, Qt::Key_Return);
    });
    QVERIFY(confirmed);
    QVERIFY(editor.confirmed);
    // The 1 is Archive and the empty folder gives "||". The conditions follow as name (0),
    // modified days 40 (2) and accessed days 9 (3).
    QCOMPARE(describe(edited), u"1||0:*.tmp:0:0|2::0:40|3::0:9"_s);
    QVERIFY(prompts.everything().isEmpty());
}

// The Is Folder row is not visible in the editor, yet a rule that has an IsFolder condition keeps
// it through OK. In the stored result the size condition (type 1) comes before IsFolder (type 4),
// again ordered by type and not by the rule's original order.
void TfrmRuleEditorTest::ok_keepsTheHiddenIsFolderCondition() {
    ScriptedPrompts prompts;
    TfrmRuleEditor editor(prompts);
    rule edited;
    edited.action = actions::Archive;
    add(edited, conditions::IsFolder);
    add(edited, conditions::SizeAbove, {}, 100);
    bool folderRowShown = true;
    const bool confirmed = editWith(editor, edited, [&](TfrmRuleEditor& window) {
        folderRowShown = window.chkIsFolder->isVisibleTo(&window);
        window.cmdOK->click();
    });
    QVERIFY(confirmed);
    QVERIFY(!folderRowShown);
    QCOMPARE(describe(edited), u"1||1::100:0|4::0:0"_s);
}

// Ticking the name row without typing stores a name condition with an empty mask, and validation
// accepts it. The folder is the system temp folder, which exists, so MoveToFolder passes. The
// result is action 2, that folder, and one type 0 condition with nothing else set.
void TfrmRuleEditorTest::ok_storesAnEmptyMaskWhenTicked() {
    ScriptedPrompts prompts;
    TfrmRuleEditor editor(prompts);
    rule edited;
    const QString folder = QDir::tempPath();
    const bool confirmed = editWith(editor, edited, [&](TfrmRuleEditor& window) {
        window.chkNameLike->setChecked(true);
        window.cmbAction->setCurrentIndex(byteOf(actions::MoveToFolder));
        window.txtFolder->setText(folder);
        window.cmdOK->click();
    });
    QVERIFY(confirmed);
    QCOMPARE(describe(edited), u"2|"_s + folder + u"|0::0:0"_s);
}

// The three ways to leave the editor without OK.
void TfrmRuleEditorTest::leaving_keepsTheRuleAsItWas_data() {
    QTest::addColumn<QString>("how");
    QTest::newRow("Cancel") << u"cancel"_s;
    QTest::newRow("Esc") << u"escape"_s;
    QTest::newRow("closed by the window manager") << u"close"_s;
}

// Three fields are changed before leaving. Whichever way is used, edit returns false, the editor
// is hidden and the whole rule, compared through describe, is as before.
void TfrmRuleEditorTest::leaving_keepsTheRuleAsItWas() {
    QFETCH(QString, how);
    ScriptedPrompts prompts;
    TfrmRuleEditor editor(prompts);
    rule edited;
    edited.action = actions::MoveToFolder;
    edited.folder = u"/srv/Kept"_s;
    add(edited, conditions::ModifiedBefore, {}, 0, 5);
    const QString before = describe(edited);
    const bool confirmed = editWith(editor, edited, [&](TfrmRuleEditor& window) {
        window.txtDaysMod->setText(u"77"_s);
        window.txtMask->setText(u"*.x"_s);
        window.cmbAction->setCurrentIndex(byteOf(actions::Delete));
        if (how == u"cancel"_s) {
            QTest::mouseClick(window.cmdCancel, Qt::LeftButton);
        } else if (how == u"escape"_s) {
            // Esc typed in a line edit reaches the dialog, which rejects on Esc.
            QTest::keyClick(window.txtMask, Qt::Key_Escape);
        } else {
            // close() sends the window a close event of the same kind the window manager sends.
            window.close();
        }
    });
    QVERIFY(!confirmed);
    QVERIFY(!editor.isVisible());
    QCOMPARE(describe(edited), before);
}

// The picker starts at the folder in the box when that folder exists, and at the home folder
// otherwise; pickerStarts records each start. The first pick goes into the box. The second click
// gets no scripted answer, counts as cancelled and leaves the box as it was.
void TfrmRuleEditorTest::selectFolder_startsOnTheFolderBoxOrHome() {
    QTemporaryDir dir;
    ScriptedPrompts prompts;
    // Only one answer is scripted, so the second pick is cancelled.
    prompts.pickedFolders << dir.path() + u"/first"_s;
    TfrmRuleEditor editor(prompts);
    rule edited;
    edited.action = actions::MoveToFolder;
    editor.editedRule = &edited;
    editor.FormShow();

    editor.txtFolder->setText(u"/no/such/folder"_s);
    editor.cmdSelectFolder->click();
    QCOMPARE(editor.txtFolder->text(), dir.path() + u"/first"_s);

    editor.txtFolder->setText(dir.path());
    editor.cmdSelectFolder->click(); // cancelled: the script has no more answers
    QCOMPARE(editor.txtFolder->text(), dir.path());
    QCOMPARE(prompts.pickerStarts, (QStringList{QDir::homePath(), dir.path()}));
}

// The help label opens the mask help as a modal window. The answer reads its caption and closes it
// with its Close button, so the click returns and the outcome shows the window opened and closed.
void TfrmRuleEditorTest::helpLink_showsTheMaskHelp() {
    ScriptedPrompts prompts;
    TfrmRuleEditor editor(prompts);
    QString caption;
    auto outcome = answerModal([&](QWidget& window) {
        caption = window.windowTitle();
        qobject_cast<TfrmMaskHelp*>(&window)->Button1->click();
    });
    QTest::mouseClick(editor.spSkinButtonLabel1, Qt::LeftButton);
    QVERIFY(outcome->seen);
    QVERIFY(!outcome->leftOpen);
    QCOMPARE(caption, u"Learn to use masks"_s);
}

// 0 means clicking Close; any other value is a key pressed in the open window.
void TfrmRuleEditorTest::maskHelp_textsAndWaysToClose_data() {
    QTest::addColumn<int>("key"); // 0: the button
    QTest::newRow("Close") << 0;
    QTest::newRow("Enter") << int(Qt::Key_Return);
    QTest::newRow("Esc") << int(Qt::Key_Escape);
}

// The help texts are compared exactly as they stand, spacing included. exec blocks until the
// window closes, so the answer is registered first. A key goes to the focused widget, or to the
// window itself when nothing has focus.
void TfrmRuleEditorTest::maskHelp_textsAndWaysToClose() {
    QFETCH(int, key);
    TfrmMaskHelp help;
    QCOMPARE(help.windowTitle(), u"Learn to use masks"_s);
    QCOMPARE(help.size(), QSize(413, 285));
    QVERIFY(!help.windowFlags().testFlag(Qt::WindowCloseButtonHint));
    QCOMPARE(help.Label1->text(), u"File masks let you  select files of certain types easily"_s);
    QCOMPARE(help.Label2->text(),
             u"Using * and text you can select any type of file, like this:"_s);
    QCOMPARE(help.Label3->text(), u"The mask \"*.doc\" selects all the files than end with the "
                                  u".DOC extension, for example: letter.doc, cv.doc, etc."_s);
    QCOMPARE(help.Label4->text(),
             u"The mask \"Budget*\" selects any file that starts with \"Budget\", for example: "
             u"\"Budget01.xls\", \"Budget_2009.doc\", etc."_s);
    QCOMPARE(help.Label5->text(),
             u"The mask \"*mary*\" selects any file that has \"Mary\" in its name, for example:  "
             u"\"Letter_Mary.doc\", \"Expensesmary.xls\" etc."_s);
    QCOMPARE(help.Button1->text(), u"Close"_s);
    auto outcome = answerModal([&](QWidget& window) {
        if (key == 0) {
            QTest::mouseClick(help.Button1, Qt::LeftButton);
        } else {
            QWidget* focus = QApplication::focusWidget();
            QTest::keyClick(focus != nullptr ? focus : &window, Qt::Key(key));
        }
    });
    help.exec();
    QVERIFY(outcome->seen);
    QVERIFY(!outcome->leftOpen);
}

// QTEST_MAIN builds the application object that the widgets need and runs each slot. The moc
// include supplies the Q_OBJECT code for a class defined in a .cpp file.
QTEST_MAIN(TfrmRuleEditorTest)
#include "test_tfrmruleeditor.moc"
