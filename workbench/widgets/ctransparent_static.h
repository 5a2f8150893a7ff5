#pragma once

#include <QLabel>

// A static whose background is its parent's picture under it (Qt's own transparency, no
// snapshot), with red text. A new text makes the parent repaint the area under it.
class CTransparentStatic final : public QLabel {
    Q_OBJECT

public:
    explicit CTransparentStatic(QWidget* parent);
    void setText(const QString& text);
};
