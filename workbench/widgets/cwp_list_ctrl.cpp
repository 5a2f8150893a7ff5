/*
 * Tracks the row under the pointer and paints the other unselected rows striped. Mouse moves and
 * leaving feed setHoverRow, which repaints the rows concerned; StripeDelegate then reads hoverRow
 * back from the list while painting each cell. A row of -1 means that the pointer is on none.
 */
#include "workbench/widgets/cwp_list_ctrl.h"

#include <QMouseEvent>
#include <QPainter>

#include "platform/qt/colorref.h"
#include "workbench/widgets/list_stripes.h"

CWpListCtrl::CWpListCtrl(QWidget* parent) : QTableView(parent) {
    // Without tracking, move events come just while a button is held, and the hover row would not
    // follow the pointer.
    setMouseTracking(true);
    setSelectionBehavior(QAbstractItemView::SelectRows);
    // Tab walks on to the next control; the arrow keys move within the list.
    setTabKeyNavigation(false);
    setItemDelegate(new StripeDelegate(this));
}

void CWpListCtrl::setHoverRow(int row) {
    if (row == hoverRow_) return;
    previousHoverRow_ = hoverRow_;
    hoverRow_ = row;
    // The row left behind needs its stripe back and the new one must lose it, so both are
    // repainted cell by cell.
    for (int redraw : {previousHoverRow_, hoverRow_}) {
        if (redraw < 0 || model() == nullptr) continue;
        for (int column = 0; column < model()->columnCount(); ++column) update(model()->index(redraw, column));
    }
}

void CWpListCtrl::mouseMoveEvent(QMouseEvent* event) {
    // Below the last row indexAt gives an invalid index, whose row is -1, so the hover ends there
    // too.
    setHoverRow(indexAt(event->position().toPoint()).row());
    QTableView::mouseMoveEvent(event);
}

void CWpListCtrl::leaveEvent(QEvent* event) {
    setHoverRow(-1);
    QTableView::leaveEvent(event);
}

void StripeDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const {
    const bool selected = option.state.testFlag(QStyle::State_Selected);
    const auto stripe = StripeColour(index.row(), list_->hoverRow(), selected);
    if (!stripe) {
        QStyledItemDelegate::paint(painter, option, index);
        return;
    }
    QStyleOptionViewItem striped = option;
    // The stripe is filled before the base class paints, so that the text lands on top of it.
    painter->fillRect(option.rect, platform::ColorFromColorref(*stripe));
    striped.palette.setColor(QPalette::Text, Qt::black);
    striped.backgroundBrush = QBrush(platform::ColorFromColorref(*stripe));
    QStyledItemDelegate::paint(painter, striped, index);
}
