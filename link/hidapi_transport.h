#pragma once

#include "link/hid_transport.h"

// The system's hidraw devices through hidapi (hidraw backend). Report lengths come from
// each node's report descriptor in sysfs.
class HidapiTransport final : public HidTransport {
public:
    HidapiTransport();

    std::vector<HidInterfaceInfo> enumerate() override;
    std::unique_ptr<HidConnection> open(const std::string& path) override;
};
