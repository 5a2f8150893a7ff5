#pragma once

#include <cstdlib>
#include <filesystem>
#include <string>
#include <system_error>

// A folder of the harness's own under /tmp, made once from LLVMFuzzerInitialize and removed
// with all it holds when the harness exits. Aborts when it cannot be made.
inline std::filesystem::path MakeHarnessFolder(const char* harness) {
    static std::filesystem::path folder;
    std::string name = std::string("/tmp/") + harness + ".XXXXXX";
    if (mkdtemp(name.data()) == nullptr) std::abort();
    folder = name;
    std::atexit([] {
        std::error_code ignored;
        std::filesystem::remove_all(folder, ignored);
    });
    return folder;
}
