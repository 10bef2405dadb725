#include "picture_editor/design/design_mode.h"

#include "picture_editor/design/design_panel.h"
#include "picture_editor/design/invitation.h"
#include "picture_editor/design/mode_tab.h"
#include "picture_editor/editor_window.h"
#include "picture_editor/tool_windows/tool_windows.h"
#include "platform/settings.h"
#include "shell/shell_window.h"

namespace picture_editor {
namespace {

constexpr QPoint panelCorner(8, 24);
constexpr int panelWidth = 272;
constexpr QPoint normalTabCorner(281, 26);
constexpr QPoint designTabCorner(281, 155);
constexpr QPoint invitationTarget = designTabCorner + QPoint(18, 12);

} // namespace

DesignMode::DesignMode(FMain& editor, const shell::FWhole& shellWindow, const Captions& captions,
                       QWidget* focusSink)
    : QObject(editor.widget()), editor_(editor), shellWindow_(shellWindow),
      FrDS(new DesignPanel(editor, captions, focusSink, editor.widget())),
      normalTab_(
          captions.bind(new ModeTab("IBg", normalTabCorner, editor.widget()), "Normal mode", "普通模式")),
      designTab_(
          captions.bind(new ModeTab("IBd", designTabCorner, editor.widget()), "Design mode", "设计模式")),
      invitation_(new Invitation(captions, invitationTarget, editor.widget())),
      toolWindows_(new ToolWindows(editor.state(), captions, editor.widget()))
{
    connect(normalTab_, &ModeTab::chosen, this, [this] { setOn(false); });
    connect(designTab_, &ModeTab::chosen, this, [this] { setOn(true); });
    connect(invitation_, &Invitation::accepted, this, [this] { setOn(true); });
    connect(&shellWindow, &shell::FWhole::resized, this, &DesignMode::SyncToolWindows);
    connect(&editor, &FMain::unloaded, this, [this] { setOn(false); });
    setOn(false);
}

void DesignMode::finishLoading()
{
    invitation_->startCountdown();
    if (platform::preferenceFlag("DesignModel"))
        setOn(true);
}

void DesignMode::layOut(int bottom)
{
    FrDS->setGeometry({panelCorner, QSize(panelWidth, bottom - panelCorner.y())});
}

void DesignMode::setOn(bool on)
{
    on_ = on;
    normalTab_->setCurrent(!on);
    designTab_->setCurrent(on);
    FrDS->setVisible(on);
    if (on) {
        invitation_->HideTip();
        toolWindows_->ShowToolWindows();
    } else {
        toolWindows_->HideToolWindows();
    }
}

void DesignMode::SyncToolWindows()
{
    if (!on_)
        return;
    if (shellWindow_.isHidden() || shellWindow_.isMinimized() || editor_.isMinimized())
        toolWindows_->HideToolWindows();
    else
        toolWindows_->ShowToolWindows();
}

} // namespace picture_editor
