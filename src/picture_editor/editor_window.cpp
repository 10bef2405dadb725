#include "picture_editor/editor_window.h"

#include "controls/image.h"
#include "controls/layout.h"
#include "picture_editor/background.h"
#include "picture_editor/design/design_mode.h"
#include "picture_editor/effect_menus.h"
#include "picture_editor/failure_reports.h"
#include "picture_editor/lasting_parts.h"
#include "picture_editor/opening_page.h"
#include "picture_editor/sidebar.h"
#include "picture_editor/status_bar.h"
#include "picture_editor/top_bar.h"
#include "picture_editor/viewport.h"
#include "platform/artwork.h"
#include "platform/message_box.h"
#include "platform/settings.h"
#include "platform/twips.h"
#include "shell/editor_services.h"
#include "shell/shell_menus.h"
#include "shell/shell_window.h"
#include "shell/suite.h"

#include <QCloseEvent>
#include <QEvent>
#include <QMdiArea>
#include <QMenu>

#include <utility>

namespace picture_editor {
namespace {

using effects::EditState;
using shell::Text;

constexpr QSize smallestWindow = platform::twips(10600, 5850);
constexpr QSize restoredWindow = platform::twips(15240, 10590);
constexpr int topBarHeight = 24;
constexpr int statusBarHeight = 25;
constexpr int sidebarWidth = 279;
constexpr int dividerWidth = 7;
constexpr QPoint viewportCorner(300, 26);

/// A picture that exceeds both sides draws a warning.
constexpr QSize largePicture(900, 800);

} // namespace

FMain::FMain(shell::Suite& suite)
    : ChildWindow("FMain", {}), suite_(suite), session_(suite.session()),
      state_(LastingParts::of(suite).random), captions_(session_), files_(state_, session_, this),
      dialogs_(LastingParts::of(suite).dialogs)
{
    setWindowIcon(platform::artworkIcon("shell/vistrelle"));
    setMinimumSize(smallestWindow);
    addMenus();
    addControls();

    connect(&state_, &EditState::pictureChanged, this, &FMain::showPictureOrOpeningPage);
    connect(&state_, &EditState::undone, this, &FMain::UpdatePictureInfo);
    connect(&state_, &EditState::phaseChanged, this, [this](effects::Phase phase) {
        if (phase == effects::Phase::OutOfMemory)
            reportAbandonedEffect(this, session_);
    });
    connect(&files_, &FileCommands::opened, PicX, &Viewport::ResetPictureView);
    connect(&files_, &FileCommands::opened, this, &FMain::UpdatePictureInfo);
    connect(&files_, &FileCommands::named, this, &FMain::UpdatePictureInfo);
    connect(&files_, &FileCommands::loadEnded, this, &FMain::closeAsAskedMeanwhile, Qt::QueuedConnection);
    connect(&files_, &FileCommands::handOverChanged, openingPage_, &OpeningPage::offerGuidedPicture);
    connect(&files_, &FileCommands::loadStalled, SBar1,
            [this] { SBar1->showStatus(session_.lgT[Text::noResponse]); });
    connect(this, &ChildWindow::unloaded, &suite, [&suite] { suite.editorClosed(shell::Editor::picture); });

    suite.shellWindow().addChild(this);
    resize(restoredWindow.boundedTo(mdiArea()->size()));
    Reload1();
    LoadLang1();
    bringToFront();
}

// The controls refer to the edit state and the captions, so they go first.
FMain::~FMain()
{
    delete widget();
}

void FMain::finishLoading()
{
    // The guide's picture is opened by the load that follows it, which the editor must outlive.
    if (!platform::preferenceFlag("Way"))
        whileBusy([this] { files_.runGuide(); });
    designMode_->finishLoading();
}

void FMain::OpenFile1()
{
    if (!isInDialog())
        files_.open();
}

QAction& FMain::menuItem(const QString& name) const
{
    return *findChild<QAction*>(name);
}

// QMdiSubWindow already filters the events of its widget().
bool FMain::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == widget() && event->type() == QEvent::Resize)
        layOut();
    if (watched == widget() && event->type() == QEvent::MouseMove && windowState().testFlag(Qt::WindowActive))
        FCS->setFocus();
    return ChildWindow::eventFilter(watched, event);
}

std::function<void()> FMain::onPicture(std::function<void()> command)
{
    return [this, command = std::move(command)] {
        if (hasPicture())
            command();
    };
}

void FMain::addControls()
{
    QWidget* client = widget();
    client->setMouseTracking(true);
    FCS = controls::addFocusSink(client);

    const Background background = chosenBackground(session_);
    controls::place<controls::Image>(client, "Picture", background.picture.rect(), background.picture)
        ->setAttribute(Qt::WA_TransparentForMouseEvents);

    sidebar_ = new Sidebar(state_, captions_, background.goldFrames, client);
    connect(sidebar_, &Sidebar::operationChosen, this, &FMain::runOperation);
    SideBg =
        controls::place<controls::Image>(client, "SideBg", {}, platform::artwork("picture_editor/divider"));

    topBar_ = new TopBar(captions_, suite_.shellWindow().menus().startMenu(), menuItem("Cancel1"),
                         menuItem("mnuSel(1)"), client);
    connect(topBar_, &TopBar::noticeClicked, &menuItem("mnuUpdate"), &QAction::trigger);

    openingPage_ = new OpeningPage(captions_, client);
    connect(openingPage_, &OpeningPage::openClicked, this, &FMain::OpenFile1);
    connect(openingPage_, &OpeningPage::preferencesClicked, this,
            [this] { shell::showPreferences(session_, this); });

    PicX = new Viewport(state_, client);
    SBar1 = new StatusBar(state_, session_, client);
    designMode_ = new DesignMode(*this, suite_.shellWindow(), captions_, FCS);
}

void FMain::layOut()
{
    const int width = widget()->width();
    const int bottom = widget()->height() - statusBarHeight;
    topBar_->setGeometry(0, 0, width, topBarHeight);
    sidebar_->setGeometry(0, 0, sidebarWidth, bottom);
    SideBg->setGeometry(sidebarWidth, topBarHeight, dividerWidth, bottom - topBarHeight);
    PicX->setGeometry(QRect(viewportCorner, QPoint(width - 1, bottom - 1)));
    SBar1->setGeometry(0, bottom, width, statusBarHeight);
    designMode_->layOut(bottom);
}

void FMain::LoadLang1()
{
    shownLanguage_ = session_.LangCode;
    Q_EMIT captions_.changed();
    showMaximized();
}

void FMain::switchLanguage(shell::Language language)
{
    if (language != shownLanguage_) {
        session_.chooseLanguage(language);
        session_.readSettings();
        LoadLang1();
    }
    suite_.unloadWelcomeScreen();
    UpdatePictureInfo();
}

void FMain::Reload1()
{
    state_.setPicture({});
    state_.ClearSelection();
    state_.ClearUndoHistory();
    UpdatePictureInfo();
}

void FMain::restartWithGuide()
{
    if (isInDialog())
        return;
    if (!files_.mayPutPictureAway())
        return;
    Reload1();
    whileBusy([this] { files_.runGuide(); });
}

void FMain::showPictureOrOpeningPage()
{
    for (QAction* command : std::as_const(pictureCommands_))
        command->setEnabled(hasPicture());
    PicX->setVisible(hasPicture());
    if (hasPicture())
        openingPage_->giveWayToPicture();
    else
        openingPage_->show();
}

void FMain::UpdatePictureInfo()
{
    const QString& EditorTitle = session_.lgT[Text::editorTitle];
    QString caption = hasPicture() ? files_.CurrentFileName() + " - " + EditorTitle : EditorTitle;
    // Qt takes a single "[*]" in a caption for the place of its "modified" mark.
    setWindowTitle(caption.replace("[*]", "[*][*]"));
    sidebar_->showPictureInfo(files_.CurrentFileName());

    const QSize size = state_.picture().size();
    if (size.width() > largePicture.width() && size.height() > largePicture.height())
        platform::messageBox(this, session_.lgT[Text::tooLarge], QMessageBox::Information, "Too Large");
}

void FMain::runEffect(const effects::Effect& effect)
{
    if (isInDialog())
        return;
    onPicture([this, effect = &effect] {
        if (effect->dialog == effects::Dialog::None)
            state_.apply(*effect);
        else
            whileBusy([&] { dialogs_.run(state_, *effect, dialogCaption(*effect, session_), pos()); });
    })();
}

void FMain::adjustSelection()
{
    if (state_.hasSelection())
        dialogs_.adjustSelection(state_);
    else
        platform::messageBox(this, session_.lgT[Text::noSelection], QMessageBox::Information,
                             session_.lgT[Text::editorTitle]);
}

void FMain::runOperation(const QString& name, QPoint place)
{
    QAction& item = menuItem(name);
    if (QMenu* menu = QMenu::menuInAction(&item))
        menu->popup(place);
    else
        item.trigger();
}

} // namespace picture_editor
