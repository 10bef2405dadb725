// A picture being edited, the dialogs that work on it and a user who works them.
#pragma once

#include "effect_dialogs/dialog_controls.h"
#include "effect_dialogs/effect_dialogs.h"
#include "effects/engine/edit_state.h"
#include "effects/patterns/effect_catalogue.h"
#include "shell/session.h"
#include "support/widgets.h"

#include <QTest>

#include <gtest/gtest.h>

namespace support {

class DialogTest : public testing::Test {
protected:
    using Steps = std::function<void(QWidget&)>;

    DialogTest()
    {
        speak(shell::Language::lge);
        original.fill(qRgb(200, 180, 100));
        state.setPicture(original);
    }

    void speak(shell::Language language)
    {
        session.LangCode = language;
        session.lgT.FillLangText(language);
    }

    /// The next dialog is worked by these steps, and escaped if they leave it open.
    void expectDialog(const QString& name, const Steps& steps)
    {
        user.works(name, [steps](QWidget& dialog) {
            steps(dialog);
            if (dialog.isVisible())
                QTest::keyClick(&dialog, Qt::Key_Escape);
        });
    }

    void open(const QString& item) { dialogs.run(state, *effects::findEffect(item), "Caption", {}); }

    void work(const QString& item, const QString& name, const Steps& steps)
    {
        expectDialog(name, steps);
        open(item);
    }

    static effect_dialogs::ParameterSlider& slider(QWidget& dialog, const QString& name)
    {
        return find<effect_dialogs::ParameterSlider>(dialog, name);
    }

    /// How far one press of the key moves the number of the slider, which has the focus for it.
    static int keyStep(QWidget& dialog, const QString& name, Qt::Key key,
                       Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        effect_dialogs::ParameterSlider& bar = slider(dialog, name);
        bar.setFocus();
        const int before = bar.number();
        QTest::keyClick(&bar, key, modifiers);
        return bar.number() - before;
    }

    static QString texts(QWidget& dialog, const QStringList& names)
    {
        QStringList found;
        for (const QString& name : names)
            found << find(dialog, name).property("text").toString();
        return found.join(' ');
    }

    QImage original{300, 120, QImage::Format_RGB32};
    shell::Session session;
    effects::EditState state;
    effect_dialogs::EffectDialogs dialogs{session};
    User user;
};

} // namespace support
