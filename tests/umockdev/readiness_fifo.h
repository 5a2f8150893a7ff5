#pragma once

#include <string>

namespace emulated {

// A device node made as a FIFO, so that a client's poll() on it waits the way it would on a
// real node: the handler holds the other end and decides when it is ready. A plain file is
// always ready, and libusb or a hidraw reader would spin on it. A node waited on for reading
// is always writable, as a hidraw node is.
class ReadinessFifo {
public:
    enum class Wait { Writable, Readable };

    // Creates the FIFO at `path`, not ready.
    ReadinessFifo(const std::string& path, Wait wait);
    ~ReadinessFifo();
    ReadinessFifo(const ReadinessFifo&) = delete;
    ReadinessFifo& operator=(const ReadinessFifo&) = delete;

    void setReady(bool ready);

private:
    void fill();
    void drain();

    Wait wait_;
    int fd_ = -1;
    bool ready_ = false;
};

}  // namespace emulated
