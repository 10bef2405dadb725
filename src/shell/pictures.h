// Picture files as the windows show them: those of the program folder, and the Gold theme's.
#pragma once

#include <QPixmap>

namespace shell {

struct Session;

/// A picture file of the program folder, such as "GLlogo.skin"; null when it cannot be loaded.
QPixmap programPicture(const QString& name);

/// Under the Gold theme the file of that name in "Skin/Gold". Otherwise, or when that cannot be loaded, the
/// built-in artwork.
QPixmap themedPicture(const Session& session, const QString& goldFile, const QString& builtInArtwork);

/// Whether the program folder holds this splash picture. If not, the user is told.
bool requireLogoFile(QWidget* parent, const QString& name);

} // namespace shell
