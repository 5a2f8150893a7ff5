#include "platform/qt/display_metrics.h"

#include <QCursor>
#include <QGuiApplication>
#include <QScreen>

#include <cmath>

QScreen* PrimaryMonitor() {
    if (QGuiApplication::instance() == nullptr) return nullptr;
    return QGuiApplication::primaryScreen();
}

QScreen* ScreenUnderCursor() {
    if (QGuiApplication::instance() == nullptr) return nullptr;
    QScreen* screen = QGuiApplication::screenAt(QCursor::pos());
    return screen != nullptr ? screen : QGuiApplication::primaryScreen();
}

float DisplayScale() {
    const QScreen* screen = PrimaryMonitor();
    // Device pixels over layout units is the screen's pixel ratio.
    return screen == nullptr ? 1.0f : static_cast<float>(screen->devicePixelRatio());
}

// The area's edges were themselves rounded from device pixels, by up to half a logical pixel;
// a window's edge rounds by up to half a device pixel. At scale 1 nothing is rounded.
QRect RoundingSafeArea(const QRect& area, double scale) {
    if (scale == 1.0 || scale <= 0.0) return area;
    const int inset = static_cast<int>(std::ceil(0.5 + 0.5 / scale));
    return area.adjusted(inset, inset, -inset, -inset);
}

QRect RoundingSafeAvailableArea(const QScreen& screen) {
    return RoundingSafeArea(screen.availableGeometry(), screen.devicePixelRatio());
}
