#include "workbench/csaprefs_sub_dlg.h"

#include <QKeyEvent>

CSAPrefsSubDlg::CSAPrefsSubDlg(std::uint32_t dialogId, QWidget* parent) : QWidget(parent), dialogId_(dialogId) {}

void CSAPrefsSubDlg::keyPressEvent(QKeyEvent* event) {
    switch (event->key()) {
        case Qt::Key_Return:
        case Qt::Key_Enter:
        case Qt::Key_Escape:
            event->accept();
            return;
        default:
            QWidget::keyPressEvent(event);
    }
}
