// New, Open, Extract Icon, the command line, the save questions and the association prompt.

#include "formats/animated_cursor.h"
#include "icon_editor/files/command_line.h"
#include "icon_editor/files/dialog_memory.h"
#include "icon_editor/files/file_bench.h"
#include "icon_editor/tools/workbench.h"
#include "platform/association.h"
#include "platform/folders.h"
#include "platform/settings.h"

#include <QFileDialog>
#include <QIcon>

#include <functional>

namespace {

using namespace support;
using icon_editor::ComDiaSettings;
using icon_editor::FileCommands;
using testing::ElementsAre;
using testing::IsEmpty;

constexpr int bitmapType = 1;

struct NoPrompts : icon_editor::Prompts {
    std::optional<icon_editor::Lettering> askForText(QRgb) override { return std::nullopt; }
    void explainSelecting() override {}
};

/// Gives the tools a selection, or a pasted piece that waits to be dropped.
void holdSomething(icon_editor::Workbench& tools, bool piece)
{
    if (piece) {
        tools.paste(gradient(5, 4));
        return;
    }
    tools.choose(icon_editor::ToolKind::region);
    tools.press({55, 55}, Qt::LeftButton);
    tools.move({105, 95}, Qt::LeftButton);
    tools.release({105, 95}, Qt::LeftButton);
}

bool holdsNothing(const icon_editor::Workbench& tools)
{
    const icon_editor::Overlay held = tools.overlay();
    return tools.tool() == icon_editor::ToolKind::none && held.selection.isEmpty() && held.piece.isNull();
}

TEST(SaveQuestion, NothingIsGivenUpUnlessTheUserSaysNoOrTheSaveSucceeds)
{
    for (const auto command : {&FileCommands::newIcon, &FileCommands::open, &FileCommands::extractIcon}) {
        FileBench bench;
        bench.user.answers(QMessageBox::Yes).cancels();
        (bench.files.*command)();
        bench.expectUntouched();
        EXPECT_THAT(bench.user.messages(),
                    ElementsAre(Message{"Save As", "Save Current Edited Icon?", QMessageBox::Information}));

        if (command == &FileCommands::newIcon)
            continue;
        // The tools are put down before the dialog, whatever comes of it; the drawing stays.
        for (const bool piece : {false, true}) {
            NoPrompts prompts;
            icon_editor::Workbench tools(bench.icon, prompts);
            holdSomething(tools, piece);
            bench.icon.markModified();
            bench.user.answers(QMessageBox::No).cancels();
            (bench.files.*command)();
            EXPECT_TRUE(looksLike(bench.icon.canvas(), drawing()));
            EXPECT_EQ(bench.icon.isModified(), command != &FileCommands::extractIcon)
                << "Extract Icon takes the No for good";
            EXPECT_EQ(bench.icon.offersUndo(), command != &FileCommands::open)
                << "Open puts Undo away before its dialog";
            EXPECT_TRUE(holdsNothing(tools)) << piece;
            tools.press({5, 5}, Qt::LeftButton);
            tools.move({205, 205}, Qt::LeftButton);
            tools.release({205, 205}, Qt::LeftButton);
            EXPECT_TRUE(looksLike(bench.icon.canvas(), drawing())) << "no piece drops: " << piece;
        }
    }

    FileBench bench;
    bench.user.answers(QMessageBox::Yes).choosesFile(homePath("kept.bmp"), bitmapType);
    bench.files.newIcon();
    EXPECT_EQ(readFile(homePath("kept.bmp")), formats::encodeBmp(drawing()));
    bench.expectFresh({}, "Untitled");
}

TEST(SaveQuestion, ClosingAsksOnlyWhileThereIsSomethingToLose)
{
    FileBench bench("SC");
    bench.user.answers(QMessageBox::Cancel);
    EXPECT_FALSE(bench.files.mayClose());
    EXPECT_THAT(bench.user.messages(),
                ElementsAre(Message{"File Not Saved", "是否保存正在编辑的图片?", QMessageBox::Information}));
    bench.user.answers(QMessageBox::No);
    EXPECT_TRUE(bench.files.mayClose());
    bench.user.answers(QMessageBox::Yes).choosesFile(homePath("kept.bmp"), bitmapType);
    EXPECT_TRUE(bench.files.mayClose());
    EXPECT_TRUE(bench.files.mayClose());
}

TEST(Open, APictureThatFitsLiesAtTheTopLeftAndKeepsItsTransparency)
{
    QImage small = gradient(16, 16).convertToFormat(QImage::Format_ARGB32);
    small.setPixel(4, 5, qRgba(0, 0, 0, 0));
    const std::pair<QString, QImage> cases[] = {
        {writeFile(homePath("small.ico"), magickEncode(small, {}, "ico:-")), small},
        {writeBitmap("whole.bmp", gradient(32, 32)), gradient(32, 32)}};
    for (const auto& [path, picture] : cases) {
        FileBench bench;
        bench.open(path);
        bench.expectFresh(picture, path);
    }
}

TEST(Open, AnUnreadableFileIsReportedAndChangesNothing)
{
    FileBench bench;
    const QString path = writeFile(homePath("half.ico"), formats::encodeIcon(drawing(), 8).left(1500));
    bench.user.answers(QMessageBox::No).choosesFile(path).answers();
    bench.files.open();
    EXPECT_EQ(
        bench.user.messages().back(),
        (Message{"Error", "Error # 481 - The file is damaged or incomplete.", QMessageBox::Information}));
    bench.expectUntouched();
}

TEST(Open, TheWindowsGoOnWorkingWhileAFileIsReadAndShowWhatIsGivenUp)
{
    platform::savePreferenceFlag("IcoLink", true);
    const QString path = writeBitmap("small.bmp", gradient(16, 16));
    const QString notes = writeFile(homePath("small.txt"), "notes");
    const struct {
        QString commandLine;
        std::function<void(FileBench&)> command;
        // What the window shows while the file is read.
        QImage canvas;
        QString path;
    } cases[] = {
        {"qm", [&](FileBench& bench) { bench.open(path); }, icon_editor::emptyCanvas(), "Untitled"},
        {"qm",
         [&](FileBench& bench) {
             bench.user.answers(QMessageBox::No).choosesFile(path);
             bench.files.extractIcon();
         },
         drawing(), "Untitled"},
        {"/open " + path, [](FileBench& bench) { bench.files.start(); }, icon_editor::emptyCanvas(), path},
        {notes, [](FileBench& bench) { bench.files.start(); }, icon_editor::emptyCanvas(), notes},
    };
    for (const auto& test : cases) {
        FileBench bench("EN", test.commandLine);
        const auto reading = [&] {
            return looksLike(bench.icon.canvas(), test.canvas) && bench.icon.path() == test.path;
        };
        EXPECT_GT(momentsWhile(reading, [&] { test.command(bench); }), 0) << qPrintable(test.commandLine);
        EXPECT_FALSE(reading()) << qPrintable(test.commandLine);
    }
}

TEST(Open, TheDialogReturnsToItsFolderAndTypeOnlyWhenItHasBoth)
{
    FileBench bench;
    bench.user.answers(QMessageBox::No).choosesFile(writeBitmap("art/a.bmp", drawing()), 1);
    bench.files.open();
    bench.user.choosesFile(writeFile(homePath("other/a.txt"), "text"));
    bench.files.extractIcon();
    EXPECT_EQ(ComDiaSettings().value("cdOpenDirSetting"), homePath("art/"));
    EXPECT_EQ(ComDiaSettings().value("cdOpenIndexSetting"), "2");
    EXPECT_EQ(ComDiaSettings().value("cdExtractDirSetting"), homePath("other/"));

    const auto expectStart = [&](const QString& type, bool inRememberedFolder) {
        bench.user.works("QFileDialog", [&](QWidget& window) {
            const auto& dialog = static_cast<QFileDialog&>(window);
            EXPECT_TRUE(dialog.selectedNameFilter().startsWith(type));
            EXPECT_TRUE(!inRememberedFolder || dialog.directory().path() == homePath("art"));
            window.close();
        });
        bench.files.open();
    };
    expectStart("Images", true);
    ComDiaSettings().save("cdOpenDirSetting", "");
    expectStart("Icons", false);
}

TEST(ExtractIcon, TakesTheFilesOwnPictureOrElseThatOfItsType)
{
    QImage themed(32, 32, QImage::Format_ARGB32);
    themed.fill(Qt::red);
    themed.setPixel(1, 2, qRgba(0, 0, 0, 0));
    writeFile(homePath("themes/plain/index.theme"), "[Icon Theme]\nDirectories=32\n[32]\nSize=32\n");
    writeFile(homePath("themes/plain/32/text-x-generic.png"), magickEncode(themed, {}, "png32:-"));
    QIcon::setThemeSearchPaths({homePath("themes")});
    QIcon::setThemeName("plain");

    const QByteArray icon = formats::encodeIcon(drawing(), 24);
    const QImage doubled = gradient(32, 32).scaled(64, 64);
    const std::pair<QString, QImage> cases[] = {
        {writeFile(homePath("own.ico"), icon), drawing()},
        {writeFile(homePath("own.ani"), formats::encodeAnimatedCursor({icon}, 1)), drawing()},
        {writeFile(homePath("large.ico"), magickEncode(doubled, {}, "ico:-")), gradient(32, 32)},
        {writeFile(homePath("notes.txt"), "notes"), themed}};
    for (const auto& [path, picture] : cases) {
        FileBench bench;
        bench.user.answers(QMessageBox::No).choosesFile(path);
        bench.files.extractIcon();
        bench.expectFresh(picture, path);
    }
    QIcon::setThemeName({});

    FileBench bench;
    bench.user.answers(QMessageBox::No).choosesFile(writeFile(homePath("unknown"), QByteArray(9, '\1')));
    bench.files.extractIcon();
    EXPECT_FALSE(looksLike(bench.icon.canvas(), icon_editor::emptyCanvas()));
}

TEST(CommandLine, NamesTheFileAsItIsOnDisk)
{
    for (const char* name : {"My Icons/app.ico", "My Icons/APP.ico", "My Icons/.Hidden.ico", "QM"})
        writeFile(homePath(name), "x");
    const std::pair<QString, QString> cases[] = {
        {"", ""},
        {"qm", ""},
        {"QM", homePath("QM")},
        {"/open", "/open"},
        {"/OPEN " + homePath("My Icons/app.ico"), homePath("My Icons/app.ico")},
        {"/open ./My Icons/APP.ico", homePath("My Icons/APP.ico")},
        {"my icons/.hidden.ICO", homePath("My Icons/.Hidden.ico")},
        {"my icons/*.ico", homePath("My Icons/*.ico")},
        {"missing/New.ico", homePath("missing/New.ico")}};
    for (const auto& [commandLine, path] : cases)
        EXPECT_EQ(icon_editor::CommandLinePath(commandLine), path);
}

TEST(CommandLine, TheEndingDecidesBetweenThePictureAndTheDesktopsIcon)
{
    platform::savePreferenceFlag("IcoLink", true);
    const std::pair<QString, QImage> pictures[] = {{writeBitmap("a.JPG", gradient(9, 5)), gradient(9, 5)},
                                                   {writeFile(homePath("damaged.cur"), "x"), {}}};
    for (const auto& [path, picture] : pictures) {
        FileBench bench("EN", "/open " + path);
        bench.files.start();
        bench.expectFresh(picture, path);
    }

    FileBench bench("EN", writeFile(homePath("a.jpeg"), formats::encodeIcon(gradient(32, 32), 24)));
    bench.files.start();
    EXPECT_TRUE(looksLike(bench.icon.canvas(), gradient(32, 32)));
    EXPECT_EQ(bench.icon.path(), homePath("a.jpeg"));
    EXPECT_FALSE(bench.icon.isModified());
    EXPECT_TRUE(bench.icon.canUndo()) << "the desktop's icon goes on top of the history";
}

TEST(AssociationPrompt, ComesAtEveryStartUntilItIsAcceptedOrForbidden)
{
    writeStandIn(platform::programFile("Kelvatro"));
    const auto start = [](const char* language, const QStringList& clicks) {
        FileBench bench(language);
        bench.user.works("frmLink", [&](QWidget& dialog) {
            EXPECT_THAT(cutOffCaptions(dialog), IsEmpty());
            for (const QString& control : clicks)
                click(dialog, control);
            dialog.close();
        });
        bench.files.start();
    };

    start("EN", {});
    start("SC", {"Check1", "Check1", "Option1(1)", "Command1"});
    start("EN", {"Check1"});
    EXPECT_FALSE(platform::icoFilesAreAssociated());
    FileBench().files.start();

    platform::savePreferenceFlag("IcoLink", false);
    start("EN", {"Command1"});
    EXPECT_TRUE(platform::icoFilesAreAssociated());
    FileBench().files.start();
}

} // namespace
