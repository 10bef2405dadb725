#include "picture_editor/sidebar.h"

#include "controls/image.h"
#include "controls/label.h"
#include "controls/layout.h"
#include "effects/engine/edit_state.h"
#include "picture_editor/captions.h"
#include "picture_editor/colours.h"
#include "picture_editor/history_strip.h"
#include "picture_editor/selection_readout.h"
#include "platform/artwork.h"
#include "platform/fonts.h"
#include "shell/pictures.h"

namespace picture_editor {
namespace {

using controls::Image;
using controls::indexed;
using controls::Label;
using controls::place;
using shell::Text;

struct Box {
    Text title;
    int top;
    int bottom;
    const char* header;
    const char* bar;
    const char* leftLine;
    const char* rightLine;
    const char* bottomLine;
};

constexpr Box boxes[] = {
    {Text::historyTitle, 24, 104, "Label3", "Image2", "Image8", "Image10", "Image11"},
    {Text::pictureInfoTitle, 112, 222, "Label5", "Image3", "Image9", "Image12", "Image16"},
    {Text::selectionTitle, 232, 312, "Label6", "Image6", "Image15", "Image14", "Image13"},
    {Text::operationTitle, 320, 504, "Label7", "Image7", "Image17", "Image18", "Image19"},
};

constexpr int boxLeft = 8;
constexpr int boxWidth = 271;
constexpr int barHeight = 22;
constexpr int lineWidth = 3;

struct Operation {
    const char* menuItem;
    const char* icon;
};

constexpr Operation operations[] = {
    {"mnuColors", "picture_editor/colour"},      {"mnuEffects", "picture_editor/blinds"},
    {"mnuDeformation", "picture_editor/mosaic"}, {"mnuTxt(0)", "picture_editor/text"},
    {"mnuPicture", "picture_editor/mirror"},     {"mnuFilters", "picture_editor/filters"},
};

constexpr int firstOperationTop = 352;
constexpr int operationPitch = 24;
constexpr int menuOverlap = 80;
constexpr QColor pointedColour(255, 128, 0);

/// A link that turns orange under the pointer.
class QuickLabel : public controls::Link {
public:
    explicit QuickLabel(QWidget* parent) : Link({}, parent)
    {
        setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
        setEnabled(false);
        showPointed(false);
        connect(this, &Link::clicked, this, [this] { showPointed(false); });
    }

private:
    void enterEvent(QEnterEvent*) override { showPointed(true); }
    void leaveEvent(QEvent*) override { showPointed(false); }
    void showPointed(bool pointed) { controls::setTextColour(*this, pointed ? pointedColour : inkColour); }
};

} // namespace

Sidebar::Sidebar(effects::EditState& state, const Captions& captions, bool goldFrames, QWidget* parent)
    : QWidget(parent), state_(state), captions_(captions)
{
    addBoxes(goldFrames);
    place<HistoryStrip>(this, "History", {12, 49, 0, 0}, state_);
    Label1 = place<Label>(this, "Label1", {16, 136, 257, 81});
    Label1->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    Label1->setWordWrap(false);
    controls::setTextColour(*Label1, inkColour);
    place<SelectionReadout>(this, "Readout", {24, 264, 232, 34}, state_, captions_);
    addOperations();
}

void Sidebar::showPictureInfo(const QString& fileName)
{
    const QImage& picture = state_.picture();
    if (picture.isNull()) {
        Label1->clear();
        return;
    }

    const shell::TextTable& lgT = captions_.session().lgT;
    const QFontMetrics metrics = Label1->fontMetrics();
    const int room = Label1->width() - metrics.horizontalAdvance(lgT[Text::originalName]);
    const QStringList lines = {"",
                               lgT[Text::originalName] + metrics.elidedText(fileName, Qt::ElideMiddle, room),
                               lgT[Text::pictureWidth] + QString::number(picture.width()),
                               lgT[Text::pictureHeight] + QString::number(picture.height())};
    Label1->setText(lines.join('\n'));
}

void Sidebar::addBoxes(bool goldFrames)
{
    const auto frame = [&](const QString& name) {
        const QString builtIn = "picture_editor/" + name;
        return goldFrames ? shell::themedPicture(captions_.session(), name + ".jpg", builtIn)
                          : platform::artwork(builtIn);
    };
    const QPixmap bar = frame("line-top");
    const QPixmap left = frame("line-left");
    const QPixmap right = frame("line-right");
    const QPixmap under = frame("line-under");

    for (const Box& box : boxes) {
        const QRect inside(boxLeft, box.top + barHeight, boxWidth, box.bottom - box.top - barHeight);
        controls::setBackColour(*place<QWidget>(this, {}, inside), veilColour);
        place<Image>(this, box.leftLine, {inside.topLeft(), QSize(lineWidth, inside.height())}, left);
        place<Image>(this, box.rightLine, inside.adjusted(boxWidth - lineWidth, 0, 0, 0), right);
        place<Image>(this, box.bottomLine, {boxLeft, box.bottom, boxWidth, lineWidth}, under);
        const auto* header = place<Image>(this, box.bar, {boxLeft, box.top, boxWidth, barHeight}, bar);

        auto* title = captions_.bind(
            place<Label>(this, box.header, header->geometry().adjusted(8, 2, -8, -2)), box.title);
        title->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
        title->setFont(platform::tahoma(9.75, QFont::Bold));
        controls::setTextColour(*title, Qt::white);
    }
}

void Sidebar::addOperations()
{
    for (int index = 0; const Operation& operation : operations) {
        const int top = firstOperationTop + index * operationPitch;
        place<Image>(this, indexed("Image20", index), {32, top, 16, 16}, platform::artwork(operation.icon));
        auto* link = place<QuickLabel>(this, indexed("Label8", index), {64, top, 201, 17});
        captions_.bind(link, Text::operationItems + index++);

        connect(link, &controls::Link::clicked, this, [this, link, &operation] {
            Q_EMIT operationChosen(operation.menuItem,
                                   link->mapToGlobal(QPoint(link->width() - menuOverlap, 0)));
        });
        connect(&state_, &effects::EditState::pictureChanged, link,
                [this, link] { link->setEnabled(!state_.picture().isNull()); });
    }
}

} // namespace picture_editor
