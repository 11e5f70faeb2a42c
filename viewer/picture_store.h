// Picture files found by name, as the runtime finds them: in a list of folders, without regard to case
// (the add-on asks for "VL_CheckMark_VL.bmp" and "VL_checkmark_VL.bmp" alike). Each file is read once.
//
//   PictureStore pictures({vandrelmark::images::kImagesDir});
//   const QImage* image = pictures.Find("VL_DownArrow_VL6.bmp");   // nullptr when there is none
#pragma once

#include <QIcon>
#include <QImage>
#include <QString>
#include <QStringList>
#include <map>
#include <string_view>

namespace vandrelmark::viewer {

class PictureStore {
  public:
    explicit PictureStore(QStringList folders = {});

    // Adds a folder searched after the ones given before.
    void AddFolder(const QString& folder);
    // The picture named `name` (a file name, or a path with folders), or nullptr when no folder holds a
    // readable picture of that name.
    const QImage* Find(std::string_view name) const;

  private:
    QStringList folders_;
    mutable std::map<QString, QImage> loaded_;  // by lower-case name; a null image when not found
};

// The icon of a window's title bar (Window::Icon names it): the picture it names, or a null icon, which
// stands for the application's own, for "AppIcon!" and for a picture that cannot be found.
QIcon WindowIcon(const PictureStore& pictures, std::string_view icon);

}  // namespace vandrelmark::viewer
