// Lays out the text dialog, keeps the live preview up to date and prints it.

#include "effect_dialogs/text_dialog.h"

#include "controls/frame.h"
#include "controls/layout.h"
#include "effect_dialogs/dialog_controls.h"
#include "effect_dialogs/text_preview.h"
#include "effects/engine/edit.h"
#include "effects/engine/edit_state.h"
#include "platform/artwork.h"
#include "platform/fonts.h"
#include "platform/twips.h"
#include "shell/session.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFontDatabase>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>

#include <cmath>

namespace effect_dialogs {
namespace {

using controls::indexed;
using controls::place;
using effects::Quantity;
using platform::twips;
using shell::Text;

constexpr effects::Slider fontSize{Quantity::Amount, {"HScroll1"}, 8, 250, 1, 10, 14, {"Label1"}, {3}};

constexpr effects::Slider shadowOffset(int axis)
{
    return {Quantity::Distance, {"HScroll3", axis}, -20, 20, 1, 1, 2, {"Label9", axis}, {2}};
}

/// The range comes with the picture.
constexpr effects::Slider textPosition(int axis)
{
    return {Quantity::Distance, {"HScroll2", axis}, 0, 0, 1, 10, 0, {"Label6", axis}, {1}};
}

QStringList installedFonts()
{
    QStringList families = QFontDatabase::families();
    families.removeIf(QFontDatabase::isPrivateFamily);
    families.sort(Qt::CaseInsensitive);
    return families;
}

/// Bold like every frame's caption, but in the window's own colour.
QGroupBox* uncoloured(QGroupBox* frame)
{
    static_cast<controls::Xp_Frame*>(frame)->setForeColor(frame->palette().color(QPalette::WindowText));
    return frame;
}

QToolButton* addToolButton(QWidget* bar, const QString& name, const QRect& area, const QString& picture)
{
    auto* button = place<QToolButton>(bar, name, area);
    button->setIcon(platform::artworkIcon("effect_dialogs/" + picture));
    button->setAccessibleName(picture);
    return button;
}

} // namespace

FText::FText(const shell::Session& session) : ToolDialog("FText", twips(4590, 4830)), session_(session)
{
    Text1 = place<QLineEdit>(this, "Text1", twips(165, 135, 4245, 315), session.lgT[Text::textPrompt]);
    follow(Text1, &QLineEdit::textChanged);

    QWidget* font = translations_.add(Text::textFont, addFrame(this, "Frame1", twips(120, 540, 4335, 2175)));
    addFontControls(font);
    addStyleButtons(font);
    addShadowControls(font);

    QWidget* position = translations_.add(Text::textPosition,
                                          uncoloured(addFrame(this, "Frame2", twips(120, 2745, 4335, 1545))));
    addPositionControls(position);
    addAnchorButtons(position);

    connect(translations_.add(Text::apply, addButton(this, "Command2", twips(2640, 4410, 825, 330))),
            &QPushButton::clicked, this, &QDialog::accept);
    connect(translations_.add(Text::cancel, addButton(this, "Command3", twips(3585, 4410, 825, 330))),
            &QPushButton::clicked, this, &QDialog::reject);
    // Enter in the text box or the font list must not press the first button there is.
    for (QPushButton* button : findChildren<QPushButton*>())
        button->setAutoDefault(false);
}

void FText::run(effects::EditState& state, TextPreview& preview)
{
    setWindowTitle(session_.lgT[Text::textTitle]);
    translations_.apply(session_.lgT);

    // The labels are centred on the text of the last opening, and only then given the prompt.
    preview_ = &preview;
    picture_ = state.picture().size();
    showPreview();
    position_[across]->setLimits(-picture_.width(), picture_.width());
    position_[down]->setLimits(-picture_.height(), picture_.height());
    for (const Axis axis : {across, down}) {
        position_[axis]->reset();
        align(axis, middle);
    }
    for (const Axis axis : {across, down})
        shadowOffset_[axis]->reset();
    Text1->setText(session_.lgT[Text::textPrompt]);
    Text1->selectAll();
    Text1->setFocus();

    if (runAt({twips(30), twips(30)}))
        print(state);
    preview.text().hide();
    preview.shadow().hide();
    preview_ = nullptr;
}

template <class Control, class Signal>
void FText::follow(Control* control, Signal signal)
{
    connect(control, signal, this, [this] {
        showPreview();
        Text1->setFocus();
    });
}

void FText::addFontControls(QWidget* frame)
{
    constexpr QRgb lightGrey = qRgb(224, 224, 224);
    auto* Combo1 = place<QComboBox>(frame, "Combo1", twips(75, 315, 2100, 315));
    Combo1->setFont(platform::tahoma());
    Combo1->setEditable(true);
    Combo1->setInsertPolicy(QComboBox::NoInsert);
    Combo1->addItems(installedFonts());
    Combo1->setCurrentIndex(Combo1->findText(family_));
    Combo1->setEditText(family_);
    QPalette colours = Combo1->palette();
    colours.setColor(QPalette::Base, lightGrey);
    colours.setColor(QPalette::Text, headingBlue);
    Combo1->setPalette(colours);
    connect(Combo1, &QComboBox::currentIndexChanged, this, [this, Combo1](int index) {
        family_ = Combo1->itemText(index);
        showPreview();
    });

    translations_.add(Text::textSize, addCaption(frame, "Label2", twips(2250, 360, 465, 240)));
    size_ = new ParameterSlider(fontSize, twips(2745, 390, 1050, 195), twips(3825, 360, 420, 240), frame);
    follow(size_, &QScrollBar::valueChanged);

    const auto addColour = [&](int index, QRgb colour) {
        const int top = 1350 + 315 * index;
        translations_.add(Text::textColor + index,
                          addCaption(frame, indexed("Lab3", index), twips(135, top, 1185, 240)));
        auto* swatch = place<Swatch>(frame, indexed("Label3", index), twips(1350, top, 240, 240), colour);
        // The swatch has asked for its colour by then, and typing goes on whether or not one was chosen.
        follow(swatch, &Swatch::clicked);
        return swatch;
    };
    textColour_ = addColour(0, qRgb(0, 0, 255));
    shadowColour_ = addColour(1, qRgb(0, 0, 0));
}

void FText::addStyleButtons(QWidget* frame)
{
    auto* bar = place<QWidget>(frame, "Toolbar1", twips(180, 810, 1050, 390));
    const auto addToggle = [&](int index, const char* name, const char* picture) {
        const int width = bar->width() / 3;
        QToolButton* button = addToolButton(bar, name, {index * width, 0, width, bar->height()}, picture);
        button->setCheckable(true);
        follow(button, &QToolButton::toggled);
        return button;
    };
    bold_ = addToggle(0, "keyBold", "bold");
    italic_ = addToggle(1, "keyItalic", "italic");
    underline_ = addToggle(2, "keyUnderline", "underline");
}

void FText::addShadowControls(QWidget* frame)
{
    hasShadow_ =
        translations_.add(Text::textDropShadow, addCheckBox(frame, "Check1", twips(2160, 810, 1800, 255)));
    QWidget* offsets = translations_.add(Text::textShadowStyle,
                                         uncoloured(addFrame(frame, "Frame3", twips(1710, 1125, 2535, 960))));
    offsets->hide();
    connect(hasShadow_, &QCheckBox::toggled, offsets, &QWidget::setVisible);
    follow(hasShadow_, &QCheckBox::toggled);

    shadowOffset_ =
        addSliderPair(offsets, shadowOffset, "Label10",
                      {twips(90, 270, 960, 240), twips(1080, 300, 870, 195), twips(1980, 270, 465, 240)});
}

void FText::addPositionControls(QWidget* frame)
{
    constexpr std::array buttonLefts{135, 1575, 3060};
    for (const Alignment alignment : {start, middle, end}) {
        QPushButton* button =
            addButton(frame, indexed("Command1", alignment), twips(buttonLefts[alignment], 270, 1140, 315));
        translations_.add(Text::textAlignItems + alignment, button);
        connect(button, &QPushButton::clicked, this, [this, alignment] { align(across, alignment); });
    }

    position_ =
        addSliderPair(frame, textPosition, "Label7",
                      {twips(135, 765, 690, 240), twips(855, 795, 1860, 195), twips(2745, 765, 510, 240)});
}

void FText::addAnchorButtons(QWidget* frame)
{
    constexpr std::array pictures{"top_left", "top",         "top_right", "left",        "centre",
                                  "right",    "bottom_left", "bottom",    "bottom_right"};
    constexpr int side = 3;

    auto* bar = place<QWidget>(frame, "Toolbar2", twips(3330, 675, 825, 720));
    const QSize cell = bar->size() / side;
    for (int index = 0; const char* picture : pictures) {
        const int column = index % side;
        const int row = index / side;
        QToolButton* button =
            addToolButton(bar, indexed("Toolbar2", ++index),
                          {QPoint(column * cell.width(), row * cell.height()), cell}, picture);
        button->setIconSize({12, 12});
        connect(button, &QToolButton::clicked, this, [this, column, row] {
            align(across, column);
            align(down, row);
        });
    }
}

FText::SliderPair FText::addSliderPair(QWidget* frame, effects::Slider (*parameter)(int axis),
                                       const char* captionArray, const SliderRow& upper)
{
    const auto addRow = [&](Axis axis) {
        const QPoint drop(0, twips(315) * axis);
        translations_.add(Text::textX + axis,
                          addCaption(frame, indexed(captionArray, axis), upper.caption.translated(drop)));
        auto* slider = new ParameterSlider(parameter(axis), upper.bar.translated(drop),
                                           upper.readout.translated(drop), frame);
        slider->uncolourReadout();
        follow(slider, &QScrollBar::valueChanged);
        return slider;
    };
    return {addRow(across), addRow(down)};
}

void FText::align(Axis axis, int alignment)
{
    const QSize room = picture_ - preview_->text().line().size();
    position_[axis]->setNumber(
        int(std::lrint((axis == across ? room.width() : room.height()) * alignment / 2.0)));
}

void FText::showPreview()
{
    if (!preview_)
        return;

    QFont font = platform::font(family_, size_->number(), bold_->isChecked() ? QFont::Bold : QFont::Normal);
    font.setItalic(italic_->isChecked());
    font.setUnderline(underline_->isChecked());
    const auto point = [](const SliderPair& pair) {
        return QPoint(pair[across]->number(), pair[down]->number());
    };

    TextLabel& text = preview_->text();
    text.setText(Text1->text(), font, textColour_->colour(), point(position_));
    text.show();

    TextLabel& shadow = preview_->shadow();
    shadow.setText(Text1->text(), font, shadowColour_->colour(), point(position_) + point(shadowOffset_));
    shadow.setVisible(hasShadow_->isChecked());
}

void FText::print(effects::EditState& state)
{
    const auto printLabels = [this](effects::Edit& edit, effects::Edges, const effects::Values&) {
        if (hasShadow_->isChecked())
            preview_->shadow().print(edit.result());
        preview_->text().print(edit.result());
    };
    state.apply({.opening = effects::Opening::Silent, .procedure = printLabels});
}

} // namespace effect_dialogs
