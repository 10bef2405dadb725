// Starts Qt for libFuzzer and makes a finding of any warning that a user would see on the terminal.

#include "harness.h"

#include "platform/decoder/confinement.h"

#include <QGuiApplication>

#include <cstdint>
#include <cstdio>
#include <cstdlib>

namespace fuzz {

void check(bool kept, const char* promise)
{
    if (!kept) {
        std::fprintf(stderr, "Broken promise: %s\n", promise);
        std::abort();
    }
}

void checkOutcome(const QImage& picture, formats::LoadError error, QImage::Format format)
{
    check(picture.isNull() == (error != formats::LoadError::none), "a picture or an error");
    check(picture.isNull() || picture.format() == format, "the documented format");
}

} // namespace fuzz

// Fontconfig holds its settings by offsets, which the leak checker cannot follow while Qt is running.
extern "C" const char* __lsan_default_suppressions() // NOLINT(bugprone-reserved-identifier)
{
    return "leak:libfontconfig.so";
}

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    static const QGuiApplication application(*argc, *argv);
    qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString& message) {
        fuzz::check(false, qPrintable("no message such as " + message));
    });
    // The readers can be run shut in as in the decoder process, so that a system call which it may not make
    // is a finding too. The inputs learnt and the findings are then not written, only told on the terminal.
    if (qEnvironmentVariableIsSet("LUMQUIST_FUZZ_CONFINED"))
        platform::decoder_confinement::confineAfterStartUp(std::size_t{4} << 30, std::size_t{256} << 20);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    // Not a copy, whose terminator and spare capacity would hide a read past the end.
    fuzz::tryInput(QByteArray::fromRawData(reinterpret_cast<const char*>(data), qsizetype(size)));
    return 0;
}
