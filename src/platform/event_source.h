// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <functional>

// What a desktop service tells the program (an action picked on a notification, the
// computer going to sleep), handed to the one handler the program set.
template <typename Event> class EventSource {
public:
    using Handler = std::function<void(Event)>;

    void setHandler(Handler handler) { handler_ = std::move(handler); }

protected:
    ~EventSource() = default;
    void announce(Event event) {
        if (handler_)
            handler_(event);
    }

private:
    Handler handler_;
};
