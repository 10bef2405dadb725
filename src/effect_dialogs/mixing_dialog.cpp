// Browses for the picture to mix in, and shows it as a thumbnail.

#include "effect_dialogs/mixing_dialog.h"

#include "controls/file_lists.h"
#include "controls/image.h"
#include "controls/layout.h"
#include "effect_dialogs/bevel.h"
#include "effect_dialogs/dialog_controls.h"
#include "effects/patterns/effect_catalogue.h"
#include "formats/bounded_decoding.h"
#include "platform/decode_beside.h"
#include "platform/folders.h"
#include "platform/fonts.h"
#include "platform/twips.h"
#include "shell/session.h"
#include "shell/thumbnail.h"

#include <QGroupBox>
#include <QGuiApplication>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>

namespace effect_dialogs {
namespace {

using controls::indexed;
using controls::place;
using platform::twips;
using shell::Text;

constexpr QRect thumbnailBox(88, 210, 100, 100);
constexpr int thumbnailMargin = 5;

} // namespace

FPicture::FPicture(const shell::Session& session)
    : PreviewDialog("FPicture", inside(twips(4140, 7365))), session_(session)
{
    addFileLists();
    Image1 = place<controls::Image>(this, "Image1", thumbnailBox);
    sizeReadout_ = addCaption(this, "Label1(0)", twips(720, 4800, 2700, 240));
    sizeReadout_->setAlignment(Qt::AlignCenter);
    sizeReadout_->setFont(platform::verdana());

    settings_ = {addSettings(pictureMode, Text::mixWithPicture),
                 addSettings(patternMode, Text::mixWithPattern)};
    addPlacementOptions(settings_[pictureMode].frame);

    addButtons({{"Command3", twips(120, 6600, 1215, 330)},
                {"Command1", twips(1680, 6600, 1095, 330)},
                {"Command2", twips(2880, 6600, 975, 330)}});
    for (QPushButton* button : findChildren<QPushButton*>())
        button->setFont(platform::verdana());
}

void FPicture::run(effects::EditState& state, const effects::Effect& effect, QPoint editorPosition)
{
    const shell::TextTable& lgT = session_.lgT;
    translations_.apply(lgT);
    setButtonCaptions({lgT[Text::preview], lgT[Text::mixApply], lgT[Text::mixCancel]});
    sizeReadout_->setText(lgT[Text::pixelSize] + " 000 X 000");

    MixMode = effect.panel;
    if (MixMode == patternMode) {
        // The folder is listed below, whether it changes or not; the drive box follows it all the same.
        {
            const QSignalBlocker quiet(Dir1);
            Dir1->setPath(platform::programFile("Patterns"));
        }
        findChild<controls::DriveList*>("Drive1")->showDriveOf(Dir1->path());
    }
    listFolder();
    // A close asked for while the first picture was read reaches its window before the dialog shuts it off.
    QCoreApplication::processEvents();

    const Settings& settings = settings_.at(MixMode);
    settings.transparency->reset();
    settings.frame->show();
    runCycle(state, effect, editorPosition + QPoint(twips(200), twips(3000)));
    settings.frame->hide();
}

void FPicture::addFileLists()
{
    auto* Drive1 = place<controls::DriveList>(this, "Drive1", twips(90, 135, 1725, 330));
    Dir1 = place<controls::FolderList>(this, "Dir1", twips(45, 480, 1770, 2490));
    File1 = place<controls::FileList>(this, "File1", twips(1845, 135, 2130, 2820));
    connect(Drive1, &QComboBox::textActivated, Dir1, &controls::FolderList::setPath);
    connect(Dir1, &controls::FolderList::pathChanged, Drive1, &controls::DriveList::showDriveOf);
    Dir1->setPath(platform::programFolder());
    File1->setPattern("*.bmp;*.gif;*.jpg;*.wmf");
    connect(Dir1, &controls::FolderList::pathChanged, this, &FPicture::listFolder);
    connect(File1, &QListWidget::itemSelectionChanged, this, &FPicture::loadSelectedFile);
}

FPicture::Settings FPicture::addSettings(Mode mode, Text caption)
{
    QWidget* frame =
        translations_.add(caption, addFrame(this, indexed("Frame1", mode), twips(120, 5160, 3795, 1365)));
    frame->hide();

    QLabel* label = addCaption(frame, indexed("Label1", mode + 1), twips(180, 315, 1140, 240));
    translations_.add(Text::alphaBlend, label);
    label->setAlignment(Qt::AlignCenter);
    label->setFont(platform::tahoma(9, QFont::Bold));
    controls::setTextColour(*label, readoutRed);

    const effects::Slider& parameter = effects::findEffect(effects::Dialog::FPicture, mode)->sliders.front();
    auto* transparency =
        new ParameterSlider(parameter, twips(1395, 345, 1635, 195), twips(3105, 315, 510, 240), frame);
    transparency->uncolourReadout();
    return {frame, transparency};
}

void FPicture::addPlacementOptions(QWidget* frame)
{
    const auto addOption = [&](const char* name, int top, Text caption) {
        auto* option = place<QRadioButton>(frame, name, twips(240, top, 3330, 255));
        option->setFont(platform::tahoma());
        return translations_.add(caption, option);
    };
    stretch_ = addOption("Option1(0)", 690, Text::mixFitToScreen);
    addOption("Option1(1)", 960, Text::mixAsIs);
    stretch_->setChecked(true);
}

void FPicture::listFolder()
{
    {
        const QSignalBlocker quiet(File1);
        File1->setPath(Dir1->path());
        File1->setCurrentRow(0);
    }
    loadSelectedFile();
    allowPreview(!File1->selectedFile().isEmpty());
}

void FPicture::loadSelectedFile()
{
    const QString path = File1->selectedFile();
    if (path.isEmpty())
        return;
    // Transparent parts are kept, so that they can leave the edited picture alone.
    QGuiApplication::setOverrideCursor(Qt::WaitCursor);
    QImage picture = platform::decodeBeside([&] { return formats::loadPictureWithAlphaApart(path); }).picture;
    QGuiApplication::restoreOverrideCursor();
    // The windows went on meanwhile, and another file may have been chosen.
    if (File1->selectedFile() != path)
        return;
    // A file that does not load leaves the last picture, its thumbnail and either button, and the readout
    // gives that picture's size again, in place of what the opening put there.
    if (!picture.isNull())
        Pic2 = std::move(picture);
    if (!Pic2.isNull())
        ShowPictureSize();
}

void FPicture::ShowPictureSize()
{
    sizeReadout_->setText(session_.pick(shell::pixelSizeText(session_, Pic2.size()),
                                        QString::asprintf("大小: %03d X %03d", Pic2.width(), Pic2.height())));

    Image1->setGeometry(shell::FitThumbnail(Pic2.size(), thumbnailBox.topLeft()));
    const QSize dots = (Image1->size() * devicePixelRatio()).expandedTo({1, 1});
    Image1->setPicture(
        QPixmap::fromImage(Pic2.scaled(dots, Qt::IgnoreAspectRatio, Qt::SmoothTransformation)));
}

effects::Values FPicture::values() const
{
    return {.sliders = {settings_.at(MixMode).transparency->number()},
            .option = stretch_->isChecked(),
            .source = Pic2};
}

void FPicture::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    Draw3DFrame(painter, palette().color(backgroundRole()), thumbnailBox, thumbnailMargin, Bevel::Ridge,
                Band::Open);
}

} // namespace effect_dialogs
