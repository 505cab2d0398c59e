/*
 * Sends desktop notifications over the session bus to org.freedesktop.Notifications, each call
 * blocking for at most callTimeout. Every notify first asks GetCapabilities, so a notification
 * service that starts after Moravel is still found. The id the service returns is mapped to the
 * run it reports in m_runs, and ActionInvoked signals for those ids come back out as actionInvoked
 * with that run. When there is no service, or Notify fails, the fallback callback, if one is set,
 * receives the summary and body, and 0 is returned.
 */
#include "platform/notifier.h"

#include "platform/appid.h"

#include <QCoreApplication>
#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QDBusReply>
#include <QVariantMap>

namespace moravel {

namespace {

const QString service = QStringLiteral("org.freedesktop.Notifications");
const QString path = QStringLiteral("/org/freedesktop/Notifications");
const QString interface = QStringLiteral("org.freedesktop.Notifications");
// A service that does not answer within this time is taken for none: a run's end must not
// wait on a hung desktop.
constexpr int callTimeout = 3000;

} // namespace

Notifier::Notifier(const QDBusConnection& bus, QObject* parent) : QObject(parent), m_bus(bus) {}

Notifier::Notifier(QObject* parent) : Notifier(QDBusConnection::sessionBus(), parent) {}

// False when the bus is not connected or the reply is invalid, which includes a timeout; `list` is
// left untouched then.
bool Notifier::capabilities(QStringList& list) {
    if (!m_bus.isConnected()) {
        return false;
    }
    const QDBusMessage call =
        QDBusMessage::createMethodCall(service, path, interface, QStringLiteral("GetCapabilities"));
    const QDBusReply<QStringList> reply = m_bus.call(call, QDBus::Block, callTimeout);
    if (!reply.isValid()) {
        return false;
    }
    list = reply.value();
    return true;
}

bool Notifier::serviceAnswers() {
    QStringList list;
    return capabilities(list);
}

bool Notifier::serviceOffersActions() {
    QStringList list;
    return capabilities(list) && list.contains(QStringLiteral("actions"));
}

std::uint32_t Notifier::notify(const QString& summary, const QString& body, std::int32_t run,
                               bool withActions) {
    QStringList offered;
    const bool answers = capabilities(offered);
    std::uint32_t id = 0;
    if (answers) {
        QStringList actions;
        // The actions list alternates key and shown label, as the notification specification
        // expects; the buttons are only offered when the service lists "actions".
        if (withActions && offered.contains(QStringLiteral("actions"))) {
            //: The buttons of the notification after an automatic cleaning.
            actions << QString::fromUtf16(undoAction)
                    << QCoreApplication::translate("Platform", "Undo")
                    << QString::fromUtf16(showAction)
                    << QCoreApplication::translate("Platform", "Show");
            // Subscribes once; when connect fails, m_listening stays false, so the next
            // notification with actions tries again.
            if (!m_listening) {
                // Any sender: the service answers under its unique name.
                m_listening =
                    m_bus.connect(QString(), path, interface, QStringLiteral("ActionInvoked"), this,
                                  SLOT(onActionInvoked(uint, QString)));
            }
        }
        QVariantMap hints;
        hints.insert(QStringLiteral("desktop-entry"), QString::fromUtf16(applicationId));
        QDBusMessage call =
            QDBusMessage::createMethodCall(service, path, interface, QStringLiteral("Notify"));
        // In order: application name, 0 for "replaces no earlier notification", icon, summary,
        // body, actions, hints, and -1 to let the service pick the expiry.
        call << QStringLiteral("Moravel") << uint(0) << QString::fromUtf16(applicationId) << summary
             << body << actions << hints << int(-1);
        const QDBusReply<uint> reply = m_bus.call(call, QDBus::Block, callTimeout);
        if (reply.isValid()) {
            id = reply.value();
            // The run is kept under the returned id so that a later button press can be traced
            // back to it.
            m_runs.insert(id, run);
            return id;
        }
    }
    // Reached when no service answers or Notify fails.
    if (fallback) {
        fallback(summary, body);
    }
    return 0;
}

void Notifier::onActionInvoked(uint id, const QString& action) {
    // Ids are known only for notifications sent here, so signals for other programs' notifications
    // end here.
    const auto found = m_runs.constFind(id);
    if (found == m_runs.cend()) {
        return; // another program's notification
    }
    Q_EMIT actionInvoked(id, action, found.value());
}

} // namespace moravel
