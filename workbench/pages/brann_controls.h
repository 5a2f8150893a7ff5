#pragma once

// Control ids of the Brann page that its own code looks at.
constexpr int kBrannF1 = 1118;
constexpr int kBrannF4 = 1121;
constexpr int kBrannLedIds[] = {1130, 1131, 1132, 1083};  // one per output channel
