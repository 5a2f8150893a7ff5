#include "platform/qt/qt_device_events.h"

#include <QMetaObject>

namespace platform {

QtDeviceEvents::QtDeviceEvents(QObject* receiver, Handler handler)
    : receiver_(receiver), handler_(std::move(handler)) {}

void QtDeviceEvents::deviceChanged(const DeviceEvent& event) {
    // The handler is copied into the call so the UI thread never reads this object.
    QMetaObject::invokeMethod(receiver_, [handler = handler_, event] { handler(event); }, Qt::QueuedConnection);
}

}  // namespace platform
