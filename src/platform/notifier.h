#pragma once

#include <QDBusConnection>
#include <QHash>
#include <QObject>
#include <QString>

#include <cstdint>
#include <functional>

namespace moravel {

// Desktop notifications through the freedesktop notification service
// (org.freedesktop.Notifications) on a session bus. "Undo" and "Show" are offered only where the
// service lists "actions" among its capabilities; a chosen action comes back as actionInvoked
// with the notification's id and the run it was sent for. Without a service the fallback (the
// window's tray message) shows the text; with neither, nothing is shown and nothing fails.
class Notifier : public QObject {
    Q_OBJECT

public:
    // The action keys sent to the service.
    static constexpr char16_t undoAction[] = u"undo";
    static constexpr char16_t showAction[] = u"show";

    explicit Notifier(const QDBusConnection& bus, QObject* parent = nullptr);
    // The user's session bus, when there is one.
    explicit Notifier(QObject* parent = nullptr);

    // Shows the text where no notification service answers: summary, then body.
    std::function<void(const QString&, const QString&)> fallback;

    // Sends a notification about run `run` (0 for none): with `withActions`, "Undo" and "Show"
    // where the service offers actions. Gives the notification's id; 0 when the service did
    // not take it (the fallback, if set, showed the text).
    std::uint32_t notify(const QString& summary, const QString& body, std::int32_t run,
                         bool withActions = true);
    // Whether a notification service answers on the bus, and whether it offers actions.
    bool serviceAnswers();
    bool serviceOffersActions();

Q_SIGNALS:
    // The user chose `action` ("undo", "show") on notification `id`, sent about run `run`.
    void actionInvoked(std::uint32_t id, const QString& action, std::int32_t run);

private Q_SLOTS:
    void onActionInvoked(uint id, const QString& action);

private:
    bool capabilities(QStringList& list);

    QDBusConnection m_bus;
    bool m_listening = false;
    QHash<std::uint32_t, std::int32_t> m_runs;
};

} // namespace moravel
