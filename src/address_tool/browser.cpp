#include "address_tool/browser.h"

#include <QNetworkReply>

namespace address_tool {
namespace {

constexpr qint64 longestPage = 256 * 1024;

} // namespace

Browser::Browser(const QString& program, QObject* parent) : QObject(parent), scripts_(program)
{
    connect(&scripts_, &ScriptProcess::statusTextChanged, this, &Browser::statusTextChanged);
}

void Browser::navigate(const QUrl& address)
{
    if (reply_)
        runPage();
    reply_ = network_.get(QNetworkRequest(address));
    reply_->setReadBufferSize(longestPage);
    connect(reply_, &QNetworkReply::finished, this, &Browser::runPage);
    connect(reply_, &QNetworkReply::readyRead, this, [this] {
        if (reply_->bytesAvailable() >= longestPage)
            runPage();
    });
}

void Browser::stop()
{
    if (reply_)
        dropReply();
    scripts_.stop();
}

void Browser::runPage()
{
    if (reply_->bytesAvailable() > 0)
        scripts_.run(reply_->read(longestPage));
    dropReply();
}

void Browser::dropReply()
{
    // Deleting the reply ends its request. Aborting it first would race an error that the network thread may
    // still be reporting, and Qt warns of an error reported twice.
    reply_->disconnect(this);
    reply_->deleteLater();
    reply_.clear();
}

} // namespace address_tool
