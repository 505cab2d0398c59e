#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <QStringDecoder>

namespace moravel {

// A Linux file name is a string of bytes, not always UTF-8. What reaches the disk is always the
// bytes themselves; the text the user reads is their UTF-8 reading, with U+FFFD standing for
// every byte that is not UTF-8. Two different names can therefore read alike, and a name's text
// never leads back to its file: only its bytes do.

// The name as the user reads it. A byte order mark at its start is part of the name:
// QString::fromUtf8 would drop it, and the text would then lead to another name.
inline QString displayName(QByteArrayView bytes) {
    if (bytes.startsWith("\xef\xbb\xbf")) {
        QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless |
                                                         QStringDecoder::Flag::ConvertInitialBom);
        return decoder.decode(bytes);
    }
    return QString::fromUtf8(bytes);
}

// Whether `displayName` of these bytes gives them back exactly, so that the text alone may stand
// for them.
inline bool textKeepsBytes(QByteArrayView bytes) {
    for (const char c : bytes) {
        if (static_cast<unsigned char>(c) >= 0x80) {
            return bytes.isValidUtf8();
        }
    }
    return true;
}

// Whether `bytes` name one entry of a folder: not empty, not "." or "..", no "/" and no NUL.
// Anything else joined to a folder would lead to the folder itself, above it or below it.
inline bool isPlainFileName(QByteArrayView bytes) {
    return !bytes.isEmpty() && bytes != "." && bytes != ".." && !bytes.contains('/') &&
           !bytes.contains('\0');
}

// The hidden names Moravel gives its own copies while they are being made (".moravel-<hex>.part"):
// never an item of the user's, so never planned, cleaned or restored as one.
inline bool isMoravelTemporaryName(QByteArrayView name) {
    constexpr QByteArrayView prefix = ".moravel-";
    constexpr QByteArrayView suffix = ".part";
    if (name.size() <= prefix.size() + suffix.size() || !name.startsWith(prefix) ||
        !name.endsWith(suffix)) {
        return false;
    }
    const QByteArrayView middle =
        name.sliced(prefix.size(), name.size() - prefix.size() - suffix.size());
    for (const char c : middle) {
        if (!((c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'))) {
            return false;
        }
    }
    return true;
}

// The folder part of a path as the file system has it: "/" for an entry of the root, "." for
// a name without any folder.
inline QByteArray parentOf(const QByteArray& path) {
    const qsizetype slash = path.lastIndexOf('/');
    if (slash < 0) {
        return QByteArrayLiteral(".");
    }
    return slash == 0 ? QByteArrayLiteral("/") : path.left(slash);
}

} // namespace moravel
