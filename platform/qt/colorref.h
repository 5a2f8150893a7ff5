#pragma once

#include <QColor>

#include "platform/canvas.h"

namespace platform {

// A COLORREF (0x00BBGGRR) as Qt's colour.
QColor ColorFromColorref(COLORREF colour);

}  // namespace platform
