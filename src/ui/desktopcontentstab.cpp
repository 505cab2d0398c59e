/*
 * Owns the current plan and shows it in `lvFiles` through a model that only holds a pointer to it,
 * so every rebuild detaches the model with `setPlan(nullptr)` before the plan is replaced or
 * refilled and attaches it again afterwards. `refreshDesktopView` scans into a fresh plan, fills
 * the list and rebuilds the popup menu from the plan's destinations. Each menu entry carries an
 * int command and passes it to `popUpItemClick`, which rewrites the action and destination of the
 * selected items in place and tells the model row by row. `clean` runs the clean command over the
 * plan; its rescan re-enters `refreshDesktopView` with `m_rescanning` set.
 */
#include "ui/desktopcontentstab.h"

#include "engine/errorcontrol.h"
#include "engine/maskmatcher.h"
#include "engine/rule.h"
#include "executor/busyguard.h"
#include "executor/cleancommand.h"
#include "executor/updatecheck.h"
#include "platform/folderchecks.h"
#include "platform/locations.h"
#include "platform/shelloperations.h"
#include "scanner/listtexts.h"
#include "scanner/taskmanager.h"
#include "storage/global.h"
#include "ui/busycursor.h"
#include "ui/desktopcontentsmodel.h"
#include "ui/desktopcontentsview.h"
#include "ui/ending.h"
#include "ui/pictures.h"
#include "ui/texts.h"
#include "ui/tfrmprogress.h"
#include "ui/tfrmruleeditor.h"
#include "ui/tfrmwarning.h"
#include "ui/windowcontext.h"

#include <QAction>
#include <QCoreApplication>
#include <QDir>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QVBoxLayout>

namespace moravel {

namespace {

// Tags of the popup menu's commands, as its entries carry them.
namespace tag {
// Separators and the submenu entry carry `none`. The tags from 995 up stay clear of the action
// entries' commands, which `popUpItemClick` casts to `std::uint8_t`. Destination i gets
// `firstDestination + i`, so the third destination (i = 2) is 1002.
constexpr int none = -1;
constexpr int createRule = 995;
constexpr int unselectAll = 996;
constexpr int selectAll = 997;
constexpr int userDocuments = 998;
constexpr int selectFolder = 999;
constexpr int firstDestination = 1000;
} // namespace tag

// The confirmation of the clean command: the window's own confirmation window.
class WarningConfirmation final : public CleanConfirmation {
public:
    // Holds only a reference, so the warning window must outlive the command that asks it; `clean`
    // passes the tab's `frmWarning`.
    explicit WarningConfirmation(TfrmWarning& window) : m_window(window) {}
    bool confirmCleaning(const QList<SummaryLine>& summary) override {
        return m_window.confirm(summary);
    }

private:
    TfrmWarning& m_window;
};

// The extension of a name, for the mask of a new rule: the part after its last dot. A name
// with no dot, or only a leading one (".profile") or a trailing one, has none.
QString extensionOf(const QString& name) {
    // "report.final.pdf" has its last dot at 12 and gives "pdf". ".profile" (dot at 0), "notes."
    // (dot at size − 1) and "README" (no dot, −1) all give an empty text.
    const qsizetype dot = name.lastIndexOf(u'.');
    return dot <= 0 || dot == name.size() - 1 ? QString() : name.mid(dot + 1);
}

// A menu text shows "&" as a mnemonic unless it is doubled.
QString menuText(const QString& text) {
    // "Tom & Jerry" becomes "Tom && Jerry", which the menu shows as written, with no underlined J.
    QString escaped = text;
    return escaped.replace(u'&', QStringLiteral("&&"));
}

} // namespace

// The plan starts empty rather than null, so `plan()`, `canCreateRuleFor` and `clean` can
// dereference it before the first scan. The menus stay empty until `initActionPopup` fills them.
DesktopContentsTab::DesktopContentsTab(WindowContext& context, QWidget* parent)
    : QWidget(parent), m_context(context), m_plan(std::make_unique<taskManager>()) {
    setObjectName(QStringLiteral("tabCleaning"));
    setAccessibleName(texts::withoutMnemonic(texts::cleaningTab()));
    m_model = new DesktopContentsModel(m_context.shellInfo, this);

    spSkinButton1 = new QPushButton(texts::startCleaningButton(), this);
    spSkinButton1->setObjectName(QStringLiteral("spSkinButton1"));
    spSkinButton1->setAccessibleName(texts::withoutMnemonic(texts::startCleaningButton()));
    spSkinButton1->setIcon(actionImage(actionimage::Archive));
    connect(spSkinButton1, &QPushButton::clicked, this, &DesktopContentsTab::spSkinButton1Click);
    lblHint = new QLabel(texts::usageHint(), this);
    lblHint->setObjectName(QStringLiteral("lblHint"));
    lblHint->setTextFormat(Qt::PlainText);
    lblHint->setWordWrap(true);
    auto* strip = new QHBoxLayout;
    strip->addWidget(spSkinButton1);
    strip->addWidget(lblHint, 1);

    grpDesktopContents = new QGroupBox(texts::desktopContentsGroup(), this);
    grpDesktopContents->setObjectName(QStringLiteral("grpDesktopContents"));
    lvFiles = new DesktopContentsView(grpDesktopContents);
    lvFiles->setObjectName(QStringLiteral("lvFiles"));
    lvFiles->setAccessibleName(texts::desktopContentsGroup());
    lvFiles->setReportModel(m_model);
    // Where there is no shared desktop every item lies on the user's own: the column would
    // say nothing.
    lvFiles->setColumnHidden(DesktopContentsModel::Desktop,
                             m_context.locations.desktopFolder(true).isEmpty());
    connect(lvFiles, &DesktopContentsView::popupWanted, this, &DesktopContentsTab::lvFilesPopup);
    auto* group = new QVBoxLayout(grpDesktopContents);
    group->addWidget(lvFiles);

    popUpActions = new QMenu(this);
    popUpActions->setObjectName(QStringLiteral("popUpActions"));
    mnuMoveTo = new QMenu(texts::moveToItem(), popUpActions);
    mnuMoveTo->setObjectName(QStringLiteral("mnuMoveTo"));
    mnuMoveTo->setIcon(actionImage(actionimage::MoveToFolder));

    auto* page = new QVBoxLayout(this);
    page->addLayout(strip);
    page->addWidget(grpDesktopContents, 1);
    setTabOrder(spSkinButton1, lvFiles);

    frmRuleEditor = new TfrmRuleEditor(m_context.prompts, &m_context.owner, &m_context.locations);
    frmWarning = new TfrmWarning(&m_context.owner);
}

DesktopContentsTab::~DesktopContentsTab() {
    // The list must let go of the plan before it goes.
    m_model->setPlan(nullptr);
}

void DesktopContentsTab::refreshDesktopView() {
    // A run walks the current plan; only its own rescan after the run may replace it.
    if (m_context.state == nullptr || m_refreshing || (m_context.guard.isBusy() && !m_rescanning)) {
        return;
    }
    m_refreshing = true;
    errorControl error;
    bool scanned = false;
    {
        const BusyCursor cursor;
        // Lets the busy cursor show before the scan blocks.
        QCoreApplication::processEvents();
        // The model must drop its pointer before the reset on the next line destroys the old plan.
        m_model->setPlan(nullptr);
        m_plan = std::make_unique<taskManager>();
        scanned = m_plan->scanDesktops(*m_context.state, m_context.shellInfo, error);
        if (!scanned) {
            // The list and the plan agree: both empty, so nothing is cleaned by mistake.
            m_plan->tasks.clear();
        }
        fillDesktopList();
        initActionPopup();
        if (!scanned) {
            // On failure the list stays blank, because the message box below reports the error
            // instead.
            lvFiles->setEmptyText(QString());
        } else {
            lvFiles->setEmptyText(m_plan->userDesktopFound() ? listtexts::desktopIsTidy()
                                                             : listtexts::noDesktopFound());
        }
    }
    m_refreshing = false;
    // The message waits until the cursor's scope has ended and `m_refreshing` is cleared, so the
    // box does not show under the wait cursor and refreshes are no longer refused while it is
    // open.
    if (!scanned) {
        m_context.prompts.showMessage(error.message);
    }
}

void DesktopContentsTab::fillDesktopList() {
    // With updates off, the detach, the event processing and the attach happen without the empty
    // in-between list being painted.
    lvFiles->setUpdatesEnabled(false);
    m_model->setPlan(nullptr);
    QCoreApplication::processEvents();
    m_model->setPlan(m_plan.get());
    lvFiles->setUpdatesEnabled(true);
    // Every fill sorts by the action; the direction the user chose stays.
    lvFiles->sortBy(DesktopContentsModel::Action);
}

void DesktopContentsTab::resizeCols() {
    lvFiles->resizeCols();
}

void DesktopContentsTab::initActionPopup() {
    if (m_context.state == nullptr) {
        return;
    }
    // The loop over `m_plan->destinations` below reads what this collects, so it must come first.
    m_plan->collectDestinations(*m_context.state);
    popUpActions->clear();
    mnuMoveTo->clear();
    // Each entry keeps its command in its data and, when triggered, passes that command to
    // `popUpItemClick`; the command is captured by value, so every entry keeps its own.
    const auto add = [this](QMenu* menu, const QString& caption, int image, int command) {
        QAction* entry = menu->addAction(actionImage(image), caption);
        entry->setData(command);
        connect(entry, &QAction::triggered, this, [this, command] { popUpItemClick(command); });
        return entry;
    };
    add(popUpActions, texts::leaveItem(), actionimage::Leave, byteOf(actions::Leave));
    add(popUpActions, texts::archiveItem(), actionimage::Archive, byteOf(actions::Archive));
    popUpActions->addSeparator()->setData(tag::none);
    add(popUpActions, texts::deleteItem(), actionimage::Delete, byteOf(actions::Delete));
    add(popUpActions, texts::recycleItem(), actionimage::Recycle, byteOf(actions::Recycle));
    popUpActions->addSeparator()->setData(tag::none);
    popUpActions->addMenu(mnuMoveTo)->setData(tag::none);
    popUpActions->addSeparator()->setData(tag::none);
    add(popUpActions, texts::selectAllItem(), actionimage::SelectAll, tag::selectAll);
    add(popUpActions, texts::unselectAllItem(), actionimage::UnselectAll, tag::unselectAll);
    popUpActions->addSeparator()->setData(tag::none);
    // Set anew on each rebuild because `clear()` removes the earlier entries; `lvFilesPopup`
    // checks for null in case the menu was never built.
    mnuCreateRule =
        add(popUpActions, texts::createRuleItem(), actionimage::CreateRule, tag::createRule);
    mnuCreateRule->setObjectName(QStringLiteral("mnuCreateRule"));

    add(mnuMoveTo, texts::selectDestinationItem(), actionimage::PickFolder, tag::selectFolder);
    mnuMoveTo->addSeparator()->setData(tag::none);
    QAction* documents =
        add(mnuMoveTo, texts::userDocumentsItem(), actionimage::UserDocuments, tag::userDocuments);
    // `popUpItemClick` checks for an empty documents folder as well.
    documents->setEnabled(!m_context.locations.documentsFolder().isEmpty());
    // Entry i gets command `firstDestination + i`. Its caption escapes "&", while the tooltip and
    // status tip show the raw path.
    for (std::size_t i = 0; i < m_plan->destinations.size(); ++i) {
        const QString& path = m_plan->destinations[i]->path;
        QAction* entry = add(mnuMoveTo, menuText(path), actionimage::DestinationFolder,
                             tag::firstDestination + static_cast<int>(i));
        entry->setToolTip(path);
        entry->setStatusTip(path);
    }
}

bool DesktopContentsTab::canCreateRuleFor(int planIndex) const {
    // Rejects −1, which `changeAction` also treats as "no item", and any index past the plan's
    // end.
    if (planIndex < 0 || planIndex >= m_plan->taskCount()) {
        return false;
    }
    const task& item = *m_plan->tasks[static_cast<std::size_t>(planIndex)];
    const QString extension = extensionOf(item.name);
    // A mask must find the item it was made from: "[" or "*" in the extension would not.
    return !item.isFolder && !extension.isEmpty() &&
           matchesMask(item.name, QStringLiteral("*.") + extension);
}

void DesktopContentsTab::lvFilesPopup(const QPoint& globalPos) {
    // Without a selected row there is nothing for the menu's commands to work on.
    const QList<int> rows = lvFiles->selectedRowsInOrder();
    if (rows.isEmpty()) {
        return;
    }
    if (mnuCreateRule != nullptr) {
        // Decided from the first selected row, the same row that `createRule` uses.
        mnuCreateRule->setVisible(canCreateRuleFor(m_model->planIndex(rows.first())));
    }
    popUpActions->popup(globalPos);
}

void DesktopContentsTab::popUpItemClick(int command) {
    // Commands not listed here fall through to the destination lookup after the switch.
    switch (command) {
    // An action's own entry carries the action's byte.
    case byteOf(actions::Leave):
    case byteOf(actions::Archive):
    case byteOf(actions::Recycle):
    case byteOf(actions::Delete):
        // An empty folder clears any destination left from an earlier move.
        changeAction(actionKindOfByte(static_cast<std::uint8_t>(command)), {});
        return;
    case tag::selectAll:
        lvFiles->selectAll();
        return;
    case tag::unselectAll:
        lvFiles->clearSelection();
        return;
    case tag::createRule: {
        const QList<int> rows = lvFiles->selectedRowsInOrder();
        if (!rows.isEmpty()) {
            createRuleForFileType(m_model->planIndex(rows.first()));
        }
        return;
    }
    case tag::selectFolder: {
        // `folder` is both the starting folder and the answer; the home folder is where browsing
        // starts.
        QString folder = QDir::homePath();
        if (m_context.prompts.browseForFolder(folder)) {
            // Moved to the desktop itself, an item would stay where it is.
            if (const QString problem = moveToFolderProblem(folder, m_context.locations);
                !problem.isEmpty()) {
                m_context.prompts.showMessage(problem);
                return;
            }
            changeAction(actions::MoveToFolder, folder);
            // Rebuilds the menu so that its destinations are collected anew after the change.
            initActionPopup();
        }
        return;
    }
    case tag::userDocuments: {
        const QString documents = m_context.locations.documentsFolder();
        if (!documents.isEmpty()) {
            changeAction(actions::MoveToFolder, documents);
        }
        return;
    }
    default:
        break;
    }
    // Command 1001 maps to destination 1. A command below 1000 would wrap to a huge `size_t`, but
    // the explicit `>=` check rejects it first.
    const auto destination = static_cast<std::size_t>(command - tag::firstDestination);
    if (command >= tag::firstDestination && destination < m_plan->destinations.size()) {
        changeAction(actions::MoveToFolder, m_plan->destinations[destination]->path);
    }
}

void DesktopContentsTab::changeAction(ActionKind action, const QString& folder) {
    // Rows whose plan index is negative are skipped.
    for (const int row : lvFiles->selectedRowsInOrder()) {
        const int index = m_model->planIndex(row);
        if (index < 0) {
            continue;
        }
        task& item = *m_plan->tasks[static_cast<std::size_t>(index)];
        item.action = action;
        // Non-move actions pass an empty folder, which clears any earlier destination.
        item.destination = folder;
        m_model->itemChanged(row);
    }
}

void DesktopContentsTab::createRuleForFileType(int planIndex) {
    if (m_context.state == nullptr || !canCreateRuleFor(planIndex)) {
        return;
    }
    auto made = std::make_unique<rule>();
    // The rule starts with no action chosen, so the user picks one in the editor.
    made->action = actions::NotChosen;
    ruleCondition& condition = made->addCondition();
    condition.type = conditions::NameMask;
    condition.mask = QStringLiteral("*.") +
                     extensionOf(m_plan->tasks[static_cast<std::size_t>(planIndex)]->name);
    if (!frmRuleEditor->edit(*made)) {
        return;
    }
    global& state = *m_context.state;
    // Only a confirmed rule is moved into the list; if the editor is cancelled, `made` is freed on
    // return.
    state.rules.insert(state.rules.begin(), std::move(made));
    // A rule the user confirmed must never vanish, also when "Exit" comes before any other
    // save.
    errorControl error;
    if (!state.saveConfiguration(error)) {
        m_context.prompts.showMessage(texts::configurationWriteError() + error.message);
    }
    // Rescans so that the new rule's effect shows in the plan.
    refreshDesktopView();
}

void DesktopContentsTab::spSkinButton1Click() {
    clean();
}

void DesktopContentsTab::clean() {
    if (m_context.state == nullptr) {
        return;
    }
    // Wraps the progress so the run stops before its next item once ending is requested.
    EndingProgress progress(m_context.progress, m_context.ending);
    ShellOperations shell(m_context.prompts);
    WarningConfirmation confirmation(*frmWarning);
    cleanCommand command(*m_context.state, m_context.prompts, progress, shell, confirmation,
                         m_context.guard);
    // The flag lets this nested refresh pass the busy check while the guard still reports the run
    // as busy.
    command.rescan = [this] {
        m_rescanning = true;
        refreshDesktopView();
        m_rescanning = false;
    };
    command.showCleanedItems = [this] { Q_EMIT showCleanedItems(); };
    command.afterRun = [this] {
        // Nobody waits for an answer on the way out.
        if (m_context.ending.requested) {
            return false;
        }
        return checkForUpdate(*m_context.state, m_context.prompts, m_context.urlOpener,
                              m_context.updateService);
    };

    // The commands stay out of reach while a run goes on; the tray's Exit still ends it.
    const bool alreadyBusy = m_context.guard.isBusy();
    if (!alreadyBusy) {
        Q_EMIT commandRunning(true);
    }
    const CleanOutcome outcome = command.clean(*m_plan);
    if (!alreadyBusy) {
        Q_EMIT commandRunning(false);
    }
    if (outcome.endApplication || (m_context.ending.requested && !alreadyBusy)) {
        Q_EMIT endWanted();
    }
}

} // namespace moravel
