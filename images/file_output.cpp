// Temporary file, write, flush, rename; every failure is reported as text and cleaned up.
#include "images/file_output.h"

#include <fstream>
#include <system_error>

namespace vandrelmark::images {

std::string WriteFileAtomically(const std::filesystem::path& path, const std::vector<uint8_t>& bytes) {
    std::filesystem::path temporary = path;
    // Appended to the whole name, so "a.bmp" becomes "a.bmp.tmp" in the same folder.
    temporary += ".tmp";
    {
        std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
        if (!out) return "cannot create " + temporary.string();
        out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
        // Pushes buffered bytes out now, so that a failed write shows in the test below instead of
        // being lost in the destructor.
        out.flush();
        if (!out) {
            // Closed first because Windows does not delete an open file by default.
            out.close();
            std::error_code ignored;
            std::filesystem::remove(temporary, ignored);
            return "cannot write " + temporary.string();
        }
    }
    std::error_code error;
    // The stream's block has ended, so the file is closed before it is renamed.
    std::filesystem::rename(temporary, path, error);
    if (error) {
        std::error_code ignored;
        std::filesystem::remove(temporary, ignored);
        return "cannot replace " + path.string() + ": " + error.message();
    }
    return "";
}

}  // namespace vandrelmark::images
