/*
 * Looks up a help page by name in an ordered list of folders and opens the first existing match
 * through the URL opener. A page that is missing stays silent; only a failed open is reported.
 */
#include "ui/helppages.h"

#include "platform/prompts.h"
#include "platform/urlopener.h"
#include "ui/texts.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QUrl>

namespace moravel {

QStringList helpFolders() {
    const QString programFolder = QCoreApplication::applicationDirPath();
    QStringList folders{QDir::cleanPath(programFolder + QStringLiteral("/../share/moravel/help"))};
    const QString buildFolder = QStringLiteral(MORAVEL_BUILD_DIR);
    // The source tree's pages are added only when the program runs from inside the build folder; a
    // prefix match alone would also accept a sibling folder such as "build2".
    if (programFolder == buildFolder || programFolder.startsWith(buildFolder + u'/')) {
        const QString source = QStringLiteral(MORAVEL_SOURCE_DIR);
        folders << source + QStringLiteral("/help");
    }
    return folders;
}

QString findHelpPage(const QStringList& folders, const QString& page) {
    for (const QString& folder : folders) {
        const QFileInfo candidate(QDir(folder).filePath(page));
        if (candidate.isFile()) {
            return candidate.absoluteFilePath();
        }
    }
    return {};
}

void openHelpPage(const QStringList& folders, const QString& page, UrlOpener& opener,
                  Prompts& prompts) {
    const QString path = findHelpPage(folders, page);
    if (path.isEmpty()) {
        return;
    }
    if (!opener.openUrl(QUrl::fromLocalFile(path))) {
        prompts.showMessage(texts::helpNotOpened(path));
    }
}

} // namespace moravel
