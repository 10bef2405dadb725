// The design panel: a list of seven categories, or the tiles of one of them.
#pragma once

#include <QScrollArea>

#include <initializer_list>

class QLabel;

namespace controls {
class Image;
}

namespace picture_editor {

class Captions;
class FMain;
struct CategoryEntry;

/// It scrolls only in a window too low for it. A category opens only on a picture, and one left open when
/// the picture goes still turns its pages. Its tiles then ask for a picture as the category did, and run on
/// the one opened.
class DesignPanel : public QScrollArea {
public:
    DesignPanel(FMain& editor, const Captions& captions, QWidget* focusSink, QWidget* parent);

private:
    void addHeader();
    void addCategory(const CategoryEntry& category, int row);
    QString captionOf(const CategoryEntry& category) const;
    void showCategoryName();

    bool pictureAtHand();
    void ToolShow(const CategoryEntry& category, QWidget* frame);
    void ToolHide();
    void showOnly(std::initializer_list<QWidget*> parts);

    FMain& editor_;
    const Captions& captions_;
    QWidget* focusSink_;
    QWidget* list_ = nullptr;
    QWidget* header_ = nullptr;
    controls::Image* ToolUseImg = nullptr;
    QLabel* ToolName = nullptr;
    QLabel* ToolName2 = nullptr;
    const CategoryEntry* lastOpened_ = nullptr;
};

} // namespace picture_editor
