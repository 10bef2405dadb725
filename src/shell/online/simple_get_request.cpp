#include "shell/online/simple_get_request.h"

#include "platform/maker.h"

#include <QNetworkProxy>
#include <QUrl>

namespace shell {
namespace {

constexpr qsizetype longestReply = 256;

QString onSite(const QString& path)
{
    return "http://" + QUrl(platform::SiteAddress()).host(QUrl::FullyEncoded) + path;
}

} // namespace

ServerFile statusFile(const QString& server)
{
    return {server, onSite("/run.txt")};
}

ServerFile versionFile(const QString& server)
{
    return {server, onSite("/qv.txt")};
}

ServerFile secondServersVersionFile()
{
    return {platform::SecondServerAddress,
            QString("http://%1/Quellmoor/qv.txt").arg(platform::SecondWebHost)};
}

SimpleGetRequest::SimpleGetRequest(const QString& name, const ServerOptions& options, QObject* parent)
    : QObject(parent), port_(options.port)
{
    setObjectName(name);
    socket_.setProxy(QNetworkProxy::NoProxy);
    socket_.setReadBufferSize(longestReply);
    connect(&socket_, &QTcpSocket::readyRead, this, &SimpleGetRequest::gather);
    connect(&socket_, &QTcpSocket::disconnected, this, &SimpleGetRequest::finish);
    pause_.setInterval(options.replyPause);
    pause_.callOnTimeout(this, &SimpleGetRequest::finish);
}

SimpleGetRequest::~SimpleGetRequest()
{
    abort();
}

void SimpleGetRequest::send(const ServerFile& file)
{
    connect(&socket_, &QTcpSocket::connected, this,
            [this, line = "GET " + file.address + "\r\n"] { socket_.write(line.toLatin1()); });
    socket_.connectToHost(file.server, port_);
}

void SimpleGetRequest::abort()
{
    pause_.stop();
    socket_.disconnect(this);
    socket_.abort();
}

void SimpleGetRequest::gather()
{
    reply_ += socket_.readAll();
    if (reply_.size() > longestReply)
        abort();
    else
        pause_.start();
}

void SimpleGetRequest::finish()
{
    abort();
    if (!reply_.isEmpty())
        Q_EMIT answered(QString::fromLatin1(reply_));
}

} // namespace shell
