/*
 * The browse tab lets the user search cleaned items by mask and cleaning day, then open a
 * destination folder, restore items or undo a whole run. genSearchTree rebuilds the date tree from
 * the state's log; a tree selection, a search or Show more calls rfrLog, which fills the list
 * model through selectRecords and selects the first row. List selections enable the buttons
 * through lvCleanedSelectItem. Undo and restore build their command from the shared WindowContext
 * (state, prompts, progress, ending, busy guard), emit commandRunning around it unless a command
 * is already running, and ask for the end when one was requested. m_browserBusy stops tree signals
 * from refreshing the list while the tab itself is changing it.
 */
#include "ui/browsertab.h"

#include "engine/errorcontrol.h"
#include "executor/busyguard.h"
#include "executor/restorecommand.h"
#include "platform/shelloperations.h"
#include "platform/urlopener.h"
#include "scanner/listtexts.h"
#include "storage/global.h"
#include "ui/busycursor.h"
#include "ui/cleaneditemsmodel.h"
#include "ui/cleaneditemsview.h"
#include "ui/ending.h"
#include "ui/texts.h"
#include "ui/tfrmprogress.h"
#include "ui/windowcontext.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QTreeWidget>
#include <QUrl>
#include <QVBoxLayout>

#include <algorithm>

namespace moravel {

namespace {
// The names a restore's message lists before it says how many more came back.
constexpr int restoredItemsShown = 15;
} // namespace

// Open Folder, Restore and Undo start disabled until a list selection enables them; Show more
// stays hidden until a search is capped.
BrowserTab::BrowserTab(WindowContext& context, QWidget* parent)
    : QWidget(parent), m_context(context) {
    setObjectName(QStringLiteral("tabSearch"));
    setAccessibleName(texts::withoutMnemonic(texts::browseTab()));
    m_model = new CleanedItemsModel(m_context.shellInfo, this);

    txtMask = new QLineEdit(QStringLiteral("*.*"), this);
    txtMask->setObjectName(QStringLiteral("txtMask"));
    txtMask->setAccessibleName(texts::maskBoxName());
    txtMask->setMinimumWidth(104);
    // Enter in the mask box searches, as the window's default button would.
    connect(txtMask, &QLineEdit::returnPressed, this, &BrowserTab::cmdSearchClick);
    // Each button gets an object name, an accessible name without its mnemonic and a tooltip.
    const auto newButton = [this](const QString& name, const QString& caption,
                                  const QString& hint) {
        auto* button = new QPushButton(caption, this);
        button->setObjectName(name);
        button->setAccessibleName(texts::withoutMnemonic(caption));
        button->setToolTip(hint);
        return button;
    };
    cmdSearch = newButton(QStringLiteral("cmdSearch"), texts::searchButton(), texts::searchHint());
    cmdSearch->setMinimumWidth(75);
    connect(cmdSearch, &QPushButton::clicked, this, &BrowserTab::cmdSearchClick);
    cmdOpenFolder = newButton(QStringLiteral("cmdOpenFolder"), texts::openFolderButton(),
                              texts::openFolderHint());
    cmdOpenFolder->setMinimumWidth(126);
    cmdOpenFolder->setEnabled(false);
    connect(cmdOpenFolder, &QPushButton::clicked, this, &BrowserTab::cmdOpenFolderClick);
    cmdRestore =
        newButton(QStringLiteral("cmdRestore"), texts::restoreButton(), texts::restoreHint());
    cmdRestore->setMinimumWidth(126);
    cmdRestore->setEnabled(false);
    connect(cmdRestore, &QPushButton::clicked, this, &BrowserTab::cmdRestoreClick);
    cmdUndo = newButton(QStringLiteral("cmdUndo"), texts::undoButton(), texts::undoHint());
    cmdUndo->setMinimumWidth(126);
    cmdUndo->setEnabled(false);
    connect(cmdUndo, &QPushButton::clicked, this, &BrowserTab::cmdUndoClick);
    // A link: red bold text on the page's background.
    cmdShowMore = newButton(QStringLiteral("cmdShowMore"), texts::showMoreLink(), {});
    cmdShowMore->setFlat(true);
    cmdShowMore->setCursor(Qt::PointingHandCursor);
    QFont bold = cmdShowMore->font();
    bold.setBold(true);
    cmdShowMore->setFont(bold);
    QPalette red = cmdShowMore->palette();
    red.setColor(QPalette::ButtonText, Qt::red);
    cmdShowMore->setPalette(red);
    cmdShowMore->setMinimumWidth(254);
    cmdShowMore->hide();
    connect(cmdShowMore, &QPushButton::clicked, this, &BrowserTab::cmdShowMoreClick);
    auto* strip = new QHBoxLayout;
    strip->addWidget(txtMask);
    strip->addWidget(cmdSearch);
    strip->addSpacing(5);
    strip->addWidget(cmdOpenFolder);
    strip->addWidget(cmdRestore);
    strip->addWidget(cmdUndo);
    strip->addSpacing(11);
    strip->addWidget(cmdShowMore);
    strip->addStretch(1);

    grpCleaningDate = new QGroupBox(texts::cleaningDateGroup(), this);
    grpCleaningDate->setObjectName(QStringLiteral("grpCleaningDate"));
    // Single selection without editing; every change of the selected node refreshes the list
    // through treeChange.
    tree = new QTreeWidget(grpCleaningDate);
    tree->setObjectName(QStringLiteral("tree"));
    tree->setAccessibleName(texts::cleaningDateGroup());
    tree->setHeaderLabel(texts::cleaningDateGroup());
    tree->setHeaderHidden(true);
    tree->setUniformRowHeights(true);
    tree->setColumnCount(1);
    tree->setSelectionMode(QAbstractItemView::SingleSelection);
    tree->setEditTriggers(QAbstractItemView::NoEditTriggers);
    connect(tree, &QTreeWidget::itemSelectionChanged, this, &BrowserTab::treeChange);
    (new QVBoxLayout(grpCleaningDate))->addWidget(tree);
    // A narrow column of dates, as wide as its caption needs where a translation is longer.
    grpCleaningDate->setFixedWidth(std::max(150, grpCleaningDate->minimumSizeHint().width()));

    grpCleanedItems = new QGroupBox(texts::cleanedItemsGroup(), this);
    grpCleanedItems->setObjectName(QStringLiteral("grpCleanedItems"));
    lvCleaned = new CleanedItemsView(grpCleanedItems);
    lvCleaned->setObjectName(QStringLiteral("lvCleaned"));
    lvCleaned->setAccessibleName(texts::cleanedItemsGroup());
    lvCleaned->setReportModel(m_model);
    lvCleaned->header()->resizeSection(CleanedItemsModel::Name, 150);
    connect(lvCleaned->selectionModel(), &QItemSelectionModel::selectionChanged, this,
            &BrowserTab::lvCleanedSelectItem);
    (new QVBoxLayout(grpCleanedItems))->addWidget(lvCleaned);
    // The context menu holds a single Undo entry that runs the same slot as the Undo button.
    popUpCleaned = new QMenu(this);
    popUpCleaned->setObjectName(QStringLiteral("popUpCleaned"));
    mnuUndo = popUpCleaned->addAction(texts::undoButton());
    mnuUndo->setObjectName(QStringLiteral("mnuUndo"));
    connect(mnuUndo, &QAction::triggered, this, &BrowserTab::cmdUndoClick);
    lvCleaned->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(lvCleaned, &QWidget::customContextMenuRequested, this, &BrowserTab::lvCleanedPopup);

    auto* groups = new QHBoxLayout;
    groups->addWidget(grpCleaningDate);
    groups->addWidget(grpCleanedItems, 1);
    auto* page = new QVBoxLayout(this);
    page->addLayout(strip);
    page->addLayout(groups, 1);
    // Tab order is set in full so focus moves along the strip left to right, then to the tree and
    // the list.
    setTabOrder(txtMask, cmdSearch);
    setTabOrder(cmdSearch, cmdOpenFolder);
    setTabOrder(cmdOpenFolder, cmdRestore);
    setTabOrder(cmdRestore, cmdUndo);
    setTabOrder(cmdUndo, cmdShowMore);
    setTabOrder(cmdShowMore, tree);
    setTabOrder(tree, lvCleaned);
}

BrowserTab::~BrowserTab() {
    // The list must let go of the log before it goes.
    m_model->setRecords(nullptr, {});
}

// Without a state there is nothing to list, and the tree keeps what it had.
void BrowserTab::genSearchTree() {
    if (m_context.state == nullptr) {
        return;
    }
    {
        // The tree's own signals would refill the list at each node.
        const QSignalBlocker blocker(tree);
        tree->clear();
    }
    m_cleaningDates.clear();
    m_cleaningDays.clear();
    auto* all = new QTreeWidgetItem(tree, {texts::allNode()});
    const auto& records = m_context.state->logLines;
    // Counts down from the last record to the first without an unsigned wrap: the test runs before
    // the decrement, so an empty log skips the loop; days are listed in the order they first occur
    // from the end of the log.
    for (auto i = records.size(); i-- > 0;) {
        revisaNuevaFecha(records[i]);
    }
    QList<QTreeWidgetItem*> days;
    days.reserve(m_cleaningDates.size());
    for (const QString& day : std::as_const(m_cleaningDates)) {
        days.append(new QTreeWidgetItem({day}));
    }
    all->addChildren(days);
    all->setExpanded(true);
    // Selecting the node raises no refresh, since selectTreeNode holds m_browserBusy; the list is
    // filled once, just below.
    selectTreeNode(days.isEmpty() ? all : days.first());
    rfrLog(false);
}

// add reports a day it has not seen yet; that day's text is then the last entry of texts(), so
// each distinct day is appended once.
void BrowserTab::revisaNuevaFecha(const logLine& record) {
    if (m_cleaningDays.add(record.cleanedAt)) {
        m_cleaningDates.append(m_cleaningDays.texts().constLast());
    }
}

// While the flag is set, the selection signal's call to rfrLog returns at once; the caller decides
// when to refresh.
void BrowserTab::selectTreeNode(QTreeWidgetItem* node) {
    m_browserBusy = true;
    tree->setCurrentItem(node);
    m_browserBusy = false;
}

// showAll is handed to selectRecords; a capped result shows Show more, whose click calls this
// again with true.
void BrowserTab::rfrLog(bool showAll) {
    if (m_browserBusy || m_context.state == nullptr) {
        return;
    }
    // Setting the flag first means any tree change delivered by processEvents below cannot start a
    // second refresh.
    m_browserBusy = true;
    errorControl error;
    // Stays true when no node is selected, so an empty list then gets the usual empty text and no
    // message.
    bool selected = true;
    {
        const BusyCursor cursor;
        // Nothing of the list is drawn until it is whole again.
        lvCleaned->setUpdatesEnabled(false);
        QCoreApplication::processEvents();
        cmdShowMore->hide();
        m_model->clear();

        RecordSelection selection;
        const QList<QTreeWidgetItem*> nodes = tree->selectedItems();
        // No node selected: no day, no records.
        if (!nodes.isEmpty()) {
            // "All" is the only node without a parent; a day's node holds the day's date text.
            const QString day =
                nodes.first()->parent() == nullptr ? QString() : nodes.first()->text(0);
            selected =
                selectRecords(*m_context.state, txtMask->text(), day, showAll, selection, error);
        }
        // The model is always refilled, with an empty selection when the mask was refused.
        m_model->setRecords(m_context.state, selection.records);
        // A mask that is no mask says so in a message of its own.
        if (!selected) {
            lvCleaned->setEmptyText(QString());
        } else {
            lvCleaned->setEmptyText(m_context.state->logLines.empty()
                                        ? listtexts::nothingCleanedYet()
                                        : listtexts::noCleanedItemMatches());
        }
        cmdShowMore->setVisible(selection.capped);
        m_browserBusy = false;

        lvCleaned->sortBy(CleanedItemsModel::Name, 1);
        cmdRestore->setEnabled(false);
        cmdOpenFolder->setEnabled(false);
        cmdUndo->setEnabled(false);
        // Forgetting the last checked run makes the next selection ask canUndoRun again, since the
        // log may have changed.
        m_checkedRun = 0;
        // Selecting the first row fires selectionChanged, which sets the buttons for it.
        if (m_model->rowCount() > 0) {
            const QModelIndex first = m_model->index(0, 0);
            lvCleaned->selectionModel()->setCurrentIndex(
                first, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
        }
        lvCleaned->setUpdatesEnabled(true);
    }
    // The list is usable again before the user reads why it is empty.
    if (!selected) {
        m_context.prompts.showMessage(error.message);
    }
}

void BrowserTab::treeChange() {
    rfrLog(false);
}

// topLevelItem(0) is the All node made first by genSearchTree; it is null only before the tree has
// been built.
void BrowserTab::cmdSearchClick() {
    // A search covers every day.
    if (QTreeWidgetItem* all = tree->topLevelItem(0)) {
        selectTreeNode(all);
    }
    rfrLog(false);
}

void BrowserTab::cmdShowMoreClick() {
    rfrLog(true);
}

// Open Folder needs exactly one selected record that has a destination folder.
void BrowserTab::lvCleanedSelectItem() {
    const QList<int> rows = lvCleaned->selectedRowsInOrder();
    const logLine* record = rows.size() == 1 ? m_model->recordAt(rows.first()) : nullptr;
    cmdOpenFolder->setEnabled(record != nullptr && !record->destinationFolder.isEmpty());
    // Deleted items have nowhere to come back from, and an item an undo brought back is on
    // the desktop already: a selection of only those restores nothing.
    bool restorable = false;
    for (const int row : rows) {
        const logLine* selected = m_model->recordAt(row);
        if (selected != nullptr && !selected->returned && canRestore(*selected)) {
            restorable = true;
            break;
        }
    }
    cmdRestore->setEnabled(restorable);
    // canUndoRun is asked only when the selected run changes; the answer is kept in
    // m_checkedRunUndoable for later selections in the same run.
    const std::int32_t run = selectedRun();
    if (run != m_checkedRun) {
        m_checkedRun = run;
        m_checkedRunUndoable =
            run != 0 && m_context.state != nullptr && canUndoRun(*m_context.state, run);
    }
    const bool undoable = run != 0 && m_checkedRunUndoable;
    cmdUndo->setEnabled(undoable);
    mnuUndo->setEnabled(undoable);
}

// Prefers the current row when it is selected, else the first selected row in order; 0 means no
// run, and callers skip that value.
std::int32_t BrowserTab::selectedRun() const {
    const QModelIndex current = lvCleaned->selectionModel()->currentIndex();
    int row = current.isValid() && lvCleaned->selectionModel()->isRowSelected(current.row())
                  ? current.row()
                  : -1;
    if (row < 0) {
        const QList<int> rows = lvCleaned->selectedRowsInOrder();
        row = rows.isEmpty() ? -1 : rows.first();
    }
    const logLine* record = row >= 0 ? m_model->recordAt(row) : nullptr;
    return record != nullptr ? record->operationNumber : 0;
}

// Over empty space no menu opens.
void BrowserTab::lvCleanedPopup(const QPoint& position) {
    const QModelIndex index = lvCleaned->indexAt(position);
    if (!index.isValid()) {
        return;
    }
    // The entry is about the record under the pointer, which becomes the selection.
    if (!lvCleaned->selectionModel()->isRowSelected(index.row())) {
        lvCleaned->selectionModel()->setCurrentIndex(index, QItemSelectionModel::ClearAndSelect |
                                                                QItemSelectionModel::Rows);
    }
    // Called directly so the Undo entry is set for this row even when the selection did not
    // change.
    lvCleanedSelectItem();
    popUpCleaned->popup(lvCleaned->viewport()->mapToGlobal(position));
}

void BrowserTab::cmdUndoClick() {
    const std::int32_t run = selectedRun();
    if (run != 0) {
        undoCleaning(run);
    }
}

// Without a state the result comes back marked refused for the requested run.
UndoResult BrowserTab::undoCleaning(std::int32_t run, bool confirm) {
    if (m_context.state == nullptr) {
        UndoResult refused;
        refused.run = run;
        refused.refused = true;
        return refused;
    }
    EndingProgress progress(m_context.progress, m_context.ending);
    ShellOperations shell(m_context.prompts);
    undoCommand command(*m_context.state, m_context.prompts, progress, shell, m_context.guard);
    // A call made while a command already runs leaves the running signals and the end request to
    // the outer command.
    const bool alreadyBusy = m_context.guard.isBusy();
    if (!alreadyBusy) {
        Q_EMIT commandRunning(true);
    }
    const UndoResult result = command.undo(run, confirm);
    if (!alreadyBusy) {
        Q_EMIT commandRunning(false);
    }
    const QString outcome = undoOutcomeText(result);
    if (!outcome.isEmpty()) {
        m_context.prompts.showMessage(outcome);
    }
    if (result.wentAhead()) {
        // The records now say "Returned", and the run may have nothing left to bring back.
        rfrLog(false);
        Q_EMIT undone(result);
    }
    if (m_context.ending.requested && !alreadyBusy) {
        Q_EMIT endWanted();
    }
    return result;
}

// Does nothing without a state; when no record has this run the tree is still rebuilt with its
// default selection.
void BrowserTab::showRun(std::int32_t run) {
    if (m_context.state == nullptr) {
        return;
    }
    // Every record of the run, whatever the last search was.
    txtMask->setText(QStringLiteral("*.*"));
    genSearchTree();
    const auto& records = m_context.state->logLines;
    const auto found = std::find_if(records.begin(), records.end(), [run](const auto& record) {
        return record.operationNumber == run;
    });
    if (found == records.end()) {
        return;
    }
    // A fresh CleaningDays gives the date the same text the tree used, so the day's node can be
    // found by comparing texts.
    CleaningDays day;
    day.add(found->cleanedAt);
    QTreeWidgetItem* all = tree->topLevelItem(0);
    for (int child = 0; all != nullptr && child < all->childCount(); ++child) {
        if (all->child(child)->text(0) == day.texts().constFirst()) {
            selectTreeNode(all->child(child));
            break;
        }
    }
    // Uncapped, so every row of the run is in the list before the first of them is selected and
    // scrolled into view.
    rfrLog(true);
    for (int row = 0; row < m_model->rowCount(); ++row) {
        const logLine* record = m_model->recordAt(row);
        if (record != nullptr && record->operationNumber == run) {
            const QModelIndex index = m_model->index(row, 0);
            lvCleaned->selectionModel()->setCurrentIndex(
                index, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
            lvCleaned->scrollTo(index);
            break;
        }
    }
}

void BrowserTab::cmdOpenFolderClick() {
    const QList<int> rows = lvCleaned->selectedRowsInOrder();
    const logLine* record = rows.size() == 1 ? m_model->recordAt(rows.first()) : nullptr;
    if (record == nullptr || record->destinationFolder.isEmpty()) {
        return;
    }
    const QString& folder = record->destinationFolder;
    // The desktop's opener says nothing of a folder that is gone; the user hears it here.
    if (!QDir::isAbsolutePath(folder) || !QFileInfo(folder).isDir()) {
        m_context.prompts.showMessage(texts::destinationFolderGone(folder));
        return;
    }
    if (!m_context.urlOpener.openUrl(QUrl::fromLocalFile(folder))) {
        m_context.prompts.showMessage(texts::folderNotOpened(folder));
    }
}

// Does nothing without a state.
void BrowserTab::cmdRestoreClick() {
    if (m_context.state == nullptr) {
        return;
    }
    // Every row in the list's order, so that the progress walks the list as the user sees it.
    QList<RestoreRow> rows;
    const int count = m_model->rowCount();
    rows.reserve(count);
    const QItemSelectionModel* selection = lvCleaned->selectionModel();
    for (int row = 0; row < count; ++row) {
        // An item an undo brought back is on the desktop already; its record is kept as it was.
        const logLine* record = m_model->recordAt(row);
        const bool returned = record != nullptr && record->returned;
        // logIndex maps the list row to its record in the log, so the command works on log records
        // whatever the list's sort order.
        rows.append({m_model->logIndex(row), selection->isRowSelected(row) && !returned});
    }
    EndingProgress progress(m_context.progress, m_context.ending);
    ShellOperations shell(m_context.prompts);
    restoreCommand command(*m_context.state, m_context.prompts, progress, shell, m_context.guard);
    const bool alreadyBusy = m_context.guard.isBusy();
    if (!alreadyBusy) {
        Q_EMIT commandRunning(true);
    }
    const RestoreResult result = command.restore(rows);
    if (!alreadyBusy) {
        Q_EMIT commandRunning(false);
    }
    // The summary names up to restoredItemsShown items; an empty summary shows no message.
    const QString summary = restoreSummary(result, *m_context.state, restoredItemsShown);
    if (!summary.isEmpty()) {
        m_context.prompts.showMessage(summary);
    }
    if (m_context.ending.requested && !alreadyBusy) {
        Q_EMIT endWanted();
    }
}

} // namespace moravel
