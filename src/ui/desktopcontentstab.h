#pragma once

#include "engine/actionkind.h"

#include <QWidget>

#include <memory>

class QAction;
class QGroupBox;
class QLabel;
class QMenu;
class QPoint;
class QPushButton;

namespace moravel {

class DesktopContentsModel;
class DesktopContentsView;
class TfrmRuleEditor;
class TfrmWarning;
class taskManager;
struct WindowContext;

// The tab "Clean your desktop": the plan of the desktop's items in `lvFiles`, the popup menu
// that changes what happens to the selected items, and "Start Cleaning".
class DesktopContentsTab final : public QWidget {
    Q_OBJECT

public:
    DesktopContentsTab(WindowContext& context, QWidget* parent = nullptr);
    ~DesktopContentsTab() override;

    taskManager& plan() { return *m_plan; }

    // Scans both desktops anew, plans the items and fills the list.
    void refreshDesktopView();
    void fillDesktopList();
    void resizeCols();
    void initActionPopup();
    void popUpItemClick(int tag);
    void changeAction(ActionKind action, const QString& folder);
    void createRuleForFileType(int planIndex);

    // The clean command of "Start Cleaning".
    void clean();
    void spSkinButton1Click();

Q_SIGNALS:
    // A command that changes files begins (true) or has ended (false): the other tabs wait.
    void commandRunning(bool running);
    // A run cleaned items: the browser shows them.
    void showCleanedItems();
    // The application must end now (Exit or a signal during the run, or an accepted update).
    void endWanted();

private:
    void lvFilesPopup(const QPoint& globalPos);
    // Whether "Create rule for this file type" makes sense for the item: a file whose name has
    // an extension the rule's mask would find it by.
    bool canCreateRuleFor(int planIndex) const;

    WindowContext& m_context;
    std::unique_ptr<taskManager> m_plan;
    DesktopContentsModel* m_model = nullptr;
    QPushButton* spSkinButton1 = nullptr; // "Start Cleaning"
    QLabel* lblHint = nullptr;
    QGroupBox* grpDesktopContents = nullptr;
    DesktopContentsView* lvFiles = nullptr;
    QMenu* popUpActions = nullptr;
    QMenu* mnuMoveTo = nullptr;
    QAction* mnuCreateRule = nullptr;
    TfrmRuleEditor* frmRuleEditor = nullptr;
    TfrmWarning* frmWarning = nullptr;
    bool m_rescanning = false; // the clean command's own rescan after its run
    bool m_refreshing = false;
};

} // namespace moravel
