#pragma once

#include <QPushButton>

// A push button with no panel, and the focus mark round it: the style marks a focused button
// on its panel, which a flat one does not draw.
class FlatButton final : public QPushButton {
    Q_OBJECT

public:
    FlatButton(const QString& text, QWidget* parent);

protected:
    void paintEvent(QPaintEvent* event) override;
};
