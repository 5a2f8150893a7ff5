/*
 * Numbers the key events as single bytes. Function keys take pairs from 1, the hold code one above
 * the plain one (F3 is 5, its hold 6), and each knob takes four codes from 21.
 */
#pragma once

#include <cstdint>

// The key codes shared by every screen program; 0 means no key.
constexpr std::uint8_t KEY_F1 = 1;
constexpr std::uint8_t KEY_F1_HOLD = 2;
constexpr std::uint8_t KEY_F2 = 3;
constexpr std::uint8_t KEY_F2_HOLD = 4;
constexpr std::uint8_t KEY_F3 = 5;
constexpr std::uint8_t KEY_F3_HOLD = 6;
constexpr std::uint8_t KEY_F4 = 7;
constexpr std::uint8_t KEY_F4_HOLD = 8;
constexpr std::uint8_t KEY_F5 = 9;
constexpr std::uint8_t KEY_F5_HOLD = 10;
constexpr std::uint8_t KEY_F6 = 11;
constexpr std::uint8_t KEY_F6_HOLD = 12;
constexpr std::uint8_t KEY_F7 = 13;
constexpr std::uint8_t KEY_F7_HOLD = 14;
// 15 to 20 name no key here, and knob 2's codes are knob 1's plus 4.
constexpr std::uint8_t KEY_KNOB1_RIGHT = 21;
constexpr std::uint8_t KEY_KNOB1_LEFT = 22;
constexpr std::uint8_t KEY_KNOB1_PUSH = 23;
constexpr std::uint8_t KEY_KNOB1_HOLD = 24;
constexpr std::uint8_t KEY_KNOB2_RIGHT = 25;
constexpr std::uint8_t KEY_KNOB2_LEFT = 26;
constexpr std::uint8_t KEY_KNOB2_PUSH = 27;
constexpr std::uint8_t KEY_KNOB2_HOLD = 28;
constexpr std::uint8_t KEY_BACK = 29;  // only the instrument's key report sends it
