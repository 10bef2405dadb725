// The suite's home window, with one large button for each editor and tool.
#pragma once

#include "shell/child_window.h"

namespace shell {

struct Session;
class Suite;

class FWel : public ChildWindow {
    Q_OBJECT

public:
    explicit FWel(Suite& suite);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void addHeading();
    void addUpdateNotice();
    void addModeButtons();
    void addImageButtons();
    void parkFocus();

    Suite& suite_;
    Session& session_;
    QWidget* FCS;
};

} // namespace shell
