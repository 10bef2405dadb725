#include "platform/fades.h"

#include "platform/twips.h"
#include "platform/windows.h"

#include <QWidget>

namespace platform {
namespace {

using namespace std::chrono_literals;

constexpr int opaque = 255;

constexpr auto splashTick = 16ms; // One step for each frame that the screen shows.
constexpr int splashStep = 16;

constexpr auto slideTick = 30ms;
constexpr int slideStep = 20;
constexpr QPoint slideStart(0, twips(1000));
constexpr QPoint slideDown(0, twips(60));

void setAlpha(QWidget& window, int alpha)
{
    window.setWindowOpacity(alpha / double{opaque});
}

} // namespace

SplashFade::SplashFade(QWidget& window) : window_(window)
{
    timer_.callOnTimeout(this, &SplashFade::step);
}

void SplashFade::start()
{
    timer_.start(splashTick);
}

void SplashFade::step()
{
    setAlpha(window_, FadeAlpha);
    FadeAlpha -= splashStep;
    if (FadeAlpha < 0) {
        timer_.stop();
        Q_EMIT finished();
    }
}

SlidingFade::SlidingFade(QWidget& window) : window_(window)
{
    inTimer_.callOnTimeout(this, &SlidingFade::stepIn);
    outTimer_.callOnTimeout(this, &SlidingFade::stepOut);
}

void SlidingFade::fadeIn()
{
    alpha_ = 0;
    setAlpha(window_, alpha_);
    centreOnScreen(window_);
    place_ = window_.pos() + slideStart;
    window_.move(place_);
    inTimer_.start(slideTick);
}

void SlidingFade::fadeOut()
{
    if (isFadingOut())
        return;
    inTimer_.stop();
    place_ = window_.pos();
    outTimer_.start(slideTick);
}

void SlidingFade::stepIn()
{
    setAlpha(window_, alpha_);
    alpha_ += slideStep;
    if (alpha_ + slideStep > opaque) {
        alpha_ = opaque;
        setAlpha(window_, alpha_);
        inTimer_.stop();
    }
    window_.move(place_ -= slideDown);
}

void SlidingFade::stepOut()
{
    if (alpha_ < slideStep) {
        outTimer_.stop();
        Q_EMIT fadedOut();
        return;
    }
    setAlpha(window_, alpha_);
    alpha_ -= slideStep;
    window_.move(place_ += slideDown);
}

} // namespace platform
