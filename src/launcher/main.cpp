// Glyphorun, Vistrun and Brushrun: each starts the Kelvatro beside it in one mode, and ends.

#include "platform/application.h"
#include "platform/message_box.h"
#include "platform/programs.h"

#include <QIcon>

#include <cstdlib>

int main(int argc, char** argv)
{
    constexpr char mainProgram[] = "Kelvatro.exe";

    const platform::Application application(argc, argv, LAUNCHER_NAME);
    if (platform::findProgram(mainProgram).isEmpty()) {
        QApplication::setWindowIcon(QIcon(":/" LAUNCHER_NAME ".png"));
        platform::messageBox(nullptr, "Cannot find Kelvatro Application!", QMessageBox::Critical, "Serious");
        return EXIT_FAILURE;
    }
    return platform::startProgram(mainProgram, LAUNCHER_MODE) ? EXIT_SUCCESS : EXIT_FAILURE;
}
