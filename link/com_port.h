#pragma once

#include <atomic>
#include <cstdint>
#include <span>
#include <string_view>
#include <thread>
#include <vector>

#include "link/internal/com_port_ring.h"
#include "link/com_port_settings.h"
#include "link/serial_port_list.h"

// Status codes of ApplySettings and SetSettings.
enum ComPortStatus : int {
    kComPortOk = 1,
    kComPortTimeoutsFailed = 153,
    // Also a settings text that does not parse, and a line the driver runs otherwise.
    kComPortSetStateFailed = 154,
    kComPortGetStateFailed = 155,
    kComPortNotOpen = 156,
};

// A serial-port link: a reader thread moves received bytes into a 64 KiB ring, and callers
// read from the ring with waits. Ports are the real serial devices the kernel lists, numbered
// as ListSerialPorts numbers them. One caller thread uses an object at a time.
class CComPort {
public:
    explicit CComPort(SerialPortRoots roots = {});
    ~CComPort();
    CComPort(const CComPort&) = delete;
    CComPort& operator=(const CComPort&) = delete;

    // Port numbers whose tty name or driver name contains the filter (every port for an
    // empty filter); true when there is one.
    bool EnumPorts(std::vector<int>& ports, std::string_view filter) const;
    int FindPortByName(std::string_view filter) const;

    bool OpenByNumber(int n);
    // "COM<n>", a device path, or a device name under /dev. Closes a port already open.
    bool Open(std::string_view name);
    // Ends the reader thread, then empties the ring, discards both queues, gives up the
    // exclusive hold on the line and closes the device.
    void Stop();
    bool IsOpen() const { return m_port >= 0; }
    // The reader thread has ended, after Stop or because the device went away.
    bool IsStopped() const { return m_stopped.load(std::memory_order_acquire); }

    void Purge();
    void ClearBuffer();
    int SetSettings(int index);
    // Succeed only when the line reads back with the rate and framing asked for.
    int ApplySettings(std::string_view text);
    bool SetParams(std::uint32_t baud, int dataBits, ComParity parity, ComStopBits stopBits);
    bool SetTimeouts(int intervalMs);
    // line 1 is DTR, 2 is RTS.
    bool SetLine(int line, bool on);

    int Write(std::span<const std::uint8_t> bytes);
    int SendByte(std::uint8_t value);
    int SendU16Be(std::uint16_t value);
    int SendU32Be(std::uint32_t value);
    int SendU32Le(std::uint32_t value);
    int WriteHexText(std::string_view text);

    // Bytes pending in the ring. A full ring loses nothing: the reader stops taking bytes
    // from the device until there is room.
    std::uint32_t Pending() const { return m_ring.Pending(); }
    // Received bytes the kernel lost since Open; 0 when the driver does not count them.
    std::uint64_t Dropped() const;
    int Read(std::span<std::uint8_t> buffer, int waitMs);
    int ReadPending(std::span<std::uint8_t> buffer);
    bool ReadByte(std::uint8_t& out);
    bool ReadByteWait(std::uint8_t& out, int waitMs);
    bool WriteReadByte(std::uint8_t byte, std::uint8_t& out, int waitMs);
    bool ExpectByte(std::uint8_t value, int waitMs);
    bool ExpectBytes(std::span<const std::uint8_t> data, int waitMs);
    bool ReceiveU16Be(std::uint16_t& out, int waitMs);
    bool ReceiveU32Be(std::uint32_t& out, int waitMs);
    // Reads from the device past the ring, when the driver holds input; the reader thread
    // may take some of those bytes first.
    int ReadDirect(std::span<std::uint8_t> buffer);

private:
    void ComPortReaderThread();

    std::atomic<bool> m_stopped{false};
    std::atomic<bool> m_running{false};
    std::thread m_readerThread;
    ComPortRing m_ring;
    // Set only while no reader thread runs, so the thread sees it through its start and join.
    int m_port = -1;
    int m_readIntervalMs = 0;
    std::uint64_t m_droppedAtOpen = 0;
    SerialPortRoots m_roots;
};
