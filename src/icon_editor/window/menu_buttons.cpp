// Places the program, Effects and practical-tools buttons, which any mouse button works.

#include "icon_editor/window/menu_buttons.h"

#include "controls/command.h"
#include "controls/image.h"
#include "controls/label.h"
#include "controls/layout.h"
#include "platform/artwork.h"
#include "platform/fonts.h"
#include "platform/twips.h"

#include <QMenu>
#include <QMouseEvent>

#include <utility>

namespace icon_editor {
namespace {

using controls::place;
using platform::twips;

constexpr int practicalToolsLook = 17;

/// Once lit, it stays lit when the mouse leaves it for another control, until the mouse moves over the bare
/// window or its menu closes.
class SkinButton : public controls::ImageButton {
public:
    SkinButton(const QString& art, const QString& hover, const QString& pressed, QWidget* parent)
        : ImageButton(platform::artwork(art), {hover, platform::artwork(art + "_hover")},
                      {pressed, platform::artwork(art + "_pressed")}, parent),
          hover_(findChild<QWidget*>(hover)), pressed_(findChild<QWidget*>(pressed))
    {
    }

    void offer(QMenu& menu, const QString& label, const QString& caption)
    {
        addCaption(label, caption)->setFont(platform::verdana(9, QFont::Bold));
        connect(this, &QAbstractButton::clicked, &menu, [this, &menu] {
            offered_ = true;
            menu.popup(mapToGlobal(QPoint(width(), 0)));
        });
        connect(&menu, &QMenu::aboutToHide, this, [this] {
            if (std::exchange(offered_, false)) {
                hover_->hide();
                pressed_->hide();
            }
        });
    }

private:
    bool event(QEvent* event) override
    {
        const bool stayLit = event->type() == QEvent::Leave && hover_->isVisible();
        const bool handled = ImageButton::event(event);
        if (stayLit)
            hover_->show();
        return handled;
    }

    void mousePressEvent(QMouseEvent*) override
    {
        setDown(true);
        Q_EMIT pressed();
    }

    void mouseReleaseEvent(QMouseEvent*) override { click(); }

    QWidget* hover_;
    QWidget* pressed_;
    bool offered_ = false;
};

} // namespace

void addMenuButtons(QWidget* form, QMenu& startMenu, QMenu& effectsMenu, QMenu& toolsMenu)
{
    place<SkinButton>(form, "B1", twips(3480, 840, 1500, 300), "icon_editor/program_button", "Bmove", "Bover")
        ->offer(startMenu, "Label10", "Kelvatro");
    place<SkinButton>(form, "b2", twips(30, 5040, 1020, 300), "icon_editor/effects_button", "Bmove2",
                      "Bover2")
        ->offer(effectsMenu, "Label7", "Effects");

    auto* tools =
        place<controls::Command>(form, "PluginCMD", twips(6480, 6240, 2175, 375), "<< Practical &Tools >>");
    tools->setButtonLook(practicalToolsLook);
    tools->setFont(platform::tahoma());
    const auto popUp = [tools, &toolsMenu] {
        toolsMenu.popup(tools->mapToGlobal(QPoint(0, tools->height())));
    };
    QObject::connect(tools, &QAbstractButton::clicked, &toolsMenu, popUp);
    QObject::connect(tools, &controls::Command::MouseUp, &toolsMenu, [popUp](Qt::MouseButton button) {
        const bool endsAsClick = button == Qt::LeftButton || button == Qt::NoButton;
        if (!endsAsClick)
            popUp();
    });
}

} // namespace icon_editor
