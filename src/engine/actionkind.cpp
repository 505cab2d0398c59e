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

const char* englishName(int value) {
    const int index = value & 0x7F;
    return isKnownAction(index) ? names[static_cast<std::size_t>(index)] : nullptr;
}

} // namespace

bool actionName(int value, QString& text) {
    const char* english = englishName(value);
    if (english == nullptr) {
        return false;
    }
    text = QCoreApplication::translate("Engine", english);
    return true;
}

QString actionName(int value) {
    QString text;
    actionName(value, text);
    return text;
}

QString untranslatedActionName(int value) {
    const char* english = englishName(value);
    return english == nullptr ? QString() : QString::fromLatin1(english);
}

} // namespace moravel
