/*
 * Checks the look and the answers of QtPrompts' message boxes and folder dialog. Each test arms
 * answerModal with a callback that inspects the modal window when it opens and answers it, then
 * calls the prompt and checks outcome's seen and leftOpen flags. lookAt copies a box's caption,
 * text, icon and buttons while it is still open. buttonWithText and click press a button by its
 * text.
 */
#include "modal.h"
#include "ui/qtprompts.h"

#include <QAbstractButton>
#include <QDir>
#include <QFileDialog>
#include <QLabel>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

using namespace moravel;
using namespace moravel::testing;
using namespace Qt::Literals::StringLiterals;

namespace {

// What a message box looked like while it was open.
struct BoxLook {
    QString caption;
    QString text;
    // NoIcon remains when the window is not a message box, since lookAt then returns the defaults.
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    // Button texts keep their "&" mnemonic markers, such as "&Yes".
    QStringList buttons;
    // Empty when the box has no default button.
    QString defaultButton;
};

// Reads a QMessageBox only; any other window yields an empty BoxLook.
BoxLook lookAt(QWidget& window) {
    BoxLook look;
    auto* box = qobject_cast<QMessageBox*>(&window);
    if (box == nullptr) {
        return look;
    }
    look.caption = box->windowTitle();
    look.text = box->text();
    look.icon = box->icon();
    for (QAbstractButton* button : box->buttons()) {
        look.buttons << button->text();
    }
    if (box->defaultButton() != nullptr) {
        look.defaultButton = box->defaultButton()->text();
    }
    return look;
}

// Matches the exact text, "&" included. Returns nullptr when the window is not a message box or no
// button carries that text.
QAbstractButton* buttonWithText(QWidget& window, const QString& text) {
    auto* box = qobject_cast<QMessageBox*>(&window);
    if (box == nullptr) {
        return nullptr;
    }
    for (QAbstractButton* button : box->buttons()) {
        if (button->text() == text) {
            return button;
        }
    }
    return nullptr;
}

// A null button is ignored, which leaves the box unanswered.
void click(QAbstractButton* button) {
    if (button != nullptr) {
        QTest::mouseClick(button, Qt::LeftButton);
    }
}

} // namespace

class QtPromptsTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void plainMessage_hasApplicationTitleNoIconAndOk();
    void plainMessage_followsTheApplicationTitle();
    void warning_hasWarningCaptionIconAndOk();
    void confirm_looksLikeAQuestion();
    void confirm_answers_data();
    void confirm_answers();
    void confirm_escapeGivesNoAnswer();
    void everyBox_showsNamesWithTheirControlsAsQuestionMarks_data();
    void everyBox_showsNamesWithTheirControlsAsQuestionMarks();
    void browseForFolder_opensOnTheGivenFolder();
    void browseForFolder_okGivesTheChosenFolder();
    void browseForFolder_cancelLeavesTheFolder();
};

void QtPromptsTest::plainMessage_hasApplicationTitleNoIconAndOk() {
    QtPrompts prompts;
    BoxLook look;
    // Armed before showMessage so the callback is in place when the box opens; look is captured by
    // reference and read after the call.
    auto outcome = answerModal([&](QWidget& window) {
        look = lookAt(window);
        click(buttonWithText(window, u"OK"_s));
    });
    prompts.showMessage(u"Cleaning finished"_s);
    QVERIFY(outcome->seen);
    QVERIFY(!outcome->leftOpen);
    // The caption when no application title has been set.
    QCOMPARE(look.caption, u"Moravel"_s);
    QCOMPARE(look.text, u"Cleaning finished"_s);
    QCOMPARE(look.icon, QMessageBox::NoIcon);
    QCOMPARE(look.buttons, QStringList{u"OK"_s});
}

void QtPromptsTest::plainMessage_followsTheApplicationTitle() {
    QtPrompts prompts;
    prompts.setApplicationTitle(u"Moravel."_s);
    BoxLook look;
    auto outcome = answerModal([&](QWidget& window) {
        look = lookAt(window);
        // Return activates the default button, the only one in this box.
        QTest::keyClick(&window, Qt::Key_Return);
    });
    prompts.showMessage(u"It is time to clean your desktop."_s);
    QVERIFY(outcome->seen);
    QVERIFY(!outcome->leftOpen);
    // The title is used as given, trailing period included.
    QCOMPARE(look.caption, u"Moravel."_s);
}

void QtPromptsTest::warning_hasWarningCaptionIconAndOk() {
    QtPrompts prompts;
    BoxLook look;
    auto outcome = answerModal([&](QWidget& window) {
        look = lookAt(window);
        click(buttonWithText(window, u"OK"_s));
    });
    prompts.showWarning(u"Please choose what to do with the file: \"a.txt\""_s);
    QVERIFY(outcome->seen);
    QVERIFY(!outcome->leftOpen);
    QCOMPARE(look.caption, u"Warning"_s);
    QCOMPARE(look.text, u"Please choose what to do with the file: \"a.txt\""_s);
    QCOMPARE(look.icon, QMessageBox::Warning);
    QCOMPARE(look.buttons, QStringList{u"OK"_s});
}

void QtPromptsTest::confirm_looksLikeAQuestion() {
    QtPrompts prompts;
    BoxLook look;
    auto outcome = answerModal([&](QWidget& window) {
        look = lookAt(window);
        click(buttonWithText(window, u"&Yes"_s));
    });
    QVERIFY(prompts.confirmYesNo(u"Do you want to delete this rule?"_s));
    QVERIFY(outcome->seen);
    QVERIFY(!outcome->leftOpen);
    QCOMPARE(look.caption, u"Confirm"_s);
    QCOMPARE(look.text, u"Do you want to delete this rule?"_s);
    QCOMPARE(look.icon, QMessageBox::Question);
    // Yes comes before No, and Yes is the default.
    QCOMPARE(look.buttons, (QStringList{u"&Yes"_s, u"&No"_s}));
    QCOMPARE(look.defaultButton, u"&Yes"_s);
}

// Enter picks the default Yes and Alt+N presses No. The close row expects true, the same answer as
// Yes.
void QtPromptsTest::confirm_answers_data() {
    QTest::addColumn<QString>("how");
    QTest::addColumn<bool>("expected");
    QTest::newRow("Yes") << u"yes"_s << true;
    QTest::newRow("No") << u"no"_s << false;
    QTest::newRow("Enter on the default button") << u"enter"_s << true;
    QTest::newRow("Alt+N") << u"alt-n"_s << false;
    QTest::newRow("closed without an answer") << u"close"_s << true;
}

void QtPromptsTest::confirm_answers() {
    QFETCH(QString, how);
    QFETCH(bool, expected);
    QtPrompts prompts;
    auto outcome = answerModal([&](QWidget& window) {
        if (how == u"yes"_s) {
            click(buttonWithText(window, u"&Yes"_s));
        } else if (how == u"no"_s) {
            click(buttonWithText(window, u"&No"_s));
        } else if (how == u"enter"_s) {
            QTest::keyClick(&window, Qt::Key_Return);
        } else if (how == u"alt-n"_s) {
            // Mnemonics work in the active window only.
            if (QTest::qWaitForWindowActive(&window)) {
                // Alt+N reaches the No button through its "&N" mnemonic.
                QTest::keyClick(QApplication::focusWidget(), Qt::Key_N, Qt::AltModifier);
            }
            // A mnemonic presses its button with a short animation.
            QPointer<QWidget> box(&window);
            (void)QTest::qWaitFor([&] { return !box || !box->isVisible(); });
        } else {
            window.close();
        }
    });
    QCOMPARE(prompts.confirmYesNo(u"Do you want to stop the cleaning process?"_s), expected);
    QVERIFY(outcome->seen);
    QVERIFY(!outcome->leftOpen);
}

void QtPromptsTest::confirm_escapeGivesNoAnswer() {
    QtPrompts prompts;
    bool openAfterEscape = false;
    auto outcome = answerModal([&](QWidget& window) {
        // Escape is recorded as leaving the box open. No then closes it, so confirmYesNo must
        // return false.
        QTest::keyClick(&window, Qt::Key_Escape);
        openAfterEscape = window.isVisible();
        click(buttonWithText(window, u"&No"_s));
    });
    QVERIFY(!prompts.confirmYesNo(u"Do you want to delete this rule?"_s));
    QVERIFY(outcome->seen);
    QVERIFY(!outcome->leftOpen);
    QVERIFY(openAfterEscape);
}

void QtPromptsTest::everyBox_showsNamesWithTheirControlsAsQuestionMarks_data() {
    QTest::addColumn<QString>("box");
    QTest::newRow("message") << u"message"_s;
    QTest::newRow("warning") << u"warning"_s;
    QTest::newRow("question") << u"question"_s;
}

// A message quoting names that hold terminal escapes, a carriage return, a direction override
// and markup: each control shows as "?", the message's own line feed and tab stay, and the
// markup shows as the characters it is made of.
void QtPromptsTest::everyBox_showsNamesWithTheirControlsAsQuestionMarks() {
    QFETCH(QString, box);
    const QString text = u"Cannot move \"red\x1b[31m.txt\" and \"t\x1b]0;owned\x07\r.txt\"\n"
                         u"\tnor \"rtl-override-\u202Egnp.exe\" nor \"<b>bold</b>.txt\"."_s;
    const QString shown = u"Cannot move \"red?[31m.txt\" and \"t?]0;owned??.txt\"\n"
                          u"\tnor \"rtl-override-?gnp.exe\" nor \"<b>bold</b>.txt\"."_s;
    QtPrompts prompts;
    BoxLook look;
    QString labelText;
    Qt::TextFormat labelFormat = Qt::AutoText;
    auto outcome = answerModal([&](QWidget& window) {
        look = lookAt(window);
        // QMessageBox names its text label qt_msgbox_label. If the label is absent, both strings
        // stay empty and the comparisons fail.
        if (auto* label = window.findChild<QLabel*>(u"qt_msgbox_label"_s)) {
            labelText = label->text();
            labelFormat = label->textFormat();
        }
        click(buttonWithText(window, box == u"question"_s ? u"&Yes"_s : u"OK"_s));
    });
    if (box == u"message"_s) {
        prompts.showMessage(text);
    } else if (box == u"warning"_s) {
        prompts.showWarning(text);
    } else {
        QVERIFY(prompts.confirmYesNo(text));
    }
    QVERIFY(outcome->seen);
    QCOMPARE(look.text, shown);
    QCOMPARE(labelText, shown);
    // labelFormat starts from AutoText, so only an explicit plain format passes, which keeps "<b>"
    // from rendering as bold.
    QCOMPARE(labelFormat, Qt::PlainText);
}

void QtPromptsTest::browseForFolder_opensOnTheGivenFolder() {
    QTemporaryDir start;
    QVERIFY(start.isValid());
    QtPrompts prompts;
    QString title;
    QString openedOn;
    bool directoriesOnly = false;
    auto outcome = answerModal([&](QWidget& window) {
        // Any other modal window is left as it is.
        auto* dialog = qobject_cast<QFileDialog*>(&window);
        if (dialog == nullptr) {
            return;
        }
        title = dialog->windowTitle();
        openedOn = dialog->directory().absolutePath();
        // Requires both directory mode and the directories-only option.
        directoriesOnly = dialog->fileMode() == QFileDialog::Directory &&
                          dialog->testOption(QFileDialog::ShowDirsOnly);
        // Rejecting closes the dialog with the folder untouched.
        dialog->reject();
    });
    QString folder = start.path();
    prompts.browseForFolder(folder);
    QVERIFY(outcome->seen);
    QVERIFY(!outcome->leftOpen);
    QCOMPARE(title, u"Select directory"_s);
    QCOMPARE(openedOn, start.path());
    QVERIFY(directoriesOnly);
}

void QtPromptsTest::browseForFolder_okGivesTheChosenFolder() {
    QTemporaryDir start;
    QVERIFY(start.isValid());
    const QString chosen = start.filePath(u"Photos"_s);
    QVERIFY(QDir().mkpath(chosen));
    QtPrompts prompts;
    auto outcome = answerModal([&](QWidget& window) {
        if (auto* dialog = qobject_cast<QFileDialog*>(&window)) {
            dialog->setDirectory(chosen);
            static_cast<QDialog*>(dialog)->accept(); // QFileDialog hides it
        }
    });
    // folder is passed by reference. On accept, browseForFolder writes the chosen path into it and
    // returns true.
    QString folder = start.path();
    QVERIFY(prompts.browseForFolder(folder));
    QVERIFY(outcome->seen);
    QVERIFY(!outcome->leftOpen);
    QCOMPARE(folder, chosen);
}

void QtPromptsTest::browseForFolder_cancelLeavesTheFolder() {
    QTemporaryDir start;
    QVERIFY(start.isValid());
    QVERIFY(QDir().mkpath(start.filePath(u"Photos"_s)));
    QtPrompts prompts;
    auto outcome = answerModal([&](QWidget& window) {
        if (auto* dialog = qobject_cast<QFileDialog*>(&window)) {
            // Navigates to Photos and then rejects, so the change must not reach folder.
            dialog->setDirectory(start.filePath(u"Photos"_s));
            dialog->reject();
        }
    });
    QString folder = start.path();
    QVERIFY(!prompts.browseForFolder(folder));
    QVERIFY(outcome->seen);
    QVERIFY(!outcome->leftOpen);
    QCOMPARE(folder, start.path());
}

QTEST_MAIN(QtPromptsTest)
#include "test_qtprompts.moc"
