// What decoders write to their standard error, which is a pipe of each one's own, goes into the suite's, line
// by line after a prefix that says whose it is, and no more of it for one request than a log can take.
#pragma once

#include <cstddef>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace platform {

class DecoderErrors {
public:
    /// What one request may write; the rest is dropped, with one line that says so.
    static constexpr std::size_t mostPerRequest = 32 * 1024;
    static constexpr char prefix[] = "decoder: ";

    DecoderErrors();
    ~DecoderErrors();

    DecoderErrors(const DecoderErrors&) = delete;
    DecoderErrors& operator=(const DecoderErrors&) = delete;

    /// Reads the pipe `errors` from now until every writer has closed it, and closes it then.
    void follow(int errors);

    /// A request begins, with all it may write still before it.
    void newRequest();

private:
    struct Followed {
        int descriptor;
        std::string partial; ///< The start of a line whose end has not come.
    };

    void read();
    void pass(std::string_view line);

    std::mutex mutex_;
    std::vector<int> added_;
    bool stopping_ = false;
    bool fresh_ = false;
    int wake_[2] = {-1, -1};
    // Only the reading thread's.
    std::vector<Followed> followed_;
    std::size_t left_ = mostPerRequest;
    bool toldDropped_ = false;
    std::thread reading_;
};

} // namespace platform
