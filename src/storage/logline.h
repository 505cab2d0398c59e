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
// to leave no padding: 72 bytes.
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
        const QByteArrayView raw = m_names.raw();
        return raw.isNull() ? itemName.toUtf8() : raw.toByteArray();
    }
    // Sets the name from its bytes, the text and the raw bytes alike.
    void setItemName(const QByteArray& bytes);
    // Sets the name's text, and the bytes when the text does not give them back (null
    // otherwise).
    void setItemName(QString text, QByteArrayView rawBytes);
    // The name's bytes when `itemName` does not give them back (a name that is not UTF-8);
    // null otherwise, which spares the ordinary names a second copy.
    QByteArrayView itemNameRaw() const { return m_names.raw(); }
    // The name the item had before it was renamed on arrival ("x.txt" for "x (2).txt"); empty
    // when it kept its own. An undo gives the item this name back.
    QByteArray originalName() const { return m_names.original().toByteArray(); }
    void setOriginalName(QByteArrayView bytes) { m_names.set(m_names.raw(), bytes); }

    // The record as one line of the log file, without the line end, in the current locale's
    // short date and long time formats. Bytes, since a name need not be text.
    QByteArray toLogText() const;

private:
    // The raw bytes of the name and the name before a rename, which almost no record has: one
    // pointer for both, null when neither is there, so that a record stays at 72 bytes (the
    // allocator's 80-byte size class, not the 96 of one more pointer). The block holds each
    // part's length (-1 for a null raw name) before its bytes.
    class RareNames {
    public:
        RareNames() = default;
        RareNames(const RareNames& other) { set(other.raw(), other.original()); }
        RareNames(RareNames&& other) noexcept : m_bytes(std::exchange(other.m_bytes, nullptr)) {}
        RareNames& operator=(RareNames other) noexcept {
            std::swap(m_bytes, other.m_bytes);
            return *this;
        }
        ~RareNames();
        QByteArrayView raw() const;
        QByteArrayView original() const;
        // Both parts anew; either view may point into this block.
        void set(QByteArrayView raw, QByteArrayView original);

    private:
        char* m_bytes = nullptr;
    };
    RareNames m_names;
};

} // namespace moravel
