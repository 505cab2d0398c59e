#include <QDir>
#include <QFileInfo>
#include <QLibraryInfo>
#include <QProcess>
#include <QTest>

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

    static bool hasQtCatalogue(const QString& language) {
        return QFileInfo::exists(QDir(QLibraryInfo::path(QLibraryInfo::TranslationsPath))
                                     .filePath(QStringLiteral("qtbase_%1.qm").arg(language)));
    }

private Q_SLOTS:
    void loadsTheSessionsLanguage_data() {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("lang");
        QTest::addColumn<QStringList>("moravel");
        QTest::addColumn<QString>("qt");

        const QStringList english{QStringLiteral("moravel_en")};
        QTest::newRow("C") << QString() << QStringLiteral("C.UTF-8") << english << QString();
        QTest::newRow("English") << QString() << QStringLiteral("en_US.UTF-8") << english
                                 << QStringLiteral("en");
        QTest::newRow("German from LANG")
            << QString() << QStringLiteral("de_DE.UTF-8")
            << QStringList{QStringLiteral("moravel_en"), QStringLiteral("moravel_de")}
            << QStringLiteral("de");
        QTest::newRow("German from LANGUAGE")
            << QStringLiteral("de") << QStringLiteral("C.UTF-8")
            << QStringList{QStringLiteral("moravel_en"), QStringLiteral("moravel_de")}
            << QStringLiteral("de");
        QTest::newRow("LANGUAGE before LANG")
            << QStringLiteral("es_ES") << QStringLiteral("de_DE.UTF-8")
            << QStringList{QStringLiteral("moravel_en"), QStringLiteral("moravel_es")}
            << QStringLiteral("es");
        QTest::newRow("first language with a catalogue")
            << QStringLiteral("fr:es") << QStringLiteral("fr_FR.UTF-8")
            << QStringList{QStringLiteral("moravel_en"), QStringLiteral("moravel_es")} << QString();
        QTest::newRow("English before German")
            << QStringLiteral("en:de") << QStringLiteral("de_DE.UTF-8") << english
            << QStringLiteral("en");
        QTest::newRow("no catalogue")
            << QStringLiteral("fr") << QStringLiteral("fr_FR.UTF-8") << english << QString();
    }
    void loadsTheSessionsLanguage() {
        QFETCH(QString, language);
        QFETCH(QString, lang);
        QFETCH(QStringList, moravel);
        QFETCH(QString, qt);

        const QStringList lines = run(language, lang);
        QVERIFY(lines.size() > 1);
        const QStringList loaded = lines[0].split(u',', Qt::SkipEmptyParts);
        QStringList moravelLoaded;
        for (const QString& name : loaded) {
            if (name.startsWith(QLatin1String("moravel_"))) {
                moravelLoaded.append(name);
            }
        }
        QCOMPARE(moravelLoaded, moravel);
        // Qt's own catalogue comes with Qt's translations package, where it is installed.
        if (!qt.isEmpty() && hasQtCatalogue(qt)) {
            QVERIFY2(loaded.contains(QStringLiteral("qtbase_") + qt), qPrintable(lines[0]));
        }
        for (const QString& name : loaded) {
            if (name.startsWith(QLatin1String("qtbase_")) && !qt.isEmpty()) {
                QCOMPARE(name, QStringLiteral("qtbase_") + qt);
            }
        }
    }

    void englishCounts_data() {
        QTest::addColumn<QString>("lang");
        QTest::newRow("C") << QStringLiteral("C.UTF-8");
        QTest::newRow("English") << QStringLiteral("en_GB.UTF-8");
    }
    void englishCounts() {
        QFETCH(QString, lang);
        const QStringList lines = run(QString(), lang);
        QCOMPARE(lines.mid(1, 4), (QStringList{QStringLiteral("1 item will be archived"),
                                               QStringLiteral("2 items will be archived"),
                                               QStringLiteral("Cleaning finished: 1 item cleaned."),
                                               QStringLiteral("1 item will come back to the "
                                                              "desktop, 1 was deleted and "
                                                              "cannot.")}));
    }
};

QTEST_GUILESS_MAIN(TestTranslations)
#include "test_translations.moc"
