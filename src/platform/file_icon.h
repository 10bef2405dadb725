// The picture by which the desktop shows a file.
#pragma once

#include <QByteArrayView>
#include <QImage>

#include <optional>

namespace platform {

/// A desktop entry's own icon, else the icon themes' picture for the file's type, else the style's, in
/// exactly `side` x `side` pixels and with its transparency. The installed themes are used even on a desktop
/// that names none.
QImage fileTypeIcon(const QString& path, int side);

/// Vets, in the decoder process, a picture that a desktop entry names before Qt's readers look at more than
/// its first bytes: it gives the bytes for Qt to read, or nothing to refuse the picture. The picture formats
/// give it, since they know what each kind may cost.
using EntryPictureCheck = std::optional<QByteArray> (*)(const QByteArray& bytes, const QByteArray& format);
bool checkEntryPicturesWith(EntryPictureCheck check);

} // namespace platform
