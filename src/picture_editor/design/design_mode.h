// Design mode: the editor's second way of working, with the tile panel and the tool windows.
#pragma once

#include <QObject>

namespace shell {
class FWhole;
}

namespace picture_editor {

class Captions;
class FMain;
class Invitation;
class ModeTab;
class ToolWindows;

/// Adds its controls to the editor window, over those that are there, and starts in the normal mode.
class DesignMode : public QObject {
public:
    DesignMode(FMain& editor, const shell::FWhole& shellWindow, const Captions& captions, QWidget* focusSink);

    /// For the end of the editor's load: enters design mode if the user prefers to start in it, and starts
    /// the invitation's time.
    void finishLoading();

    /// Lets the panel reach down to this line of the editor window.
    void layOut(int bottom);

private:
    void setOn(bool on);
    void SyncToolWindows();

    const FMain& editor_;
    const shell::FWhole& shellWindow_;
    bool on_ = false;
    QWidget* FrDS;
    ModeTab* normalTab_;
    ModeTab* designTab_;
    Invitation* invitation_;
    ToolWindows* toolWindows_;
};

} // namespace picture_editor
