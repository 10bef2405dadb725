// A real picture editor inside a real shell, with a user at hand for its dialogs.
#pragma once

#include "picture_editor/editor_window.h"
#include "shell/suite.h"
#include "support/widgets.h"

#include <QImage>
#include <QPointer>

namespace support {

/// Gradients and grain in all three channels, which every effect visibly changes.
QImage testPicture(QSize size = {200, 100});

/// Writes a BMP file into the home folder, whatever the name's extension, and returns its path.
QString pictureFile(const QString& name, const QImage& picture = testPicture());

/// A photograph's worth of pixels in a JPEG file in the home folder, which takes a while to decode.
QString largePhotoFile(const QString& name);

/// Skips the splash and the start guide.
struct RunningEditor {
    explicit RunningEditor(const QString& language = "EN");

    /// Opens the picture through the File menu of the empty editor.
    void open(const QImage& picture = testPicture(), const QString& name = "sea.jpg");

    void choose(const QString& item) const { support::choose(*window, item); }
    QWidget& control(const QString& name) const { return find(*window, name); }
    QString text(const QString& name) const { return control(name).property("text").toString(); }
    effects::EditState& state() const { return window->state(); }

    shell::Suite suite;
    QPointer<picture_editor::FMain> window;
    User user;
};

} // namespace support
