#pragma once

#include <string>
#include <utility>

#include "platform/operation_end.h"
#include "workbench/tools/tool_texts.h"

// The ends the tools give: a failed step's error, a refusal's warning, and the plain "ok!".
inline OperationEnd ErrorEnd(std::string text) { return {-1, std::move(text), platform::MessageKind::Error}; }
inline OperationEnd WarningEnd(std::string text) { return {-1, std::move(text), platform::MessageKind::Warning}; }
inline OperationEnd DoneEnd() { return {0, kDoneText, platform::MessageKind::Information}; }
inline OperationEnd BoxNotOnlineEnd() { return WarningEnd(kBoxNotOnlineText); }
