#pragma once

#include <cstdint>

#include "screens/common/key_codes.h"

// The four-channel station's own key codes, from the station's keys; the workbench page
// pushes none of them. The CHB key's codes are those of KEY_F7 and its hold.
namespace fenn48 {

constexpr std::uint8_t kKeySelectChb = KEY_F7;
constexpr std::uint8_t kKeySelectChbHold = KEY_F7_HOLD;
constexpr std::uint8_t kKeySelectCha = 15;
constexpr std::uint8_t kKeySelectChaHold = 16;
constexpr std::uint8_t kKeySelectCh2 = 17;
constexpr std::uint8_t kKeySelectCh2Hold = 18;
constexpr std::uint8_t kKeySelectCh1 = 19;
constexpr std::uint8_t kKeySelectCh1Hold = 20;
constexpr std::uint8_t kKeyStandbyEnd = 31;
constexpr std::uint8_t kKeyLeave = 32;
constexpr std::uint8_t kKeyCh1Up = 40;
constexpr std::uint8_t kKeyCh1Down = 42;
constexpr std::uint8_t kKeyCh2Up = 44;
constexpr std::uint8_t kKeyCh2Down = 46;
constexpr std::uint8_t kKeyGunBMode = 56;
constexpr std::uint8_t kKeyGunBUp = 58;
constexpr std::uint8_t kKeyGunBDown = 60;

// What key 32 returns; the driver calls the screen again.
constexpr std::int32_t kLeaveResult = -3;

}  // namespace fenn48
