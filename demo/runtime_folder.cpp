// Making and removing the private runtime folder.
#include "demo/runtime_folder.h"

#include <stdlib.h>

#include <cstdlib>
#include <filesystem>
#include <vector>

namespace vandrelmark::demo {

PrivateRuntimeFolder::PrivateRuntimeFolder() {
    const char* set = std::getenv("XDG_RUNTIME_DIR");
    if (set && *set) return;
    std::error_code ec;
    const std::filesystem::path temp = std::filesystem::temp_directory_path(ec);
    if (ec) return;
    const std::string pattern = (temp / "vandrelmark_demo-runtime-XXXXXX").string();
    std::vector<char> name(pattern.begin(), pattern.end());
    name.push_back('\0');
    // mkdtemp makes the folder with mode 0700, as Qt requires of a runtime folder.
    if (!mkdtemp(name.data())) return;
    path_ = name.data();
    if (setenv("XDG_RUNTIME_DIR", path_.c_str(), 1) != 0) {
        std::filesystem::remove(path_, ec);
        path_.clear();
    }
}

PrivateRuntimeFolder::~PrivateRuntimeFolder() {
    if (path_.empty()) return;
    unsetenv("XDG_RUNTIME_DIR");
    std::error_code ec;
    std::filesystem::remove_all(path_, ec);
}

}  // namespace vandrelmark::demo
