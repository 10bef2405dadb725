// The kinds of free-standing window that the suite's dialogs and splashes are made from.
#pragma once

#include "platform/fades.h"
#include "platform/window_manager.h"

#include <QDialog>

namespace controls {

/// A dialog of a fixed size, in pixels, centred on the screen.
class FixedDialog : public QDialog {
    Q_OBJECT

public:
    FixedDialog(const QString& name, const QString& caption, QSize size, QWidget* parent);

    /// Leaves the dialog's own buttons as the only ways out: the close box and Escape do nothing.
    void removeCloseCommand();

    void reject() override;

protected:
    FixedDialog(const QString& name, const QString& caption, QSize size, QWidget* parent,
                platform::BesideOwner besideOwner);

private:
    bool closable_ = true;
};

/// A fixed dialog that blocks nothing and yet, beside its owner, is offered neither minimise nor maximise,
/// and takes the focus when it appears.
class ModelessFixedDialog : public FixedDialog {
    Q_OBJECT

public:
    ModelessFixedDialog(const QString& name, const QString& caption, QSize size, QWidget* parent)
        : FixedDialog(name, caption, size, parent, platform::BesideOwner::fixedAndFocused)
    {
    }
};

/// A dialog without a close command that fades in when it is run and ends by fading out.
class FadingDialog : public FixedDialog {
    Q_OBJECT

public:
    FadingDialog(const QString& name, const QString& caption, QSize size, QWidget* parent);

    int exec() override;

protected:
    void fadeOut() { fade_.fadeOut(); }
    bool isFadingOut() const { return fade_.isFadingOut(); }

private:
    platform::SlidingFade fade_{*this};
};

/// A borderless window, centred on the screen, above all others and absent from the task bar.
class SplashWindow : public QDialog {
    Q_OBJECT

public:
    SplashWindow(const QString& name, QSize size, QWidget* parent);

    /// A splash goes when its time is up, not on Escape or the desktop's close command.
    void reject() override {}
};

} // namespace controls
