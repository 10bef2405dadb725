// Printing, into a PDF that other tools read back.

#include "picture_editor/printing.h"
#include "picture_editor/running_editor.h"

#include <gmock/gmock.h>

namespace {

using namespace support;
using testing::ContainsRegex;

void printInto(const QString& path, RunningEditor& editor)
{
    picture_editor::printPicture(testPicture(), editor.suite.session(), editor.window, [&] {
        auto printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
        printer->setOutputFileName(path);
        printer->setPageSize(QPageSize::A4);
        return printer;
    });
}

TEST(Printing, PutsEveryPixelOnThePageAt96ToTheInch)
{
    RunningEditor editor;
    const QString pdf = homePath("page.pdf");
    for (const auto& [landscape, page] :
         {std::pair{QMessageBox::Yes, "842 x 595"}, {QMessageBox::No, "595 x 842"}}) {
        editor.user.answers().answers(landscape);
        printInto(pdf, editor);

        EXPECT_TRUE(runTool("pdfinfo", {pdf}).contains(page));
        EXPECT_THAT(runTool("pdfimages", {"-list", pdf}).toStdString(),
                    ContainsRegex(" 200 +100 .* 96 +96 "));
        runTool("pdfimages", {pdf, homePath("printed")});
        EXPECT_EQ(QImage(homePath("printed-000.ppm")), testPicture());
    }
}

TEST(Printing, TellsOfACancelAndOfAMissingOrFailingPrinter)
{
    RunningEditor editor;
    editor.open();
    const auto lastMessage = [&] { return editor.user.messages().back().text; };

    editor.user.answers().answers(QMessageBox::Cancel).answers();
    editor.choose("mnuFiles(4)");
    EXPECT_EQ(lastMessage(), "You have cancelled printing");

    editor.user.answers().answers(QMessageBox::No).answers();
    editor.choose("mnuFiles(4)");
    EXPECT_TRUE(lastMessage().contains("no default printer"));

    editor.user.answers().answers(QMessageBox::No).answers();
    // Qt says on the terminal, too, that it could not begin the page.
    const QtMessageHandler strict =
        qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString&) {});
    printInto("/proc/page.pdf", editor);
    qInstallMessageHandler(strict);
    EXPECT_TRUE(lastMessage().contains("did not take it"));
}

} // namespace
