// Writing a generated file so that a reader never sees half of it: the bytes go to a temporary file beside
// the target, which then replaces the target in one rename.
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace vandrelmark::images {

// WriteFileAtomically(path, bytes): "" on success, otherwise a message naming the file and the cause. On
// failure the target keeps its previous contents and no temporary file is left behind.
std::string WriteFileAtomically(const std::filesystem::path& path, const std::vector<uint8_t>& bytes);

}  // namespace vandrelmark::images
