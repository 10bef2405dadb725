// Asks for a text and its font, and explains how to select.

#include "icon_editor/window/text_dialog.h"

#include "controls/layout.h"
#include "controls/top_level_windows.h"
#include "icon_editor/widgets/push_button.h"
#include "platform/common_dialogs.h"
#include "platform/fonts.h"
#include "platform/message_box.h"
#include "shell/session.h"

#include <QLineEdit>

namespace icon_editor {
namespace {

using controls::place;

class Form4 : public controls::FixedDialog {
public:
    static constexpr int Closed = Accepted + 1;

    Form4(const shell::Session& session, const Lettering& lettering, QRgb colour, QWidget* parent)
        : FixedDialog("Form4", "Draw Text", {320, 116}, parent),
          Text1(place<QLineEdit>(this, "Text1", {12, 12, 296, 54}, lettering.text))
    {
        // The transparent grey shows every paint colour, white and yellow included, as the icon will.
        QPalette colours = Text1->palette();
        colours.setColor(QPalette::Base, QColor(transparentColour));
        colours.setColor(QPalette::Text, QColor(colour));
        Text1->setPalette(colours);
        Text1->setFont(lettering.font);
        Text1->selectAll();

        addButton(this, "cmdFont", {12, 78, 104, 26}, session.pick("Change Font", "更换字体"), [this] {
            Text1->setFont(platform::chooseFont(this, Text1->font()).value_or(Text1->font()));
            Text1->setFocus();
        });
        addButton(this, "cmdOK", {152, 78, 74, 26}, "OK", &QDialog::accept)->setDefault(true);
        addButton(this, "cmdCancel", {234, 78, 74, 26}, session.pick("Cancel", "取消"), &QDialog::reject);
    }

    Lettering lettering() const { return {Text1->text(), Text1->font()}; }

private:
    void closeEvent(QCloseEvent*) override { done(Closed); }

    QLineEdit* Text1;
};

} // namespace

std::optional<Lettering> WindowPrompts::askForText(QRgb colour)
{
    const Lettering initial{session_.pick("Text", "输入文字"), platform::tahoma()};
    Form4 dialog(session_, last_.value_or(initial), colour, &window_);
    const int result = dialog.exec();
    last_ = result == Form4::Closed ? std::nullopt : std::optional(dialog.lettering());
    return result == QDialog::Accepted ? last_ : std::nullopt;
}

void WindowPrompts::explainSelecting()
{
    platform::messageBox(&window_, "Select Area using Click and Drag. After Area is selected, right click in "
                                   "selection for clipboard functions or use Edit Menu.");
}

} // namespace icon_editor
