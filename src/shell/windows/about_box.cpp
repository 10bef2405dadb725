// The About box: version, rights notice and credits.

#include "controls/command.h"
#include "controls/image.h"
#include "controls/label.h"
#include "controls/layout.h"
#include "controls/top_level_windows.h"
#include "platform/artwork.h"
#include "platform/fonts.h"
#include "platform/twips.h"
#include "shell/editor_services.h"
#include "shell/session.h"

#include <QPlainTextEdit>

namespace shell {
namespace {

using controls::Image;
using controls::Label;
using controls::place;
using platform::artwork;
using platform::twips;
using platform::verdana;

QString rightsNotice(const Session& session)
{
    return session.pick(
        "Copyright © Quellmoor. All rights reserved. The pictures, icons and cursors that you make "
        "with Lumquist are your own, to use and to share as you please.",
        "版权所有 © Quellmoor，保留所有权利。您使用 Lumquist "
        "制作的图片、图标和光标归您所有，可以随意使用和分享。");
}

QString credits(const Session& session)
{
    return session.pick(
               "Produced by Quellmoor\n\nRights notice:\n",
               "Quellmoor 出品\nLQS,一款占系统资源小，操作简单、方便快捷的图片编辑软件套装\n\n权利声明：\n") +
           rightsNotice(session);
}

class about1 : public controls::FadingDialog {
public:
    about1(const Session& session, QWidget* parent)
        : FadingDialog("about1", "About", twips(6285, 5010), parent)
    {
        setFont(verdana(8.25));
        addHeading();
        addNotices(session);

        auto* ok = place<controls::Command>(this, "Command1", twips(4680, 4440, 1215, 375),
                                            session.pick("OK", "关闭"));
        ok->setFont(platform::songTi());
        connect(ok, &QAbstractButton::clicked, this, [this] { fadeOut(); });
        ok->setFocus();
    }

private:
    void addHeading()
    {
        place<Image>(this, "Image2", twips(0, -30, 9555, 1005), artwork("shell/about_banner"));
        place<Image>(this, "Image3", twips(0, 200, 4605, 705), artwork("shell/about_sparkles"));
        place<Image>(this, "Image4", twips(5280, 90, 825, 825), artwork("shell/vistrelle"));
        place<Label>(this, "Label1", twips(1080, 360, 4200, 420), "Thanks for using Lumquist")
            ->setFont(verdana(15.75));
        controls::setBackColour(*place<QWidget>(this, "Line1", twips(0, 970, 9120, 15)),
                                QColor(192, 192, 192));
    }

    void addNotices(const Session& session)
    {
        place<Image>(this, "Image1", twips(480, 1320, 480, 480), artwork("shell/suite"));
        place<Label>(this, "Label2", twips(1320, 1200, 4695, 255), "Lumquist")->setFont(verdana());
        place<Label>(this, "Label3", twips(1320, 1515, 4695, 255),
                     session.pick("Version ", "版本 ") + session.AppVersionText);
        place<Label>(this, "Label4", twips(1320, 1800, 4695, 1215), rightsNotice(session));

        auto* text = place<QPlainTextEdit>(this, "Text1", twips(1440, 3120, 4695, 885), credits(session));
        text->setReadOnly(true);
        text->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
        controls::setBackColour(*text->viewport(), palette().button().color());
        place<QFrame>(this, "Frame1", twips(1560, 4080, 3975, 120))
            ->setFrameStyle(QFrame::HLine | QFrame::Sunken);

        // The advice ends where the button begins, and wraps if it must.
        place<Label>(this, "Label7", twips(0, 4260, 4680, 420),
                     session.pick("Please use 1024 by 768 pixels at least for best view",
                                  "建议至少使用 1024 * 768 分辨率"))
            ->setAlignment(Qt::AlignHCenter | Qt::AlignTop);

        auto* award = place<Label>(this, "Label8", twips(120, 4545, 4560, 450),
                                   "您的每一幅作品\n都是 Lumquist 获得的最高奖赏");
        award->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
        controls::setTextColour(*award, QColor(192, 0, 0));
        award->setVisible(session.isChinese());
    }
};

} // namespace

void showAboutBox(const Session& session, QWidget* parent)
{
    about1(session, parent).exec();
}

} // namespace shell
