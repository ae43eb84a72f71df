#pragma once
// key=value output, one per line, flushed so that a test reading a pipe sees each line at once.
#include <string>
#include <string_view>

namespace zs::probe {

void PrintLine(std::string_view line);
void PrintValue(std::string_view key, std::string_view value);
void PrintValue(std::string_view key, long long value);
// Texts may hold line breaks; they are escaped so that every value stays on its own line.
void PrintText(std::string_view key, std::wstring_view text);
void PrintError(std::string_view message);

// key=value lines gathered before they are printed, so that a report can also be matched in place.
class Report {
 public:
  void Add(std::string_view key, std::string_view value);
  void Add(std::string_view key, long long value);
  void AddText(std::string_view key, std::wstring_view text);
  // Whether the report holds the line exactly.
  bool Holds(std::string_view line) const;
  void Print() const;

  // A question the window left unanswered: what it would have told is missing from the report
  // (never printed as an empty value), and the report says so.
  void NoteUnanswered(std::string what);
  bool Complete() const { return unanswered_.empty(); }
  const std::string& Unanswered() const { return unanswered_; }

 private:
  std::string text_;  // every line ends in '\n'
  std::string unanswered_;
};

}  // namespace zs::probe
