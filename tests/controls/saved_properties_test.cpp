// Saving and loading the settings of the four skinned controls.

#include "controls/command.h"
#include "controls/frame.h"
#include "controls/progress_bar.h"
#include "controls/radio_button.h"
#include "support/sandbox.h"

#include <QSignalSpy>

#include <gmock/gmock.h>

namespace controls {
namespace {

/// Every setting in the bag must differ from its default.
template <class Control>
void expectRoundTrip(const PropertyBag& bag, const QStringList& announced)
{
    SCOPED_TRACE(Control::staticMetaObject.className());
    Control control;
    const auto settings = [&] {
        PropertyBag written = control.writeProperties();
        written.remove("Icon");
        return written;
    };
    EXPECT_THAT(settings().keys(), testing::IsEmpty());

    const QSignalSpy changes(&control, &Control::propertyChanged);
    control.readProperties(bag);
    EXPECT_EQ(settings(), bag);
    for (const QString& name : announced)
        EXPECT_TRUE(changes.contains(QVariantList{name})) << qPrintable(name);

    control.readProperties({});
    EXPECT_THAT(settings().keys(), testing::IsEmpty());
}

TEST(SavedProperties, OnlyWhatDiffersFromItsDefaultIsKept)
{
    const QFont font("DejaVu Sans", 14);
    const QColor red = Qt::red;
    const QColor white = Qt::white;

    expectRoundTrip<Command>({{"IconAlign", QVariant::fromValue(Command::IconAlign::Right)},
                              {"Enabled", false},
                              {"Caption", "XpButton1"},
                              {"Font", font},
                              {"FontColor", red},
                              {"ButtonLook", 25}},
                             {"Enabled", "Caption", "Font", "FontColor", "ButtonLook"});
    expectRoundTrip<XpRadioButton>({{"Enabled", false},
                                    {"Value", true},
                                    {"Group", true},
                                    {"Font", font},
                                    {"Caption", "Option"},
                                    {"BackColor", white},
                                    {"ForeColor", red}},
                                   {"Value", "BackColor", "ForeColor"});
    expectRoundTrip<Xp_Frame>(
        {{"Caption", "Frame"}, {"Enabled", false}, {"Font", font}, {"BackColor", white}, {"ForeColor", red}},
        {"Caption", "Enabled", "Font", "BackColor", "ForeColor"});
    expectRoundTrip<Xp_ProgressBar>({{"Min", 200},
                                     {"Max", 300},
                                     {"Value", 400},
                                     {"Style", QVariant::fromValue(Xp_ProgressBar::Style::Running)},
                                     {"ProgressLook", 7}},
                                    {"ProgressLook"});
}

TEST(SavedProperties, PushButtonKeepsItsIcon)
{
    QPixmap picture(24, 16);
    picture.fill(Qt::red);
    Command saved;
    saved.setIcon(picture);

    Command loaded;
    loaded.readProperties(saved.writeProperties());
    EXPECT_EQ(loaded.iconSize(), picture.size());
    EXPECT_EQ(loaded.iconAlign(), Command::IconAlign::Left);
}

} // namespace
} // namespace controls
