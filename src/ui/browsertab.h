#pragma once

#include "executor/undo.h"
#include "storage/logselection.h"

#include <QStringList>
#include <QWidget>

class QGroupBox;
class QAction;
class QLineEdit;
class QMenu;
class QPoint;
class QPushButton;
class QTreeWidget;
class QTreeWidgetItem;

namespace moravel {

class CleanedItemsModel;
class CleanedItemsView;
class logLine;
struct WindowContext;

// The tab "Browse cleaned files": the days on which cleaning happened in the date tree, the
// cleaned items of the selected day that match a mask in `lvCleaned`, and the commands that
// open an item's destination folder, move items back to the desktop or undo a whole cleaning.
class BrowserTab final : public QWidget {
    Q_OBJECT

public:
    BrowserTab(WindowContext& context, QWidget* parent = nullptr);
    ~BrowserTab() override;

    // The days shown in the tree, in tree order.
    const QStringList& cleaningDates() const { return m_cleaningDates; }

    // Rebuilds the date tree from the log, selects the latest day and fills the list.
    void genSearchTree();
    // Adds the record's day to the tree's days unless it is there already.
    void revisaNuevaFecha(const logLine& record);
    // Refills the list from the log for the selected day and the mask; at most 50 rows unless
    // `showAll`.
    void rfrLog(bool showAll);
    void treeChange();
    void cmdSearchClick();
    void cmdShowMoreClick();
    void cmdOpenFolderClick();
    void cmdRestoreClick();
    void lvCleanedSelectItem();
    // "Undo this cleaning" for the run of the selected record.
    void cmdUndoClick();
    // Undoes run `run` with the window's prompts and progress (asking first unless `confirm`
    // is false), tells the outcome and shows the list anew.
    UndoResult undoCleaning(std::int32_t run, bool confirm = true);
    // Selects the day of run `run` in the tree and the run's first record in the list.
    void showRun(std::int32_t run);
    // The run of the record the list's cursor is on; 0 without one.
    std::int32_t selectedRun() const;

Q_SIGNALS:
    // A command that changes files begins (true) or has ended (false): the other tabs wait.
    void commandRunning(bool running);
    // The application must end now (Exit or a signal during the restore).
    void endWanted();
    // An undo went ahead: the desktop's list is out of date, and the person may be told.
    void undone(const UndoResult& result);

private:
    // Selects a node of the date tree without refilling the list.
    void selectTreeNode(QTreeWidgetItem* node);
    void lvCleanedPopup(const QPoint& position);

    WindowContext& m_context;
    CleanedItemsModel* m_model = nullptr;
    QStringList m_cleaningDates;
    CleaningDays m_cleaningDays;
    // A refill is under way, or the program itself selects a node: the tree's signal is not
    // the user's.
    bool m_browserBusy = false;
    // Whether the run last looked at has something to bring back, until the list is refilled:
    // moving through one run's records asks the log once.
    std::int32_t m_checkedRun = 0;
    bool m_checkedRunUndoable = false;

    QLineEdit* txtMask = nullptr;
    QPushButton* cmdSearch = nullptr;
    QPushButton* cmdOpenFolder = nullptr;
    QPushButton* cmdRestore = nullptr;
    QPushButton* cmdUndo = nullptr;
    QPushButton* cmdShowMore = nullptr;
    QMenu* popUpCleaned = nullptr;
    QAction* mnuUndo = nullptr;
    QGroupBox* grpCleaningDate = nullptr;
    QTreeWidget* tree = nullptr;
    QGroupBox* grpCleanedItems = nullptr;
    CleanedItemsView* lvCleaned = nullptr;
};

} // namespace moravel
