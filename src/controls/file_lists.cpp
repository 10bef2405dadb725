// Fills the drive, folder and file lists from the disk.

#include "controls/file_lists.h"

#include "controls/keys.h"
#include "platform/folders.h"

#include <QDir>
#include <QHelpEvent>
#include <QKeyEvent>
#include <QStyleOptionComboBox>
#include <QStylePainter>
#include <QStyledItemDelegate>
#include <QToolTip>

#include <algorithm>

namespace controls {
namespace {

enum FolderRole { pathRole = Qt::UserRole, depthRole };

constexpr QDir::SortFlags byName = QDir::Name | QDir::IgnoreCase;
constexpr int indentPerLevel = 8;
constexpr int smallestIndent = 2;

/// Each folder stands a little to the right of the one that holds it. In a deep list the steps shrink, so
/// that the names keep their room; a name that is still cut shows whole under the pointer.
class IndentedFolders : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        QStyledItemDelegate::paint(painter, indented(option, index), index);
    }

    bool helpEvent(QHelpEvent* event, QAbstractItemView* view, const QStyleOptionViewItem& option,
                   const QModelIndex& index) override
    {
        if (event->type() != QEvent::ToolTip || !index.isValid())
            return QStyledItemDelegate::helpEvent(event, view, option, index);
        QStyleOptionViewItem item = indented(option, index);
        initStyleOption(&item, index);
        const QStyle* style = view->style();
        const QRect room = style->subElementRect(QStyle::SE_ItemViewItemText, &item, view);
        const int margin = style->pixelMetric(QStyle::PM_FocusFrameHMargin, &item, view) + 1;
        if (item.fontMetrics.horizontalAdvance(item.text) > room.width() - 2 * margin)
            QToolTip::showText(event->globalPos(), item.text, view, option.rect);
        else
            QToolTip::hideText();
        return true;
    }

private:
    static QStyleOptionViewItem indented(const QStyleOptionViewItem& option, const QModelIndex& index)
    {
        // The deepest folders come last. Their steps take at most a quarter of the row, and however deep a
        // folder lies, half of the row is left for its name.
        const int deepest = index.model()->index(index.model()->rowCount() - 1, 0).data(depthRole).toInt();
        const int width = option.rect.width();
        const int step =
            deepest > 0 ? std::clamp(width / 4 / deepest, smallestIndent, indentPerLevel) : indentPerLevel;
        QStyleOptionViewItem indented = option;
        indented.rect.setLeft(option.rect.left() + qMin(index.data(depthRole).toInt() * step, width / 2));
        return indented;
    }
};

} // namespace

DriveList::DriveList(QWidget* parent) : QComboBox(parent)
{
    for (const QString& root : platform::drives()) {
        const bool isHome = root == QDir::homePath();
        addItem(style()->standardIcon(isHome ? QStyle::SP_DirHomeIcon : QStyle::SP_DriveHDIcon), root);
    }
}

void DriveList::showDriveOf(const QString& folder)
{
    setDrive(platform::driveOf(folder));
}

void DriveList::paintEvent(QPaintEvent*)
{
    QStylePainter painter(this);
    QStyleOptionComboBox option;
    initStyleOption(&option);
    painter.drawComplexControl(QStyle::CC_ComboBox, option);
    const QRect field =
        style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, this);
    const int room = field.width() - (option.currentIcon.isNull() ? 0 : option.iconSize.width() + 4);
    option.currentText = fontMetrics().elidedText(option.currentText, Qt::ElideMiddle, room);
    painter.drawControl(QStyle::CE_ComboBoxLabel, option);
}

void DriveList::showPopup()
{
    view()->setMinimumWidth(view()->sizeHintForColumn(0) + 2 * view()->frameWidth());
    QComboBox::showPopup();
}

FolderList::FolderList(QWidget* parent) : QListWidget(parent)
{
    setItemDelegate(new IndentedFolders(this));
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    connect(this, &QAbstractItemView::doubleClicked, this,
            [this](const QModelIndex& folder) { setPath(folder.data(pathRole).toString()); });
    setPath(QDir::homePath());
}

bool FolderList::setPath(const QString& path)
{
    const QFileInfo folder(path);
    if (!folder.isDir() || !folder.isReadable())
        return false;
    const QString fullPath = QDir::cleanPath(folder.absoluteFilePath());
    const bool changed = fullPath != path_;
    path_ = fullPath;
    listFolders();
    if (changed)
        Q_EMIT pathChanged(path_);
    return true;
}

void FolderList::keyPressEvent(QKeyEvent* event)
{
    if (isEnter(*event))
        setPath(currentIndex().data(pathRole).toString());
    else
        QListWidget::keyPressEvent(event);
}

void FolderList::mouseReleaseEvent(QMouseEvent* event)
{
    QListWidget::mouseReleaseEvent(event);
    Q_EMIT mouseReleased();
}

void FolderList::listFolders()
{
    const QIcon open = style()->standardIcon(QStyle::SP_DirOpenIcon);
    const QIcon closed = style()->standardIcon(QStyle::SP_DirClosedIcon);
    const auto addFolder = [this](const QIcon& icon, const QString& name, const QString& path, int depth) {
        auto* item = new QListWidgetItem(icon, name, this);
        item->setData(pathRole, path);
        item->setData(depthRole, depth);
    };

    clear();
    QDir folder = QDir::root();
    addFolder(open, folder.path(), folder.path(), 0);
    for (const QString& name : path_.split('/', Qt::SkipEmptyParts)) {
        folder.setPath(folder.filePath(name));
        addFolder(open, name, folder.path(), count());
    }
    const int depth = count();
    for (const QString& name : folder.entryList(QDir::Dirs | QDir::NoDotAndDotDot, byName))
        addFolder(closed, name, folder.filePath(name), depth);
    setCurrentRow(depth - 1);
    scrollToItem(currentItem(), PositionAtCenter);
}

FileList::FileList(QWidget* parent) : QListWidget(parent)
{
    setUniformItemSizes(true);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setTextElideMode(Qt::ElideMiddle);
}

void FileList::setPath(const QString& folder)
{
    folder_ = folder;
    listFiles();
}

void FileList::setPattern(const QString& patterns)
{
    patterns_ = patterns.split(';');
    listFiles();
}

QString FileList::selectedFile() const
{
    const QList<QListWidgetItem*> selection = selectedItems();
    return selection.isEmpty() ? QString() : QDir(folder_).filePath(selection.front()->text());
}

void FileList::listFiles()
{
    clear();
    if (!folder_.isEmpty())
        addItems(QDir(folder_).entryList(patterns_, QDir::Files, byName));
}

} // namespace controls
