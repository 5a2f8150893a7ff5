/*
 * Stores the page's dialog id and filters its key presses.
 */
#include "workbench/csaprefs_sub_dlg.h"

#include "platform/qt/dialog_keys.h"

CSAPrefsSubDlg::CSAPrefsSubDlg(std::uint32_t dialogId, QWidget* parent) : QWidget(parent), dialogId_(dialogId) {}

void CSAPrefsSubDlg::keyPressEvent(QKeyEvent* event) {
    if (platform::PressFocusedButton(*this, *event)) return;
    // Only a key both helpers declined reaches QWidget's own handling.
    if (!platform::SwallowEnterOrEscape(*event)) QWidget::keyPressEvent(event);
}
