#include "controls/top_level_windows.h"

#include "platform/window_manager.h"
#include "platform/windows.h"

namespace controls {

FixedDialog::FixedDialog(const QString& name, const QString& caption, QSize size, QWidget* parent)
    : FixedDialog(name, caption, size, parent, platform::BesideOwner::asOffered)
{
}

FixedDialog::FixedDialog(const QString& name, const QString& caption, QSize size, QWidget* parent,
                         platform::BesideOwner besideOwner)
    : QDialog(platform::ownerWindow(parent),
              Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint)
{
    setObjectName(name);
    setWindowTitle(caption);
    setFixedSize(size);
    platform::centreOnScreen(*this);
    platform::offerNeitherMinimiseNorMaximise(*this, besideOwner);
}

void FixedDialog::removeCloseCommand()
{
    closable_ = false;
    setWindowFlag(Qt::WindowCloseButtonHint, false);
}

// Some desktops keep the close box whatever the hints say; it ends up here, as Escape does.
void FixedDialog::reject()
{
    if (closable_)
        QDialog::reject();
}

FadingDialog::FadingDialog(const QString& name, const QString& caption, QSize size, QWidget* parent)
    : FixedDialog(name, caption, size, parent)
{
    removeCloseCommand();
    connect(&fade_, &platform::SlidingFade::fadedOut, this, &QDialog::accept);
}

int FadingDialog::exec()
{
    fade_.fadeIn();
    return FixedDialog::exec();
}

SplashWindow::SplashWindow(const QString& name, QSize size, QWidget* parent)
    : QDialog(parent, Qt::Tool | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint)
{
    setObjectName(name);
    setFixedSize(size);
    platform::centreOnScreen(*this);
}

} // namespace controls
