// Finding and reading picture files by name.
#include "viewer/picture_store.h"

#include <QDir>
#include <QFileInfo>
#include <QPixmap>

#include "platform/ui/text.h"

namespace vandrelmark::viewer {

// Resolves a picture name to an image by scanning the folders in order, and keeps each outcome,
// misses included, under the lower-case file name for later lookups.
PictureStore::PictureStore(QStringList folders) : folders_(std::move(folders)) {}

void PictureStore::AddFolder(const QString& folder) {
    folders_.append(folder);
    // Remembered misses may exist in the new folder. Clearing also destroys the images, so
    // pointers Find returned earlier end here.
    loaded_.clear();
}

const QImage* PictureStore::Find(std::string_view name) const {
    if (name.empty()) return nullptr;
    // Folders in the name are dropped: "art/Up.BMP" looks for "up.bmp".
    const QString wanted =
        QFileInfo(QString::fromUtf8(name.data(), static_cast<qsizetype>(name.size()))).fileName().toLower();
    auto it = loaded_.find(wanted);
    if (it == loaded_.end()) {
        QImage image;
        for (const QString& folder : folders_) {
            const QDir dir(folder);
            for (const QString& entry : dir.entryList(QDir::Files)) {
                // A matching file that fails to load leaves the image null, so the search
                // continues.
                if (entry.toLower() == wanted && image.load(dir.filePath(entry))) break;
            }
            if (!image.isNull()) break;
        }
        it = loaded_.emplace(wanted, std::move(image)).first;
    }
    return it->second.isNull() ? nullptr : &it->second;
}

QIcon WindowIcon(const PictureStore& pictures, std::string_view icon) {
    const QImage* picture = rt::ui::EqualsIgnoringCase(icon, "AppIcon!") ? nullptr : pictures.Find(icon);
    return picture ? QIcon(QPixmap::fromImage(*picture)) : QIcon();
}

}  // namespace vandrelmark::viewer
