#pragma once

#include <memory>
#include <string>

#include "tests/umockdev/child_process.h"

class QImage;

namespace emulated {

// A virtual X display of its own for a test, and pictures of what it shows.
class XvfbDisplay {
public:
    // `grabber` is the program that saves the screen as a PNG file.
    explicit XvfbDisplay(std::string grabber);
    ~XvfbDisplay();
    XvfbDisplay(const XvfbDisplay&) = delete;
    XvfbDisplay& operator=(const XvfbDisplay&) = delete;

    // ":N", empty when Xvfb could not start.
    const std::string& name() const { return name_; }
    // The whole screen now; a null image when it cannot be taken.
    QImage grab(const std::string& folder) const;

private:
    std::string grabber_;
    std::unique_ptr<ChildProcess> server_;
    std::string name_;
};

}  // namespace emulated
