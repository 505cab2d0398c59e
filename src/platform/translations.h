#pragma once

#include <QStringList>

#include <utility>
#include <vector>

class QCoreApplication;

namespace moravel {

// Installs the catalogues of the person's language: Qt's own (the standard buttons and dialogs),
// Moravel's English catalogue (which gives English its singular forms, and every other language
// the English text where a translation is missing), then Moravel's catalogue of the first of the
// person's languages (QLocale::system().uiLanguages(), which honours LANGUAGE) that has one.
// Call it right after the application object is made, before any text is made. Returns the
// names of the catalogues it installed, as "qtbase_de", "moravel_en", "moravel_de".
QStringList installTranslations(QCoreApplication& app);

// The name of Moravel's catalogue for the first of `languages` (as QLocale::uiLanguages() gives
// them: "de-DE", "es") that has one, as "moravel_de"; empty when none has.
QString catalogueFor(const QStringList& languages);

// The text `source` of `context` in every language Moravel ships a translation of, whatever the
// person's language is, as ("de", "…") pairs in the order of the language codes: for files that
// carry every language at once, such as a desktop entry. Languages whose catalogue lacks the text
// are left out.
std::vector<std::pair<QString, QString>> shippedTranslations(const char* context,
                                                             const char* source);

} // namespace moravel
