#include "picture_editor/printing.h"

#include "platform/message_box.h"
#include "shell/session.h"

#include <QPainter>
#include <QPrinterInfo>

namespace picture_editor {
namespace {

using platform::messageBox;
using shell::Text;

constexpr int pixelsPerInch = 96;

bool printPage(QPrinter& printer, const QImage& picture, QPageLayout::Orientation orientation)
{
    printer.setResolution(pixelsPerInch);
    printer.setPageOrientation(orientation);

    QPainter painter;
    if (!painter.begin(&printer))
        return false;
    // What lies beyond the page would only make the job larger.
    const QRect onPage = picture.rect() & painter.viewport();
    painter.setRenderHint(QPainter::LosslessImageRendering);
    painter.drawImage(onPage, picture, onPage);
    return painter.end() && printer.printerState() != QPrinter::Error;
}

} // namespace

std::unique_ptr<QPrinter> defaultPrinter()
{
    const QPrinterInfo printer = QPrinterInfo::defaultPrinter();
    return printer.isNull() ? nullptr : std::make_unique<QPrinter>(printer);
}

void printPicture(const QImage& picture, const shell::Session& session, QWidget* parent,
                  const std::function<std::unique_ptr<QPrinter>()>& findPrinter)
{
    const QString& EditorTitle = session.lgT[Text::editorTitle];
    messageBox(parent, session.lgT[Text::printsAtDefaultSize], QMessageBox::Information, "Print");
    const auto landscape = messageBox(parent, session.lgT[Text::printInLandscape], QMessageBox::Question,
                                      EditorTitle, QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
    if (landscape == QMessageBox::Cancel) {
        messageBox(parent, session.lgT[Text::printingCancelled], QMessageBox::NoIcon, EditorTitle);
        return;
    }

    const auto report = [&](const char* english, const char* chinese) {
        messageBox(parent, session.pick(english, chinese), QMessageBox::Critical, "Print");
    };
    const std::unique_ptr<QPrinter> printer = findPrinter();
    if (!printer)
        report("The picture cannot be printed: there is no default printer.",
               "无法打印图片：没有默认打印机。");
    else if (!printPage(*printer, picture,
                        landscape == QMessageBox::Yes ? QPageLayout::Landscape : QPageLayout::Portrait))
        report("The picture cannot be printed: the printer did not take it.",
               "无法打印图片：打印机未接受打印任务。");
}

} // namespace picture_editor
