// Makes the toolbar's buttons and drop-down menus from their tables.

#include "icon_editor/window/tool_bar.h"

#include "controls/layout.h"
#include "controls/menus.h"
#include "platform/artwork.h"
#include "platform/fonts.h"
#include "platform/twips.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QToolButton>

#include <span>

namespace icon_editor {
namespace {

struct DropDownItem {
    const char* key;
    const char* caption;
    const char* item;
};

constexpr DropDownItem openItems[] = {
    {"keyOpen1", "Open Existing Icon or Image File (.ico.cur.bmp.gif.jpg.wmf)", "mnuOpen"},
    {"keyOpen2", "&Extract Icon from a file", "mnuExtract"},
};
constexpr DropDownItem pluginItems[] = {{"keyQK2", "Tintwick", "mnuclrs"}, {"keyMore", "More...", "mnuMore"}};

/// One without a key is a separator.
struct Button {
    const char* key = nullptr;
    const char* caption = nullptr;
    const char* picture = nullptr;
    const char* tip = nullptr;
    const char* item = nullptr;
    bool focusesView = false;
    std::span<const DropDownItem> dropDown = {};
};

constexpr Button buttons[] = {
    {"keyNew", "New", "new", "Create a new ICON file", "mnuNew", true},
    {"keyOpen", "Open", "open", "Open a file", "mnuOpen", true, openItems},
    {"keySave", "Save", "save", "Save the file you are edition", "mnuSave", true},
    {},
    {"keyUndo", "Undo", "undo", "Undo", "cmdUndo", true},
    {"keyRedo", "Redo", "redo", "Redo", "MnuEditOpts(1)", true},
    {},
    {"keyCut", "Cut", "cut", "Cut what you selected", "MnuEditOpts(3)"},
    {"keyCopy", "Copy", "copy", "Copy what you selected", "MnuEditOpts(4)"},
    {"keyPaste", "Paste", "paste", "Paste", "MnuEditOpts(5)"},
    {"keyDel", "Delete", "delete", "Delete what you selected", "MnuEditOpts(7)"},
    {"keyCS", "Cancel", "cancel", "Cancel Select", "MnuEditOpts(9)"},
    {},
    {"keyPlugin", "Plug-in", "plugin", "Installed Plugins", "mnuclrs", false, pluginItems},
};

constexpr int barHeight = platform::twips(525);
constexpr int buttonWidth = 48;
constexpr int arrowWidth = 12;

QToolButton* makeButton(const Button& row, const QWidget& window, QWidget& view)
{
    auto* button = new QToolButton;
    button->setObjectName(row.key);
    button->setText(row.caption);
    button->setToolTip(row.tip);
    button->setIcon(platform::artworkIcon(QString("icon_editor/key_") + row.picture));
    button->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    button->setAutoRaise(true);
    button->setFocusPolicy(Qt::NoFocus);
    button->setFixedSize(buttonWidth + (row.dropDown.empty() ? 0 : arrowWidth), barHeight);

    auto* item = window.findChild<QAction*>(row.item);
    button->setEnabled(item->isEnabled());
    QObject::connect(item, &QAction::enabledChanged, button, &QWidget::setEnabled);
    // First, so that a window which the command opens keeps the focus.
    if (row.focusesView)
        QObject::connect(button, &QToolButton::clicked, &view, qOverload<>(&QWidget::setFocus));
    QObject::connect(button, &QToolButton::clicked, item, &QAction::trigger);

    if (!row.dropDown.empty()) {
        button->setPopupMode(QToolButton::MenuButtonPopup);
        button->setMenu(new QMenu(button));
    }
    for (const DropDownItem& entry : row.dropDown)
        controls::addItem(button->menu(), entry.key, entry.caption,
                          [twin = window.findChild<QAction*>(entry.item)] { twin->trigger(); });
    return button;
}

QFrame* makeSeparator()
{
    auto* line = new QFrame;
    line->setFrameStyle(QFrame::VLine | QFrame::Plain);
    line->setForegroundRole(QPalette::Mid);
    line->setFixedSize(7, barHeight - 8);
    return line;
}

} // namespace

void addToolBar(QWidget* form, const QWidget& window, QWidget& view)
{
    auto* bar = controls::place<QWidget>(form, "Toolbar1", {0, 0, form->width(), barHeight});
    bar->setAutoFillBackground(true);
    bar->setFont(platform::tahoma(8.25));
    auto* layout = new QHBoxLayout(bar);
    layout->setContentsMargins(4, 0, 4, 0);
    layout->setSpacing(1);
    for (const Button& row : buttons)
        layout->addWidget(row.key ? static_cast<QWidget*>(makeButton(row, window, view)) : makeSeparator());
    layout->addStretch();

    controls::setBackColour(*controls::place<QWidget>(form, "Line1", {0, barHeight, form->width(), 1}),
                            Qt::black);
}

} // namespace icon_editor
