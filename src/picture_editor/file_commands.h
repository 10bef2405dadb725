// Opening and saving the edited picture, and the questions that keep it from being lost.
#pragma once

#include "shell/session.h"

#include <QMessageBox>
#include <QObject>

#include <optional>

class QTimer;

namespace effects {
class EditState;
}

namespace picture_editor {

/// A file that cannot be read or written is reported with the reason, and leaves the picture open as it was.
class FileCommands : public QObject {
    Q_OBJECT

public:
    enum class Saving { done, cancelled, failed };

    FileCommands(effects::EditState& state, const shell::Session& session, QWidget* editor);

    /// The open picture's file name, without its folder.
    const QString& CurrentFileName() const { return fileName_; }

    /// Opens the picture that the start guide handed over, or else one that the user chooses.
    void open();
    Saving saveAs();
    void saveToPictureFolder();

    /// Runs the start guide, which may leave a picture for open().
    void runGuide();

    /// Offers to save an open picture that is about to be put away. False when it must stay.
    bool mayPutPictureAway();

    /// The same for closing the editor.
    bool mayClose();

    /// From the moment a picture file is being read until the open has shown the result or the failure.
    bool isLoading() const { return loads_ > 0; }

Q_SIGNALS:
    /// The picture is in the edit state, with no selection and no history.
    void opened();
    /// A save has settled the file name.
    void named();
    /// Whether open() will take its picture from the start guide.
    void handOverChanged(bool waiting);
    /// Opening has taken so long that the wait box is gone.
    void loadStalled();
    /// isLoading() has become false.
    void loadEnded();

private:
    std::optional<QString> pathToOpen();
    void load(const QString& path);
    bool write(const QString& path);
    bool mayWriteOver(const QString& path) const;
    void belongTo(const QString& path);
    void setHandOver(bool waiting);
    QMessageBox::StandardButton askToSave(shell::Text question, QMessageBox::Icon icon, const QString& title);

    effects::EditState& state_;
    const shell::Session& session_;
    QWidget* editor_;
    /// The watchdog of a load, which gives up waiting for it. It runs while a picture is being opened.
    QTimer* Timer2;
    /// The path that the picture was read from or last written to.
    QString ownFile_;
    QString fileName_;
    bool handOverWaits_ = false;
    /// More than one when input that came during a load has started another.
    int loads_ = 0;
};

} // namespace picture_editor
