#include "engine/asciicase.h"
#include "engine/clock.h"
#include "engine/errorcontrol.h"
#include "platform/locations.h"
#include "platform/prompts.h"
#include "platform/shelloperations.h"
#include "platform/validateinteger.h"
#include "storage/atomicfile.h"
#include "storage/configtexts.h"
#include "storage/global.h"
#include "storage/logtexts.h"

#include <QDir>
#include <QDomDocument>
#include <QFile>
#include <QFileInfo>
#include <QStringConverter>
#include <QXmlStreamReader>
#include <QXmlStreamWriter>

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstring>
#include <optional>
#include <sys/stat.h>

namespace moravel {

// Which file a configuration file is: a write by anyone changes one of these.
struct FileIdentity {
    bool exists = false;
    dev_t device = 0;
    ino_t inode = 0;
    off_t size = 0;
    timespec modified{};
    timespec changed{};

    bool operator==(const FileIdentity& other) const {
        const auto same = [](const timespec& a, const timespec& b) {
            return a.tv_sec == b.tv_sec && a.tv_nsec == b.tv_nsec;
        };
        return exists == other.exists && device == other.device && inode == other.inode &&
               size == other.size && same(modified, other.modified) && same(changed, other.changed);
    }
};

// The parts of a configuration that change one by one: each setting's text as the file holds
// it, each rule (as a key that two equal rules share) and the ignore entries.
struct ConfigImage {
    std::array<QString, 13> items;
    std::vector<QString> ruleKeys;
    QStringList ignores;
};

struct ConfigBaseline {
    // The file as this state last read or wrote it, and what it held then.
    FileIdentity file;
    ConfigImage image;
    // Settings the file held in a form the setting does not take: the text as read, and the
    // text of the value the setting kept instead. The text goes back to the file for as long as
    // the setting keeps that value.
    std::array<std::optional<QString>, 13> unreadText;
    std::array<QString, 13> keptText;
    // Settings a file being read gave a value they took: a broken later duplicate of the key
    // then leaves that value in place (and is not written back).
    std::array<bool, 13> taken{};
};

namespace {

// Limits of what the reader takes. The writer's own files are far inside them (depth 3, three
// attributes to an element, one element per rule, condition and ignore entry); beyond them Qt's
// XML classes slow down quadratically (deep nesting, many attributes on one element) or take
// gigabytes of memory, so such a file is refused before it is parsed.
constexpr qint64 maxFileBytes = 16 * 1024 * 1024;
constexpr int maxDepth = 256;
constexpr int maxAttributes = 256;
constexpr qint64 maxElements = 1'000'000;
// The longest piece of an offending line that an error message quotes.
constexpr qsizetype maxQuotedLine = 200;

// The twelve settings, in the order the file holds them.
enum class Key {
    reglaCreacionCarpeta,
    rutaRepositorio,
    opcionRecordatorio,
    mesesEnLog,
    nroOperacion,
    iniciarConWindows,
    includeFolders,
    shortcutChoice,
    folderChoice,
    bigFileChoice,
    chkForUpdates,
    uniqueId,
    autoTidy,
};
constexpr std::array<QLatin1StringView, 13> keyNames{
    QLatin1StringView("reglaCreacionCarpeta"),
    QLatin1StringView("rutaRepositorio"),
    QLatin1StringView("opcionRecordatorio"),
    QLatin1StringView("mesesEnLog"),
    QLatin1StringView("nroOperacion"),
    QLatin1StringView("iniciarConWindows"),
    QLatin1StringView("includeFolders"),
    QLatin1StringView("shortcutChoice"),
    QLatin1StringView("folderChoice"),
    QLatin1StringView("bigFileChoice"),
    QLatin1StringView("chkForUpdates"),
    QLatin1StringView("uniqueId"),
    QLatin1StringView("autoTidy"),
};

// A lookup result that names a folder: an empty one is a failed lookup, and a relative one
// would be taken from wherever the program happened to start.
bool isUsableFolder(const QString& folder) {
    return !folder.isEmpty() && QDir::isAbsolutePath(folder);
}

QString dataFile(const QString& folder, const char16_t* name) {
    return folder + u'/' + QString::fromUtf16(name);
}

// ---- Reading --------------------------------------------------------------------------------

// Where and why a file was refused before parsing.
struct ShapeProblem {
    qsizetype offset = 0;
    QString reason;
};

// Units of the document: bytes of an ASCII-compatible encoding, or UTF-16 code units.
template <typename Unit> class Units {
public:
    Units(const Unit* data, qsizetype size) : m_data(data), m_size(size) {}
    qsizetype size() const { return m_size; }
    char16_t at(qsizetype i) const {
        if constexpr (sizeof(Unit) == 1) {
            return static_cast<unsigned char>(m_data[i]);
        } else {
            return m_data[i];
        }
    }
    bool startsWith(qsizetype i, const char* ascii) const {
        for (; *ascii != 0; ++ascii, ++i) {
            if (i >= m_size || at(i) != static_cast<char16_t>(*ascii)) {
                return false;
            }
        }
        return true;
    }
    // Index just past the next `ascii` at or after `from`, or -1.
    qsizetype endOf(qsizetype from, const char* ascii) const {
        for (qsizetype i = from; i < m_size; ++i) {
            if (startsWith(i, ascii)) {
                return i + static_cast<qsizetype>(std::strlen(ascii));
            }
        }
        return -1;
    }

private:
    const Unit* m_data;
    qsizetype m_size;
};

// A light scan of the markup that bounds nesting depth, attributes per element and the number
// of elements, and refuses a document type with an internal subset: entity declarations are
// what expansion tricks are made of, and the writer never makes one. It does not judge
// well-formedness: where the markup breaks off it stops and leaves that to the parser.
template <typename Unit> std::optional<ShapeProblem> checkShape(const Units<Unit>& u) {
    int depth = 0;
    qint64 elements = 0;
    qsizetype i = 0;
    const qsizetype n = u.size();
    while (i < n) {
        if (u.at(i) != u'<') {
            ++i;
            continue;
        }
        const qsizetype start = i;
        if (u.startsWith(i, "<!--")) {
            i = u.endOf(i + 4, "-->");
        } else if (u.startsWith(i, "<![CDATA[")) {
            i = u.endOf(i + 9, "]]>");
        } else if (u.startsWith(i, "<?")) {
            i = u.endOf(i + 2, "?>");
        } else {
            const bool declaration = u.startsWith(i, "<!");
            const bool endTag = u.startsWith(i, "</");
            int attributes = 0;
            char16_t quote = 0;
            qsizetype j = i + 1;
            for (; j < n; ++j) {
                const char16_t c = u.at(j);
                if (quote != 0) {
                    if (c == quote) {
                        quote = 0;
                    }
                } else if (c == u'"' || c == u'\'') {
                    quote = c;
                } else if (c == u'>') {
                    break;
                } else if (c == u'=') {
                    ++attributes;
                } else if (c == u'[' && declaration) {
                    return ShapeProblem{start, configtexts::declarationsNotAccepted()};
                } else if (c == u'<') {
                    break; // broken markup: the parser will say so
                }
            }
            if (j >= n || u.at(j) != u'>') {
                return std::nullopt;
            }
            if (!declaration) {
                if (endTag) {
                    depth = depth > 0 ? depth - 1 : 0;
                } else {
                    if (attributes > maxAttributes) {
                        return ShapeProblem{start, configtexts::tooManyAttributes(maxAttributes)};
                    }
                    if (++elements > maxElements) {
                        return ShapeProblem{start, configtexts::tooManyElements(maxElements)};
                    }
                    if (u.at(j - 1) != u'/' && ++depth > maxDepth) {
                        return ShapeProblem{start, configtexts::nestedTooDeep(maxDepth)};
                    }
                }
            }
            i = j + 1;
        }
        if (i < 0) {
            return std::nullopt; // an unterminated comment, section or instruction
        }
    }
    return std::nullopt;
}

// The document as the parser gets it: the bytes themselves for UTF-8 and the other encodings
// that keep markup in single bytes, or decoded text for UTF-16 and UTF-32, whose markup the
// byte scan could not see.
struct Source {
    QByteArray bytes;
    QString text;
    bool decoded = false;
};

Source sourceOf(const QByteArray& bytes) {
    Source source;
    const auto encoding = QStringConverter::encodingForData(bytes, u'<');
    if (encoding && *encoding != QStringConverter::Utf8 && *encoding != QStringConverter::Latin1 &&
        *encoding != QStringConverter::System) {
        QStringDecoder decoder(*encoding);
        source.text = decoder(bytes);
        source.decoded = true;
    } else {
        source.bytes = bytes;
    }
    return source;
}

// Line `line` (1-based) of the document, as text.
QString lineOf(const Source& source, qint64 line) {
    const auto pick = [line](const auto& all, auto separator) {
        qsizetype begin = 0;
        for (qint64 l = 1; l < line; ++l) {
            const qsizetype next = all.indexOf(separator, begin);
            if (next < 0) {
                return all.sliced(all.size());
            }
            begin = next + 1;
        }
        qsizetype end = all.indexOf(separator, begin);
        if (end < 0) {
            end = all.size();
        }
        if (end > begin && all.at(end - 1) == static_cast<decltype(separator)>('\r')) {
            --end;
        }
        return all.sliced(begin, end - begin);
    };
    if (source.decoded) {
        return pick(source.text, u'\n');
    }
    return QString::fromUtf8(pick(source.bytes, '\n'));
}

// The offending line as a message quotes it: at most `maxQuotedLine` characters around the
// column, with control characters (a binary file's) shown as replacement characters.
QString quotedLine(QString line, qint64 column) {
    if (line.size() > maxQuotedLine) {
        const qsizetype from = std::clamp<qsizetype>(
            static_cast<qsizetype>(column) - 1 - maxQuotedLine / 2, 0, line.size() - maxQuotedLine);
        line = (from > 0 ? QStringLiteral("…") : QString()) + line.sliced(from, maxQuotedLine) +
               (from + maxQuotedLine < line.size() ? QStringLiteral("…") : QString());
    }
    // Nor may a file turn the direction of the message's text.
    for (QChar& c : line) {
        const char16_t u = c.unicode();
        if (u < 0x20 || (u >= 0x7F && u < 0xA0) || (u >= 0x202A && u <= 0x202E) ||
            (u >= 0x2066 && u <= 0x2069)) {
            c = QChar::ReplacementCharacter;
        }
    }
    return line;
}

std::pair<qint64, qint64> lineAndColumn(const Source& source, qsizetype offset) {
    const auto count = [offset](const auto& all, auto separator) {
        qint64 line = 1;
        qsizetype lineStart = 0;
        for (qsizetype i = 0; i < offset && i < all.size(); ++i) {
            if (all.at(i) == separator) {
                ++line;
                lineStart = i + 1;
            }
        }
        return std::pair<qint64, qint64>{line, offset - lineStart + 1};
    };
    return source.decoded ? count(source.text, u'\n') : count(source.bytes, '\n');
}

// The message of a file that cannot be read: the prefix followed at once by the offending line,
// or by the reason where the line is empty (an empty file) or says nothing (a refused shape).
// After the line comes what the person needs to mend it: where, why, and which file.
QString xmlError(const Source& source, qint64 line, qint64 column, const QString& reason,
                 bool quoteLine, const QString& path) {
    const QString text = quoteLine ? quotedLine(lineOf(source, line), column) : QString();
    const QString where = configtexts::atLine(reason, line, column) + configtexts::inFile(path);
    if (!text.trimmed().isEmpty()) {
        return configtexts::xmlOpenError() + text + where;
    }
    return configtexts::xmlOpenError() + where;
}

// What the reader takes from a file: the attributes it knows of each element that matters,
// in document order. Far smaller than a document tree of the file, and made while parsing.
struct ItemPiece {
    std::optional<QString> name;
    std::optional<QString> value;
};
struct ConditionPiece {
    std::optional<QString> type;
    std::optional<QString> mask;
    std::optional<QString> size;
    std::optional<QString> time;
};
struct RulePiece {
    std::optional<QString> action;
    std::optional<QString> folder;
    std::vector<ConditionPiece> conditions; // one per element inside the rule
};
struct ConfigPieces {
    std::vector<ItemPiece> items;
    std::vector<RulePiece> rules;
    std::vector<QString> ignores;
};

const QString itemTag = QStringLiteral("ITEM");
const QString ruleTag = QStringLiteral("RULE");
const QString ignoreTag = QStringLiteral("IGNORE");

// The attributes of one element, looked up by name.
template <typename Attributes> class AttributeFinder {
public:
    explicit AttributeFinder(const Attributes& attributes) : m_attributes(attributes) {}
    std::optional<QString> operator()(const QString& name) const {
        for (const auto& attribute : m_attributes) {
            if (attribute.qualifiedName() == name) {
                return attribute.value().toString();
            }
        }
        return std::nullopt;
    }

private:
    const Attributes& m_attributes;
};

// Takes the pieces of one element below the root. `parentRule` is the index of the rule the
// element is directly inside, or -1; returns the element's own rule index, or -1.
template <typename Find>
qsizetype takeElement(ConfigPieces& pieces, QStringView tag, const Find& find,
                      qsizetype parentRule) {
    // Every element inside a rule is one of its conditions, whatever its name.
    if (parentRule >= 0) {
        pieces.rules[static_cast<std::size_t>(parentRule)].conditions.push_back(
            {find(QStringLiteral("type")), find(QStringLiteral("mask")),
             find(QStringLiteral("size")), find(QStringLiteral("time"))});
    }
    if (tag == itemTag) {
        pieces.items.push_back({find(QStringLiteral("name")), find(QStringLiteral("value"))});
    } else if (tag == ruleTag) {
        pieces.rules.push_back(
            {find(QStringLiteral("action")), find(QStringLiteral("folder")), {}});
        return static_cast<qsizetype>(pieces.rules.size()) - 1;
    } else if (tag == ignoreTag) {
        if (std::optional<QString> file = find(QStringLiteral("file"))) {
            pieces.ignores.push_back(std::move(*file));
        }
    }
    return -1;
}

// Reads the pieces while parsing, without a document tree. False for a file that does not
// parse, or that holds a document type or entity references: those go the way of the
// document tree, which says what is wrong and resolves what it takes.
bool streamPieces(const Source& source, ConfigPieces& pieces) {
    QXmlStreamReader reader;
    reader.setNamespaceProcessing(false);
    if (source.decoded) {
        reader.addData(source.text);
    } else {
        reader.addData(source.bytes);
    }
    std::vector<qsizetype> open; // per open element, its rule index or -1
    bool rootSeen = false;
    while (!reader.atEnd()) {
        switch (reader.readNext()) {
        case QXmlStreamReader::StartElement: {
            if (open.empty()) {
                // The root itself is not read, whatever its name.
                if (rootSeen) {
                    return false;
                }
                rootSeen = true;
                open.push_back(-1);
                break;
            }
            const QXmlStreamAttributes attributes = reader.attributes();
            const AttributeFinder find(attributes);
            open.push_back(takeElement(pieces, reader.qualifiedName(), find, open.back()));
            break;
        }
        case QXmlStreamReader::EndElement:
            if (!open.empty()) {
                open.pop_back();
            }
            break;
        case QXmlStreamReader::DTD:
        case QXmlStreamReader::EntityReference:
        case QXmlStreamReader::Invalid:
            return false;
        default:
            break;
        }
    }
    return !reader.hasError() && rootSeen && open.empty();
}

void piecesOfDocument(const QDomDocument& document, ConfigPieces& pieces);

// Parses the file into `pieces`, refusing shapes the parser handles badly.
bool parsePieces(const QByteArray& bytes, const QString& path, ConfigPieces& pieces,
                 errorControl& error) {
    const Source source = sourceOf(bytes);
    const std::optional<ShapeProblem> problem =
        source.decoded ? checkShape(Units<ushort>(source.text.utf16(), source.text.size()))
                       : checkShape(Units<char>(source.bytes.constData(), source.bytes.size()));
    if (problem) {
        const auto [line, column] = lineAndColumn(source, problem->offset);
        error.message = xmlError(source, line, column, problem->reason, false, path);
        return false;
    }
    if (streamPieces(source, pieces)) {
        return true;
    }
    pieces = ConfigPieces();
    QDomDocument document;
    QString reason;
    int line = 0;
    int column = 0;
    const bool parsed = source.decoded
                            ? document.setContent(source.text, false, &reason, &line, &column)
                            : document.setContent(source.bytes, false, &reason, &line, &column);
    if (!parsed) {
        error.message = xmlError(source, line, column, reason, true, path);
        return false;
    }
    piecesOfDocument(document, pieces);
    return true;
}

std::optional<std::int32_t> integerOf(const QString& text) {
    return parseInteger(text);
}

std::uint8_t low8(std::int32_t value) {
    return static_cast<std::uint8_t>(static_cast<std::uint32_t>(value) & 0xFFu);
}

// Every element below `root`, in document order, without recursion.
template <typename Visit> void forEachDescendant(const QDomElement& root, Visit visit) {
    QDomNode node = root.firstChild();
    while (!node.isNull()) {
        if (node.isElement()) {
            visit(node.toElement());
        }
        QDomNode next = node.firstChild();
        while (next.isNull() && !node.isNull()) {
            next = node.nextSibling();
            if (next.isNull()) {
                node = node.parentNode();
                if (node == root) {
                    return;
                }
            }
        }
        node = next;
    }
}

// ---- Writing --------------------------------------------------------------------------------

bool isXmlCharacter(char32_t c) {
    return c == 0x9 || c == 0xA || c == 0xD || (c >= 0x20 && c <= 0xD7FF) ||
           (c >= 0xE000 && c <= 0xFFFD) || (c >= 0x10000 && c <= 0x10FFFF);
}

// Whether XML 1.0 can hold the text: no control characters but tab and line ends, no unpaired
// surrogates. Qt's writer would silently drop the others.
bool xmlCanHold(const QString& text) {
    const ushort* p = text.utf16();
    const qsizetype n = text.size();
    for (qsizetype i = 0; i < n; ++i) {
        char32_t c = p[i];
        if (QChar::isHighSurrogate(c) && i + 1 < n && QChar::isLowSurrogate(p[i + 1])) {
            c = QChar::surrogateToUcs4(p[i], p[i + 1]);
            ++i;
        }
        if (!isXmlCharacter(c)) {
            return false;
        }
    }
    return true;
}

// ---- Loading --------------------------------------------------------------------------------

// The attribute names and defaults the reader knows.
const QString nameAttr = QStringLiteral("name");
const QString valueAttr = QStringLiteral("value");
const QString actionAttr = QStringLiteral("action");
const QString folderAttr = QStringLiteral("folder");
const QString typeAttr = QStringLiteral("type");
const QString maskAttr = QStringLiteral("mask");
const QString sizeAttr = QStringLiteral("size");
const QString timeAttr = QStringLiteral("time");
const QString fileAttr = QStringLiteral("file");
const QString missing = QStringLiteral("-");
const QString zero = QStringLiteral("0");

// Whether a setting takes `value`. The months of log to keep cannot be negative (the settings
// dialog refuses that too); every other number is taken as the file's format reads it.
bool settingTakes(Key which, std::int32_t value) {
    return which != Key::mesesEnLog || value >= 0;
}

// Sets one setting from the text a file holds for it. A text the setting cannot take leaves
// the setting as it was and is kept in `baseline`, to be written back as it was read for as
// long as the setting is not changed.
void readSetting(global& state, Key which, const QString& text, ConfigBaseline& baseline) {
    const auto index = static_cast<std::size_t>(which);
    baseline.unreadText[index].reset();
    if (which == Key::rutaRepositorio) {
        state.rutaRepositorio = text;
        return;
    }
    const std::optional<std::int32_t> value = integerOf(text);
    if (!value || !settingTakes(which, *value)) {
        if (!baseline.taken[index]) {
            baseline.unreadText[index] = text;
        }
        return;
    }
    baseline.taken[index] = true;
    switch (which) {
    case Key::reglaCreacionCarpeta:
        state.reglaCreacionCarpeta = dateFolderFormatOfByte(low8(*value));
        break;
    case Key::opcionRecordatorio:
        state.opcionRecordatorio = reminderOptionOfByte(low8(*value));
        break;
    case Key::mesesEnLog:
        state.mesesEnLog = *value;
        break;
    case Key::nroOperacion:
        state.nroOperacion = *value;
        break;
    case Key::iniciarConWindows:
        state.iniciarConWindows = low8(*value) != 0;
        break;
    case Key::includeFolders:
        state.includeFolders = low8(*value) != 0;
        break;
    case Key::shortcutChoice:
        state.shortcutChoice = low8(*value);
        break;
    case Key::folderChoice:
        state.folderChoice = low8(*value);
        break;
    case Key::bigFileChoice:
        state.bigFileChoice = low8(*value);
        break;
    case Key::chkForUpdates:
        state.chkForUpdates = low8(*value) != 0;
        break;
    case Key::uniqueId:
        state.uniqueId = *value;
        break;
    case Key::autoTidy:
        state.autoTidy = low8(*value) != 0;
        break;
    case Key::rutaRepositorio:
        break;
    }
}

void readItem(global& state, const ItemPiece& item, ConfigBaseline& baseline) {
    const QString name = item.name.value_or(missing);
    const auto key = std::find(keyNames.begin(), keyNames.end(), name);
    if (key == keyNames.end()) {
        return;
    }
    const auto which = static_cast<Key>(key - keyNames.begin());
    // A missing archive folder would otherwise stand as the relative folder "-".
    if (which == Key::rutaRepositorio && !item.value) {
        return;
    }
    readSetting(state, which, item.value.value_or(missing), baseline);
}

// The megabytes or days of a condition. A text that is no whole number from 0 up (a fraction,
// a negative number, one beyond 32 bits) is kept as it is: the condition then holds for
// nothing, where a 0 in its place would have it take every item.
void readConditionNumber(const std::optional<QString>& attribute, ruleCondition& condition,
                         std::int32_t& field) {
    const QString text = attribute.value_or(zero);
    const std::optional<std::int32_t> value = integerOf(text);
    if (value && isConditionNumber(*value)) {
        field = *value;
    } else {
        condition.unreadNumber = text;
    }
}

void readRule(global& state, const RulePiece& element) {
    rule& r = state.newRule();
    // Anything but one of the six actions or "not chosen" stays unchosen: the plan passes
    // it over and the file keeps it. Its low byte alone could turn 260 into Delete.
    const std::optional<std::int32_t> action = integerOf(element.action.value_or(missing));
    r.action = (action ? knownActionOf(*action) : std::nullopt).value_or(actions::NotChosen);
    r.folder = element.folder.value_or(QString());
    for (const ConditionPiece& c : element.conditions) {
        ruleCondition& condition = r.addCondition();
        // Likewise a type outside the five: 256 must not become a name mask.
        const std::optional<std::int32_t> type = integerOf(c.type.value_or(missing));
        condition.type =
            (type ? knownConditionOf(*type) : std::nullopt).value_or(conditions::Broken);
        switch (condition.type) {
        case conditions::NameMask:
            condition.mask = c.mask.value_or(QStringLiteral("*.*"));
            break;
        case conditions::SizeAbove:
            readConditionNumber(c.size, condition, condition.size);
            break;
        case conditions::ModifiedBefore:
        case conditions::AccessedBefore:
            readConditionNumber(c.time, condition, condition.time);
            break;
        case conditions::IsFolder:
        case conditions::Broken:
            break;
        }
    }
}

// The pieces of a document tree, as streamPieces() takes them.
void piecesOfDocument(const QDomDocument& document, ConfigPieces& pieces) {
    std::vector<QDomElement> ruleElements;
    const auto finderOf = [](const QDomElement& element) {
        return [element](const QString& name) -> std::optional<QString> {
            if (!element.hasAttribute(name)) {
                return std::nullopt;
            }
            return element.attribute(name);
        };
    };
    forEachDescendant(document.documentElement(), [&](const QDomElement& element) {
        const QString tag = element.tagName();
        const auto find = finderOf(element);
        if (tag == itemTag) {
            pieces.items.push_back({find(nameAttr), find(valueAttr)});
        } else if (tag == ruleTag) {
            ruleElements.push_back(element);
        } else if (tag == ignoreTag) {
            if (std::optional<QString> file = find(fileAttr)) {
                pieces.ignores.push_back(std::move(*file));
            }
        }
    });
    for (const QDomElement& element : ruleElements) {
        const auto find = finderOf(element);
        RulePiece rulePiece{find(actionAttr), find(folderAttr), {}};
        for (QDomNode child = element.firstChild(); !child.isNull(); child = child.nextSibling()) {
            if (!child.isElement()) {
                continue; // text, comments: not conditions
            }
            const auto condition = finderOf(child.toElement());
            rulePiece.conditions.push_back({condition(typeAttr), condition(maskAttr),
                                            condition(sizeAttr), condition(timeAttr)});
        }
        pieces.rules.push_back(std::move(rulePiece));
    }
}

// Takes the settings, rules and ignore entries of a parsed file into `state`; what the
// settings could not take goes to `baseline`.
void applyPieces(global& state, const ConfigPieces& pieces, ConfigBaseline& baseline) {
    for (const ItemPiece& item : pieces.items) {
        readItem(state, item, baseline);
    }
    for (const RulePiece& element : pieces.rules) {
        readRule(state, element);
    }
    for (const QString& file : pieces.ignores) {
        state.addIgnored(file);
    }
}

// The data folder, made (owner-only, with the freedesktop base folders above it) when it is
// missing, so that a fresh account that has no ~/.local/share yet still starts.
bool findDataFolder(const Locations& locations, QString& folder, errorControl& error) {
    folder = locations.dataFolder();
    if (!isUsableFolder(folder)) {
        error.message = logtexts::noDataFolder();
        return false;
    }
    if (QFileInfo(folder).isDir()) {
        return true;
    }
    makeOwnerOnlyFolders(QFileInfo(folder).path());
    return createFolder(folder, error);
}

// Takes over the file of an earlier version. Where "cfg.mvk" exists already the copy arrives
// beside it under a new name. The old file goes only once its copy is safe: a failed copy keeps
// it (the copy's own message tells the user why).
void migrateLegacyFile(const QString& folder, Prompts& prompts) {
    const QString legacyPath = dataFile(folder, legacyConfigFileName);
    if (!QFileInfo::exists(legacyPath)) {
        return;
    }
    ShellOperations shell(prompts);
    if (shell.shellCopy(QFile::encodeName(legacyPath),
                        QFile::encodeName(dataFile(folder, configFileName)))) {
        QFile::remove(legacyPath);
    }
}

// Reads and parses the file, refusing what is no regular file, too large or of a shape the
// parser handles badly. On failure the carrier holds the message.
bool readDocument(const QString& path, ConfigPieces& pieces, errorControl& error) {
    const auto refuse = [&](const QString& reason) {
        error.message =
            configtexts::xmlOpenError() + QStringLiteral(": ") + reason + configtexts::inFile(path);
        return false;
    };
    // A folder or a named pipe in the file's place: opening a pipe would wait forever for a
    // writer.
    if (!QFileInfo(path).isFile()) {
        return refuse(configtexts::notARegularFile());
    }
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        return refuse(file.errorString());
    }
    // Checked before and after reading: the file may grow in between.
    QByteArray bytes;
    if (file.size() <= maxFileBytes) {
        bytes = file.readAll();
        if (file.error() != QFileDevice::NoError) {
            return refuse(file.errorString());
        }
    }
    if (file.size() > maxFileBytes || bytes.size() > maxFileBytes) {
        return refuse(configtexts::fileTooLarge(maxFileBytes));
    }
    return parsePieces(bytes, path, pieces, error);
}

FileIdentity identityOf(const QString& path) {
    FileIdentity identity;
    struct stat st {};
    if (::stat(QFile::encodeName(path).constData(), &st) != 0) {
        return identity;
    }
    identity.exists = true;
    identity.device = st.st_dev;
    identity.inode = st.st_ino;
    identity.size = st.st_size;
    identity.modified = st.st_mtim;
    identity.changed = st.st_ctim;
    return identity;
}

// The settings' values as the writer writes them, in the file's order.
std::array<QString, 13> fieldTexts(const global& state) {
    const auto number = [](auto value) { return QString::number(value); };
    const auto flag = [](bool value) { return value ? QStringLiteral("1") : QStringLiteral("0"); };
    return {
        number(byteOf(state.reglaCreacionCarpeta)),
        state.rutaRepositorio,
        number(byteOf(state.opcionRecordatorio)),
        number(state.mesesEnLog),
        number(state.nroOperacion),
        flag(state.iniciarConWindows),
        flag(state.includeFolders),
        number(state.shortcutChoice),
        number(state.folderChoice),
        number(state.bigFileChoice),
        flag(state.chkForUpdates),
        number(state.uniqueId),
        flag(state.autoTidy),
    };
}

// The settings' texts for the file: a value the file held in a form its setting could not take
// goes back as it was read while the setting still keeps what it kept then.
std::array<QString, 13> itemTexts(const global& state, const ConfigBaseline* baseline) {
    std::array<QString, 13> texts = fieldTexts(state);
    if (baseline != nullptr) {
        for (std::size_t i = 0; i < texts.size(); ++i) {
            if (baseline->unreadText[i] && texts[i] == baseline->keptText[i]) {
                texts[i] = *baseline->unreadText[i];
            }
        }
    }
    return texts;
}

// Remembers, for each setting that could not take its text, the value it kept instead.
void noteKeptValues(const global& state, ConfigBaseline& baseline) {
    baseline.keptText = fieldTexts(state);
}

QString numberText(const ruleCondition& c, std::int32_t value) {
    return c.unreadNumber.value_or(QString::number(value));
}

// Two rules have the same key exactly when the file holds them alike.
QString ruleKey(const rule& r) {
    // U+0001 cannot occur in any text the file holds, so the pieces cannot run together.
    const QChar separator(1);
    QString key = QString::number(byteOf(r.action));
    if (r.action == actions::MoveToFolder) {
        key += separator + r.folder;
    }
    for (const auto& c : r.conditions) {
        if (!c) {
            continue;
        }
        key += separator + QString::number(byteOf(c->type)) + u':';
        switch (c->type) {
        case conditions::NameMask:
            key += c->mask;
            break;
        case conditions::SizeAbove:
            key += numberText(*c, c->size);
            break;
        case conditions::ModifiedBefore:
        case conditions::AccessedBefore:
            key += numberText(*c, c->time);
            break;
        case conditions::IsFolder:
        case conditions::Broken:
            break;
        }
    }
    return key;
}

ConfigImage imageOf(const global& state, const ConfigBaseline* baseline) {
    ConfigImage image;
    image.items = itemTexts(state, baseline);
    image.ruleKeys.reserve(state.rules.size());
    for (const auto& r : state.rules) {
        image.ruleKeys.push_back(ruleKey(*r));
    }
    for (const QString& entry : state.ignoreList) {
        image.ignores.append(upperAscii(entry));
    }
    return image;
}

template <typename List, typename Value> bool holds(const List& list, const Value& value) {
    return std::find(list.begin(), list.end(), value) != list.end();
}

} // namespace

// ---- global ---------------------------------------------------------------------------------

ConfigLoad global::loadConfiguration(errorControl& error, Prompts& prompts) {
    versionCode = ownVersionCode;
    chkForUpdates = true;

    QString folder;
    if (!findDataFolder(m_locations, folder, error)) {
        return ConfigLoad::Failed;
    }
    migrateLegacyFile(folder, prompts);
    const QString path = dataFile(folder, configFileName);
    if (!QFileInfo::exists(path)) {
        return ConfigLoad::NoFileYet;
    }
    // Taken before the read: a change made while reading then shows at the next save.
    auto baseline = std::make_shared<ConfigBaseline>();
    baseline->file = identityOf(path);
    ConfigPieces pieces;
    if (!readDocument(path, pieces, error)) {
        return ConfigLoad::Failed;
    }
    applyPieces(*this, pieces, *baseline);
    pieces = ConfigPieces();
    noteKeptValues(*this, *baseline);
    if (rules.empty()) {
        newRule().action = actions::Archive;
    }

    if (m_logReadOnLoad) {
        loadLog(prompts);
    }
    if (opcionRecordatorio != reminder::Never) {
        nextReminder = nextReminderDate();
    }
    if (uniqueId == 0) {
        uniqueId = newUniqueId();
    }
    // What the file held, as this state holds it now: a later save writes what changed since.
    baseline->image = imageOf(*this, baseline.get());
    m_configBaseline = std::move(baseline);
    return ConfigLoad::Read;
}

void global::loadLog(Prompts& prompts) {
    errorControl logError;
    if (!readLog(logError)) {
        prompts.showMessage(configtexts::logReadError() + logError.message);
    }
}

bool global::mergeChangedConfiguration(const QString& path, errorControl& error) {
    ConfigPieces pieces;
    errorControl readError;
    if (!readDocument(path, pieces, readError)) {
        error.message = configtexts::changedFileUnreadable(path) + readError.message;
        return false;
    }
    global theirs(m_locations, m_clock);
    ConfigBaseline theirsBaseline;
    applyPieces(theirs, pieces, theirsBaseline);
    noteKeptValues(theirs, theirsBaseline);
    if (theirs.rules.empty()) {
        theirs.newRule().action = actions::Archive; // as a load would see the file
    }
    ConfigBaseline& baseline = *m_configBaseline;
    const ConfigImage disk = imageOf(theirs, &theirsBaseline);
    const ConfigImage& base = baseline.image;
    const ConfigImage mine = imageOf(*this, &baseline);
    const ReminderOption reminderBefore = opcionRecordatorio;

    // A setting changed here wins; one left alone here takes the file's value.
    for (std::size_t i = 0; i < keyNames.size(); ++i) {
        if (mine.items[i] == base.items[i] && disk.items[i] != mine.items[i]) {
            baseline.taken[i] = false;
            readSetting(*this, static_cast<Key>(i), disk.items[i], baseline);
            if (baseline.unreadText[i]) {
                baseline.keptText[i] = fieldTexts(*this)[i];
            }
        }
    }
    // Rules: the file's when nothing changed here; when both sides changed them, this state's
    // rules in their order, followed by the rules the file gained.
    if (disk.ruleKeys != mine.ruleKeys) {
        if (mine.ruleKeys == base.ruleKeys) {
            rules = std::move(theirs.rules);
        } else if (disk.ruleKeys != base.ruleKeys) {
            for (std::size_t i = 0; i < theirs.rules.size(); ++i) {
                const QString& key = disk.ruleKeys[i];
                if (!holds(base.ruleKeys, key) && !holds(mine.ruleKeys, key)) {
                    rules.push_back(std::move(theirs.rules[i]));
                }
            }
        }
    }
    // Ignore entries likewise, the file's new entries after this state's.
    if (disk.ignores != mine.ignores) {
        if (mine.ignores == base.ignores) {
            ignoreList = theirs.ignoreList;
        } else if (disk.ignores != base.ignores) {
            for (const QString& entry : disk.ignores) {
                if (!holds(base.ignores, entry) && !holds(mine.ignores, entry)) {
                    ignoreList.append(entry);
                }
            }
        }
    }
    if (uniqueId == 0) {
        uniqueId = newUniqueId();
    }
    if (opcionRecordatorio != reminderBefore && opcionRecordatorio != reminder::Never) {
        nextReminder = nextReminderDate();
    }
    return true;
}

bool global::saveConfiguration(errorControl& error) {
    const QString folder = m_locations.dataFolder();
    if (!isUsableFolder(folder)) {
        error.message = logtexts::noDataFolder();
        return false;
    }
    const QString path = dataFile(folder, configFileName);
    // A file changed since this state read or wrote it holds someone's edit: it is read
    // again and only what changed here goes on top, instead of replacing it all.
    if (m_configBaseline && m_configBaseline->file.exists) {
        const FileIdentity now = identityOf(path);
        if (now.exists && !(now == m_configBaseline->file) &&
            !mergeChangedConfiguration(path, error)) {
            return false;
        }
    }
    // Refuse before writing anything: Qt's writer would drop what XML cannot hold and so store
    // a different folder or mask than the one the user chose.
    const auto refuse = [&error](const QString& text) {
        error.message = configtexts::unstorableText(text);
        return false;
    };
    if (!xmlCanHold(rutaRepositorio)) {
        return refuse(rutaRepositorio);
    }
    for (const auto& r : rules) {
        if (r->action == actions::MoveToFolder && !xmlCanHold(r->folder)) {
            return refuse(r->folder);
        }
        for (const auto& c : r->conditions) {
            if (c->type == conditions::NameMask && !xmlCanHold(c->mask)) {
                return refuse(c->mask);
            }
        }
    }

    QByteArray bytes;
    QXmlStreamWriter writer(&bytes);
    writer.setAutoFormatting(true);
    writer.setAutoFormattingIndent(2);
    writer.writeStartElement(QStringLiteral("HTML"));

    const auto number = [](auto value) { return QString::number(value); };
    const std::array<QString, 13> values = itemTexts(*this, m_configBaseline.get());
    const QString itemTag = QStringLiteral("ITEM");
    const QString nameAttr = QStringLiteral("name");
    const QString valueAttr = QStringLiteral("value");
    for (std::size_t i = 0; i < keyNames.size(); ++i) {
        // Automatic tidying is written only when it is on: off, the file stays as older
        // versions write it, and a file without the item reads as off.
        if (static_cast<Key>(i) == Key::autoTidy && values[i] == u"0") {
            continue;
        }
        writer.writeEmptyElement(itemTag);
        writer.writeAttribute(nameAttr, keyNames[i]);
        writer.writeAttribute(valueAttr, values[i]);
    }

    const QString ruleTag = QStringLiteral("RULE");
    const QString conditionTag = QStringLiteral("CONDITION");
    for (const auto& r : rules) {
        writer.writeStartElement(ruleTag);
        writer.writeAttribute(QStringLiteral("action"), number(byteOf(r->action)));
        if (r->action == actions::MoveToFolder) {
            writer.writeAttribute(QStringLiteral("folder"), r->folder);
        }
        for (const auto& c : r->conditions) {
            writer.writeEmptyElement(conditionTag);
            writer.writeAttribute(QStringLiteral("type"), number(byteOf(c->type)));
            switch (c->type) {
            case conditions::NameMask:
                writer.writeAttribute(QStringLiteral("mask"), c->mask);
                break;
            case conditions::SizeAbove:
                writer.writeAttribute(QStringLiteral("size"), numberText(*c, c->size));
                break;
            case conditions::ModifiedBefore:
            case conditions::AccessedBefore:
                writer.writeAttribute(QStringLiteral("time"), numberText(*c, c->time));
                break;
            case conditions::IsFolder:
            case conditions::Broken:
                break;
            }
        }
        writer.writeEndElement();
    }

    const QString ignoreTag = QStringLiteral("IGNORE");
    const QString fileAttr = QStringLiteral("file");
    for (const QString& entry : ignoreList) {
        // A desktop name XML cannot hold is not remembered: the item is merely planned by the
        // rules again next time, where a refused save would stop every cleaning run.
        if (!xmlCanHold(entry)) {
            continue;
        }
        writer.writeEmptyElement(ignoreTag);
        writer.writeAttribute(fileAttr, upperAscii(entry));
    }
    writer.writeEndElement();
    // Auto-formatting puts a line break before the root element and none after it.
    if (bytes.startsWith('\n')) {
        bytes.remove(0, 1);
    }
    bytes.append('\n');

    if (!writeFileAtomically(path, bytes, error)) {
        return false;
    }
    if (!m_configBaseline) {
        m_configBaseline = std::make_shared<ConfigBaseline>();
    }
    m_configBaseline->file = identityOf(path);
    m_configBaseline->image = imageOf(*this, m_configBaseline.get());
    return true;
}

bool createDefaultConfiguration(const Locations& locations, const Clock& clock, Prompts& prompts) {
    // Without a documents folder there is no sound place for the archive; writing nothing
    // leaves the next start to try again.
    const QString documents = locations.documentsFolder();
    if (!isUsableFolder(documents)) {
        prompts.showMessage(configtexts::noDocumentsFolder());
        return false;
    }

    global defaults(locations, clock);
    defaults.reglaCreacionCarpeta = datefolder::YyMmDd;
    defaults.rutaRepositorio = documents + QStringLiteral("/My Desktop Files");
    defaults.mesesEnLog = 6;
    defaults.opcionRecordatorio = reminder::Never;
    defaults.iniciarConWindows = true;
    defaults.nroOperacion = 0;
    defaults.includeFolders = true;
    defaults.chkForUpdates = true;
    defaults.newRule().action = actions::Archive;
    defaults.uniqueId = newUniqueId();
    defaults.bigFileChoice = 2;
    defaults.shortcutChoice = 1;
    defaults.folderChoice = 1;

    errorControl error;
    if (!defaults.saveConfiguration(error)) {
        prompts.showMessage(configtexts::configWriteError() + QStringLiteral(": ") + error.message);
        return false;
    }
    // A log left from an earlier configuration holds the only record of where cleaned items
    // went: it is kept, never replaced by an empty one.
    const QString logPath = dataFile(locations.dataFolder(), logFileName);
    if (!QFileInfo::exists(logPath) && !defaults.writeLog(error)) {
        prompts.showMessage(configtexts::logWriteError() + QStringLiteral(": ") + error.message);
        return false;
    }
    // A fresh account may not have its documents folder yet; it is made as xdg-user-dirs would.
    if (!createFolder(documents, error) || !createFolder(defaults.rutaRepositorio, error)) {
        prompts.showMessage(configtexts::archiveFolderError() + error.message);
        return false;
    }
    return true;
}

} // namespace moravel
