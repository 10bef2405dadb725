#include "picture_editor/status_bar.h"

#include "controls/label.h"
#include "controls/layout.h"
#include "picture_editor/lock_keys.h"
#include "shell/session.h"

#include <QApplication>
#include <QKeyEvent>
#include <QProgressBar>
#include <QTime>

namespace picture_editor {
namespace {

using namespace std::chrono_literals;
using controls::place;
using effects::Phase;
using shell::Text;

constexpr auto refreshInterval = 250ms;
constexpr int statusWidth = 296;
constexpr QSize progressSize(296, 17);
constexpr QMargins panelMargins(6, 0, 6, 0);

} // namespace

StatusBar::StatusBar(const effects::EditState& state, const shell::Session& session, QWidget* parent)
    : QStatusBar(parent), session_(session), Label2(place<controls::Label>(this, "Label2", {})),
      PB1(place<QProgressBar>(this, "PB1", {})), caps_(addPanel("CapsLock", "CAPS")),
      num_(addPanel("NumLock", "NUM")), insert_(addPanel("Insert", "INS")),
      scroll_(addPanel("ScrollLock", "SCRL")), time_(addPanel("Time", {}))
{
    setObjectName("SBar1");
    setSizeGripEnabled(false);
    setAutoFillBackground(true);

    Label2->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    Label2->setContentsMargins(panelMargins);
    Label2->setFixedWidth(statusWidth);
    addWidget(Label2);

    PB1->setTextVisible(false);
    PB1->setValue(0);
    PB1->setMaximumSize(progressSize);
    addWidget(PB1, 1);

    connect(&state, &effects::EditState::phaseChanged, this, &StatusBar::showPhase);
    connect(&state, &effects::EditState::progressChanged, PB1, &QProgressBar::setValue);

    insert_->setEnabled(false);
    qApp->installEventFilter(this);
    refresh_.callOnTimeout(this, &StatusBar::showKeysAndTime);
    refresh_.start(refreshInterval);
    showKeysAndTime();
}

// Painted on the spot rather than by letting events run, so that nothing can start in the middle of an
// effect.
void StatusBar::showStatus(const QString& text)
{
    Label2->setText(text);
    Label2->repaint();
}

// The desktop keeps no state for Insert. Each press reaches exactly one window before it goes on to the
// widgets.
bool StatusBar::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::KeyPress && watched->isWindowType()) {
        const auto* press = static_cast<QKeyEvent*>(event);
        if (press->key() == Qt::Key_Insert && !press->isAutoRepeat())
            insert_->setEnabled(!insert_->isEnabled());
    }
    return false;
}

QLabel* StatusBar::addPanel(const QString& name, const QString& text)
{
    auto* panel = place<QLabel>(this, name, {}, text);
    panel->setContentsMargins(panelMargins);
    addPermanentWidget(panel);
    return panel;
}

void StatusBar::showPhase(Phase phase)
{
    // Painting scaled copies skips the reading of the colours, which is what brings the hourglass.
    showHourglass(phase == Phase::Reading || phase == Phase::Adjusting);
    PB1->setValue(0);
    switch (phase) {
    case Phase::Reading:
        return showStatus(session_.lgT[Text::readingColors]);
    case Phase::Adjusting:
        return showStatus(session_.lgT[Text::adjustingImage]);
    case Phase::Done:
        return showStatus(session_.lgT[Text::done]);
    case Phase::Painting:
    case Phase::OutOfMemory:
        return showStatus({});
    }
}

void StatusBar::showHourglass(bool busy)
{
    if (busy == busy_)
        return;
    busy_ = busy;
    if (busy)
        QApplication::setOverrideCursor(Qt::WaitCursor);
    else
        QApplication::restoreOverrideCursor();
}

void StatusBar::showKeysAndTime()
{
    const LockKeys keys = lockKeys();
    caps_->setEnabled(keys.caps);
    num_->setEnabled(keys.num);
    scroll_->setEnabled(keys.scroll);
    time_->setText(QTime::currentTime().toString("HH:mm"));
}

} // namespace picture_editor
