#pragma once

#include "link/hid_transport.h"

// The kernel's hidraw nodes: listed through udev, opened on their file descriptors.
class HidrawTransport final : public HidTransport {
public:
    std::vector<HidInterfaceInfo> enumerate() override;
    std::unique_ptr<HidConnection> open(const std::string& path) override;
};
