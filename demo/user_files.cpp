// Reading and checking the files a person names, with the system's reason for a failure.
#include "demo/user_files.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <memory>

namespace vandrelmark::demo {

// Checks and reads files named by path and hands every outcome back as text. An empty error or
// result means success, and the filesystem queries take an error_code, so they report failure
// without throwing.
FileText ReadUserFile(const std::string& path) {
    FileText file;
    std::error_code ec;
    if (std::filesystem::exists(path, ec) && !std::filesystem::is_regular_file(path, ec)) {
        file.error = path + ": not a file";
        return file;
    }
    const std::unique_ptr<std::FILE, int (*)(std::FILE*)> in(std::fopen(path.c_str(), "rb"), &std::fclose);
    if (!in) {
        file.error = path + ": cannot be read (no such file, or no permission)";
        return file;
    }
    char buffer[1 << 16];
    while (const size_t n = std::fread(buffer, 1, sizeof buffer, in.get()))
        file.text.append(buffer, n);
    // fread returns 0 at the end and on failure alike, so only ferror tells them apart; a partly
    // read text is dropped.
    if (std::ferror(in.get())) {
        file.error = path + ": cannot be read: " + std::strerror(errno);
        file.text.clear();
    }
    return file;
}

std::string_view WithoutByteOrderMark(std::string_view text) {
    if (text.starts_with("\xEF\xBB\xBF")) text.remove_prefix(3);
    return text;
}

// Opening is itself the test. O_APPEND without O_TRUNC keeps existing contents, and `existed` is
// taken first because O_CREAT makes the file.
std::string WriteProblem(const std::string& path) {
    std::error_code ec;
    const bool existed = std::filesystem::exists(path, ec);
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0666);
    if (fd < 0) return std::strerror(errno);
    ::close(fd);
    if (!existed) std::filesystem::remove(path, ec);
    return "";
}

}  // namespace vandrelmark::demo
