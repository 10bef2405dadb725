// The picture by which the desktop shows a file.
#pragma once

#include <QByteArrayView>
#include <QImage>

namespace platform {

/// A desktop entry's own icon, else the icon themes' picture for the file's type, else the style's, in
/// exactly `side` x `side` pixels and with its transparency. The installed themes are used even on a desktop
/// that names none.
QImage fileTypeIcon(const QString& path, int side);

/// Vets, in the decoder process, a picture that a desktop entry names before Qt's readers decode it; false
/// refuses it. The picture formats give it, since they know what each kind may cost.
using EntryPictureCheck = bool (*)(QByteArrayView bytes, const QByteArray& format, QSize size);
bool checkEntryPicturesWith(EntryPictureCheck check);

} // namespace platform
