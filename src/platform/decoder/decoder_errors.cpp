#include "platform/decoder/decoder_errors.h"

#include <algorithm>
#include <cerrno>
#include <fcntl.h>
#include <poll.h>
#include <unistd.h>

namespace platform {
namespace {

/// A line that never ends is passed on in pieces of this.
constexpr std::size_t longestLine = 4096;

void writeWhole(std::string_view text)
{
    while (!text.empty()) {
        const ssize_t written = write(STDERR_FILENO, text.data(), text.size());
        if (written < 0 && errno == EINTR)
            continue;
        if (written <= 0)
            return;
        text.remove_prefix(std::size_t(written));
    }
}

/// Where the UTF-8 sequence at the start of `text` ends if it is a whole one of a character that a terminal
/// shows as it is (U+00A0 and above); 0 otherwise.
std::size_t shownSequence(std::string_view text)
{
    const auto byte = [&](std::size_t at) { return static_cast<unsigned char>(text[at]); };
    const unsigned char lead = byte(0);
    const std::size_t length = lead >= 0xF0 && lead <= 0xF4 ? 4 : lead >= 0xE0 ? 3 : lead >= 0xC2 ? 2 : 0;
    if (length == 0 || text.size() < length)
        return 0;
    char32_t point = lead & (0x7F >> length);
    for (std::size_t at = 1; at < length; ++at) {
        if ((byte(at) & 0xC0) != 0x80)
            return 0;
        point = point << 6 | (byte(at) & 0x3F);
    }
    const char32_t least[] = {0, 0, 0xA0, 0x800, 0x10000};
    const bool sound = point >= least[length] && point <= 0x10FFFF && (point < 0xD800 || point > 0xDFFF);
    return sound ? length : 0;
}

/// Appends `line` as a terminal shows it without acting on it: control characters, and bytes that are no
/// whole character, as \xNN.
void appendShown(std::string& shown, std::string_view line)
{
    while (!line.empty()) {
        const auto first = static_cast<unsigned char>(line.front());
        std::size_t taken = first == '\t' || (first >= 0x20 && first < 0x7F) ? 1 : 0;
        if (first >= 0x80)
            taken = shownSequence(line);
        if (taken > 0) {
            shown.append(line.substr(0, taken));
            line.remove_prefix(taken);
            continue;
        }
        constexpr char digits[] = "0123456789abcdef";
        shown.append("\\x").push_back(digits[first >> 4]);
        shown.push_back(digits[first & 0xF]);
        line.remove_prefix(1);
    }
}

} // namespace

DecoderErrors::DecoderErrors()
{
    if (pipe2(wake_, O_CLOEXEC | O_NONBLOCK) == 0)
        reading_ = std::thread([this] { read(); });
}

DecoderErrors::~DecoderErrors()
{
    {
        const std::lock_guard lock(mutex_);
        stopping_ = true;
    }
    if (wake_[1] >= 0)
        (void)!write(wake_[1], "", 1);
    if (reading_.joinable())
        reading_.join();
    for (const int descriptor : added_)
        close(descriptor);
    for (const Followed& pipe : followed_)
        close(pipe.descriptor);
    for (const int end : wake_) {
        if (end >= 0)
            close(end);
    }
}

void DecoderErrors::follow(int errors)
{
    if (errors < 0)
        return;
    if (!reading_.joinable()) {
        close(errors);
        return;
    }
    {
        const std::lock_guard lock(mutex_);
        added_.push_back(errors);
    }
    (void)!write(wake_[1], "", 1);
}

void DecoderErrors::newRequest()
{
    {
        const std::lock_guard lock(mutex_);
        fresh_ = true;
    }
    (void)!write(wake_[1], "", 1);
}

void DecoderErrors::pass(std::string_view line)
{
    if (toldDropped_)
        return;
    std::string said(prefix);
    appendShown(said, line);
    said.push_back('\n');
    // Every byte that reaches the log counts, the prefix and the line's end too.
    if (said.size() > left_) {
        toldDropped_ = true;
        said.assign(prefix).append("more than ").append(std::to_string(mostPerRequest));
        said.append(" bytes of its standard error for one request; the rest is dropped\n");
        writeWhole(said);
        return;
    }
    left_ -= said.size();
    writeWhole(said);
}

void DecoderErrors::read()
{
    std::vector<pollfd> waiting;
    char piece[16384];
    for (;;) {
        {
            const std::lock_guard lock(mutex_);
            if (stopping_)
                return;
            for (const int descriptor : added_)
                followed_.push_back({descriptor, {}});
            added_.clear();
            if (std::exchange(fresh_, false)) {
                left_ = mostPerRequest;
                toldDropped_ = false;
            }
        }
        waiting.assign(1, {wake_[0], POLLIN, 0});
        for (const Followed& pipe : followed_)
            waiting.push_back({pipe.descriptor, POLLIN, 0});
        if (poll(waiting.data(), nfds_t(waiting.size()), -1) < 0 && errno != EINTR)
            return;
        if (waiting[0].revents != 0) {
            while (::read(wake_[0], piece, sizeof piece) > 0) {
            }
        }
        for (std::size_t i = followed_.size(); i-- > 0;) {
            if (waiting[i + 1].revents == 0)
                continue;
            Followed& pipe = followed_[i];
            const ssize_t count = ::read(pipe.descriptor, piece, sizeof piece);
            if (count < 0 && errno == EINTR)
                continue;
            if (count > 0) {
                pipe.partial.append(piece, std::size_t(count));
                std::size_t start = 0;
                for (std::size_t end; (end = pipe.partial.find('\n', start)) != std::string::npos;
                     start = end + 1)
                    pass(std::string_view(pipe.partial).substr(start, end - start));
                pipe.partial.erase(0, start);
                while (pipe.partial.size() >= longestLine) {
                    pass(std::string_view(pipe.partial).substr(0, longestLine));
                    pipe.partial.erase(0, longestLine);
                }
                continue;
            }
            // Every writer has gone.
            if (!pipe.partial.empty())
                pass(pipe.partial);
            close(pipe.descriptor);
            followed_.erase(followed_.begin() + std::ptrdiff_t(i));
        }
    }
}

} // namespace platform
