/*
 * Checks the translation catalogues by reading each .ts file's XML directly rather than loading it
 * into a translator. readCatalogue flattens the file into Message records and carries the current
 * context name into each one. The two test slots then scan those records and gather every problem
 * into one list, so one run reports them all, and report shortens that list to its first 25.
 * German and Spanish must be complete and keep the source's placeholders, while English must give
 * exactly two plural forms for each numerus message.
 */
#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QTest>
#include <QXmlStreamReader>

namespace {

// One message of a catalogue as lupdate writes it.
struct Message {
    // Name of the enclosing <context>, copied into each message so a problem can say where it was
    // found.
    QString context;
    QString source;
    bool numerus = false;
    QString type; // the translation's type attribute: "unfinished", "vanished", "obsolete"
    QStringList translations; // the one translation, or every plural form
};

// Reads every message of a .ts file; `error` says why it could not be read.
QList<Message> readCatalogue(const QString& path, QString& error) {
    QList<Message> messages;
    QFile file(path);
    // On an unreadable file the empty list goes back with `error` set, so callers check `error`
    // before the list.
    if (!file.open(QIODevice::ReadOnly)) {
        error = file.errorString();
        return messages;
    }
    QXmlStreamReader xml(&file);
    QString context;
    // One record is reused: it is reset when a <message> starts and appended when it ends, so the
    // fields read from its child elements build up in between.
    Message message;
    while (!xml.atEnd()) {
        xml.readNext();
        if (xml.isStartElement()) {
            const auto name = xml.name();
            if (name == u"context") {
                // Cleared at each new context so a context without a <name> does not inherit the
                // previous context's name.
                context.clear();
            } else if (name == u"name") {
                context = xml.readElementText();
            } else if (name == u"message") {
                message = Message{};
                message.context = context;
                message.numerus = xml.attributes().value(QLatin1String("numerus")) == u"yes";
            } else if (name == u"source") {
                message.source = xml.readElementText();
            } else if (name == u"translation") {
                message.type = xml.attributes().value(QLatin1String("type")).toString();
                // A numerus translation holds <numerusform> children instead of text, and
                // readElementText would stop with an error on them. So only the type is taken
                // here, and the forms are appended below.
                if (!message.numerus) {
                    message.translations.append(xml.readElementText());
                }
            } else if (name == u"numerusform") {
                message.translations.append(xml.readElementText());
            }
        } else if (xml.isEndElement() && xml.name() == u"message") {
            // Other end elements are ignored. A message with no <translation> is still appended,
            // with no translations, and the checks report it.
            messages.append(message);
        }
    }
    // A parse error ends the loop early. The messages read up to that point are still returned,
    // with the error text and its line.
    if (xml.hasError()) {
        error = QStringLiteral("%1 at line %2").arg(xml.errorString()).arg(xml.lineNumber());
    }
    return messages;
}

// The placeholders of a text: %1 to %9 (also as %L1) and %n (also %Ln).
QStringList placeholders(const QString& text) {
    // %L1 and %1 both become "%1", so a translation may switch to the localized form. Duplicates
    // are removed so "%1 of %1" asks for %1 only once.
    static const QRegularExpression pattern(QStringLiteral("%L?([1-9]|n)"));
    QStringList found;
    for (const QRegularExpressionMatch& match : pattern.globalMatch(text)) {
        found.append(u'%' + match.captured(1));
    }
    found.removeDuplicates();
    return found;
}

QString where(const Message& message) {
    return QStringLiteral("%1 \"%2\"").arg(message.context, message.source);
}

// Path of moravel_<language>.ts in the folder named by MORAVEL_TRANSLATIONS; for example, "de"
// gives moravel_de.ts.
QString catalogue(const QString& language) {
    return QDir(QStringLiteral(MORAVEL_TRANSLATIONS))
        .filePath(QStringLiteral("moravel_%1.ts").arg(language));
}

QString report(const QStringList& problems) {
    // At most 25 problems are listed so a broken catalogue does not flood the output. The count
    // still gives the total, and "…" marks the cut.
    const qsizetype shown = 25;
    QString text =
        QStringLiteral("%1 problems:\n").arg(problems.size()) + problems.mid(0, shown).join(u'\n');
    if (problems.size() > shown) {
        text += QStringLiteral("\n…");
    }
    return text;
}

} // namespace

class TestCatalogues : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // Every message translated, every plural form given, every placeholder of the source kept:
    // a translation without its %1 would drop a file name from the message.
    void translated_data() {
        QTest::addColumn<QString>("language");
        QTest::newRow("German") << QStringLiteral("de");
        QTest::newRow("Spanish") << QStringLiteral("es");
    }
    void translated() {
        QFETCH(QString, language);
        QString error;
        const QList<Message> messages = readCatalogue(catalogue(language), error);
        QVERIFY2(error.isEmpty(), qPrintable(error));
        QVERIFY2(!messages.isEmpty(), "the catalogue holds no message");

        QStringList problems;
        for (const Message& message : messages) {
            // Unfinished, vanished and obsolete messages count as problems in themselves and get
            // no further check.
            if (!message.type.isEmpty()) {
                problems << where(message) + QStringLiteral(": ") + message.type;
                continue;
            }
            if (message.translations.isEmpty()) {
                problems << where(message) + QStringLiteral(": no translation");
            }
            const QStringList needed = placeholders(message.source);
            for (const QString& translation : message.translations) {
                // A blank source may have a blank translation. In plural messages each form is
                // checked on its own.
                if (translation.trimmed().isEmpty() && !message.source.trimmed().isEmpty()) {
                    problems << where(message) + QStringLiteral(": an empty translation");
                    continue;
                }
                // Every form must carry every placeholder: for a source with %n and %1, a form
                // without %n is reported even if another form has it.
                for (const QString& placeholder : needed) {
                    if (!placeholders(translation).contains(placeholder)) {
                        problems << where(message) + QStringLiteral(": %1 is missing from \"%2\"")
                                                         .arg(placeholder, translation);
                    }
                }
            }
        }
        QVERIFY2(problems.isEmpty(), qPrintable(report(problems)));
    }

    // English takes its singular forms from its catalogue: each is given, with the count, and
    // the plural form is the source text itself.
    void englishPluralForms() {
        QString error;
        const QList<Message> messages = readCatalogue(catalogue(QStringLiteral("en")), error);
        QVERIFY2(error.isEmpty(), qPrintable(error));

        QStringList problems;
        int numerus = 0;
        for (const Message& message : messages) {
            if (!message.numerus) {
                continue;
            }
            ++numerus;
            if (!message.type.isEmpty()) {
                problems << where(message) + QStringLiteral(": ") + message.type;
            } else if (message.translations.size() != 2) {
                problems << where(message) +
                                QStringLiteral(": %1 forms").arg(message.translations.size());
            } else if (!message.translations[0].contains(QLatin1String("%n"))) {
                problems << where(message) + QStringLiteral(": the singular has no %n");
            } else if (message.translations[1] != message.source) {
                problems << where(message) + QStringLiteral(": the plural is \"%1\"")
                                                 .arg(message.translations[1]);
            }
        }
        // Without at least one plural message, the loop would pass on an empty or misread
        // catalogue.
        QVERIFY2(numerus > 0, "the English catalogue holds no plural message");
        QVERIFY2(problems.isEmpty(), qPrintable(report(problems)));
    }
};

QTEST_GUILESS_MAIN(TestCatalogues)
#include "test_catalogues.moc"
