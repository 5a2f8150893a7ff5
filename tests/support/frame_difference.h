#pragma once

#include <functional>
#include <string>

#include "platform/canvas.h"

namespace testing_support {

// "" when the two frames match, else how many pixels differ, the first of them and the box
// round them all. Pixels for which `skip` holds (cells that move by design) are not compared.
std::string FrameDifference(const platform::Canvas& a, const platform::Canvas& b,
                            const std::function<bool(int x, int y)>& skip = {});

}  // namespace testing_support
