/*
 * Splits a COLORREF from its low byte up: 0x00FF8000 gives red 0, green 128, blue 255.
 */
#include "platform/qt/colorref.h"

namespace platform {

QColor ColorFromColorref(COLORREF colour) {
    return QColor(static_cast<int>(colour & 0xFF), static_cast<int>((colour >> 8) & 0xFF),
                  static_cast<int>((colour >> 16) & 0xFF));
}

}  // namespace platform
