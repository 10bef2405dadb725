#include "shell/windows/splash.h"

#include "controls/image.h"
#include "controls/label.h"
#include "controls/layout.h"
#include "platform/artwork.h"
#include "platform/fonts.h"
#include "platform/twips.h"
#include "platform/windows.h"
#include "shell/editor_services.h"
#include "shell/pictures.h"
#include "shell/session.h"
#include "shell/suite.h"

#include <QPushButton>

#include <algorithm>
#include <array>

namespace shell {

using controls::place;
using platform::twips;

namespace {

using namespace std::chrono_literals;

struct Frame {
    const char* file;
    std::chrono::milliseconds stay;
};

constexpr std::array frames{Frame{"Kelvatro.dll", 100ms}, Frame{"KelvatroE.dll", 100ms},
                            Frame{"Kelvatro.dll", 100ms}, Frame{"KelvatroC.dll", 300ms},
                            Frame{"KelvatroF.dll", 1500ms}};

} // namespace

FKvLogo::FKvLogo(const Session& session, QWidget* parent)
    : SplashWindow("FKvLogo", twips(7425, 7500), parent),
      Image1(place<controls::Image>(this, "Image1", rect(), platform::artwork("shell/splash")))
{
    controls::setBackColour(*this, QColor(51, 51, 51));

    welcomeLine_ = addShadowedLine("Label1", "Label2", twips(375, 5175, 4095, 525), "Welcom to use Lumquist",
                                   platform::font("Gulim", 9.75, QFont::Bold), QColor(192, 255, 192));
    for (QLabel* label : welcomeLine_)
        label->hide();

    for (QLabel* label : addShadowedLine("Label4", "Label3", twips(5390, 6110, 1815, 255),
                                         session.lgT[Text::version], platform::verdana(), Qt::white))
        label->setAlignment(Qt::AlignCenter);

    connect(&fade_, &platform::SplashFade::finished, this, [this] {
        fadedAway_ = true;
        accept();
    });
}

void FKvLogo::runStartUp()
{
    const bool complete = findsItsPictures();
    show();
    if (complete)
        showFrame(0);
    else
        login1();
}

void FKvLogo::runCredits()
{
    if (!findsItsPictures())
        login1();
    showPicture(frames.back().file);
    showWelcomeLine();

    auto* ok = place<QPushButton>(this, "Command1", twips(6120, 6960, 975, 333), "OK");
    connect(ok, &QPushButton::clicked, this, [this, ok] {
        ok->setEnabled(false);
        fade_.start();
    });
    // The dispatch may have held the user in a message for longer than the fade lasts.
    if (!fadedAway_)
        exec();
}

QList<QLabel*> FKvLogo::addShadowedLine(const QString& name, const QString& shadowName, const QRect& area,
                                        const QString& text, const QFont& font, const QColor& colour)
{
    auto* shadow = place<controls::Label>(this, shadowName, area.translated(1, 1), text);
    auto* line = place<controls::Label>(this, name, area, text);
    shadow->setFont(font);
    line->setFont(font);
    controls::setTextColour(*line, colour);
    return {shadow, line};
}

bool FKvLogo::findsItsPictures() const
{
    return std::ranges::all_of(
        frames, [this](const Frame& frame) { return requireLogoFile(parentWidget(), frame.file); });
}

void FKvLogo::showFrame(size_t index)
{
    showPicture(frames[index].file);
    if (index + 1 < frames.size()) {
        QTimer::singleShot(frames[index].stay, this, [this, index] { showFrame(index + 1); });
    } else {
        showWelcomeLine();
        QTimer::singleShot(frames[index].stay, this, &FKvLogo::login1);
    }
}

void FKvLogo::showPicture(const QString& file)
{
    if (const QPixmap picture = programPicture(file); !picture.isNull())
        Image1->setPicture(picture);
}

void FKvLogo::showWelcomeLine()
{
    for (QLabel* label : welcomeLine_)
        label->show();
}

void FKvLogo::login1()
{
    fade_.start();
    Q_EMIT startUpDone();
}

void showCredits(Suite& suite, QWidget* parent)
{
    if (!requireLogoFile(parent, frames.front().file))
        return;
    FKvLogo credits(suite.session(), platform::ownerWindow(parent));
    QObject::connect(&credits, &FKvLogo::startUpDone, &suite, &Suite::log2);
    credits.runCredits();
}

} // namespace shell
