/*
 * Writes the probe's output as key=value lines on stdout and its errors on stderr, flushing after
 * every write so that a test reading a pipe sees each line at once. Report collects lines in one
 * string. Holds can then match that string line by line before Print writes it whole. A Report
 * keeps only the first unanswered question it is told of. Texts are converted to UTF-8 and escaped
 * so that no value runs onto a second line.
 */
#include "output.h"

#include <cstdio>
#include <string>
#include <utility>

#include "text.h"

namespace zs::probe {

namespace {

// Backslash is escaped too, so the output can be read back unambiguously: a real line break prints
// as \n, while a literal backslash followed by n prints as \\n.
std::string Escape(std::string_view text) {
  std::string result;
  result.reserve(text.size());
  for (const char c : text) {
    switch (c) {
      case '\n': result += "\\n"; break;
      case '\r': result += "\\r"; break;
      case '\t': result += "\\t"; break;
      case '\\': result += "\\\\"; break;
      default: result += c; break;
    }
  }
  return result;
}

}  // namespace

void PrintLine(std::string_view line) {
  std::fwrite(line.data(), 1, line.size(), stdout);
  std::fputc('\n', stdout);
  std::fflush(stdout);
}

void PrintValue(std::string_view key, std::string_view value) {
  std::string line(key);
  line += '=';
  line += value;
  PrintLine(line);
}

void PrintValue(std::string_view key, long long value) {
  PrintValue(key, std::to_string(value));
}

void PrintText(std::string_view key, std::wstring_view text) {
  PrintValue(key, Escape(Utf8FromWide(text)));
}

void Report::Add(std::string_view key, std::string_view value) {
  text_ += key;
  text_ += '=';
  text_ += value;
  text_ += '\n';
}

void Report::Add(std::string_view key, long long value) { Add(key, std::to_string(value)); }

void Report::AddText(std::string_view key, std::wstring_view text) { Add(key, Escape(Utf8FromWide(text))); }

bool Report::Holds(std::string_view line) const {
  const std::string_view all = text_;
  for (std::size_t at = 0; at < all.size();) {
    // Add ends every line in '\n', so find returns a position for every line and the last line
    // needs no npos case.
    const std::size_t end = all.find('\n', at);
    if (all.substr(at, end - at) == line) {
      return true;
    }
    at = end + 1;
  }
  return false;
}

void Report::Print() const {
  std::fwrite(text_.data(), 1, text_.size(), stdout);
  std::fflush(stdout);
}

// Only the first question is kept. Later ones are never asked anyway, because Ask stops once the
// report is incomplete.
void Report::NoteUnanswered(std::string what) {
  if (unanswered_.empty()) {
    unanswered_ = std::move(what);
  }
}

void PrintError(std::string_view message) {
  // 9 is the length of the "zsprobe: " prefix.
  std::fwrite("zsprobe: ", 1, 9, stderr);
  std::fwrite(message.data(), 1, message.size(), stderr);
  std::fputc('\n', stderr);
  std::fflush(stderr);
}

}  // namespace zs::probe
