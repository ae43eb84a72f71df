// Windows-1252 is the encoding of every text in the records, the data files, the INI file and the
// composed location texts; the user interface speaks UTF-16 and the command-line tool UTF-8. These
// are the program's only conversions between them, so a name reads the same wherever it is shown.
#pragma once

#include <string>
#include <string_view>

namespace zs {

// Every byte has a UTF-16 form: the five bytes code page 1252 leaves undefined (0x81, 0x8D, 0x8F,
// 0x90, 0x9D) map to the C1 controls of the same value, as Windows does, so any bytes survive a
// round trip through the user interface.
std::u16string Windows1252ToUtf16(std::string_view text);
std::string Windows1252ToUtf8(std::string_view text);

// The rule for text going into a record (names users type, the UTF-16 text some files carry):
// - a character Windows-1252 holds becomes its byte (the five C1 controls above included);
// - a Latin letter with a diacritic that Windows-1252 lacks becomes the same letter without it
//   (Latin Extended-A such as 'ł' -> 'l', 'ő' -> 'o', 'Ş' -> 'S'; the Romanian comma-below letters;
//   the Vietnamese letters; the pinyin letters with a caron);
// - a combining mark (U+0300 ... U+036F) is dropped, so a decomposed "e" + acute reads "e";
// - anything else becomes '?': one '?' per character, a surrogate pair (one character beyond the
//   16-bit range) included, and an unpaired surrogate too.
// So every character but a combining mark gives exactly one byte, and what is stored is what a
// list shows afterwards.
std::string Utf16ToWindows1252(std::u16string_view text);

// Text from a command line: UTF-8 into a record's bytes by the rule above; text that is not
// valid UTF-8 is taken as Windows-1252 already (a Windows console's own code page).
std::string CommandLineToWindows1252(std::string_view text);

}  // namespace zs
