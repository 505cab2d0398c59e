// Every text of the window and its dialogs shows whole at their usual sizes, in the language the
// environment asks for (LANGUAGE), in texts a third longer than English and in a right-to-left
// layout, which also mirrors the window.

#include "engine/rule.h"
#include "fitcheck.h"
#include "modal.h"
#include "platform/translations.h"
#include "ui/cleaneditemsmodel.h"
#include "ui/desktopcontentsmodel.h"
#include "ui/qtprompts.h"
#include "ui/tfrmmaskhelp.h"
#include "ui/tfrmoptions.h"
#include "ui/tfrmrules.h"
#include "windowfixture.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QHash>
#include <QHeaderView>
#include <QTabBar>
#include <QTextEdit>

#include <algorithm>

using namespace moravel;
using namespace moravel::testing;
using namespace Qt::Literals::StringLiterals;

namespace {

// The window's usual size, which must hold every text.
constexpr QSize designSize(1025, 573);

enum class Texts { Catalogue, Longer };

// For one test: the layout direction and, for the longer texts, the stand-in translation.
class Setting {
public:
    Setting(Qt::LayoutDirection direction, Texts texts) {
        QGuiApplication::setLayoutDirection(direction);
        if (texts == Texts::Longer) {
            QCoreApplication::installTranslator(&m_longer);
        }
    }
    ~Setting() {
        QCoreApplication::removeTranslator(&m_longer);
        QGuiApplication::setLayoutDirection(Qt::LeftToRight);
    }
    Setting(const Setting&) = delete;
    Setting& operator=(const Setting&) = delete;

private:
    LongerTexts m_longer;
};

// The translation the test runs in ("de", "es"), from LANGUAGE; empty for English.
QString testedLanguage() {
    const QString language = qEnvironmentVariable("LANGUAGE").section(u':', 0, 0).left(2);
    return language == u"en" ? QString() : language;
}

void addSettingRows() {
    QTest::addColumn<Qt::LayoutDirection>("direction");
    QTest::addColumn<Texts>("texts");
    QTest::newRow("left to right") << Qt::LeftToRight << Texts::Catalogue;
    QTest::newRow("right to left") << Qt::RightToLeft << Texts::Catalogue;
    // The stand-in longer texts are English made longer: in a translation they would only hide
    // the real texts.
    if (testedLanguage().isEmpty()) {
        QTest::newRow("longer texts") << Qt::LeftToRight << Texts::Longer;
        QTest::newRow("longer texts, right to left") << Qt::RightToLeft << Texts::Longer;
    }
}

// A desktop with an item of every action, so that the list and its headers have content.
void fillDesktop(WindowFixture& f) {
    f.configure([](global& state) {
        state.rules.clear();
        for (const auto& [action, mask] :
             {std::pair{actions::Delete, u"*.bin"_s}, std::pair{actions::Leave, u"*.txt"_s},
              std::pair{actions::Archive, u"*"_s}}) {
            rule& added = state.newRule();
            added.action = action;
            added.addCondition().mask = mask;
        }
    });
    f.put(u"report.txt"_s);
    f.put(u"old.bin"_s);
    f.put(u"photo.jpg"_s);
}

QString joined(const QStringList& cut) {
    return cut.join(u"\n  "_s).prepend(u"\n  "_s);
}

// Shows `dialog`, lets it lay out and returns the texts it cuts.
QStringList cutInShown(QWidget& dialog) {
    dialog.show();
    if (!QTest::qWaitForWindowExposed(&dialog)) {
        return {u"the dialog was never shown"_s};
    }
    QApplication::processEvents();
    return cutTexts(dialog);
}

} // namespace

class FitsTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void cutTexts_namesWhatIsCut();
    void mainWindow_showsEveryTextWhole_data();
    void mainWindow_showsEveryTextWhole();
    void dialogs_showEveryTextWhole_data();
    void dialogs_showEveryTextWhole();
    void rightToLeft_mirrorsTheWindow();
    void rightToLeft_mirrorsTheFixedDialogs();
    void translation_showsInTheWindowAndItsDialogs();
};

void FitsTest::initTestCase() {
    // Run under LANGUAGE=de or es, the same checks look at the German or Spanish window.
    installTranslations(*QCoreApplication::instance());
}

void FitsTest::cutTexts_namesWhatIsCut() {
    // The check itself: a button, a label and a group box too narrow for their texts, and a
    // button that sticks out of its parent, are each named; the same at ease are not.
    QWidget window;
    window.resize(300, 200);
    auto* narrow = new QPushButton(u"&A caption far too long"_s, &window);
    narrow->setObjectName(u"narrow"_s);
    narrow->setGeometry(0, 0, 40, 25);
    auto* wide = new QPushButton(u"OK"_s, &window);
    wide->setObjectName(u"wide"_s);
    wide->setGeometry(0, 30, 100, 25);
    auto* outside = new QPushButton(u"OK"_s, &window);
    outside->setObjectName(u"outside"_s);
    outside->setGeometry(250, 30, 100, 25);
    auto* label = new QLabel(u"A label far too long for its place"_s, &window);
    label->setObjectName(u"label"_s);
    label->setGeometry(0, 60, 50, 20);
    auto* group = new QGroupBox(u"A group whose title is far too long"_s, &window);
    group->setObjectName(u"group"_s);
    group->setGeometry(0, 90, 60, 60);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    const QStringList cut = cutTexts(window);
    const auto named = [&cut](const QString& name) {
        return std::any_of(cut.begin(), cut.end(),
                           [&name](const QString& entry) { return entry.startsWith(name); });
    };
    QVERIFY2(named(u"narrow"_s), qPrintable(joined(cut)));
    QVERIFY2(!named(u"wide"_s), qPrintable(joined(cut)));
    QVERIFY2(named(u"outside"_s), qPrintable(joined(cut)));
    QVERIFY2(named(u"label"_s), qPrintable(joined(cut)));
    QVERIFY2(named(u"group"_s), qPrintable(joined(cut)));
}

void FitsTest::mainWindow_showsEveryTextWhole_data() {
    addSettingRows();
}

void FitsTest::mainWindow_showsEveryTextWhole() {
    QFETCH(Qt::LayoutDirection, direction);
    QFETCH(Texts, texts);
    const Setting setting(direction, texts);
    WindowFixture f;
    fillDesktop(f);
    // Shown at its usual size whatever the test screen's size: the texts must fit in that.
    TfrmMain& window = f.start();
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    // The texts decide nothing about the window's size: it keeps its usual size.
    QCOMPARE(window.size(), designSize);
    QCOMPARE(window.layoutDirection(), direction);
    if (texts == Texts::Longer) {
        QVERIFY(QCoreApplication::translate("Ui", "&Start Cleaning").size() >
                u"&Start Cleaning"_s.size());
        QVERIFY(
            find<QPushButton>(window, "spSkinButton1")->text().startsWith(u"&Start Cleaning "_s));
    }

    auto* pages = find<QTabWidget>(window, "mainPageControl");
    for (int page = 0; page < pages->count(); ++page) {
        pages->setCurrentIndex(page);
        QApplication::processEvents();
        const QStringList cut = cutTexts(window);
        QVERIFY2(cut.isEmpty(), qPrintable(pages->tabText(page) + joined(cut)));
    }
    QCOMPARE(window.size(), designSize);
}

void FitsTest::dialogs_showEveryTextWhole_data() {
    addSettingRows();
}

void FitsTest::dialogs_showEveryTextWhole() {
    QFETCH(Qt::LayoutDirection, direction);
    QFETCH(Texts, texts);
    const Setting setting(direction, texts);
    WindowFixture f;
    TfrmMain& window = f.startShown();

    TfrmWarning warning(&window);
    warning.setLines({{.text = u"3 items will be archived"_s}});
    QStringList cut = cutInShown(warning);
    QVERIFY2(cut.isEmpty(), qPrintable(warning.windowTitle() + joined(cut)));
    warning.hide();

    TfrmProgress progress(&window);
    progress.setProgress(1, 3);
    cut = cutInShown(progress);
    QVERIFY2(cut.isEmpty(), qPrintable(progress.windowTitle() + joined(cut)));
    progress.hide();

    TfrmRules rules(window.state(), f.prompts, &window);
    cut = cutInShown(rules);
    QVERIFY2(cut.isEmpty(), qPrintable(rules.windowTitle() + joined(cut)));
    rules.hide();

    TfrmRuleEditor editor(f.prompts, &window, &f.locations);
    editor.show();
    // With "Move to folder" chosen the folder box and its button show as well.
    editor.cmbAction->setCurrentIndex(int(actions::MoveToFolder));
    cut = cutInShown(editor);
    QVERIFY2(cut.isEmpty(), qPrintable(editor.windowTitle() + joined(cut)));
    editor.hide();

    TfrmMaskHelp help(&window);
    cut = cutInShown(help);
    QVERIFY2(cut.isEmpty(), qPrintable(help.windowTitle() + joined(cut)));
    help.hide();

    TfrmOptions options(window.state(), f.prompts, {}, &window);
    cut = cutInShown(options);
    QVERIFY2(cut.isEmpty(), qPrintable(options.windowTitle() + joined(cut)));
    options.hide();
}

void FitsTest::rightToLeft_mirrorsTheWindow() {
    const Setting setting(Qt::RightToLeft, Texts::Catalogue);
    WindowFixture f;
    fillDesktop(f);
    TfrmMain& window = f.start();
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QApplication::processEvents();

    // The first tab stands rightmost, the others follow to its left.
    auto* pages = find<QTabWidget>(window, "mainPageControl");
    const QTabBar* bar = pages->tabBar();
    QCOMPARE(bar->count(), 3);
    QVERIFY(bar->tabRect(0).left() > bar->tabRect(1).right());
    QVERIFY(bar->tabRect(1).left() > bar->tabRect(2).right());
    QVERIFY(bar->tabRect(0).right() > bar->width() / 2);

    // "Start Cleaning" stands at the right, its hint to its left.
    auto& cleaning = cleaningTab(window);
    auto* start = find<QPushButton>(cleaning, "spSkinButton1");
    auto* hint = find<QLabel>(cleaning, "lblHint");
    QVERIFY(start->geometry().left() > hint->geometry().right());
    QVERIFY(cleaning.width() - start->geometry().right() < 20);

    // The lists begin with the name at the right.
    const auto namesAtTheRight = [](const QTreeView& list, int name, int next) {
        const QHeaderView* header = list.header();
        QVERIFY(header->sectionViewportPosition(name) > header->sectionViewportPosition(next));
        QCOMPARE(header->sectionViewportPosition(name) + header->sectionSize(name),
                 header->viewport()->width());
    };
    namesAtTheRight(*find<DesktopContentsView>(window, "lvFiles"), DesktopContentsModel::Name,
                    DesktopContentsModel::Type);
    pages->setCurrentIndex(1);
    QApplication::processEvents();
    namesAtTheRight(*find<CleanedItemsView>(window, "lvCleaned"), CleanedItemsModel::Name,
                    CleanedItemsModel::Type);
    // The browser's mask box, then its Search button, from right to left.
    auto& browser = browserTab(window);
    QVERIFY(find<QLineEdit>(browser, "txtMask")->geometry().left() >
            find<QPushButton>(browser, "cmdSearch")->geometry().right());
}

void FitsTest::rightToLeft_mirrorsTheFixedDialogs() {
    const Setting setting(Qt::RightToLeft, Texts::Catalogue);
    // OK and Cancel stand at the left, OK first from the right.
    TfrmWarning warning;
    warning.show();
    QVERIFY(QTest::qWaitForWindowExposed(&warning));
    QVERIFY(warning.cmdOK->geometry().left() > warning.cmdCancel->geometry().right());
    QVERIFY(warning.cmdCancel->geometry().left() < warning.width() / 2);

    TfrmProgress progress;
    progress.show();
    QVERIFY(QTest::qWaitForWindowExposed(&progress));
    // The button keeps its place, seen from the other side: its middle stands where the
    // designed button's middle stands, a wider caption widening it on both sides.
    const QRect cancel = progress.cmdCancel->geometry();
    const int middleFromRight = progress.width() - (cancel.left() + cancel.right() + 1) / 2;
    QVERIFY2(std::abs(middleFromRight - (150 + 75 / 2)) <= 1,
             qPrintable(QString::number(middleFromRight)));
}

// Run under LANGUAGE=de or es: the tabs, "Start Cleaning", the confirmation window with its
// counted summary and a question box read in that language.
void FitsTest::translation_showsInTheWindowAndItsDialogs() {
    struct Expected {
        QString tab, start, confirmCaption, summary, questionCaption, yes, no;
    };
    const QHash<QString, Expected> expected{
        {u"de"_s,
         {u"Schreibtisch &aufräumen"_s, u"Aufräumen &starten"_s, u"Aktionen bestätigen"_s,
          u"1 Objekt wird archiviert"_s, u"Bestätigen"_s, u"&Ja"_s, u"&Nein"_s}},
        {u"es"_s,
         {u"&Limpiar el escritorio"_s, u"&Iniciar limpieza"_s, u"Confirmar acciones"_s,
          u"Se archivará 1 elemento"_s, u"Confirmar"_s, u"&Sí"_s, u"&No"_s}},
    };
    const QString language = testedLanguage();
    if (language.isEmpty()) {
        QSKIP("runs in the German and Spanish runs of this test (LANGUAGE=de, es)");
    }
    QVERIFY2(expected.contains(language), qPrintable(language));
    const Expected& want = expected[language];

    WindowFixture f;
    f.put(u"photo.jpg"_s); // the first run's rule archives it
    TfrmMain& window = f.start();
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QCOMPARE(find<QTabWidget>(window, "mainPageControl")->tabText(0), want.tab);
    auto* start = find<QPushButton>(window, "spSkinButton1");
    QCOMPARE(start->text(), want.start);

    QString caption;
    QString summary;
    auto outcome = answerModal([&](QWidget& shown) {
        caption = shown.windowTitle();
        auto* warning = find<TfrmWarning>(window);
        summary = warning->reOne->toPlainText();
        QTest::mouseClick(warning->cmdCancel, Qt::LeftButton);
    });
    QTest::mouseClick(start, Qt::LeftButton);
    QVERIFY(outcome->seen);
    QCOMPARE(caption, want.confirmCaption);
    QVERIFY2(summary.contains(want.summary), qPrintable(summary));

    QStringList buttons;
    outcome = answerModal([&](QWidget& box) {
        caption = box.windowTitle();
        for (const QAbstractButton* button : box.findChildren<QAbstractButton*>()) {
            buttons.append(button->text());
        }
        QTest::keyClick(&box, Qt::Key_Escape);
    });
    QtPrompts(&window).confirmYesNo(u"?"_s);
    QVERIFY(outcome->seen);
    QCOMPARE(caption, want.questionCaption);
    QVERIFY2(buttons.contains(want.yes) && buttons.contains(want.no),
             qPrintable(buttons.join(u", "_s)));
}

QTEST_MAIN(FitsTest)
#include "test_fits.moc"
