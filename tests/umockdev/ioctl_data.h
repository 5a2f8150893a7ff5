#pragma once

#include <cstddef>

typedef struct _UMockdevIoctlData UMockdevIoctlData;

namespace emulated {

// The client's memory that the pointer at `offset` of `data` points to, `length` bytes of it;
// a new reference, or null when the client's memory cannot be read.
UMockdevIoctlData* ResolvePointer(UMockdevIoctlData* data, std::size_t offset, std::size_t length);

// Writes `length` bytes where the ioctl's argument points; false when it cannot.
bool WriteToArgument(UMockdevIoctlData* arg, const void* bytes, std::size_t length);

}  // namespace emulated
