#pragma once

#include <QStyledItemDelegate>
#include <QTableView>

// The striped list: rows in two alternating colours; the row under the pointer and selected
// rows keep the list's own, so the pointer's row stands out.
class CWpListCtrl final : public QTableView {
    Q_OBJECT

public:
    explicit CWpListCtrl(QWidget* parent);
    int hoverRow() const { return hoverRow_; }

protected:
    void mouseMoveEvent(QMouseEvent* event) override;
    void leaveEvent(QEvent* event) override;

private:
    void setHoverRow(int row);

    int previousHoverRow_ = -1;
    int hoverRow_ = -1;
};

// Paints a row's stripe under its text.
class StripeDelegate final : public QStyledItemDelegate {
    Q_OBJECT

public:
    explicit StripeDelegate(CWpListCtrl* list) : QStyledItemDelegate(list), list_(list) {}
    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;

private:
    CWpListCtrl* list_;
};
