/*
 * Paints the 16 x 16 speaker first and then, while g_BeepOn is 0, the wide cross one row lower, so
 * the cross lies on top of the icon.
 */
#include "screens/station826/sound_mark.h"

#include "gfx/alpha_565.h"
#include "gfx/generated_assets.h"
#include "lcd/shared_settings.h"
#include "screens/common/crossed_speaker.h"
#include "screens/station826/palette.h"

namespace station826 {

void DrawSoundMark(std::uint16_t x, std::uint16_t y, std::uint16_t ink, std::uint16_t ground, std::uint16_t cross) {
    GfxAlphaIconCut565(x, y, g_Station826Speaker, ink, ground, kAsStored);
    if (g_BeepOn == 0) DrawSpeakerCross565(x, static_cast<std::uint16_t>(y + 1), SpeakerCross::kWide, cross);
}

}  // namespace station826
