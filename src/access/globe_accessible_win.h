// The globe window's accessible object (MSAA IAccessible): a list named as the window shows it,
// whose items are the shown places with their names and markers. It only answers from the last
// AccessibleList it was given (accessible_places.h); GlobeAccessibility is what the window keeps:
// it hands the object out for WM_GETOBJECT and tells listeners when the list changes.
#pragma once

#include <windows.h>

#include <oleacc.h>
#include <wrl/client.h>

#include <optional>

#include "access/accessible_places.h"

namespace zs {

// COM interfaces have no virtual destructor: the object deletes itself in Release, never through
// an interface pointer.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wnon-virtual-dtor"
class GlobeAccessible final : public IAccessible {
public:
    // A new object for window, its one reference held by the answer.
    static Microsoft::WRL::ComPtr<GlobeAccessible> Create(HWND window);

    GlobeAccessible(const GlobeAccessible&) = delete;
    GlobeAccessible& operator=(const GlobeAccessible&) = delete;

    void SetList(AccessibleList list) { list_ = std::move(list); }
    const AccessibleList& List() const { return list_; }
    // The window is gone: a client that still holds the object is told so from now on.
    void Disconnect() { window_ = nullptr; }

    // IUnknown
    HRESULT STDMETHODCALLTYPE QueryInterface(REFIID riid, void** object) override;
    ULONG STDMETHODCALLTYPE AddRef() override;
    ULONG STDMETHODCALLTYPE Release() override;

    // IDispatch: no type information; clients call the IAccessible methods directly.
    HRESULT STDMETHODCALLTYPE GetTypeInfoCount(UINT* count) override;
    HRESULT STDMETHODCALLTYPE GetTypeInfo(UINT index, LCID locale, ITypeInfo** info) override;
    HRESULT STDMETHODCALLTYPE GetIDsOfNames(REFIID riid, LPOLESTR* names, UINT count, LCID locale,
                                            DISPID* ids) override;
    HRESULT STDMETHODCALLTYPE Invoke(DISPID id, REFIID riid, LCID locale, WORD flags, DISPPARAMS* parameters,
                                     VARIANT* result, EXCEPINFO* exception, UINT* argumentError) override;

    // IAccessible
    HRESULT STDMETHODCALLTYPE get_accParent(IDispatch** parent) override;
    HRESULT STDMETHODCALLTYPE get_accChildCount(long* count) override;
    HRESULT STDMETHODCALLTYPE get_accChild(VARIANT child, IDispatch** dispatch) override;
    HRESULT STDMETHODCALLTYPE get_accName(VARIANT child, BSTR* name) override;
    HRESULT STDMETHODCALLTYPE get_accValue(VARIANT child, BSTR* value) override;
    HRESULT STDMETHODCALLTYPE get_accDescription(VARIANT child, BSTR* description) override;
    HRESULT STDMETHODCALLTYPE get_accRole(VARIANT child, VARIANT* role) override;
    HRESULT STDMETHODCALLTYPE get_accState(VARIANT child, VARIANT* state) override;
    HRESULT STDMETHODCALLTYPE get_accHelp(VARIANT child, BSTR* help) override;
    HRESULT STDMETHODCALLTYPE get_accHelpTopic(BSTR* helpFile, VARIANT child, long* topic) override;
    HRESULT STDMETHODCALLTYPE get_accKeyboardShortcut(VARIANT child, BSTR* shortcut) override;
    HRESULT STDMETHODCALLTYPE get_accFocus(VARIANT* child) override;
    HRESULT STDMETHODCALLTYPE get_accSelection(VARIANT* children) override;
    HRESULT STDMETHODCALLTYPE get_accDefaultAction(VARIANT child, BSTR* action) override;
    HRESULT STDMETHODCALLTYPE accSelect(long flags, VARIANT child) override;
    HRESULT STDMETHODCALLTYPE accLocation(long* left, long* top, long* width, long* height, VARIANT child) override;
    HRESULT STDMETHODCALLTYPE accNavigate(long direction, VARIANT start, VARIANT* end) override;
    HRESULT STDMETHODCALLTYPE accHitTest(long x, long y, VARIANT* child) override;
    HRESULT STDMETHODCALLTYPE accDoDefaultAction(VARIANT child) override;
    HRESULT STDMETHODCALLTYPE put_accName(VARIANT child, BSTR name) override;
    HRESULT STDMETHODCALLTYPE put_accValue(VARIANT child, BSTR value) override;

private:
    explicit GlobeAccessible(HWND window) : window_(window) {}
    ~GlobeAccessible() = default;

    // What a child id names: the list itself (CHILDID_SELF), a place (ids 1 ... count, index set
    // 0-based) or nothing valid.
    enum class Target { Self, Place, Invalid };
    Target Check(const VARIANT& child, std::size_t& index) const;

    LONG references_ = 0;  // the first ComPtr takes the first
    HWND window_;
    AccessibleList list_;
};
#pragma GCC diagnostic pop

// What the window keeps: the object (made at the first request) and the list it answers from.
class GlobeAccessibility {
public:
    explicit GlobeAccessibility(HWND window = nullptr) : window_(window) {}
    ~GlobeAccessibility();
    GlobeAccessibility(const GlobeAccessibility&) = delete;
    GlobeAccessibility& operator=(const GlobeAccessibility&) = delete;

    // The window it answers for, once it exists; nullptr when it is destroyed (an object a client
    // still holds then says it is disconnected).
    void Attach(HWND window);

    // WM_GETOBJECT: the answer for OBJID_CLIENT, nullopt for any other object (the window passes
    // those to DefWindowProc). Where the system cannot marshal the object the answer is 0, as for
    // a window without one.
    std::optional<LRESULT> Answer(WPARAM wParam, LPARAM lParam);

    // The list of the frame now shown; listeners hear of the names that changed, or of a new
    // order. Answers what changed.
    AccessibleChanges Update(AccessibleList list);

    // The object itself (made if need be), for callers in-process and tests.
    Microsoft::WRL::ComPtr<GlobeAccessible> Object();

private:
    HWND window_;
    AccessibleList list_;
    Microsoft::WRL::ComPtr<GlobeAccessible> object_;
};

}  // namespace zs
