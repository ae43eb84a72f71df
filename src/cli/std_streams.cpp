/*
 * Buffers bytes for standard output or standard error in a 16384-byte array and hands them to the
 * platform's WriteAll when the array fills, on sync and on destruction, all through Flush. The
 * first failed write leaves its reason in reason_. From then on Flush drops the pending bytes and
 * reports failure, so WriteFailureReasonOf still names that first cause.
 */
#include "cli/std_streams.h"

#include <cerrno>
#include <csignal>
#include <cstring>

#ifndef _WIN32
#include <unistd.h>
#endif

namespace zs::cli {

// Falls back to a generic phrase when the stream's buffer cannot explain failures, or when it has
// no reason recorded.
std::string WriteFailureReasonOf(const std::ostream& out) {
    if (const auto* source = dynamic_cast<const ExplainsWriteFailure*>(out.rdbuf())) {
        if (std::string reason = source->WriteFailureReason(); !reason.empty()) {
            return reason;
        }
    }
    return "the write failed";
}

std::size_t CompleteUtf8Length(std::string_view bytes) {
    // Only the last three bytes can belong to a sequence that has not ended yet.
    for (std::size_t back = 1; back <= 3 && back <= bytes.size(); ++back) {
        const auto byte = static_cast<unsigned char>(bytes[bytes.size() - back]);
        if ((byte & 0xC0) != 0x80) {
            // The lead byte gives the sequence's length. With 'a', 0xE2, 0x82 the scan reaches
            // 0xE2 at back 2, needs 3 bytes and returns 1, keeping the cut pair back. With all
            // three bytes present it returns the full size.
            const std::size_t length = byte >= 0xF0 ? 4 : byte >= 0xE0 ? 3 : byte >= 0xC0 ? 2 : 1;
            return length > back ? bytes.size() - back : bytes.size();
        }
    }
    return bytes.size();
}

StandardStreamBuf::StandardStreamBuf(StandardHandle handle) : handle_(handle) {
    setp(buffer_.data(), buffer_.data() + buffer_.size());
}

StandardStreamBuf::~StandardStreamBuf() { Flush(); }

StandardStreamBuf::int_type StandardStreamBuf::overflow(int_type ch) {
    if (!Flush()) {
        return traits_type::eof();
    }
    if (!traits_type::eq_int_type(ch, traits_type::eof())) {
        *pptr() = traits_type::to_char_type(ch);
        pbump(1);
    }
    return traits_type::not_eof(ch);
}

int StandardStreamBuf::sync() { return Flush() ? 0 : -1; }

bool StandardStreamBuf::Flush() {
    const std::size_t count = static_cast<std::size_t>(pptr() - pbase());
    if (count == 0) {
        return reason_.empty();
    }
    // After a failure nothing more is written, yet the buffer is reset either way, so pending
    // bytes are discarded rather than retried.
    const bool ok = reason_.empty() && WriteAll(pbase(), count);
    setp(buffer_.data(), buffer_.data() + buffer_.size());
    return ok;
}

#ifndef _WIN32

bool StandardStreamBuf::WriteAll(const char* bytes, std::size_t count) {
    const int fd = handle_ == StandardHandle::Output ? STDOUT_FILENO : STDERR_FILENO;
    while (count > 0) {
        const ssize_t written = ::write(fd, bytes, count);
        if (written < 0 && errno == EINTR) {
            continue;
        }
        if (written <= 0) {
            reason_ = written < 0 ? std::strerror(errno) : "nothing was written";
            return false;
        }
        bytes += written;
        count -= static_cast<std::size_t>(written);
    }
    return true;
}

std::vector<std::string> CommandLineArguments(int argc, char* argv[]) {
    return argc > 1 ? std::vector<std::string>(argv + 1, argv + argc) : std::vector<std::string>{};
}

void PrepareStandardStreams() { std::signal(SIGPIPE, SIG_IGN); }

#endif

}  // namespace zs::cli
