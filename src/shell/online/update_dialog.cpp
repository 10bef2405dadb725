#include "shell/editor_services.h"

namespace shell {

void showUpdateDialog(Suite&, UpdatePage) {}

} // namespace shell
