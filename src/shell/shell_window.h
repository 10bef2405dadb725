// The suite's one main window, which holds the welcome screen and the editors.
#pragma once

#include <QMainWindow>

class QMdiArea;

namespace shell {

class ChildWindow;
class ShellMenus;
class Suite;

class FWhole : public QMainWindow {
    Q_OBJECT

public:
    explicit FWhole(Suite& suite);
    ~FWhole() override;

    /// Takes the window in. It stays hidden until it is shown.
    void addChild(ChildWindow* child);

    ShellMenus& menus() const { return *menus_; }

Q_SIGNALS:
    /// Its size has changed, or it has been minimised, hidden or brought back.
    void resized();

    /// Every child agreed to close and is gone. The program ends.
    void closed();

protected:
    bool event(QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void childCameOrWent();
    void showMenusOfActiveChild();

    QMdiArea* area_;
    ShellMenus* menus_;
};

} // namespace shell
