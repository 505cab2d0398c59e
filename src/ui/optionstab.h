#pragma once

#include <QWidget>

class QGroupBox;
class QToolButton;

namespace moravel {

struct WindowContext;

// The tab "Options and Help": the rule list, the settings dialog, the help and the feedback
// site.
class OptionsTab final : public QWidget {
    Q_OBJECT

public:
    OptionsTab(WindowContext& context, QWidget* parent = nullptr);

    // The rule list; the configuration is saved once it has closed.
    void editRules();
    // The settings dialog; on OK the configuration is saved.
    void options();
    void help();
    void cmdFeedbackClick();

Q_SIGNALS:
    // The rule list closed and what it changed is saved: the desktop is planned anew.
    void rulesChanged();
    // The settings dialog closed and nothing failed to be saved: the title and the reminder
    // timer follow the settings.
    void settingsChanged();

private:
    WindowContext& m_context;
    QGroupBox* grpConfiguration = nullptr;
    QToolButton* cmdRules = nullptr;
    QToolButton* cmdSettings = nullptr;
    QGroupBox* grpHelp = nullptr;
    QToolButton* cmdHelp = nullptr;
    QToolButton* cmdFeedback = nullptr;
};

} // namespace moravel
