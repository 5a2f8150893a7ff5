#include "workbench/widgets/seen_tab_order.h"

#include <QWidget>
#include <algorithm>
#include <vector>

void OrderTabsAsSeen(QWidget& parent) {
    std::vector<QWidget*> controls;
    for (QWidget* child : parent.findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        if (!child->isWindow() && (child->focusPolicy() & Qt::TabFocus) != 0) controls.push_back(child);
    }
    std::ranges::stable_sort(controls, [](const QWidget* a, const QWidget* b) {
        return a->y() != b->y() ? a->y() < b->y() : a->x() < b->x();
    });
    for (auto line = controls.begin(); line != controls.end();) {
        const QRect first = (*line)->geometry();
        const auto end = std::stable_partition(line, controls.end(), [&first](const QWidget* w) {
            const int middle = w->y() + w->height() / 2;
            return middle >= first.top() && middle <= first.bottom();
        });
        std::stable_sort(line, end, [](const QWidget* a, const QWidget* b) {
            return a->x() != b->x() ? a->x() < b->x() : a->y() < b->y();
        });
        line = end;
    }
    if (controls.empty()) return;
    // Qt puts a control after another that takes the focus, and sees the chain as a ring of
    // those: the parent, which takes none, leads it only while it may be the first of a pair.
    const Qt::FocusPolicy policy = parent.focusPolicy();
    parent.setFocusPolicy(Qt::TabFocus);
    QWidget::setTabOrder(&parent, controls.front());
    parent.setFocusPolicy(policy);
    for (std::size_t i = 1; i < controls.size(); ++i) QWidget::setTabOrder(controls[i - 1], controls[i]);
}
