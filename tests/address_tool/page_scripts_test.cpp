// The ways in which a page can set the status text.

#include "address_tool/page_scripts.h"
#include "support/sandbox.h"

#include <gtest/gtest.h>

namespace address_tool {
namespace {

TEST(PageScripts, ReportEveryChangeOfTheStatusText)
{
    const std::pair<QString, QStringList> cases[] = {
        {"<script>window.status = 'IP=' + [10, 0, 0, 3 + 4].join('.')</script>", {"IP=10.0.0.7"}},
        {"<SCRIPT language=JavaScript>status='a'; self.status='a'; top.status+='b'</SCRIPT >", {"a", "ab"}},
        {"<script>var status = 'a'; window['defaultStatus'] = 2</script>", {"a", "2"}},
        {"<script><!-- hide\ndocument.write('x'); status = 'a'\n//--></script>", {"a"}},
        {"<script>var a = 'a'; fail()</script><script>{{</script><script>status = a</script>", {"a"}},
        {"<body onLoad=\"if (2 > 1) f(&quot;b&quot;)\"><script>function f(t) { status = t } f('a')</script>",
         {"a", "b"}},
        {"<script>addEventListener('load', function () { status = 'a'; fail() });"
         "window.onload = function () { status = 'b' }</script>",
         {"a", "b"}},
        {"<script>setTimeout('status = \"b\"', 5000); setTimeout(function () { status = 'a' }, 10);"
         "clearTimeout(setTimeout('status = \"never\"', 1))</script>",
         {"a", "b"}},
        {"status = 'text' <!-- <script>status = 'comment'</script> --> <script>status = 'unclosed'", {}},
        {"<script>status = [typeof Qt, typeof XMLHttpRequest, typeof reportStatus]</script>",
         {"undefined,undefined,undefined"}},
    };
    for (const auto& [page, expected] : cases) {
        QStringList texts;
        runPageScripts(page, [&](const QString& text) { texts << text; });
        EXPECT_EQ(texts, expected) << qPrintable(page);
    }
}

} // namespace
} // namespace address_tool
