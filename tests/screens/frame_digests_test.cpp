// Pins the pixels of every screen of each screen program, and of its menu, drawn as their
// screenshots are, so a panel that moves two pixels fails here and not only in the eye.
#include <gtest/gtest.h>

#include "screens/6240/supply6240_program.h"
#include "screens/bqn5214/bqn5214_program.h"
#include "screens/brann/brann_program.h"
#include "screens/drell/drell_program.h"
#include "screens/ossel/ossel_program.h"
#include "screens/station826/station826_program.h"
#include "tests/support/frame_digests.h"
#include "tests/support/temp_dir.h"
#include "tools/screenshots/bqn5214_showcase.h"
#include "tools/screenshots/brann_showcase.h"
#include "tools/screenshots/drell_showcase.h"
#include "tools/screenshots/fenn48_showcase.h"
#include "tools/screenshots/hotair617_showcase.h"
#include "tools/screenshots/kaldercable_showcase.h"
#include "tools/screenshots/ossel_showcase.h"
#include "tools/screenshots/station826_showcase.h"
#include "tools/screenshots/supply6240_showcase.h"

namespace {

using testing_support::PinnedFrames;
using testing_support::PinnedProgram;

// Screen, first frame, later frame.
constexpr PinnedFrames kSupply6240[] = {
    {"meter", 0x1919170C266F4929ull, 0xE93C604098EF746Full},
    {"digits", 0x6D8CF1753865A60Dull, 0xE10E17C4C1AE174Cull},
    {"wave", 0xE84C6FFB045E3FDAull, 0x3203CA8B7567989Cull},
    {"wattmeter", 0xB209D86A814D69B6ull, 0x3AAC00169B9783EEull},
    {"charger", 0x887466F365C38667ull, 0xD0F02745A152D77Bull},
    {"config", 0xEC7720078EC88CD3ull, 0x34099CD60F0B3679ull},
    {"menu", 0x4932E008FF71C9A7ull, 0x4932E008FF71C9A7ull},
};

// Equal digests in a row say that the later frame must match the first, pixel for pixel. The 6240
// menu is pinned that way, while the menu here has two values, so it has to change between the two
// frames. A row can thus fail because something moved that should stand still, or because
// something stood still that should move.
constexpr PinnedFrames kBQN5214[] = {
    {"needle", 0xEF59280514BBEDF5ull, 0x67AA3A88A1D25971ull},
    {"digits", 0x9D3FBB53DC01D53Dull, 0x68FE470DBF7ACA31ull},
    {"wave", 0x44ACDAD01F19576Dull, 0x539B7265AF1431FDull},
    {"wattmeter", 0xCC5E02ECB7F4ECF5ull, 0xC4B558D9CBE00ED5ull},
    {"qc", 0xA3C3EE522653E241ull, 0xA448291266BF7C3Dull},
    {"pd", 0x40E4E3D12D167779ull, 0x36E9D5FEFA144281ull},
    {"config", 0x4C7BF063920B1BBDull, 0xF41613F002F7DB49ull},
    {"menu", 0xF7C1FCF570DF3ED9ull, 0x4834E45630843E85ull},
};

// The battery row has equal digests although kPrograms gives this program an advance function, so
// new readings must leave that screen as it was. The other rows pin a change between the frames.
constexpr PinnedFrames kOssel[] = {
    {"complex", 0xA4C8708D1D84C6DDull, 0x9C2DCF899E115D49ull},
    {"digits", 0x8C5E4782EDA96441ull, 0xDE7EEF40E9B9003Dull},
    {"wattmeter", 0xD89D619484E58CE1ull, 0xDF550721574435EDull},
    {"shorter", 0xC0EBA679B7B694DDull, 0x45B69CAD1EDA8A41ull},
    {"welder", 0x0B13464495E7C9C9ull, 0x493CB8E43AE17E61ull},
    {"wave", 0xE56ED97B7CD75C71ull, 0x57B968DCE41EE7E5ull},
    {"battery", 0xF6C6554E5C950911ull, 0xF6C6554E5C950911ull},
    {"qc", 0x8A534A9E8D0588ADull, 0xD0ABDAFF6C979D79ull},
    {"pd", 0xA8F33F59F7D7C509ull, 0xA98FE848CC78B119ull},
    {"config", 0x1C449C9B9646B155ull, 0x9D7EE63155458501ull},
    {"menu", 0x9FEF3DBE547A88FDull, 0xE6F63D1A976554ADull},
};

// A row's name counts only within its own table: "wave" and "config" also stand in the tables
// above, with other digests. The menu has to stay still here, as the 6240 one does.
constexpr PinnedFrames kDrell[] = {
    {"needlewave", 0xFE69F6653B6D8386ull, 0xF080B2226F7A2032ull},
    {"digital", 0x962F9BBC719477D5ull, 0xF2E3CB2D8211BB99ull},
    {"wave", 0xC0DF5BD2ADADBDDDull, 0x3EB572A0AE53939Cull},
    {"needlemeter", 0xE8F08A842FCD372Eull, 0x142E8E961903F856ull},
    {"multimeter", 0x2A0698302E12B63Dull, 0x516B92CBD989A25Eull},
    {"wattmeter", 0xE1A633509E24EDF2ull, 0x026EA1D8A109B2F7ull},
    {"charger", 0x0CCFE815C41A857Aull, 0xEA20396532DE9188ull},
    {"config", 0xA3FAE7B39BA02DE9ull, 0x9D7F580F4C0EA159ull},
    {"menu", 0xAEE6449F819ADE7Bull, 0xAEE6449F819ADE7Bull},
};

// Each row holds two different values, the menu included, so an intended change to a screen
// usually means new values in both columns.
constexpr PinnedFrames kBrann[] = {
    {"complex", 0x36B4631DF387DF42ull, 0xDABBFB659964AED2ull},
    {"digits", 0xD86D4D3E1C2EE162ull, 0xD301E8ED4A117922ull},
    {"power", 0xBF2157363101111Eull, 0xA201C19AE039402Eull},
    {"shorter", 0xE5350BCFEDBB2E1Aull, 0xB10982B3C5B15E4Eull},
    {"cables", 0x0BBDFFB45645531Aull, 0x4299A2632DA29C92ull},
    {"battery", 0x16E1DA29B4ABE342ull, 0xCEB8A68D95260DFEull},
    {"qc", 0x8FA667AC974DE9D6ull, 0x5487CCD4DA65C866ull},
    {"pd", 0xF5EAC66A8D104B6Aull, 0xD9D81BD9E93CAA22ull},
    {"welder", 0x59CCE48397A8EE1Aull, 0x7C5944A914A2CE16ull},
    {"config", 0x22480D987E9BD4AEull, 0x9C5E7BD79216C00Aull},
    {"menu", 0x57A5F7B725FFA482ull, 0xE6B98B6F7D8AB582ull},
};

// kPrograms gives this program no advance function, yet the two frames of "main" differ, so the
// change does not depend on one. The standby frame must not change at all.
constexpr PinnedFrames kFenn48[] = {
    {"main", 0xD67C978B756BA6DEull, 0x74226FB53DBFC29Aull},
    {"standby", 0xAE8BA41807E6FBD9ull, 0xAE8BA41807E6FBD9ull},
};

// Neither a reset nor an advance function goes with this table in kPrograms. Five rows still pin a
// change between the frames, while "power", "status" and "status-b" pin a still picture.
constexpr PinnedFrames kStation826[] = {
    {"setup", 0xE36740EE81071BBEull, 0x93C4938FDB5FAA7Aull},
    {"temp", 0x1D983F25C94C30B2ull, 0x6A29FC17FFCFAFD2ull},
    {"power", 0x209AF1CB126EEA8Eull, 0x209AF1CB126EEA8Eull},
    {"diag", 0x4E976BA07DAA1BAAull, 0xED1A2997B2723EAEull},
    {"status", 0x445A734102BA6EB6ull, 0x445A734102BA6EB6ull},
    {"status-b", 0xC76B5B8FD558C48Aull, 0xC76B5B8FD558C48Aull},
    {"dual", 0x038C93305825EC2Aull, 0x1A983458AE9AB29Aull},
    {"saver", 0xF0C65766D5B3A2DEull, 0x1EFEA5F67A98BF3Eull},
};

// The same names and digests stand in kPinned of tests/screens/hotair617/frame_digests_test.cpp.
// An intended change to a hot-air screen needs the new values in both tables, or one of the two
// tests fails.
constexpr PinnedFrames kHotAir617[] = {
    {"standard", 0x5F58CB3FC5CB890Dull, 0x04957689D3CCD5BDull},
    {"simple", 0x74F8B8A7000C0EF1ull, 0x4D846DEB148E1DC1ull},
    {"curve", 0x3CEA4EC7802CD355ull, 0x23F07D4B5083226Dull},
    {"cooldown", 0xE511B91559A9D365ull, 0x9C35589A25C70E39ull},
    {"factory", 0x0A2FC66D0CA83161ull, 0x5AA24DE5D64B35F9ull},
    {"setup", 0x7E01E5238E9DD605ull, 0x336A213DD66790F1ull},
    {"set", 0x71D46EBDD586323Dull, 0x71D46EBDD586323Dull},
};

// Only "standard" and "analog" change between their frames. As with the three tables before it,
// there is no menu row, and in kPrograms the programs without a menu row are also the ones with
// nullptr for the reset.
constexpr PinnedFrames kKalderCable[] = {
    {"standard", 0xD22F6FCA611F378Aull, 0xD98D5E186B25496Eull},
    {"simple", 0xC2C1C5A8AE7D06C6ull, 0xC2C1C5A8AE7D06C6ull},
    {"analog", 0x5968450143D07B96ull, 0x5FD2935EFC68B19Eull},
    {"setup", 0x40793F03801FB106ull, 0x40793F03801FB106ull},
};

// Program, what it keeps between visits (each frame is drawn from a first visit), its
// showcase's state and readings, its frames.
const PinnedProgram kPrograms[] = {
    {"6240", Supply6240MirrorProgram, ResetSupply6240ScreenState, ApplySupply6240ShowcaseState, AdvanceSupply6240Showcase, kSupply6240},
    {"bqn5214", BQN5214ShowcaseProgram, ResetBQN5214ScreenState, ApplyBQN5214ShowcaseState, AdvanceBQN5214Showcase, kBQN5214},
    {"ossel", OsselProgram, ResetOsselScreenState, ApplyOsselShowcaseState, AdvanceOsselShowcase, kOssel},
    {"drell", DrellProgram, ResetDrellScreenState, ApplyDrellShowcaseState, AdvanceDrellShowcase, kDrell},
    {"brann", BrannProgram, ResetBrannScreenState, ApplyBrannShowcaseState, AdvanceBrannShowcase, kBrann},
    {"fenn48", Fenn48ShowcaseProgram, nullptr, ApplyFenn48ShowcaseState, nullptr, kFenn48},
    {"station826", Station826Program, nullptr, ApplyStation826ShowcaseState, nullptr, kStation826},
    {"hotair617", HotAir617ShowcaseProgram, nullptr, ApplyHotAir617ShowcaseState, AdvanceHotAir617Showcase, kHotAir617},
    {"kaldercable", KalderCableShowcaseProgram, nullptr, ApplyKalderCableShowcaseState, nullptr, kKalderCable},
};

// Each program's frames, each drawn in a scratch folder: some screens write their dial tables
// ("Angle.txt" and more) into the current one.
class EveryScreenDrawsItsPinnedFrames : public ::testing::Test {
public:
    // Keeps a reference and no copy, so the program has to outlive the test. The elements of
    // kPrograms do, as they have static storage.
    explicit EveryScreenDrawsItsPinnedFrames(const PinnedProgram& program) : program_(program) {}

    // The class is registered by hand and not through TEST_F, which would otherwise supply this
    // body, so it has to override the pure virtual TestBody itself.
    void TestBody() override {
        // Declared before inScratch, which needs its path. Locals are destroyed in reverse order,
        // so inScratch ends first and the folder is still there at that moment. Swapping or
        // merging the two would lose that order.
        const testing_support::TempDir scratch;
        const testing_support::ScopedCurrentDir inScratch(scratch.path());
        // Has to run while both locals above are alive, since the screens write their tables
        // during the drawing.
        testing_support::ExpectPinnedFrames(program_);
    }

private:
    const PinnedProgram& program_;
};

// One test a program, named after it.
const bool kRegistered = [] {
    // Runs during static initialisation, so the tests are known before main starts them. kPrograms
    // stands above in the same source and is therefore initialised first. The lambda captures
    // program by reference, which is sound only because the loop variable is itself a reference to
    // an array element: with a copy as loop variable, the factory would later use a dead object.
    // Program names have to be unique, as each becomes a test name in one suite, for example
    // ScreenProgramFrameDigests.ossel.
    for (const PinnedProgram& program : kPrograms) {
        ::testing::RegisterTest("ScreenProgramFrameDigests", program.name, nullptr, nullptr, __FILE__, __LINE__,
                                [&program]() -> ::testing::Test* { return new EveryScreenDrawsItsPinnedFrames(program); });
    }
    // The lambda needs a value to return so that a constant can be initialised from it, and that
    // initialisation is what makes the loop run.
    return true;
}();

}  // namespace
