/*
 * Ties each message type, 0 to 3, to its generated icon.
 */
#include "screens/common/toast_assets.h"

#include "gfx/generated_assets.h"

const std::uint8_t* const g_ToastIcons[4] = {g_ToastIconDone48, g_ToastIconInfo48, g_ToastIconWarning48,
                                             g_ToastIconProhibited48};
