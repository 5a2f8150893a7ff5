/*
 * Paints the window's icons in code, so they need no image files. Each function passes its strokes
 * to Drawn, which supplies a transparent square pixmap and an antialiased painter. Coordinates are
 * pixels of that square, so a new size needs new coordinates.
 */
#include "app/mirror_icons.h"

#include <QPainter>
#include <QPixmap>

#include <functional>

#include "app/window_icon.h"

namespace {

QIcon Drawn(int size, const std::function<void(QPainter&)>& draw) {
    QPixmap pixmap(size, size);
    // A new QPixmap has undefined content; without the fill, the unpainted parts would show it.
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    draw(painter);
    return QIcon(pixmap);
}

// Round caps carry a line half its width past its end points, so strokes must keep that distance
// from the edge: the 3 wide tick, ending at x = 20, reaches 21.5 of 24.
QPen Pen(QColor colour, double width) { return QPen(colour, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin); }

}  // namespace

QIcon MirrorWindowIcon() {
    return Drawn(32, [](QPainter& p) { DrawWindowIcon(p, 32); });
}

// An arrow into a chip: firmware going to the box.
QIcon MirrorUpdateIcon() {
    return Drawn(24, [](QPainter& p) {
        p.setPen(Pen(QColor(0x20, 0x70, 0x20), 2.5));
        p.drawLine(QPointF(12, 2), QPointF(12, 13));
        // The head's strokes meet at y = 14, just below the shaft's end, so the tip covers it.
        p.drawLine(QPointF(7, 9), QPointF(12, 14));
        p.drawLine(QPointF(17, 9), QPointF(12, 14));
        p.setPen(Pen(QColor(0x30, 0x30, 0x30), 2));
        p.drawRect(QRectF(5, 17, 14, 5));
    });
}

QIcon MirrorOkIcon() {
    return Drawn(24, [](QPainter& p) {
        p.setPen(Pen(QColor(0x20, 0x90, 0x20), 3));
        p.drawPolyline(QPolygonF({QPointF(4, 13), QPointF(10, 19), QPointF(20, 5)}));
    });
}

QIcon MirrorMinimiseIcon() {
    return Drawn(16, [](QPainter& p) {
        p.setPen(Pen(QColor(0x30, 0x30, 0x30), 2));
        p.drawLine(QPointF(3, 12), QPointF(13, 12));
    });
}

QIcon MirrorAboutIcon() {
    return Drawn(16, [](QPainter& p) {
        p.setPen(Pen(QColor(0x20, 0x50, 0xA0), 1.5));
        p.drawEllipse(QRectF(1.5, 1.5, 13, 13));
        p.drawLine(QPointF(8, 7), QPointF(8, 12));
        // With a round cap, a point comes out as a dot as wide as the pen.
        p.drawPoint(QPointF(8, 4.5));
    });
}

QIcon MirrorTopMostIcon() {
    return Drawn(16, [](QPainter& p) {
        p.setPen(Pen(QColor(0x30, 0x30, 0x30), 1.5));
        p.drawRect(QRectF(1.5, 6.5, 9, 8));
        // The brush is set only now, so the first window stays hollow and the second, filled,
        // covers the overlap.
        p.setBrush(QColor(0x20, 0x70, 0xC0));
        p.drawRect(QRectF(5.5, 1.5, 9, 8));
    });
}

QIcon MirrorRightSideIcon() {
    return Drawn(16, [](QPainter& p) {
        p.setPen(Pen(QColor(0x30, 0x30, 0x30), 1.5));
        p.drawRect(QRectF(1.5, 2.5, 13, 11));
        p.fillRect(QRectF(10, 3, 4, 10), QColor(0x20, 0x70, 0xC0));
    });
}

QIcon MirrorExitIcon() {
    return Drawn(16, [](QPainter& p) {
        p.setPen(Pen(QColor(0xC0, 0x20, 0x20), 2));
        p.drawLine(QPointF(4, 4), QPointF(12, 12));
        p.drawLine(QPointF(12, 4), QPointF(4, 12));
    });
}
