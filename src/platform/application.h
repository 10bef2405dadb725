// How each of the suite's programs meets the desktop.
#pragma once

#include <QApplication>

namespace platform {

/// The application object. It prefers X11, where windows may place themselves and read the screen, unless the
/// user chose a platform, and takes on the suite's look. The title heads message boxes that name none.
class Application : public QApplication {
public:
    Application(int& argc, char** argv, const QString& title);
};

/// Switches the texts of Qt's own buttons and dialogs between Simplified Chinese and English.
void useChineseStandardTexts(bool chinese);

} // namespace platform
