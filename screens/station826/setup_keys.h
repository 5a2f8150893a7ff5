#pragma once

// What the User Setup's keys do to the selection and to the selected setting.
namespace station826 {

enum class Direction { kPrevious, kNext };
enum class Change { kDown, kUp };

void Station826UserSetupItem(Direction direction);
void Station826UserSetupChange(Change change);

}  // namespace station826
