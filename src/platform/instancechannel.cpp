#include "platform/instancechannel.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFileInfo>
#include <QLocalServer>
#include <QLocalSocket>
#include <QStandardPaths>

#include <algorithm>

namespace moravel {

namespace {

constexpr char showRequest[] = "show\n";
constexpr char tokenPrefix[] = "token ";
// A token is a short printable text; anything else is not passed on.
constexpr qsizetype longestToken = 4096;

// One channel per set of data files, as there is one lock: named after the data folder, in
// the runtime folder (sockets do not work in every home folder, NFS ones for instance).
QString channelName(const QString& dataFolder, const QString& runtimeFolder) {
    const QString folder = runtimeFolder.isEmpty()
                               ? QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation)
                               : runtimeFolder;
    const QString canonical = QFileInfo(dataFolder).canonicalFilePath();
    const QByteArray key = QFile::encodeName(canonical.isEmpty() ? dataFolder : canonical);
    const QByteArray hash = QCryptographicHash::hash(key, QCryptographicHash::Sha256).toHex();
    return QDir(folder).filePath(QStringLiteral("moravel-") + QString::fromLatin1(hash.left(16)));
}

} // namespace

InstanceChannel::InstanceChannel(const QString& dataFolder, const QString& runtimeFolder)
    : m_name(channelName(dataFolder, runtimeFolder)) {}

InstanceChannel::~InstanceChannel() = default;

bool InstanceChannel::listen() {
    if (m_server != nullptr) {
        return m_server->isListening();
    }
    m_server = new QLocalServer(this);
    m_server->setSocketOptions(QLocalServer::UserAccessOption);
    QLocalServer::removeServer(m_name);
    if (!m_server->listen(m_name)) {
        return false;
    }
    connect(m_server, &QLocalServer::newConnection, this, [this] {
        while (QLocalSocket* socket = m_server->nextPendingConnection()) {
            // The request is read once the asking copy has gone: it writes and leaves at once.
            // Only the one request is known; anything else is let go.
            const auto answer = [this, socket] {
                const QByteArray request = socket->read(longestToken + 64);
                if (request.startsWith(showRequest)) {
                    QByteArray token = request.mid(qsizetype(sizeof showRequest) - 1);
                    token = token.startsWith(tokenPrefix) && token.endsWith('\n')
                                ? token.mid(qsizetype(sizeof tokenPrefix) - 1).chopped(1)
                                : QByteArray();
                    const bool printable = std::all_of(token.begin(), token.end(),
                                                       [](char c) { return c > ' ' && c < 0x7f; });
                    Q_EMIT showRequested(printable && token.size() <= longestToken
                                             ? QString::fromLatin1(token)
                                             : QString());
                }
                socket->deleteLater();
            };
            if (socket->state() == QLocalSocket::ConnectedState) {
                connect(socket, &QLocalSocket::disconnected, socket, answer);
            } else {
                answer();
            }
        }
    });
    return true;
}

bool InstanceChannel::askToShow(const QString& activationToken, int timeoutMs) const {
    QLocalSocket socket;
    socket.connectToServer(m_name);
    if (!socket.waitForConnected(timeoutMs)) {
        return false;
    }
    QByteArray request = showRequest;
    if (!activationToken.isEmpty()) {
        request += tokenPrefix + activationToken.toLatin1() + '\n';
    }
    socket.write(request);
    const bool sent = socket.waitForBytesWritten(timeoutMs);
    socket.disconnectFromServer();
    return sent;
}

} // namespace moravel
