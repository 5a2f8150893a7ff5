/*
 * Forwards to vprintf and flushes at once, so that text without a line end is not held back in the
 * buffer.
 */
#include "base/console_print.h"

#include <cstdarg>
#include <cstdio>

int ConsolePrintf(const char* format, ...) {
    std::va_list args;
    va_start(args, format);
    const int n = std::vprintf(format, args);
    va_end(args);
    std::fflush(stdout);
    return n;
}
