// The window of an effect dialog, and the cycle of preview, apply and cancel.
#pragma once

#include "effects/engine/effect.h"

#include <QDialog>

namespace effects {
class EditState;
}

namespace effect_dialogs {

/// A fixed tool window without a close box. Escape, or a close box that the desktop adds, is Cancel.
class ToolDialog : public QDialog {
protected:
    ToolDialog(const QString& name, QSize size);

    /// What the title bar and the borders leave of a window of that size.
    static QSize inside(QSize outer);

    /// Shows the dialog modally there, or as near as keeps it on the screen. True if it was applied.
    bool runAt(QPoint position);
};

/// Every preview starts from the picture as the dialog found it. Apply keeps the last preview, with that
/// picture as its one undo step; Cancel puts that picture back.
class PreviewDialog : public ToolDialog {
protected:
    struct Button {
        const char* name;
        QRect area;
    };
    struct Buttons {
        Button preview;
        Button apply;
        Button cancel;
    };
    struct Captions {
        QString preview;
        QString apply;
        QString cancel;
        /// Shown on the disabled preview button while the effect runs. Without it the pointer tells instead.
        QString wait = {};
    };

    using ToolDialog::ToolDialog;

    /// Called after the other controls are made, so that the buttons come last in the tab order.
    void addButtons(const Buttons& buttons);
    void setButtonCaptions(const Captions& captions);
    void allowPreview(bool allowed);

    void runCycle(effects::EditState& state, const effects::Effect& effect, QPoint position);
    /// For a dialog that has nothing to preview, which leaves Cancel as the way out.
    void runWithoutPreview(QPoint position);

    /// What the controls show at this moment.
    virtual effects::Values values() const = 0;

private:
    void whileWaiting(const std::function<void()>& work);

    QPushButton* preview_ = nullptr;
    QPushButton* apply_ = nullptr;
    QPushButton* cancel_ = nullptr;
    Captions captions_;
};

} // namespace effect_dialogs
