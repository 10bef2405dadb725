// The drive, folder and file lists with which a window lets the user browse for files.
#pragma once

#include <QComboBox>
#include <QListWidget>

namespace controls {

/// Offers platform::drives(). A change is `currentTextChanged`.
class DriveList : public QComboBox {
    Q_OBJECT

public:
    explicit DriveList(QWidget* parent = nullptr);

    QString drive() const { return currentText(); }

    /// A drive that is not in the list is ignored.
    void setDrive(const QString& root) { setCurrentText(root); }

    /// Shows the drive that holds the folder.
    void showDriveOf(const QString& folder);

protected:
    /// A long drive name is shortened in the middle to fit the box; the open list shows it whole.
    void paintEvent(QPaintEvent* event) override;
    void showPopup() override;
};

/// Shows one open folder, below the folders that hold it and above those that it holds.
/// A double click or Enter opens another. It starts in the home folder.
class FolderList : public QListWidget {
    Q_OBJECT

public:
    explicit FolderList(QWidget* parent = nullptr);

    const QString& path() const { return path_; }

    /// False, with nothing changed, unless the path is that of a folder that can be read.
    bool setPath(const QString& path);

Q_SIGNALS:
    void pathChanged(const QString& path);
    void mouseReleased();

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    void listFolders();

    QString path_;
};

/// The files of one folder that match its patterns, whatever their case, in order of name.
class FileList : public QListWidget {
    Q_OBJECT

public:
    explicit FileList(QWidget* parent = nullptr);

    /// Each of these reads the folder again and leaves no file selected.
    void setPath(const QString& folder);
    void setPattern(const QString& patterns); ///< Such as "*.bmp;*.gif".

    /// The selected file's full path; empty when there is none.
    QString selectedFile() const;

private:
    void listFiles();

    QString folder_;
    QStringList patterns_{"*"};
};

} // namespace controls
