/*
 * Adds the fixed GBK cell size to the shared text-setting call.
 */
#include "screens/6240/palette.h"

#include "screens/common/text_use.h"

namespace supply6240 {

void UseText(std::uint8_t asciiFont, COLORREF fore, COLORREF back) { ::UseText(asciiFont, kGbkSize, fore, back); }

}  // namespace supply6240
