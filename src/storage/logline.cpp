/*
 * Stores a cleaning-log record's item name and formats the record as one log line. setItemName
 * keeps the display text, plus the raw bytes only when the text would not give them back.
 * RareNames packs the raw name and the pre-rename name into one malloc'd block, each part preceded
 * by a qsizetype length. A raw length of -1 marks a null raw name. toLogText formats the record
 * through logtext::LineWriter and strips the line end.
 */
#include "storage/logline.h"

#include "engine/filename.h"
#include "storage/localedatetime.h"
#include "storage/logtext.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <new>

namespace moravel {

// Checked only on 64-bit builds; other pointer sizes pass the assert unconditionally.
static_assert(sizeof(void*) != 8 || sizeof(logLine) == 72,
              "a record of the log outgrows the allocator's 80-byte size class");

void logLine::setItemName(const QByteArray& bytes) {
    // Raw bytes are kept only when textKeepsBytes says displayName's text would not reproduce
    // them; otherwise a null view is passed.
    setItemName(displayName(bytes), textKeepsBytes(bytes) ? QByteArray() : bytes);
}

void logLine::setItemName(QString text, QByteArrayView rawBytes) {
    itemName = std::move(text);
    // Passing the old original's view is allowed: set copies it into the new block before freeing
    // the old one.
    m_names.set(rawBytes, m_names.original());
}

namespace {

qsizetype lengthAt(const char* at) {
    qsizetype size = 0;
    // memcpy because a length may sit unaligned, right after the raw name's bytes.
    std::memcpy(&size, at, sizeof size);
    return size;
}

} // namespace

logLine::RareNames::~RareNames() {
    std::free(m_bytes);
}

QByteArrayView logLine::RareNames::raw() const {
    if (m_bytes == nullptr) {
        return {};
    }
    const qsizetype size = lengthAt(m_bytes);
    // The -1 length yields a null view, which itemNameBytes distinguishes from an empty raw name.
    return size < 0 ? QByteArrayView() : QByteArrayView(m_bytes + sizeof size, size);
}

QByteArrayView logLine::RareNames::original() const {
    if (m_bytes == nullptr) {
        return {};
    }
    // Example: raw "ab" and no original is laid out [2]["ab"][0], so the original's length is read
    // at offset 8 + 2.
    const qsizetype rawSize = std::max<qsizetype>(lengthAt(m_bytes), 0);
    const char* at = m_bytes + sizeof(qsizetype) + rawSize;
    const qsizetype size = lengthAt(at);
    return size == 0 ? QByteArrayView() : QByteArrayView(at + sizeof size, size);
}

void logLine::RareNames::set(QByteArrayView raw, QByteArrayView original) {
    // Nothing to keep, so the block is freed and most records carry no allocation.
    if (raw.isNull() && original.isEmpty()) {
        std::free(std::exchange(m_bytes, nullptr));
        return;
    }
    // The length first: a line of the log may hold a null byte where no file name can.
    const qsizetype rawSize = raw.isNull() ? -1 : raw.size();
    const qsizetype rawBytes = std::max<qsizetype>(rawSize, 0);
    const qsizetype originalSize = original.size();
    auto* bytes = static_cast<char*>(
        std::malloc(2 * sizeof(qsizetype) + static_cast<std::size_t>(rawBytes + originalSize)));
    if (bytes == nullptr) {
        throw std::bad_alloc();
    }
    char* at = bytes;
    std::memcpy(at, &rawSize, sizeof rawSize);
    at += sizeof rawSize;
    if (rawBytes > 0) {
        std::memcpy(at, raw.data(), static_cast<std::size_t>(rawBytes));
    }
    at += rawBytes;
    std::memcpy(at, &originalSize, sizeof originalSize);
    at += sizeof originalSize;
    if (originalSize > 0) {
        std::memcpy(at, original.data(), static_cast<std::size_t>(originalSize));
    }
    // The views may point into the old block: freed only now.
    std::free(std::exchange(m_bytes, bytes));
}

QByteArray logLine::toLogText() const {
    logtext::LineWriter writer(*LocaleDateTimeFormat::current(), 256);
    writer.append(*this);
    QByteArray line = writer.take();
    // LineWriter ends every record with CR LF.
    line.chop(2); // the line end
    return line;
}

} // namespace moravel
