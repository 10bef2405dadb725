// The three real launchers, beside a stand-in for Kelvatro.

#include "support/widgets.h"

#include <QDir>
#include <QImage>

#include <gtest/gtest.h>

namespace {

TEST(Launchers, StartTheKelvatroOfTheirOwnFolderInTheirMode)
{
    const QDir folder(support::homePath("图片 工具"));
    const QString kelvatro = folder.filePath("Kelvatro");
    support::writeStandIn(kelvatro);
    support::writeStandIn(QDir::current().filePath("Kelvatro"));

    QStringList expected;
    for (const auto& [name, mode] : {std::pair{"Glyphorun", "qm"}, {"Vistrun", "qv"}, {"Brushrun", "qb"}}) {
        ASSERT_TRUE(QFile::copy(support::builtPath(name), folder.filePath(name)));
        support::runTool(folder.filePath(name), {"ignored"});
        expected << folder.canonicalPath() + '|' + mode;
        ASSERT_TRUE(
            support::eventually([&] { return support::startsOf(kelvatro).size() == expected.size(); }));
        EXPECT_EQ(support::startsOf(kelvatro), expected);
    }
}

TEST(Launchers, EachShipsAnIconOfItsOwn)
{
    QList<QImage> icons{QImage()};
    for (const QString name : {"Glyphorun", "Vistrun", "Brushrun"}) {
        const QImage icon(support::builtPath(name + ".png"));
        EXPECT_FALSE(icons.contains(icon)) << qPrintable(name);
        icons << icon;
    }
}

} // namespace
