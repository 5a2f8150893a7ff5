#include "workbench/nav_column.h"

#include <QEvent>
#include <algorithm>

namespace {

// The design's width of each control, kept while the column is wide enough for it.
constexpr const char* kDesignWidth = "designWidth";

}  // namespace

NavColumn::NavColumn(QWidget* parent) : QScrollArea(parent), controls_(new QWidget) {
    setFrameShape(QFrame::NoFrame);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // Tab goes to the buttons, not to the column round them.
    setFocusPolicy(Qt::NoFocus);
    setWidgetResizable(true);
    // The window's header colour shows behind the buttons.
    setWidget(controls_);
    viewport()->setAutoFillBackground(false);
    controls_->setAutoFillBackground(false);
    controls_->installEventFilter(this);
}

void NavColumn::addControl(QWidget* control, const QRect& place) {
    control->setParent(controls_);
    control->setGeometry(place);
    control->setProperty(kDesignWidth, place.width());
    controls_->setMinimumHeight(std::max(controls_->minimumHeight(), place.bottom() + 1));
    fitControlsToWidth();
    control->show();
}

bool NavColumn::eventFilter(QObject* watched, QEvent* event) {
    if (watched == controls_ && event->type() == QEvent::Resize) fitControlsToWidth();
    return QScrollArea::eventFilter(watched, event);
}

void NavColumn::fitControlsToWidth() {
    for (QWidget* control : controls_->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        const int design = control->property(kDesignWidth).toInt();
        control->resize(std::max(0, std::min(design, controls_->width() - control->x())), control->height());
    }
}
