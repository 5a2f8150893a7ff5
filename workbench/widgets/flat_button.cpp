/*
 * Lets QPushButton paint itself first and then draws the focus mark over the result, so the
 * button's own painting cannot cover it.
 */
#include "workbench/widgets/flat_button.h"

#include <QPainter>

#include "workbench/widgets/focus_mark.h"

FlatButton::FlatButton(const QString& text, QWidget* parent) : QPushButton(text, parent) { setFlat(true); }

void FlatButton::paintEvent(QPaintEvent* event) {
    QPushButton::paintEvent(event);
    if (!ShowsFocusMark(*this)) return;
    QPainter painter(this);
    DrawFocusMark(painter, rect());
}
