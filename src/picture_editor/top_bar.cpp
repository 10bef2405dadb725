#include "picture_editor/top_bar.h"

#include "controls/image.h"
#include "controls/label.h"
#include "controls/layout.h"
#include "picture_editor/captions.h"
#include "platform/artwork.h"
#include "platform/fonts.h"
#include "shell/editor_services.h"

#include <QMenu>
#include <QToolBar>

namespace picture_editor {
namespace {

using namespace std::chrono_literals;
using controls::Image;
using controls::place;
using platform::artwork;

constexpr auto noticeDelay = 6000ms;
constexpr QColor noticeColour(192, 64, 0);
constexpr QColor startButtonColour(11, 60, 111);

void addButton(QToolBar& toolbar, const QString& key, const QString& icon, QAction& menuItem)
{
    QAction* button = toolbar.addAction(platform::artworkIcon(icon), {}, &menuItem, &QAction::trigger);
    button->setObjectName(key);
    const auto follow = [button, &menuItem] {
        button->setText(menuItem.text());
        button->setEnabled(menuItem.isEnabled());
    };
    follow();
    QObject::connect(&menuItem, &QAction::changed, button, follow);
}

} // namespace

TopBar::TopBar(const Captions& captions, QMenu& startMenu, QAction& undo, QAction& noSelection,
               QWidget* parent)
    : QWidget(parent),
      TabBg(place<Image>(this, "TabBg", {0, 0, 1280, 14}, artwork("picture_editor/top_strip")))
{
    addStartButton(captions, startMenu);

    auto* toolbar = place<QToolBar>(this, "Toolbar1", {110, 1, 50, 23});
    toolbar->setIconSize({16, 16});
    toolbar->setStyleSheet("QToolBar { border: 0; padding: 0; spacing: 0; background: none; }"
                           "QToolBar::separator { width: 1px; }"
                           "QToolButton { max-width: 19px; max-height: 19px; }");
    addButton(*toolbar, "keyUndo", "picture_editor/undo", undo);
    toolbar->addSeparator();
    addButton(*toolbar, "keySelectAll", "picture_editor/no_selection", noSelection);

    addUpdateNotice(captions);
}

void TopBar::resizeEvent(QResizeEvent*)
{
    TabBg->resize(width(), TabBg->height());
}

void TopBar::addStartButton(const Captions& captions, QMenu& startMenu)
{
    using Face = controls::ImageButton::Face;
    auto* B1 = place<controls::ImageButton>(this, "B1", {8, 3, 100, 20}, artwork("shell/pill"),
                                            Face{"Bmove", artwork("shell/pill_hover")},
                                            Face{"Bover", artwork("shell/pill_pressed")});
    auto* caption = captions.bind(B1->addCaption("Label10", "Kelvatro"), "Kelvatro", "Kelvashi");
    caption->setFont(platform::tahoma(9, QFont::Bold));
    controls::setTextColour(*caption, startButtonColour);
    connect(B1, &QAbstractButton::clicked, &startMenu,
            [B1, &startMenu] { startMenu.popup(B1->mapToGlobal(QPoint(B1->width(), 0))); });
}

void TopBar::addUpdateNotice(const Captions& captions)
{
    auto* icon = place<Image>(this, "PicNote1", {164, 4, 16, 16}, artwork("shell/notice"));
    auto* notice = place<controls::Link>(this, "LabNote1", {184, 4, 425, 17}, QString());
    notice->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    controls::setTextColour(*notice, noticeColour);
    icon->hide();
    notice->hide();
    connect(notice, &controls::Link::clicked, this, &TopBar::noticeClicked);

    const shell::Session& session = captions.session();
    Timer3.setSingleShot(true);
    Timer3.callOnTimeout(this, [icon, notice, &session] {
        icon->setVisible(session.UpdateAvailable);
        notice->setVisible(session.UpdateAvailable);
    });
    captions.follow(this, [this, notice, &session] {
        notice->setText(shell::updateNotice(session));
        Timer3.start(noticeDelay);
    });
}

} // namespace picture_editor
