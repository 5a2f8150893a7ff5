#include "link/com_port.h"

#include <gtest/gtest.h>

#include <array>
#include <chrono>
#include <cstdint>
#include <fcntl.h>
#include <fstream>
#include <functional>
#include <poll.h>
#include <stdlib.h>
#include <string>
#include <thread>
#include <unistd.h>
#include <vector>

#include "link/termios_line.h"
#include "tests/support/temp_dir.h"

namespace {

constexpr int kPatienceMs = 5000;

std::vector<std::uint8_t> AllByteValues() {
    std::vector<std::uint8_t> bytes(256);
    for (int i = 0; i < 256; ++i) bytes[static_cast<std::size_t>(i)] = static_cast<std::uint8_t>(i);
    return bytes;
}

bool WaitFor(const std::function<bool()>& done) {
    for (int i = 0; i < kPatienceMs && !done(); ++i) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    return done();
}

// A pseudo-terminal pair: the port opens the slave, the test plays the far end on the master.
// A second slave descriptor lets the test look at the line settings the port made.
class ComPortPty : public ::testing::Test {
protected:
    void SetUp() override {
        master_ = posix_openpt(O_RDWR | O_NOCTTY);
        ASSERT_GE(master_, 0);
        ASSERT_EQ(grantpt(master_), 0);
        ASSERT_EQ(unlockpt(master_), 0);
        std::array<char, 128> name{};
        ASSERT_EQ(ptsname_r(master_, name.data(), name.size()), 0);
        slavePath_ = name.data();
        observer_ = open(slavePath_.c_str(), O_RDWR | O_NOCTTY);
        ASSERT_GE(observer_, 0);
        ASSERT_TRUE(port_.Open(slavePath_));
    }

    void TearDown() override {
        port_.Stop();
        if (observer_ >= 0) close(observer_);
        CloseMaster();
    }

    void CloseMaster() {
        if (master_ >= 0) close(master_);
        master_ = -1;
    }

    void SendFromMaster(const std::vector<std::uint8_t>& bytes) {
        ASSERT_EQ(write(master_, bytes.data(), bytes.size()), static_cast<ssize_t>(bytes.size()));
    }

    std::vector<std::uint8_t> ReceiveOnMaster(std::size_t count) {
        std::vector<std::uint8_t> got;
        std::array<std::uint8_t, 512> chunk{};
        while (got.size() < count && MasterReadable(kPatienceMs)) {
            const ssize_t n = read(master_, chunk.data(), std::min(chunk.size(), count - got.size()));
            if (n <= 0) break;
            got.insert(got.end(), chunk.begin(), chunk.begin() + n);
        }
        return got;
    }

    bool MasterReadable(int timeoutMs) {
        pollfd request{master_, POLLIN, 0};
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
    EXPECT_EQ(port_.WriteHexText("0G"), 0);
    EXPECT_FALSE(MasterReadable(0));
}

TEST_F(ComPortPty, ReceiversDecodeAndCompare) {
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
    EXPECT_EQ(port_.Pending(), 0U);
    EXPECT_FALSE(port_.ExpectByte(0x00, 1));
}

TEST_F(ComPortPty, ReadTakesAtMostCountAndLeavesTheRest) {
    std::vector<std::uint8_t> sent(20);
    for (std::size_t i = 0; i < sent.size(); ++i) sent[i] = static_cast<std::uint8_t>(0xA0 + i);
    SendFromMaster(sent);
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
    port_.Purge();
    EXPECT_EQ(port_.Pending(), 0U);
}

TEST_F(ComPortPty, WriteReadByteSendsAndTakesTheReply) {
    SendFromMaster({0x99});
    ASSERT_TRUE(WaitPending(1));
    std::uint8_t reply = 0;
    ASSERT_TRUE(port_.WriteReadByte(0x42, reply, kPatienceMs));
    EXPECT_EQ(reply, 0x99);
    EXPECT_EQ(ReceiveOnMaster(1), std::vector<std::uint8_t>{0x42});
}

TEST_F(ComPortPty, SettingsReachTheLine) {
    ASSERT_EQ(port_.SetSettings(4), kComPortOk);
    auto format = ReadLineFormat(observer_);
    ASSERT_TRUE(format.has_value());
    EXPECT_EQ(format->baudRate, 115200U);
    EXPECT_EQ(port_.ApplySettings("19200,n,8,1"), kComPortOk);
    format = ReadLineFormat(observer_);
    ASSERT_TRUE(format.has_value());
    EXPECT_EQ(format->baudRate, 19200U);
    EXPECT_EQ(port_.ApplySettings("19200,n,8"), kComPortSetStateFailed);
    EXPECT_EQ(ReadLineFormat(observer_)->baudRate, 19200U);
}

TEST_F(ComPortPty, NonStandardRateGoesThroughTermios2) {
    if (port_.SetSettings(250000) != kComPortOk) GTEST_SKIP() << "the pty refused a rate of 250000";
    const auto format = ReadLineFormat(observer_);
    ASSERT_TRUE(format.has_value());
    if (format->baudRate != 250000U) GTEST_SKIP() << "the pty kept a rate of " << format->baudRate;
    EXPECT_EQ(format->baudRate, 250000U);
    ASSERT_TRUE(port_.SetParams(812500, 8, ComParity::None, ComStopBits::One));
    EXPECT_EQ(ReadLineFormat(observer_)->baudRate, 812500U);
}

TEST_F(ComPortPty, StopEndsTheReaderAndFreesTheLine) {
    port_.Stop();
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
    EXPECT_TRUE(port_.IsOpen());
}

TEST(ComPortClosed, OperationsRefuseWithoutAPort) {
    CComPort port;
    std::array<std::uint8_t, 4> buffer{};
    std::uint8_t byte = 0;
    EXPECT_FALSE(port.IsOpen());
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
    std::ofstream(file) << "not a line";
    CComPort port({dir.path(), dir.path()});
    EXPECT_FALSE(port.Open(file.string()));
    EXPECT_FALSE(port.Open((dir.path() / "absent").string()));
    EXPECT_FALSE(port.Open("COM1"));
    EXPECT_FALSE(port.IsOpen());
}

}  // namespace
