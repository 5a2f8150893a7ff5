#pragma once

#include <QKeyEvent>

namespace platform {

// Enter and Escape, which a dialog would take for its default button or its close.
inline bool IsEnterOrEscape(const QKeyEvent& event) {
    return event.key() == Qt::Key_Return || event.key() == Qt::Key_Enter || event.key() == Qt::Key_Escape;
}

}  // namespace platform
