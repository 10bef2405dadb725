// Opens the two import windows, joins them, and closes them together.

#include "icon_editor/files/picture_import.h"

#include "icon_editor/files/import_windows.h"
#include "platform/twips.h"
#include "shell/shell_window.h"
#include "shell/suite.h"

#include <utility>

namespace icon_editor {

PictureImport::PictureImport(shell::Suite& suite, shell::ChildWindow& editor) : suite_(suite), editor_(editor)
{
}

void PictureImport::start(const QImage& picture, ImportSource source, Receiver receiver, Abandoned abandoned)
{
    cancel();
    abandoned_ = std::move(abandoned);
    auto* pictureWindow = new frmScroll(suite_.session(), picture);
    auto* previewWindow = new frmSelect(suite_.session());
    windows_ = {previewWindow, pictureWindow};

    connect(pictureWindow, &frmScroll::areaChosen, previewWindow, [=](const QRect& area) {
        previewWindow->showPreviews(inProportion(picture, area, source), filling(picture, area));
    });
    connect(previewWindow, &frmSelect::imported, this,
            [this, receiver = std::move(receiver)](const QImage& preview) {
                returnToEditor();
                receiver(preview);
            });
    for (shell::ChildWindow* window : std::as_const(windows_)) {
        connect(window, &shell::ChildWindow::unloaded, this, [this] {
            abandon();
            editor_.bringToFront();
        });
        suite_.shellWindow().addChild(window);
    }

    // In place before they show, so that a control that they cover under the mouse loses its hover.
    const QSize frame = previewWindow->size() - previewWindow->widget()->size();
    pictureWindow->setGeometry({QPoint(0, 0), platform::twips(6795, 4665) + frame});
    previewWindow->move(0, pictureWindow->height());
    for (shell::ChildWindow* window : std::as_const(windows_))
        window->bringToFront();
}

void PictureImport::cancel()
{
    abandoned_ = {};
    for (shell::ChildWindow* window : std::exchange(windows_, {})) {
        if (!window)
            continue;
        window->disconnect(this);
        window->unload();
    }
}

void PictureImport::abandon()
{
    const Abandoned abandoned = std::exchange(abandoned_, {});
    cancel();
    if (abandoned)
        abandoned();
}

void PictureImport::returnToEditor()
{
    cancel();
    editor_.bringToFront();
}

} // namespace icon_editor
