// How the settings pages show numbers in their edits and read them back: the text forms, the
// checks with their messages, the slider that follows an edit and the up-down arrows' step.
// Texts are plain ASCII; the pages convert at the control.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace zs::dialogs {

inline constexpr char kEnterNumberMessage[] = "Please enter a number.";

// "%.*f": 33 with 3 decimals is "33.000".
std::string FormatFixed(double value, int decimals);
// "%.*g" with 15 significant digits: 85 is "85", 12.5 is "12.5".
std::string FormatSignificant(double value);

// Reads an edit's text as a number: at most the first 31 characters count; blanks and tabs around
// the number are allowed, anything else beside it is not. A decimal number only (sign, digits,
// fraction, exponent). A result of zero is accepted only when the text starts with the digit 0,
// so "-0", ".0" and "" are refused as well as "12abc".
std::optional<double> ParseEditNumber(std::string_view text);

// Empty when value lies within [low, high]; otherwise the message that asks for a number in range,
// "Please enter a number between 0 and 100.".
std::optional<std::string> CheckRange(double value, double low, double high);

// The slider position an edit's text gives: the signed integer at its start after white space
// (0 when there is none), kept within [low, high]. "33.000" gives 33.
int SliderPositionFromText(std::string_view text, int low, int high);

// One click on an up-down arrow beside an edit.
struct UpDownRule {
    double step;
    double low;
    double high;
    int decimals;  // how the new value is written
};

// The magnification's arrows step by 5 and write two decimals; the shade's by 2 and write none.
inline constexpr UpDownRule kMagnificationArrows{5.0, 0.0, 100.0, 2};
inline constexpr UpDownRule kShadeArrows{2.0, 0.0, 100.0, 0};

// The buddy edit's new text: the number at the start of its text (at most 39 characters, 0 when
// there is none) stepped up when the cursor is in the upper half of the control (cursorY less than
// half of clientHeight), down otherwise, and kept within the rule's bounds.
std::string StepUpDown(std::string_view buddyText, int cursorY, int clientHeight, const UpDownRule& rule);

}  // namespace zs::dialogs
