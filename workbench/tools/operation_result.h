#pragma once

#include "platform/operation_end.h"

// What an operation gives, and how it ended.
template <typename Value>
struct OperationResult {
    Value value;
    OperationEnd end;
};
