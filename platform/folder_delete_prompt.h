#pragma once

#include <string>

// Deletes the folder with everything in it, never following a symbolic link; on failure
// shows "删除目录失败！" titled "警告信息" and returns 0, else 1.
int DeleteFolderRecursive(const std::string& path);
