#include "picture_editor/file_commands.h"

#include "effects/engine/edit_state.h"
#include "formats/bmp_writer.h"
#include "formats/bounded_decoding.h"
#include "picture_editor/failure_reports.h"
#include "picture_editor/hand_over_file.h"
#include "picture_editor/start_guide.h"
#include "picture_editor/wait_box.h"
#include "platform/common_dialogs.h"
#include "platform/decode_beside.h"
#include "platform/files.h"
#include "platform/input_hold.h"
#include "platform/message_box.h"
#include "shell/editor_services.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QScopeGuard>
#include <QTimer>

#include <algorithm>
#include <cerrno>

namespace picture_editor {
namespace {

using namespace std::chrono_literals;
using platform::messageBox;
using shell::Text;

constexpr auto loadPatience = 5000ms;

QString withBmpExtension(const QString& name)
{
    const qsizetype dot = name.lastIndexOf('.');
    return (dot > 0 ? name.first(dot) : name) + ".bmp";
}

} // namespace

FileCommands::FileCommands(effects::EditState& state, const shell::Session& session, QWidget* editor)
    : state_(state), session_(session), editor_(editor), Timer2(new QTimer(editor))
{
    Timer2->setObjectName("Timer2");
    Timer2->setSingleShot(true);
    Timer2->setInterval(loadPatience);
    connect(Timer2, &QTimer::timeout, this, &FileCommands::loadStalled);
}

void FileCommands::open()
{
    if (!mayPutPictureAway())
        return;
    if (const std::optional<QString> path = pathToOpen())
        load(*path);
}

FileCommands::Saving FileCommands::saveAs()
{
    fileName_ = withBmpExtension(fileName_);
    const auto choice = platform::chooseFileToSave(
        editor_,
        {.filter = "Bitmap(.bmp)|*.bmp", .folder = QFileInfo(ownFile_).path(), .proposedName = fileName_});
    if (!choice)
        return Saving::cancelled;
    return write(choice->path) ? Saving::done : Saving::failed;
}

void FileCommands::saveToPictureFolder()
{
    const QDir folder(QDir::home().filePath("Quell Pictures"));
    // A folder that cannot be made shows up as the reason why the write fails.
    folder.mkpath(".");
    const bool isBitmap = fileName_.endsWith(".bmp", Qt::CaseInsensitive);
    const QString path = folder.path() + '/' + (isBitmap ? fileName_ : withBmpExtension(fileName_));
    if (mayWriteOver(path) && write(path))
        messageBox(editor_, QString("已保存至“我的图片”(%1/)").arg(platform::pathInMessage(folder.path())),
                   QMessageBox::Information, "保存完毕");
}

void FileCommands::runGuide()
{
    if (SProject(session_, editor_).exec() == QDialog::Accepted)
        setHandOver(true);
}

bool FileCommands::mayPutPictureAway()
{
    const auto answer = askToSave(Text::saveBeforeOpening, QMessageBox::Information, "Save");
    return answer == QMessageBox::Yes ? saveAs() == Saving::done : answer == QMessageBox::No;
}

bool FileCommands::mayClose()
{
    const auto answer = askToSave(Text::saveBeforeClosing, QMessageBox::Warning, "Exit");
    if (answer != QMessageBox::Yes)
        return answer == QMessageBox::No;

    const Saving saving = saveAs();
    if (saving == Saving::cancelled)
        Q_EMIT named();
    return saving != Saving::failed &&
           platform::confirm(editor_, session_.lgT[Text::exitEditor], QMessageBox::Warning, "End Process");
}

std::optional<QString> FileCommands::pathToOpen()
{
    std::optional<QString> path = handOverWaits_ ? takeHandedOverPath() : std::nullopt;
    if (handOverWaits_ && !path)
        messageBox(editor_, session_.lgT[Text::noGuidePicture], QMessageBox::Information, "No project");
    if (!path) {
        const auto choice =
            platform::chooseFileToOpen(editor_, {.filter = shell::pictureFileFilter(session_)});
        if (!choice)
            return std::nullopt;
        path = choice->path;
    }
    // Until a picture is chosen, the guided one stays on offer.
    if (handOverWaits_)
        setHandOver(false);
    return path;
}

void FileCommands::load(const QString& path)
{
    // What the user gives meanwhile acts once the open has ended, so that nothing runs inside it.
    const platform::InputHold held;
    ++loads_;
    const auto ending = qScopeGuard([this] {
        if (--loads_ == 0)
            Q_EMIT loadEnded();
    });
    FLoading waitBox(session_.lgT[Text::loading], editor_);
    waitBox.show();
    connect(Timer2, &QTimer::timeout, &waitBox, &QWidget::hide);
    const auto watched = qScopeGuard([this] { Timer2->stop(); });

    QElapsedTimer reading;
    reading.start();
    formats::LoadResult loaded = platform::decodeBeside([&] { return formats::loadPictureApart(path); });
    // The watchdog counts from the start of the read, but its tick is handled only where the open lets
    // messages through: while the "Too Large" box is up, and at the step after the information update.
    Timer2->start(std::max(0ms, loadPatience - std::chrono::milliseconds(reading.elapsed())));
    const bool read = bool(loaded);
    if (read) {
        belongTo(path);
        state_.setPicture(std::move(loaded.picture));
        state_.ClearSelection();
        state_.ClearUndoHistory();
        Q_EMIT opened();
    }
    QCoreApplication::processEvents();
    if (!read) {
        Timer2->stop();
        waitBox.hide();
        reportFailedLoad(editor_, session_, path, loaded.error);
    }
}

bool FileCommands::write(const QString& path)
{
    const QByteArray bitmap = formats::encodeBmp(state_.picture());
    const platform::WriteResult written = bitmap.isEmpty() ? platform::WriteResult{qt_error_string(ENOMEM)}
                                                           : platform::writeWholeFile(path, bitmap);
    if (!written) {
        reportFailedWrite(editor_, session_, path, written.reason);
        return false;
    }
    belongTo(path);
    Q_EMIT named();
    return true;
}

/// Pictures from different folders often share a name, so only the picture's own file is replaced unasked.
bool FileCommands::mayWriteOver(const QString& path) const
{
    const QFileInfo file(path);
    if (!file.exists() || file == QFileInfo(ownFile_))
        return true;
    const QString question =
        session_.pick("\"%1\" already exists.\n\nDo you want to replace it?", "“%1”已存在。\n\n要替换它吗？");
    return platform::confirm(editor_, question.arg(platform::pathInMessage(path)), QMessageBox::Warning,
                             "Save");
}

void FileCommands::belongTo(const QString& path)
{
    ownFile_ = path;
    fileName_ = QFileInfo(path).fileName();
}

void FileCommands::setHandOver(bool waiting)
{
    handOverWaits_ = waiting;
    Q_EMIT handOverChanged(waiting);
}

/// With no picture open there is nothing to save, which counts as No.
QMessageBox::StandardButton FileCommands::askToSave(Text question, QMessageBox::Icon icon,
                                                    const QString& title)
{
    if (state_.picture().isNull())
        return QMessageBox::No;
    return messageBox(editor_, session_.lgT[question], icon, title,
                      QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
}

} // namespace picture_editor
