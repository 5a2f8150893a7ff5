#include "platform/qt/outside_destroy_watch.h"

#include <QCoreApplication>
#include <QMetaObject>

#include <cstdint>
#include <cstring>

namespace platform {
namespace {

// An X DestroyNotify event as the xcb connection hands it over: the code (bit 7 marks an
// event sent by a client), then at byte 8 the destroyed window.
constexpr std::uint8_t kDestroyNotify = 17;
constexpr std::uint8_t kSentEventBit = 0x80;
constexpr std::size_t kWindowOffset = 8;

}  // namespace

OutsideDestroyWatch::OutsideDestroyWatch(QWidget* window, std::function<void()> destroyed)
    : window_(window), destroyed_(std::move(destroyed)) {
    QCoreApplication::instance()->installNativeEventFilter(this);
}

OutsideDestroyWatch::~OutsideDestroyWatch() {
    if (QCoreApplication::instance() != nullptr) QCoreApplication::instance()->removeNativeEventFilter(this);
}

bool OutsideDestroyWatch::nativeEventFilter(const QByteArray& eventType, void* message, qintptr*) {
    if (eventType != "xcb_generic_event_t" || window_.isNull() || !window_->testAttribute(Qt::WA_WState_Created))
        return false;
    const auto* bytes = static_cast<const std::uint8_t*>(message);
    if ((bytes[0] & ~kSentEventBit) != kDestroyNotify) return false;
    std::uint32_t destroyed = 0;
    std::memcpy(&destroyed, bytes + kWindowOffset, sizeof destroyed);
    if (destroyed != window_->winId()) return false;
    // After Qt has seen the event too: the window then ends as it does when closed. The call
    // goes with the window: Qt drops it when the window is gone first.
    QMetaObject::invokeMethod(window_.data(), destroyed_, Qt::QueuedConnection);
    return false;
}

}  // namespace platform
