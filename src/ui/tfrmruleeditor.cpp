/*
 * Builds the modal editor for one rule and moves that rule into and out of its controls. Each
 * showing clears every control and refills the action list. It then copies the folder, the
 * conditions and the action of editedRule into the controls. OK runs validate, which stops at the
 * first problem after telling the user, then sto, which rebuilds the rule from the ticked rows,
 * sets confirmed and accepts. Any other way out goes through reject and writes nothing. edit sets
 * editedRule and resets confirmed before exec, so FormShow finds the rule in place.
 */
#include "ui/tfrmruleeditor.h"

#include "engine/actionkind.h"
#include "engine/maskmatcher.h"
#include "engine/rule.h"
#include "platform/folderchecks.h"
#include "platform/prompts.h"
#include "platform/validateinteger.h"
#include "ui/placement.h"
#include "ui/texts.h"
#include "ui/tfrmmaskhelp.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

namespace moravel {

namespace {

// A folder the user can mean: a full path that names an existing folder. A relative text would
// name a folder wherever the program happens to run.
bool isExistingFolder(const QString& text) {
    // Empty text fails before the other tests. An absolute path that names a file rather than a
    // folder also fails.
    return !text.isEmpty() && QDir::isAbsolutePath(text) && QFileInfo(text).isDir();
}

// Ticks the row's check box while its box holds text, as the user types.
void tickWhileFilled(QLineEdit* box, QCheckBox* check) {
    // The check box is the connection's context object, so the link ends when the box is
    // destroyed. Emptying a text box unticks its row, which then counts as no condition in
    // validate or sto. chkIsFolder has no text box and is never linked.
    QObject::connect(box, &QLineEdit::textChanged, check,
                     [check](const QString& text) { check->setChecked(!text.isEmpty()); });
}

} // namespace

// The title bar is built without system buttons. m_locations may be null, and then validate skips
// the Move-to-folder location check.
TfrmRuleEditor::TfrmRuleEditor(Prompts& prompts, QWidget* parent, const Locations* locations)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint),
      m_prompts(prompts), m_locations(locations) {
    setWindowTitle(texts::ruleEditorCaption());
    setModal(true);
    resize(667, 341);

    GroupBox1 = new QGroupBox(texts::conditionsGroup(), this);
    GroupBox1->setObjectName(QStringLiteral("GroupBox1"));
    auto* conditionsGrid = new QGridLayout(GroupBox1);
    // Column 3 holds no widget; stretching it keeps columns 0 to 2 at their natural widths and
    // sends the spare width to the right.
    conditionsGrid->setColumnStretch(3, 1);
    int row = 0;
    // Lays out one condition row: the check box in column 0, the text box in column 1 and the
    // optional trailing widget in column 2. `row` is captured by reference, so successive calls
    // stack downward from row 0.
    const auto addRow = [&](QCheckBox*& check, const QString& checkName, const QString& caption,
                            QLineEdit*& box, const QString& boxName, QWidget* after) {
        check = new QCheckBox(caption, GroupBox1);
        check->setObjectName(checkName);
        check->setAccessibleName(caption.trimmed());
        box = new QLineEdit(GroupBox1);
        box->setObjectName(boxName);
        box->setAccessibleName(caption.trimmed());
        box->setMinimumWidth(121);
        conditionsGrid->addWidget(check, row, 0);
        conditionsGrid->addWidget(box, row, 1);
        if (after != nullptr) {
            conditionsGrid->addWidget(after, row, 2);
        }
        ++row;
    };

    // A flat tool button drawn as a link: underlined, in the palette's link colour for button
    // text, with a hand cursor; clicking it opens the mask help.
    spSkinButtonLabel1 = new QToolButton(GroupBox1);
    spSkinButtonLabel1->setObjectName(QStringLiteral("spSkinButtonLabel1"));
    spSkinButtonLabel1->setText(texts::maskHelpLink());
    spSkinButtonLabel1->setAccessibleName(texts::maskHelpLink());
    spSkinButtonLabel1->setAutoRaise(true);
    spSkinButtonLabel1->setCursor(Qt::PointingHandCursor);
    QFont linkFont = spSkinButtonLabel1->font();
    linkFont.setUnderline(true);
    spSkinButtonLabel1->setFont(linkFont);
    QPalette linkPalette = spSkinButtonLabel1->palette();
    linkPalette.setColor(QPalette::ButtonText, linkPalette.color(QPalette::Link));
    spSkinButtonLabel1->setPalette(linkPalette);
    connect(spSkinButtonLabel1, &QToolButton::clicked, this,
            &TfrmRuleEditor::spSkinButtonLabel1Click);
    addRow(chkNameLike, QStringLiteral("chkNameLike"), texts::nameLikeCheck(), txtMask,
           QStringLiteral("txtMask"), spSkinButtonLabel1);

    // Each number row carries a unit label in column 2 after its box.
    Label3 = new QLabel(texts::megabytesLabel(), GroupBox1);
    Label3->setObjectName(QStringLiteral("Label3"));
    addRow(chkSizeBigger, QStringLiteral("chkSizeBigger"), texts::sizeBiggerCheck(), txtSize,
           QStringLiteral("txtSize"), Label3);

    Label1 = new QLabel(texts::daysAgoLabel(), GroupBox1);
    Label1->setObjectName(QStringLiteral("Label1"));
    addRow(chkLastModified, QStringLiteral("chkLastModified"), texts::modifiedMoreCheck(),
           txtDaysMod, QStringLiteral("txtDaysMod"), Label1);

    Label2 = new QLabel(texts::daysAgoLabel(), GroupBox1);
    Label2->setObjectName(QStringLiteral("Label2"));
    addRow(chkLastAccessed, QStringLiteral("chkLastAccessed"), texts::accessedMoreCheck(),
           txtDaysAccesed, QStringLiteral("txtDaysAccesed"), Label2);

    // chkIsFolder sits on a panel outside the grid, so it takes no row, yet clearAll,
    // rtrConditions and sto still read and write it.
    Panel5 = new QWidget(GroupBox1);
    Panel5->setObjectName(QStringLiteral("Panel5"));
    chkIsFolder = new QCheckBox(texts::isFolderCheck(), Panel5);
    chkIsFolder->setObjectName(QStringLiteral("chkIsFolder"));
    chkIsFolder->setAccessibleName(texts::isFolderCheck());
    Panel5->hide();
    // The stretch goes to the row after the last condition, so the four rows stay packed at the
    // top of the group box.
    conditionsGrid->setRowStretch(row, 1);

    tickWhileFilled(txtMask, chkNameLike);
    tickWhileFilled(txtSize, chkSizeBigger);
    tickWhileFilled(txtDaysMod, chkLastModified);
    tickWhileFilled(txtDaysAccesed, chkLastAccessed);

    GroupBox2 = new QGroupBox(texts::actionGroup(), this);
    GroupBox2->setObjectName(QStringLiteral("GroupBox2"));
    auto* actionRow = new QHBoxLayout(GroupBox2);
    cmbAction = new QComboBox(GroupBox2);
    cmbAction->setObjectName(QStringLiteral("cmbAction"));
    cmbAction->setAccessibleName(texts::actionGroup());
    cmbAction->setEditable(false);
    cmbAction->setMinimumWidth(196);
    // Every change of the chosen action shows or hides the folder box and its button.
    connect(cmbAction, &QComboBox::currentIndexChanged, this, &TfrmRuleEditor::chkAction);
    txtFolder = new QLineEdit(GroupBox2);
    txtFolder->setObjectName(QStringLiteral("txtFolder"));
    txtFolder->setAccessibleName(texts::destinationFolderName());
    txtFolder->setMinimumWidth(324);
    cmdSelectFolder = new QPushButton(texts::selectButton(), GroupBox2);
    cmdSelectFolder->setObjectName(QStringLiteral("cmdSelectFolder"));
    cmdSelectFolder->setAccessibleName(texts::selectButton());
    cmdSelectFolder->setAutoDefault(false);
    connect(cmdSelectFolder, &QPushButton::clicked, this, &TfrmRuleEditor::cmdSelectFolderClick);
    actionRow->addWidget(cmbAction);
    actionRow->addWidget(txtFolder, 1);
    actionRow->addWidget(cmdSelectFolder);
    actionRow->addStretch(0);
    // Hidden until Move to folder is chosen; chkAction decides from then on.
    txtFolder->hide();
    cmdSelectFolder->hide();

    cmdOK = new QPushButton(texts::okButton(), this);
    cmdOK->setObjectName(QStringLiteral("cmdOK"));
    cmdOK->setAccessibleName(texts::okButton());
    // OK is the default button, so Enter in a text box presses it; Cancel and Select are not
    // auto-default and never take that role.
    cmdOK->setDefault(true);
    connect(cmdOK, &QPushButton::clicked, this, &TfrmRuleEditor::cmdOKClick);
    cmdCancel = new QPushButton(texts::cancelButton(), this);
    cmdCancel->setObjectName(QStringLiteral("cmdCancel"));
    cmdCancel->setAccessibleName(texts::cancelButton());
    cmdCancel->setAutoDefault(false);
    connect(cmdCancel, &QPushButton::clicked, this, &TfrmRuleEditor::cmdCancelClick);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(cmdOK);
    buttons->addWidget(cmdCancel);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(GroupBox1, 1);
    layout->addWidget(GroupBox2);
    layout->addLayout(buttons);

    // Made once and parented to the editor, so every click on the link reuses the same help
    // window.
    frmMaskHelp = new TfrmMaskHelp(this);
}

// confirmed is reset before exec so an OK from an earlier showing does not carry over; it is read
// only after the modal loop ends.
bool TfrmRuleEditor::edit(rule& target) {
    editedRule = &target;
    confirmed = false;
    exec();
    return confirmed;
}

void TfrmRuleEditor::showEvent(QShowEvent* event) {
    // FormShow runs on every showing, so the controls start from editedRule rather than from
    // whatever the previous showing left.
    FormShow();
    centreOnScreen(*this);
    QDialog::showEvent(event);
}

void TfrmRuleEditor::FormShow() {
    clearAll();
    // Replaced, never added to, so that a list position always equals the action value.
    cmbAction->clear();
    for (const ActionKind action : knownActions) {
        cmbAction->addItem(actionName(action));
    }
    // Adding the first item selects it, so the index is put back to -1. chkAction is called
    // directly because the signal does not fire if the index was already -1.
    cmbAction->setCurrentIndex(-1);
    chkAction();
    // Without a rule the window stays empty with no action chosen.
    if (editedRule == nullptr) {
        return;
    }
    // The folder text is set even when the action is not Move to folder; the box then stays hidden
    // and sto drops the text.
    txtFolder->setText(editedRule->folder);
    rtrConditions();
    // An action the list does not know shows as none chosen, and OK then asks the user to pick
    // one.
    cmbAction->setCurrentIndex(isKnownAction(editedRule->action) ? byteOf(editedRule->action) : -1);
}

void TfrmRuleEditor::clearAll() {
    // Emptying the text boxes also unticks their rows through tickWhileFilled. The explicit
    // unticking that follows also covers chkIsFolder, which has no box.
    for (QLineEdit* box : {txtMask, txtSize, txtDaysMod, txtDaysAccesed, txtFolder}) {
        box->clear();
    }
    for (QCheckBox* check :
         {chkNameLike, chkSizeBigger, chkLastModified, chkLastAccessed, chkIsFolder}) {
        check->setChecked(false);
    }
}

void TfrmRuleEditor::rtrConditions() {
    // A later condition of the same type overwrites the row an earlier one filled.
    for (const auto& condition : editedRule->conditions) {
        switch (condition->type) {
        case conditions::NameMask:
            chkNameLike->setChecked(true);
            txtMask->setText(condition->mask);
            break;
        case conditions::SizeAbove:
            chkSizeBigger->setChecked(true);
            // When unreadNumber holds text, that text is shown in place of the stored number.
            txtSize->setText(condition->unreadNumber.value_or(QString::number(condition->size)));
            break;
        case conditions::ModifiedBefore:
            chkLastModified->setChecked(true);
            txtDaysMod->setText(condition->unreadNumber.value_or(QString::number(condition->time)));
            break;
        case conditions::AccessedBefore:
            chkLastAccessed->setChecked(true);
            txtDaysAccesed->setText(
                condition->unreadNumber.value_or(QString::number(condition->time)));
            break;
        case conditions::IsFolder:
            chkIsFolder->setChecked(true);
            break;
        // A broken condition fills no row, and sto rebuilds the list from the rows only, so a
        // confirmed edit drops it.
        case conditions::Broken:
            break;
        }
    }
}

void TfrmRuleEditor::chkAction() {
    const bool moves = isMoveFolder();
    txtFolder->setVisible(moves);
    cmdSelectFolder->setVisible(moves);
}

bool TfrmRuleEditor::isMoveFolder() const {
    // Compares the list position with the action's byte value, which holds because FormShow adds
    // knownActions in order.
    return cmbAction->currentIndex() == byteOf(actions::MoveToFolder);
}

bool TfrmRuleEditor::validate() {
    // The checks run in a fixed order and return at the first failure, so each press of OK shows
    // at most one message.
    if (cmbAction->currentIndex() < 0) {
        m_prompts.showWarning(texts::selectAnAction());
        return false;
    }
    // What the scan would refuse later is refused here, with the same message.
    if (chkNameLike->isChecked()) {
        try {
            // Called only for its throw: an invalid mask raises InvalidMask, whose text is shown,
            // and the result for the empty name is ignored.
            matchesMask(QString(), txtMask->text());
        } catch (const InvalidMask& invalid) {
            m_prompts.showMessage(invalid.text());
            return false;
        }
    }
    // A number no condition takes would make the rule hold for nothing, or for everything.
    if (chkSizeBigger->isChecked() &&
        !validateCount(txtSize->text(), texts::sizeLabel(), largestConditionNumber, m_prompts)) {
        return false;
    }
    if (chkLastModified->isChecked() &&
        !validateCount(txtDaysMod->text(), texts::daysLabel(), largestConditionNumber, m_prompts)) {
        return false;
    }
    if (chkLastAccessed->isChecked() && !validateCount(txtDaysAccesed->text(), texts::daysLabel(),
                                                       largestConditionNumber, m_prompts)) {
        return false;
    }
    // The folder must be an existing absolute folder before the location check below runs.
    if (isMoveFolder() && !isExistingFolder(txtFolder->text())) {
        m_prompts.showMessage(texts::folderDoesNotExist());
        return false;
    }
    // Skipped when no Locations object was given. A non-empty text from moveToFolderProblem names
    // the problem and blocks OK.
    if (isMoveFolder() && m_locations != nullptr) {
        const QString problem = moveToFolderProblem(txtFolder->text(), *m_locations);
        if (!problem.isEmpty()) {
            m_prompts.showMessage(problem);
            return false;
        }
    }
    return true;
}

void TfrmRuleEditor::sto() {
    rule& target = *editedRule;
    // No entry chosen: no action chosen.
    target.action = knownActionOf(cmbAction->currentIndex()).value_or(actions::NotChosen);
    // Any action other than Move to folder clears the folder, even if the hidden box still holds
    // text.
    target.folder = isMoveFolder() ? txtFolder->text() : QString();
    // The conditions are rebuilt from scratch in the order of the rows below, so earlier
    // conditions and their order are not kept.
    target.conditions.clear();
    const auto addCond = [&target](ConditionKind type) -> ruleCondition& {
        ruleCondition& condition = target.addCondition();
        condition.type = type;
        return condition;
    };
    if (chkNameLike->isChecked()) {
        addCond(conditions::NameMask).mask = txtMask->text();
    }
    if (chkSizeBigger->isChecked()) {
        // A text that parseInteger refuses is stored as 0.
        addCond(conditions::SizeAbove).size = parseInteger(txtSize->text()).value_or(0);
    }
    if (chkLastModified->isChecked()) {
        addCond(conditions::ModifiedBefore).time = parseInteger(txtDaysMod->text()).value_or(0);
    }
    if (chkLastAccessed->isChecked()) {
        addCond(conditions::AccessedBefore).time = parseInteger(txtDaysAccesed->text()).value_or(0);
    }
    if (chkIsFolder->isChecked()) {
        addCond(conditions::IsFolder);
    }
}

void TfrmRuleEditor::cmdOKClick() {
    // A failed check keeps the window open with the user's input intact and leaves editedRule
    // untouched.
    if (!validate()) {
        return;
    }
    sto();
    confirmed = true;
    accept();
}

void TfrmRuleEditor::cmdCancelClick() {
    // Goes through the same reject override as Esc and window closes.
    reject();
}

void TfrmRuleEditor::reject() {
    // Cancel, Esc and a close from the window manager all leave the rule as it was.
    confirmed = false;
    QDialog::reject();
}

void TfrmRuleEditor::cmdSelectFolderClick() {
    // The browser starts at the typed folder when it is an existing absolute folder and at the
    // home folder otherwise. The box changes only when browseForFolder reports a choice, which it
    // leaves in `folder`.
    QString folder = txtFolder->text();
    if (!isExistingFolder(folder)) {
        folder = QDir::homePath();
    }
    if (m_prompts.browseForFolder(folder)) {
        txtFolder->setText(folder);
    }
}

void TfrmRuleEditor::spSkinButtonLabel1Click() {
    // exec blocks until the help window closes, with the editor still open underneath.
    frmMaskHelp->exec();
}

} // namespace moravel
