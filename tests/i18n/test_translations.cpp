#include <QLibraryInfo>
#include <QProcess>
#include <QTest>
#include <QTranslator>

// The catalogues a program installs follow the language of the session it runs in, and English
// counts read as English does: "1 item", "2 items".
class TestTranslations : public QObject {
    Q_OBJECT

    // Runs the helper under the given language variables, none of the others set.
    static QStringList run(const QString& language, const QString& lang) {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        for (const char* name : {"LANGUAGE", "LANG", "LC_ALL", "LC_MESSAGES"}) {
            env.remove(QString::fromLatin1(name));
        }
        if (!language.isEmpty()) {
            env.insert(QStringLiteral("LANGUAGE"), language);
        }
        env.insert(QStringLiteral("LANG"), lang);
        QProcess helper;
        helper.setProcessEnvironment(env);
        helper.start(QStringLiteral(LANGUAGE_HELPER), {});
        if (!helper.waitForFinished(60000) || helper.exitStatus() != QProcess::NormalExit ||
            helper.exitCode() != 0) {
            qWarning() << helper.readAllStandardError();
            return {};
        }
        return QString::fromUtf8(helper.readAllStandardOutput()).split(u'\n');
    }

    // Whether Qt's catalogue is there (Debian ships them in a package of their own) and holds
    // any message: QTranslator refuses to load one that holds none.
    static bool holdsMessages(const QString& name, const QString& folder) {
        QTranslator translator;
        return translator.load(name, folder);
    }
    static QString qtFolder() { return QLibraryInfo::path(QLibraryInfo::TranslationsPath); }

private Q_SLOTS:
    void loadsTheSessionsLanguage_data() {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("lang");
        QTest::addColumn<QString>("moravel"); // the catalogue of the session's language
        // Qt's, where one is expected (Qt's texts are English already).
        QTest::addColumn<QString>("qt");

        QTest::newRow("C") << QString() << QStringLiteral("C.UTF-8") << QString() << QString();
        QTest::newRow("English") << QString() << QStringLiteral("en_US.UTF-8")
                                 << QStringLiteral("moravel_en") << QString();
        QTest::newRow("German from LANG")
            << QString() << QStringLiteral("de_DE.UTF-8") << QStringLiteral("moravel_de")
            << QStringLiteral("qtbase_de");
        QTest::newRow("German from LANGUAGE")
            << QStringLiteral("de") << QStringLiteral("C.UTF-8") << QStringLiteral("moravel_de")
            << QStringLiteral("qtbase_de");
        QTest::newRow("LANGUAGE before LANG")
            << QStringLiteral("es_ES") << QStringLiteral("de_DE.UTF-8")
            << QStringLiteral("moravel_es") << QStringLiteral("qtbase_es");
        QTest::newRow("first language with a catalogue")
            << QStringLiteral("fr:es") << QStringLiteral("fr_FR.UTF-8")
            << QStringLiteral("moravel_es") << QString();
        QTest::newRow("English before German")
            << QStringLiteral("en:de") << QStringLiteral("de_DE.UTF-8")
            << QStringLiteral("moravel_en") << QString();
        QTest::newRow("no catalogue")
            << QStringLiteral("fr") << QStringLiteral("fr_FR.UTF-8") << QString() << QString();
    }
    void loadsTheSessionsLanguage() {
        QFETCH(QString, language);
        QFETCH(QString, lang);
        QFETCH(QString, moravel);
        QFETCH(QString, qt);

        const QStringList lines = run(language, lang);
        QVERIFY(lines.size() > 2);
        QStringList loaded = lines[0].split(u',', Qt::SkipEmptyParts);
        QCOMPARE(lines[1], moravel);

        // English always, for its plural forms, and searched after the person's own.
        QStringList expected{QStringLiteral("moravel_en")};
        if (!moravel.isEmpty() && moravel != expected[0]) {
            expected.append(moravel);
        }
        if (!qt.isEmpty() && holdsMessages(qt, qtFolder())) {
            expected.prepend(qt);
        }
        if (qt.isEmpty()) {
            // Qt may have a catalogue for a language Moravel has none for.
            loaded.removeIf([](const QString& name) { return name.startsWith(u"qtbase_"); });
        }
        QCOMPARE(loaded, expected);
    }

    void englishCounts_data() {
        QTest::addColumn<QString>("lang");
        QTest::newRow("C") << QStringLiteral("C.UTF-8");
        QTest::newRow("English") << QStringLiteral("en_GB.UTF-8");
    }
    void englishCounts() {
        QFETCH(QString, lang);
        const QStringList lines = run(QString(), lang);
        QCOMPARE(lines.mid(2, 4), (QStringList{QStringLiteral("1 item will be archived"),
                                               QStringLiteral("2 items will be archived"),
                                               QStringLiteral("Cleaning finished: 1 item cleaned."),
                                               QStringLiteral("1 item will come back to the "
                                                              "desktop, 1 was deleted and "
                                                              "cannot.")}));
    }
};

QTEST_GUILESS_MAIN(TestTranslations)
#include "test_translations.moc"
