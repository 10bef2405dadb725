// Collects the frames of an animated cursor, writes its file and plays it.

#include "icon_editor/files/cursor_maker.h"

#include "controls/file_lists.h"
#include "controls/image.h"
#include "controls/label.h"
#include "controls/layout.h"
#include "formats/animated_cursor.h"
#include "formats/bounded_decoding.h"
#include "formats/decoding.h"
#include "formats/icon_reader.h"
#include "icon_editor/files/dialog_memory.h"
#include "icon_editor/files/file_error.h"
#include "icon_editor/model/canvas.h"
#include "icon_editor/widgets/pixel_box.h"
#include "icon_editor/widgets/push_button.h"
#include "platform/artwork.h"
#include "platform/decode_beside.h"
#include "platform/message_box.h"
#include "shell/session.h"

#include <QDir>
#include <QFileInfo>
#include <QLineEdit>
#include <QLocale>
#include <QPointer>
#include <QRegularExpression>

#include <algorithm>
#include <limits>
#include <map>
#include <utility>
#include <vector>

namespace icon_editor {
namespace {

using controls::Label;
using controls::place;

constexpr char driveKey[] = "drvDriveSetting";
constexpr char folderKey[] = "drDirSetting";
constexpr QColor noteColour(220, 239, 255);

/// The number with which the text begins, or 0.
double leadingNumber(const QString& text)
{
    static const QRegularExpression number(R"(^[+-]?(\d+\.?\d*|\.\d+)([eE][+-]?\d+)?)");
    return number.match(text.trimmed()).captured().toDouble();
}

/// A tenth of the interval counts as sixtieths of a second, so a frame lasts longer than the label says.
quint32 displayRate(double interval)
{
    constexpr double intervalPerRateUnit = 10;
    return quint32(std::clamp<double>(interval / intervalPerRateUnit, 1, std::numeric_limits<qint32>::max()));
}

QString note()
{
    constexpr int blanksThatEndTheLine = 34;
    return "The .cur files will appear to be Black & White, but if they have been created with color, the "
           "color will show in the created .ani file." +
           QString(blanksThatEndTheLine, ' ') +
           "When you are through viewing the animated cursor, CLICK HERE to stop it.";
}

} // namespace

frmAni::frmAni(const shell::Session& session, QWidget* parent)
    : CursorWindow("frmAni", "Create Animated Cursor", {640, 372}, parent), session_(session)
{
    addBrowser();
    addFrameList();
    addCommands();
}

void frmAni::addBrowser()
{
    auto* drvDrive = place<controls::DriveList>(this, "drvDrive", {12, 12, 170, 26});
    auto* drDir = place<controls::FolderList>(this, "drDir", {12, 44, 170, 188});
    fleFile = place<controls::FileList>(this, "fleFile", {190, 12, 140, 220});
    picPrev = placeFramedBox(this, "picPrev", canvasArea.translated(358, 40), Qt::white);
    fleFile->setPattern("*.cur");
    fleFile->setPath(drDir->path());

    // The drive box names the drive of the open folder. A drive that cannot be opened gives way to home.
    const auto openDrive = [=](const QString& drive) {
        if (!drDir->setPath(drive))
            drDir->setPath(QDir::homePath());
    };
    connect(drvDrive, &QComboBox::textActivated, this, openDrive);
    connect(drDir, &controls::FolderList::pathChanged, drvDrive, &controls::DriveList::showDriveOf);
    connect(drDir, &controls::FolderList::pathChanged, fleFile, &controls::FileList::setPath);
    connect(drDir, &controls::FolderList::mouseReleased, this, [=] {
        ComDiaSettings().save(folderKey, drDir->path());
        ComDiaSettings().save(driveKey, drvDrive->drive());
    });
    // The user may go on through the list while a large file is read for the preview.
    connect(fleFile, &QListWidget::itemSelectionChanged, this, [this] {
        previewWanted_ = fleFile->selectedFile();
        if (!previewReading_)
            readPreview();
    });
    connect(fleFile, &QListWidget::doubleClicked, this, &frmAni::addFrame);

    if (const QString drive = ComDiaSettings().value(driveKey); drvDrive->findText(drive) >= 0)
        openDrive(drive);
    drDir->setPath(ComDiaSettings().value(folderKey));
}

void frmAni::readPreview()
{
    if (previewWanted_.isEmpty())
        return;
    previewReading_ = true;
    using Read = std::pair<QString, formats::Icon>;
    platform::decodeApart(
        this, [path = previewWanted_] { return Read(path, formats::loadIconApart(path)); },
        [this](const Read& read) {
            previewReading_ = false;
            const auto& [path, cursor] = read;
            if (path != previewWanted_)
                return readPreview();
            if (cursor)
                picPrev->setPicture(cursor.picture);
        });
}

void frmAni::addFrameList()
{
    addButton(this, "cmdAdd", {338, 94, 72, 26}, "->", &frmAni::addFrame);
    addButton(this, "cmdDelete", {338, 128, 72, 26}, "Delete",
              [this] { qDeleteAll(lstFiles->selectedItems()); });

    lstFiles = place<QListWidget>(this, "lstFiles", {418, 12, 210, 188});
    lstFiles->setTextElideMode(Qt::ElideLeft);
    lstFiles->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);

    place<Label>(this, "Label1", {338, 208, 190, 24}, "Interval between icons:")
        ->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    txtInterval = place<QLineEdit>(this, "txtInterval", {534, 208, 48, 24}, "10");
    txtInterval->setAlignment(Qt::AlignRight);
    place<Label>(this, "Label2", {587, 208, 44, 24}, "msecs.")
        ->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
}

void frmAni::addCommands()
{
    auto* panel = place<QWidget>(this, "notePanel", {12, 244, 616, 80});
    controls::setBackColour(*panel, noteColour);
    place<controls::Image>(panel, "Image1", {20, 12, 56, 56},
                           platform::artwork("icon_files/animated_cursor"));
    place<Label>(panel, "Label3", {96, 6, 414, 68}, note())->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);

    addButton(this, "cmdCreate", {302, 336, 150, 26}, "Create ANI && Test", &frmAni::createAndTest)
        ->setDefault(true);
    addButton(this, "cmdCancel", {460, 336, 80, 26}, "Cancel", &QDialog::reject);
    addButton(this, "cmdExit", {548, 336, 80, 26}, "Exit", &QDialog::reject);
}

void frmAni::addFrame()
{
    if (const QString path = fleFile->selectedFile(); !path.isEmpty())
        lstFiles->addItem(path);
    else
        complain("You must select a file to add !", QMessageBox::Warning);
}

void frmAni::createAndTest()
{
    const double interval = leadingNumber(txtInterval->text());
    if (interval < 1)
        return complain("Invalid interval", QMessageBox::Critical);
    if (lstFiles->count() == 0)
        return complain("Please, select some files !", QMessageBox::Warning);

    const auto choice = chooseFile(this, FileDialog::createAni, "My Ani");
    const auto bytes = choice ? makeAnimation(displayRate(interval)) : std::nullopt;
    if (!bytes)
        return;
    if (const auto error = tryToWrite(session_, choice->path, *bytes))
        return complain(error->description, QMessageBox::Critical);
    startTest(choice->path);
}

std::optional<QByteArray> frmAni::makeAnimation(quint32 rate)
{
    QStringList paths;
    for (int row = 0; row < lstFiles->count(); ++row)
        paths << lstFiles->item(row)->text();

    // The frames are read beside the interface thread, and the window may close meanwhile. The decoder
    // checks each as it is read; the file is put together here, of the frames' own bytes, so that nothing
    // that the decoder sends is written.
    struct Made {
        std::vector<formats::LoadError> errors; ///< One for each frame read; only the last can be an error.
        bool tooLong = false;
        QByteArray animation;
    };
    const QPointer<frmAni> alive(this);
    const Made made = platform::decodeBeside([&paths, rate] {
        Made result;
        // The file must be one that the suite reads back: frames longer together are not read at all.
        QList<qint64> lengths;
        for (const QString& path : paths)
            lengths << QFileInfo(path).size();
        result.tooLong = formats::animatedCursorLength(lengths) > formats::longestFile();
        if (result.tooLong)
            return result;

        // A file listed more than once is read once, and its bytes held once.
        QByteArrayList frames;
        std::map<QString, QByteArray> read;
        for (qsizetype index = 0; index < paths.size(); ++index) {
            auto [frame, added] = read.try_emplace(paths[index]);
            if (added) {
                formats::IconFile file = formats::loadIconFileApart(paths[index]);
                result.errors.push_back(file.error);
                if (!file)
                    return result;
                frame->second = std::move(file.bytes);
            } else {
                result.errors.push_back(formats::LoadError::none);
            }
            lengths[index] = frame->second.size();
            frames << frame->second;
        }
        // A file that grew since it was measured.
        result.tooLong = formats::animatedCursorLength(lengths) > formats::longestFile();
        if (!result.tooLong) {
            read.clear();
            result.animation = formats::assembleAnimatedCursor(std::move(frames), rate);
        }
        return result;
    });
    if (!alive)
        return std::nullopt;

    if (made.tooLong) {
        const QString limit = QLocale(QLocale::English).toString(formats::longestFile());
        complain(session_
                     .pick("The frames together are too large for an animated cursor. The limit is %1 bytes.",
                           "这些帧合起来太大，无法做成动画光标。上限为 %1 字节。")
                     .arg(limit),
                 QMessageBox::Critical);
        return std::nullopt;
    }
    for (std::size_t index = 0; index < made.errors.size(); ++index) {
        const formats::LoadError error = made.errors[index];
        if (error == formats::LoadError::none)
            continue;
        const QString reason =
            error == formats::LoadError::unknownFormat
                ? session_.pick("The file is not a cursor or an icon.", "该文件不是光标或图标。")
                : readingError(session_, error).description;
        complain(reason + "\n\n" + paths[qsizetype(index)], QMessageBox::Critical);
        return std::nullopt;
    }
    return made.animation;
}

void frmAni::complain(const QString& text, QMessageBox::Icon icon)
{
    platform::messageBox(this, text, icon, " Icotrellis ");
}

} // namespace icon_editor
