#pragma once

// Prints a formatted text to the standard output; the number of characters printed.
int ConsolePrintf(const char* format, ...) __attribute__((format(printf, 1, 2)));
