// The bytes of a menu resource (the plain template: a header, then items, each a flags word, a
// command word unless it opens a popup, and a NUL-terminated UTF-16 text) read into a tree.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace zs {

inline constexpr std::uint16_t kMenuFlagPopup = 0x0010;
inline constexpr std::uint16_t kMenuFlagEnd = 0x0080;  // the last item of its popup
inline constexpr std::uint16_t kMenuFlagSeparator = 0x0800;

struct MenuTemplateItem {
    std::uint16_t flags = 0;    // as in the template, without the end flag
    std::uint16_t command = 0;  // 0 for popups
    std::u16string text;
    std::vector<MenuTemplateItem> children;  // a popup's items

    bool IsPopup() const { return (flags & kMenuFlagPopup) != 0; }
    // Resource compilers write a separator as an empty item with command 0, or flag it.
    bool IsSeparator() const {
        return !IsPopup() && ((flags & kMenuFlagSeparator) != 0 || (command == 0 && text.empty()));
    }
};

// The top-level items, or nothing when the bytes are not a plain menu template or end before its
// last item (or popups nest deeper than any menu would).
std::optional<std::vector<MenuTemplateItem>> ParseMenuTemplate(std::span<const std::uint8_t> bytes);

}  // namespace zs
