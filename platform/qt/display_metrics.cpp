#include "platform/qt/display_metrics.h"

#include <QGuiApplication>
#include <QScreen>

QScreen* PrimaryMonitor() {
    if (QGuiApplication::instance() == nullptr) return nullptr;
    return QGuiApplication::primaryScreen();
}

float DisplayScale() {
    const QScreen* screen = PrimaryMonitor();
    // Device pixels over layout units is the screen's pixel ratio.
    return screen == nullptr ? 1.0f : static_cast<float>(screen->devicePixelRatio());
}
