// The program's menu drawn with a picture beside each command: a menu resource loaded into
// owner-drawn popups (the menu bar itself stays system-drawn), pictures bound to commands and
// popups, items inserted and removed while the program runs, and the window messages that measure,
// draw and find the mnemonics of its items.
#pragma once

#include <windows.h>

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "iconmenu/menu_painter_win.h"
#include "iconmenu/menu_template.h"
#include "winui/handles.h"

namespace zs {

class IconMenu {
public:
    explicit IconMenu(HINSTANCE instance);
    ~IconMenu();
    IconMenu(const IconMenu&) = delete;
    IconMenu& operator=(const IconMenu&) = delete;

    // Builds the menu from a menu resource; false when there is none (or it cannot be read).
    bool Load(int menuId);

    // Finds the command's item anywhere in the menu, replaces its text when one is given and shows
    // the bitmap resource pictureId beside it (-1: no picture).
    void BindPictureToCommand(UINT command, int pictureId, const wchar_t* text = nullptr);
    // Shows the picture beside the popup item with this text.
    void BindPictureToPopup(std::wstring_view popupText, int pictureId);

    // Inserts an owner-drawn item before the item of command before (searched everywhere). flags
    // may hold MF_GRAYED and MF_CHECKED. False when before is not in the menu.
    bool InsertItem(UINT before, UINT flags, UINT command, std::wstring_view text, int pictureId);
    // Removes the command's item. False when it is not in the menu.
    bool RemoveItem(UINT command);

    // Brings the records of a popup about to open in line with its real items: items added or
    // changed by ordinary menu calls become owner-drawn like the others.
    void PreparePopup(HMENU popup);
    // Whether the menu is one of this menu's popups.
    bool IsOwnPopup(HMENU menu) const;

    // WM_MEASUREITEM and WM_DRAWITEM for the menu's items; false for anything else.
    bool MeasureItem(MEASUREITEMSTRUCT& measure) const;
    // Items measured and drawn for a screen of this DPI from here on (the owner's monitor's): the
    // menu font and item height follow it, the pictures grow by whole multiples.
    void SetDpi(int dpi) { dpi_ = dpi; }
    bool DrawItem(const DRAWITEMSTRUCT& draw) const;
    // The answer to WM_MENUCHAR for one of the popups: execute the first item whose text has the
    // typed character as its mnemonic, or 0 (ignore).
    LRESULT FindMnemonic(wchar_t typed, HMENU popup);

    // The menu bar (also once detached); it belongs to this object until detached.
    HMENU Handle() const { return bar_; }
    // Gives up the menu bar (for a window that destroys its menu itself); the records stay.
    HMENU Detach() { return root_.release(); }

    // What the tests may look at: an item's text, picture resource and whether it shows one.
    struct ItemView {
        std::wstring text;
        int pictureId = -1;
        bool hasPicture = false;
    };
    std::vector<ItemView> ViewOfPopup(HMENU popup) const;

private:
    struct Item;
    struct Popup;

    Popup* FindPopup(HMENU handle);
    const Popup* FindPopup(HMENU handle) const;
    // The popup and position of the command's item, searched in menu order.
    std::pair<Popup*, std::size_t> FindCommand(UINT command);
    const Item* FindByKey(ULONG_PTR key) const;
    // How the item of an owner-drawn menu message looks at the menu's DPI; nothing for a message
    // that is not about one of this menu's items.
    std::optional<MenuItemLook> LookOf(UINT controlType, ULONG_PTR itemData) const;

    void FillPopup(Popup& popup, const std::vector<MenuTemplateItem>& items);
    void LoadPicture(Item& item, int pictureId) const;
    void MakeOwnerDrawn(HMENU popup, UINT position, const Item& item) const;

    HINSTANCE instance_;
    winui::UniqueMenu root_;
    HMENU bar_ = nullptr;  // the menu bar, still known after it is detached
    std::vector<std::unique_ptr<Popup>> popups_;
    int dpi_ = 96;
};

}  // namespace zs
