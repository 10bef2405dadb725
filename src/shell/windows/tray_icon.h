// The icon in the notification area that brings the welcome screen back.
#pragma once

#include <QMenu>
#include <QSystemTrayIcon>

namespace shell {

struct Session;

class frmTray : public QSystemTrayIcon {
    Q_OBJECT

public:
    frmTray(const Session& session, QObject* parent);

    /// False when the preferences have switched the icon off.
    static bool isWanted();

Q_SIGNALS:
    void restoreRequested();

private:
    QMenu mnuPopup{"SysTray Popup Menu"};
};

} // namespace shell
