// The dialog in which an icon is given a hotspot and so becomes a cursor.
#pragma once

#include "controls/top_level_windows.h"
#include "icon_editor/files/file_error.h"

class QLineEdit;

namespace icon_editor {

class PixelBox;

/// Every click on the icon writes the cursor file. The dialog is accepted only when that file is there, and
/// is rejected, with error() set, as soon as it cannot be written.
class Form3 : public controls::FixedDialog {
    Q_OBJECT

public:
    /// The icon is given as the bytes of its file.
    Form3(const shell::Session& session, QByteArray icon, QString cursorPath, QWidget* parent);

    const std::optional<FileError>& error() const { return error_; }

protected:
    void closeEvent(QCloseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;

private:
    void addHotspotPart();
    void addTestPart();
    void addButtons();
    void showPixel(std::optional<QPoint> pixel);
    void drawTestPoint(QPoint point);
    void WriteCursorFile(QPoint hotspot);

    const shell::Session& session_;
    QByteArray TempIconImage;
    QString cursorPath_;
    bool HotspotSet = false;
    std::optional<FileError> error_;

    PixelBox* picIco = nullptr;
    QLineEdit* txtX = nullptr;
    QLineEdit* txtY = nullptr;
    PixelBox* picTestArea = nullptr;
    QImage testDrawing_;
};

} // namespace icon_editor
