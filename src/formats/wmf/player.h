// Plays a Windows metafile, placeable or plain, into a picture.
#pragma once

#include <QByteArrayView>
#include <QImage>

namespace formats::wmf {

/// Transparent where nothing is drawn. Text needs a QGuiApplication.
QImage play(QByteArrayView bytes);

} // namespace formats::wmf
