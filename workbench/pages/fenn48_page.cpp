#include "screens/fenn48/fenn48_program.h"
#include "workbench/pages/page_keys.h"
#include "workbench/pages/page_rows.h"

// No keys: the station's program gets no key codes from its page. The black fill lies inside
// its frame, where the present puts the panel.
const DevicePage& Fenn48PageRow() {
    static const DevicePage row{.index = 1,
                                .name = "fenn48",
                                .className = "CDialogFenn48",
                                .dialogId = 154,
                                .caption = "Kalder",
                                .program = Fenn48Program,
                                .templateSize = page_keys::kPageTemplate,
                                .panelX = 40,
                                .panelY = 40,
                                .whiteBackground = true,
                                .paint = {{20, 10, 874, 490}, 0x000000, PixelRect{18, 8, 876, 492}, PixelRect{14, 4, 880, 496}, 0}};
    return row;
}
