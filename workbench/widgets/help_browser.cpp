#include "workbench/widgets/help_browser.h"

#include <QPainter>

#include "workbench/widgets/focus_mark.h"

HelpBrowser::HelpBrowser(QWidget* parent) : QTextBrowser(parent) {}

void HelpBrowser::paintEvent(QPaintEvent* event) {
    QTextBrowser::paintEvent(event);
    if (!ShowsFocusMark(*this)) return;
    QPainter painter(viewport());
    DrawFocusMark(painter, viewport()->rect());
}

void HelpBrowser::focusInEvent(QFocusEvent* event) {
    QTextBrowser::focusInEvent(event);
    viewport()->update();
}

void HelpBrowser::focusOutEvent(QFocusEvent* event) {
    QTextBrowser::focusOutEvent(event);
    viewport()->update();
}

// Scrolling moves the pixels it can keep, the mark with them: it is drawn again in its place.
void HelpBrowser::scrollContentsBy(int dx, int dy) {
    QTextBrowser::scrollContentsBy(dx, dy);
    if (ShowsFocusMark(*this)) viewport()->update();
}
