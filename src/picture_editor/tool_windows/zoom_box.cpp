#include "picture_editor/tool_windows/zoom_box.h"

#include "picture_editor/tool_windows/magnifier_settings.h"

#include <QApplication>
#include <QKeyEvent>
#include <QRegularExpressionValidator>

#include <algorithm>

namespace picture_editor {
namespace {

int numberIn(const QString& text)
{
    return text.section('%', 0, 0).toInt();
}

int ClampZoom(int percent)
{
    return std::clamp(percent, MagnifierSettings::leastZoom, MagnifierSettings::greatestZoom);
}

} // namespace

ZoomBox::ZoomBox(QWidget* parent) : QLineEdit(parent)
{
    setAlignment(Qt::AlignCenter);
    setValidator(new QRegularExpressionValidator(QRegularExpression("[0-9]{0,4}"), this));
    connect(this, &QLineEdit::inputRejected, &QApplication::beep);
}

void ZoomBox::setPercent(int percent)
{
    setText(QString::number(percent) + '%');
}

// The box's own context menu borrows the focus without ending the typing.
void ZoomBox::focusInEvent(QFocusEvent* event)
{
    QLineEdit::focusInEvent(event);
    if (event->reason() != Qt::PopupFocusReason)
        beginTyping();
    // The click that brings the focus has yet to arrive, and will drop the selection.
    if (event->reason() == Qt::MouseFocusReason)
        QMetaObject::invokeMethod(this, &QLineEdit::selectAll, Qt::QueuedConnection);
}

void ZoomBox::focusOutEvent(QFocusEvent* event)
{
    QLineEdit::focusOutEvent(event);
    if (event->reason() != Qt::PopupFocusReason)
        endTyping();
}

void ZoomBox::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        endTyping();
        beginTyping();
    } else {
        QLineEdit::keyPressEvent(event);
    }
}

void ZoomBox::beginTyping()
{
    setText(QString::number(numberIn(text())));
    selectAll();
}

void ZoomBox::endTyping()
{
    const int percent = ClampZoom(numberIn(text()));
    setPercent(percent);
    Q_EMIT percentTyped(percent);
}

} // namespace picture_editor
