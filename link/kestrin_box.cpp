/*
 * Picks the half of the box for an I2C transfer: the HID channel when the box type's entry sets
 * i2cOverHid, the bulk link otherwise.
 */
#include "link/kestrin_box.h"

#include "link/box_types.h"

KestrinBox::KestrinBox(BulkTransport& bulk, HidTransport& hid) : bulk_(bulk), hid_(hid, status_) {}

// The type is looked up per call, so a changed box type takes effect at once.
int KestrinBox::I2cRead(std::uint32_t address, std::uint32_t length, BulkReadData& out) {
    if (BoxTypeOf(hid_.BoxType()).i2cOverHid) return hid_.HidI2cRead(address, length, out);
    return bulk_.I2cRead(address, length, out);
}

int KestrinBox::I2cWrite(std::uint32_t address, std::uint32_t length, const std::uint8_t* data) {
    if (BoxTypeOf(hid_.BoxType()).i2cOverHid) return hid_.HidI2cWrite(address, length, data);
    return bulk_.I2cWrite(address, length, data);
}
