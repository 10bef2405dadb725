// The update dialog's page that asks the server for the latest version.
#pragma once

#include "controls/frame.h"
#include "shell/online/server_options.h"

#include <QTimer>

class QAbstractButton;
class QLabel;

namespace controls {
class Xp_ProgressBar;
}

namespace shell {

struct Session;
class SimpleGetRequest;

class VersionPage : public controls::Xp_Frame {
    Q_OBJECT

public:
    VersionPage(const Session& session, const ServerOptions& options, QWidget* parent);

Q_SIGNALS:
    /// The dialog is to close.
    void finished();

    /// The user has agreed to close the suite for the address tool.
    void fixRequested();

private:
    void addLabels();
    void addButtons();

    void checkUpdate();
    void showAnswer(const QString& reply);
    void giveUp();
    void stopWaiting();
    void offerFix();

    const Session& session_;
    SimpleGetRequest* request_;
    QTimer progressTimer_;
    QTimer timeOut_;
    controls::Xp_ProgressBar* bar_;
    QLabel* latest_ = nullptr;
    QLabel* status_ = nullptr;
    QAbstractButton* check_ = nullptr;
    QAbstractButton* download_ = nullptr;
    QAbstractButton* ok_ = nullptr;
};

} // namespace shell
