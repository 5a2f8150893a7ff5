#pragma once

#include <cstdint>
#include <span>

// Readers and writers of 16- and 32-bit values at a byte pointer; the writers return the
// number of bytes stored. Every image and font header of the drawing library is read here.
std::uint16_t ReadU16Le(const std::uint8_t* p);
std::uint16_t ReadU16Be(const std::uint8_t* p);
std::uint32_t ReadU32Le(const std::uint8_t* p);
std::uint32_t ReadU32Be(const std::uint8_t* p);

int WriteU8(std::uint8_t* p, std::uint8_t value);
int WriteU16Le(std::uint8_t* p, std::uint16_t value);
int WriteU16Be(std::uint8_t* p, std::uint16_t value);
int WriteU32Le(std::uint8_t* p, std::uint32_t value);
int WriteU32Be(std::uint8_t* p, std::uint32_t value);

// Reverses the bytes of every element in place: elements of 2 bytes for a size code of 2 or
// 16, of 4 bytes for 4 or 32. Other codes change nothing; a trailing partial element is kept.
void SwapBytes(std::span<std::uint8_t> bytes, int sizeCode);
