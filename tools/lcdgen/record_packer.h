#pragma once

#include <cstdint>
#include <string>
#include <vector>

// The largest stream a record's u16 packed length can count.
constexpr std::size_t kMaxPackedLength = 65535;

// An IMAGE_RECORD: u16 LE width, height and packed length, then the LZO1X-1 stream of the
// pixel bytes. Throws LcdgenError naming the record when the stream passes kMaxPackedLength.
std::vector<std::uint8_t> PackImageRecord(const std::string& name, int width, int height,
                                          const std::vector<std::uint8_t>& pixelBytes);

// A MONO_BITMAP: u16 LE width and height, then the rows.
std::vector<std::uint8_t> MonoBitmap(int width, int height, const std::vector<std::uint8_t>& rows);
