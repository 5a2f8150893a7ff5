#pragma once

#include <cstdint>
#include <span>

// How a box type's device image is programmed.
enum class BurnSequence {
    Iap,         // the HID IAP sequence, the box already able to take it
    IapF40x,     // the F40x sequence: a target in its application is first sent to its boot loader
    Reports512,  // 512-byte reports, page by page
};

// How the F40x sequence sends a target in its application to its boot loader.
enum class F40xEntry {
    None,    // it cannot: the burn fails
    Unlock,  // the F40x unlock command; each step of the burn is answered
    Kill,    // unlock, then the kill command
};

// What the link and the tools need to know of one type of box, or of a run of types that
// need the same. A type no row names takes the defaults.
struct BoxTypeRow {
    std::uint32_t first = 0;
    std::uint32_t last = 0;
    // The page the HID IAP programming writes, and the one the built-in image is padded to.
    std::uint32_t iapPage = 4096;
    std::uint32_t codeRomPage = 4096;
    BurnSequence burn = BurnSequence::Iap;
    std::uint32_t burnStart = 0x08004000;
    F40xEntry f40xEntry = F40xEntry::None;
    // The unit a developer burn image is padded to; 0: the type takes no developer image.
    std::uint32_t developerFilePadding = 0;
    // Where the HID memory dump reads; 0: the type has no dump.
    std::uint32_t dumpBase = 0;
    // The box's I2C commands go over its HID channel.
    bool i2cOverHid = false;
};

// The row of a box type.
const BoxTypeRow& BoxTypeOf(std::uint32_t boxType);

// Every row, in type order.
std::span<const BoxTypeRow> BoxTypeRows();
