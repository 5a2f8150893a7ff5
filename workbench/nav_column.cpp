#include "workbench/nav_column.h"

#include <QEvent>

#include <algorithm>

NavColumn::NavColumn(QWidget* parent) : QScrollArea(parent), controls_(new QWidget) {
    setFrameShape(QFrame::NoFrame);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // Tab goes to the buttons, not to the column round them.
    setFocusPolicy(Qt::NoFocus);
    setWidgetResizable(true);
    setWidget(controls_);
    // The window's column colour shows behind the buttons; setWidget fills the widget, so after it.
    viewport()->setAutoFillBackground(false);
    controls_->setAutoFillBackground(false);
    controls_->installEventFilter(this);
}

void NavColumn::addControl(QWidget* control, const QRect& place) {
    control->setParent(controls_);
    control->setGeometry(place);
    designWidths_.push_back({control, place.width()});
    controls_->setMinimumHeight(std::max(controls_->minimumHeight(), place.bottom() + 1));
    fitControlsToWidth();
    control->show();
}

bool NavColumn::eventFilter(QObject* watched, QEvent* event) {
    if (watched == controls_ && event->type() == QEvent::Resize) fitControlsToWidth();
    return QScrollArea::eventFilter(watched, event);
}

void NavColumn::fitControlsToWidth() {
    for (const auto& [control, designWidth] : designWidths_)
        control->resize(std::max(0, std::min(designWidth, controls_->width() - control->x())), control->height());
}
