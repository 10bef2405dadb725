// The process that runs a page's scripts.

#include "address_tool/script_process.h"
#include "support/widgets.h"

#include <gtest/gtest.h>

namespace address_tool {
namespace {

TEST(ScriptProcess, EndsAnEndlessScriptByItself)
{
    QProcess process;
    process.start(support::builtPath("fix"), {scriptProcessSwitch});
    process.write("<script>status = 'a b'; while (true) {}</script>");
    process.closeWriteChannel();
    EXPECT_TRUE(support::eventually([&] { return process.state() == QProcess::NotRunning; }));
    EXPECT_EQ(process.readAll(), "a%20b\n");
}

} // namespace
} // namespace address_tool
