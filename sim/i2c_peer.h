#pragma once

#include <cstddef>
#include <cstdint>

namespace sim {

// A device on the box's I2C bus, reached through "i2c" 7 and 8 and the HID I2C commands.
// A transfer the device does not acknowledge returns false; the box then refuses the command.
class I2cPeer {
public:
    virtual ~I2cPeer() = default;
    virtual std::uint8_t address() const = 0;
    virtual bool write(const std::uint8_t* data, std::size_t length) = 0;
    // Fills all length bytes: a slave that has said all it has leaves the bus high (0xFF).
    virtual bool read(std::uint8_t* out, std::size_t length) = 0;
};

}  // namespace sim
