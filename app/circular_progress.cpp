/*
 * Draws a ring gauge with a percentage in its middle. The capitalised setters change the state and
 * ask for a repaint, and belong on the widget's thread; the ProgressSink overrides queue the same
 * setters there. Painting reads that state through DrawGauge and Percent.
 */
#include "app/circular_progress.h"

#include <QFont>
#include <QPainter>
#include <QPen>
#include <algorithm>

#include "platform/qt/colorref.h"

namespace {

// The pen is centred on the outline, so half of its 10 pixels falls outside. A 110-pixel widget
// gets a circle of 100 placed 5 pixels in, and the ring just reaches the edge.
constexpr int kRingMargin = 10;
constexpr int kRingPen = 10;
constexpr int kFontPoints = 8;

}  // namespace

CCircularProgress::CCircularProgress(QWidget* parent) : QWidget(parent) {}

void CCircularProgress::SetRange(int minimum, int maximum) {
    minimum_ = minimum;
    maximum_ = maximum;
    // The old position is pulled into the new range: 80 becomes 50 when the range shrinks to
    // 0..50.
    if (position_ < minimum_) position_ = minimum_;
    if (position_ > maximum_) position_ = maximum_;
    update();
}

void CCircularProgress::SetPos(int position) {
    // Not std::clamp: a range set upside down must not be undefined behaviour.
    if (position < minimum_) position = minimum_;
    // In an upside-down range the later check wins: with minimum 100 and maximum 0, position 50
    // becomes 100 and then 0.
    if (position > maximum_) position = maximum_;
    position_ = position;
    update();
}

void CCircularProgress::SetBackColor(platform::COLORREF colour) {
    backColour_ = colour;
    update();
}

void CCircularProgress::SetRingColor(platform::COLORREF colour) {
    ringColour_ = colour;
    update();
}

void CCircularProgress::SetPercentColor(platform::COLORREF colour) {
    textColour_ = colour;
    update();
}

void CCircularProgress::ShowPercent(bool show) {
    showPercent_ = show;
    update();
}

int CCircularProgress::Percent() const {
    // An empty range would divide by zero below.
    if (maximum_ == minimum_) return 0;
    // In double: the difference of two ints may not fit an int.
    const double f = (static_cast<double>(position_) - minimum_) / (static_cast<double>(maximum_) - minimum_);
    // The cast drops the fraction: position 2 in 0..3 gives 66, not 67.
    return static_cast<int>(f * 100.0);
}

void CCircularProgress::setRange(int lower, int upper) {
    // The values are captured by copy and applied when the widget's event loop gets to them, so
    // GetPos() may still return the old position right after a call.
    QMetaObject::invokeMethod(this, [this, lower, upper] { SetRange(lower, upper); }, Qt::QueuedConnection);
}

void CCircularProgress::setPosition(int position) {
    QMetaObject::invokeMethod(this, [this, position] { SetPos(position); }, Qt::QueuedConnection);
}

// The ring shows only its percentage.
void CCircularProgress::setText(const std::string&) {}

void CCircularProgress::paintEvent(QPaintEvent*) { OnPaint(); }

void CCircularProgress::OnPaint() {
    // The widget's backing store is the memory bitmap the gauge is drawn into.
    QPainter painter(this);
    painter.fillRect(rect(), palette().color(QPalette::Button));
    DrawGauge(painter, rect());
}

void CCircularProgress::DrawGauge(QPainter& painter, const QRect& rect) const {
    painter.fillRect(rect, platform::ColorFromColorref(backColour_));
    const int d = std::min(rect.width(), rect.height()) - kRingMargin;
    // Centres the square along the longer side, so the gauge stays round in an oblong widget.
    const QRect square(rect.left() + (rect.width() - d) / 2, rect.top() + (rect.height() - d) / 2, d, d);

    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(Qt::black, 1));
    painter.setBrush(palette().color(QPalette::Button));
    painter.drawEllipse(square);

    // The ring is always whole; the position shows only as the percentage.
    painter.setPen(QPen(platform::ColorFromColorref(ringColour_), kRingPen));
    // With the brush off, the second ellipse strokes only the ring and leaves the disc's fill
    // alone.
    painter.setBrush(Qt::NoBrush);
    painter.drawEllipse(square);

    if (!showPercent_) return;
    painter.setFont(QFont("Arial", kFontPoints));
    painter.setPen(platform::ColorFromColorref(textColour_));
    painter.drawText(square, Qt::AlignCenter | Qt::TextSingleLine, QString::asprintf("%d%%", Percent()));
}
