#pragma once

#include <QAbstractNativeEventFilter>
#include <QPointer>
#include <QWidget>
#include <functional>

namespace platform {

// Calls `destroyed` on the window's thread when another X client destroys the window's native
// window (as `xdotool windowclose` does): Qt would go on with a window nobody can see or close.
// Watches while it lives; does nothing on other platforms.
class OutsideDestroyWatch final : public QAbstractNativeEventFilter {
public:
    OutsideDestroyWatch(QWidget* window, std::function<void()> destroyed);
    ~OutsideDestroyWatch() override;
    OutsideDestroyWatch(const OutsideDestroyWatch&) = delete;
    OutsideDestroyWatch& operator=(const OutsideDestroyWatch&) = delete;

    bool nativeEventFilter(const QByteArray& eventType, void* message, qintptr* result) override;

private:
    QPointer<QWidget> window_;
    std::function<void()> destroyed_;
};

}  // namespace platform
