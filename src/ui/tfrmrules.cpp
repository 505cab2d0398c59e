/*
 * Shows the rules in the shared state and lets the user add, edit, remove and reorder them,
 * writing each change straight into m_state.rules. fillRuleList rebuilds the whole list after
 * every change, so a row's position is the rule's index, and selectedIndex relies on that. Editing
 * works on a clone in a fresh TfrmRuleEditor, and the clone replaces the stored rule only on OK. A
 * new rule joins the top of the list only on OK. Closing the window undoes nothing.
 */
#include "ui/tfrmrules.h"

#include "engine/rule.h"
#include "platform/prompts.h"
#include "scanner/listtexts.h"
#include "storage/global.h"
#include "ui/emptylistfocus.h"
#include "ui/placement.h"
#include "ui/texts.h"
#include "ui/tfrmruleeditor.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QShortcut>
#include <QStyle>
#include <QTreeWidget>
#include <QVBoxLayout>

#include <utility>

namespace moravel {

namespace {

// Column order of the list; fillRuleList sizes the columns and builds each row's texts in this
// order.
enum RuleColumn { ConditionColumn, ActionColumn, FolderColumn };

QLabel* newPriorityCaption(const QString& name, const QString& caption, QWidget* parent) {
    auto* label = new QLabel(caption, parent);
    label->setObjectName(name);
    // Plain text, so the caption is shown as written, line breaks included.
    label->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    label->setTextFormat(Qt::PlainText);
    return label;
}

QLabel* newArrow(const QString& name, QStyle::StandardPixmap arrow, const QString& meaning,
                 QWidget* parent) {
    auto* label = new QLabel(parent);
    label->setObjectName(name);
    // Read out as what it shows, not as the group it sits in.
    label->setAccessibleName(meaning);
    // The arrow is the current style's standard icon, drawn at 32 by 32, with the label fixed to
    // that size.
    label->setPixmap(parent->style()->standardIcon(arrow).pixmap(32, 32));
    label->setFixedSize(32, 32);
    return label;
}

// The rule list is empty once the last rule is removed; it still shows that it has the focus.
class RuleListWidget final : public QTreeWidget {
public:
    using QTreeWidget::QTreeWidget;

protected:
    void paintEvent(QPaintEvent* event) override {
        // The base painting runs first, so paintFocusOfEmptyList draws over it.
        QTreeWidget::paintEvent(event);
        paintFocusOfEmptyList(*this);
    }
};

} // namespace

// This window has a system menu, a maximize button and a close button; closing it in any way keeps
// the changes already made.
TfrmRules::TfrmRules(global& state, Prompts& prompts, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                          Qt::WindowMaximizeButtonHint | Qt::WindowCloseButtonHint),
      m_state(state), m_prompts(prompts) {
    setObjectName(QStringLiteral("frmRules"));
    setWindowTitle(texts::ruleListCaption());
    setAccessibleName(texts::ruleListCaption());
    setModal(true);
    resize(813, 417);

    frame = new QGroupBox(texts::ruleListCaption(), this);
    frame->setObjectName(QStringLiteral("frame"));

    Image1 = newArrow(QStringLiteral("Image1"), QStyle::SP_ArrowUp,
                      texts::withoutLineBreaks(texts::highPriorityCaption()), frame);
    spSkinTextLabel1 =
        newPriorityCaption(QStringLiteral("spSkinTextLabel1"), texts::highPriorityCaption(), frame);
    spSkinTextLabel2 =
        newPriorityCaption(QStringLiteral("spSkinTextLabel2"), texts::lowPriorityCaption(), frame);
    Image2 = newArrow(QStringLiteral("Image2"), QStyle::SP_ArrowDown,
                      texts::withoutLineBreaks(texts::lowPriorityCaption()), frame);
    // The high-priority arrow and caption sit at the top. Stretches of 1 and 2 split the spare
    // height 1 to 2, so the low-priority pair starts about a third of the way down.
    auto* priority = new QVBoxLayout;
    priority->addWidget(Image1, 0, Qt::AlignHCenter);
    priority->addWidget(spSkinTextLabel1);
    priority->addStretch(1);
    priority->addWidget(spSkinTextLabel2);
    priority->addWidget(Image2, 0, Qt::AlignHCenter);
    priority->addStretch(2);

    lsvRules = new RuleListWidget(frame);
    lsvRules->setObjectName(QStringLiteral("lsvRules"));
    lsvRules->setAccessibleName(texts::ruleListCaption());
    // Used as a flat list: no tree decoration, whole-row single selection and no editing in place.
    lsvRules->setRootIsDecorated(false);
    lsvRules->setItemsExpandable(false);
    lsvRules->setUniformRowHeights(true);
    lsvRules->setAllColumnsShowFocus(true);
    lsvRules->setSelectionBehavior(QAbstractItemView::SelectRows);
    lsvRules->setSelectionMode(QAbstractItemView::SingleSelection);
    lsvRules->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // The last section does not stretch, so the fixed widths set in fillRuleList hold.
    lsvRules->header()->setStretchLastSection(false);
    lsvRules->setMinimumSize(300, 150);
    connect(lsvRules, &QTreeWidget::itemDoubleClicked, this, &TfrmRules::lsvRulesDblClick);

    auto* top = new QHBoxLayout;
    top->addLayout(priority);
    top->addWidget(lsvRules, 1);

    pnlBottom = new QWidget(frame);
    pnlBottom->setObjectName(QStringLiteral("pnlBottom"));
    auto* buttons = new QHBoxLayout(pnlBottom);
    buttons->setContentsMargins(46, 6, 0, 0);
    // Makes one bottom-row button and appends it left to right. Its accessible name drops the
    // mnemonic marker, it is never auto-default, it is at least 75 wide, and it is wired to the
    // given member handler.
    const auto newButton = [this, buttons](const QString& name, const QString& caption,
                                           void (TfrmRules::*handler)()) {
        auto* button = new QPushButton(caption, pnlBottom);
        button->setObjectName(name);
        button->setAccessibleName(texts::withoutMnemonic(caption));
        button->setAutoDefault(false);
        button->setMinimumWidth(75);
        connect(button, &QPushButton::clicked, this, handler);
        buttons->addWidget(button);
        return button;
    };
    cmdRulesNew = newButton(QStringLiteral("cmdRulesNew"), texts::newRuleButton(),
                            &TfrmRules::cmdRulesNewClick);
    cmdRulesEdit = newButton(QStringLiteral("cmdRulesEdit"), texts::editRuleButton(),
                             &TfrmRules::cmdRulesEditClick);
    cmdRulesRemove = newButton(QStringLiteral("cmdRulesRemove"), texts::removeRuleButton(),
                               &TfrmRules::cmdRulesRemoveClick);
    // A gap separates the reordering buttons from New, Edit and Remove.
    buttons->addSpacing(15);
    cmdRulesUp =
        newButton(QStringLiteral("cmdRulesUp"), texts::moveUpButton(), &TfrmRules::cmdRulesUpClick);
    cmdRulesDown = newButton(QStringLiteral("cmdRulesDown"), texts::moveDownButton(),
                             &TfrmRules::cmdRulesDownClick);
    buttons->addStretch(1);

    auto* inside = new QVBoxLayout(frame);
    inside->addLayout(top, 1);
    inside->addWidget(pnlBottom);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(frame);

    // Esc closes the list wherever the focus is; the list keeps every change made.
    auto* escape = new QShortcut(QKeySequence(Qt::Key_Escape), this);
    escape->setContext(Qt::WindowShortcut);
    connect(escape, &QShortcut::activated, this, &QDialog::close);
}

void TfrmRules::showEvent(QShowEvent* event) {
    // Each showing rebuilds the list from the state and selects the first rule.
    FormShow();
    centreOnScreen(*this);
    QDialog::showEvent(event);
}

void TfrmRules::FormShow() {
    fillRuleList(0);
}

void TfrmRules::fillRuleList(int index) {
    // Clears the rows and rebuilds the headers, column widths and rows on every call, then selects
    // and focuses the row at `index`. After rule 2 moves up, fillRuleList(1) selects it in its new
    // place.
    lsvRules->clear();
    lsvRules->setColumnCount(3);
    lsvRules->setHeaderLabels(
        {texts::conditionColumn(), listtexts::actionColumn(), texts::folderColumn()});
    lsvRules->header()->resizeSection(ConditionColumn, 300);
    lsvRules->header()->resizeSection(ActionColumn, 200);
    lsvRules->header()->resizeSection(FolderColumn, 500);
    QList<QTreeWidgetItem*> rows;
    rows.reserve(static_cast<qsizetype>(m_state.rules.size()));
    for (const auto& each : m_state.rules) {
        // Each row is the rule's description, its action's name and its folder.
        rows.append(new QTreeWidgetItem({each->describe(), each->actionName(), each->folder}));
    }
    lsvRules->addTopLevelItems(rows);
    // An index outside the list, as for an empty list, selects nothing, but the list still takes
    // the focus.
    if (index >= 0 && index < rows.size()) {
        lsvRules->setCurrentItem(rows[index]);
        rows[index]->setSelected(true);
    }
    lsvRules->setFocus();
}

int TfrmRules::selectedIndex() const {
    const QList<QTreeWidgetItem*> selected = lsvRules->selectedItems();
    // Returns -1 when nothing is selected; each command below treats a negative index as nothing
    // to do.
    return selected.isEmpty() ? -1 : lsvRules->indexOfTopLevelItem(selected.first());
}

void TfrmRules::cmdRulesNewClick() {
    // Built outside the list, so a cancelled editor discards it and the state is untouched.
    auto made = std::make_unique<rule>();
    made->action = actions::NotChosen; // the editor shows no action chosen
    TfrmRuleEditor editor(m_prompts, this, &m_state.locations());
    if (!editor.edit(*made)) {
        return;
    }
    // New rules go first, the highest priority, and the new rule is selected.
    m_state.rules.insert(m_state.rules.begin(), std::move(made));
    fillRuleList(0);
}

void TfrmRules::cmdRulesEditClick() {
    edit();
}

void TfrmRules::lsvRulesDblClick() {
    edit();
}

void TfrmRules::edit() {
    // Does nothing without a selection. On OK the edited clone replaces the stored rule in the
    // same slot, and that row stays selected.
    const int index = selectedIndex();
    if (index < 0) {
        return;
    }
    auto& slot = m_state.rules[static_cast<std::size_t>(index)];
    // The editor works on a copy, so the stored rule changes only when the editor returns
    // confirmed.
    std::unique_ptr<rule> copy = slot->clone();
    TfrmRuleEditor editor(m_prompts, this, &m_state.locations());
    if (!editor.edit(*copy)) {
        return;
    }
    slot = std::move(copy);
    fillRuleList(index);
}

void TfrmRules::cmdRulesRemoveClick() {
    const int index = selectedIndex();
    // Asks before removing; afterwards the first rule is selected, not the neighbour of the
    // removed one.
    if (index < 0 || !m_prompts.confirmYesNo(texts::deleteRuleQuestion())) {
        return;
    }
    m_state.rules.erase(m_state.rules.begin() + index);
    fillRuleList(0);
}

void TfrmRules::cmdRulesUpClick() {
    const int index = selectedIndex();
    // Index 0 cannot move up, and -1 (nothing selected) also stops here.
    if (index <= 0) {
        return;
    }
    std::swap(m_state.rules[static_cast<std::size_t>(index)],
              m_state.rules[static_cast<std::size_t>(index - 1)]);
    fillRuleList(index - 1);
}

void TfrmRules::cmdRulesDownClick() {
    const int index = selectedIndex();
    // With 3 rules, index 2 gives 3 >= 3 and stops; index 1 swaps with 2, and fillRuleList(2)
    // keeps the moved rule selected.
    if (index < 0 || index + 1 >= static_cast<int>(m_state.rules.size())) {
        return;
    }
    std::swap(m_state.rules[static_cast<std::size_t>(index)],
              m_state.rules[static_cast<std::size_t>(index + 1)]);
    fillRuleList(index + 1);
}

} // namespace moravel
