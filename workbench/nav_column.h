#pragma once

#include <QScrollArea>

#include <utility>
#include <vector>

// The column of page buttons below the header: it scrolls when the window is too low to show
// them all, and its buttons are cut to its width, so none reaches past it.
class NavColumn final : public QScrollArea {
    Q_OBJECT

public:
    explicit NavColumn(QWidget* parent);

    // `place` in the column's own pixels, its top at the column's top.
    void addControl(QWidget* control, const QRect& place);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void fitControlsToWidth();

    QWidget* controls_;
    // Each control with the width it has where the column is wide enough.
    std::vector<std::pair<QWidget*, int>> designWidths_;
};
