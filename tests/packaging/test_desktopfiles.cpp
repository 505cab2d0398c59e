#include "engine/maskmatcher.h"
#include "packagingchecks.h"

#include <QDate>
#include <QDomDocument>
#include <QImage>
#include <QRegularExpression>
#include <QSet>
#include <QTest>

using namespace packaging;

namespace {

// Files kept in the source tree, such as the desktop entry, metainfo, help pages and icon
// drawings.
QString sourcePath(const QString& relative) {
    return QStringLiteral(MORAVEL_SOURCE_DIR "/") + relative;
}

// Files the build generates, such as the configured man pages and the rendered PNG icons.
QString buildPath(const QString& relative) {
    return QStringLiteral(MORAVEL_BINARY_DIR "/") + relative;
}

// The lines of a validator's report that say something: errors, warnings, infos, pedantic
// notes.
QStringList reportedIssues(const QString& report) {
    // MultilineOption anchors ^ and $ at each line, so every issue line is picked out of the whole
    // report and other lines, such as summaries, are dropped.
    static const QRegularExpression issue(QStringLiteral("^[EWIP]: .*$"),
                                          QRegularExpression::MultilineOption);
    QStringList issues;
    for (auto it = issue.globalMatch(report); it.hasNext();) {
        issues << it.next().captured();
    }
    return issues;
}

QString collapseBlanks(QString text) {
    // Runs of spaces, tabs and line breaks become one space, so texts compare equal however they
    // are wrapped.
    return text.replace(QRegularExpression(QStringLiteral("\\s+")), QStringLiteral(" ")).trimmed();
}

QString htmlText(QString html) {
    // Tags are removed before entities are decoded, so a decoded "&lt;b&gt;" stays as text instead
    // of being stripped as a tag.
    html.remove(QRegularExpression(QStringLiteral("<[^>]*>")));
    html.replace(QStringLiteral("&lt;"), QStringLiteral("<"));
    html.replace(QStringLiteral("&gt;"), QStringLiteral(">"));
    // &amp; is decoded last, so "&amp;lt;" becomes "&lt;" and not "<".
    html.replace(QStringLiteral("&amp;"), QStringLiteral("&"));
    return collapseBlanks(html);
}

// The texts of the <code> elements in `html`, in order.
QStringList codeTexts(const QString& html) {
    // The lazy .*? stops at the first </code>, so two code elements on one line give two texts.
    // DotMatchesEverything lets one element span line breaks.
    static const QRegularExpression code(QStringLiteral("<code>(.*?)</code>"),
                                         QRegularExpression::DotMatchesEverythingOption);
    QStringList texts;
    for (auto it = code.globalMatch(html); it.hasNext();) {
        texts << htmlText(it.next().captured(1));
    }
    return texts;
}

// The inner HTML of each `tag` element in `html`.
QStringList elements(const QString& html, const QString& tag) {
    // [^>]* lets the opening tag carry attributes such as a class. The match is lazy, as in
    // codeTexts.
    const QRegularExpression element(QStringLiteral("<%1[^>]*>(.*?)</%1>").arg(tag),
                                     QRegularExpression::DotMatchesEverythingOption);
    QStringList found;
    for (auto it = element.globalMatch(html); it.hasNext();) {
        found << it.next().captured(1);
    }
    return found;
}

// Returns an empty document when the file cannot be opened or parsed. Its documentElement is then
// null, so the caller's first comparison fails.
QDomDocument readXml(const QString& path) {
    QDomDocument document;
    QFile file(path);
    if (file.open(QIODevice::ReadOnly)) {
        document.setContent(&file);
    }
    return document;
}

// Takes only direct children named `tag`, in document order. Comparing the result with a one-item
// list therefore also requires the element to appear exactly once.
QStringList childTexts(const QDomElement& parent, const QString& tag) {
    QStringList texts;
    for (QDomElement child = parent.firstChildElement(tag); !child.isNull();
         child = child.nextSiblingElement(tag)) {
        texts << child.text().trimmed();
    }
    return texts;
}

} // namespace

// Each private slot is one test; a slot ending in _data supplies the rows for the slot of the same
// name.
class DesktopFilesTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void desktopEntry_validatesAndNamesTheApplication();
    void metainfo_validatesAndDescribesBothPrograms();
    void versionDateAndLicence_agreeInEveryFile();
    void helpPages_workOfflineAndEveryLinkResolves_data();
    void helpPages_workOfflineAndEveryLinkResolves();
    void helpPages_maskExamplesAreWhatTheMatcherDoes();
    void helpAndManPage_coverEveryCommandAndOptionOfTheCli();
    void manPages_renderWithoutWarnings_data();
    void manPages_renderWithoutWarnings();
    void icons_drawingsAreSelfContainedSquares_data();
    void icons_drawingsAreSelfContainedSquares();
    void icons_renderedAtEverySize_data();
    void icons_renderedAtEverySize();
};

void DesktopFilesTest::desktopEntry_validatesAndNamesTheApplication() {
    const QString path =
        sourcePath(QStringLiteral("packaging/") + appId() + QStringLiteral(".desktop"));
    const DesktopEntry entry = readDesktopEntry(path);
    // A missing group or key gives an empty value, which the comparisons below then report.
    const auto main = entry.value(QStringLiteral("Desktop Entry"));
    QCOMPARE(main.value(QStringLiteral("Type")), QStringLiteral("Application"));
    QCOMPARE(main.value(QStringLiteral("Name")), QStringLiteral("Moravel"));
    // Launchers, docks and Wayland compositors find the icon and the window by the id.
    QCOMPARE(main.value(QStringLiteral("Icon")), appId());
    QCOMPARE(main.value(QStringLiteral("Exec")), QStringLiteral("moravel"));
    QCOMPARE(main.value(QStringLiteral("Categories")), QStringLiteral("Utility;FileTools;"));
    QCOMPARE(main.value(QStringLiteral("StartupNotify")), QStringLiteral("true"));
    // In English and in every shipped translation.
    for (const QString& language : {QString(), QStringLiteral("[de]"), QStringLiteral("[es]")}) {
        for (const char* key : {"GenericName", "Comment", "Keywords"}) {
            const QString name = QString::fromLatin1(key) + language;
            QVERIFY2(!main.value(name).isEmpty(), qPrintable(name));
        }
    }
    // SkipEmptyParts drops the empty piece after the list's trailing ';'.
    const QStringList actions =
        main.value(QStringLiteral("Actions")).split(u';', Qt::SkipEmptyParts);
    QVERIFY(!actions.isEmpty());
    for (const QString& action : actions) {
        const auto group = entry.value(QStringLiteral("Desktop Action ") + action);
        QVERIFY2(!group.value(QStringLiteral("Name")).isEmpty(), qPrintable(action));
        // Every action's Exec must be exactly "moravel", with no arguments.
        QCOMPARE(group.value(QStringLiteral("Exec")), QStringLiteral("moravel"));
    }

    MORAVEL_REQUIRE_TOOL(validator, "desktop-file-validate", "desktop-file-utils");
    const ToolResult result = runTool(validator, {path});
    // The validator must be silent: any text on either output fails the test, as a non-zero exit
    // does.
    QVERIFY2(result.exitCode == 0 && (result.output + result.errors).trimmed().isEmpty(),
             qPrintable(result.output + result.errors));
}

void DesktopFilesTest::metainfo_validatesAndDescribesBothPrograms() {
    const QString path =
        sourcePath(QStringLiteral("packaging/") + appId() + QStringLiteral(".metainfo.xml"));
    const QDomElement component = readXml(path).documentElement();
    QCOMPARE(component.tagName(), QStringLiteral("component"));
    QCOMPARE(component.attribute(QStringLiteral("type")), QStringLiteral("desktop-application"));
    // Equality with a one-item list means exactly one <id>, and it must be the application id.
    QCOMPARE(childTexts(component, QStringLiteral("id")), QStringList{appId()});
    QCOMPARE(childTexts(component, QStringLiteral("name")), QStringList{QStringLiteral("Moravel")});
    QCOMPARE(childTexts(component, QStringLiteral("launchable")),
             QStringList{appId() + QStringLiteral(".desktop")});
    QCOMPARE(childTexts(component, QStringLiteral("metadata_license")),
             QStringList{QStringLiteral("CC0-1.0")});
    // Both programs, in this order, under the first <provides>.
    QCOMPARE(childTexts(component.firstChildElement(QStringLiteral("provides")),
                        QStringLiteral("binary")),
             (QStringList{QStringLiteral("moravel"), QStringLiteral("moravel-cli")}));
    QVERIFY(!component.firstChildElement(QStringLiteral("content_rating")).isNull());
    QVERIFY(component.firstChildElement(QStringLiteral("description"))
                .text()
                .contains(QStringLiteral("desktop")));
    const QDomElement release = component.firstChildElement(QStringLiteral("releases"))
                                    .firstChildElement(QStringLiteral("release"));
    // Only the first <release> is checked, so the newest release must come first and carry the
    // build's version.
    QCOMPARE(release.attribute(QStringLiteral("version")), QStringLiteral(MORAVEL_VERSION));
    // Software centres fetch the screenshots from the repository: one picture, and one in each
    // shipped translation, each of them in the repository.
    QStringList languages;
    for (QDomElement image = component.firstChildElement(QStringLiteral("screenshots"))
                                 .firstChildElement(QStringLiteral("screenshot"))
                                 .firstChildElement(QStringLiteral("image"));
         !image.isNull(); image = image.nextSiblingElement(QStringLiteral("image"))) {
        const QString url = image.text();
        // The untranslated image has no xml:lang, which gives an empty text. The comparison below
        // therefore requires the untranslated image first, then de, then es.
        languages << image.attribute(QStringLiteral("xml:lang"));
        // url.section('/', -1) keeps what follows the last slash, the file name, which must exist
        // under data/screenshots in the source tree.
        QVERIFY2(url.startsWith(QStringLiteral("https://")) &&
                     url.contains(QStringLiteral("/data/screenshots/")) &&
                     url.endsWith(QStringLiteral(".png")) &&
                     QFileInfo::exists(
                         sourcePath(QStringLiteral("data/screenshots/") + url.section(u'/', -1))),
                 qPrintable(url));
    }
    QCOMPARE(languages, (QStringList{QString(), QStringLiteral("de"), QStringLiteral("es")}));
    // The summary and the description in each shipped translation.
    for (const QString& language : {QStringLiteral("de"), QStringLiteral("es")}) {
        QStringList found;
        for (const QString& tag : {QStringLiteral("summary"), QStringLiteral("p")}) {
            // elementsByTagName searches all descendants, so a translated <p> anywhere in the
            // component counts. The first match of each tag is enough.
            const QDomNodeList nodes = component.elementsByTagName(tag);
            for (int i = 0; i < nodes.size(); ++i) {
                if (nodes.at(i).toElement().attribute(QStringLiteral("xml:lang")) == language) {
                    found << tag;
                    break;
                }
            }
        }
        // Both tags must be found, in this order, for each language.
        QCOMPARE(found, (QStringList{QStringLiteral("summary"), QStringLiteral("p")}));
    }

    MORAVEL_REQUIRE_TOOL(appstreamcli, "appstreamcli", "appstream");
    const ToolResult result =
        runTool(appstreamcli, {QStringLiteral("validate"), QStringLiteral("--no-net"),
                               QStringLiteral("--pedantic"), QStringLiteral("--no-color"), path});
    QVERIFY2(result.exitCode == 0, qPrintable(result.output + result.errors));
    // Even pedantic notes fail the test, not only an error exit.
    QCOMPARE(reportedIssues(result.output + result.errors), QStringList());
}

void DesktopFilesTest::versionDateAndLicence_agreeInEveryFile() {
    // The Debian changelog's newest entry: "moravel (3.0-1) ..." and its date.
    const QString changelog = readText(sourcePath(QStringLiteral("packaging/changelog")));
    // Without MultilineOption, ^ anchors at the very start, so only the first line, the newest
    // entry, can match. Group 1 is the upstream version before the Debian revision, so "3.0-1"
    // gives "3.0".
    const QRegularExpressionMatch head =
        QRegularExpression(
            QStringLiteral("^moravel \\(([^-)]+)-(\\d+)\\) unstable; urgency=\\w+\\n"))
            .match(changelog);
    QVERIFY2(head.hasMatch(), qPrintable(changelog.section(u'\n', 0, 0)));
    QCOMPARE(head.captured(1), QStringLiteral(MORAVEL_VERSION));
    // match() returns the first sign-off in the file, which belongs to the newest entry. Group 3
    // is the day, month abbreviation and year after the weekday.
    const QRegularExpressionMatch trailer =
        QRegularExpression(
            QStringLiteral("\\n -- (.+) <(\\S+@\\S+)>  \\w{3}, (\\d+ \\w{3} \\d{4}) "))
            .match(changelog);
    QVERIFY(trailer.hasMatch());
    // The C locale reads English month abbreviations whatever locale the test runs in.
    const QDate changed = QLocale::c().toDate(trailer.captured(3), QStringLiteral("d MMM yyyy"));
    QVERIFY(changed.isValid());

    const QDomElement component = readXml(sourcePath(QStringLiteral("packaging/") + appId() +
                                                     QStringLiteral(".metainfo.xml")))
                                      .documentElement();
    const QDomElement release = component.firstChildElement(QStringLiteral("releases"))
                                    .firstChildElement(QStringLiteral("release"));
    // The metainfo's release date must be the same day, written as yyyy-MM-dd.
    QCOMPARE(release.attribute(QStringLiteral("date")), changed.toString(Qt::ISODate));
    QCOMPARE(childTexts(component, QStringLiteral("project_license")),
             QStringList{QStringLiteral("MIT")});

    // The package's copyright file is machine-readable and carries the text of LICENSE.
    const QString copyright = readText(sourcePath(QStringLiteral("packaging/copyright")));
    QVERIFY(copyright.startsWith(QStringLiteral(
        "Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/\n")));
    QVERIFY(copyright.contains(QStringLiteral("\n\nFiles: *\nCopyright: ")));
    // Between "Files: *" and License there may only be field lines starting with a capital letter,
    // so the MIT licence must belong to the "Files: *" paragraph.
    QVERIFY(
        QRegularExpression(QStringLiteral("\\nFiles: \\*\\n(?:[A-Z][^\\n]*\\n)*License: MIT\\n"))
            .match(copyright)
            .hasMatch());
    // The trailing space requires the licence text to follow as continuation lines. The index is
    // above 0 because the header comes before it.
    const qsizetype text = copyright.indexOf(QStringLiteral("\nLicense: MIT\n "));
    QVERIFY(text > 0);
    QString licenceInCopyright;
    // "\nLicense: MIT\n" is 14 characters, so text + 14 lands on the leading space of the first
    // continuation line. The loop stops at the first line without a leading space.
    for (const QString& line : copyright.mid(text + 14).split(u'\n')) {
        if (!line.startsWith(u' ')) {
            break;
        }
        // " ." marks a blank line in the Debian format and becomes a line break. Other lines are
        // appended with their leading space, which keeps the words apart.
        licenceInCopyright += line == QStringLiteral(" .") ? QStringLiteral("\n") : line;
    }
    const QString licence = readText(sourcePath(QStringLiteral("LICENSE")));
    QVERIFY(licence.startsWith(QStringLiteral("MIT License\n")));
    QCOMPARE(collapseBlanks(licenceInCopyright),
             collapseBlanks(licence.mid(licence.indexOf(QStringLiteral("Permission")))));
}

void DesktopFilesTest::helpPages_workOfflineAndEveryLinkResolves_data() {
    QTest::addColumn<QString>("page");
    QTest::newRow("index") << QStringLiteral("index.html");
    QTest::newRow("getting started") << QStringLiteral("getting-started.html");
}

void DesktopFilesTest::helpPages_workOfflineAndEveryLinkResolves() {
    QFETCH(QString, page);
    const QDir help(sourcePath(QStringLiteral("help")));
    const QString html = readText(help.filePath(page));
    QVERIFY(html.startsWith(QStringLiteral("<!DOCTYPE html>\n<html lang=\"en\">")));
    QVERIFY(html.contains(QStringLiteral("<meta charset=\"utf-8\">")));
    QVERIFY(!elements(html, QStringLiteral("title")).value(0).isEmpty());
    QVERIFY(!elements(html, QStringLiteral("h1")).value(0).isEmpty());
    // No scripts, and one small stylesheet shared by the pages.
    QVERIFY(!html.contains(QStringLiteral("<script"), Qt::CaseInsensitive));
    // No inline event handlers, such as onclick=.
    QVERIFY(!QRegularExpression(QStringLiteral("\\son[a-z]+="),
                                QRegularExpression::CaseInsensitiveOption)
                 .match(html)
                 .hasMatch());
    // Exactly one <link element, and it must be the stylesheet checked next.
    QCOMPARE(html.count(QStringLiteral("<link ")), 1);
    QVERIFY(html.contains(QStringLiteral("<link rel=\"stylesheet\" href=\"moravel.css\">")));

    // Duplicate ids would make fragment links ambiguous, so each id must appear only once on the
    // page.
    static const QRegularExpression idAttribute(QStringLiteral("\\sid=\"([^\"]+)\""));
    QSet<QString> ids;
    for (auto it = idAttribute.globalMatch(html); it.hasNext();) {
        const QString id = it.next().captured(1);
        QVERIFY2(!ids.contains(id), qPrintable(QStringLiteral("two elements are #") + id));
        ids.insert(id);
    }

    static const QRegularExpression link(QStringLiteral("\\s(?:href|src)=\"([^\"]*)\""));
    int links = 0;
    // links counts each href or src, because the loop's increment runs once per match.
    for (auto it = link.globalMatch(html); it.hasNext(); ++links) {
        const QString target = it.next().captured(1);
        // The pages are read offline, from the installed folder or the source tree.
        QVERIFY2(!target.contains(u':') && !target.startsWith(u'/'), qPrintable(target));
        // For "page.html#part" the file is "page.html" and the fragment "part". For "#part" alone
        // the file is empty, and the fragment is looked up in this page.
        const QString file = target.section(u'#', 0, 0);
        const QString fragment = target.section(u'#', 1);
        QVERIFY2(file.isEmpty() || QFileInfo(help.filePath(file)).isFile(), qPrintable(target));
        if (!fragment.isEmpty()) {
            const QString targetHtml = file.isEmpty() ? html : readText(help.filePath(file));
            // The fragment is found by the text ` id="…"`, the same form the id scan above
            // accepts.
            QVERIFY2(targetHtml.contains(QStringLiteral(" id=\"%1\"").arg(fragment)),
                     qPrintable(target));
        }
    }
    // At least three links are required, so a page whose links went unparsed does not pass.
    QVERIFY(links > 2);
}

void DesktopFilesTest::helpPages_maskExamplesAreWhatTheMatcherDoes() {
    const QString html = readText(sourcePath(QStringLiteral("help/index.html")));
    int checked = 0;

    // The examples of the mask help window: the mask, then names it selects.
    const QString list = html.section(QStringLiteral("<ul class=\"mask-examples\">"), 1)
                             .section(QStringLiteral("</ul>"), 0, 0);
    const QStringList items = elements(list, QStringLiteral("li"));
    QCOMPARE(items.size(), 3);
    for (const QString& item : items) {
        // In each item the first <code> is the mask, and every later one is a name the mask must
        // select.
        const QStringList codes = codeTexts(item);
        QVERIFY2(codes.size() >= 2, qPrintable(item));
        for (const QString& name : codes.mid(1)) {
            QVERIFY2(moravel::matchesMask(name, codes.first()),
                     qPrintable(codes.first() + QStringLiteral(" / ") + name));
            ++checked;
        }
    }

    // The table of examples: mask, names it matches, names it does not match.
    const QString table = html.section(QStringLiteral("<table class=\"mask-examples\">"), 1)
                              .section(QStringLiteral("</table>"), 0, 0);
    // Rows are taken after <tbody>, so the header row is left out.
    const QStringList rows =
        elements(table.section(QStringLiteral("<tbody>"), 1), QStringLiteral("tr"));
    QVERIFY(rows.size() >= 4);
    for (const QString& row : rows) {
        const QStringList cells = elements(row, QStringLiteral("td"));
        QCOMPARE(cells.size(), 3);
        // The three cells are the mask, the names it matches and the names it does not match; a
        // cell may hold several names.
        const QString mask = codeTexts(cells[0]).value(0);
        QVERIFY(!mask.isEmpty());
        for (const QString& name : codeTexts(cells[1])) {
            QVERIFY2(moravel::matchesMask(name, mask),
                     qPrintable(mask + QStringLiteral(" / ") + name));
            ++checked;
        }
        for (const QString& name : codeTexts(cells[2])) {
            QVERIFY2(!moravel::matchesMask(name, mask),
                     qPrintable(mask + QStringLiteral(" / ") + name));
            ++checked;
        }
    }
    // At least 15 names must be checked in all, so a markup change that hides the examples from
    // the parser fails the test.
    QVERIFY(checked >= 15);

    // The example of the message for a mask that cannot be read is the one the user sees.
    const QString message = htmlText(html.section(QStringLiteral("<q class=\"mask-error\">"), 1)
                                         .section(QStringLiteral("</q>"), 0, 0));
    // The mask is the text between the first two single quotes of the message.
    const QString mask = message.section(u'\'', 1, 1);
    try {
        // This call must throw InvalidMask. If it returns, the mask was accepted, and QFAIL ends
        // the test.
        moravel::matchesMask(QStringLiteral("name"), mask);
        QFAIL(qPrintable(mask + QStringLiteral(" was read as a mask")));
    } catch (const moravel::InvalidMask& invalid) {
        // The exception's text must equal the page's example once its tags are removed and its
        // blanks collapsed.
        QCOMPARE(message, invalid.text());
    }
}

void DesktopFilesTest::helpAndManPage_coverEveryCommandAndOptionOfTheCli() {
    // The CLI's own --help output supplies the commands and options that the man page and guide
    // must cover.
    const ToolResult help = runTool(QStringLiteral(MORAVEL_CLI), {QStringLiteral("--help")});
    QCOMPARE(help.exitCode, 0);
    // Exactly two spaces of indent: a deeper line has a third space where the pattern needs a
    // letter, so only names at that level are taken as commands.
    static const QRegularExpression commandLine(QStringLiteral("^  ([a-z]+)(?: |$)"),
                                                QRegularExpression::MultilineOption);
    // An option is described on a line of its own; the prose may quote other programs' options.
    static const QRegularExpression optionName(QStringLiteral("^\\s+(--[a-z][a-z-]*)"),
                                               QRegularExpression::MultilineOption);
    QStringList commands;
    for (auto it = commandLine.globalMatch(help.output); it.hasNext();) {
        commands << it.next().captured(1);
    }
    QSet<QString> options;
    for (auto it = optionName.globalMatch(help.output); it.hasNext();) {
        options.insert(it.next().captured(1));
    }
    // At least four commands and --json are required, so a change to the help layout that hides
    // them from the patterns fails here.
    QVERIFY2(commands.size() >= 4, qPrintable(help.output));
    QVERIFY(options.contains(QStringLiteral("--json")));

    // groff writes a minus sign as "\-".
    const QString manPage = readText(sourcePath(QStringLiteral("packaging/man/moravel-cli.1.in")))
                                .replace(QStringLiteral("\\-"), QStringLiteral("-"));
    const QString guide = readText(sourcePath(QStringLiteral("help/index.html")));
    for (const QString& command : std::as_const(commands)) {
        // Each command needs a synopsis line ".B moravel-cli <command>", a ".B <command>" line of
        // its own, and a mention in the guide.
        QVERIFY2(manPage.contains(QStringLiteral(".B moravel-cli ") + command + u'\n'),
                 qPrintable(command));
        QVERIFY2(manPage.contains(QStringLiteral("\n.B ") + command + u'\n'), qPrintable(command));
        QVERIFY2(guide.contains(QStringLiteral("<code>moravel-cli ") + command),
                 qPrintable(command));
    }
    for (const QString& option : std::as_const(options)) {
        // Each option is an item of OPTIONS: ".B --json" or ".BI --mask " MASK".
        const QRegularExpression item(
            QStringLiteral("^\\.TP\n\\.BI? %1(?: |$)").arg(QRegularExpression::escape(option)),
            QRegularExpression::MultilineOption);
        QVERIFY2(item.match(manPage).hasMatch(), qPrintable(option));
    }
}

void DesktopFilesTest::manPages_renderWithoutWarnings_data() {
    QTest::addColumn<QString>("page");
    QTest::newRow("moravel") << QStringLiteral("moravel.1");
    QTest::newRow("moravel-cli") << QStringLiteral("moravel-cli.1");
}

void DesktopFilesTest::manPages_renderWithoutWarnings() {
    QFETCH(QString, page);
    // Read from the build tree, where configure has filled in the template.
    const QString path = buildPath(QStringLiteral("packaging/man/") + page);
    const QString source = readText(path);
    // Configured for this build: no placeholder is left.
    QVERIFY2(!source.contains(u'@'), qPrintable(source.section(u'\n', 0, 0)));
    // For example, "moravel-cli.1" gives ".TH MORAVEL\-CLI 1 ": the page name upper-cased, with
    // groff's escaped minus.
    QVERIFY(source.startsWith(
        QStringLiteral(".TH %1 1 ")
            .arg(page.section(u'.', 0, 0).toUpper().replace(u'-', QStringLiteral("\\-")))));
    QVERIFY(source.contains(QStringLiteral("\"Moravel " MORAVEL_VERSION "\"")));
    for (const char* section :
         {".SH NAME\n", ".SH SYNOPSIS\n", ".SH DESCRIPTION\n", ".SH FILES\n", ".SH SEE ALSO\n"}) {
        QVERIFY2(source.contains(QString::fromLatin1(section)), section);
    }

    // The content checks above run even when man is missing; only the rendering is skipped.
    MORAVEL_REQUIRE_TOOL(man, "man", "man-db");
    // As lintian renders them.
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("MANWIDTH"), QStringLiteral("80"));
    // -l makes man read the given path instead of searching the manual. Any text on standard error
    // fails the test, including warnings turned on by --warnings.
    const ToolResult result =
        runTool(man,
                {QStringLiteral("--warnings"), QStringLiteral("-E"), QStringLiteral("UTF-8"),
                 QStringLiteral("-l"), QStringLiteral("-Tutf8"), QStringLiteral("-Z"), path},
                60000, environment);
    QCOMPARE(result.exitCode, 0);
    QCOMPARE(result.errors, QString());
    // More than 1000 characters of output are required, so an almost empty page does not pass.
    QVERIFY(result.output.size() > 1000);
}

void DesktopFilesTest::icons_drawingsAreSelfContainedSquares_data() {
    QTest::addColumn<QString>("drawing");
    QTest::newRow("full") << appId() + QStringLiteral(".svg");
    QTest::newRow("16 pixels") << appId() + QStringLiteral("-16.svg");
}

void DesktopFilesTest::icons_drawingsAreSelfContainedSquares() {
    QFETCH(QString, drawing);
    const QString path = sourcePath(QStringLiteral("data/icons/") + drawing);
    const QDomElement svg = readXml(path).documentElement();
    QCOMPARE(svg.tagName(), QStringLiteral("svg"));
    const QString width = svg.attribute(QStringLiteral("width"));
    QCOMPARE(svg.attribute(QStringLiteral("height")), width);
    // For example, width 128 needs height 128 and viewBox "0 0 128 128", so the drawing is square
    // with no offset or scaling.
    QCOMPARE(svg.attribute(QStringLiteral("viewBox")), QStringLiteral("0 0 %1 %1").arg(width));
    // An icon theme copies the file alone: nothing may point outside it.
    const QString text = readText(path);
    QVERIFY(!text.contains(QStringLiteral("<image")));
    QVERIFY(!text.contains(QStringLiteral("href=")));
    QVERIFY(!text.contains(QStringLiteral("<text")));
}

void DesktopFilesTest::icons_renderedAtEverySize_data() {
    QTest::addColumn<int>("size");
    for (const int size : iconSizes()) {
        QTest::newRow(qPrintable(QStringLiteral("%1x%1").arg(size))) << size;
    }
}

void DesktopFilesTest::icons_renderedAtEverySize() {
    QFETCH(int, size);
    // Checked without MORAVEL_REQUIRE_TOOL because the test never runs the tool: the build made
    // the PNG files only when it was present.
    if (findTool(QStringLiteral("rsvg-convert")).isEmpty()) {
        QSKIP("rsvg-convert is not installed (Debian package librsvg2-bin; scripts/setup installs "
              "it), so the build made no PNG icons");
    }
    const QString path = buildPath(
        QStringLiteral("packaging/icons/hicolor/%1x%1/apps/%2.png").arg(size).arg(appId()));
    const QImage image(path);
    QVERIFY2(!image.isNull(), qPrintable(path));
    QCOMPARE(image.size(), QSize(size, size));
    QVERIFY(image.hasAlphaChannel());
    // A broom, not a speck and not a square: it covers a good part of the icon and leaves
    // the corners free.
    const QImage pixels = image.convertToFormat(QImage::Format_ARGB32);
    int covered = 0;
    for (int y = 0; y < size; ++y) {
        for (int x = 0; x < size; ++x) {
            // A pixel counts as covered when it is more than half opaque.
            covered += qAlpha(pixels.pixel(x, y)) > 128 ? 1 : 0;
        }
    }
    const double coverage = double(covered) / (size * size);
    // At 16 pixels, 256 in all, between 39 and 179 covered pixels pass.
    QVERIFY2(coverage > 0.15 && coverage < 0.7, qPrintable(QString::number(coverage)));
    // The top-left and bottom-right corners must be fully transparent.
    QCOMPARE(qAlpha(pixels.pixel(0, 0)), 0);
    QCOMPARE(qAlpha(pixels.pixel(size - 1, size - 1)), 0);
}

QTEST_GUILESS_MAIN(DesktopFilesTest)
#include "test_desktopfiles.moc"
