/*
 * Follows a pointer held in an ioctl's argument into the client's memory through umockdev,
 * discarding the error detail so that callers learn of a failure from null or false.
 */
#include "tests/umockdev/ioctl_data.h"

#include <umockdev.h>

#include <cstring>

namespace emulated {

UMockdevIoctlData* ResolvePointer(UMockdevIoctlData* data, std::size_t offset, std::size_t length) {
    GError* error = nullptr;
    UMockdevIoctlData* child = umockdev_ioctl_data_resolve(data, offset, length, &error);
    g_clear_error(&error);
    return child;
}

bool WriteToArgument(UMockdevIoctlData* arg, const void* bytes, std::size_t length) {
    UMockdevIoctlData* target = ResolvePointer(arg, 0, length);
    if (target == nullptr) return false;
    std::memcpy(target->data, bytes, length);
    // Drops the reference that ResolvePointer handed over.
    g_object_unref(target);
    return true;
}

}  // namespace emulated
