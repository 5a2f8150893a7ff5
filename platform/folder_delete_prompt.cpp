/*
 * Wraps the folder deletion so that a failure also raises a warning box.
 */
#include "platform/folder_delete_prompt.h"

#include "base/folder_removal.h"
#include "platform/prompts.h"

int DeleteFolderRecursive(const std::string& path) {
    if (DeleteFolderOnly(path)) return 1;
    platform::prompts().messageBox("删除目录失败！", platform::MessageKind::Warning);
    return 0;
}
