#pragma once

#include <QPushButton>

// The workbench's one kind of button: icon and caption with no frame; the checked one fills
// its whole rectangle in red. Captions are white, yellow under the pointer, pale with focus,
// and the focus mark round them once the keyboard moved the focus.
class NavButton final : public QPushButton {
    Q_OBJECT

public:
    explicit NavButton(QWidget* parent);

protected:
    void paintEvent(QPaintEvent* event) override;
};
