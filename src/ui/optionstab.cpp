/*
 * Builds the options tab and connects its buttons to the rule list, the settings dialog, the help
 * and the feedback site. The page stacks two fixed-size group boxes at the top, each holding two
 * link-style tool buttons, and each button's click goes to one slot. The rules and settings slots
 * open their dialog modally over the context's owner window and save the configuration through the
 * shared state. They report how the save went by signal, and the help and feedback slots hand off
 * to openHelpPage and openFeedbackSite. Every slot that needs m_context.state does nothing while
 * it is null, and the context is held by reference, so it must outlive the tab.
 */
#include "ui/optionstab.h"

#include "engine/errorcontrol.h"
#include "executor/updatecheck.h"
#include "platform/prompts.h"
#include "storage/global.h"
#include "ui/helppages.h"
#include "ui/pictures.h"
#include "ui/texts.h"
#include "ui/tfrmoptions.h"
#include "ui/tfrmrules.h"
#include "ui/windowcontext.h"

#include <QCoreApplication>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QToolButton>
#include <QVBoxLayout>

namespace moravel {

namespace {

// The accessible name drops the access-key marker so a screen reader does not read out the "&".
// The group box passed as `parent` owns the button.
QToolButton* newLinkButton(const QString& name, const QString& caption, const QIcon& icon,
                           QWidget* parent) {
    auto* button = new QToolButton(parent);
    button->setObjectName(name);
    button->setText(caption);
    button->setAccessibleName(texts::withoutMnemonic(caption));
    button->setIcon(icon);
    button->setIconSize(QSize(35, 35));
    button->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    button->setAutoRaise(true);
    button->setMinimumSize(165, 50);
    button->setFocusPolicy(Qt::StrongFocus);
    button->setCursor(Qt::PointingHandCursor);
    return button;
}

} // namespace

OptionsTab::OptionsTab(WindowContext& context, QWidget* parent)
    : QWidget(parent), m_context(context) {
    setObjectName(QStringLiteral("tabOptions"));
    setAccessibleName(texts::withoutMnemonic(texts::optionsTab()));
    // The fixed size policy keeps each group at its minimum of 454x101 rather than stretched
    // across the page. The page's trailing stretch takes up any spare height.
    const auto newGroup = [this](const QString& name, const QString& caption) {
        auto* group = new QGroupBox(caption, this);
        group->setObjectName(name);
        group->setMinimumSize(454, 101);
        group->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
        return group;
    };
    grpConfiguration = newGroup(QStringLiteral("grpConfiguration"), texts::configurationGroup());
    cmdRules = newLinkButton(QStringLiteral("cmdRules"), texts::manageRulesButton(),
                             picture(Picture::Rules), grpConfiguration);
    cmdSettings = newLinkButton(QStringLiteral("cmdSettings"), texts::settingsButton(),
                                picture(Picture::Settings), grpConfiguration);
    // A layout built on the group installs itself there, and the stretch after the two buttons
    // keeps them at the left.
    auto* configuration = new QHBoxLayout(grpConfiguration);
    configuration->addWidget(cmdRules);
    configuration->addWidget(cmdSettings);
    configuration->addStretch();
    connect(cmdRules, &QToolButton::clicked, this, &OptionsTab::editRules);
    connect(cmdSettings, &QToolButton::clicked, this, &OptionsTab::options);

    grpHelp = newGroup(QStringLiteral("grpHelp"), texts::helpAndSupportGroup());
    cmdHelp = newLinkButton(QStringLiteral("cmdHelp"), texts::helpButton(), picture(Picture::Help),
                            grpHelp);
    cmdFeedback = newLinkButton(QStringLiteral("cmdFeedback"), texts::feedbackButton(),
                                picture(Picture::Feedback), grpHelp);
    auto* helpRow = new QHBoxLayout(grpHelp);
    helpRow->addWidget(cmdHelp);
    helpRow->addWidget(cmdFeedback);
    helpRow->addStretch();
    connect(cmdHelp, &QToolButton::clicked, this, &OptionsTab::help);
    connect(cmdFeedback, &QToolButton::clicked, this, &OptionsTab::cmdFeedbackClick);

    auto* page = new QVBoxLayout(this);
    page->setContentsMargins(21, 16, 21, 16);
    page->setSpacing(6);
    page->addWidget(grpConfiguration);
    page->addWidget(grpHelp);
    page->addStretch();
}

void OptionsTab::editRules() {
    // With no state there is no rule list to show, so nothing opens and no signal is sent.
    if (m_context.state == nullptr) {
        return;
    }
    {
        // The braces end the dialog's lifetime before the save and before any message box it may
        // raise.
        TfrmRules window(*m_context.state, m_context.prompts, &m_context.owner);
        window.exec();
    }
    // However the list was closed, what it changed is kept.
    errorControl error;
    // The save runs whatever button closed the list. If it fails, the message shows the error text
    // and rulesChanged is not emitted.
    if (!m_context.state->saveConfiguration(error)) {
        m_context.prompts.showMessage(texts::configurationWriteError() + error.message);
        return;
    }
    Q_EMIT rulesChanged();
}

void OptionsTab::options() {
    if (m_context.state == nullptr) {
        return;
    }
    bool confirmed = false;
    {
        TfrmOptions dialog(*m_context.state, m_context.prompts,
                           QCoreApplication::applicationFilePath(), &m_context.owner);
        dialog.exec();
        // The answer is read inside the block, while the dialog still exists.
        confirmed = dialog.confirmed;
    }
    // A cancelled dialog skips the save but still emits settingsChanged. Only a failed save holds
    // the signal back.
    if (confirmed) {
        errorControl error;
        if (!m_context.state->saveConfiguration(error)) {
            m_context.prompts.showMessage(texts::configurationWriteError() + error.message);
            return;
        }
    }
    Q_EMIT settingsChanged();
}

void OptionsTab::help() {
    // Help needs no state, so unlike the other slots it runs even while m_context.state is null.
    openHelpPage(m_context.helpFolders, QString::fromUtf16(helpIndexPage), m_context.urlOpener,
                 m_context.prompts);
}

void OptionsTab::cmdFeedbackClick() {
    if (m_context.state == nullptr) {
        return;
    }
    // The feedback site is opened from the state, so a null state makes the click do nothing.
    openFeedbackSite(*m_context.state, m_context.feedbackHost, m_context.prompts,
                     m_context.urlOpener);
}

} // namespace moravel
