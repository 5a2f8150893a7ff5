#pragma once

#include <QKeyEvent>

namespace platform {

// Takes Enter and Escape, the keys a dialog of the system swallows so that they neither press
// its default button nor close it; false for every other key, which goes on as usual.
inline bool SwallowEnterOrEscape(QKeyEvent& event) {
    const int key = event.key();
    if (key != Qt::Key_Return && key != Qt::Key_Enter && key != Qt::Key_Escape) return false;
    event.accept();
    return true;
}

}  // namespace platform
