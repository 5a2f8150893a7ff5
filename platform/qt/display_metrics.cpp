#include "platform/qt/display_metrics.h"

#include <QCursor>
#include <QGuiApplication>
#include <QScreen>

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
