#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <utility>
#include <vector>

typedef struct _UMockdevTestbed UMockdevTestbed;
typedef struct _UMockdevIoctlBase UMockdevIoctlBase;

namespace emulated {

using Pairs = std::vector<std::pair<std::string, std::string>>;

// The emulated /sys and /dev that umockdev's preload shows this process and its children.
// The process must run under umockdev-wrapper for the emulation to be seen.
class Testbed {
public:
    Testbed();
    ~Testbed();
    Testbed(const Testbed&) = delete;
    Testbed& operator=(const Testbed&) = delete;

    static bool InMockEnvironment();

    // The device's sysfs path. Its "add" uevent goes out before this returns.
    std::string addDevice(const std::string& subsystem, const std::string& name, const std::string& parent,
                          const Pairs& attributes, const Pairs& properties);
    void setBinaryAttribute(const std::string& sysPath, const std::string& name, std::span<const std::uint8_t> bytes);
    void setLink(const std::string& sysPath, const std::string& name, const std::string& target);
    void uevent(const std::string& sysPath, const std::string& action);
    // Sends the "remove" uevent, then takes the device away.
    void removeDevice(const std::string& sysPath);

    // Where /dev/<name> lives for clients; the caller creates the node there.
    std::string devNodePath(const std::string& devName) const;
    void attachIoctl(const std::string& devName, UMockdevIoctlBase* handler);

private:
    UMockdevTestbed* testbed_;
    std::string root_;
};

}  // namespace emulated
