/*
 * Paints the whole button itself, in the order fill, icon, caption, focus mark, so each lies over
 * the one before.
 */
#include "workbench/nav_button.h"

#include <QPainter>

#include "platform/qt/colorref.h"
#include "workbench/widgets/focus_mark.h"

using platform::ColorFromColorref;

NavButton::NavButton(QWidget* parent) : QPushButton(parent) {
    // Hover repaints the button on enter and leave, which the underMouse() colour needs.
    setAttribute(Qt::WA_Hover);
    setCursor(Qt::PointingHandCursor);
    setFlat(true);
}

void NavButton::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    if (isChecked()) painter.fillRect(rect(), ColorFromColorref(0xFF0000));
    QColor textColour = ColorFromColorref(0xFFFFFF);
    if (hasFocus()) textColour = ColorFromColorref(0xFFFF80);
    // Tested last, so the pointer's colour wins over the focus colour.
    if (underMouse()) textColour = ColorFromColorref(0xFFFF00);
    QRect content = rect().adjusted(6, 0, -4, 0);
    if (!icon().isNull()) {
        const QSize size = iconSize();
        const QRect place(content.left(), content.top() + (content.height() - size.height()) / 2, size.width(),
                          size.height());
        icon().paint(&painter, place);
        // right() is the last pixel inside: a 32 px icon at x 6 ends at 37, and the caption's area
        // starts at 43.
        content.setLeft(place.right() + 6);
    }
    painter.setPen(textColour);
    painter.setFont(font());
    painter.drawText(content, Qt::AlignCenter | Qt::TextSingleLine, text());
    if (ShowsFocusMark(*this)) DrawFocusMark(painter, rect());
}
