#pragma once

// Control ids of the cable page that its own code looks at.
constexpr int kCableFun1 = 1055;
constexpr int kCableIic = 1101;
constexpr int kCableEditIds[] = {1098, 1100, 1099};
