// The dialog that mixes another picture, or a tiled pattern, into the edited one.
#pragma once

#include "effect_dialogs/preview_dialog.h"
#include "effect_dialogs/translations.h"

#include <array>

class QLabel;
class QRadioButton;

namespace controls {
class FileList;
class FolderList;
class Image;
} // namespace controls

namespace shell {
struct Session;
}

namespace effect_dialogs {

class ParameterSlider;

class FPicture : public PreviewDialog {
public:
    explicit FPicture(const shell::Session& session);

    void run(effects::EditState& state, const effects::Effect& effect, QPoint editorPosition);

private:
    enum Mode { pictureMode, patternMode };

    struct Settings {
        QWidget* frame;
        ParameterSlider* transparency;
    };

    void addFileLists();
    Settings addSettings(Mode mode, shell::Text caption);
    void addPlacementOptions(QWidget* frame);

    void listFolder();
    void loadSelectedFile();
    void ShowPictureSize();

    effects::Values values() const override;
    void paintEvent(QPaintEvent* event) override;

    const shell::Session& session_;
    Translations translations_;
    controls::FolderList* Dir1;
    controls::FileList* File1;
    controls::Image* Image1;
    QLabel* sizeReadout_;
    std::array<Settings, 2> settings_;
    QRadioButton* stretch_;
    int MixMode = pictureMode;
    /// The last file's picture that could be loaded, kept from one opening to the next; null before.
    QImage Pic2;
};

} // namespace effect_dialogs
