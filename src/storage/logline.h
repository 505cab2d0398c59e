#pragma once

#include "engine/actionkind.h"
#include "engine/datetimevalue.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

#include <cstdint>
#include <utility>

namespace moravel {

// One record of the cleaning log. A log may hold millions of them, so the fields are ordered
// to leave no padding: 80 bytes.
class logLine {
public:
    std::int32_t operationNumber = 0;
    ActionKind performedAction = actions::Leave;
    // An undo brought the item back to the desktop: there is nothing left to restore.
    bool returned = false;
    QString itemName;          // the item's name as the user reads it
    QString destinationFolder; // empty for Recycle and Delete
    DateTimeValue cleanedAt = 0;

    // The item's name exactly as the file system holds it: what a restore looks for.
    QByteArray itemNameBytes() const {
        return m_raw.isNull() ? itemName.toUtf8() : m_raw.view().toByteArray();
    }
    // Sets the name from its bytes, the text and the raw bytes alike.
    void setItemName(const QByteArray& bytes);
    // Sets the name's text, and the bytes when the text does not give them back (null
    // otherwise).
    void setItemName(QString text, const QByteArray& rawBytes);
    // The name's bytes when `itemName` does not give them back (a name that is not UTF-8);
    // null otherwise, which spares the ordinary names a second copy.
    QByteArrayView itemNameRaw() const { return m_raw.view(); }
    // The name the item had before it was renamed on arrival ("x.txt" for "x (2).txt"); empty
    // when it kept its own. An undo gives the item this name back.
    QByteArray originalName() const { return m_original.view().toByteArray(); }
    void setOriginalName(QByteArrayView bytes) {
        m_original = bytes.isEmpty() ? RawName() : RawName(bytes);
    }

    // The record as one line of the log file, without the line end, in the current locale's
    // short date and long time formats. Bytes, since a name need not be text.
    QByteArray toLogText() const;

private:
    // A name's bytes after their length: one pointer, not a QByteArray, since almost every
    // record has none, and a smaller header where one has.
    class RawName {
    public:
        RawName() = default;
        explicit RawName(QByteArrayView bytes);
        RawName(const RawName& other) : RawName(other.view()) {}
        RawName(RawName&& other) noexcept : m_bytes(std::exchange(other.m_bytes, nullptr)) {}
        RawName& operator=(RawName other) noexcept {
            std::swap(m_bytes, other.m_bytes);
            return *this;
        }
        ~RawName();
        bool isNull() const { return m_bytes == nullptr; }
        QByteArrayView view() const;

    private:
        char* m_bytes = nullptr;
    };
    RawName m_raw;
    RawName m_original;
};

} // namespace moravel
