#include "shell/online/version_page.h"

#include "controls/command.h"
#include "controls/image.h"
#include "controls/label.h"
#include "controls/layout.h"
#include "controls/progress_bar.h"
#include "platform/artwork.h"
#include "platform/fonts.h"
#include "platform/maker.h"
#include "platform/message_box.h"
#include "platform/programs.h"
#include "platform/twips.h"
#include "shell/online/simple_get_request.h"
#include "shell/online/version.h"
#include "shell/session.h"

#include <QApplication>

namespace shell {
namespace {

using namespace std::chrono_literals;
using controls::Command;
using controls::Label;
using controls::place;
using controls::Xp_ProgressBar;
using platform::twips;
using platform::verdana;

constexpr auto progressStep = 21ms;

} // namespace

VersionPage::VersionPage(const Session& session, const ServerOptions& options, QWidget* parent)
    : Xp_Frame({}, parent), session_(session), request_(new SimpleGetRequest("Ct2", options, this)),
      bar_(place<Xp_ProgressBar>(this, "b1", twips(1680, 2520, 3495, 255)))
{
    addLabels();
    addButtons();
    bar_->setBarStyle(Xp_ProgressBar::Style::Running);
    bar_->setAccessibleName(status_->text());
    bar_->hide();

    connect(request_, &SimpleGetRequest::answered, this, &VersionPage::showAnswer);
    // Any value below the maximum moves a running bar on by one step.
    progressTimer_.callOnTimeout(this, [this] { bar_->setValue(0); });
    timeOut_.setInterval(options.timeOut);
    timeOut_.callOnTimeout(this, &VersionPage::giveUp);
}

void VersionPage::addLabels()
{
    place<controls::Image>(this, "Image4", twips(480, 480, 825, 825), platform::artwork("shell/update"));
    place<Label>(this, "Label2", twips(1560, 480, 4815, 495),
                 session_.pick("Lumquist Update", "Lumquist 更新"))
        ->setFont(verdana(15.75));
    place<Label>(this, "Label1", twips(2280, 1200, 4335, 300),
                 session_.pick("Present Version: ", "本地版本: ") + session_.AppVersionText);
    latest_ = place<Label>(this, "Label3", twips(2280, 1680, 4335, 300),
                           session_.pick("Latest Version: Unknow", "最新版本: 未知  点 [检查更新] 开始查询"));
    status_ = place<Label>(this, "Label4", twips(1680, 2160, 3495, 300),
                           session_.pick("Connecting...", "连接中..."));
    status_->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    status_->hide();
}

void VersionPage::addButtons()
{
    check_ = place<Command>(this, "Command3", twips(3840, 2520, 2415, 375),
                            session_.pick("Check Update", "检查更新"));
    connect(check_, &Command::clicked, this, &VersionPage::checkUpdate);

    download_ = place<Command>(this, "Command2", twips(3840, 2880, 2415, 375),
                               session_.pick("Download Update...", "下载更新"));
    download_->hide();
    connect(download_, &Command::clicked, this, [this] {
        platform::openAddress(platform::DownloadPageAddress);
        Q_EMIT finished();
    });

    ok_ = place<Command>(this, "Command4", twips(4320, 3000, 1455, 375), "OK");
    ok_->hide();
    connect(ok_, &Command::clicked, this, &VersionPage::finished);

    auto* link = place<controls::Link>(this, "Label9", twips(300, 2910, 1575, 270),
                                       session_.pick("Fail to connect?", "服务器超时？"));
    link->underline(platform::songTi(), Qt::blue);
    connect(link, &controls::Link::clicked, this, &VersionPage::offerFix);
}

void VersionPage::checkUpdate()
{
    request_->send(session_.ServerOnline ? versionFile(session_.ServerAddress) : secondServersVersionFile());
    // Left to itself the focus would pass to the link, which a second press of Enter would follow.
    setFocus();
    check_->hide();
    bar_->show();
    status_->show();
    progressTimer_.start(progressStep);
    timeOut_.start();
}

void VersionPage::showAnswer(const QString& reply)
{
    if (!isVersion(reply))
        return;
    stopWaiting();
    bar_->hide();
    latest_->setText(session_.pick("Latest Version: ", "最新版本: ") + reply.trimmed());

    const bool isNewer = isNewerVersion(reply, session_.AppVersionText);
    if (isNewer) {
        status_->setText(session_.pick("Done", "完成"));
        latest_->setFont(verdana(9, QFont::Bold));
        controls::setTextColour(*latest_, Qt::red);
    } else {
        status_->setText(session_.pick("You have the latest version", "您已拥有最新版本"));
        controls::setTextColour(*status_, QColor(0, 0, 192));
    }
    QAbstractButton* next = isNewer ? download_ : ok_;
    next->show();
    next->setFocus();
}

void VersionPage::giveUp()
{
    // The dialog must not close under a question that is still open. The timer will come round again.
    if (QApplication::activeModalWidget() != window())
        return;
    stopWaiting();
    platform::messageBox(this,
                         session_.pick("Sorry, cannot connect the server", "对不起，暂时无法连接服务器"),
                         QMessageBox::Warning, session_.pick("Cannot Connect", "无法连接"));
    Q_EMIT finished();
}

void VersionPage::stopWaiting()
{
    request_->abort();
    progressTimer_.stop();
    timeOut_.stop();
}

void VersionPage::offerFix()
{
    const QString question =
        session_.pick("Do you want to close Kelvatro and fix the connecting error now?",
                      "修正服务器连接错误需要立即关闭Kelvashi\n确定修正服务器连接错误吗？");
    if (platform::confirm(this, question, QMessageBox::Question,
                          session_.pick("Fix connecting error", "修正连接错误")))
        Q_EMIT fixRequested();
}

} // namespace shell
