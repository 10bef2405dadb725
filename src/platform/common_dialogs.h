// The open, save, colour and font dialogs. Each returns nothing when the user cancels.
#pragma once

#include <QColor>
#include <QFont>

#include <optional>

class QWidget;

namespace platform {

struct FileRequest {
    /// Descriptions and their patterns, all joined by "|": "Bitmap|*.bmp|Icons and cursors|*.ico;*.cur".
    QString filter;
    /// The type to start with, counted from 0.
    int filterIndex = 0;
    /// Where to start; by default the folder of the last choice.
    QString folder = {};
    QString proposedName = {};
    QString title = {};
};

struct FileChoice {
    QString path;
    int filterIndex;
};

std::optional<FileChoice> chooseFileToOpen(QWidget* parent, const FileRequest& request);

/// Asks before an existing file is chosen, and adds no extension.
std::optional<FileChoice> chooseFileToSave(QWidget* parent, const FileRequest& request);

std::optional<QColor> chooseColour(QWidget* parent, const QColor& initial);
std::optional<QFont> chooseFont(QWidget* parent, const QFont& initial);

} // namespace platform
