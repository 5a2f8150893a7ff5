#pragma once

#include <QAbstractSlider>
#include <QElapsedTimer>
#include <QImage>

#include "workbench/widgets/knob_geometry.h"
#include "workbench/widgets/wheel_notches.h"

// The rotary knob: a shaded knob with an indicator dot and an optional scale of ticks round
// it, turned by dragging the dot, clicking beside it, double-clicking a place, the arrow keys
// or the wheel. Every change the user makes is told with releasedCapture(); changes made by
// code are not.
class CKnobs final : public QAbstractSlider {
    Q_OBJECT

public:
    explicit CKnobs(QWidget* parent);

    void SetRangeMax(std::uint32_t maximum);
    void SetKnobPos(std::uint32_t value);
    std::uint32_t GetKnobPos() const { return static_cast<std::uint32_t>(value()); }
    // Tick style 0 no scale, 1 a scale, 2 a scale with a long tick at the top.
    void SetScale(std::uint32_t sweep, std::uint32_t tickStyle);

    int knobSize() const { return knob_; }
    QPoint dotCentre() const;

signals:
    void releasedCapture();

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;

private:
    void userSets(std::uint32_t next);
    void buildBackground();
    void buildFace();
    QPoint centre() const { return QPoint(width_ / 2, height_ / 2); }

    KnobGeometry geometry_;
    std::uint32_t tickStyle_ = 0;
    int width_ = 0;   // the client size, rounded up to even
    int height_ = 0;
    int knob_ = 0;    // the knob's side
    bool dragging_ = false;
    WheelNotches wheel_;
    QElapsedTimer lastPress_;  // a press within the double-click time of it is a double click
    QImage background_;
    QImage face_;
};
