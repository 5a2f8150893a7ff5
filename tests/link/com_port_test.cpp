/*
 * Runs CComPort against a pseudo-terminal, so no serial hardware is needed. Bytes written to the
 * master travel through the kernel and the port's reader into its ring, where Pending and the
 * receive calls find them; bytes the port sends come out at the master. Because arrival is
 * asynchronous, the cases wait for a pending count before they make calls that do not wait. Line
 * settings are read back through a second slave descriptor and not taken from the port's own word.
 * The last cases need no fixture: exclusive opening, a closed port and paths that are no terminal.
 */
#include "link/com_port.h"

#include <gtest/gtest.h>

#include <array>
#include <cerrno>
#include <chrono>
#include <cstring>
#include <cstdint>
#include <fcntl.h>
#include <fstream>
#include <functional>
#include <poll.h>
#include <stdlib.h>
#include <string>
#include <termios.h>
#include <thread>
#include <unistd.h>
#include <vector>

#include "link/internal/termios_line.h"
#include "tests/support/forked_case.h"
#include "tests/support/temp_dir.h"

namespace {

// A ceiling, not a delay: the waits end as soon as their condition holds, so the full five seconds
// pass only when something has gone wrong.
constexpr int kPatienceMs = 5000;

std::vector<std::uint8_t> AllByteValues() {
    std::vector<std::uint8_t> bytes(256);
    for (int i = 0; i < 256; ++i) bytes[static_cast<std::size_t>(i)] = static_cast<std::uint8_t>(i);
    return bytes;
}

// Asks once more after the loop, so a condition that comes true during the last sleep still
// counts.
bool WaitFor(const std::function<bool()>& done) {
    for (int i = 0; i < kPatienceMs && !done(); ++i) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    return done();
}

// A new pseudo-terminal's master descriptor and the path of its slave; -1 on failure.
int OpenPtyMaster(std::string& slavePath) {
    // O_NOCTTY keeps the terminal from becoming the controlling terminal of the test process,
    // where a hang-up could signal the tests themselves.
    const int master = posix_openpt(O_RDWR | O_NOCTTY);
    std::array<char, 128> name{};
    // The slave has to be granted and unlocked before it can be opened. The tests run left to
    // right, so a failed step stops the chain and a negative descriptor never reaches the later
    // calls.
    if (master < 0 || grantpt(master) != 0 || unlockpt(master) != 0 ||
        ptsname_r(master, name.data(), name.size()) != 0) {
        if (master >= 0) close(master);
        return -1;
    }
    slavePath = name.data();
    return master;
}

// Whether a program other than the port could open the line now.
bool OthersCanOpen(const std::string& path) {
    // O_NONBLOCK keeps the probe from waiting for a carrier, and the descriptor is closed at once
    // so that the probe does not hold the line itself.
    const int fd = open(path.c_str(), O_RDWR | O_NOCTTY | O_NONBLOCK);
    if (fd >= 0) close(fd);
    return fd >= 0;
}

// A pseudo-terminal pair: the port opens the slave, the test plays the far end on the master.
// A second slave descriptor lets the test look at the line settings the port made.
class ComPortPty : public ::testing::Test {
protected:
    void SetUp() override {
        master_ = OpenPtyMaster(slavePath_);
        ASSERT_GE(master_, 0);
        // The observer has to open the slave before the port does, because the port makes the line
        // exclusive and a normal user would then be turned away.
        observer_ = open(slavePath_.c_str(), O_RDWR | O_NOCTTY);
        ASSERT_GE(observer_, 0);
        ASSERT_TRUE(port_.Open(slavePath_));
    }

    // gtest calls this even when an ASSERT in SetUp failed, so either descriptor may still be -1.
    void TearDown() override {
        port_.Stop();
        if (observer_ >= 0) close(observer_);
        CloseMaster();
    }

    void CloseMaster() {
        if (master_ >= 0) close(master_);
        // Marks the master as gone, so TearDown does not close it again after a test that hung up.
        // By then the number could belong to another descriptor.
        master_ = -1;
    }

    void SendFromMaster(const std::vector<std::uint8_t>& bytes) {
        // One write has to take everything, which suits the short messages sent here. The large
        // burst below has its own loop.
        ASSERT_EQ(write(master_, bytes.data(), bytes.size()), static_cast<ssize_t>(bytes.size()));
    }

    std::vector<std::uint8_t> ReceiveOnMaster(std::size_t count) {
        std::vector<std::uint8_t> got;
        std::array<std::uint8_t, 512> chunk{};
        while (got.size() < count && MasterReadable(kPatienceMs)) {
            // The read is capped at what is still missing, so bytes of a later message stay in the
            // terminal. On a timeout or error the caller gets a short result, which its comparison
            // then reports.
            const ssize_t n = read(master_, chunk.data(), std::min(chunk.size(), count - got.size()));
            if (n <= 0) break;
            got.insert(got.end(), chunk.begin(), chunk.begin() + n);
        }
        return got;
    }

    bool MasterReadable(int timeoutMs) {
        pollfd request{master_, POLLIN, 0};
        // poll also returns 1 for a hang-up or an error alone, so the POLLIN bit has to be checked
        // as well.
        return poll(&request, 1, timeoutMs) == 1 && (request.revents & POLLIN) != 0;
    }

    bool WaitPending(std::uint32_t count) {
        return WaitFor([&] { return port_.Pending() >= count; });
    }

    CComPort port_;
    int master_ = -1;
    int observer_ = -1;
    std::string slavePath_;
};

TEST_F(ComPortPty, EveryByteValueCrossesBothWaysUnchanged) {
    // The full range includes values that a terminal in its usual mode would act on, such as 0x03,
    // 0x0D and 0x11, so one that is swallowed or translated shows up.
    const std::vector<std::uint8_t> bytes = AllByteValues();
    SendFromMaster(bytes);
    std::vector<std::uint8_t> got(bytes.size());
    ASSERT_EQ(port_.Read(got, kPatienceMs), 256);
    EXPECT_EQ(got, bytes);
    EXPECT_FALSE(MasterReadable(0)) << "the line echoed what it received";

    ASSERT_EQ(port_.Write(bytes), 256);
    EXPECT_EQ(ReceiveOnMaster(bytes.size()), bytes);
}

TEST_F(ComPortPty, SendersWriteTheirByteOrder) {
    struct Case {
        const char* name;
        std::function<int(CComPort&)> send;
        std::vector<std::uint8_t> bytes;
    };
    // 0x0A also tests the output side: with newline translation on, the master would see 0x0D
    // first.
    const Case cases[] = {
        {"SendByte", [](CComPort& p) { return p.SendByte(0x0A); }, {0x0A}},
        {"SendU16Be", [](CComPort& p) { return p.SendU16Be(0x1234); }, {0x12, 0x34}},
        {"SendU32Be", [](CComPort& p) { return p.SendU32Be(0x11223344); }, {0x11, 0x22, 0x33, 0x44}},
        {"SendU32Le", [](CComPort& p) { return p.SendU32Le(0x11223344); }, {0x44, 0x33, 0x22, 0x11}},
        {"WriteHexText", [](CComPort& p) { return p.WriteHexText("0a Bc\tDE"); }, {0x0A, 0xBC, 0xDE}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.send(port_), static_cast<int>(c.bytes.size())) << c.name;
        EXPECT_EQ(ReceiveOnMaster(c.bytes.size()), c.bytes) << c.name;
    }
    // One bad digit refuses the whole text, so nothing reaches the line, not even the valid 0.
    EXPECT_EQ(port_.WriteHexText("0G"), 0);
    EXPECT_FALSE(MasterReadable(0));
}

TEST_F(ComPortPty, ReceiversDecodeAndCompare) {
    // The calls below use up these 14 bytes in order: 2, 4, 1, 3, 1 and 3.
    SendFromMaster({0x12, 0x34, 0x56, 0x78, 0x9A, 0xBC, 0x5A, 0x01, 0x02, 0x03, 0x11, 0x01, 0x02, 0x04});
    std::uint16_t u16 = 0;
    std::uint32_t u32 = 0;
    ASSERT_TRUE(port_.ReceiveU16Be(u16, kPatienceMs));
    EXPECT_EQ(u16, 0x1234);
    ASSERT_TRUE(port_.ReceiveU32Be(u32, kPatienceMs));
    EXPECT_EQ(u32, 0x56789ABCU);
    EXPECT_TRUE(port_.ExpectByte(0x5A, kPatienceMs));
    const std::uint8_t expected[] = {0x01, 0x02, 0x03};
    EXPECT_TRUE(port_.ExpectBytes(expected, kPatienceMs));
    EXPECT_FALSE(port_.ExpectByte(0x22, kPatienceMs));  // 0x11 arrived
    EXPECT_FALSE(port_.ExpectBytes(expected, kPatienceMs));  // 01 02 04 arrived
    // Nothing is left, which shows that the two failed comparisons consumed their bytes as well.
    // The next call therefore runs into its timeout.
    EXPECT_EQ(port_.Pending(), 0U);
    EXPECT_FALSE(port_.ExpectByte(0x00, 1));
}

TEST_F(ComPortPty, ReadTakesAtMostCountAndLeavesTheRest) {
    std::vector<std::uint8_t> sent(20);
    for (std::size_t i = 0; i < sent.size(); ++i) sent[i] = static_cast<std::uint8_t>(0xA0 + i);
    SendFromMaster(sent);
    // The read that follows has a timeout of 0 and gets only what has already arrived, so all 20
    // bytes must be pending first.
    ASSERT_TRUE(WaitPending(20));
    std::vector<std::uint8_t> got(8);
    ASSERT_EQ(port_.Read(got, 0), 8);
    EXPECT_EQ(got, std::vector<std::uint8_t>(sent.begin(), sent.begin() + 8));
    EXPECT_EQ(port_.Pending(), 12U);
    std::uint8_t next = 0;
    ASSERT_TRUE(port_.ReadByte(next));
    EXPECT_EQ(next, sent[8]);

    port_.ClearBuffer();
    EXPECT_EQ(port_.Pending(), 0U);
    EXPECT_FALSE(port_.ReadByte(next));

    SendFromMaster({1, 2, 3});
    ASSERT_TRUE(WaitPending(3));
    // The three bytes are already pending on the port's side, so Purge has to drop those and not
    // just what the kernel holds.
    port_.Purge();
    EXPECT_EQ(port_.Pending(), 0U);
}

// A burst three times the ring's size while the consumer takes nothing until the ring is
// full: the rest waits in the kernel (a pty holds its writer back), and every byte arrives.
TEST_F(ComPortPty, ABurstIntoAStalledConsumerLosesNothing) {
    std::vector<std::uint8_t> burst(200 * 1024);
    for (std::size_t i = 0; i < burst.size(); ++i) burst[i] = static_cast<std::uint8_t>(i * 13 + i / 256);
    ASSERT_EQ(fcntl(master_, F_SETFL, O_NONBLOCK), 0);  // a stuck port must not hang the sender
    std::size_t sent = 0;
    std::thread sender([&] {
        while (sent < burst.size()) {
            pollfd request{master_, POLLOUT, 0};
            if (poll(&request, 1, kPatienceMs) != 1) return;
            const ssize_t n = write(master_, burst.data() + sent, std::min<std::size_t>(burst.size() - sent, 4096));
            // A writable report from poll does not promise that the write succeeds. On a
            // non-blocking descriptor EAGAIN just means trying again.
            if (n < 0 && errno == EAGAIN) continue;
            if (n <= 0) return;
            sent += static_cast<std::size_t>(n);
        }
    });
    // The result is kept and checked only after the join. An ASSERT here would leave the test with
    // the thread still joinable, and its destructor would end the whole program.
    const bool filled = WaitPending(ComPortRing::kSize);
    std::vector<std::uint8_t> got;
    std::vector<std::uint8_t> chunk(8192);
    while (got.size() < burst.size()) {
        const int n = port_.Read(chunk, kPatienceMs);
        if (n <= 0) break;
        got.insert(got.end(), chunk.begin(), chunk.begin() + n);
    }
    // The sender changes sent without a lock, so it may be read only after the join.
    sender.join();
    EXPECT_TRUE(filled) << "the ring never filled";
    EXPECT_EQ(sent, burst.size());
    ASSERT_EQ(got.size(), burst.size());
    EXPECT_TRUE(got == burst) << "bytes were lost or reordered";
    EXPECT_EQ(port_.Dropped(), 0U);
}

TEST_F(ComPortPty, WriteReadByteSendsAndTakesTheReply) {
    SendFromMaster({0x99});
    // The reply is pending before the call, so this passes only if WriteReadByte does not throw
    // away waiting bytes before it sends.
    ASSERT_TRUE(WaitPending(1));
    std::uint8_t reply = 0;
    ASSERT_TRUE(port_.WriteReadByte(0x42, reply, kPatienceMs));
    EXPECT_EQ(reply, 0x99);
    EXPECT_EQ(ReceiveOnMaster(1), std::vector<std::uint8_t>{0x42});
}

TEST_F(ComPortPty, SettingsReachTheLine) {
    ASSERT_EQ(port_.SetSettings(4), kComPortOk);
    // Line settings belong to the terminal and not to one descriptor, so the observer sees what
    // the port set.
    auto format = ReadLineFormat(observer_);
    ASSERT_TRUE(format.has_value());
    EXPECT_EQ(format->baudRate, 115200U);
    EXPECT_EQ(port_.ApplySettings("19200,n,8,1"), kComPortOk);
    format = ReadLineFormat(observer_);
    ASSERT_TRUE(format.has_value());
    EXPECT_EQ(format->baudRate, 19200U);
    // A text with a missing field gives the same status as a state the line did not take, and the
    // rate set before stays in force.
    EXPECT_EQ(port_.ApplySettings("19200,n,8"), kComPortSetStateFailed);
    EXPECT_EQ(ReadLineFormat(observer_)->baudRate, 19200U);
}

// The far end reads the line with the old calls, which know only the B constants.
TEST_F(ComPortPty, StandardRatesUseTheirConstant) {
    ASSERT_EQ(port_.SetSettings(4), kComPortOk);
    termios far{};
    ASSERT_EQ(tcgetattr(observer_, &far), 0);
    EXPECT_EQ(cfgetospeed(&far), static_cast<speed_t>(B115200));
}

// A pty keeps the rate and the stop bits but forces 8 data bits without parity, and takes
// the state without an error. Success must mean the line reads back as asked.
TEST_F(ComPortPty, FramingTheDriverDropsReportsFailure) {
    struct Case {
        const char* text;
        ComLineFormat asked;
    };
    const Case cases[] = {
        {"19200,e,7,1", {19200, 7, ComParity::Even, ComStopBits::One}},
        {"9600,o,8,1", {9600, 8, ComParity::Odd, ComStopBits::One}},
        {"4800,n,6,1", {4800, 6, ComParity::None, ComStopBits::One}},
        {"57600,n,8,2", {57600, 8, ComParity::None, ComStopBits::Two}},
        {"250000,n,8,1", {250000, 8, ComParity::None, ComStopBits::One}},
    };
    int dropped = 0;
    for (const Case& c : cases) {
        const int status = port_.ApplySettings(c.text);
        std::optional<ComLineFormat> line = ReadLineFormat(observer_);
        ASSERT_TRUE(line.has_value()) << c.text;
        // This compares two truth values, so it fails both when success is reported for a line
        // that differs and when failure is reported for a line that matches.
        EXPECT_EQ(status == kComPortOk, *line == c.asked) << c.text << " gave " << status;
        EXPECT_TRUE(status == kComPortOk || status == kComPortSetStateFailed) << c.text << " gave " << status;
        if (*line != c.asked) ++dropped;

        // SetParams gets the same format as numbers and has to keep the same promise with a bool
        // instead of a status.
        const bool set = port_.SetParams(c.asked.baudRate, c.asked.dataBits, c.asked.parity, c.asked.stopBits);
        line = ReadLineFormat(observer_);
        EXPECT_EQ(set, line == c.asked) << c.text;
    }
    if (dropped == 0) GTEST_SKIP() << "this pty ran every framing; the failure path went untested";
}

TEST_F(ComPortPty, NonStandardRateGoesThroughTermios2) {
    if (port_.SetSettings(250000) != kComPortOk) GTEST_SKIP() << "the pty refused a rate of 250000";
    const auto format = ReadLineFormat(observer_);
    ASSERT_TRUE(format.has_value());
    // The pty may accept the call and still keep another rate. That says nothing about the port,
    // so the case is skipped.
    if (format->baudRate != 250000U) GTEST_SKIP() << "the pty kept a rate of " << format->baudRate;
    EXPECT_EQ(format->baudRate, 250000U);
    ASSERT_TRUE(port_.SetParams(812500, 8, ComParity::None, ComStopBits::One));
    EXPECT_EQ(ReadLineFormat(observer_)->baudRate, 812500U);
}

TEST_F(ComPortPty, StopEndsTheReaderAndFreesTheLine) {
    SendFromMaster({1, 2, 3});
    // Without this wait Stop could run before anything arrived, and the pending count of 0 would
    // prove nothing.
    ASSERT_TRUE(WaitPending(3));
    port_.Stop();
    EXPECT_EQ(port_.Pending(), 0U) << "bytes of the closed line are still pending";
    EXPECT_FALSE(port_.IsOpen());
    EXPECT_TRUE(port_.IsStopped());

    ASSERT_TRUE(port_.Open(slavePath_));
    EXPECT_FALSE(port_.IsStopped());
    SendFromMaster({7});
    EXPECT_TRUE(port_.ExpectByte(7, kPatienceMs));
}

TEST_F(ComPortPty, HangUpEndsTheReader) {
    close(observer_);
    observer_ = -1;
    CloseMaster();
    EXPECT_TRUE(WaitFor([&] { return port_.IsStopped(); }));
    // A hang-up ends the reader but does not close the port, so IsOpen and IsStopped are both true
    // until the caller stops it.
    EXPECT_TRUE(port_.IsOpen());
}

// Root passes the kernel's exclusive-open check, so the case runs as a normal user. The
// master keeps the terminal alive, and with it the exclusive flag, across the port's close.
TEST(ComPortExclusive, AStoppedPortOpensAgainWhileTheMasterIsHeld) {
    // The case reports through its returned text, where empty means success, and the one gtest
    // check is made on that text outside.
    const std::string failure = testing_support::RunAsNormalUser([]() -> std::string {
        std::string slave;
        const int master = OpenPtyMaster(slave);
        if (master < 0) return "no pseudo-terminal";
        CComPort port;
        std::string result;
        if (!port.Open(slave)) {
            result = "first open failed";
        } else if (OthersCanOpen(slave)) {
            result = "the open port was not exclusive";
        } else {
            port.Stop();
            // errno is read straight after the failed open, before another call can change it.
            if (!port.Open(slave)) result = std::string("re-open failed: ") + std::strerror(errno);
            port.Stop();
            if (result.empty() && !OthersCanOpen(slave)) result = "others cannot open the stopped port";
        }
        close(master);
        return result;
    });
    EXPECT_EQ(failure, "");
}

TEST(ComPortClosed, OperationsRefuseWithoutAPort) {
    CComPort port;
    std::array<std::uint8_t, 4> buffer{};
    std::uint8_t byte = 0;
    EXPECT_FALSE(port.IsOpen());
    // The text is valid, so this status can only come from the missing port.
    EXPECT_EQ(port.ApplySettings("9600,n,8,1"), kComPortNotOpen);
    EXPECT_EQ(port.SetSettings(4), kComPortNotOpen);
    EXPECT_FALSE(port.SetParams(9600, 8, ComParity::None, ComStopBits::One));
    EXPECT_FALSE(port.SetTimeouts(10));
    EXPECT_FALSE(port.SetLine(1, true));
    EXPECT_FALSE(port.SetLine(2, false));
    EXPECT_EQ(port.Write(buffer), 0);
    EXPECT_EQ(port.SendU32Be(1), 0);
    EXPECT_EQ(port.ReadDirect(buffer), 0);
    EXPECT_EQ(port.Read(buffer, 1), 0);
    EXPECT_FALSE(port.ReadByte(byte));
    EXPECT_FALSE(port.WriteReadByte(1, byte, 1));
}

TEST(ComPortClosed, OpenRefusesWhatIsNoTerminal) {
    const testing_support::TempDir dir;
    const std::filesystem::path file = dir.path() / "plain";
    // The temporary stream closes at the end of this statement, so the file is complete before the
    // port tries it.
    std::ofstream(file) << "not a line";
    CComPort port({dir.path(), dir.path()});
    EXPECT_FALSE(port.Open(file.string()));
    EXPECT_FALSE(port.Open((dir.path() / "absent").string()));
    EXPECT_FALSE(port.Open("COM1"));
    EXPECT_FALSE(port.IsOpen());
}

}  // namespace
