/*
 * Runs the modal options dialog, which edits the settings held in the shared `global` state and
 * reports problems and folder choices through `Prompts`. The constructor builds the groups of
 * controls and connects the OK, Cancel and folder buttons. Each showing refills the controls from
 * the state through FormShow, so edits left from an earlier cancelled showing are dropped. OK
 * checks the entries with validate, writes them back with sto, applies the start-at-login setting
 * and sets the next reminder before accepting. Every way of closing without OK passes through
 * reject, and `confirmed` records which of the two ways the dialog ended.
 */
#include "ui/tfrmoptions.h"

#include "engine/errorcontrol.h"
#include "platform/folderchecks.h"
#include "platform/prompts.h"
#include "platform/validateinteger.h"
#include "storage/global.h"
#include "ui/placement.h"
#include "ui/texts.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include <limits>

namespace moravel {

namespace {

// Kept as an int so it compares directly with combo box indices; FormShow and sto use it to bound
// the stored reminder option.
constexpr int reminderOptionCount = static_cast<int>(reminderOptions.size());

// A folder the user can mean: a full path that names an existing folder. A relative text would
// name a folder wherever the program happens to run.
bool isExistingFolder(const QString& text) {
    // The empty test comes first, and only an absolute path reaches the disk check: "docs" is
    // refused even when a folder of that name sits in the working directory.
    return !text.isEmpty() && QDir::isAbsolutePath(text) && QFileInfo(text).isDir();
}

// Every group box of the dialog comes from here, so all of them share the minimum height of 57 and
// carry an object name.
QGroupBox* newGroup(const QString& name, const QString& caption, QWidget* parent) {
    auto* group = new QGroupBox(caption, parent);
    group->setObjectName(name);
    group->setMinimumHeight(57);
    return group;
}

// The accessible name drops the mnemonic marker so a screen reader does not speak it. The control
// is returned, so creating, naming and storing it fit in one expression.
template <typename Control>
Control* named(Control* control, const QString& name, const QString& accessibleName) {
    control->setObjectName(name);
    control->setAccessibleName(texts::withoutMnemonic(accessibleName));
    return control;
}

} // namespace

// Every control is created with this dialog or one of its groups as parent, so Qt deletes them
// together with the dialog.
TfrmOptions::TfrmOptions(global& state, Prompts& prompts, QString programPath, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                          Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint),
      m_state(state), m_prompts(prompts), m_programPath(std::move(programPath)) {
    setObjectName(QStringLiteral("frmOptions"));
    setWindowTitle(texts::optionsCaption());
    setAccessibleName(texts::optionsCaption());
    setModal(true);

    grpArchiveFolder =
        newGroup(QStringLiteral("grpArchiveFolder"), texts::archiveFolderGroup(), this);
    // The line edit has no label of its own, so it takes the group's caption as its accessible
    // name.
    txtRutaRepositorio = named(new QLineEdit(grpArchiveFolder),
                               QStringLiteral("txtRutaRepositorio"), texts::archiveFolderGroup());
    txtRutaRepositorio->setMinimumWidth(425);
    cmdSelectRutaRepositorio =
        named(new QPushButton(texts::selectArchiveFolderButton(), grpArchiveFolder),
              QStringLiteral("cmdSelectRutaRepositorio"), texts::selectArchiveFolderButton());
    cmdSelectRutaRepositorio->setAutoDefault(false);
    connect(cmdSelectRutaRepositorio, &QPushButton::clicked, this,
            &TfrmOptions::cmdSelectRutaRepositorioClick);
    auto* archiveRow = new QHBoxLayout(grpArchiveFolder);
    archiveRow->addWidget(txtRutaRepositorio, 1);
    archiveRow->addWidget(cmdSelectRutaRepositorio);

    grpDateFolderFormat =
        newGroup(QStringLiteral("grpDateFolderFormat"), texts::dateFolderFormatGroup(), this);
    optYYMMDD = named(new QRadioButton(texts::yyMmDdOption(), grpDateFolderFormat),
                      QStringLiteral("optYYMMDD"), texts::yyMmDdOption());
    optMMDDYY = named(new QRadioButton(texts::mmDdYyOption(), grpDateFolderFormat),
                      QStringLiteral("optMMDDYY"), texts::mmDdYyOption());
    // Only the starting state: FormShow sets one of the two buttons from the stored rule each time
    // the dialog is shown.
    optYYMMDD->setChecked(true);
    auto* formats = new QVBoxLayout(grpDateFolderFormat);
    formats->addWidget(optYYMMDD);
    formats->addWidget(optMMDDYY);

    grpFolders = newGroup(QStringLiteral("grpFolders"), texts::foldersGroup(), this);
    chkFolders = named(new QCheckBox(texts::includeFoldersCheck(), grpFolders),
                       QStringLiteral("chkFolders"), texts::includeFoldersCheck());
    (new QVBoxLayout(grpFolders))->addWidget(chkFolders);

    grpRemind = newGroup(QStringLiteral("grpRemind"), texts::reminderGroup(), this);
    cmbRemindMode =
        named(new QComboBox(grpRemind), QStringLiteral("cmbRemindMode"), texts::reminderGroup());
    // Not editable, so the index is either an entry of reminderOptions or -1 after FormShow found
    // an unknown stored value.
    cmbRemindMode->setEditable(false);
    cmbRemindMode->setMinimumWidth(209);
    chkAutoTidy = named(new QCheckBox(texts::autoTidyCheck(), grpRemind),
                        QStringLiteral("chkAutoTidy"), texts::autoTidyCheck());
    chkAutoTidy->setToolTip(texts::autoTidyHint());
    auto* remindColumn = new QVBoxLayout(grpRemind);
    auto* remindRow = new QHBoxLayout;
    remindRow->addWidget(cmbRemindMode);
    remindRow->addStretch(1);
    remindColumn->addLayout(remindRow);
    remindColumn->addWidget(chkAutoTidy);

    grpStart = newGroup(QStringLiteral("grpStart"), texts::startAutomaticallyGroup(), this);
    chkLaunchWithWindows =
        named(new QCheckBox(texts::launchAtLoginCheck(), grpStart),
              QStringLiteral("chkLaunchWithWindows"), texts::launchAtLoginCheck());
    (new QVBoxLayout(grpStart))->addWidget(chkLaunchWithWindows);
    grpUpdates = newGroup(QStringLiteral("grpUpdates"), texts::updatesGroup(), this);
    chkUpdates = named(new QCheckBox(texts::updatesCheck(), grpUpdates),
                       QStringLiteral("chkUpdates"), texts::updatesCheck());
    (new QVBoxLayout(grpUpdates))->addWidget(chkUpdates);
    auto* startAndUpdates = new QHBoxLayout;
    // The stretch factors split the row between the two groups in the ratio 243 to 292.
    startAndUpdates->addWidget(grpStart, 243);
    startAndUpdates->addWidget(grpUpdates, 292);

    grpLog = newGroup(QStringLiteral("grpLog"), texts::logGroup(), this);
    Label3 = new QLabel(texts::keepLabel(), grpLog);
    Label3->setObjectName(QStringLiteral("Label3"));
    txtMonthLog =
        named(new QLineEdit(grpLog), QStringLiteral("txtMonthLog"), texts::monthsOfLogName());
    txtMonthLog->setFixedWidth(73);
    // The field sits between two labels; the buddy makes the label's mnemonic, if it has one, move
    // focus to the field.
    Label3->setBuddy(txtMonthLog);
    Label4 = new QLabel(texts::monthsOfLogLabel(), grpLog);
    Label4->setObjectName(QStringLiteral("Label4"));
    auto* logRow = new QHBoxLayout(grpLog);
    logRow->addWidget(Label3);
    logRow->addWidget(txtMonthLog);
    logRow->addWidget(Label4);
    logRow->addStretch(1);

    cmdOK =
        named(new QPushButton(texts::okButton(), this), QStringLiteral("cmdOK"), texts::okButton());
    cmdOK->setDefault(true);
    connect(cmdOK, &QPushButton::clicked, this, &TfrmOptions::cmdOKClick);
    cmdCancel = named(new QPushButton(texts::cancelButton(), this), QStringLiteral("cmdCancel"),
                      texts::cancelButton());
    cmdCancel->setAutoDefault(false);
    connect(cmdCancel, &QPushButton::clicked, this, &TfrmOptions::cmdCancelClick);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(cmdOK);
    buttons->addWidget(cmdCancel);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(grpArchiveFolder);
    layout->addWidget(grpDateFolderFormat);
    layout->addWidget(grpFolders);
    layout->addWidget(grpRemind);
    layout->addLayout(startAndUpdates);
    layout->addWidget(grpLog);
    layout->addStretch(1);
    layout->addLayout(buttons);

    // The tab chain starts at the months field, where showEvent puts the focus, and then
    // deliberately departs from the visual top-to-bottom order.
    setTabOrder(txtMonthLog, optYYMMDD);
    setTabOrder(optYYMMDD, optMMDDYY);
    setTabOrder(optMMDDYY, txtRutaRepositorio);
    setTabOrder(txtRutaRepositorio, cmdSelectRutaRepositorio);
    setTabOrder(cmdSelectRutaRepositorio, chkFolders);
    setTabOrder(chkFolders, chkLaunchWithWindows);
    setTabOrder(chkLaunchWithWindows, chkUpdates);
    setTabOrder(chkUpdates, cmbRemindMode);
    setTabOrder(cmbRemindMode, chkAutoTidy);
    setTabOrder(chkAutoTidy, cmdOK);
    setTabOrder(cmdOK, cmdCancel);

    // A fixed border: the size the layout needs, at least the designed 570 x 446.
    setFixedSize(sizeHint().expandedTo(QSize(570, 446)));
}

// The controls are filled before the base class shows the window, so the old values never appear;
// focus is set last, after the window is visible.
void TfrmOptions::showEvent(QShowEvent* event) {
    FormShow();
    centreOnScreen(*this);
    QDialog::showEvent(event);
    txtMonthLog->setFocus();
}

void TfrmOptions::FormShow() {
    // Cleared first: the dialog can be shown more than once, and entries would otherwise pile up.
    cmbRemindMode->clear();
    for (const ReminderOption option : reminderOptions) {
        cmbRemindMode->addItem(reminderOptionName(option));
    }
    // An option the list does not offer (a hand-edited file) selects no entry.
    const int reminder = byteOf(m_state.opcionRecordatorio);
    cmbRemindMode->setCurrentIndex(reminder < reminderOptionCount ? reminder : -1);
    txtRutaRepositorio->setText(m_state.rutaRepositorio);
    // Any other value leaves the buttons as designed: YY-MM-DD.
    if (m_state.reglaCreacionCarpeta == datefolder::MmDdYy) {
        optMMDDYY->setChecked(true);
    } else {
        optYYMMDD->setChecked(true);
    }
    chkUpdates->setChecked(m_state.chkForUpdates);
    chkLaunchWithWindows->setChecked(m_state.iniciarConWindows);
    txtMonthLog->setText(QString::number(m_state.mesesEnLog));
    chkFolders->setChecked(m_state.includeFolders);
    chkAutoTidy->setChecked(m_state.autoTidy);
}

// The picker starts in the typed folder only when that is an existing absolute folder, otherwise
// in the home folder; the text changes only when browseForFolder reports a choice.
void TfrmOptions::cmdSelectRutaRepositorioClick() {
    QString folder = txtRutaRepositorio->text();
    if (!isExistingFolder(folder)) {
        folder = QDir::homePath();
    }
    if (m_prompts.browseForFolder(folder)) {
        txtRutaRepositorio->setText(folder);
    }
}

// The checks run in order and the first failure shows its one message and stops: an existing
// absolute folder, then archiveFolderProblem against the program's locations (empty text means no
// problem), then the months count up to the largest qint32, for which validateCount shows its own
// message.
bool TfrmOptions::validate() {
    if (!isExistingFolder(txtRutaRepositorio->text())) {
        m_prompts.showMessage(texts::archiveFolderDoesNotExist());
        return false;
    }
    const QString problem = archiveFolderProblem(txtRutaRepositorio->text(), m_state.locations());
    if (!problem.isEmpty()) {
        m_prompts.showMessage(problem);
        return false;
    }
    return validateCount(txtMonthLog->text(), texts::logMonthsLabel(),
                         std::numeric_limits<qint32>::max(), m_prompts);
}

// Called only after validate has passed. If parseInteger yields nothing, the months are stored as
// 0.
void TfrmOptions::sto() {
    m_state.rutaRepositorio = txtRutaRepositorio->text();
    // The two buttons share a group box and exclude each other, so anything other than YY-MM-DD is
    // stored as MM-DD-YY.
    m_state.reglaCreacionCarpeta = optYYMMDD->isChecked() ? datefolder::YyMmDd : datefolder::MmDdYy;
    m_state.includeFolders = chkFolders->isChecked();
    // No entry chosen (the stored option was out of range): "Never".
    const int reminder = cmbRemindMode->currentIndex();
    // For example, a stored option beyond the list left the index at -1, and -1 stores
    // reminder::Never.
    m_state.opcionRecordatorio = reminder >= 0 && reminder < reminderOptionCount
                                     ? reminderOptions[static_cast<std::size_t>(reminder)]
                                     : reminder::Never;
    m_state.iniciarConWindows = chkLaunchWithWindows->isChecked();
    m_state.chkForUpdates = chkUpdates->isChecked();
    m_state.autoTidy = chkAutoTidy->isChecked();
    m_state.mesesEnLog = parseInteger(txtMonthLog->text()).value_or(0);
}

// The order matters: sto must come before the start-at-login entry and the reminder date, since
// both read the new settings from the state.
void TfrmOptions::cmdOKClick() {
    if (!validate()) {
        return;
    }
    sto();
    errorControl error;
    // The other settings are stored all the same; the user learns what became of the entry.
    if (!m_state.applyStartWithWindows(m_programPath, error)) {
        m_prompts.showMessage(error.message);
    }
    confirmed = true;
    // With "Never" the next reminder date is left untouched.
    if (m_state.opcionRecordatorio != reminder::Never) {
        m_state.nextReminder = m_state.nextReminderDate();
    }
    accept();
}

void TfrmOptions::cmdCancelClick() {
    reject();
}

// Overriding reject rather than only handling the Cancel click catches Esc and the close button
// too.
void TfrmOptions::reject() {
    // Cancel, Esc and the window's close command leave the settings as they were.
    confirmed = false;
    QDialog::reject();
}

} // namespace moravel
