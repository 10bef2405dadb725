#include "platform/common_dialogs.h"

#include "platform/window_manager.h"
#include "platform/windows.h"

#include <QColorDialog>
#include <QComboBox>
#include <QFileDialog>
#include <QFileSystemModel>
#include <QFontDialog>
#include <QFontInfo>
#include <QHeaderView>
#include <QIdentityProxyModel>
#include <QLayout>
#include <QMimeDatabase>
#include <QScreen>
#include <QStyle>
#include <QTreeView>

#include <algorithm>

namespace platform {
namespace {

/// Qt wants "Description (*.a *.b)", and can hide the patterns again.
QStringList nameFilters(const QString& filter)
{
    QStringList filters;
    const QStringList fields = filter.split('|');
    for (qsizetype i = 0; i + 1 < fields.size(); i += 2) {
        QString patterns = fields[i + 1];
        filters << QString("%1 (%2)").arg(fields[i], patterns.replace("*.*", "*").replace(';', ' '));
    }
    return filters;
}

/// The file list in the language of the suite. Qt's own model gives dates and sizes in the desktop's
/// language, and its word for a folder comes under a name that its Chinese catalogue does not know.
class FileListInOurLanguage : public QIdentityProxyModel {
public:
    enum Column { name, size, type, date };

    using QIdentityProxyModel::QIdentityProxyModel;

    /// A date and time that is as wide as any.
    static QString widestDate()
    {
        return QLocale().toString(QDateTime(QDate(2026, 12, 28), QTime(23, 58, 58)), QLocale::ShortFormat);
    }

    QVariant data(const QModelIndex& index, int role) const override
    {
        const auto* files = qobject_cast<const QFileSystemModel*>(sourceModel());
        if (role != Qt::DisplayRole || !files)
            return QIdentityProxyModel::data(index, role);
        const QModelIndex file = mapToSource(index);
        switch (index.column()) {
        case size:
            return files->isDir(file) ? QString() : QLocale().formattedDataSize(files->size(file));
        case type:
            return files->isDir(file) ? QCoreApplication::translate("QFileDialog", "Folder")
                                      : QIdentityProxyModel::data(index, role);
        case date:
            return QLocale().toString(files->lastModified(file), QLocale::ShortFormat);
        default:
            return QIdentityProxyModel::data(index, role);
        }
    }
};

class WidenedWhenShown : public QObject {
public:
    WidenedWhenShown(QFileDialog& dialog, const QTreeView& list) : QObject(&dialog), list_(list)
    {
        dialog.installEventFilter(this);
    }

private:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() != QEvent::Show)
            return false;
        auto& dialog = static_cast<QWidget&>(*watched);
        const int scrollBar = list_.style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, &list_);
        const int missing = list_.header()->length() + scrollBar - list_.viewport()->width();
        const int room = dialog.screen()->availableGeometry().width() - dialog.frameGeometry().width();
        const int added = std::min(missing, room);
        // Before the dialog places itself over its owner.
        if (added > 0)
            dialog.resize(dialog.width() + added, dialog.height());
        return false;
    }

    const QTreeView& list_;
};

/// Gives the columns of the detailed list room for what they show, and the dialog room for the columns.
void widenColumns(QFileDialog& dialog)
{
    auto* list = dialog.findChild<QTreeView*>("treeView");
    if (!list)
        return;
    QHeaderView* header = list->header();
    const QFontMetrics metrics(list->font());
    constexpr int padding = 24;
    int widestType = 0;
    for (const char* picture :
         {"image/bmp", "image/gif", "image/jpeg", "image/png", "image/vnd.microsoft.icon"})
        widestType = std::max(widestType,
                              metrics.horizontalAdvance(QMimeDatabase().mimeTypeForName(picture).comment()));
    const std::pair<int, int> widest[] = {
        {FileListInOurLanguage::size,
         metrics.horizontalAdvance(QLocale().formattedDataSize(1023 * 1024 * 1024))},
        {FileListInOurLanguage::type, widestType},
        {FileListInOurLanguage::date, metrics.horizontalAdvance(FileListInOurLanguage::widestDate())},
    };
    for (const auto& [column, width] : widest)
        header->resizeSection(column, std::max(header->sectionSize(column), width + padding));
    const int nameRoom = metrics.horizontalAdvance(QString(32, 'n'));
    header->resizeSection(FileListInOurLanguage::name,
                          std::max(header->sectionSize(FileListInOurLanguage::name), nameRoom));

    // Whatever widths it remembered from earlier, the whole list fits without scrolling sideways. How wide
    // the list is in the dialog is known once that is laid out, just before it is shown.
    new WidenedWhenShown(dialog, *list);
}

std::optional<FileChoice> chooseFile(QWidget* parent, const FileRequest& request,
                                     QFileDialog::AcceptMode mode)
{
    const QStringList filters = nameFilters(request.filter);

    QFileDialog dialog(ownerWindow(parent), request.title, request.folder);
    dialog.setOption(QFileDialog::HideNameFilterDetails);
    dialog.setAcceptMode(mode);
    dialog.setFileMode(mode == QFileDialog::AcceptOpen ? QFileDialog::ExistingFile : QFileDialog::AnyFile);
    dialog.setNameFilters(filters);
    dialog.selectNameFilter(filters.value(request.filterIndex));
    dialog.selectFile(request.proposedName);
    dialog.setProxyModel(new FileListInOurLanguage(&dialog));
    widenColumns(dialog);
    offerNeitherMinimiseNorMaximise(dialog);

    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return std::nullopt;
    // With the patterns hidden, what selectedNameFilter() returns differs between versions of Qt.
    const auto* types = dialog.findChild<QComboBox*>("fileTypeCombo");
    return FileChoice{dialog.selectedFiles().front(), types ? types->currentIndex() : request.filterIndex};
}

} // namespace

std::optional<FileChoice> chooseFileToOpen(QWidget* parent, const FileRequest& request)
{
    return chooseFile(parent, request, QFileDialog::AcceptOpen);
}

std::optional<FileChoice> chooseFileToSave(QWidget* parent, const FileRequest& request)
{
    return chooseFile(parent, request, QFileDialog::AcceptSave);
}

std::optional<QColor> chooseColour(QWidget* parent, const QColor& initial)
{
    QColorDialog dialog(initial, ownerWindow(parent));
    offerNeitherMinimiseNorMaximise(dialog);
    if (dialog.exec() != QDialog::Accepted || !dialog.selectedColor().isValid())
        return std::nullopt;
    return dialog.selectedColor();
}

std::optional<QFont> chooseFont(QWidget* parent, const QFont& initial)
{
    // The dialog lists installed families alone, so it is shown the one that stands in for a missing face.
    const QFontInfo inUse(initial);
    QFont shown(inUse.family());
    shown.setStyleName(inUse.styleName());
    shown.setPointSizeF(inUse.pointSizeF());
    shown.setUnderline(initial.underline());
    shown.setStrikeOut(initial.strikeOut());

    QFontDialog dialog(shown, ownerWindow(parent));
    offerNeitherMinimiseNorMaximise(dialog);
    if (dialog.exec() != QDialog::Accepted)
        return std::nullopt;
    const QFont font = dialog.selectedFont();
    // Choosing the face in use keeps the name by which it was asked for, and a size that the list rounds.
    const QFontInfo choice(font);
    const bool unchanged = choice.family() == inUse.family() && choice.styleName() == inUse.styleName() &&
                           choice.pointSize() == inUse.pointSize() &&
                           font.underline() == initial.underline() && font.strikeOut() == initial.strikeOut();
    return unchanged ? initial : font;
}

} // namespace platform
