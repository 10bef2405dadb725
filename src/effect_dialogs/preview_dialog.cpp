// Places an effect dialog and runs its previews.

#include "effect_dialogs/preview_dialog.h"

#include "effect_dialogs/dialog_controls.h"
#include "effects/engine/edit_state.h"
#include "platform/window_manager.h"

#include <QGuiApplication>
#include <QPushButton>
#include <QScreen>

namespace effect_dialogs {
namespace {

constexpr QSize decoration(6, 22);

} // namespace

ToolDialog::ToolDialog(const QString& name, QSize size)
    : QDialog(nullptr, Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint)
{
    setObjectName(name);
    setFixedSize(size);
    platform::offerNeitherMinimiseNorMaximise(*this);
}

QSize ToolDialog::inside(QSize outer)
{
    return outer - decoration;
}

bool ToolDialog::runAt(QPoint position)
{
    const QScreen* home = QGuiApplication::screenAt(position);
    const QRect room = (home ? home : screen())->availableGeometry();
    const QSize outer = size() + decoration;
    move(qMax(room.left(), qMin(position.x(), room.right() - outer.width())),
         qMax(room.top(), qMin(position.y(), room.bottom() - outer.height())));
    return exec() == Accepted;
}

void PreviewDialog::addButtons(const Buttons& buttons)
{
    preview_ = addButton(this, buttons.preview.name, buttons.preview.area);
    apply_ = addButton(this, buttons.apply.name, buttons.apply.area);
    cancel_ = addButton(this, buttons.cancel.name, buttons.cancel.area);
    preview_->setDefault(true);
    connect(apply_, &QPushButton::clicked, this, &QDialog::accept);
    connect(cancel_, &QPushButton::clicked, this, &QDialog::reject);
}

void PreviewDialog::setButtonCaptions(const Captions& captions)
{
    captions_ = captions;
    preview_->setText(captions.preview);
    apply_->setText(captions.apply);
    cancel_->setText(captions.cancel);
}

void PreviewDialog::allowPreview(bool allowed)
{
    preview_->setEnabled(allowed);
}

void PreviewDialog::runCycle(effects::EditState& state, const effects::Effect& effect, QPoint position)
{
    const QImage SavedImage = state.picture();
    const QObject thisShowing;
    connect(preview_, &QPushButton::clicked, &thisShowing, [&] {
        whileWaiting([&] {
            if (state.preview(SavedImage, effect, values()))
                apply_->setEnabled(true);
        });
    });

    apply_->setEnabled(false);
    preview_->setFocus();
    if (runAt(position))
        state.keepPreview(SavedImage);
    else if (apply_->isEnabled())
        state.setPicture(SavedImage);
}

void PreviewDialog::runWithoutPreview(QPoint position)
{
    allowPreview(false);
    apply_->setEnabled(false);
    runAt(position);
}

void PreviewDialog::whileWaiting(const std::function<void()>& work)
{
    if (captions_.wait.isEmpty()) {
        QGuiApplication::setOverrideCursor(Qt::WaitCursor);
        work();
        QGuiApplication::restoreOverrideCursor();
        return;
    }

    // Disabling the button passes the focus on, and the next Enter would press Cancel.
    QWidget* focused = focusWidget();
    preview_->setEnabled(false);
    preview_->setText(captions_.wait);
    preview_->repaint();
    work();
    preview_->setText(captions_.preview);
    preview_->setEnabled(true);
    if (focused)
        focused->setFocus();
}

} // namespace effect_dialogs
