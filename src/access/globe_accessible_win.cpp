/*
 * Serves the accessible list to MSAA clients from a COM object in which child id CHILDID_SELF is
 * the list itself and ids 1 to count are the positions of its places. The methods that answer
 * about the list check their out pointer, answer RPC_E_DISCONNECTED once the window is gone,
 * resolve the child id with Check, and read only the stored list and the window's state.
 * GlobeAccessibility owns the object. It makes the object on the first request with the current
 * list, passes each new list to it through Update and raises the matching WinEvents. It
 * disconnects the object on Attach and on destruction, so a client still holding it gets errors
 * rather than answers about a dead window.
 */
#include "access/globe_accessible_win.h"

#include <string>

#include "text/windows1252.h"
#include "winui/system_library.h"

namespace zs {
namespace {

using Microsoft::WRL::ComPtr;

// The COM functions live in DLLs the program does not import (it starts without them): they are
// looked up when a client first asks.
using SysAllocStringLenFunction = BSTR(WINAPI*)(const OLECHAR*, UINT);
using LresultFromObjectFunction = LRESULT(WINAPI*)(REFIID, WPARAM, LPUNKNOWN);
using AccessibleObjectFromWindowFunction = HRESULT(WINAPI*)(HWND, DWORD, REFIID, void**);

// Converts the Windows-1252 bytes to UTF-16 and allocates a BSTR of exactly that length. A missing
// oleaut32 function is reported as E_OUTOFMEMORY like a failed allocation, and *out stays null in
// both cases.
HRESULT NewString(const std::string& text, BSTR* out) {
    if (out == nullptr) {
        return E_INVALIDARG;
    }
    *out = nullptr;
    static const auto allocate = winui::SystemFunction<SysAllocStringLenFunction>(L"oleaut32.dll", "SysAllocStringLen");
    if (allocate == nullptr) {
        return E_OUTOFMEMORY;
    }
    const std::u16string wide = Windows1252ToUtf16(text);
    *out = allocate(reinterpret_cast<const OLECHAR*>(wide.data()), static_cast<UINT>(wide.size()));
    return *out == nullptr ? E_OUTOFMEMORY : S_OK;
}

void SetLong(VARIANT* out, long value) {
    out->vt = VT_I4;
    out->lVal = value;
}

void SetEmpty(VARIANT* out) { out->vt = VT_EMPTY; }

// MapWindowPoints with a null target maps client to screen coordinates. Example: with the client
// origin at screen (100, 200), {10, 20, 30, 40} becomes {110, 220, 130, 240}.
RECT ClientToScreenRect(HWND window, RECT rect) {
    POINT corners[2]{{rect.left, rect.top}, {rect.right, rect.bottom}};
    ::MapWindowPoints(window, nullptr, corners, 2);
    return {corners[0].x, corners[0].y, corners[1].x, corners[1].y};
}

RECT ToRect(const PixelRect& r) { return {r.left, r.top, r.right, r.bottom}; }

constexpr HRESULT kNoSuchMember = DISP_E_MEMBERNOTFOUND;

}  // namespace

ComPtr<GlobeAccessible> GlobeAccessible::Create(HWND window) {
    // The pointer's constructor takes the first reference (not Attach, which some ComPtr versions
    // count twice).
    return ComPtr<GlobeAccessible>(new GlobeAccessible(window));
}

// Only VT_I4 ids are accepted. Example with 3 places: 0 (CHILDID_SELF) is the list, 3 is index 2,
// and 4 or -1 are invalid.
GlobeAccessible::Target GlobeAccessible::Check(const VARIANT& child, std::size_t& index) const {
    if (child.vt != VT_I4) {
        return Target::Invalid;
    }
    if (child.lVal == CHILDID_SELF) {
        return Target::Self;
    }
    if (child.lVal < 1 || static_cast<std::size_t>(child.lVal) > list_.places.size()) {
        return Target::Invalid;
    }
    index = static_cast<std::size_t>(child.lVal) - 1;
    return Target::Place;
}

HRESULT GlobeAccessible::QueryInterface(REFIID riid, void** object) {
    if (object == nullptr) {
        return E_POINTER;
    }
    // IAccessible derives from IDispatch and IUnknown, so one pointer answers all three, with one
    // reference added per successful query.
    if (riid == __uuidof(IUnknown) || riid == __uuidof(IDispatch) || riid == __uuidof(IAccessible)) {
        *object = static_cast<IAccessible*>(this);
        AddRef();
        return S_OK;
    }
    *object = nullptr;
    return E_NOINTERFACE;
}

ULONG GlobeAccessible::AddRef() { return static_cast<ULONG>(::InterlockedIncrement(&references_)); }

ULONG GlobeAccessible::Release() {
    const LONG left = ::InterlockedDecrement(&references_);
    // The object deletes itself when the last reference goes; the answer comes from the local
    // count, not from the deleted object.
    if (left == 0) {
        delete this;
    }
    return static_cast<ULONG>(left);
}

HRESULT GlobeAccessible::GetTypeInfoCount(UINT* count) {
    if (count == nullptr) {
        return E_INVALIDARG;
    }
    *count = 0;
    return S_OK;
}

HRESULT GlobeAccessible::GetTypeInfo(UINT, LCID, ITypeInfo** info) {
    if (info != nullptr) {
        *info = nullptr;
    }
    return E_NOTIMPL;
}

HRESULT GlobeAccessible::GetIDsOfNames(REFIID, LPOLESTR*, UINT, LCID, DISPID*) { return E_NOTIMPL; }

HRESULT GlobeAccessible::Invoke(DISPID, REFIID, LCID, WORD, DISPPARAMS*, VARIANT*, EXCEPINFO*, UINT*) {
    return E_NOTIMPL;
}

HRESULT GlobeAccessible::get_accParent(IDispatch** parent) {
    if (parent == nullptr) {
        return E_INVALIDARG;
    }
    *parent = nullptr;
    if (window_ == nullptr) {
        return RPC_E_DISCONNECTED;
    }
    // The parent is the window's own frame object, as the system makes it.
    static const auto fromWindow =
        winui::SystemFunction<AccessibleObjectFromWindowFunction>(L"oleacc.dll", "AccessibleObjectFromWindow");
    if (fromWindow == nullptr) {
        // Without oleacc no parent can be made, so the answer is S_FALSE with a null parent rather
        // than an error.
        return S_FALSE;
    }
    return fromWindow(window_, static_cast<DWORD>(OBJID_WINDOW), __uuidof(IDispatch), reinterpret_cast<void**>(parent));
}

HRESULT GlobeAccessible::get_accChildCount(long* count) {
    if (count == nullptr) {
        return E_INVALIDARG;
    }
    if (window_ == nullptr) {
        return RPC_E_DISCONNECTED;
    }
    *count = static_cast<long>(list_.places.size());
    return S_OK;
}

HRESULT GlobeAccessible::get_accChild(VARIANT child, IDispatch** dispatch) {
    if (dispatch == nullptr) {
        return E_INVALIDARG;
    }
    *dispatch = nullptr;
    if (window_ == nullptr) {
        return RPC_E_DISCONNECTED;
    }
    std::size_t index = 0;
    // The places are simple elements: the list answers for them.
    return Check(child, index) == Target::Invalid ? E_INVALIDARG : S_FALSE;
}

HRESULT GlobeAccessible::get_accName(VARIANT child, BSTR* name) {
    if (name == nullptr) {
        return E_INVALIDARG;
    }
    *name = nullptr;
    if (window_ == nullptr) {
        return RPC_E_DISCONNECTED;
    }
    std::size_t index = 0;
    switch (Check(child, index)) {
        case Target::Self:
            return NewString(list_.name, name);
        case Target::Place:
            return NewString(list_.places[index].name, name);
        case Target::Invalid:
            break;
    }
    return E_INVALIDARG;
}

HRESULT GlobeAccessible::get_accValue(VARIANT, BSTR* value) {
    if (value != nullptr) {
        *value = nullptr;
    }
    return kNoSuchMember;
}

HRESULT GlobeAccessible::get_accDescription(VARIANT, BSTR* description) {
    if (description != nullptr) {
        *description = nullptr;
    }
    return kNoSuchMember;
}

HRESULT GlobeAccessible::get_accRole(VARIANT child, VARIANT* role) {
    if (role == nullptr) {
        return E_INVALIDARG;
    }
    SetEmpty(role);
    if (window_ == nullptr) {
        return RPC_E_DISCONNECTED;
    }
    std::size_t index = 0;
    switch (Check(child, index)) {
        case Target::Self:
            SetLong(role, ROLE_SYSTEM_LIST);
            return S_OK;
        case Target::Place:
            SetLong(role, ROLE_SYSTEM_LISTITEM);
            return S_OK;
        case Target::Invalid:
            break;
    }
    return E_INVALIDARG;
}

HRESULT GlobeAccessible::get_accState(VARIANT child, VARIANT* state) {
    if (state == nullptr) {
        return E_INVALIDARG;
    }
    SetEmpty(state);
    if (window_ == nullptr) {
        return RPC_E_DISCONNECTED;
    }
    std::size_t index = 0;
    switch (Check(child, index)) {
        case Target::Self:
            // The list is focused only while the window has keyboard focus, and invisible while
            // the window is hidden.
            SetLong(state, STATE_SYSTEM_FOCUSABLE | (::GetFocus() == window_ ? STATE_SYSTEM_FOCUSED : 0) |
                               (::IsWindowVisible(window_) ? 0 : STATE_SYSTEM_INVISIBLE));
            return S_OK;
        case Target::Place: {
            RECT client{};
            ::GetClientRect(window_, &client);
            const RECT marker = ToRect(list_.places[index].marker);
            RECT shown{};
            // A place whose marker does not overlap the client area is offscreen; IntersectRect
            // finds no overlap for rectangles that are empty or only touch. Example: marker {-20,
            // 5, -4, 15} with client {0, 0, 800, 600} is offscreen.
            SetLong(state, STATE_SYSTEM_READONLY | (::IntersectRect(&shown, &client, &marker) ? 0 : STATE_SYSTEM_OFFSCREEN));
            return S_OK;
        }
        case Target::Invalid:
            break;
    }
    return E_INVALIDARG;
}

HRESULT GlobeAccessible::get_accHelp(VARIANT, BSTR* help) {
    if (help != nullptr) {
        *help = nullptr;
    }
    return kNoSuchMember;
}

HRESULT GlobeAccessible::get_accHelpTopic(BSTR* helpFile, VARIANT, long* topic) {
    if (helpFile != nullptr) {
        *helpFile = nullptr;
    }
    if (topic != nullptr) {
        *topic = 0;
    }
    return kNoSuchMember;
}

HRESULT GlobeAccessible::get_accKeyboardShortcut(VARIANT, BSTR* shortcut) {
    if (shortcut != nullptr) {
        *shortcut = nullptr;
    }
    return kNoSuchMember;
}

HRESULT GlobeAccessible::get_accFocus(VARIANT* child) {
    if (child == nullptr) {
        return E_INVALIDARG;
    }
    SetEmpty(child);
    if (window_ == nullptr) {
        return RPC_E_DISCONNECTED;
    }
    if (::GetFocus() != window_) {
        // Places never take focus. Only the list is reported, and only while the window has focus;
        // otherwise the answer is VT_EMPTY with S_FALSE.
        return S_FALSE;
    }
    SetLong(child, CHILDID_SELF);
    return S_OK;
}

HRESULT GlobeAccessible::get_accSelection(VARIANT* children) {
    if (children == nullptr) {
        return E_INVALIDARG;
    }
    SetEmpty(children);
    return window_ == nullptr ? RPC_E_DISCONNECTED : S_FALSE;
}

HRESULT GlobeAccessible::get_accDefaultAction(VARIANT, BSTR* action) {
    if (action != nullptr) {
        *action = nullptr;
    }
    return kNoSuchMember;
}

HRESULT GlobeAccessible::accSelect(long flags, VARIANT child) {
    if (window_ == nullptr) {
        return RPC_E_DISCONNECTED;
    }
    std::size_t index = 0;
    const Target target = Check(child, index);
    if (target == Target::Invalid) {
        return E_INVALIDARG;
    }
    // Only a flags value of exactly SELFLAG_TAKEFOCUS on the list does anything; combined flags
    // and any place answer member-not-found.
    if (target == Target::Self && flags == SELFLAG_TAKEFOCUS) {
        ::SetFocus(window_);
        return S_OK;
    }
    return kNoSuchMember;
}

HRESULT GlobeAccessible::accLocation(long* left, long* top, long* width, long* height, VARIANT child) {
    if (left == nullptr || top == nullptr || width == nullptr || height == nullptr) {
        return E_INVALIDARG;
    }
    *left = *top = *width = *height = 0;
    if (window_ == nullptr) {
        return RPC_E_DISCONNECTED;
    }
    std::size_t index = 0;
    RECT rect{};
    switch (Check(child, index)) {
        // The list is located at the window's client area and a place at its marker; both go
        // through ClientToScreenRect, so clients get screen coordinates.
        case Target::Self:
            ::GetClientRect(window_, &rect);
            break;
        case Target::Place:
            rect = ToRect(list_.places[index].marker);
            break;
        case Target::Invalid:
            return E_INVALIDARG;
    }
    const RECT screen = ClientToScreenRect(window_, rect);
    *left = screen.left;
    *top = screen.top;
    *width = screen.right - screen.left;
    *height = screen.bottom - screen.top;
    return S_OK;
}

HRESULT GlobeAccessible::accNavigate(long direction, VARIANT start, VARIANT* end) {
    if (end == nullptr) {
        return E_INVALIDARG;
    }
    SetEmpty(end);
    if (window_ == nullptr) {
        return RPC_E_DISCONNECTED;
    }
    std::size_t index = 0;
    const Target from = Check(start, index);
    if (from == Target::Invalid) {
        return E_INVALIDARG;
    }
    // Example with 3 places: from the list, first child is 1 and last child is 3. With no places
    // they give 1 and 0, which the range check below turns into S_FALSE.
    const long count = static_cast<long>(list_.places.size());
    long to = 0;
    if (from == Target::Self) {
        if (direction == NAVDIR_FIRSTCHILD) {
            to = 1;
        } else if (direction == NAVDIR_LASTCHILD) {
            to = count;
        } else {
            // Siblings of the list are the window's business.
            return S_FALSE;
        }
    } else {
        // Places are in reading order: next and previous, and right and left along it.
        const long id = static_cast<long>(index) + 1;
        // From place id 2 of 3, next gives 3 and previous gives 1. From id 3, next gives 4, which
        // the range check turns into S_FALSE.
        if (direction == NAVDIR_NEXT || direction == NAVDIR_RIGHT) {
            to = id + 1;
        } else if (direction == NAVDIR_PREVIOUS || direction == NAVDIR_LEFT) {
            to = id - 1;
        } else if (direction == NAVDIR_FIRSTCHILD || direction == NAVDIR_LASTCHILD) {
            return S_FALSE;
        } else {
            return S_FALSE;
        }
    }
    if (to < 1 || to > count) {
        return S_FALSE;
    }
    SetLong(end, to);
    return S_OK;
}

HRESULT GlobeAccessible::accHitTest(long x, long y, VARIANT* child) {
    if (child == nullptr) {
        return E_INVALIDARG;
    }
    SetEmpty(child);
    if (window_ == nullptr) {
        return RPC_E_DISCONNECTED;
    }
    // The screen point is mapped to client coordinates; a point outside the client area gives
    // S_FALSE with VT_EMPTY.
    POINT point{x, y};
    ::ScreenToClient(window_, &point);
    RECT client{};
    ::GetClientRect(window_, &client);
    if (!::PtInRect(&client, point)) {
        return S_FALSE;
    }
    // Markers are searched in reading order, so where markers overlap, the one read first wins;
    // PtInRect excludes a marker's right and bottom edges.
    for (std::size_t i = 0; i < list_.places.size(); ++i) {
        const RECT marker = ToRect(list_.places[i].marker);
        if (::PtInRect(&marker, point)) {
            SetLong(child, static_cast<long>(i) + 1);
            return S_OK;
        }
    }
    // A point inside the client area but on no marker is the list itself.
    SetLong(child, CHILDID_SELF);
    return S_OK;
}

HRESULT GlobeAccessible::accDoDefaultAction(VARIANT) { return kNoSuchMember; }

HRESULT GlobeAccessible::put_accName(VARIANT, BSTR) { return E_NOTIMPL; }

HRESULT GlobeAccessible::put_accValue(VARIANT, BSTR) { return E_NOTIMPL; }

GlobeAccessibility::~GlobeAccessibility() {
    // A client may hold the object past the window: it then answers that it is disconnected.
    if (object_) {
        object_->Disconnect();
    }
}

void GlobeAccessibility::Attach(HWND window) {
    // The old object is disconnected before it is dropped, so a copy a client holds no longer
    // answers for the old window. The next Object call makes a fresh object for the new window
    // with the current list.
    if (object_) {
        object_->Disconnect();
        object_.Reset();
    }
    window_ = window;
}

ComPtr<GlobeAccessible> GlobeAccessibility::Object() {
    if (!object_) {
        // The new object starts with a copy of the list kept so far, so an Update made before the
        // first request is not lost.
        object_ = GlobeAccessible::Create(window_);
        object_->SetList(list_);
    }
    return object_;
}

std::optional<LRESULT> GlobeAccessibility::Answer(WPARAM wParam, LPARAM lParam) {
    // Only the low 32 bits of lParam are read, as a signed value, so they compare with the
    // negative OBJID_CLIENT. Any other id, or no window, is left to default handling.
    if (window_ == nullptr || static_cast<LONG>(static_cast<DWORD>(lParam)) != OBJID_CLIENT) {
        return std::nullopt;
    }
    static const auto fromObject = winui::SystemFunction<LresultFromObjectFunction>(L"oleacc.dll", "LresultFromObject");
    if (fromObject == nullptr) {
        return std::nullopt;
    }
    // The local pointer keeps the object alive across LresultFromObject, which is handed wParam
    // unchanged.
    const ComPtr<GlobeAccessible> object = Object();
    const LRESULT answer = fromObject(__uuidof(IAccessible), wParam, static_cast<IAccessible*>(object.Get()));
    // A failure is an HRESULT (negative): the window then answers as one without an object.
    return answer < 0 ? 0 : answer;
}

AccessibleChanges GlobeAccessibility::Update(AccessibleList list) {
    // The lists are compared before the stored one is replaced. The first Update compares against
    // an empty list, so any places it brings count as reordered.
    const AccessibleChanges changes = CompareAccessibleLists(list_, list);
    list_ = std::move(list);
    // Listeners hear of the window's object even before anyone has asked for it.
    if (object_) {
        object_->SetList(list_);
    }
    // Without a window the list is still stored and the changes still returned, but no events are
    // raised.
    if (window_ == nullptr) {
        return changes;
    }
    if (changes.reordered) {
        ::NotifyWinEvent(EVENT_OBJECT_REORDER, window_, OBJID_CLIENT, CHILDID_SELF);
    }
    if (changes.windowNameChanged) {
        ::NotifyWinEvent(EVENT_OBJECT_NAMECHANGE, window_, OBJID_CLIENT, CHILDID_SELF);
    }
    // Child ids in events are positions plus one, as in Check. Both vectors are empty when
    // reordered, so a reorder raises only list-level events.
    for (const std::size_t i : changes.namesChanged) {
        ::NotifyWinEvent(EVENT_OBJECT_NAMECHANGE, window_, OBJID_CLIENT, static_cast<LONG>(i) + 1);
    }
    for (const std::size_t i : changes.locationsChanged) {
        ::NotifyWinEvent(EVENT_OBJECT_LOCATIONCHANGE, window_, OBJID_CLIENT, static_cast<LONG>(i) + 1);
    }
    return changes;
}

}  // namespace zs
