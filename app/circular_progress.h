#pragma once

#include <QWidget>

#include "platform/progress_sink.h"
#include "platform/canvas.h"

class QPainter;

// The ring gauge of the mirror window: a ring with the position's percentage in its middle.
// As a ProgressSink it may be driven from a worker thread; those calls are queued to the
// widget's thread.
class CCircularProgress final : public QWidget, public ProgressSink {
    Q_OBJECT

public:
    explicit CCircularProgress(QWidget* parent = nullptr);

    void SetRange(int minimum, int maximum);
    void SetPos(int position);
    int GetPos() const { return position_; }
    void SetBackColor(platform::COLORREF colour);
    void SetRingColor(platform::COLORREF colour);
    void SetPercentColor(platform::COLORREF colour);
    void ShowPercent(bool show);

    // The integer part of the position's share of the range, in percent; 0 for an empty range.
    int Percent() const;

    void setRange(int lower, int upper) override;
    void setPosition(int position) override;
    void setText(const std::string& text) override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void OnPaint();
    void DrawGauge(QPainter& painter, const QRect& rect) const;

    int minimum_ = 0;
    int maximum_ = 100;
    int position_ = 0;
    platform::COLORREF backColour_ = 0xF0F0F0;
    platform::COLORREF ringColour_ = 0xD77800;
    platform::COLORREF textColour_ = 0;
    bool showPercent_ = true;
};
