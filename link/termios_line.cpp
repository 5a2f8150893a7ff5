// <asm/termbits.h> defines its own struct termios; it must never meet <termios.h>, so this
// file is the only one that includes it.
#include "link/internal/termios_line.h"

#include <asm/termbits.h>
#include <linux/serial.h>
#include <sys/ioctl.h>

namespace {

struct StandardRate {
    std::uint32_t rate;
    speed_t code;
};

// Rates with a B constant. Far ends that read the line with the old calls see only these;
// any other rate reads there as 0.
constexpr StandardRate kStandardRates[] = {
    {50, B50},           {75, B75},           {110, B110},         {134, B134},         {150, B150},
    {200, B200},         {300, B300},         {600, B600},         {1200, B1200},       {1800, B1800},
    {2400, B2400},       {4800, B4800},       {9600, B9600},       {19200, B19200},     {38400, B38400},
    {57600, B57600},     {115200, B115200},   {230400, B230400},   {460800, B460800},   {500000, B500000},
    {576000, B576000},   {921600, B921600},   {1000000, B1000000}, {1152000, B1152000}, {1500000, B1500000},
    {2000000, B2000000}, {2500000, B2500000}, {3000000, B3000000}, {3500000, B3500000}, {4000000, B4000000},
};

// BOTHER for a rate without a constant: the driver then takes it from c_ospeed.
speed_t RateCode(std::uint32_t rate) {
    for (const StandardRate& standard : kStandardRates) {
        if (standard.rate == rate) return standard.code;
    }
    return BOTHER;
}

bool GetState(int fd, termios2& state) { return ioctl(fd, TCGETS2, &state) == 0; }
bool SetState(int fd, const termios2& state) { return ioctl(fd, TCSETS2, &state) == 0; }

tcflag_t SizeFlag(int dataBits) {
    switch (dataBits) {
    case 5: return CS5;
    case 6: return CS6;
    case 7: return CS7;
    default: return CS8;
    }
}

int DataBits(tcflag_t cflag) {
    switch (cflag & CSIZE) {
    case CS5: return 5;
    case CS6: return 6;
    case CS7: return 7;
    default: return 8;
    }
}

tcflag_t ParityFlags(ComParity parity) {
    switch (parity) {
    case ComParity::None: return 0;
    case ComParity::Odd: return PARENB | PARODD;
    case ComParity::Even: return PARENB;
    case ComParity::Mark: return PARENB | CMSPAR | PARODD;
    case ComParity::Space: return PARENB | CMSPAR;
    }
    return 0;
}

ComParity Parity(tcflag_t cflag) {
    if ((cflag & PARENB) == 0) return ComParity::None;
    const bool odd = (cflag & PARODD) != 0;
    if ((cflag & CMSPAR) != 0) return odd ? ComParity::Mark : ComParity::Space;
    return odd ? ComParity::Odd : ComParity::Even;
}

}  // namespace

std::uint32_t EncodeLineFlags(std::uint32_t cflag, const ComLineFormat& format) {
    cflag &= ~static_cast<tcflag_t>(CBAUD | CIBAUD | CSIZE | PARENB | PARODD | CMSPAR | CSTOPB);
    // The input rate bits clear: input runs at the output rate.
    cflag |= RateCode(format.baudRate) | SizeFlag(format.dataBits) | ParityFlags(format.parity);
    // On a 5-bit line the driver sends 1.5 stop bits for CSTOPB.
    if (format.stopBits != ComStopBits::One) cflag |= CSTOPB;
    return cflag;
}

ComLineFormat DecodeLineFlags(std::uint32_t cflag, std::uint32_t baudRate) {
    const int dataBits = DataBits(cflag);
    ComStopBits stopBits = ComStopBits::One;
    if ((cflag & CSTOPB) != 0) stopBits = dataBits == 5 ? ComStopBits::OnePointFive : ComStopBits::Two;
    return ComLineFormat{baudRate, dataBits, Parity(cflag), stopBits};
}

bool PrepareLine(int fd) {
    if (ioctl(fd, TIOCEXCL) != 0) return false;
    termios2 state{};
    if (!GetState(fd, state)) {
        ReleaseLine(fd);
        return false;
    }
    state.c_iflag &= ~static_cast<tcflag_t>(IGNBRK | BRKINT | PARMRK | ISTRIP | INLCR | IGNCR | ICRNL | IXON |
                                            IXOFF | IXANY);
    state.c_oflag &= ~static_cast<tcflag_t>(OPOST);
    state.c_lflag &= ~static_cast<tcflag_t>(ECHO | ECHONL | ICANON | ISIG | IEXTEN);
    state.c_cflag &= ~static_cast<tcflag_t>(CSIZE | PARENB | CRTSCTS);
    state.c_cflag |= CS8 | CREAD | CLOCAL;
    // One byte satisfies a read, so an empty non-blocking read reports EAGAIN and 0 means hang-up.
    state.c_cc[VMIN] = 1;
    state.c_cc[VTIME] = 0;
    if (SetState(fd, state)) return true;
    ReleaseLine(fd);
    return false;
}

// The exclusive flag belongs to the terminal, not to the descriptor: it outlives a close
// while anything else (a pty's master) holds the terminal.
bool ReleaseLine(int fd) { return ioctl(fd, TIOCNXCL) == 0; }

std::optional<ComLineFormat> ReadLineFormat(int fd) {
    termios2 state{};
    if (!GetState(fd, state)) return std::nullopt;
    return DecodeLineFlags(state.c_cflag, state.c_ospeed);
}

LineResult WriteLineFormat(int fd, const ComLineFormat& format) {
    termios2 state{};
    if (!GetState(fd, state)) return LineResult::ReadFailed;
    state.c_cflag = EncodeLineFlags(state.c_cflag, format);
    state.c_ispeed = format.baudRate;
    state.c_ospeed = format.baudRate;
    FlushLine(fd);
    if (!SetState(fd, state)) return LineResult::WriteFailed;
    // Drivers drop what they cannot do (a pty keeps 8 bits without parity) and still succeed.
    const std::optional<ComLineFormat> taken = ReadLineFormat(fd);
    if (!taken) return LineResult::ReadFailed;
    return *taken == format ? LineResult::Ok : LineResult::NotTaken;
}

bool FlushLine(int fd) { return ioctl(fd, TCFLSH, TCIOFLUSH) == 0; }

bool SetModemLine(int fd, ModemLine line, bool on) {
    const int bits = line == ModemLine::Dtr ? TIOCM_DTR : TIOCM_RTS;
    return ioctl(fd, on ? TIOCMBIS : TIOCMBIC, &bits) == 0;
}

std::optional<int> PendingInput(int fd) {
    int count = 0;
    if (ioctl(fd, FIONREAD, &count) != 0) return std::nullopt;
    return count;
}

std::optional<std::uint64_t> KernelDroppedBytes(int fd) {
    serial_icounter_struct counts{};
    if (ioctl(fd, TIOCGICOUNT, &counts) != 0) return std::nullopt;
    return static_cast<std::uint64_t>(counts.overrun) + static_cast<std::uint64_t>(counts.buf_overrun);
}
