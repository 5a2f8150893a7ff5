#pragma once

#include <QImage>
#include <QPainter>

#include "lcd/panel.h"
#include "platform/canvas.h"

// A 480 x 320 panel as our canvas and as a QImage of the same size, for side-by-side cases.
struct BenchFrame {
    static constexpr int kWidth = 480;
    static constexpr int kHeight = 320;

    BenchFrame() : canvas(kWidth, kHeight, 0x00FFFFFF), image(kWidth, kHeight, QImage::Format_RGB32) {
        image.fill(Qt::white);
        g_pLcdDC = &canvas;
        g_LcdWidth = kWidth;
        g_LcdHeight = kHeight;
    }

    platform::Canvas canvas;
    QImage image;
};
