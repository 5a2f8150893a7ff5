#pragma once

#include <cstdint>

#include "platform/shared_value.h"

// The User Setup's frame and its item rows, six to a page.
namespace station826 {

constexpr std::uint32_t kLastSetupItem = 14;
constexpr std::uint32_t kItemsPerPage = 6;
// The hibernation delay's range ends at an hour; its row shows and keeps every value up to it.
constexpr std::uint16_t kLongestHibernateDelay = 3600;

enum class ItemMode { kPlain, kHighlighted, kSelected };  // selected: highlighted with its help line

void Station826DrawSetupFrame();
// Items past the last are not drawn. Drawing a value brings it back into what the row shows.
void Station826DrawSetupItem(std::uint32_t item, ItemMode mode);
// The page of g_SetupItem, that item selected.
void DrawSetupPage();
// Draws again the rows of the page whose value changed since they were drawn.
void Station826FollowSetupValues();

}  // namespace station826

// The selected item; kept between runs of the User Setup.
extern platform::SharedValue<std::uint32_t> g_SetupItem;
