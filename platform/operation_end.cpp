/*
 * Shows an operation's closing text through the installed prompts, whatever its code.
 */
#include "platform/operation_end.h"

namespace platform {

void ShowOperationEnd(const OperationEnd& end) {
    if (!end.text.empty()) prompts().messageBox(end.text, end.kind);
}

}  // namespace platform
