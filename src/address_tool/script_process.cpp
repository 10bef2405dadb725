#include "address_tool/script_process.h"

#include "address_tool/page_scripts.h"
#include "platform/process_limits.h"

#include <QCoreApplication>
#include <QFile>
#include <QUrl>

#include <cstdlib>
#include <sys/resource.h>
#include <sys/time.h>
#include <unistd.h>

namespace address_tool {
namespace {

constexpr int processorSeconds = 2;
constexpr int longestStatus = 1000;

/// The address space that the scripts may take beyond what the process holds before they start. The engine
/// takes about 11 MiB of it before any script runs, and a busy page of the largest size about 50 MiB.
constexpr rlim_t scriptAddressSpace = rlim_t{256} << 20;

/// Has the system end this process when its time is used up. Time spent waiting for a busy machine is free.
void limitProcessorTime()
{
    const itimerval once{.it_interval = {}, .it_value = {.tv_sec = processorSeconds, .tv_usec = 0}};
    setitimer(ITIMER_PROF, &once, nullptr);
}

/// Makes a script that takes too much memory fail its allocation, which ends the process, and keeps that end
/// from leaving a memory dump behind. Libraries and the sanitizers' shadow memory are mapped already, so the
/// room is measured from what is in use.
void limitMemory()
{
    platform::leaveNoMemoryDump();
    if (const rlim_t inUse = platform::addressSpaceInUse(); inUse > 0) {
        const rlimit room{inUse + scriptAddressSpace, inUse + scriptAddressSpace};
        setrlimit(RLIMIT_AS, &room);
    }
}

} // namespace

int scriptProcessMain(int argc, char** argv)
{
    const QCoreApplication application(argc, argv);
    QFile input;
    QFile output;
    if (!input.open(stdin, QIODevice::ReadOnly) || !output.open(stdout, QIODevice::WriteOnly))
        return EXIT_FAILURE;

    limitProcessorTime();
    limitMemory();
    runPageScripts(QString::fromUtf8(input.readAll()), [&output](const QString& text) {
        output.write(QUrl::toPercentEncoding(text.left(longestStatus)) + '\n');
        output.flush();
    });
    return EXIT_SUCCESS;
}

ScriptProcess::ScriptProcess(const QString& program)
{
    process_.setProgram(program);
    process_.setArguments({scriptProcessSwitch});
    process_.setStandardErrorFile(QProcess::nullDevice());
    connect(&process_, &QProcess::readyReadStandardOutput, this, &ScriptProcess::readStatusTexts);
}

ScriptProcess::~ScriptProcess()
{
    stop();
}

void ScriptProcess::run(const QByteArray& page)
{
    stop();
    process_.start();
    if (process_.state() == QProcess::NotRunning)
        return;
    process_.write(page);
    process_.closeWriteChannel();
}

void ScriptProcess::stop()
{
    const QSignalBlocker unheard(process_);
    process_.kill();
    process_.waitForFinished();
}

void ScriptProcess::readStatusTexts()
{
    while (process_.canReadLine())
        Q_EMIT statusTextChanged(QUrl::fromPercentEncoding(process_.readLine().chopped(1)));
}

} // namespace address_tool
