/*
 * Draws a dotted focus rectangle pixel by pixel and decides when a widget shows it.
 */
#include "workbench/widgets/focus_mark.h"

#include <QPainter>
#include <QWidget>

namespace {

constexpr int kInset = 2;

// The parity of x + y sets the colour, so neighbours along an edge differ: (2, 2) is black and (3,
// 2) white.
void Dot(QPainter& painter, int x, int y) { painter.fillRect(x, y, 1, 1, (x + y) % 2 == 0 ? Qt::black : Qt::white); }

}  // namespace

void DrawFocusMark(QPainter& painter, const QRect& r) {
    const QRect mark = r.adjusted(kInset, kInset, -kInset, -kInset);
    if (mark.isEmpty()) return;
    for (int x = mark.left(); x <= mark.right(); ++x) {
        Dot(painter, x, mark.top());
        Dot(painter, x, mark.bottom());
    }
    // The corners belong to the horizontal edges already drawn, so this walk skips them.
    for (int y = mark.top() + 1; y < mark.bottom(); ++y) {
        Dot(painter, mark.left(), y);
        Dot(painter, mark.right(), y);
    }
}

bool ShowsFocusMark(const QWidget& w) { return w.hasFocus() && w.window()->testAttribute(Qt::WA_KeyboardFocusChange); }
