#include "picture_editor/wait_box.h"

#include "controls/label.h"
#include "controls/layout.h"
#include "platform/fonts.h"
#include "platform/twips.h"
#include "platform/windows.h"

namespace picture_editor {
namespace {

/// Being topmost, it must keep clear of the message boxes in the middle of the screen.
constexpr QPoint aboveCentre(0, -140);

} // namespace

FLoading::FLoading(const QString& text, QWidget* editor)
    : QWidget(editor->window(),
              Qt::Tool | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint | Qt::WindowDoesNotAcceptFocus)
{
    setObjectName("FLoading");
    setAttribute(Qt::WA_ShowWithoutActivating);
    setFixedSize(platform::twips(3240, 570));
    platform::centreOnScreen(*this);
    move(pos() + aboveCentre);

    auto* label = controls::place<controls::Label>(this, "Label9", rect(), text);
    label->setAlignment(Qt::AlignCenter);
    label->setFont(platform::verdana());
    label->setFrameShape(QFrame::StyledPanel);
}

} // namespace picture_editor
