// The editor's bottom line: status text, an effect's progress, the lock keys and the time of day.
#pragma once

#include "effects/engine/edit_state.h"

#include <QStatusBar>
#include <QTimer>

class QLabel;
class QProgressBar;

namespace shell {
struct Session;
}

namespace picture_editor {

/// It follows the effects that run on the edit state, and shows the hourglass while one reads and adjusts.
class StatusBar : public QStatusBar {
public:
    StatusBar(const effects::EditState& state, const shell::Session& session, QWidget* parent);

    void showStatus(const QString& text);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QLabel* addPanel(const QString& name, const QString& text);
    void showPhase(effects::Phase phase);
    void showHourglass(bool busy);
    void showKeysAndTime();

    const shell::Session& session_;
    QLabel* Label2;
    QProgressBar* PB1;
    QLabel* caps_;
    QLabel* num_;
    QLabel* insert_;
    QLabel* scroll_;
    QLabel* time_;
    QTimer refresh_;
    bool busy_ = false;
};

} // namespace picture_editor
