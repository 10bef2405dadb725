// fix: fetches the address of the maker's server and stores it for Kelvatro's next start.

#include "address_tool/fix_window.h"
#include "address_tool/script_process.h"
#include "platform/application.h"

#include <string_view>

int main(int argc, char** argv)
{
    if (argc == 2 && std::string_view(argv[1]) == address_tool::scriptProcessSwitch)
        return address_tool::scriptProcessMain(argc, argv);

    const platform::Application application(argc, argv, "Fix");
    address_tool::Form1 window(QApplication::applicationFilePath());
    window.show();
    return QApplication::exec();
}
