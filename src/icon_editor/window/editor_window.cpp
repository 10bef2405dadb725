// Builds the icon editor's window and ties its menu items to their commands.

#include "icon_editor/window/editor_window.h"

#include "controls/layout.h"
#include "controls/menus.h"
#include "icon_editor/model/icon_document.h"
#include "icon_editor/window/canvas_view.h"
#include "icon_editor/window/chinese_captions.h"
#include "icon_editor/window/colour_panel.h"
#include "icon_editor/window/edit_menu.h"
#include "icon_editor/window/menu_buttons.h"
#include "icon_editor/window/previews.h"
#include "icon_editor/window/readouts.h"
#include "icon_editor/window/tool_bar.h"
#include "icon_editor/window/tool_box.h"
#include "platform/artwork.h"
#include "platform/message_box.h"
#include "platform/twips.h"
#include "shell/editor_services.h"
#include "shell/pictures.h"
#include "shell/shell_menus.h"
#include "shell/shell_window.h"
#include "shell/suite.h"

#include <QLabel>
#include <QMouseEvent>
#include <QPainter>

namespace icon_editor {
namespace {

using controls::addItem;
using controls::addSeparator;
using controls::place;

/// With its frame and title bar the window is 9180 x 7700 twips.
constexpr QSize clientSize(604, 485);
constexpr QRect toolCard(-8, 106, 80, 258);
constexpr QRect colourCard(412, 44, 184, 364);
constexpr QRect viewPlace(82, 108, viewSide, viewSide);

QColor backColour(const shell::Session& session)
{
    return session.isGold() ? QColor(142, 85, 68) : QColor(63, 77, 158);
}

/// The theme's picture, with a card of the theme's colour under the tools and another under the colours.
class Backdrop : public QWidget {
public:
    Backdrop(const shell::Session& session, QWidget* parent)
        : QWidget(parent), picture_(shell::themedPicture(session, "glbg.jpg", "icon_editor/background")),
          cardColour_(backColour(session)), FCS(controls::addFocusSink(this))
    {
        setMouseTracking(true);
    }

private:
    void paintEvent(QPaintEvent*) override
    {
        constexpr int radius = 8;
        QPainter painter(this);
        painter.setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform);
        painter.drawPixmap(rect(), picture_);
        painter.setPen(Qt::NoPen);
        painter.setBrush(cardColour_);
        for (const QRect& card : {toolCard, colourCard})
            painter.drawRoundedRect(card, radius, radius);
    }

    // The focus is never taken from another window.
    void mouseMoveEvent(QMouseEvent* event) override
    {
        if (isAncestorOf(window()->focusWidget()))
            FCS->setFocus();
        // Moves over the labels come here too, but a skin button stays lit over them, and the readouts stay.
        if (childAt(event->position().toPoint()))
            return;
        for (const char* face : {"Bmove", "Bover", "Bmove2", "Bover2"})
            findChild<QWidget*>(face)->hide();
        for (const char* readout : {"lblRGB", "lblMsePos"})
            findChild<QLabel*>(readout)->clear();
    }

    QPixmap picture_;
    QColor cardColour_;
    QWidget* FCS;
};

} // namespace

Form1::Form1(shell::Suite& suite, IconDocument& icon)
    : ChildWindow("Form1", "Quellmoor Glyphora " + suite.session().AppVersionText), suite_(suite),
      prompts_(suite.session(), *this), bench_(icon, prompts_), files_(suite, icon, *this)
{
    setWindowIcon(platform::artworkIcon("icon_editor/window_icon"));
    setFixedClientSize(clientSize, Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint);
    keepCentred(platform::twips(400));

    addFileMenu();
    editMenu_ = new EditMenu(*addMenu("MnuEdit", "&Edit"), bench_, files_);
    addOtherMenu();
    QMenu& effectsMenu = addEffectsMenu();
    addHelpMenu();

    auto* form = place<Backdrop>(widget(), "backdrop", {{}, clientSize}, suite.session());
    addDrawingArea(form);
    addMenuButtons(form, suite.shellWindow().menus().startMenu(), effectsMenu, makeToolsMenu());
    addToolBar(form, *this, *picContainer);

    connect(this, &QMdiSubWindow::aboutToActivate, this, &Form1::Activate);
    connect(this, &ChildWindow::unloaded, &suite, [&suite] { suite.editorClosed(shell::Editor::icon); });
}

void Form1::Load()
{
    const QIcon startingIcon = platform::artworkIcon("icon_editor/starting_icon");
    bench_.icon().begin(startingIcon.pixmap(canvasArea.size(), 1.0).toImage(), {});
    Activate();
    suite_.shellWindow().addChild(this);
    bringToFront();
    picContainer->setFocus();
    files_.start();
}

void Form1::addFileMenu()
{
    QMenu* menu = addMenu("mnuFile", "&File");
    addItem(menu, "mnuNew", "&New", [this] { files_.newIcon(); });
    addItem(menu, "mnuOpen", "&Open Existing Icon or Image File", [this] { files_.open(); });
    addSeparator(menu, "sep1");
    addItem(menu, "mnuSave", "&Save As", [this] { files_.saveAs(); });
    addSeparator(menu, "sep2");
    addItem(menu, "mnuExit", "&Exit", [this] { close(); });
}

void Form1::addOtherMenu()
{
    QMenu* menu = addMenu("mnuOther", "&Other Options");
    addItem(menu, "mnuExtract", "&Extract Icon from a file", [this] { files_.extractIcon(); });
    addItem(menu, "mnuAni", "Create &Animated Cursor", [this] { files_.createAnimatedCursor(); });
    addItem(menu, "nmuAni", "&View .ani File", [this] { files_.viewAnimatedCursor(); });
    addItem(menu, "mnuChgPix", "&Change Pixel to Transparent", [this] { changePixelToTransparent(); });
    addSeparator(menu, "sep5")->setVisible(false);
    addItem(menu, "mnuAssoc", "A&ssociate program with ico files", [this] { files_.associate(); });
}

QMenu& Form1::addEffectsMenu()
{
    QMenu* menu = addMenu("nmuEffects", "E&ffects");
    const auto add = [&](const char* name, const char* caption, QImage (*effect)(const QImage&)) {
        addItem(menu, name, caption, [&icon = bench_.icon(), effect] { icon.commit(effect(icon.canvas())); });
    };
    add("mnuHorz", "Flip &Horizonally(Mirror)", mirrored);
    add("mnuVert", "Flip &Vertically", flipped);
    add("mnuRotateRight", "Rotate 90 Degrees Right", RotatePixelsRight);
    add("mnuRotateLeft", "Rotate 90 Degrees &Left", RotatePixelsLeft);
    return *menu;
}

void Form1::addHelpMenu()
{
    QMenu* menu = addMenu("mnuAbout2", "&Help");
    addItem(menu, "mnuAbout", "About", [this] { shell::showAboutBox(suite_.session(), this); });
    addItem(menu, "mnuThx", "Thanks to", [this] { shell::showCredits(suite_, this); });
}

QMenu& Form1::makeToolsMenu()
{
    QMenu* menu = controls::makeMenu(this, "mnuPT", "P-Tools");
    addItem(menu, "mnuQGC", "Glyphswap", [this] { shell::PluginSwitch(this, shell::Tool::Glyphswap); });
    addItem(menu, "mnuclrs", "Tintwick", [this] { shell::PluginSwitch(this, shell::Tool::Tintwick); });
    addSeparator(menu, "jh1");
    addItem(menu, "mnuMore", "More...", [this] { shell::PluginSwitch(this, shell::Tool::Kitroster); });
    return *menu;
}

void Form1::addDrawingArea(QWidget* form)
{
    const shell::Session& session = suite_.session();
    auto* readouts = place<Readouts>(form, "readouts", {82, 435, 512, 42}, bench_.icon());

    addPreviews(form, bench_);
    addLabel(form, "Label3", {82, 90, viewSide, 16}, "Expanded View for Editing", LabelKind::heading,
             Qt::AlignHCenter);
    picContainer = place<CanvasView>(form, "picContainer", viewPlace, bench_);
    connect(picContainer, &CanvasView::framed, form->findChild<QWidget*>("picRealFrame"),
            [frame = form->findChild<QWidget*>("picRealFrame")](const QColor& colour) {
                controls::setBackColour(*frame, colour);
            });
    connect(picContainer, &CanvasView::selectionPressed, this, &Form1::offerSelectionMenu);
    addToolBox(form, {4, 116}, bench_, *picContainer);

    const bool knownTheme = session.ThemeName.isEmpty() || session.isGold();
    colourPanel_ = place<ColourPanel>(form, "colourPanel", colourCard, session, bench_,
                                      knownTheme ? backColour(session) : QColor(192, 192, 192));
    connect(colourPanel_, &ColourPanel::pickBegun, this,
            [this] { picContainer->setPointer(Pointer::picColorpicker); });

    readouts->showCellsOf(*picContainer);
    readouts->showColoursOf(*picContainer);
    for (PixelBox* box : colourPanel_->findChildren<PixelBox*>())
        readouts->showColoursOf(*box);
}

void Form1::Activate()
{
    if (!suite_.session().isChinese())
        return;
    setChineseCaptions(*this);
    colourPanel_->placeSwatch();
}

void Form1::changePixelToTransparent()
{
    if (bench_.tool() == ToolKind::line)
        bench_.ResetTools();
    const QString text =
        suite_.session().pick("Click On Pixel Color In Expanded View To Be Made Transparent. ",
                              "请在编辑区域中点击一个需要成为透明颜色的像素点");
    if (platform::messageBox(this, text, QMessageBox::Information, "Change Pixel Color",
                             QMessageBox::Ok | QMessageBox::Cancel) == QMessageBox::Ok)
        bench_.awaitTransparentPick();
}

void Form1::offerSelectionMenu(Qt::MouseButton button, QPoint screenPoint)
{
    if (button == Qt::RightButton)
        return editMenu_->popUp().popup(screenPoint);
    platform::messageBox(
        this,
        suite_.session().pick("Right click for PopUp menu or use Edit on Menubar.", "弹出菜单请单击右键"),
        QMessageBox::Information);
}

} // namespace icon_editor
