// A web browser that nobody sees: it loads a page, runs its scripts and tells what its status bar would show.
#pragma once

#include "address_tool/script_process.h"

#include <QNetworkAccessManager>
#include <QPointer>

namespace address_tool {

class Browser : public QObject {
    Q_OBJECT

public:
    /// The program is the tool's own file, which is started again to run the scripts.
    Browser(const QString& program, QObject* parent);

    /// A page that is still loading counts as far as it has come, as does one that is too long.
    void navigate(const QUrl& address);

    void stop();

Q_SIGNALS:
    void statusTextChanged(const QString& text);

private:
    void runPage();
    void dropReply();

    QNetworkAccessManager network_;
    QPointer<QNetworkReply> reply_;
    ScriptProcess scripts_;
};

} // namespace address_tool
