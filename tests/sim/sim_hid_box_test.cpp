#include <gtest/gtest.h>

#include <array>

#include "base/byte_order.h"
#include "link/hid_records.h"
#include "sim/sim_hid_box.h"

namespace {

std::array<std::uint8_t, 64> command(std::uint8_t code, std::uint32_t p1 = 0, std::uint32_t p2 = 0) {
    std::array<std::uint8_t, 64> r{};
    r[0] = hid_report::kReportId;
    r[1] = code;
    WriteU32Le(&r[4], p1);
    WriteU32Le(&r[8], p2);
    return r;
}

struct Channel {
    explicit Channel(sim::SimHidConfig config = {}) : box(clock, config), connection(box.open("sim:hid/0")) {}
    std::array<std::uint8_t, 64> send(std::uint8_t code, std::uint32_t p1 = 0, std::uint32_t p2 = 0) {
        const auto r = command(code, p1, p2);
        EXPECT_EQ(connection->write(r.data(), r.size(), 100), 64);
        std::array<std::uint8_t, 64> in{};
        EXPECT_EQ(connection->read(in.data(), in.size(), 100), 64);
        return in;
    }
    sim::SimClock clock;
    sim::SimHidBox box;
    std::unique_ptr<HidConnection> connection;
};

TEST(SimHidBox, TheBoxTypeEncodingDecodesToTheConfiguredType) {
    for (const std::uint32_t type : {0x72u, 0x102u, 0x113u, 0x401u, 0x405u, 0x436u, 0x450u, 0xC100u}) {
        SCOPED_TRACE(type);
        sim::SimHidConfig config;
        config.boxType = type;
        Channel channel(config);
        const auto in = channel.send(hid_command::kInfo);
        EXPECT_EQ(DecodeBoxType(ReadU16Le(&in[1]), in[3]), type);
    }
}

TEST(SimHidBox, TheInformationIsScrambledWithTheKey) {
    Channel channel;
    const auto in = channel.send(hid_command::kInfo);
    const auto plain = channel.box.plainInfo();
    std::array<std::uint8_t, hid_info::kFirstBytes> back{};
    XorWithKey(back.data(), &in[1 + hid_info::kFirstFrom], back.size());
    EXPECT_TRUE(std::equal(back.begin(), back.end(), plain.begin()));
    EXPECT_NE(in[1 + hid_info::kFirstFrom], plain[0]);
}

TEST(SimHidBox, LoadcodeCollectsThePageAndProgramStoresIt) {
    sim::SimHidConfig config;
    config.mode = box_mode::kBootLoader;
    Channel channel(config);
    channel.send(hid_command::kLoadcode, 0x08000000, 64);
    std::array<std::uint8_t, 64> data{};
    data[0] = hid_report::kReportId;
    for (int chunk = 0; chunk < 2; ++chunk) {
        std::fill(data.begin() + 1, data.end(), static_cast<std::uint8_t>(chunk + 1));
        ASSERT_EQ(channel.connection->write(data.data(), data.size(), 100), 64);
    }
    std::array<std::uint8_t, 64> in{};
    ASSERT_EQ(channel.connection->read(in.data(), in.size(), 100), 64);
    EXPECT_EQ(ReadU32Le(&in[1 + hid_reply::kData]), 64u);
    channel.send(hid_command::kProgram, 0x08000000, 64);
    const auto flash = channel.box.flash();
    ASSERT_EQ(flash.count(0x08000000), 1u);
    EXPECT_EQ(flash.at(0x08000000)[0], 1);
    EXPECT_EQ(flash.at(0x08000000)[63], 2);
}

TEST(SimHidBox, RestartLeavesThenReturnsInBootMode) {
    Channel channel;
    const auto r = command(hid_command::kGoIap);
    ASSERT_EQ(channel.connection->write(r.data(), r.size(), 100), 64);
    channel.clock.advance(20);
    channel.box.poll();
    std::array<std::uint8_t, 64> in{};
    EXPECT_LT(channel.connection->read(in.data(), in.size(), 10), 0) << "the old connection is dead";
    EXPECT_TRUE(channel.box.enumerate().empty());
    channel.clock.advance(200);
    channel.box.poll();
    EXPECT_EQ(channel.box.enumerate().size(), 1u);
    EXPECT_EQ(channel.box.mode(), box_mode::kBootLoader);
    EXPECT_EQ(channel.box.takeEvents().size(), 2u);
}

TEST(SimHidBox, FaultsAreOneShotPerCommandOccurrence) {
    Channel channel;
    channel.box.inject({sim::HidFault::BadReply, hid_command::kUnlock, 1});
    EXPECT_EQ(channel.send(hid_command::kUnlock)[1 + hid_reply::kFlag], 0);
    EXPECT_EQ(channel.send(hid_command::kUnlock)[1 + hid_reply::kFlag], 1);
    EXPECT_EQ(channel.send(hid_command::kUnlock)[1 + hid_reply::kFlag], 0);
}

}  // namespace
