/*
 * Both functions pick the unit from the size of the value, so StandSleepText fills three
 * characters and LongSecondsText five over the whole 16-bit range.
 */
#include "screens/station826/readout_texts.h"

#include <cstdio>

namespace station826 {

ReadoutText StandSleepText(std::uint16_t value) {
    const unsigned seconds = value;
    ReadoutText text{};
    if (seconds < 100) {
        std::snprintf(text.data(), text.size(), "%2uS", seconds);
    } else if (seconds < 1000) {
        // Three digits fill the field, so the S is left out here.
        std::snprintf(text.data(), text.size(), "%3u", seconds);
    } else if (seconds < 6000) {
        std::snprintf(text.data(), text.size(), "%2uM", seconds / 60);
    } else {
        // Division drops the rest: 7199 s reads " 1H", and 65535 s reads "18H".
        std::snprintf(text.data(), text.size(), "%2uH", seconds / 3600);
    }
    return text;
}

ReadoutText LongSecondsText(std::uint16_t value) {
    const unsigned seconds = value;
    ReadoutText text{};
    if (seconds < 10000) {
        std::snprintf(text.data(), text.size(), "%4uS", seconds);
    } else {
        std::snprintf(text.data(), text.size(), "%4uM", seconds / 60);
    }
    return text;
}

}  // namespace station826
