/*
 * Runs a serial line with one background reader and a caller that works on the other end of a ring
 * buffer. Open prepares the descriptor and starts ComPortReaderThread, which polls the device and
 * stores what arrives; the Read, Expect and Receive calls wait on the ring and take bytes from it.
 * Writes go straight to the non-blocking descriptor from the caller's thread, as does ReadDirect,
 * which bypasses the ring. Stop joins the reader before it closes the descriptor, and Open goes
 * through Stop first, so two readers never run at once.
 */
#include "link/com_port.h"

#include <algorithm>
#include <array>
#include <cerrno>
#include <chrono>
#include <fcntl.h>
#include <poll.h>
#include <string>
#include <unistd.h>
#include <utility>

#include "base/byte_order.h"
#include "base/hex_text.h"
#include "link/internal/termios_line.h"
#include "platform/sleep.h"

namespace {

// These two set the quiet time that ends ReadDirect: 10 ms after Open, 2500 ms once ApplySettings
// has succeeded. Reads from the ring don't use them.
constexpr int kOpenIntervalMs = 10;
constexpr int kSettingsIntervalMs = 2500;
constexpr int kDefaultReadWaitMs = 100;
// The reader wakes this often to see Stop; the device itself wakes it for every byte.
constexpr int kReaderPollMs = 10;
constexpr std::size_t kReaderChunk = 4096;
// While the ring is full the reader leaves the bytes to the kernel and looks this often.
constexpr auto kFullRingWait = std::chrono::milliseconds(1);

// Waits up to timeoutMs for the descriptor to become ready for events; false on time-out.
bool WaitReady(int fd, short events, int timeoutMs) {
    // A hang-up or line error also counts as ready, so the caller's next read or write meets the
    // error itself. A signal restarts the wait with the full time.
    pollfd request{fd, events, 0};
    for (;;) {
        const int ready = poll(&request, 1, timeoutMs);
        if (ready >= 0) return ready > 0;
        if (errno != EINTR) return false;
    }
}

}  // namespace

CComPort::CComPort(SerialPortRoots roots) : m_roots(std::move(roots)) {}

CComPort::~CComPort() { Stop(); }

bool CComPort::EnumPorts(std::vector<int>& ports, std::string_view filter) const {
    ports.clear();
    for (const SerialPortEntry& entry : ListSerialPorts(m_roots)) {
        if (filter.empty() || entry.name.find(filter) != std::string::npos ||
            entry.driver.find(filter) != std::string::npos) {
            ports.push_back(entry.number);
        }
    }
    return !ports.empty();
}

int CComPort::FindPortByName(std::string_view filter) const {
    std::vector<int> ports;
    // The first match in list order wins; 0 stands for no match.
    return EnumPorts(ports, filter) ? ports.front() : 0;
}

bool CComPort::OpenByNumber(int n) { return Open("COM" + std::to_string(n)); }

bool CComPort::Open(std::string_view name) {
    // The old port is closed even when the new name then fails to resolve or open.
    Stop();
    const std::filesystem::path path = ResolvePortPath(name, m_roots);
    if (path.empty()) return false;
    // O_NONBLOCK keeps open from waiting for a carrier and makes later reads and writes return
    // EAGAIN, on which the poll loops depend. O_NOCTTY keeps the port from becoming the process's
    // controlling terminal.
    const int fd = ::open(path.c_str(), O_RDWR | O_NOCTTY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) return false;
    if (!PrepareLine(fd)) {
        ::close(fd);
        return false;
    }
    // Everything the reader uses is set before the thread starts, as it reads m_port without a
    // lock. m_running must already be true too, or the loop would end at once.
    m_port = fd;
    m_droppedAtOpen = KernelDroppedBytes(fd).value_or(0);
    SetTimeouts(kOpenIntervalMs);
    m_ring.Clear();
    m_stopped.store(false, std::memory_order_relaxed);
    m_running.store(true, std::memory_order_relaxed);
    m_readerThread = std::thread(&CComPort::ComPortReaderThread, this);
    return true;
}

// Can be called repeatedly, and is still needed after the reader has ended by itself: the thread
// then waits to be joined and the descriptor is still open. The join comes first so that the
// reader cannot poll a closed descriptor or refill the cleared ring.
void CComPort::Stop() {
    m_running.store(false, std::memory_order_relaxed);
    if (m_readerThread.joinable()) m_readerThread.join();
    m_ring.Clear();
    if (m_port < 0) return;
    FlushLine(m_port);
    ReleaseLine(m_port);
    ::close(m_port);
    m_port = -1;
}

void CComPort::ComPortReaderThread() {
    std::array<std::uint8_t, kReaderChunk> chunk{};
    while (m_running.load(std::memory_order_relaxed)) {
        // Bytes left unread stay in the kernel's buffer, whose limit holds the far end back
        // (through flow control, where the line has it) instead of losing them here.
        const std::size_t room = std::min<std::size_t>(m_ring.Room(), chunk.size());
        if (room == 0) {
            std::this_thread::sleep_for(kFullRingWait);
            continue;
        }
        pollfd request{m_port, POLLIN, 0};
        const int ready = poll(&request, 1, kReaderPollMs);
        if (ready < 0 && errno != EINTR) break;
        // Covers both a time-out and an interrupted poll; either way m_running is looked at again.
        if (ready <= 0) continue;
        if ((request.revents & POLLIN) == 0) break;  // hang-up or error without data: the device is gone
        const ssize_t count = ::read(m_port, chunk.data(), room);
        if (count > 0) {
            m_ring.Store(std::span(chunk).first(static_cast<std::size_t>(count)));
        } else if (count == 0 || (errno != EAGAIN && errno != EINTR)) {
            break;
        }
    }
    // Release pairs with the acquire in IsStopped: a caller that sees true also sees what the
    // reader did before it ended.
    m_stopped.store(true, std::memory_order_release);
}

std::uint64_t CComPort::Dropped() const {
    if (m_port < 0) return 0;
    // The kernel's counter does not start at Open, so the value noted then is subtracted: 12 at
    // Open and 15 now give 3. A counter that cannot be read now gives 0.
    return KernelDroppedBytes(m_port).value_or(m_droppedAtOpen) - m_droppedAtOpen;
}

void CComPort::Purge() {
    if (m_port < 0) return;
    m_ring.Clear();
    FlushLine(m_port);
}

// Bytes still in the kernel's queue survive this and reach the ring later; Purge discards those
// too.
void CComPort::ClearBuffer() { m_ring.Clear(); }

int CComPort::SetSettings(int index) { return ApplySettings(ComPortSettingsText(index)); }

int CComPort::ApplySettings(std::string_view text) {
    if (m_port < 0) return kComPortNotOpen;
    // Read only to prove that the line answers, so a dead line gives kComPortGetStateFailed even
    // when the text is bad as well.
    if (!ReadLineFormat(m_port)) return kComPortGetStateFailed;
    const std::optional<ComLineFormat> format = ParseComSettings(text);
    if (!format) return kComPortSetStateFailed;
    switch (WriteLineFormat(m_port, *format)) {
    case LineResult::Ok: break;
    case LineResult::ReadFailed: return kComPortGetStateFailed;
    case LineResult::WriteFailed:
    case LineResult::NotTaken: return kComPortSetStateFailed;
    }
    if (!SetTimeouts(kSettingsIntervalMs)) return kComPortTimeoutsFailed;
    return kComPortOk;
}

bool CComPort::SetParams(std::uint32_t baud, int dataBits, ComParity parity, ComStopBits stopBits) {
    const ComLineFormat format{baud, dataBits, parity, stopBits};
    if (m_port < 0 || !IsValidLineFormat(format)) return false;
    return WriteLineFormat(m_port, format) == LineResult::Ok;
}

bool CComPort::SetTimeouts(int intervalMs) {
    if (m_port < 0) return false;
    // A negative interval becomes 0, with which ReadDirect ends as soon as the device has nothing
    // more to give.
    m_readIntervalMs = std::max(intervalMs, 0);
    return true;
}

bool CComPort::SetLine(int line, bool on) {
    if (m_port < 0 || (line != 1 && line != 2)) return false;
    return SetModemLine(m_port, line == 1 ? ModemLine::Dtr : ModemLine::Rts, on);
}

// On a time-out the result is the number of bytes the driver took so far; on a device error it is
// 0, even if some bytes had already gone out.
int CComPort::Write(std::span<const std::uint8_t> bytes) {
    if (m_port < 0) return 0;
    // The write time-out: 1 ms per byte, no constant part.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(bytes.size());
    std::size_t done = 0;
    while (done < bytes.size()) {
        const ssize_t count = ::write(m_port, bytes.data() + done, bytes.size() - done);
        if (count > 0) {
            done += static_cast<std::size_t>(count);
            continue;
        }
        if (count < 0 && errno == EINTR) continue;
        if (count == 0 || errno != EAGAIN) return 0;
        // Rounded up, so that 0.4 ms left still polls for 1 ms instead of counting as expired.
        const auto left = std::chrono::ceil<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
        if (left.count() <= 0 || !WaitReady(m_port, POLLOUT, static_cast<int>(left.count()))) break;
    }
    return static_cast<int>(done);
}

int CComPort::SendByte(std::uint8_t value) { return Write(std::span(&value, 1)); }

int CComPort::SendU16Be(std::uint16_t value) {
    std::array<std::uint8_t, 2> bytes{};
    WriteU16Be(bytes.data(), value);
    return Write(bytes);
}

int CComPort::SendU32Be(std::uint32_t value) {
    std::array<std::uint8_t, 4> bytes{};
    WriteU32Be(bytes.data(), value);
    return Write(bytes);
}

int CComPort::SendU32Le(std::uint32_t value) {
    std::array<std::uint8_t, 4> bytes{};
    WriteU32Le(bytes.data(), value);
    return Write(bytes);
}

int CComPort::WriteHexText(std::string_view text) {
    // Two digits make a byte; the extra one leaves room for an odd digit and keeps the buffer from
    // being empty.
    std::vector<std::uint8_t> bytes(text.size() / 2 + 1);
    const int count = HexTextToBytes(bytes, text);
    if (count <= 0) return 0;
    return Write(std::span(bytes).first(static_cast<std::size_t>(count)));
}

// Waits until the ring can fill the whole buffer, then takes what is there, so a time-out can give
// a short count. A waitMs of 0 means 100 ms here, and a negative one means no wait.
int CComPort::Read(std::span<std::uint8_t> buffer, int waitMs) {
    const int wait = waitMs == 0 ? kDefaultReadWaitMs : waitMs;
    for (int waited = 0; m_ring.Pending() < buffer.size() && waited < wait; ++waited) platform::sleepMs(1);
    return static_cast<int>(m_ring.Take(buffer));
}

int CComPort::ReadPending(std::span<std::uint8_t> buffer) {
    // Sleeps 1 ms per byte asked for, whatever is already pending: a 16-byte buffer costs at least
    // 16 ms.
    for (std::size_t i = 0; i < buffer.size(); ++i) platform::sleepMs(1);
    return static_cast<int>(m_ring.Take(buffer));
}

bool CComPort::ReadByte(std::uint8_t& out) { return m_ring.Take(std::span(&out, 1)) == 1; }

bool CComPort::ReadByteWait(std::uint8_t& out, int waitMs) {
    // Unlike in Read, a waitMs of 0 means no wait at all.
    for (int waited = 0; m_ring.Pending() == 0 && waited < waitMs; ++waited) platform::sleepMs(1);
    return ReadByte(out);
}

bool CComPort::WriteReadByte(std::uint8_t byte, std::uint8_t& out, int waitMs) {
    // The byte returned is the oldest in the ring, so leftover input must be cleared beforehand
    // for it to be the answer.
    return SendByte(byte) == 1 && ReadByteWait(out, waitMs);
}

bool CComPort::ExpectByte(std::uint8_t value, int waitMs) {
    std::uint8_t got = 0;
    // The byte is consumed even when it does not match.
    return ReadByteWait(got, waitMs) && got == value;
}

bool CComPort::ExpectBytes(std::span<const std::uint8_t> data, int waitMs) {
    std::vector<std::uint8_t> got(data.size());
    return Read(got, waitMs) == static_cast<int>(data.size()) && std::equal(got.begin(), got.end(), data.begin());
}

bool CComPort::ReceiveU16Be(std::uint16_t& out, int waitMs) {
    std::array<std::uint8_t, 2> bytes{};
    // Bytes of a short read are used up and out stays unchanged. In full, 0x12 then 0x34 give
    // 0x1234.
    if (Read(bytes, waitMs) != 2) return false;
    out = ReadU16Be(bytes.data());
    return true;
}

bool CComPort::ReceiveU32Be(std::uint32_t& out, int waitMs) {
    std::array<std::uint8_t, 4> bytes{};
    if (Read(bytes, waitMs) != 4) return false;
    out = ReadU32Be(bytes.data());
    return true;
}

int CComPort::ReadDirect(std::span<std::uint8_t> buffer) {
    if (m_port < 0) return 0;
    const std::optional<int> held = PendingInput(m_port);
    // With nothing held at the moment of the call it returns at once; the interval applies only
    // between later bytes.
    if (!held || *held <= 0) return 0;
    std::size_t done = 0;
    while (done < buffer.size()) {
        const ssize_t count = ::read(m_port, buffer.data() + done, buffer.size() - done);
        if (count > 0) {
            done += static_cast<std::size_t>(count);
            continue;
        }
        if (count < 0 && errno == EINTR) continue;
        if (count == 0 || errno != EAGAIN) break;
        // The read interval time-out: the read ends when the line stays quiet that long.
        if (!WaitReady(m_port, POLLIN, m_readIntervalMs)) break;
    }
    return static_cast<int>(done);
}
