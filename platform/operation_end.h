#pragma once

#include <string>

#include "platform/prompts.h"

// How an operation ended: 0 or the failing step's negative code, the text that names the
// end, and how the window that started the operation shows that text.
struct OperationEnd {
    int code = 0;
    std::string text;
    platform::MessageKind kind = platform::MessageKind::Information;

    bool ok() const { return code == 0; }
};

namespace platform {

// The window's last word on an operation: its text as a message box of its kind. An end with
// no text shows nothing.
void ShowOperationEnd(const OperationEnd& end);

}  // namespace platform
