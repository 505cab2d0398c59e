// Installs the catalogues as a program does and prints, one per line, the catalogues it
// installed (comma-separated), Moravel's catalogue of the session's language, and a few texts
// with counts.
#include "executor/texts.h"
#include "platform/translations.h"

#include <QCoreApplication>
#include <QLocale>
#include <QTextStream>

#include <cstdio>

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    const QStringList loaded = moravel::installTranslations(app);
    QTextStream out(stdout);
    out << loaded.join(u',') << u'\n' << moravel::catalogueFor(QLocale::system().uiLanguages())
        << u'\n' << moravel::texts::willBeArchived(1) << u'\n' << moravel::texts::willBeArchived(2)
        << u'\n' << moravel::texts::cleaningFinishedCounts(1, 0) << u'\n'
        << moravel::texts::undoQuestion(1, 1) << u'\n';
    return 0;
}
