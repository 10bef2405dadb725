#include "picture_editor/background.h"

#include "formats/bounded_decoding.h"
#include "platform/decode_beside.h"
#include "platform/settings.h"
#include "shell/pictures.h"
#include "shell/session.h"

namespace picture_editor {

Background chosenBackground(const shell::Session& session)
{
    const QString choice = platform::preference("QVbg");
    if (choice == "1") {
        const QString file = platform::preference("QVbgadd");
        return {QPixmap::fromImage(
            platform::decodeBeside([&] { return formats::loadPictureApart(file).picture; }))};
    }
    if (choice.isEmpty() && session.ThemeName.isEmpty())
        return {shell::programPicture("QVbg.skin")};
    if (choice.isEmpty() && session.isGold())
        return {.picture = shell::programPicture("Skin/Gold/Watercolor1.jpg"), .goldFrames = true};
    return {};
}

} // namespace picture_editor
