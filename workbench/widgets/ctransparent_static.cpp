/*
 * Shows red text over whatever the parent paints: the label fills no background, so a text change
 * also asks the parent to repaint the label's area.
 */
#include "workbench/widgets/ctransparent_static.h"

CTransparentStatic::CTransparentStatic(QWidget* parent) : QLabel(parent) {
    setAutoFillBackground(false);
    setAttribute(Qt::WA_TranslucentBackground);
    QPalette p = palette();
    p.setColor(QPalette::WindowText, Qt::red);
    setPalette(p);
}

void CTransparentStatic::setText(const QString& text) {
    if (parentWidget() != nullptr) parentWidget()->update(geometry());
    QLabel::setText(text);
}
