// The text box in which the magnifier's zoom is shown and typed.
#pragma once

#include <QLineEdit>

namespace picture_editor {

/// Reads "200%" at rest, and takes up to four digits while it has the focus.
class ZoomBox : public QLineEdit {
    Q_OBJECT

public:
    explicit ZoomBox(QWidget* parent);

    void setPercent(int percent);

Q_SIGNALS:
    /// Sent on Enter and when the focus leaves. The number is within the magnifier's range.
    void percentTyped(int percent);

protected:
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void beginTyping();
    void endTyping();
};

} // namespace picture_editor
