/*
 * Runs edits through mask_ on a copy: current() takes the text and selection into a MaskedText, a
 * mask_ call changes it, and apply() writes it back. Backspace, delete, cut, paste and typed
 * characters take this path, while caret keys go straight to QLineEdit.
 */
#include "workbench/widgets/cmac_addr_edit.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QKeyEvent>

CMACAddrEdit::CMACAddrEdit(QWidget* parent) : QLineEdit(parent) {
    setContextMenuPolicy(Qt::NoContextMenu);
    setDragEnabled(false);
    setAcceptDrops(false);
    setAttribute(Qt::WA_InputMethodEnabled, false);
}

bool CMACAddrEdit::SetMask(const QString& mask) {
    MaskedText edit = current();
    // When the mask refuses, the copy is dropped and the shown text stays as it was.
    if (!mask_.SetMask(mask.toStdString(), edit)) return false;
    apply(edit);
    return true;
}

bool CMACAddrEdit::SetValidChars(const QString& chars) {
    MaskedText edit = current();
    if (!mask_.SetValidChars(chars.toStdString(), edit)) return false;
    apply(edit);
    return true;
}

// Without a selection, start and end are both the caret position.
MaskedText CMACAddrEdit::current() const {
    MaskedText edit{text().toStdString(), cursorPosition(), cursorPosition()};
    if (hasSelectedText()) {
        edit.start = selectionStart();
        edit.end = selectionEnd();
    }
    return edit;
}

// The text must go first: setText moves the cursor to the end and would undo a selection set
// before it.
void CMACAddrEdit::apply(const MaskedText& edit) {
    setText(QString::fromStdString(edit.text));
    if (edit.end > edit.start) {
        setSelection(edit.start, edit.end - edit.start);
    } else {
        setCursorPosition(edit.start);
    }
}

void CMACAddrEdit::keyPressEvent(QKeyEvent* event) {
    MaskedText edit = current();
    const bool ctrl = event->modifiers().testFlag(Qt::ControlModifier);
    switch (event->key()) {
        case Qt::Key_Insert: return;
        case Qt::Key_Backspace: mask_.Backspace(edit); apply(edit); return;
        case Qt::Key_Delete: mask_.Cut(edit); apply(edit); return;
        case Qt::Key_Left:
        case Qt::Key_Right:
        case Qt::Key_Home:
        case Qt::Key_End:
        case Qt::Key_Tab:
        case Qt::Key_Backtab: QLineEdit::keyPressEvent(event); return;
        default: break;
    }
    // Ctrl combinations end in this block, so QLineEdit's own shortcuts, undo among them, are not
    // reached.
    if (ctrl) {
        if (event->key() == Qt::Key_C) copy();
        if (event->key() == Qt::Key_A) selectAll();
        if (event->key() == Qt::Key_X) {
            mask_.Cut(edit);
            apply(edit);
        }
        if (event->key() == Qt::Key_V) {
            mask_.Paste(edit, QGuiApplication::clipboard()->text().toStdString());
            apply(edit);
        }
        return;
    }
    const QString typed = event->text();
    // One printable ASCII character passes, which also keeps the cast to char lossless.
    if (typed.size() != 1 || typed[0].unicode() < 0x20 || typed[0].unicode() > 0x7E) return;
    mask_.Char(edit, static_cast<char>(typed[0].unicode()));
    apply(edit);
}
