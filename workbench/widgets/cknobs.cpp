/*
 * Draws a rotary knob and turns input into positions: geometry_ gives the angle of a position and
 * the position under the pointer. The scale and the face are painted into images on a resize, the
 * scale also when the range or style changes; paintEvent lays them down and adds the dot and the
 * focus ring. Presses, arrow keys and the wheel change the value through userSets, which emits
 * releasedCapture, while a drag sets the value as it moves and emits once on release.
 */
#include "workbench/widgets/cknobs.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QWheelEvent>
#include <algorithm>
#include <cmath>
#include <numbers>

#include "platform/qt/colorref.h"

using platform::ColorFromColorref;

namespace {

// Adds the low bit, so 7 becomes 8 and 8 stays. Even sides make the halves in centre() and the
// face's offset in paintEvent whole numbers.
int RoundUpToEven(int n) { return n + (n & 1); }

// Angles run counter-clockwise from three o'clock. The sine is subtracted because y grows
// downwards: 90 degrees at radius 10 is the point 10 above the centre.
QPointF OnCircle(QPointF centre, double radius, double degrees) {
    const double radians = degrees * std::numbers::pi / 180.0;
    return centre + QPointF(radius * std::cos(radians), -radius * std::sin(radians));
}

}  // namespace

CKnobs::CKnobs(QWidget* parent) : QAbstractSlider(parent) {
    setRange(0, 100);
    setFocusPolicy(Qt::StrongFocus);
}

// The maximum is kept twice, in geometry_ for the angles and in the slider for the value, so both
// must change together. setRange also pulls a value above the new maximum down to it.
void CKnobs::SetRangeMax(std::uint32_t maximum) {
    geometry_.maximum = maximum;
    setRange(0, static_cast<int>(maximum));
    buildBackground();
    update();
}

// A value past the maximum is ignored, not clamped: the old position stays.
void CKnobs::SetKnobPos(std::uint32_t value) {
    if (value > geometry_.maximum) return;
    setValue(static_cast<int>(value));
    update();
}

void CKnobs::SetScale(std::uint32_t sweep, std::uint32_t tickStyle) {
    geometry_.sweep = sweep;
    tickStyle_ = tickStyle;
    buildBackground();
    update();
}

void CKnobs::resizeEvent(QResizeEvent* event) {
    QAbstractSlider::resizeEvent(event);
    width_ = RoundUpToEven(width());
    height_ = RoundUpToEven(height());
    // Four fifths of the shorter side: sides of 102 and 120 give 102 * 8 / 10 = 81, rounded up to
    // 82.
    knob_ = RoundUpToEven(std::min(width_, height_) * 8 / 10);
    buildBackground();
    buildFace();
}

void CKnobs::buildBackground() {
    // The setters may run before the first resize, when there is no size to paint; resizeEvent
    // then builds the image from the stored settings.
    if (width_ == 0) return;
    background_ = QImage(width_, height_, QImage::Format_RGB32);
    background_.fill(palette().color(QPalette::Button));
    if (geometry_.sweep == 0 || tickStyle_ == 0 || geometry_.maximum == 0) return;
    QPainter painter(&background_);
    painter.setRenderHint(QPainter::Antialiasing);
    const QPointF c = centre();
    const double r = knob_ / 2.0;
    painter.setPen(QPen(ColorFromColorref(0x323232), 1));
    for (std::uint32_t v = 0; v <= geometry_.maximum; ++v) {
        const double angle = geometry_.AngleOf(v);
        // The tolerance takes up floating-point rounding, which an exact comparison with 90 could
        // miss.
        const bool longTick = v == 0 || v == geometry_.maximum || (tickStyle_ == 2 && std::abs(angle - 90.0) < 1e-9);
        painter.drawLine(OnCircle(c, r + 6, angle), OnCircle(c, r + (longTick ? 18 : 14), angle));
    }
    const struct {
        double radius;
        platform::COLORREF colour;
    } arcs[] = {{r + 6, 0x323232}, {r + 5, 0xFFFFFF}, {r + 4, 0xA0A0A0}};
    for (const auto& arc : arcs) {
        painter.setPen(QPen(ColorFromColorref(arc.colour), 1));
        const QRectF box(c.x() - arc.radius, c.y() - arc.radius, 2 * arc.radius, 2 * arc.radius);
        // Qt takes arc angles in sixteenths of a degree, a positive span running
        // counter-clockwise; a sweep of 270 becomes 4320.
        painter.drawArc(box, static_cast<int>(geometry_.AngleOf(geometry_.maximum) * 16), static_cast<int>(geometry_.sweep * 16));
    }
}

// The face is drawn once: chords brightening towards the upper left, then the cap.
void CKnobs::buildFace() {
    if (knob_ == 0) return;
    face_ = QImage(knob_, knob_, QImage::Format_ARGB32_Premultiplied);
    face_.fill(Qt::transparent);
    QPainter painter(&face_);
    painter.setRenderHint(QPainter::Antialiasing);
    const double big = knob_ / 2.0;
    const QRectF whole(0, 0, knob_, knob_);
    painter.setPen(Qt::NoPen);
    for (int k = 0; k < 100; ++k) {
        // Both ends close in by 1.25 degrees a step, so the middle stays at 135 degrees, the upper
        // left: k = 0 spans 350 degrees from -40, k = 99 spans 102.5 from 83.75.
        const double start = -40.0 + 1.25 * k;
        const double span = (310.0 - 1.25 * k) - start;
        // The three channels rise alike and none carries into the next: the last is 0x34 + 2 * 99
        // = 0xFA.
        painter.setBrush(ColorFromColorref(0x343434 + static_cast<platform::COLORREF>(k) * 0x020202));
        painter.drawChord(whole.adjusted(1, 1, -1, -1), static_cast<int>(start * 16), static_cast<int>(span * 16));
    }
    const double capStep = (big - 7) / 15.0;
    for (int i = 0; i < 15; ++i) {
        const double radius = big - 7 - capStep * i;
        painter.setBrush(ColorFromColorref(0xC8C5C3 - static_cast<platform::COLORREF>(i) * 0x020202));
        painter.drawEllipse(QPointF(big, big), radius, radius);
    }
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(ColorFromColorref(0xA0A0A0), 1));
    painter.drawEllipse(whole.adjusted(0.5, 0.5, -0.5, -0.5));
}

// The dot lies three eighths of the knob's side from the centre; a side of 80 gives 40 - 10 = 30.
// Painting, clicks and drags all take it from here, so the spot that reacts is the spot shown.
QPoint CKnobs::dotCentre() const {
    const double radius = knob_ / 2.0 - knob_ / 8.0;
    return OnCircle(centre(), radius, geometry_.AngleOf(GetKnobPos())).toPoint();
}

void CKnobs::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.drawImage(0, 0, background_);
    painter.drawImage((width_ - knob_) / 2, (height_ - knob_) / 2, face_);
    painter.setRenderHint(QPainter::Antialiasing);
    const int m = knob_ / 30;
    const QPointF dot = dotCentre();
    painter.setPen(QPen(ColorFromColorref(0xA0A0A0), 1));
    painter.setBrush(ColorFromColorref(0xF4E000));
    painter.drawEllipse(dot, m + 2, m + 2);
    painter.setPen(Qt::NoPen);
    painter.setBrush(ColorFromColorref(0xFCE808));
    // For a side below 60, m is under 2 and m - 2 would be a negative radius.
    painter.drawEllipse(dot, std::max(m - 2, 0), std::max(m - 2, 0));
    if (hasFocus()) {
        // Unsmoothed, the dots keep their full colour on the light cap.
        painter.setRenderHint(QPainter::Antialiasing, false);
        painter.setPen(QPen(ColorFromColorref(0xA0A0A0), 1, Qt::DotLine));
        painter.setBrush(Qt::NoBrush);
        const double r = knob_ / 2.0 - 10;
        painter.drawEllipse(QPointF(centre()), r, r);
    }
}

// The signal comes after setValue, so a slot reading GetKnobPos sees the new position.
void CKnobs::userSets(std::uint32_t next) {
    setValue(static_cast<int>(next));
    update();
    emit releasedCapture();
}

void CKnobs::mousePressEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton) return;
    const QPoint p = event->position().toPoint();
    // A second press in time jumps to the place pressed. Invalidating the timer there makes a
    // third quick press count as a first one again.
    const bool second = lastPress_.isValid() && lastPress_.elapsed() <= QApplication::doubleClickInterval();
    if (second) {
        lastPress_.invalidate();
        if (const auto next = geometry_.ValueAt(p.x(), p.y(), width_ / 2.0, height_ / 2.0, GetKnobPos())) userSets(*next);
        return;
    }
    lastPress_.start();
    // A step beside the dot needs the focus; the jump above does not.
    if (!hasFocus()) return;
    const QPoint dot = dotCentre();
    if (const auto next = geometry_.ClickStep(p.x(), p.y(), dot.x(), dot.y(), width_, knob_ / 30, GetKnobPos()))
        userSets(*next);
}

// Qt reports the second press of a double click apart: it is a press like the others.
void CKnobs::mouseDoubleClickEvent(QMouseEvent* event) { mousePressEvent(event); }

// A drag begins on the first move, left button down, that is within reach of the dot on both axes;
// a side of 90 gives a reach of 6. From then on the pointer may leave the dot, until the release.
void CKnobs::mouseMoveEvent(QMouseEvent* event) {
    if (!(event->buttons() & Qt::LeftButton)) return;
    const QPoint p = event->position().toPoint();
    if (!dragging_) {
        const QPoint dot = dotCentre();
        const int reach = 2 * (knob_ / 30);
        if (std::abs(p.x() - dot.x()) > reach || std::abs(p.y() - dot.y()) > reach) return;
        dragging_ = true;
    }
    if (const auto next = geometry_.ValueAt(p.x(), p.y(), width_ / 2.0, height_ / 2.0, GetKnobPos())) {
        setValue(static_cast<int>(*next));
        update();
    }
}

// Reports only a drag, since a press that stepped or jumped was already told by userSets.
void CKnobs::mouseReleaseEvent(QMouseEvent*) {
    if (!dragging_) return;
    dragging_ = false;
    emit releasedCapture();
}

void CKnobs::keyPressEvent(QKeyEvent* event) {
    const std::uint32_t now = GetKnobPos();
    switch (event->key()) {
        case Qt::Key_Left:
        case Qt::Key_Down:
            if (now > 0) userSets(now - 1);
            return;
        case Qt::Key_Up:
        case Qt::Key_Right:
            if (now < geometry_.maximum) userSets(now + 1);
            return;
        default: QAbstractSlider::keyPressEvent(event);
    }
}

// One step a notch, up as the up arrow; as QDial does, a notch past the end goes on to the
// parent, so a page that scrolls scrolls.
void CKnobs::wheelEvent(QWheelEvent* event) {
    const int notches = wheel_.take(*event);
    const auto now = static_cast<std::int64_t>(GetKnobPos());
    // Signed 64-bit arithmetic keeps a turn below 0 from wrapping: position 2 and -5 notches give
    // -3, clamped to 0.
    const auto next = std::clamp<std::int64_t>(now + notches, 0, geometry_.maximum);
    if (notches != 0 && next == now) {
        wheel_.reset();
        event->ignore();
        return;
    }
    if (next != now) userSets(static_cast<std::uint32_t>(next));
    event->accept();
}
