// The box that tells where to get help.

#include "controls/command.h"
#include "controls/frame.h"
#include "controls/image.h"
#include "controls/label.h"
#include "controls/layout.h"
#include "controls/top_level_windows.h"
#include "platform/artwork.h"
#include "platform/fonts.h"
#include "platform/maker.h"
#include "platform/programs.h"
#include "platform/twips.h"
#include "shell/editor_services.h"
#include "shell/session.h"

namespace shell {
namespace {

using controls::Label;
using controls::Link;
using controls::place;
using controls::Xp_Frame;
using platform::twips;
using platform::verdana;

Label* addLine(QWidget* parent, const QString& name, const QRect& area, const QString& text,
               const QFont& font)
{
    auto* line = place<Label>(parent, name, area, text);
    line->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    line->setFont(font);
    return line;
}

Link* addLink(QWidget* parent, const QString& name, const QRect& area, const QString& text,
              const QString& address)
{
    auto* link = place<Link>(parent, name, area, text);
    link->setAlignment(Qt::AlignCenter);
    link->underline(verdana(), Qt::blue);
    QObject::connect(link, &Link::clicked, link, [address] { platform::openAddress(address); });
    return link;
}

/// The mailbox is drawn from its address, so that the two can never differ.
void addMailbox(QWidget* frame, const QString& captionName, const QString& name, const QRect& area,
                const QString& mailbox)
{
    const QRect captionArea(area.left() - twips(960), area.top(), twips(855), area.height());
    place<Label>(frame, captionName, captionArea, "E-mail:")->setAlignment(Qt::AlignRight | Qt::AlignVCenter);

    Link* link = addLink(frame, name, area, mailbox, "mailto:" + mailbox);
    link->setFont(verdana(9.75, QFont::Bold));
    controls::setTextColour(*link, QColor(11, 60, 111));
    controls::setBackColour(*link, QColor(220, 239, 255));
}

class Fsup : public controls::FixedDialog {
public:
    Fsup(const Session& session, QWidget* parent) : FixedDialog("Fsup", "Support", twips(6990, 5295), parent)
    {
        controls::setBackColour(*this, Qt::white);
        place<controls::Image>(this, "Image1", twips(120, 120, 6750, 1005),
                               platform::artwork("shell/banner"));

        addMailboxes(session);
        addWebLinks(session);

        auto* ok = place<controls::Command>(this, "Command1", twips(4920, 4800, 1575, 375), "OK");
        connect(ok, &QAbstractButton::clicked, this, &QDialog::accept);
        ok->setFocus();
    }

private:
    static Xp_Frame* addFrame(QWidget* parent, const QString& name, const QRect& area, const QString& caption)
    {
        auto* frame = place<Xp_Frame>(parent, name, area, caption);
        frame->setBackColor(Qt::white);
        return frame;
    }

    void addMailboxes(const Session& session)
    {
        auto* service = addFrame(this, "Frame1", twips(240, 1200, 6495, 2295),
                                 session.pick("Service Information", "服务信息"));

        auto* asia = addFrame(service, "Frame3", twips(615, 270, 5295, 975),
                              session.pick("For Asian users", "亚洲国家用户"));
        asia->setForeColor(Qt::black);
        addMailbox(asia, "Label1", "Image3", twips(1320, 240, 3495, 315), platform::SupportMailAsia);
        Label* note =
            addLine(asia, "Label4", twips(600, 600, 4215, 255),
                    session.pick("(Both English and Chinese are supportable)\n", "中文与英文都可以被使用"),
                    verdana(8.25));
        controls::setTextColour(*note, QColor(128, 128, 128));

        auto* others = addFrame(service, "Frame2", twips(630, 1365, 5295, 735),
                                session.pick("For Other countries users", "西方国家用户"));
        others->setForeColor(Qt::black);
        addMailbox(others, "Label2", "Image2", twips(1080, 240, 3930, 315), platform::SupportMailOther);
    }

    void addWebLinks(const Session& session)
    {
        const QString site = session.lgT[Text::SiteAddress];
        auto* frame =
            addFrame(this, "Frame4", twips(240, 3600, 6495, 975), session.pick("Other Info", "其他服务信息"));
        addLink(frame, "Label5", twips(1080, 315, 4335, 255), "Website: " + site, site);
        addLine(
            frame, "Label6", twips(720, 600, 5055, 255),
            session.pick("Please visit the website to get more information.", "请访问官方网站以获得更多信息"),
            verdana());
        addLink(this, "Label3", twips(240, 4875, 3495, 255),
                session.pick("Click here for more service info...", "点这里获得更多..."),
                site + "mail.asp?lang=en");
    }
};

} // namespace

void showSupportBox(const Session& session, QWidget* parent)
{
    Fsup(session, parent).exec();
}

} // namespace shell
