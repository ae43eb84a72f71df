/*
 * Reads a plain menu template from raw bytes into a tree of items. The header's version word must
 * be 0, and its size word says how many bytes to skip. ReadItems then calls itself for each popup.
 * TemplateReader moves one cursor through the span, reading little-endian words and NUL-terminated
 * UTF-16 texts, and reports running out of bytes as an empty optional. Every caller passes that
 * empty result up, so a template that ends early yields nothing rather than a partial tree.
 */
#include "iconmenu/menu_template.h"

namespace zs {
namespace {

// ReadItems gives up beyond this depth, which keeps its recursion bounded however the bytes nest
// popups.
constexpr int kDeepestPopup = 16;

class TemplateReader {
public:
    explicit TemplateReader(std::span<const std::uint8_t> bytes) : bytes_(bytes) {}

    std::optional<std::uint16_t> Word() {
        // at_ never passes the span's size, so this subtraction cannot wrap.
        if (bytes_.size() - at_ < 2) {
            return std::nullopt;
        }
        // The low byte comes first, so the bytes 0x34 0x12 give 0x1234.
        const auto value = static_cast<std::uint16_t>(bytes_[at_] | (bytes_[at_ + 1] << 8));
        at_ += 2;
        return value;
    }

    std::optional<std::u16string> Text() {
        std::u16string text;
        for (;;) {
            const auto unit = Word();
            if (!unit) {
                return std::nullopt;
            }
            if (*unit == 0) {
                return text;
            }
            text.push_back(static_cast<char16_t>(*unit));
        }
    }

    bool Skip(std::size_t count) {
        if (bytes_.size() - at_ < count) {
            return false;
        }
        at_ += count;
        return true;
    }

private:
    std::span<const std::uint8_t> bytes_;
    std::size_t at_ = 0;
};

// One popup's items, up to and including the one with the end flag.
std::optional<std::vector<MenuTemplateItem>> ReadItems(TemplateReader& reader, int depth) {
    if (depth > kDeepestPopup) {
        return std::nullopt;
    }
    std::vector<MenuTemplateItem> items;
    for (;;) {
        const auto flags = reader.Word();
        if (!flags) {
            return std::nullopt;
        }
        MenuTemplateItem item;
        // The end flag is left out of the stored flags, but it is tested on the raw word only
        // after the item and all its children have been read.
        item.flags = static_cast<std::uint16_t>(*flags & ~kMenuFlagEnd);
        // A popup has no command word, so its command stays 0.
        if (!item.IsPopup()) {
            const auto command = reader.Word();
            if (!command) {
                return std::nullopt;
            }
            item.command = *command;
        }
        auto text = reader.Text();
        if (!text) {
            return std::nullopt;
        }
        item.text = std::move(*text);
        if (item.IsPopup()) {
            auto children = ReadItems(reader, depth + 1);
            if (!children) {
                return std::nullopt;
            }
            item.children = std::move(*children);
        }
        items.push_back(std::move(item));
        if ((*flags & kMenuFlagEnd) != 0) {
            return items;
        }
    }
}

}  // namespace

std::optional<std::vector<MenuTemplateItem>> ParseMenuTemplate(std::span<const std::uint8_t> bytes) {
    TemplateReader reader(bytes);
    const auto version = reader.Word();
    const auto headerSize = reader.Word();
    if (!version || !headerSize || *version != 0 || !reader.Skip(*headerSize)) {
        return std::nullopt;
    }
    return ReadItems(reader, 0);
}

}  // namespace zs
