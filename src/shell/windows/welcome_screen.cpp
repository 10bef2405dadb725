#include "shell/windows/welcome_screen.h"

#include "controls/command.h"
#include "controls/image.h"
#include "controls/label.h"
#include "controls/layout.h"
#include "controls/top_level_windows.h"
#include "platform/artwork.h"
#include "platform/fonts.h"
#include "platform/twips.h"
#include "shell/editor_services.h"
#include "shell/pictures.h"
#include "shell/shell_menus.h"
#include "shell/shell_window.h"

#include <QCloseEvent>
#include <QLineEdit>
#include <QMdiArea>
#include <QMenu>
#include <QTimer>

#include <array>

namespace shell {

using controls::Image;
using controls::indexed;
using controls::Label;
using controls::place;
using platform::artwork;
using platform::twips;
using platform::verdana;

namespace {

/// The index of each mode's button, icon and description.
enum Mode { pictureMode, iconMode, toolKit, paintingMode, screenGrab, modeCount };

struct ModeEntry {
    Mode mode;
    const char* caption;
    QRect button;
    const char* icon;
    QRect iconArea;
    QRect descriptionArea;
    const char* english;
    const char* chinese;
};

// From top to bottom, which is also the order of the Tab key.
constexpr ModeEntry modeEntries[] = {
    {pictureMode, "Vistrelle", twips(2280, 1800, 3375, 435), "shell/vistrelle", twips(1680, 1995, 480, 480),
     twips(2280, 2265, 4215, 495),
     "Excellent Effects Editor, Help you to adorn your pictures more easily and quickly!",
     "图片特效编辑器，帮助您快速简单地编辑您的图片"},
    {iconMode, "Glyphora", twips(2520, 2715, 3375, 435), "shell/glyphora", twips(1920, 2895, 480, 480),
     twips(2520, 3180, 3735, 495), "To build your own ICON conveniently and quickly",
     "方便快速地建立您自己的 ICON 图标"},
    {screenGrab, "Snapfern", twips(2760, 3615, 3375, 435), "shell/snapfern", twips(2160, 3795, 480, 480),
     twips(2760, 4070, 3495, 495), "Grab any section of your screen with an easy operation",
     "用简单的操作抓取您屏幕上的任何区域"},
    {paintingMode, "Brushmere", twips(3000, 4510, 3375, 435), "shell/brushmere", twips(2400, 4680, 480, 480),
     twips(3000, 4970, 3855, 420), "Paint your picture that you want to be, You are the painter! ",
     "随心所欲画您的图画，您就是那个画家！"},
    {toolKit, "Tool Kit", twips(3240, 5400, 3375, 435), "shell/tool_kit", twips(2640, 5600, 480, 480),
     twips(3240, 5870, 3495, 435), "Click the button above, list the appended practical tools",
     "快速到达您的已安装的实用工具"},
};

constexpr int modeButtonLook = 4;
constexpr std::chrono::milliseconds noticeCheck{250};

/// Mouse moves over this count as moves over the window's background.
template <class Control>
Control* scenery(Control* control)
{
    control->setAttribute(Qt::WA_TransparentForMouseEvents);
    return control;
}

void showPuzzle(const Session& session, QWidget* parent)
{
    controls::FixedDialog puzzle("fPuzzle", "Pemby", twips(4785, 4185), parent);
    controls::setBackColour(puzzle, Qt::white);
    place<Image>(&puzzle, "Image1", twips(0, 0, 4785, 3585), artwork("shell/puzzle"));
    auto* credit =
        place<Label>(&puzzle, "Label1", twips(0, 3585, 4785, 600),
                     session.pick("Thanks to Pemby, our studio cat", "谨此感谢工作室的小猫 Pemby"));
    credit->setAlignment(Qt::AlignCenter);
    credit->setFont(verdana(11.25, QFont::Bold));
    controls::setTextColour(*credit, Qt::blue);
    puzzle.exec();
}

} // namespace

FWel::FWel(Suite& suite)
    : ChildWindow("FWel", "Welcome!"), suite_(suite), session_(suite.session()),
      FCS(controls::addFocusSink(widget()))
{
    // With no editor behind it, closing it would leave the user with nothing.
    const bool closable = suite.shellWindow().menus().anEditorIsOpen();
    setFixedClientSize(twips(7005, 6555), closable ? Qt::WindowCloseButtonHint : Qt::WindowFlags());
    keepCentred(twips(300));

    widget()->setFont(verdana());
    widget()->setMouseTracking(true);
    scenery(place<Image>(widget(), "Picture", widget()->rect(),
                         themedPicture(session_, "bg.jpg", "shell/welcome")));

    addHeading();
    addUpdateNotice();
    addModeButtons();
    addImageButtons();

    connect(this, &QMdiSubWindow::aboutToActivate, this, [this] {
        centre();
        FCS->setFocus();
    });
}

// QMdiSubWindow already filters the events of its widget().
bool FWel::eventFilter(QObject* watched, QEvent* event)
{
    // Over the background and the descriptions a move parks the focus; over a mode button a release does too.
    const bool onButton = watched->objectName().startsWith("Command2");
    if ((watched == widget() || onButton) && event->type() == QEvent::MouseMove)
        parkFocus();
    if (onButton && event->type() == QEvent::MouseButtonRelease)
        parkFocus();
    return ChildWindow::eventFilter(watched, event);
}

void FWel::closeEvent(QCloseEvent* event)
{
    if (windowFlags().testFlag(Qt::WindowCloseButtonHint))
        ChildWindow::closeEvent(event);
    else
        event->ignore();
}

void FWel::addHeading()
{
    auto* banner = place<Image>(widget(), "Image1", twips(120, 120, 6750, 1005),
                                themedPicture(session_, "untitled5.jpg", "shell/banner"));

    const QString english = "Welcome to the artistic space from Quellmoor Lumquist!\n" + QString(31, ' ') +
                            "Now please choose one of the editors below:";
    const QString chinese = QString(7, ' ') + "欢迎使用 Quellmoor Lumquist (Miravel)!\n" + QString(51, ' ') +
                            "现在请您选择一个编辑器";
    scenery(place<Label>(widget(), "Label1", twips(240, 1320, 6735, 495), session_.pick(english, chinese)))
        ->setFont(verdana(9, QFont::Bold));

    auto* keywordBox = place<QLineEdit>(widget(), "Text1", twips(600, 8760, 180, 315));
    keywordBox->setFocusPolicy(Qt::ClickFocus);
    connect(banner, &Image::doubleClicked, keywordBox, qOverload<>(&QWidget::setFocus));
    connect(keywordBox, &QLineEdit::textChanged, this, [this, keywordBox](const QString& text) {
        if (text == "Pemby") {
            keywordBox->clear();
            showPuzzle(session_, this);
        }
    });
}

void FWel::addUpdateNotice()
{
    auto* icon = place<Image>(widget(), "PicNote1", twips(240, 1545, 240, 240), artwork("shell/notice"));
    auto* notice =
        place<controls::Link>(widget(), "LabNote1", twips(600, 1530, 6375, 270), updateNotice(session_));
    notice->underline(verdana(9, QFont::Bold), QColor(192, 64, 0));
    controls::setBackColour(*notice, Qt::white);
    connect(notice, &controls::Link::clicked, this,
            [this] { showUpdateDialog(suite_, UpdatePage::checkUpdate); });

    const auto showIfDue = [this, icon, notice] {
        icon->setVisible(session_.UpdateAvailable);
        notice->setVisible(session_.UpdateAvailable);
    };
    showIfDue();
    auto* timer = new QTimer(this);
    timer->callOnTimeout(this, showIfDue);
    timer->start(noticeCheck);
}

void FWel::addModeButtons()
{
    std::array<controls::Command*, modeCount> buttons{};
    for (const ModeEntry& entry : modeEntries) {
        scenery(place<Image>(widget(), indexed("Image2", entry.mode), entry.iconArea, artwork(entry.icon)));

        auto* description =
            scenery(place<Label>(widget(), indexed("Label2", entry.mode), entry.descriptionArea,
                                 session_.pick(entry.english, entry.chinese)));
        description->setFont(verdana(8.25, QFont::Bold));
        controls::setTextColour(*description, QColor(128, 128, 128));

        auto* button =
            place<controls::Command>(widget(), indexed("Command2", entry.mode), entry.button, entry.caption);
        button->setButtonLook(modeButtonLook);
        button->setFont(verdana(14.25));
        button->setAccessibleDescription(description->text());
        button->setFocusPolicy(Qt::TabFocus);
        button->installEventFilter(this);
        buttons[entry.mode] = button;
    }

    const ShellMenus& menus = suite_.shellWindow().menus();
    buttons[pictureMode]->setEnabled(!menus.isOpen(Editor::picture));
    buttons[iconMode]->setEnabled(!menus.isOpen(Editor::icon));
    connect(buttons[pictureMode], &QAbstractButton::clicked, &suite_, &Suite::StartPictureMode);
    connect(buttons[iconMode], &QAbstractButton::clicked, &suite_, &Suite::StartIconMode);
    connect(buttons[paintingMode], &QAbstractButton::clicked, &suite_, &Suite::RunPainter);
    connect(buttons[screenGrab], &QAbstractButton::clicked, &suite_, &Suite::RunPlugins);

    controls::Command* tools = buttons[toolKit];
    tools->setFontColor(QColor(192, 0, 0));
    connect(tools, &QAbstractButton::pressed, this, [&menus, tools] {
        // The menu takes the release that would have let the button up.
        tools->setDown(false);
        menus.toolKitMenu().popup(tools->mapToGlobal(QPoint(0, tools->height())));
    });
}

void FWel::addImageButtons()
{
    using controls::ImageButton;
    const QPixmap normal = artwork("shell/pill");
    const QPixmap hover = artwork("shell/pill_hover");

    auto* preferences = place<ImageButton>(widget(), "I1", twips(360, 4440, 1500, 300), normal,
                                           ImageButton::Face{"I2", hover}, ImageButton::Face{});
    preferences->addCaption("Label5", session_.pick("Preferences", "参数设置"));
    connect(preferences, &QAbstractButton::clicked, this, [this] { showPreferences(session_, this); });

    auto* function = place<ImageButton>(widget(), "B1", twips(360, 5040, 1500, 300), normal,
                                        ImageButton::Face{"Bmove", hover},
                                        ImageButton::Face{"Bover", artwork("shell/pill_pressed")});
    function->addCaption("Label3", session_.pick("Function", "功能"));
    connect(function, &QAbstractButton::clicked, this, [this, function] {
        suite_.shellWindow().menus().functionMenu().popup(
            function->mapToGlobal(QPoint(function->width(), 0)));
    });
}

void FWel::parkFocus()
{
    // Taking the focus would also raise this window over an editor that the mouse merely left.
    if (mdiArea() && mdiArea()->activeSubWindow() == this)
        FCS->setFocus();
}

} // namespace shell
