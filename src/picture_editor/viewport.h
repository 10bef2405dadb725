// The part of the editor in which the picture scrolls.
#pragma once

#include "effect_dialogs/text_preview.h"

#include <QWidget>

class QScrollBar;

namespace effects {
class EditState;
}

namespace picture_editor {

class Viewport : public QWidget {
public:
    Viewport(effects::EditState& state, QWidget* parent);

    /// Goes back to the picture's top-left corner, and enables the bars for the sides that do not fit.
    void ResetPictureView();

    effect_dialogs::TextPreview& textPreview() { return textPreview_; }

protected:
    void resizeEvent(QResizeEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;

private:
    QScrollBar* addBar(const QString& name, Qt::Orientation orientation);

    QWidget* Pic1;
    QScrollBar* HS1;
    QScrollBar* VS1;
    QWidget* Dummy;
    effect_dialogs::TextPreview textPreview_;
};

} // namespace picture_editor
