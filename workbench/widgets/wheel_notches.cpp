#include "workbench/widgets/wheel_notches.h"

#include <QWheelEvent>

namespace {

constexpr int kEighthsPerNotch = 120;
// An event with pixels only: 10 pixels a notch, as Wayland counts a wheel's click.
constexpr int kEighthsPerPixel = kEighthsPerNotch / 10;

}  // namespace

int WheelNotches::take(const QWheelEvent& event) {
    const int delta = event.angleDelta().isNull() ? event.pixelDelta().y() * kEighthsPerPixel : event.angleDelta().y();
    eighths_ += event.inverted() ? -delta : delta;
    const int notches = eighths_ / kEighthsPerNotch;
    eighths_ -= notches * kEighthsPerNotch;
    return notches;
}
