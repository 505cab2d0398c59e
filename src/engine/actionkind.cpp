#include "engine/actionkind.h"

#include <QCoreApplication>

#include <array>

namespace moravel {

namespace {

// English, as scripts read them; translated where they are shown.
constexpr std::array<const char*, 6> names = {
    QT_TRANSLATE_NOOP("Engine", "Leave on Desktop"),
    QT_TRANSLATE_NOOP("Engine", "Archive"),
    QT_TRANSLATE_NOOP("Engine", "Move to Folder"),
    QT_TRANSLATE_NOOP("Engine", "Move to Recycle Bin"),
    QT_TRANSLATE_NOOP("Engine", "Delete"),
    //: The action of an item or a rule whose action the person chooses at each cleaning.
    QT_TRANSLATE_NOOP("Engine", "? Ask what to do"),
};

const char* englishName(ActionKind action) {
    // The high bit is no part of the action.
    const std::optional<ActionKind> known = knownActionOf(byteOf(action) & 0x7F);
    return known ? names[byteOf(*known)] : nullptr;
}

} // namespace

bool actionName(ActionKind action, QString& text) {
    const char* english = englishName(action);
    if (english == nullptr) {
        return false;
    }
    text = QCoreApplication::translate("Engine", english);
    return true;
}

QString actionName(ActionKind action) {
    QString text;
    actionName(action, text);
    return text;
}

QString untranslatedActionName(ActionKind action) {
    const char* english = englishName(action);
    return english == nullptr ? QString() : QString::fromLatin1(english);
}

} // namespace moravel
