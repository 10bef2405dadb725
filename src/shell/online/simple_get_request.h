// Asking the maker's server for one of its small text files.
#pragma once

#include "shell/online/server_options.h"

#include <QTcpSocket>
#include <QTimer>

namespace shell {

struct ServerFile {
    /// Where to connect.
    QString server;
    /// The file's absolute address, whose host stands only inside the request.
    QString address;
};

ServerFile statusFile(const QString& server);
ServerFile versionFile(const QString& server);
ServerFile secondServersVersionFile();

/// Sends the one line "GET address", with no protocol version and no headers, and gathers the reply.
class SimpleGetRequest : public QObject {
    Q_OBJECT

public:
    SimpleGetRequest(const QString& name, const ServerOptions& options, QObject* parent);
    ~SimpleGetRequest() override;

    /// Each request is sent once.
    void send(const ServerFile& file);
    void abort();

Q_SIGNALS:
    /// Never comes when the server cannot be reached, says nothing, or says far too much.
    void answered(const QString& reply);

private:
    void gather();
    void finish();

    quint16 port_;
    QTcpSocket socket_;
    QTimer pause_;
    QByteArray reply_;
};

} // namespace shell
