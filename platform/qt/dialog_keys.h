#pragma once

#include <QAbstractButton>
#include <QCursor>
#include <QKeyEvent>
#include <QWidget>

namespace platform {

// Takes Enter and Escape, the keys a Windows dialog swallows so that they neither press
// its default button nor close it; false for every other key, which goes on as usual.
inline bool SwallowEnterOrEscape(QKeyEvent& event) {
    const int key = event.key();
    if (key != Qt::Key_Return && key != Qt::Key_Enter && key != Qt::Key_Escape) return false;
    event.accept();
    return true;
}

// Enter on a focused, enabled button inside `within` presses it, as Space does: true when it
// did. A dialog's default button is then only for Enter that no button has the focus for.
inline bool PressFocusedButton(const QWidget& within, QKeyEvent& event) {
    if (event.key() != Qt::Key_Return && event.key() != Qt::Key_Enter) return false;
    auto* button = qobject_cast<QAbstractButton*>(within.focusWidget());
    if (button == nullptr || !button->isEnabled() || !within.isAncestorOf(button)) return false;
    event.accept();
    button->click();
    return true;
}

// The keys that open a context menu from the keyboard: Menu and Shift+F10.
inline bool IsContextMenuKey(const QKeyEvent& event) {
    return (event.key() == Qt::Key_Menu && event.modifiers() == Qt::NoModifier) ||
           (event.key() == Qt::Key_F10 && event.modifiers() == Qt::ShiftModifier);
}

// Where a menu opened from the keyboard goes: at the pointer while it is over `window`, else
// in the middle of `area` (window coordinates), so that it opens by what it is for.
inline QPoint KeyboardMenuPlace(const QWidget& window, const QRect& area) {
    const QPoint pointer = QCursor::pos();
    if (window.frameGeometry().contains(pointer)) return pointer;
    return window.mapToGlobal(area.center());
}

}  // namespace platform
