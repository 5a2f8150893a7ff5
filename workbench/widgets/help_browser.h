#pragma once

#include <QTextBrowser>

// The welcome page's help pane: a text browser that shows the focus mark inside its frame
// while the keyboard has put the focus on it, as the workbench's buttons do.
class HelpBrowser final : public QTextBrowser {
    Q_OBJECT

public:
    explicit HelpBrowser(QWidget* parent);

protected:
    void paintEvent(QPaintEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void scrollContentsBy(int dx, int dy) override;
};
