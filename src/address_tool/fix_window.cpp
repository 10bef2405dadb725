#include "address_tool/fix_window.h"

#include "address_tool/browser.h"
#include "platform/artwork.h"
#include "platform/fonts.h"
#include "platform/maker.h"
#include "platform/message_box.h"
#include "platform/programs.h"
#include "platform/registry.h"
#include "platform/settings.h"
#include "platform/twips.h"
#include "platform/window_manager.h"
#include "platform/windows.h"

#include <QHostAddress>
#include <QLabel>

namespace address_tool {
namespace {

using namespace std::chrono_literals;
using platform::messageBox;
using platform::twips;

constexpr auto frameTime = 100ms;
constexpr int frameCount = 5;
constexpr QLatin1StringView addressMark("IP=");

/// Four numbers in their plain form: QHostAddress alone would also take "1.2" and octal numbers.
bool isDottedAddress(const QString& text)
{
    const QHostAddress address(text);
    return address.protocol() == QAbstractSocket::IPv4Protocol && address.toString() == text;
}

QLabel* addLabel(QWidget* window, const QString& name, const QRect& area)
{
    auto* label = new QLabel(window);
    label->setObjectName(name);
    label->setGeometry(area);
    return label;
}

} // namespace

Form1::Form1(const QString& program, const Timing& timing)
    : QWidget(nullptr,
              Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint),
      animation_(addLabel(this, "Image1", twips(315, 300, 540, 480))), browser_(new Browser(program, this))
{
    setObjectName("Form1");
    setWindowTitle(QUrl(platform::SiteAddress()).host() + " - Fix");
    setWindowIcon(platform::artworkIcon("address_tool/start"));
    setPalette(QPalette(Qt::white));
    setFixedSize(twips(5205, 1065));
    platform::centreOnScreen(*this);
    platform::offerNeitherMinimiseNorMaximise(*this);

    animation_->setPixmap(platform::artwork("address_tool/start"));
    QLabel* notice = addLabel(this, "Label1", twips(1125, 420, 4005, 255));
    notice->setFont(platform::tahoma(10.5, QFont::Bold));
    notice->setText("Fixing Server Address, Please wait...");

    browser_->setObjectName("wb1");
    connect(browser_, &Browser::statusTextChanged, this, &Form1::readStatusText);
    const auto loadPage = [this] { browser_->navigate(platform::SiteAddress() + "ip.asp"); };
    loadPage();

    animationTimer_.callOnTimeout(this, &Form1::showNextFrame);
    animationTimer_.start(frameTime);
    failureTimer_.callOnTimeout(this, &Form1::giveUp);
    failureTimer_.start(timing.failure);
    reloadTimer_.callOnTimeout(this, loadPage);
    reloadTimer_.start(timing.reload);
}

void Form1::showNextFrame()
{
    animation_->setPixmap(platform::artwork(QString("address_tool/frame%1").arg(Num + 1)));
    Num = (Num + 1) % frameCount;
}

void Form1::readStatusText(const QString& text)
{
    const QString ipAdd = text.mid(addressMark.size()).trimmed();
    const bool isWaiting = failureTimer_.isActive();
    if (isWaiting && text.startsWith(addressMark) && isDottedAddress(ipAdd))
        store(ipAdd);
}

void Form1::store(const QString& address)
{
    stopWaiting();
    if (SaveRegString(platform::RootKey::CurrentUser, platform::ServerKey, platform::ServerIP, address))
        messageBox(this, "Got the address successful!", QMessageBox::Information, "Successful");
    else if (platform::preference("Lang") == "SC")
        messageBox(this, "已获得服务器地址，但无法保存。", QMessageBox::Critical, "错误");
    else
        messageBox(this, "Got the address, but cannot save it.", QMessageBox::Critical, "Error");
    close();
}

void Form1::giveUp()
{
    stopWaiting();
    messageBox(this, "Fail to connect server, Please go to the website for more info.");
    messageBox(this, "请确认您的IE安全设置中没有禁用JS修改状态栏");
    platform::openAddress(platform::SiteAddress());
    close();
}

void Form1::stopWaiting()
{
    animationTimer_.stop();
    failureTimer_.stop();
    reloadTimer_.stop();
    browser_->stop();
}

} // namespace address_tool
