// Keeps the editor's captions in the current language.
#pragma once

#include "shell/session.h"

#include <QObject>

#include <functional>

namespace picture_editor {

/// A caption is declared once, where its control is made: it is written at once and after every switch.
class Captions : public QObject {
    Q_OBJECT

public:
    explicit Captions(const shell::Session& session) : session_(session) {}

    const shell::Session& session() const { return session_; }

    /// Runs `write` now, and after each switch for as long as its owner lives.
    void follow(QObject* owner, const std::function<void()>& write) const
    {
        write();
        connect(this, &Captions::changed, owner, write);
    }

    /// Captions a label, button or menu item from the text table, and returns it.
    template <class Control>
    Control* bind(Control* control, shell::Text entry) const
    {
        follow(control, [=, this] { control->setText(session_.lgT[entry]); });
        return control;
    }

    template <class Control>
    Control* bind(Control* control, const char* english, const char* chinese) const
    {
        follow(control, [=, this] { control->setText(session_.pick(english, chinese)); });
        return control;
    }

Q_SIGNALS:
    /// Receivers run in the order in which they were bound, so a caption may copy one bound before it.
    void changed();

private:
    const shell::Session& session_;
};

} // namespace picture_editor
