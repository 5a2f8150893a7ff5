#pragma once

#include <QObject>
#include <functional>

#include "platform/device_events.h"

namespace platform {

// Hands each device event to a handler on the receiver's (UI) thread with a queued call.
// Stop the watcher before the receiver goes; calls still queued then are dropped with it.
class QtDeviceEvents final : public DeviceEventSink {
public:
    using Handler = std::function<void(const DeviceEvent&)>;

    QtDeviceEvents(QObject* receiver, Handler handler);

    void deviceChanged(const DeviceEvent& event) override;

private:
    QObject* receiver_;
    Handler handler_;
};

}  // namespace platform
