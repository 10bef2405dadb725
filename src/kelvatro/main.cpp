// Kelvatro, the suite's main program: the shell with its two editors.

#include "icon_editor/icon_editor.h"
#include "picture_editor/picture_editor.h"
#include "platform/application.h"
#include "platform/decoder/decoder_side.h"
#include "platform/settings.h"
#include "shell/suite.h"

int main(int argc, char** argv)
{
    if (const auto decoded = platform::serveDecoderRequests(argc, argv))
        return *decoded;

    platform::Application application(argc, argv, "Quellmoor LQS");
    QApplication::setQuitOnLastWindowClosed(false);
    platform::removeStaleSettingsLocks();

    shell::Suite suite(QApplication::arguments().mid(1).join(' '),
                       {.picture = picture_editor::start, .icon = icon_editor::start});
    QObject::connect(&suite, &shell::Suite::finished, &application, [] { QApplication::exit(); });
    QMetaObject::invokeMethod(&suite, &shell::Suite::Main, Qt::QueuedConnection);
    return QApplication::exec();
}
