#pragma once

#include <array>
#include <cstdint>

#include "link/box_records.h"

// The 32 data bytes of a read command and the u16 the box returns beside them.
struct BulkReadData {
    std::array<std::uint8_t, bulk_reply::kDataBytes> data{};
    std::uint16_t word = 0;
};
