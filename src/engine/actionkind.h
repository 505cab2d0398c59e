#pragma once

#include <QString>

#include <array>
#include <cstdint>
#include <optional>

namespace moravel {

// The planned action of an item and the action of a rule, stored in one byte. The log and the
// journal keep whatever byte they read, so a value may name none of the kinds below: code that
// acts on a kind switches over every kind and treats the rest after the switch.
enum class ActionKind : std::uint8_t {
    Leave = 0,
    Archive = 1,
    MoveToFolder = 2,
    Recycle = 3,
    Delete = 4,
    Ask = 5,
    // A rule whose action the user has not chosen yet; also what a broken configuration gives.
    NotChosen = 255,
};

namespace actions {
inline constexpr ActionKind Leave = ActionKind::Leave;
inline constexpr ActionKind Archive = ActionKind::Archive;
inline constexpr ActionKind MoveToFolder = ActionKind::MoveToFolder;
inline constexpr ActionKind Recycle = ActionKind::Recycle;
inline constexpr ActionKind Delete = ActionKind::Delete;
inline constexpr ActionKind Ask = ActionKind::Ask;
inline constexpr ActionKind NotChosen = ActionKind::NotChosen;
} // namespace actions

enum class ConditionKind : std::uint8_t {
    NameMask = 0,
    SizeAbove = 1,
    ModifiedBefore = 2,
    AccessedBefore = 3,
    IsFolder = 4,
    // A condition whose type the file did not name: it holds for nothing.
    Broken = 255,
};

namespace conditions {
inline constexpr ConditionKind NameMask = ConditionKind::NameMask;
inline constexpr ConditionKind SizeAbove = ConditionKind::SizeAbove;
inline constexpr ConditionKind ModifiedBefore = ConditionKind::ModifiedBefore;
inline constexpr ConditionKind AccessedBefore = ConditionKind::AccessedBefore;
inline constexpr ConditionKind IsFolder = ConditionKind::IsFolder;
inline constexpr ConditionKind Broken = ConditionKind::Broken;
} // namespace conditions

enum class DesktopKind : std::uint8_t { User = 0, Public = 1 };

// The byte a kind is stored as.
constexpr std::uint8_t byteOf(ActionKind action) {
    return static_cast<std::uint8_t>(action);
}
constexpr std::uint8_t byteOf(ConditionKind type) {
    return static_cast<std::uint8_t>(type);
}

// True for the six actions, false for NotChosen and for a byte that names no action.
constexpr bool isKnownAction(ActionKind action) {
    switch (action) {
    case ActionKind::Leave:
    case ActionKind::Archive:
    case ActionKind::MoveToFolder:
    case ActionKind::Recycle:
    case ActionKind::Delete:
    case ActionKind::Ask:
        return true;
    case ActionKind::NotChosen:
        return false;
    }
    return false;
}

// True for the five condition types, false for Broken and for a byte that names no type.
constexpr bool isKnownCondition(ConditionKind type) {
    switch (type) {
    case ConditionKind::NameMask:
    case ConditionKind::SizeAbove:
    case ConditionKind::ModifiedBefore:
    case ConditionKind::AccessedBefore:
    case ConditionKind::IsFolder:
        return true;
    case ConditionKind::Broken:
        return false;
    }
    return false;
}

// The six actions in the order of their bytes, which is the order every list of them shows.
inline constexpr std::array<ActionKind, 6> knownActions = {
    ActionKind::Leave,   ActionKind::Archive, ActionKind::MoveToFolder,
    ActionKind::Recycle, ActionKind::Delete,  ActionKind::Ask,
};

// The action kept in a stored byte exactly as read, whether or not it names an action: the log
// and the journal write back what they read.
constexpr ActionKind actionKindOfByte(std::uint8_t byte) {
    return static_cast<ActionKind>(byte);
}

// One of the six actions for a stored number, or nothing for any other number (NotChosen
// included): 260 must not become Delete by its low byte.
constexpr std::optional<ActionKind> knownActionOf(int value) {
    if (value < 0 || value > 0xff) {
        return std::nullopt;
    }
    const ActionKind action = actionKindOfByte(static_cast<std::uint8_t>(value));
    return isKnownAction(action) ? std::optional<ActionKind>(action) : std::nullopt;
}

// One of the five condition types for a stored number, or nothing for any other number.
constexpr std::optional<ConditionKind> knownConditionOf(int value) {
    if (value < 0 || value > 0xff) {
        return std::nullopt;
    }
    const auto type = static_cast<ConditionKind>(static_cast<std::uint8_t>(value));
    return isKnownCondition(type) ? std::optional<ConditionKind>(type) : std::nullopt;
}

// Display text of an action in the person's language; only the low seven bits count. Returns
// false (and leaves `text` as it was) when they do not name one of the six actions.
bool actionName(ActionKind action, QString& text);
// Convenience form: the display text, or an empty text for a value without one.
QString actionName(ActionKind action);
// The action's English name, the same in every language, for what scripts read (--json): or an
// empty text for a value without one.
QString untranslatedActionName(ActionKind action);

} // namespace moravel
