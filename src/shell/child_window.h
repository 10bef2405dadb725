// A window that lives inside the shell window.
#pragma once

#include <QMdiSubWindow>

#include <functional>
#include <optional>

class QMenu;

namespace shell {

/// Closing has two steps, so that the shell can ask all its children before it closes any: QueryUnload() may
/// refuse, unload() cannot. An unloaded window deletes itself. Hand it to FWhole::addChild().
class ChildWindow : public QMdiSubWindow {
    Q_OBJECT

public:
    /// Controls go into widget(), the area inside the frame, which exists from the start.
    ChildWindow(const QString& name, const QString& caption);

    /// The menus that the shell's menu bar shows while this window is active. With none it shows its own.
    const QList<QMenu*>& menus() const { return menus_; }

    /// Whether the window agrees to close. It may ask the user.
    virtual bool QueryUnload() { return true; }

    /// Closes the window without asking.
    void unload();
    bool isUnloaded() const { return unloaded_; }

    /// Whether code runs that needs the window to stay: a file being read, or a dialog that has not ended. A
    /// close asked for meanwhile, of this window or of the shell, is carried out once, when the window is no
    /// longer busy.
    virtual bool isBusy() const { return busyWith_ > 0; }

    /// Runs `work`, during which the window is busy.
    void whileBusy(const std::function<void()>& work);

    /// Remembers that the shell is to close once this window is no longer busy.
    void closeShellLater() { closingLater_ = Closing::shell; }

    /// Shows the window in front of the others, with the focus.
    void bringToFront();

Q_SIGNALS:
    void unloaded();
    void shownOrHidden();

protected:
    /// Adds a menu to menus(). Call it before the window is shown.
    QMenu* addMenu(const QString& name, const QString& caption = {});

    /// Fixes the size of the area inside the frame, and leaves these buttons in the title bar.
    void setFixedClientSize(QSize size, Qt::WindowFlags buttons = Qt::WindowCloseButtonHint);

    /// Keeps the window in the middle of the shell, this many pixels higher, whenever the shell changes size.
    void keepCentred(int raisedBy);
    void centre();

    bool event(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

    /// Carries out the close that was asked for while the window was busy, unless it still is.
    void closeAsAskedMeanwhile();

private:
    enum class Closing { none, window, shell };
    Closing closingLater_ = Closing::none;
    int busyWith_ = 0;
    QList<QMenu*> menus_;
    std::optional<int> raisedBy_;
    bool unloaded_ = false;
};

} // namespace shell
