#pragma once

// Whether a window shows every one of its texts whole: the checks that a longer translation or
// a right-to-left layout must pass at the window's usual size.

#include <QAbstractButton>
#include <QCheckBox>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOptionButton>
#include <QStyleOptionGroupBox>
#include <QTabBar>
#include <QToolButton>
#include <QTranslator>
#include <QTreeView>
#include <QWidget>

namespace moravel::testing {

namespace fitdetail {

inline QString nameOf(const QWidget& widget, const QString& text) {
    const QString name = widget.objectName().isEmpty()
                             ? QString::fromLatin1(widget.metaObject()->className())
                             : widget.objectName();
    return QStringLiteral("%1 \"%2\"").arg(name, text);
}

// The width a text takes as Qt draws it: the access key's "&" takes no room, each line of a
// text of several lines is measured on its own.
inline QSize textSize(const QWidget& widget, const QString& text) {
    return widget.fontMetrics().size(Qt::TextShowMnemonic, text);
}

// Where a widget's own rectangle sticks out of one of the widgets it lies in, and would be
// clipped there.
inline QString clippedBy(const QWidget& widget) {
    QRect shown = widget.rect();
    const QWidget* inner = &widget;
    for (const QWidget* outer = widget.parentWidget(); outer != nullptr;
         outer = outer->parentWidget()) {
        shown.translate(inner->pos());
        if (!outer->rect().contains(shown)) {
            return outer->objectName().isEmpty()
                       ? QString::fromLatin1(outer->metaObject()->className())
                       : outer->objectName();
        }
        if (outer->isWindow()) {
            break;
        }
        inner = outer;
    }
    return {};
}

// The room a push button's label has: the button less its frame (and the default button's
// ring), as the style lays the label out.
inline int pushButtonRoom(const QPushButton& button) {
    QStyleOptionButton option;
    option.initFrom(&button);
    option.text = button.text();
    option.icon = button.icon();
    option.iconSize = button.iconSize();
    option.features = QStyleOptionButton::None;
    if (button.isFlat()) {
        option.features |= QStyleOptionButton::Flat;
    }
    if (button.autoDefault() || button.isDefault()) {
        option.features |= QStyleOptionButton::AutoDefaultButton;
    }
    if (button.isDefault()) {
        option.features |= QStyleOptionButton::DefaultButton;
    }
    return button.style()->subElementRect(QStyle::SE_PushButtonContents, &option, &button).width();
}

inline int pushButtonNeeds(const QPushButton& button) {
    int needed = textSize(button, button.text()).width();
    if (!button.icon().isNull()) {
        // The icon and the gap the style leaves between icon and text.
        needed += button.iconSize().width() + 4;
    }
    return needed;
}

} // namespace fitdetail

// Every text of the shown widgets under `root` (itself included) that a person cannot read
// whole: a button, check box, label, group box title, tab or list header that needs more room
// than it has, or that sticks out of the widget holding it. Each entry names the widget and its
// text; an empty list means nothing is cut.
inline QStringList cutTexts(QWidget& root) {
    using namespace fitdetail;
    QStringList cut;
    QList<QWidget*> widgets = root.findChildren<QWidget*>();
    widgets.prepend(&root);
    for (QWidget* widget : widgets) {
        if (!widget->isVisible()) {
            continue;
        }
        const auto report = [&](const QString& text, const QString& why) {
            cut << nameOf(*widget, text) + u' ' + why;
        };
        const auto reportClipped = [&](const QString& text) {
            const QString outer = clippedBy(*widget);
            if (!outer.isEmpty()) {
                report(text, QStringLiteral("sticks out of %1").arg(outer));
            }
        };
        if (auto* button = qobject_cast<QPushButton*>(widget)) {
            if (button->text().isEmpty()) {
                continue;
            }
            const int room = pushButtonRoom(*button);
            const int needed = pushButtonNeeds(*button);
            if (needed > room) {
                report(button->text(), QStringLiteral("needs %1 of %2").arg(needed).arg(room));
            }
            reportClipped(button->text());
        } else if (auto* other = qobject_cast<QAbstractButton*>(widget)) {
            // Check boxes, radio buttons and tool buttons draw their text unshortened from
            // their start: what their size hint asks for is what the text needs.
            if (other->text().isEmpty()) {
                continue;
            }
            if (other->width() < other->sizeHint().width()) {
                report(other->text(), QStringLiteral("needs %1 of %2")
                                          .arg(other->sizeHint().width())
                                          .arg(other->width()));
            }
            reportClipped(other->text());
        } else if (auto* label = qobject_cast<QLabel*>(widget)) {
            if (label->text().isEmpty() || label->textFormat() == Qt::RichText) {
                continue;
            }
            const QRect room = label->contentsRect();
            const QSize needed = label->wordWrap() ? QSize(0, label->heightForWidth(label->width()))
                                                   : textSize(*label, label->text());
            if (needed.width() > room.width() || needed.height() > label->height()) {
                report(label->text(), QStringLiteral("needs %1x%2 of %3x%4")
                                          .arg(needed.width())
                                          .arg(needed.height())
                                          .arg(room.width())
                                          .arg(label->height()));
            }
            reportClipped(label->text());
        } else if (auto* group = qobject_cast<QGroupBox*>(widget)) {
            if (group->title().isEmpty()) {
                continue;
            }
            QStyleOptionGroupBox option;
            option.initFrom(group);
            option.text = group->title();
            option.textAlignment = group->alignment();
            option.lineWidth = 1;
            option.subControls = QStyle::SC_GroupBoxFrame | QStyle::SC_GroupBoxLabel;
            const QRect title = group->style()->subControlRect(QStyle::CC_GroupBox, &option,
                                                               QStyle::SC_GroupBoxLabel, group);
            if (!group->rect().contains(title)) {
                report(
                    group->title(),
                    QStringLiteral("title needs %1 of %2").arg(title.width()).arg(group->width()));
            }
            reportClipped(group->title());
        } else if (auto* bar = qobject_cast<QTabBar*>(widget)) {
            for (int i = 0; i < bar->count(); ++i) {
                const QRect tab = bar->tabRect(i);
                int needed = textSize(*bar, bar->tabText(i)).width();
                if (!bar->tabIcon(i).isNull()) {
                    needed += bar->iconSize().width();
                }
                if (tab.width() < needed || !bar->rect().contains(tab)) {
                    cut << nameOf(*bar, bar->tabText(i)) +
                               QStringLiteral(" tab needs %1 of %2 at %3 in %4")
                                   .arg(needed)
                                   .arg(tab.width())
                                   .arg(tab.x())
                                   .arg(bar->width());
                }
            }
        } else if (auto* header = qobject_cast<QHeaderView*>(widget)) {
            const QAbstractItemModel* model = header->model();
            for (int section = 0; model != nullptr && section < header->count(); ++section) {
                if (header->isSectionHidden(section)) {
                    continue;
                }
                const QString text = model->headerData(section, header->orientation()).toString();
                if (header->sectionSizeHint(section) > header->sectionSize(section)) {
                    report(text, QStringLiteral("header needs %1 of %2")
                                     .arg(header->sectionSizeHint(section))
                                     .arg(header->sectionSize(section)));
                }
            }
        }
    }
    return cut;
}

// A stand-in for a translation into a language whose words run longer than English (German
// runs about a third longer): every text of the context "Ui" comes back with each of its lines
// lengthened by `share` of itself. The lengthening repeats the line's own letters, so its
// "&" access key, its "%1" and its line breaks stay as they were.
class LongerTexts final : public QTranslator {
public:
    explicit LongerTexts(double share = 0.4) : m_share(share) {}

    bool isEmpty() const override { return false; }

    QString translate(const char* context, const char* sourceText,
                      const char* disambiguation = nullptr, int n = -1) const override {
        Q_UNUSED(disambiguation);
        Q_UNUSED(n);
        if (qstrcmp(context, "Ui") != 0 || sourceText == nullptr) {
            return {};
        }
        QStringList lines = QString::fromUtf8(sourceText).split(u'\n');
        for (QString& line : lines) {
            QString letters = line;
            letters.remove(u'&').remove(u'%');
            letters.truncate(
                static_cast<qsizetype>(static_cast<double>(letters.size()) * m_share + 0.5));
            if (!letters.isEmpty()) {
                // Apart, so that the repeated letters never join a "%1" into "%12".
                line += u' ' + letters;
            }
        }
        return lines.join(u'\n');
    }

private:
    double m_share;
};

} // namespace moravel::testing
