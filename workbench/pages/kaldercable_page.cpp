#include "screens/kaldercable/kaldercable_program.h"
#include "workbench/pages/kaldercable_controls.h"
#include "workbench/pages/page_keys.h"
#include "workbench/pages/page_rows.h"

using namespace page_keys;

namespace {

// The keys push nothing: Fun1 answers with a message, Fun2 and Fun3 are inert.
constexpr PageKey Fun(int id, const char* label, int x) {
    return {id, label, 0, 0, {x, 225, 43, 39}, kSmallKeyImage, 72, 73, true};
}

constexpr PageKey kKeys[] = {Fun(kCableFun1, "Fun1", 24), Fun(1056, "Fun2", 73), Fun(1057, "Fun3", 122)};

}  // namespace

// The device's picture behind the panel; shares the switch with the hot-air page.
const DevicePage& KalderCablePageRow() {
    static const DevicePage row{.index = 2,
                                .name = "kaldercable",
                                .className = "CDialogKalderCable",
                                .dialogId = 155,
                                .caption = "KalderCable",
                                .program = KalderCableProgram,
                                .loop = PageLoop::kPaged,
                                .templateSize = kPageTemplate,
                                .panelX = 80,
                                .panelY = 80,
                                .canvasFill = 0xC8C8C8,
                                .whiteBackground = true,
                                .keys = kKeys,
                                .paint = {{40, 60, 290, 390}, 0x202020, std::nullopt, std::nullopt, kDevicePicture}};
    return row;
}
