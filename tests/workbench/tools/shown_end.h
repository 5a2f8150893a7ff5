#pragma once

#include <utility>

#include "platform/operation_end.h"
#include "workbench/tools/operation_result.h"

namespace tool_testing {

// The part of the window that started an operation: its end shown; the end's code.
inline int Shown(const OperationEnd& end) {
    platform::ShowOperationEnd(end);
    return end.code;
}

// The same for an operation that gives a value too: its end shown; the value.
template <typename Value>
Value Shown(OperationResult<Value> result) {
    platform::ShowOperationEnd(result.end);
    return std::move(result.value);
}

}  // namespace tool_testing
