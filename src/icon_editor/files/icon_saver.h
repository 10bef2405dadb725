// Save As: the icon as an ICO, BMP or CUR file.
#pragma once

#include "icon_editor/files/depth_dialog.h"
#include "icon_editor/files/file_error.h"

namespace icon_editor {

class IconDocument;

class IconSaver {
public:
    IconSaver(const shell::Session& session, IconDocument& icon, QWidget& editor);

    /// True when the icon has been saved. After a failure, which it shows, or a cancel the icon is as it was.
    bool saveAs();

    /// Removes the icon from which the last cursor was made.
    static void removeTempIcon();

private:
    bool saveIcon(const QString& path);
    bool saveCursor(const QString& path);
    bool save(const QString& path, const QByteArray& bytes);
    void markSaved(const QString& path, const QByteArray& bytes);

    /// Shows the error, if there is one.
    bool succeeded(const std::optional<FileError>& error);

    const shell::Session& session_;
    IconDocument& icon_;
    QWidget& editor_;
    int SaveDepth = trueColourDepth;
};

} // namespace icon_editor
