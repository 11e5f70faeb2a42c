// A private runtime folder for a session that has none: Qt wants $XDG_RUNTIME_DIR for its sockets and
// warns on stderr when it is missing, as it is under a bare shell, ssh or CI. When it is unset or empty,
// this makes a folder only the user can enter, points $XDG_RUNTIME_DIR at it, and removes it again at the
// end; a variable that is set is left alone.
//
//   int main(...) {
//       PrivateRuntimeFolder runtime_folder;   // before the QApplication
//       QApplication app(argc, argv);
#pragma once

#include <string>

namespace vandrelmark::demo {

class PrivateRuntimeFolder {
  public:
    PrivateRuntimeFolder();
    ~PrivateRuntimeFolder();
    PrivateRuntimeFolder(const PrivateRuntimeFolder&) = delete;
    PrivateRuntimeFolder& operator=(const PrivateRuntimeFolder&) = delete;

    // The folder made, "" when the session had one (or none could be made).
    const std::string& path() const { return path_; }

  private:
    std::string path_;
};

}  // namespace vandrelmark::demo
