#include "shell/windows/tray_icon.h"

#include "controls/menus.h"
#include "platform/settings.h"
#include "shell/session.h"

#include <QApplication>
#include <QTimer>

namespace shell {
namespace {

constexpr std::chrono::milliseconds balloonDelay{1500};
constexpr int balloonTimeMs = 5000;

} // namespace

frmTray::frmTray(const Session& session, QObject* parent)
    : QSystemTrayIcon(QApplication::windowIcon(), parent)
{
    setObjectName("frmTray");
    setToolTip("Lumquist\nVersion: " + session.AppVersionText);

    mnuPopup.setObjectName("mnuPopup");
    controls::addItem(&mnuPopup, "mnuREL", "&Restore Editor List", [this] { Q_EMIT restoreRequested(); });
    setContextMenu(&mnuPopup);
    connect(this, &QSystemTrayIcon::activated, this, [this](ActivationReason reason) {
        if (reason == Trigger)
            Q_EMIT restoreRequested();
    });

    QTimer::singleShot(balloonDelay, this, [this, &session] {
        showMessage(
            session.pick("Click this icon for Editor List", "显示编辑器列表点此图标"),
            session.pick("The Editor List has now been hidden\nTo restore the Editor List, Click this icon",
                         "编辑器列表已经被隐藏\n要还原编辑器列表，请点此图标"),
            Information, balloonTimeMs);
    });
    show();
}

bool frmTray::isWanted()
{
    return platform::preference("TrayIcon").isEmpty();
}

} // namespace shell
