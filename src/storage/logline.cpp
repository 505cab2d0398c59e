#include "storage/logline.h"

#include "engine/filename.h"
#include "storage/localedatetime.h"
#include "storage/logtext.h"

#include <cstdlib>
#include <cstring>
#include <new>

namespace moravel {

void logLine::setItemName(const QByteArray& bytes) {
    setItemName(displayName(bytes), textKeepsBytes(bytes) ? QByteArray() : bytes);
}

void logLine::setItemName(QString text, const QByteArray& rawBytes) {
    itemName = std::move(text);
    m_raw = rawBytes.isNull() ? RawName() : RawName(rawBytes);
}

logLine::RawName::RawName(QByteArrayView bytes)
    : m_bytes(static_cast<char*>(
          std::malloc(sizeof(qsizetype) + static_cast<std::size_t>(bytes.size())))) {
    if (m_bytes == nullptr) {
        throw std::bad_alloc();
    }
    // The length first: a line of the log may hold a null byte where no file name can.
    const qsizetype size = bytes.size();
    std::memcpy(m_bytes, &size, sizeof size);
    if (size > 0) {
        std::memcpy(m_bytes + sizeof size, bytes.data(), static_cast<std::size_t>(size));
    }
}

logLine::RawName::~RawName() {
    std::free(m_bytes);
}

QByteArrayView logLine::RawName::view() const {
    if (m_bytes == nullptr) {
        return {};
    }
    qsizetype size = 0;
    std::memcpy(&size, m_bytes, sizeof size);
    return {m_bytes + sizeof size, size};
}

QByteArray logLine::toLogText() const {
    logtext::LineWriter writer(*LocaleDateTimeFormat::current(), 256);
    writer.append(*this);
    QByteArray line = writer.take();
    line.chop(2); // the line end
    return line;
}

} // namespace moravel
