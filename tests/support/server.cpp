#include "support/server.h"

#include <QTcpSocket>
#include <QTimer>

#include <gtest/gtest.h>

namespace support {

Server::Reply Server::sends(const QByteArrayList& pieces)
{
    return [pieces](QTcpSocket& client) {
        constexpr int pauseMs = 5;
        client.write(pieces.front());
        if (pieces.size() == 1)
            client.disconnectFromHost();
        else
            QTimer::singleShot(pauseMs, &client, [&client, rest = sends(pieces.mid(1))] { rest(client); });
    };
}

Server::Reply Server::sendsAndWaits(const QByteArray& text)
{
    return [text](QTcpSocket& client) { client.write(text); };
}

Server::Reply Server::floods(const QByteArray& start)
{
    return [start](QTcpSocket& client) {
        const QByteArray blanks(16 * 1024, ' ');
        QObject::connect(&client, &QTcpSocket::bytesWritten, [&client, blanks] { client.write(blanks); });
        client.write(start + blanks);
    };
}

Server::Reply Server::sendsPage(const QByteArray& html)
{
    return sends({"HTTP/1.0 200 OK\r\nContent-Type: text/html\r\n\r\n", html});
}

Server::Server(const QHostAddress& address)
{
    EXPECT_TRUE(listener_.listen(address));
    port_ = listener_.serverPort();
    QObject::connect(&listener_, &QTcpServer::newConnection, [this] {
        while (QTcpSocket* client = listener_.nextPendingConnection())
            serve(client);
    });
}

QByteArray Server::siteAddress() const
{
    return "http://127.0.0.1:" + QByteArray::number(port_) + '/';
}

void Server::serve(QTcpSocket* client)
{
    requests_.emplace_back();
    QObject::connect(client, &QTcpSocket::readyRead, [this, client, index = requests_.size() - 1] {
        QByteArray& request = requests_[index];
        const bool wasAnswered = request.contains('\n');
        request += client->readAll();
        if (wasAnswered || !request.contains('\n'))
            return;
        const QByteArray file = request.simplified().split(' ').value(1).split('/').back();
        replies_.value(file, sends({""}))(*client);
    });
}

} // namespace support
