// The process that runs a page's scripts.

#include "address_tool/script_process.h"
#include "support/widgets.h"

#include <gtest/gtest.h>

#include <sys/resource.h>

namespace address_tool {
namespace {

/// The most memory that any child of the test has held at once.
qint64 largestChildMemory()
{
    rusage usage{};
    getrusage(RUSAGE_CHILDREN, &usage);
    return qint64{usage.ru_maxrss} * 1024;
}

TEST(ScriptProcess, EndsAScriptThatRunsOnOrTakesTooMuchMemoryByItself)
{
    const std::pair<QByteArray, QByteArray> cases[] = {
        {"<script>status = 'a b'; while (true) {}</script>", "a%20b\n"},
        {"<script>status = 'a'; var p = []; for (;;) p.push('y'.repeat(1 << 24) + p.length)</script>", "a\n"},
        // A busy page, which must still come to its end.
        {"<script>var s = '', o = []; for (var i = 0; i < 50000; i++) { s += 'ab'; o.push({i: i, s: 'v' + "
         "i}) }"
         "status = 'IP=' + s.length + '.' + o.length</script>",
         "IP%3D100000.50000\n"},
    };
    for (const auto& [page, statusTexts] : cases) {
        QProcess process;
        process.start(support::builtPath("fix"), {scriptProcessSwitch});
        process.write(page);
        process.closeWriteChannel();
        EXPECT_TRUE(support::eventually([&] { return process.state() == QProcess::NotRunning; }));
        EXPECT_EQ(process.readAll(), statusTexts) << page.constData();
    }
    EXPECT_LT(largestChildMemory(), qint64{512} << 20);
}

} // namespace
} // namespace address_tool
