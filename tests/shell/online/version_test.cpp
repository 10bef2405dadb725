// Which replies name a newer version.

#include "shell/online/version.h"

#include <gtest/gtest.h>

namespace shell {
namespace {

TEST(Version, IsComparedAsTwoNumbers)
{
    for (const char* newer : {"1.10", "2.0", "10.0", " 1.10\r\n"})
        EXPECT_TRUE(isNewerVersion(newer, "1.9")) << newer;
    for (const char* notNewer : {"1.9", "1.9\r\n", "1.09", "1.8", "0.99"})
        EXPECT_FALSE(isNewerVersion(notNewer, "1.9")) << notNewer;
}

TEST(Version, AnythingElseIsNone)
{
    for (const char* text :
         {"", "2", "2.", ".2", "2.0.1", "v2.0", "-2.0", "2,0", "2.0\n3.0", "<b>2.0</b>", "99999999999.0"}) {
        EXPECT_FALSE(isVersion(text)) << text;
        EXPECT_FALSE(isNewerVersion(text, "1.9")) << text;
    }
}

} // namespace
} // namespace shell
