#include "platform/common_dialogs.h"

#include "platform/windows.h"

#include <QColorDialog>
#include <QComboBox>
#include <QFileDialog>
#include <QFontDialog>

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
    const QColor colour = QColorDialog::getColor(initial, ownerWindow(parent));
    return colour.isValid() ? std::optional(colour) : std::nullopt;
}

std::optional<QFont> chooseFont(QWidget* parent, const QFont& initial)
{
    bool chosen = false;
    const QFont font = QFontDialog::getFont(&chosen, initial, ownerWindow(parent));
    return chosen ? std::optional(font) : std::nullopt;
}

} // namespace platform
