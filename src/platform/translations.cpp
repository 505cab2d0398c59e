#include "platform/translations.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

namespace moravel {

namespace {

// Moravel's catalogues, compiled into the platform library.
const QString catalogueFolder = QStringLiteral(":/i18n");
const QString englishCatalogue = QStringLiteral("moravel_en");

// Installs the translator when it loaded a catalogue; the application owns it from then on.
void keep(QCoreApplication& app, QTranslator* translator, bool loaded, QStringList& names) {
    if (!loaded || !QCoreApplication::installTranslator(translator)) {
        delete translator;
        return;
    }
    translator->setParent(&app);
    names.append(QFileInfo(translator->filePath()).completeBaseName());
}

} // namespace

QStringList installTranslations(QCoreApplication& app) {
    QStringList names;
    const QLocale locale = QLocale::system();

    auto* qt = new QTranslator;
    keep(app, qt,
         qt->load(locale, QStringLiteral("qtbase"), QStringLiteral("_"),
                  QLibraryInfo::path(QLibraryInfo::TranslationsPath)),
         names);

    // Installed first, so that the person's own catalogue is searched before it.
    auto* english = new QTranslator;
    keep(app, english, english->load(englishCatalogue, catalogueFolder), names);

    // The first of the person's languages that has a catalogue; English is installed already.
    const QString own = catalogueFor(locale.uiLanguages());
    if (!own.isEmpty() && own != englishCatalogue) {
        auto* translator = new QTranslator;
        keep(app, translator, translator->load(own, catalogueFolder), names);
    }
    return names;
}

QString catalogueFor(const QStringList& languages) {
    for (const QString& language : languages) {
        // "de-DE" is looked for as moravel_de_DE, then as moravel_de.
        QString tag = language;
        tag.replace(u'-', u'_');
        while (!tag.isEmpty()) {
            const QString name = QStringLiteral("moravel_") + tag;
            if (QFile::exists(catalogueFolder + u'/' + name + QStringLiteral(".qm"))) {
                return name;
            }
            const qsizetype cut = tag.lastIndexOf(u'_');
            tag.truncate(cut < 0 ? 0 : cut);
        }
    }
    return {};
}

std::vector<std::pair<QString, QString>> shippedTranslations(const char* context,
                                                             const char* source) {
    std::vector<std::pair<QString, QString>> texts;
    const QString prefix = QStringLiteral("moravel_");
    const QStringList catalogues =
        QDir(catalogueFolder).entryList({prefix + QStringLiteral("*.qm")}, QDir::Files, QDir::Name);
    for (const QString& file : catalogues) {
        const QString name = QFileInfo(file).completeBaseName();
        if (name == englishCatalogue) {
            continue;
        }
        QTranslator translator;
        if (!translator.load(name, catalogueFolder)) {
            continue;
        }
        const QString text = translator.translate(context, source);
        if (!text.isEmpty()) {
            texts.emplace_back(name.mid(prefix.size()), text);
        }
    }
    return texts;
}

} // namespace moravel
