// The texts that windows share, in English and Simplified Chinese.
#pragma once

#include <QString>

#include <array>

namespace shell {

enum class Language { unchosen, lge, lgc };

/// The entries of the text table.
/// One named "...Items" is the first of a run: item i of that menu is entry + i.
enum class Text {
    saveBeforeClosing = 0,
    saveBeforeOpening = 1,
    pixelSize = 2,
    allPictureFiles = 3,
    guideFileName = 4,
    guideFinish = 5,
    guideCancel = 6,
    guideSkipNextTime = 7,
    SiteAddress = 8,
    version = 9,

    fileMenu = 10,
    editMenu,
    pictureMenu,
    colorMenu,
    filtersMenu,
    specialFiltersMenu,
    effectsMenu,
    mixingMenu,
    deformationMenu,
    edgesMenu,
    textMenu,
    helpMenu,

    fileItems = 22,
    languageItems = 31,
    undo = 41,
    selectionItems = 43,
    pictureItems = 56,
    colorItems = 73,
    killItems = 100,
    invertItems = 103,
    filterItems = 106,
    embossSpecialItems = 139,
    blackAndWhiteItems = 142,
    softItems = 145,
    hardItems = 150,
    specialFilterItems = 154,
    greyScale = 169,
    effectItems = 180,
    borderItems = 210,
    mixItems = 220,
    mixWithPattern = 229,
    deformationItems = 240,
    edgeItems = 251,
    partEdgeItems = 260,
    textItems = 281,
    helpDocuments = 286,
    about = 288,

    magnifierTitle = 294,
    historyTitle,
    pictureInfoTitle,
    selectionTitle,
    operationTitle,
    operationItems = 299,

    originalName = 305,
    pictureWidth,
    pictureHeight,
    tooLarge,
    selectionReadout,
    readingColors,
    done,
    adjustingImage,

    editorTitle = 314,
    colorTitle,
    deformationTitle,
    effectsTitle,
    noGuidePicture,
    printsAtDefaultSize,
    printInLandscape,
    printingCancelled,
    filtersTitle,
    mixColorTitle,
    mixPictureTitle,
    noSelection,
    noResponse,
    loading,
    openGuidedPicture,
    openPicture,

    echoTitle = 331,
    echoSettings,
    echoDefault,
    echoNumber,
    echoReduced,
    echoHorizontalCenter,
    echoVerticalCenter,
    echoPreview,
    apply,
    cancel,
    echoPhasingOff,

    textPrompt = 342,
    textTitle,
    textFont,
    textSize,
    textDropShadow,
    textColor,
    textShadowColor,
    textShadowStyle,
    textX,
    textY,
    textPosition,
    textAlignItems,

    alphaBlend = 356,
    mixFitToScreen,
    mixAsIs,
    mixWithPicture,
    mixApply,
    mixCancel,

    preview = 373,
    wait,
    guideBrowse,
    webSite = 377,
    exitEditor = 399,
    introduction = 400,
    suiteTitle = 404,
};

constexpr Text operator+(Text first, int item)
{
    return static_cast<Text>(static_cast<int>(first) + item);
}

class TextTable {
public:
    const QString& operator[](Text entry) const { return entries_.at(static_cast<size_t>(entry)); }
    QString& operator[](Text entry) { return entries_.at(static_cast<size_t>(entry)); }

    /// Puts every entry but the site address and the version into that language, if one is chosen.
    void FillLangText(Language language);

private:
    std::array<QString, 501> entries_;
};

} // namespace shell
