#include "tests/umockdev/readiness_fifo.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <stdexcept>

namespace emulated {

namespace {

// One page: the smallest pipe, and the room a writer's poll() asks for.
constexpr int kPipeBytes = 4096;

}  // namespace

ReadinessFifo::ReadinessFifo(const std::string& path, Wait wait) : wait_(wait) {
    ::unlink(path.c_str());
    if (::mkfifo(path.c_str(), 0666) != 0) throw std::runtime_error("mkfifo " + path);
    // Opening for both ends never blocks, and the FIFO never reports a hang-up.
    fd_ = ::open(path.c_str(), O_RDWR | O_NONBLOCK | O_CLOEXEC);
    if (fd_ < 0) throw std::runtime_error("open " + path);
    // A node waited on for reading stays writable: a byte in a pipe of two pages still
    // leaves room. A node waited on for writing is a page kept full until it is ready.
    ::fcntl(fd_, F_SETPIPE_SZ, wait_ == Wait::Readable ? 2 * kPipeBytes : kPipeBytes);
    if (wait_ == Wait::Writable) fill();
}

ReadinessFifo::~ReadinessFifo() { ::close(fd_); }

void ReadinessFifo::setReady(bool ready) {
    if (ready == ready_) return;
    ready_ = ready;
    if (wait_ == Wait::Readable) {
        if (ready) {
            const char byte = 0;
            [[maybe_unused]] const ssize_t written = ::write(fd_, &byte, 1);
        } else {
            drain();
        }
        return;
    }
    if (ready) drain();
    else fill();
}

void ReadinessFifo::fill() {
    const std::array<char, kPipeBytes> bytes{};
    while (::write(fd_, bytes.data(), bytes.size()) > 0) {
    }
}

void ReadinessFifo::drain() {
    std::array<char, kPipeBytes> bytes{};
    while (::read(fd_, bytes.data(), bytes.size()) > 0) {
    }
}

}  // namespace emulated
