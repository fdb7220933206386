#pragma once

#include <functional>

// The computer going to sleep and waking up, behind an interface so tests can script
// them. Where nothing announces sleep, no event ever comes.
class SleepWatcher {
public:
    enum class Event { GoingToSleep, Resumed };
    using Handler = std::function<void(Event)>;

    virtual ~SleepWatcher() = default;
    void setHandler(Handler handler) { handler_ = std::move(handler); }

protected:
    void announce(Event event) {
        if (handler_)
            handler_(event);
    }

private:
    Handler handler_;
};
