// Text without the blanks (space, tab, line breaks, vertical tab, form feed) at either end: the
// C locale's isspace, without its locale or its undefined behaviour for bytes above 127.
#pragma once

#include <string_view>

namespace zs {

constexpr bool IsBlank(char c) {
    return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\v' || c == '\f';
}

constexpr std::string_view TrimBlanks(std::string_view text) {
    while (!text.empty() && IsBlank(text.front())) {
        text.remove_prefix(1);
    }
    while (!text.empty() && IsBlank(text.back())) {
        text.remove_suffix(1);
    }
    return text;
}

}  // namespace zs
