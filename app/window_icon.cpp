/*
 * Paints a framed panel with a bolt on it in a 32-unit coordinate square, so a size of 64 doubles
 * everything and the 2-unit outline becomes 4 pixels wide.
 */
#include "app/window_icon.h"

#include <QPainterPath>

namespace {

// The drawing's own square; other sizes scale it, pen widths included.
constexpr int kDesignSize = 32;

}  // namespace

void DrawWindowIcon(QPainter& painter, int size) {
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.scale(double(size) / kDesignSize, double(size) / kDesignSize);
    painter.setPen(QPen(QColor(0x20, 0x20, 0x20), 2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.setBrush(QColor(0x10, 0x40, 0x80));
    // The pen is centred on the rectangle's edge, so the outline reaches from 1 to 31 across and
    // stays inside the square.
    painter.drawRoundedRect(QRectF(2, 5, 28, 22), 3, 3);
    QPainterPath bolt;
    bolt.moveTo(18, 8);
    bolt.lineTo(11, 17);
    bolt.lineTo(16, 17);
    bolt.lineTo(13, 24);
    bolt.lineTo(21, 14);
    bolt.lineTo(16, 14);
    bolt.closeSubpath();
    painter.fillPath(bolt, QColor(0xFF, 0xD0, 0x20));
    painter.restore();
}
