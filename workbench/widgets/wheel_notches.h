#pragma once

class QWheelEvent;

// The wheel's whole notches: a mouse wheel sends 120 eighths of a degree a notch, a touchpad
// finer steps, or pixels only, which add up here until they make one. Up is the wheel's top
// turned away from the hand, whatever way the desktop scrolls.
class WheelNotches {
public:
    // The whole notches `event` completes, up positive; the rest is kept for the next one.
    int take(const QWheelEvent& event);
    void reset() { eighths_ = 0; }

private:
    int eighths_ = 0;
};
