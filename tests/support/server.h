// A stand-in for the maker's server, on a loopback port of its own.
#pragma once

#include <QHash>
#include <QTcpServer>

#include <functional>

class QTcpSocket;

namespace support {

class Server {
public:
    /// What the server does with a connection once it has the request.
    using Reply = std::function<void(QTcpSocket&)>;

    /// Sends the pieces one by one, and closes the connection.
    static Reply sends(const QByteArrayList& pieces);
    /// Sends the text and keeps the connection open.
    static Reply sendsAndWaits(const QByteArray& text);
    /// Sends the start and then blanks without end.
    static Reply floods(const QByteArray& start);
    static Reply staysSilent() { return sendsAndWaits({}); }
    static Reply sendsPage(const QByteArray& html);

    explicit Server(const QHostAddress& address = QHostAddress::LocalHost);

    /// Chooses the reply to requests for a file of that name. Other requests are hung up on.
    void on(const QByteArray& file, Reply reply) { replies_[file] = std::move(reply); }

    /// From now on connections are refused.
    void close() { listener_.close(); }

    quint16 port() const { return port_; }
    QByteArray siteAddress() const;

    /// What each connection has sent so far.
    const QByteArrayList& requests() const { return requests_; }

private:
    void serve(QTcpSocket* client);

    QHash<QByteArray, Reply> replies_;
    QByteArrayList requests_;
    QTcpServer listener_;
    quint16 port_;
};

} // namespace support
