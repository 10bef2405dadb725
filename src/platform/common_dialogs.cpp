#include "platform/common_dialogs.h"

#include "platform/window_manager.h"
#include "platform/windows.h"

#include <QColorDialog>
#include <QComboBox>
#include <QFileDialog>
#include <QFontDialog>
#include <QFontInfo>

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
