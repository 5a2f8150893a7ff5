#include "tests/umockdev/xvfb_display.h"

#include <fcntl.h>
#include <poll.h>
#include <unistd.h>

#include <QImage>
#include <QString>

namespace emulated {

namespace {

constexpr int kStartLimitMs = 10000;

}  // namespace

XvfbDisplay::XvfbDisplay(std::string grabber) : grabber_(std::move(grabber)) {
    int fds[2];
    if (::pipe2(fds, O_CLOEXEC) != 0) return;
    ChildProcess::Options options;
    // The server writes the number of the display it took into the pipe once it is ready. It
    // must not reset when its last client leaves: a grab ending as the program connects would
    // turn the program away.
    options.argv = {"/usr/bin/Xvfb", "-displayfd", std::to_string(fds[1]), "-screen", "0", "640x360x24",
                    "-nolisten", "tcp", "-noreset"};
    options.unsetEnvironment = {"LD_PRELOAD"};
    options.inheritedFd = fds[1];
    server_ = std::make_unique<ChildProcess>(options);
    ::close(fds[1]);
    std::string number;
    pollfd wait{fds[0], POLLIN, 0};
    char c = 0;
    while (::poll(&wait, 1, kStartLimitMs) == 1 && ::read(fds[0], &c, 1) == 1 && c != '\n') number += c;
    ::close(fds[0]);
    if (!number.empty()) name_ = ":" + number;
}

XvfbDisplay::~XvfbDisplay() = default;

QImage XvfbDisplay::grab(const std::string& folder) const {
    const std::string file = folder + "/screen.png";
    ::unlink(file.c_str());
    ChildProcess::Options options;
    options.argv = {grabber_, file};
    options.setEnvironment = {"DISPLAY=" + name_, "QT_QPA_PLATFORM=xcb"};
    options.unsetEnvironment = {"LD_PRELOAD"};
    ChildProcess grabber(options);
    if (grabber.wait() != 0) return {};
    return QImage(QString::fromStdString(file));
}

}  // namespace emulated
