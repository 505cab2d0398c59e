#pragma once

#include <QStringList>

class QCoreApplication;

namespace moravel {

// Installs the catalogues of the person's language: Qt's own (the standard buttons and dialogs),
// Moravel's English catalogue (which gives English its singular forms, and every other language
// the English text where a translation is missing), then Moravel's catalogue of the first of the
// person's languages (QLocale::system().uiLanguages(), which honours LANGUAGE) that has one.
// Call it right after the application object is made, before any text is made. Returns the
// names of the catalogues it installed, as "qtbase_de", "moravel_en", "moravel_de".
QStringList installTranslations(QCoreApplication& app);

} // namespace moravel
