#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <vector>

#include "link/coprocessor_frames.h"

class KestrinBox;

struct IapReply {
    std::uint8_t status = 0;
    std::vector<std::uint8_t> data;
};

// Builds a request into out (at least count + 3 bytes); returns count + 3, or 0 when out is
// too small or the payload too long for the length byte.
std::size_t PackIapFrame(std::span<std::uint8_t> out, std::uint8_t command, std::span<const std::uint8_t> payload);

// The reply's length, with status and data delivered; -1 for a length of 0, a length past
// the bytes read, or a checksum mismatch.
int CheckIapFrame(std::span<const std::uint8_t> reply, IapReply& out);

// How one frame ended.
enum class IapStep { Ok, WriteFailed, ReadFailed, BadReply };

// One frame: write the request, wait, read replyBytes (none when 0), check it. BadReply also
// for a non-zero status or fewer than dataNeeded data bytes. The whole frame holds the
// co-processor guard, so that no other frame's reply is read in between.
IapStep IapExchange(KestrinBox& box, std::uint8_t address, std::uint8_t command, std::span<const std::uint8_t> payload,
                    std::uint32_t waitMs, std::uint32_t replyBytes, std::size_t dataNeeded, IapReply& reply);

// Asked before each step of a frame and between the slices of its wait: true ends the frame
// there, so that a closing window does not sit out a wait or a read it no longer needs.
using IapStopCheck = std::function<bool()>;
// IapExchange that a stop ends early (nothing then); the wait is slept in short slices.
std::optional<IapStep> IapExchange(KestrinBox& box, std::uint8_t address, std::uint8_t command,
                                   std::span<const std::uint8_t> payload, std::uint32_t waitMs, std::uint32_t replyBytes,
                                   std::size_t dataNeeded, IapReply& reply, const IapStopCheck& stopped);
// The same, skipped (nothing) while another frame holds the guard, or ended by a stop.
std::optional<IapStep> TryIapExchange(KestrinBox& box, std::uint8_t address, std::uint8_t command,
                                      std::span<const std::uint8_t> payload, std::uint32_t waitMs,
                                      std::uint32_t replyBytes, std::size_t dataNeeded, IapReply& reply,
                                      const IapStopCheck& stopped = {});
