#pragma once

#include <QString>
#include <QStringList>

namespace moravel {

class Prompts;
class UrlOpener;

// The help pages that "Help" and the first start open.
inline constexpr char16_t helpIndexPage[] = u"index.html";
inline constexpr char16_t gettingStartedPage[] = u"getting-started.html";

// Where the help pages are looked for, in order: beside the program as installed
// (<prefix>/share/moravel/help), then, for a program run from its build folder, the source
// tree's pages.
QStringList helpFolders();

// The first existing page of that name in `folders`, or an empty text.
QString findHelpPage(const QStringList& folders, const QString& page);

// Opens the first existing page of that name in `folders`. A missing page is not reported:
// the help is an extra, the program works without it. A page that nothing could show is
// reported, so that a click on "Help" never seems to be ignored.
void openHelpPage(const QStringList& folders, const QString& page, UrlOpener& opener,
                  Prompts& prompts);

} // namespace moravel
