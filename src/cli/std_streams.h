// Standard output and standard error as zonescape-cli writes them: bytes straight to the file
// descriptor (or handle), so a picture on standard output is not altered, every failed write is
// noticed with its reason, and on Windows a console is written as the console expects (UTF-16
// through WriteConsoleW) while a file or pipe gets the UTF-8 bytes.
#pragma once

#include <array>
#include <ostream>
#include <streambuf>
#include <string>
#include <string_view>
#include <vector>

namespace zs::cli {

// A stream buffer that can say why a write failed ("No space left on device").
class ExplainsWriteFailure {
public:
    virtual std::string WriteFailureReason() const = 0;

protected:
    ~ExplainsWriteFailure() = default;
};

// Why out failed, in words: its buffer's reason when it keeps one.
std::string WriteFailureReasonOf(const std::ostream& out);

enum class StandardHandle { Output, Error };

class StandardStreamBuf final : public std::streambuf, public ExplainsWriteFailure {
public:
    explicit StandardStreamBuf(StandardHandle handle);
    ~StandardStreamBuf() override;
    StandardStreamBuf(const StandardStreamBuf&) = delete;
    StandardStreamBuf& operator=(const StandardStreamBuf&) = delete;

    std::string WriteFailureReason() const override { return reason_; }

protected:
    int_type overflow(int_type ch) override;
    int sync() override;

private:
    bool Flush();
    // Writes all of bytes; on failure sets reason_.
    bool WriteAll(const char* bytes, std::size_t count);

    StandardHandle handle_;
    std::array<char, 16384> buffer_{};
    std::string reason_;
    std::string incomplete_;  // a console's UTF-8 sequence cut by the buffer's end, for the next write
};

// The length of bytes without a UTF-8 sequence cut off at their end: what a console can be given
// now, the rest waiting for the next write.
std::size_t CompleteUtf8Length(std::string_view bytes);

// The arguments after the program's name as UTF-8: on Windows read from the UTF-16 command line,
// whatever the console's code page; elsewhere as given.
std::vector<std::string> CommandLineArguments(int argc, char* argv[]);

// Called once at the start: a closed pipe becomes a failed write (reported, exit 1), not a signal.
void PrepareStandardStreams();

}  // namespace zs::cli
