#pragma once

#include <QString>
#include <functional>

// Desktop notifications, behind an interface so tests can script them. One notification at
// a time: a new one replaces the one still shown.
class DesktopNotifier {
public:
    // What the user picked on the notification.
    enum class Action { StopSound, Snooze };
    using ActionHandler = std::function<void(Action)>;

    virtual ~DesktopNotifier() = default;
    // Shows summary and body with the "Stop sound" action and, when withSnooze, "Snooze";
    // false when no notification service answered (nothing is shown then).
    virtual bool notify(const QString& summary, const QString& body, bool withSnooze) = 0;
    void setActionHandler(ActionHandler handler) { handler_ = std::move(handler); }

protected:
    void actionInvoked(Action action) {
        if (handler_)
            handler_(action);
    }

private:
    ActionHandler handler_;
};
