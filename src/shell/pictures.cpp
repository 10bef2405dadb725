#include "shell/pictures.h"

#include "formats/picture_loader.h"
#include "platform/artwork.h"
#include "platform/folders.h"
#include "platform/message_box.h"
#include "platform/readable_file.h"
#include "shell/session.h"

namespace shell {

QPixmap programPicture(const QString& name)
{
    const platform::ReadableFile file(platform::programFile(name));
    return QPixmap::fromImage(formats::loadPictureFrom(file.descriptor()).picture);
}

QPixmap themedPicture(const Session& session, const QString& goldFile, const QString& builtInArtwork)
{
    const QPixmap gold = session.isGold() ? programPicture("Skin/Gold/" + goldFile) : QPixmap();
    return gold.isNull() ? platform::artwork(builtInArtwork) : gold;
}

bool requireLogoFile(QWidget* parent, const QString& name)
{
    if (platform::programFileExists(name))
        return true;
    platform::messageBox(parent, "Cannot find the Logo File!", QMessageBox::Critical, "Error");
    return false;
}

} // namespace shell
