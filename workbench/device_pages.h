#pragma once

#include <cstdint>
#include <optional>
#include <span>

#include "platform/canvas.h"
#include "screens/common/screen_driver.h"
#include "workbench/dialog_units.h"

// One on-screen key of a device page: what its click and its hold push, where it sits and
// the picture it shows.
struct PageKey {
    int controlId = 0;
    const char* label = "";
    std::uint8_t clickCode = 0;
    std::uint8_t holdCode = 0;  // 0: the key has no hold
    DialogRect place{};
    int imageId = 0;  // a PNG resource; 0 none
    int imageWidth = 0;
    int imageHeight = 0;  // 0: the picture's own height
    bool handCursor = false;
};

// What a press held past the repeat period pushes.
enum class KeyRepeat {
    kNone,       // nothing: the release's click only
    kRepeating,  // the hold code every period while the button stays down
    kOnce,       // the hold code once per press
};

// How the screen thread runs the program.
enum class PageLoop {
    kTable,  // RunScreenProgram: the table and the menu on SCREEN_RET_MENU
    kPaged,  // RunPagedScreenProgram: a screen, the pause check, the setup, the pause check
    kMenuFirst,  // RunMenuFirstScreenProgram: the menu before every screen
};

// What the page paints under the panel picture (COLORREF values).
struct PagePaint {
    PixelRect fill{};  // empty: no fill
    platform::COLORREF fillColour = 0;
    std::optional<PixelRect> sunkenFrame{};  // a 3-D rectangle, 0x808080 top-left, 0x404040
    std::optional<PixelRect> bumpEdge{};   // raised outer, sunken inner, on all four sides
    int pictureId = 0;                     // a PNG drawn at (0,0) at its own size first; 0 none
};

// One row of the page table: everything a device page differs in.
struct DevicePage {
    int index = 0;               // place in the workbench's page list
    const char* name = "";       // the class name after CDialog, lower case
    const char* className = "";  // CDialog...
    std::uint32_t dialogId = 0;
    const char* caption = "";
    const ScreenProgram& (*program)() = nullptr;
    PageLoop loop = PageLoop::kTable;
    DialogRect templateSize{};                // the page's client area
    int panelX = 0;                           // the port's panel rectangle in client coordinates
    int panelY = 0;
    platform::COLORREF canvasFill = 0xFFFFFF;  // 0xC8C8C8 is the transparent presents' key colour
    bool whiteBackground = false;              // else the dialog colour
    int presentOffsetX = 0;                    // moves the present's place on this page
    int presentOffsetY = 0;
    std::span<const PageKey> keys{};
    std::span<const DialogRect> frames{};  // group frames without a title
    KeyRepeat repeat = KeyRepeat::kNone;
    std::uint32_t repeatMs = 0;
    PagePaint paint{};
};

// The device pages whose programs exist, by page index.
std::span<const DevicePage> DevicePages();

// The row of page `index`, or null when that page has none (an empty page).
const DevicePage* DevicePageAt(int index);

// The key of `page` with `controlId`, or null.
const PageKey* PageKeyById(const DevicePage& page, int controlId);

// The turn key of the knob `over` belongs to: its right turn for `up`, else its left one;
// null when `over` is no knob's.
const PageKey* KnobTurnKey(const DevicePage& page, const PageKey& over, bool up);
