// The start-up splash, which also serves as the credits box.
#pragma once

#include "controls/top_level_windows.h"

class QLabel;

namespace controls {
class Image;
}

namespace shell {

struct Session;

class FKvLogo : public controls::SplashWindow {
    Q_OBJECT

public:
    FKvLogo(const Session& session, QWidget* parent);

    /// Shows the window and steps through its pictures; then it signals startUpDone() and fades away.
    void runStartUp();

    /// Shows the last picture, modally, until OK has faded it away. Should a picture be missing, it says so
    /// and signals startUpDone() first, and the box fades away by itself.
    void runCredits();

Q_SIGNALS:
    void startUpDone();

private:
    QList<QLabel*> addShadowedLine(const QString& name, const QString& shadowName, const QRect& area,
                                   const QString& text, const QFont& font, const QColor& colour);
    /// Tells the user when one is missing.
    bool findsItsPictures() const;
    void showFrame(size_t index);
    void showPicture(const QString& file);
    void showWelcomeLine();
    void login1();

    controls::Image* Image1;
    QList<QLabel*> welcomeLine_;
    platform::SplashFade fade_{*this};
    bool fadedAway_ = false;
};

} // namespace shell
