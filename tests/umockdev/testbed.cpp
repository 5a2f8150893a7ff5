/*
 * Wraps a umockdev testbed so that C++ code can build fake sysfs devices, send their uevents and
 * answer ioctls on their nodes. The constructor creates the testbed and keeps its root folder, and
 * the destructor drops the reference. A device is added first, and the sysfs path that returns is
 * the handle for its later attributes, links, events and removal. Failures to add a device or
 * attach a handler are thrown as std::runtime_error.
 */
#include "tests/umockdev/testbed.h"

#include <umockdev.h>

#include <filesystem>
#include <stdexcept>

namespace emulated {

namespace {

// NULL-terminated name, value, name, value... as umockdev takes them.
class PairArray {
public:
    // Holds pointers into the strings of `pairs` and copies nothing, so `pairs` must outlive this
    // object and stay unchanged. One pair gives three items: name, value, nullptr.
    explicit PairArray(const Pairs& pairs) {
        for (const auto& [name, value] : pairs) {
            items_.push_back(const_cast<gchar*>(name.c_str()));
            items_.push_back(const_cast<gchar*>(value.c_str()));
        }
        items_.push_back(nullptr);
    }
    gchar** get() { return items_.data(); }

private:
    std::vector<gchar*> items_;
};

// Takes ownership of a GLib string: copies it, then frees it. Null becomes an empty string, which
// addDevice reads as failure.
std::string TakeString(gchar* text) {
    std::string s = text != nullptr ? text : "";
    g_free(text);
    return s;
}

}  // namespace

// root_ is read from testbed_, so testbed_ must stay declared before root_ in the class.
Testbed::Testbed() : testbed_(umockdev_testbed_new()), root_(TakeString(umockdev_testbed_get_root_dir(testbed_))) {}

Testbed::~Testbed() { g_object_unref(testbed_); }

bool Testbed::InMockEnvironment() { return umockdev_in_mock_environment() != FALSE; }

std::string Testbed::addDevice(const std::string& subsystem, const std::string& name, const std::string& parent,
                               const Pairs& attributes, const Pairs& properties) {
    PairArray attributeArray(attributes);
    PairArray propertyArray(properties);
    // An empty parent is passed as null, which puts the device at the top level.
    std::string path = TakeString(umockdev_testbed_add_devicev(testbed_, subsystem.c_str(), name.c_str(),
                                                               parent.empty() ? nullptr : parent.c_str(),
                                                               attributeArray.get(), propertyArray.get()));
    if (path.empty()) throw std::runtime_error("umockdev could not add " + name);
    return path;
}

void Testbed::setBinaryAttribute(const std::string& sysPath, const std::string& name,
                                 std::span<const std::uint8_t> bytes) {
    umockdev_testbed_set_attribute_binary(testbed_, sysPath.c_str(), name.c_str(), const_cast<guint8*>(bytes.data()),
                                          static_cast<gint>(bytes.size()));
}

void Testbed::setLink(const std::string& sysPath, const std::string& name, const std::string& target) {
    umockdev_testbed_set_attribute_link(testbed_, sysPath.c_str(), name.c_str(), target.c_str());
}

void Testbed::uevent(const std::string& sysPath, const std::string& action) {
    umockdev_testbed_uevent(testbed_, sysPath.c_str(), action.c_str());
}

void Testbed::removeDevice(const std::string& sysPath) {
    uevent(sysPath, "remove");
    umockdev_testbed_remove_device(testbed_, sysPath.c_str());
}

std::string Testbed::devNodePath(const std::string& devName) const {
    // `devName` must be relative, as in "bus/usb/001/002": a leading slash would make the path
    // replace root_.
    const std::filesystem::path path = std::filesystem::path(root_) / "dev" / devName;
    std::filesystem::create_directories(path.parent_path());
    return path.string();
}

void Testbed::attachIoctl(const std::string& devName, UMockdevIoctlBase* handler) {
    GError* error = nullptr;
    // Here the node goes by the name clients open, not by its place under root_.
    const std::string node = "/dev/" + devName;
    if (umockdev_testbed_attach_ioctl(testbed_, node.c_str(), handler, &error) == FALSE) {
        // Copied before g_clear_error frees the text.
        const std::string message = error != nullptr ? error->message : "unknown";
        g_clear_error(&error);
        throw std::runtime_error("umockdev could not attach to " + node + ": " + message);
    }
}

}  // namespace emulated
