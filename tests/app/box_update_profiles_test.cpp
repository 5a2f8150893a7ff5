/*
 * Runs the whole box update on a simulated bench for the mirror, welcome and dialog profiles and
 * checks where they differ: texts, waits, poll gate, redraw, final progress and developer images.
 * Most tests walk a table, build a new UpdateBench for each row, change the box or inject a fault,
 * run the profile and then read what the bench recorded: prompts, bus trace, sleeps, window calls
 * and downloaded bytes. A fault has to be injected before run(), and the records are read after
 * it. The developer-image tests also switch to a temporary current folder, where their settings
 * are written.
 */
#include "update/tool_profiles.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/ini_settings.h"
#include "base/whole_file.h"
#include "tests/app/update_bench.h"
#include "tests/support/temp_dir.h"
#include "update/developer_image_names.h"

namespace {

using sim::Fault;
using update_testing::boxConfig;
using update_testing::LeftInBootLoader;
using update_testing::MaybeLeftInBootLoader;
using update_testing::padded;
using update_testing::UpdateBench;
using Boxes = std::vector<std::string>;

// One profile and what its update is expected to show. The texts are spelled out instead of read
// from the profile, so a changed text in the profile fails a test here.
struct ProfileCase {
    const char* name;
    const BoxUpdateProfile& profile;
    // One check while the box leaves. 500 checks run before the update gives up, so 20 ms means
    // 10,000 ms in all and 10 ms means 5,000 ms.
    std::uint32_t leaveStepMs;
    std::uint32_t settleMs;  // each pause of the poll gate
    bool pollGate;
    bool redraws;
    // True when the bar goes back to 0 at the end, after a failed download too; false when it
    // stays where it stopped.
    bool progressToZero;
    const char* infoUnreadable;
    const char* enterIapFailed;
    const char* neverLeft;
    const char* neverReturned;
};

const ProfileCase kProfiles[] = {
    {"mirror", kMirrorUpdateProfile, 20, 100, true, true, false, "Index box failed!",
     "Box going to iap failed!", "Box going to iap failed!!", "Box going to iap failed!"},
    {"welcome", kWelcomeUpdateProfile, 10, 0, false, false, true, "Update box failed cause handing!",
     "Update box failed when going iap!", "Update box failed when going iap1!",
     "Update box failed when going iap2!"},
    {"dialog", kDialogUpdateProfile, 20, 0, false, false, true, "Index box failed!", "Box going to iap failed!",
     "Box going to iap failed!!", "Box going to iap failed!"},
};

bool displayCacheIs(std::uint8_t value) {
    for (std::size_t i = 0; i < DisplayCache::kSize; ++i) {
        if (g_DisplayCache.byte(i) != value) return false;
    }
    return true;
}

TEST(BoxUpdateProfiles, EachRunsTheWholeUpdateWithItsOwnGateRedrawAndProgress) {
    for (const ProfileCase& c : kProfiles) {
        SCOPED_TRACE(c.name);
        UpdateBench b;
        ASSERT_EQ(b.run(c.profile), 0);
        EXPECT_TRUE(b.prompts.boxes().empty());
        EXPECT_EQ(b.usb.downloaded(), padded(b.roms.image(241), 16384));
        EXPECT_TRUE(b.sent("OUT sys 3"));
        // The poll is switched off once and on once, in that order; a profile without the gate
        // must not touch it.
        EXPECT_EQ(b.window.pollChanges, (c.pollGate ? std::vector<bool>{false, true} : std::vector<bool>{}));
        // The cache is a global and the mirror row, which runs first, leaves it full of 0xFF, so
        // the later rows hold only if it has been changed since.
        EXPECT_EQ(displayCacheIs(0xFF), c.redraws);
        const auto progress = b.window.progress.calls();
        ASSERT_FALSE(progress.empty());
        EXPECT_EQ(progress.front(), "range 0..26") << "16 blocks and 10";
        EXPECT_EQ(progress.back(), c.progressToZero ? "pos 0" : "pos 26");
    }
}

TEST(BoxUpdateProfiles, EachStageFailsWithItsProfilesTextAfterItsWaits) {
    struct Stage {
        const char* name;
        Fault fault;
        std::uint32_t sub;
        // A pointer to member picks the column, and c.*s.text reads it from the row: for the
        // welcome profile, neverLeft gives "Update box failed when going iap1!".
        const char* ProfileCase::*text;
        int result;
        int leaveSteps;
        int returnSteps;
    };
    const Stage stages[] = {
        {"information read", Fault::Err, sys_command::kInfo, &ProfileCase::infoUnreadable, -1, 0, 0},
        {"enter boot loader", Fault::Err, sys_command::kEnterIap, &ProfileCase::enterIapFailed, -2, 0, 0},
        {"never leaves", Fault::NeverLeave, 0, &ProfileCase::neverLeft, -2, 500, 0},
        {"never returns", Fault::NeverReturn, 0, &ProfileCase::neverReturned, -2, 0, 500},
    };
    for (const ProfileCase& c : kProfiles) {
        for (const Stage& s : stages) {
            SCOPED_TRACE(std::string(c.name) + ", " + s.name);
            UpdateBench b;
            b.usb.inject({s.fault, kTagSys, s.sub});
            const std::uint64_t before = b.sleeper.sleptMs();
            EXPECT_EQ(b.run(c.profile), s.result);
            // After a command that may have been taken, or a box that stayed away, the word
            // says what to do should it be left in its boot loader.
            const bool maybe = s.fault == Fault::NeverReturn || (s.fault == Fault::Err && s.sub == sys_command::kEnterIap);
            EXPECT_EQ(b.prompts.boxes(), (Boxes{maybe ? MaybeLeftInBootLoader(c.*s.text) : std::string(c.*s.text)}));
            EXPECT_FALSE(b.sent("OUT sys 2"));
            // The waits that ran out: 500 checks of the profile's step, or of 50 ms for the return.
            const std::uint64_t waited = static_cast<std::uint64_t>(s.leaveSteps) * c.leaveStepMs +
                                         static_cast<std::uint64_t>(s.returnSteps) * 50;
            const std::uint64_t slept = b.sleeper.sleptMs() - before;
            // For a box that never leaves under the mirror profile this is 100 + 500 * 20 = 10,100
            // ms, so 10,100 to 10,599 passes; never returning gives 100 + 500 * 50 = 25,100 ms.
            EXPECT_GE(slept, c.settleMs + waited);
            EXPECT_LT(slept, c.settleMs + waited + 500) << "no other wait of that length";
        }
    }
}

TEST(BoxUpdateProfiles, EveryProfileReportsAFailedDownload) {
    for (const ProfileCase& c : kProfiles) {
        SCOPED_TRACE(c.name);
        UpdateBench b;
        b.usb.inject({Fault::Err, 0, 0, true, 2});
        EXPECT_EQ(b.run(c.profile), -2);
        EXPECT_EQ(b.prompts.boxes(), (Boxes{LeftInBootLoader("Download firmware failed!")}));
        EXPECT_FALSE(b.sent("OUT sys 3")) << "a box whose image did not arrive is not reset";
        // The failure hits block 2 after blocks 0 and 1 went through: 10 for the stages before the
        // download plus 2 gives 12.
        EXPECT_EQ(b.window.progress.calls().back(), c.progressToZero ? "pos 0" : "pos 12");
    }
}

TEST(BoxUpdateProfiles, WithoutAnImageNoProfileTakesTheBoxIntoItsBootLoader) {
    for (const ProfileCase& c : kProfiles) {
        SCOPED_TRACE(c.name);
        UpdateBench b(boxConfig(sim::BusState::Application, 0x1234));
        EXPECT_EQ(b.run(c.profile), -1);
        EXPECT_EQ(b.prompts.boxes(), (Boxes{"Load source code failed!"}));
        // The image has to be found before the box is sent away; in the other order the box would
        // sit in its boot loader with nothing to download.
        EXPECT_FALSE(b.sent("OUT sys 0"));
    }
}

// Developer files in the folder, the box in its boot loader; Sperrin.ini in the current folder.
struct DeveloperCase {
    const char* name;
    const BoxUpdateProfile& profile;
    std::uint16_t deviceId;
    const char* fileName;
    bool takesTheFile;
};

TEST(BoxUpdateProfiles, EachPrefersTheDeveloperFilesOfItsOwnDevices) {
    const DeveloperCase cases[] = {
        {"mirror, 0x341F", kMirrorUpdateProfile, 0x341F, "mv6240_app.bin", true},
        {"mirror, 0xC035 has no file of its own", kMirrorUpdateProfile, 0xC035, "c035_app.bin", false},
        {"welcome, 0x341F", kWelcomeUpdateProfile, 0x341F, "mv6240_app.bin", true},
        {"welcome, 0x403B", kWelcomeUpdateProfile, 0x403B, "bqn5214d_app.bin", true},
        {"welcome, 0xC035 named in the settings", kWelcomeUpdateProfile, 0xC035, "c035_app.bin", true},
        {"welcome, 0x3415 named nowhere", kWelcomeUpdateProfile, 0x3415, "c035_app.bin", false},
        {"dialog, always the built-in image", kDialogUpdateProfile, 0x341F, "mv6240_app.bin", false},
    };
    for (const DeveloperCase& c : cases) {
        SCOPED_TRACE(c.name);
        testing_support::TempDir dir;
        testing_support::ScopedCurrentDir here(dir.path());
        // Set for each row, so the mirror's 0xC035 row shows that this profile does not go by the
        // setting even with the file in place.
        ASSERT_TRUE(SetIniString("Developer", "BoxImageC035", "c035_app.bin"));
        UpdateBench b(boxConfig(sim::BusState::BootLoader, c.deviceId, 256));
        b.window.folder = dir.path().string();
        std::vector<std::uint8_t> bytes(1000);
        // The pattern is 241 bytes long and does not fit evenly into 256, so neighbouring blocks
        // of 256 differ and a repeated or swapped one shows.
        for (std::size_t i = 0; i < bytes.size(); ++i) bytes[i] = static_cast<std::uint8_t>(i % 241);
        ASSERT_EQ(WriteWholeFile((dir.path() / c.fileName).string(), bytes), bytes.size());
        ASSERT_EQ(b.run(c.profile), 0);
        if (c.takesTheFile) {
            EXPECT_EQ(b.usb.downloaded(), padded(bytes, 1024));
        } else {
            EXPECT_NE(b.usb.downloaded(), padded(bytes, 1024));
            EXPECT_GT(b.usb.downloaded().size(), 1024u) << "a built-in image";
        }
    }
}

TEST(BoxUpdateProfiles, DeveloperNamesOfTheMirrorsDevicesAreFixedAndTheRestAreSettings) {
    testing_support::TempDir dir;
    testing_support::ScopedCurrentDir here(dir.path());
    // This device has a fixed name, so the setting must lose to it; 0xC592 has none and takes its
    // name from the setting. With neither, as for 0x342E, the name is empty.
    ASSERT_TRUE(SetIniString("Developer", "BoxImage341F", "other.bin"));
    ASSERT_TRUE(SetIniString("Developer", "BoxImageC592", "c592.bin"));
    EXPECT_EQ(DeveloperBoxImageName(0x403B), "bqn5214d_app.bin");
    EXPECT_EQ(DeveloperBoxImageName(0x341E), "lcd6240_app.bin");
    EXPECT_EQ(DeveloperBoxImageName(0x341F), "mv6240_app.bin");
    EXPECT_EQ(DeveloperBoxImageName(0xC592), "c592.bin");
    EXPECT_EQ(DeveloperBoxImageName(0x342E), "");
}

}  // namespace
