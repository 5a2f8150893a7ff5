#pragma once

#include <cstddef>

// The arena's own byte routines.

// Sets n bytes to the value; returns the destination.
void* ArenaFill(void* destination, int value, std::size_t n);

// Copies n bytes, correct when the ranges overlap; returns the destination.
void* ArenaMove(void* destination, const void* source, std::size_t n);

// Copies at most n - 1 characters and terminates (nothing when n is 0); returns the
// source's length, so a result of n or more means the text was cut.
std::size_t ArenaCopyString(char* destination, const char* source, std::size_t n);
