/*
 * Checks that a line format encoded into termios control flags decodes to the same format
 * whichever one was there before, over all 25 pairs.
 */
#include "link/internal/termios_line.h"

#include <gtest/gtest.h>

#include <termios.h>

namespace {

TEST(TermiosLine, EachFormatSurvivesEncodingOverAnyPreviousOne) {
    const ComLineFormat formats[] = {
        {9600, 8, ComParity::None, ComStopBits::One},      {1200, 5, ComParity::Odd, ComStopBits::OnePointFive},
        {250000, 7, ComParity::Even, ComStopBits::Two},    {110, 6, ComParity::Mark, ComStopBits::One},
        {812500, 8, ComParity::Space, ComStopBits::Two},
    };
    // These flags are not part of the line format, so encoding must leave them set.
    const std::uint32_t kept = CREAD | CLOCAL | HUPCL;
    for (const ComLineFormat& previous : formats) {
        const std::uint32_t before = EncodeLineFlags(kept, previous);
        for (const ComLineFormat& next : formats) {
            const std::uint32_t flags = EncodeLineFlags(before, next);
            // The flags carry only the framing; the baud rate is handed to the decoder separately.
            EXPECT_EQ(DecodeLineFlags(flags, next.baudRate), next)
                << previous.baudRate << " then " << next.baudRate;
            EXPECT_EQ(flags & kept, kept);
        }
    }
}

}  // namespace
