/*
 * Builds a menu bar from a menu template resource, with owner-drawn popups that can show pictures,
 * and answers the owner-draw measure, draw and mnemonic requests for them. Each Popup keeps one
 * Item record per menu position, in menu order, so an index found in the records is used directly
 * as a by-position menu index. Each owner-drawn item's data is the address of its record's
 * accessibility header, and FindByKey matches that address to find the record. Load must run
 * first; PreparePopup brings the records back in step after ordinary menu calls changed a popup.
 */
#include "iconmenu/icon_menu_win.h"

#include <commctrl.h>
#include <oleacc.h>

#include <algorithm>
#include <cwctype>
#include <span>

#include "iconmenu/menu_painter_win.h"
#include "iconmenu/tab_columns.h"

namespace zs {

namespace {

using winui::UniqueImageList;

// PreparePopup keeps only these bits of a menu item's state in its record.
constexpr UINT kStateFlags = MFS_GRAYED | MFS_CHECKED | MFS_DEFAULT;
// Resource type under which LoadPicture looks for a toolbar with the same id as the picture strip.
constexpr WORD kToolbarResource = 241;

// Empty span when the resource is missing or cannot be loaded or locked. The span points into the
// module's resource memory, so a caller that edits the bytes copies them first.
std::span<const std::uint8_t> ResourceBytes(HINSTANCE instance, int id, LPCWSTR type) {
    HRSRC found = ::FindResourceW(instance, MAKEINTRESOURCEW(id), type);
    if (found == nullptr) {
        return {};
    }
    HGLOBAL loaded = ::LoadResource(instance, found);
    const void* data = loaded != nullptr ? ::LockResource(loaded) : nullptr;
    if (data == nullptr) {
        return {};
    }
    return {static_cast<const std::uint8_t*>(data), ::SizeofResource(instance, found)};
}

// The button position of a command in a toolbar resource (version, width, height, count, then a
// command per button, 0 for a separator); 0 when it is not there.
int ToolbarButtonIndex(std::span<const std::uint8_t> toolbar, UINT command) {
    // Reads the i-th 16-bit word, low byte first.
    const auto word = [&](std::size_t i) { return static_cast<UINT>(toolbar[2 * i] | (toolbar[2 * i + 1] << 8)); };
    // Fewer bytes than the four header words: no buttons.
    if (toolbar.size() < 8) {
        return 0;
    }
    // The stated count is cut to the words present: 14 bytes are 7 words, 3 after the header, so a
    // stated count of 5 reads only 3 entries.
    const std::size_t count = std::min<std::size_t>(word(3), toolbar.size() / 2 - 4);
    // Separators take no picture in the strip, so only non-zero entries advance the position: with
    // entries 10, 0, 20, command 20 is button 1.
    int button = 0;
    for (std::size_t i = 0; i < count; ++i) {
        const UINT id = word(4 + i);
        if (id == command) {
            return button;
        }
        if (id != 0) {
            ++button;
        }
    }
    // A missing command gives the same 0 as the first button, so the strip's first picture is
    // used.
    return 0;
}

// A bitmap resource with the system's colours in place of black, dark grey, light grey and white,
// so the pictures follow the colour scheme.
winui::UniqueBitmap LoadSystemColourBitmap(HINSTANCE instance, int id) {
    // Resource type 2 is a bitmap resource: a BITMAPINFOHEADER, the colour table, then the pixels,
    // with no file header.
    const auto bytes = ResourceBytes(instance, id, MAKEINTRESOURCEW(2));
    if (bytes.size() < sizeof(BITMAPINFOHEADER)) {
        return winui::UniqueBitmap{};
    }
    // The colour table is edited below, so the work is done on a copy of the resource bytes.
    std::vector<std::uint8_t> copy(bytes.begin(), bytes.end());
    auto* header = reinterpret_cast<BITMAPINFOHEADER*>(copy.data());
    std::size_t colours = 0;
    // Only images of 8 bits or fewer carry a colour table; a zero biClrUsed means the full 2^bits
    // entries, 16 for a 4-bit image. Deeper images keep their colours.
    if (header->biBitCount <= 8) {
        colours = header->biClrUsed != 0 ? header->biClrUsed : (1u << header->biBitCount);
    }
    // Where the pixels start: with biSize 40 and 16 colours, 40 + 16 * 4 = 104.
    const std::size_t tableEnd = header->biSize + colours * sizeof(RGBQUAD);
    if (header->biSize < sizeof(BITMAPINFOHEADER) || tableEnd > copy.size()) {
        return winui::UniqueBitmap{};
    }
    struct Mapping {
        COLORREF from;
        int to;
    };
    constexpr Mapping kMappings[] = {{RGB(0, 0, 0), COLOR_BTNTEXT},
                                     {RGB(128, 128, 128), COLOR_BTNSHADOW},
                                     {RGB(192, 192, 192), COLOR_BTNFACE},
                                     {RGB(255, 255, 255), COLOR_BTNHIGHLIGHT}};
    auto* table = reinterpret_cast<RGBQUAD*>(copy.data() + header->biSize);
    for (std::size_t i = 0; i < colours; ++i) {
        // Each entry is compared by this original colour, computed once, so a system colour
        // written in that equals a later mapping's source is not replaced again.
        const COLORREF colour = RGB(table[i].rgbRed, table[i].rgbGreen, table[i].rgbBlue);
        for (const Mapping& mapping : kMappings) {
            if (colour == mapping.from) {
                const COLORREF system = ::GetSysColor(mapping.to);
                // RGBQUAD stores blue, green, red in that order while COLORREF keeps red in the
                // low byte, so the components are taken apart and reordered.
                table[i] = RGBQUAD{GetBValue(system), GetGValue(system), GetRValue(system), 0};
            }
        }
    }
    // The screen's device context makes the bitmap compatible with the display; the pixels are
    // read from just past the colour table.
    const winui::WindowDc screen(nullptr);
    return winui::UniqueBitmap{::CreateDIBitmap(screen.get(), header, CBM_INIT, copy.data() + tableEnd,
                                                reinterpret_cast<const BITMAPINFO*>(header), DIB_RGB_COLORS)};
}

// Keeps only the separator, radio-check and break bits of the current type, adds MFT_OWNERDRAW and
// sets the item data to the record's key; the mask touches nothing else.
MENUITEMINFOW OwnerDrawnInfo(const MENUITEMINFOW& from, ULONG_PTR key) {
    MENUITEMINFOW info{};
    info.cbSize = sizeof(info);
    info.fMask = MIIM_FTYPE | MIIM_DATA;
    info.fType = (from.fType & (MFT_SEPARATOR | MFT_RADIOCHECK | MFT_MENUBREAK | MFT_MENUBARBREAK)) | MFT_OWNERDRAW;
    info.dwItemData = key;
    return info;
}

// The first call with no buffer gives the length; the buffer has room for the terminator, which is
// cut off afterwards. Empty text when the item has none or the call fails.
std::wstring MenuText(HMENU menu, UINT position) {
    const int length = ::GetMenuStringW(menu, position, nullptr, 0, MF_BYPOSITION);
    if (length <= 0) {
        return {};
    }
    std::wstring text(static_cast<std::size_t>(length) + 1, L'\0');
    ::GetMenuStringW(menu, position, text.data(), length + 1, MF_BYPOSITION);
    text.resize(static_cast<std::size_t>(length));
    return text;
}

// The width function handed to PadTabColumns: the UTF-16 text widened element by element (wchar_t
// is 16-bit on Windows) and measured as a text-only item.
int MeasureInMenuFont(std::u16string_view text) {
    const std::wstring wide(text.begin(), text.end());
    return static_cast<int>(MeasureMenuItem(MenuItemLook{wide}).cx);
}

}  // namespace

// What an item's data points to: the header a screen reader takes an owner-drawn item's text
// from (the system cannot read the text of an item it does not draw).
struct AccessibleItemData {
    // The header is the struct's only member, so the item data address is also the header's
    // address, which is where screen readers look.
    MSAAMENUINFO header{};
};

struct IconMenu::Item {
    std::wstring text;
    // Position of this item's image within pictures; -1 when there is none.
    int pictureIndex = -1;
    // The bitmap resource id loaded into pictures, -1 when none.
    int pictureId = -1;
    UINT state = 0;  // MFS_GRAYED, MFS_CHECKED
    bool separator = false;
    UINT command = 0;
    HMENU submenu = nullptr;
    ULONG_PTR key = 0;  // the item data of its menu item: the address of data
    // Set only by PreparePopup, so that a record is claimed by at most one menu position.
    bool matched = false;
    UniqueImageList pictures;
    // Heap-allocated so its address, the key, stays fixed while the Item moves between vectors.
    std::unique_ptr<AccessibleItemData> data = std::make_unique<AccessibleItemData>();

    Item() { key = reinterpret_cast<ULONG_PTR>(data.get()); }

    // The header again after the text changed (its buffer may have moved).
    void TellText() const {
        // pszWText points into text's buffer, so every change of text must be followed by TellText
        // before the menu is shown again.
        data->header.dwMSAASignature = MSAA_MENU_SIG;
        data->header.cchWText = static_cast<DWORD>(text.size());
        data->header.pszWText = const_cast<LPWSTR>(text.c_str());
    }

    MenuItemLook Look() const { return MenuItemLook{text, separator, pictures.get(), pictureIndex}; }
};

// Records in menu order: items[i] describes the item at position i of handle.
struct IconMenu::Popup {
    HMENU handle = nullptr;
    std::vector<std::unique_ptr<Item>> items;
};

IconMenu::IconMenu(HINSTANCE instance) : instance_(instance) {}

IconMenu::~IconMenu() = default;

// Type 4 is a menu template resource. On a parse failure the previous menu stays as it was;
// otherwise all records and the old bar are replaced. root_ owns the bar handle, and bar_ is a
// plain copy used to tell the bar apart.
bool IconMenu::Load(int menuId) {
    const auto parsed = ParseMenuTemplate(ResourceBytes(instance_, menuId, MAKEINTRESOURCEW(4)));
    if (!parsed) {
        return false;
    }
    popups_.clear();
    root_.reset(::CreateMenu());
    bar_ = root_.get();
    // The bar is registered first, so FindPopup and FindCommand see its items before any popup's.
    auto bar = std::make_unique<Popup>();
    bar->handle = bar_;
    Popup& barRef = *bar;
    popups_.push_back(std::move(bar));
    // The menu bar's own items stay ordinary text items, drawn by the system.
    for (const MenuTemplateItem& top : *parsed) {
        auto item = std::make_unique<Item>();
        item->text.assign(top.text.begin(), top.text.end());
        if (top.IsPopup()) {
            auto popup = std::make_unique<Popup>();
            popup->handle = ::CreatePopupMenu();
            item->submenu = popup->handle;
            // The reference is taken before the unique_ptr moves into popups_; the Popup itself
            // does not move, so the reference survives the vector growing.
            Popup& popupRef = *popup;
            popups_.push_back(std::move(popup));
            // The popup is filled before it is attached to the bar; its nested popups are
            // registered after it.
            FillPopup(popupRef, top.children);
            ::AppendMenuW(root_.get(), MF_STRING | MF_POPUP, reinterpret_cast<UINT_PTR>(item->submenu),
                          item->text.c_str());
        } else {
            item->command = top.command;
            ::AppendMenuW(root_.get(), MF_STRING, top.command, item->text.c_str());
        }
        barRef.items.push_back(std::move(item));
    }
    return true;
}

// Pads the texts first so tab-separated columns line up in the menu font, then inserts each entry
// owner-drawn at position i with its record's key as item data, appending the record in the same
// order.
void IconMenu::FillPopup(Popup& popup, const std::vector<MenuTemplateItem>& items) {
    std::vector<std::u16string> texts;
    for (const MenuTemplateItem& entry : items) {
        texts.push_back(entry.text);
    }
    PadTabColumns(texts, MeasureInMenuFont);
    for (std::size_t i = 0; i < items.size(); ++i) {
        const MenuTemplateItem& entry = items[i];
        auto item = std::make_unique<Item>();
        item->text.assign(texts[i].begin(), texts[i].end());
        item->separator = entry.IsSeparator();
        // Template flags and item state are separate bit sets, so grayed and checked are
        // translated one by one; other flags are dropped.
        item->state = ((entry.flags & MF_GRAYED) != 0 ? MFS_GRAYED : 0u) | ((entry.flags & MF_CHECKED) != 0 ? MFS_CHECKED : 0u);
        item->TellText();
        MENUITEMINFOW info{};
        info.cbSize = sizeof(info);
        info.fMask = MIIM_FTYPE | MIIM_STATE | MIIM_DATA | MIIM_ID;
        info.fType = MFT_OWNERDRAW | (item->separator ? MFT_SEPARATOR : 0u);
        info.fState = item->state;
        info.dwItemData = item->key;
        // A submenu item keeps command 0 and sets no id.
        if (entry.IsPopup()) {
            auto child = std::make_unique<Popup>();
            child->handle = ::CreatePopupMenu();
            item->submenu = child->handle;
            Popup& childRef = *child;
            popups_.push_back(std::move(child));
            FillPopup(childRef, entry.children);
            info.fMask |= MIIM_SUBMENU;
            info.hSubMenu = item->submenu;
        } else {
            item->command = entry.command;
            info.wID = entry.command;
        }
        ::InsertMenuItemW(popup.handle, static_cast<UINT>(i), TRUE, &info);
        popup.items.push_back(std::move(item));
    }
}

// Null for a handle that did not come from this menu.
IconMenu::Popup* IconMenu::FindPopup(HMENU handle) {
    for (const auto& popup : popups_) {
        if (popup->handle == handle) {
            return popup.get();
        }
    }
    return nullptr;
}

// Shares the search with the non-const version.
const IconMenu::Popup* IconMenu::FindPopup(HMENU handle) const {
    return const_cast<IconMenu*>(this)->FindPopup(handle);
}

// Finds the first non-separator, non-submenu record with this command, searching in registration
// order, bar first; the index is also the menu position. A command that appears twice is found
// only in its first place.
std::pair<IconMenu::Popup*, std::size_t> IconMenu::FindCommand(UINT command) {
    for (const auto& popup : popups_) {
        for (std::size_t i = 0; i < popup->items.size(); ++i) {
            const Item& item = *popup->items[i];
            if (item.submenu == nullptr && !item.separator && item.command == command) {
                return {popup.get(), i};
            }
        }
    }
    return {nullptr, 0};
}

// Null when the data is not the key of any record, such as an item this class never set up.
const IconMenu::Item* IconMenu::FindByKey(ULONG_PTR key) const {
    for (const auto& popup : popups_) {
        for (const auto& item : popup->items) {
            if (item->key == key) {
                return item.get();
            }
        }
    }
    return nullptr;
}

// Cleared first so any failure leaves the item with no picture; a negative id just removes it.
void IconMenu::LoadPicture(Item& item, int pictureId) const {
    item.pictures.reset();
    item.pictureId = -1;
    item.pictureIndex = -1;
    if (pictureId < 0) {
        return;
    }
    const winui::UniqueBitmap bitmap = LoadSystemColourBitmap(instance_, pictureId);
    if (!bitmap) {
        return;
    }
    item.pictures.reset(ImageList_Create(kPictureWidth, kPictureHeight, ILC_COLOR24 | ILC_MASK, 1, 1));
    // After the colour swap the light grey has become COLOR_BTNFACE, so those pixels form the
    // mask. The image list cuts a wider bitmap into several kPictureWidth-wide images.
    if (!item.pictures || ImageList_AddMasked(item.pictures.get(), bitmap.get(), ::GetSysColor(COLOR_BTNFACE)) < 0) {
        item.pictures.reset();
        return;
    }
    item.pictureId = pictureId;
    // A toolbar of the same number says which of the strip's buttons belongs to the command.
    item.pictureIndex = ToolbarButtonIndex(ResourceBytes(instance_, pictureId, MAKEINTRESOURCEW(kToolbarResource)), item.command);
}

// Reads the current type so the separator, radio-check and break bits survive, and refreshes the
// accessibility header before the item points at it.
void IconMenu::MakeOwnerDrawn(HMENU popup, UINT position, const Item& item) const {
    MENUITEMINFOW current{};
    current.cbSize = sizeof(current);
    current.fMask = MIIM_FTYPE;
    ::GetMenuItemInfoW(popup, position, TRUE, &current);
    item.TellText();
    const MENUITEMINFOW info = OwnerDrawnInfo(current, item.key);
    ::SetMenuItemInfoW(popup, position, TRUE, &info);
}

// Does nothing for an unknown command. Items on the bar stay system-drawn, so only their record
// and picture change.
void IconMenu::BindPictureToCommand(UINT command, int pictureId, const wchar_t* text) {
    const auto [popup, position] = FindCommand(command);
    if (popup == nullptr) {
        return;
    }
    Item& item = *popup->items[position];
    if (text != nullptr) {
        item.text = text;
    }
    LoadPicture(item, pictureId);
    if (popup->handle != bar_) {
        MakeOwnerDrawn(popup->handle, static_cast<UINT>(position), item);
    }
}

// Matches the first submenu item whose text equals popupText exactly; the menu item itself is not
// changed here.
void IconMenu::BindPictureToPopup(std::wstring_view popupText, int pictureId) {
    for (const auto& popup : popups_) {
        for (const auto& item : popup->items) {
            if (item->submenu != nullptr && item->text == popupText) {
                LoadPicture(*item, pictureId);
                return;
            }
        }
    }
}

// Inserts the new item before the item carrying command before, in that item's popup, and its
// record at the same index so records and positions stay in step. Only MF_GRAYED and MF_CHECKED of
// flags are used. False when before is unknown or the insertion fails, and then the record is
// discarded.
bool IconMenu::InsertItem(UINT before, UINT flags, UINT command, std::wstring_view text, int pictureId) {
    const auto [popup, position] = FindCommand(before);
    if (popup == nullptr) {
        return false;
    }
    auto item = std::make_unique<Item>();
    item->text = text;
    item->command = command;
    item->state = ((flags & MF_GRAYED) != 0 ? MFS_GRAYED : 0u) | ((flags & MF_CHECKED) != 0 ? MFS_CHECKED : 0u);
    item->TellText();
    // Placed after command is set, since LoadPicture uses the command to pick the strip position.
    LoadPicture(*item, pictureId);
    MENUITEMINFOW info{};
    info.cbSize = sizeof(info);
    info.fMask = MIIM_FTYPE | MIIM_STATE | MIIM_DATA | MIIM_ID;
    info.fType = MFT_OWNERDRAW;
    info.fState = item->state;
    info.wID = command;
    info.dwItemData = item->key;
    if (!::InsertMenuItemW(popup->handle, static_cast<UINT>(position), TRUE, &info)) {
        return false;
    }
    popup->items.insert(popup->items.begin() + static_cast<std::ptrdiff_t>(position), std::move(item));
    return true;
}

// The menu item goes first, then the record, which frees the header that the item's data pointed
// to.
bool IconMenu::RemoveItem(UINT command) {
    const auto [popup, position] = FindCommand(command);
    if (popup == nullptr) {
        return false;
    }
    ::DeleteMenu(popup->handle, static_cast<UINT>(position), MF_BYPOSITION);
    popup->items.erase(popup->items.begin() + static_cast<std::ptrdiff_t>(position));
    return true;
}

// Ordinary menu calls elsewhere may add, remove or reorder items, so before a popup opens its
// records are rebuilt in the current menu order. Each position claims the first unclaimed record
// with the same submenu handle, or the same command, or any separator record; otherwise it gets a
// new record. Every item is then made owner-drawn. The bar is skipped.
void IconMenu::PreparePopup(HMENU handle) {
    Popup* popup = FindPopup(handle);
    if (popup == nullptr || handle == bar_) {
        return;
    }
    for (const auto& item : popup->items) {
        item->matched = false;
    }
    std::vector<std::unique_ptr<Item>> ordered;
    const int count = ::GetMenuItemCount(handle);
    for (int position = 0; position < count; ++position) {
        MENUITEMINFOW info{};
        info.cbSize = sizeof(info);
        info.fMask = MIIM_FTYPE | MIIM_STATE | MIIM_ID | MIIM_SUBMENU;
        if (!::GetMenuItemInfoW(handle, static_cast<UINT>(position), TRUE, &info)) {
            continue;
        }
        const bool separator = (info.fType & MFT_SEPARATOR) != 0;
        const auto same = [&](const std::unique_ptr<Item>& item) {
            // Records already moved into ordered leave null pointers in the old list.
            if (!item || item->matched) {
                return false;
            }
            if (info.hSubMenu != nullptr) {
                return item->submenu == info.hSubMenu;
            }
            return separator ? item->separator : (!item->separator && item->submenu == nullptr && item->command == info.wID);
        };
        const auto found = std::find_if(popup->items.begin(), popup->items.end(), same);
        std::unique_ptr<Item> item;
        if (found != popup->items.end()) {
            item = std::move(*found);
        } else {
            item = std::make_unique<Item>();
            item->separator = separator;
            item->submenu = info.hSubMenu;
            // A submenu item's record keeps command 0, as in FillPopup.
            item->command = info.hSubMenu != nullptr ? 0 : info.wID;
        }
        // An item changed by ordinary menu calls carries its own text; ours keep theirs in the record.
        if ((info.fType & MFT_OWNERDRAW) == 0 && !separator) {
            item->text = MenuText(handle, static_cast<UINT>(position));
        }
        item->state = info.fState & kStateFlags;
        item->matched = true;
        // Turns newly added items owner-drawn and points each at its refreshed header.
        MakeOwnerDrawn(handle, static_cast<UINT>(position), *item);
        ordered.push_back(std::move(item));
    }
    // Records left without an item are dropped with the old list.
    popup->items = std::move(ordered);
}

// True only for this menu's popups, never for the bar.
bool IconMenu::IsOwnPopup(HMENU menu) const {
    return menu != nullptr && menu != bar_ && FindPopup(menu) != nullptr;
}

// Empty for anything but a menu item and for data that is not a key of this menu; the look carries
// the current dpi_.
std::optional<MenuItemLook> IconMenu::LookOf(UINT controlType, ULONG_PTR itemData) const {
    if (controlType != ODT_MENU) {
        return std::nullopt;
    }
    const Item* item = FindByKey(itemData);
    if (item == nullptr) {
        return std::nullopt;
    }
    MenuItemLook look = item->Look();
    look.dpi = dpi_;
    return look;
}

// False tells the caller the item is not one of these, so it can be handled elsewhere.
bool IconMenu::MeasureItem(MEASUREITEMSTRUCT& measure) const {
    const std::optional<MenuItemLook> look = LookOf(measure.CtlType, measure.itemData);
    if (!look) {
        return false;
    }
    const SIZE size = MeasureMenuItem(*look);
    measure.itemWidth = static_cast<UINT>(size.cx);
    measure.itemHeight = static_cast<UINT>(size.cy);
    return true;
}

bool IconMenu::DrawItem(const DRAWITEMSTRUCT& draw) const {
    const std::optional<MenuItemLook> look = LookOf(draw.CtlType, draw.itemData);
    if (!look) {
        return false;
    }
    DrawMenuItem(draw, *look);
    return true;
}

// Owner-drawn items get no system mnemonics, so the typed character is looked up here. A count
// mismatch means the menu changed since PreparePopup, so the records are rebuilt first. The search
// is case-insensitive for '&' followed by the character: typing O finds "&Open" through "&o". The
// first match returns its position with MNC_EXECUTE; 0 means nothing matched.
LRESULT IconMenu::FindMnemonic(wchar_t typed, HMENU handle) {
    Popup* popup = FindPopup(handle);
    if (popup == nullptr || handle == bar_) {
        return 0;
    }
    if (::GetMenuItemCount(handle) != static_cast<int>(popup->items.size())) {
        PreparePopup(handle);
    }
    const auto lower = static_cast<wchar_t>(std::towlower(typed));
    for (std::size_t position = 0; position < popup->items.size(); ++position) {
        std::wstring text = popup->items[position]->text;
        std::transform(text.begin(), text.end(), text.begin(), [](wchar_t c) { return static_cast<wchar_t>(std::towlower(c)); });
        const wchar_t key[] = {L'&', lower, L'\0'};
        if (text.find(key) != std::wstring::npos) {
            return MAKELRESULT(position, MNC_EXECUTE);
        }
    }
    return 0;
}

// A copy for inspection; empty for an unknown handle. The picture flag needs both an image list
// and a non-negative index.
std::vector<IconMenu::ItemView> IconMenu::ViewOfPopup(HMENU handle) const {
    std::vector<ItemView> view;
    if (const Popup* popup = FindPopup(handle)) {
        for (const auto& item : popup->items) {
            view.push_back({item->text, item->pictureId, static_cast<bool>(item->pictures) && item->pictureIndex >= 0});
        }
    }
    return view;
}

}  // namespace zs
