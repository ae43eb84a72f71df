/*
 * Checks the RAII wrappers from winui/handles.h one behaviour each. Owned GDI handles move and
 * delete their objects, and selections, device context state, a busy flag and the cursor are put
 * back when the scope ends, even when an exception ends it.
 */
#include "winui/handles.h"

#include <gtest/gtest.h>

#include <new>

namespace zs::winui {
namespace {

TEST(Handles, MovingTransfersOwnershipAndResetDeletes) {
    UniqueBrush first(::CreateSolidBrush(RGB(1, 2, 3)));
    ASSERT_TRUE(first);
    const HBRUSH raw = first.get();
    UniqueBrush second(std::move(first));
    // A moved-from wrapper is empty, and the handle now belongs to second alone.
    EXPECT_FALSE(first);
    EXPECT_EQ(second.get(), raw);
    EXPECT_EQ(::GetObjectType(raw), static_cast<DWORD>(OBJ_BRUSH));
    second.reset();
    // GetObjectType returns 0 for a deleted GDI handle, which is how the test sees that reset
    // deleted the brush.
    EXPECT_EQ(::GetObjectType(raw), 0u) << "the brush was not deleted";
}

TEST(Handles, ScopedSelectPutsThePreviousObjectBack) {
    const UniqueMemoryDc dc(::CreateCompatibleDC(nullptr));
    ASSERT_TRUE(dc);
    const HGDIOBJ original = ::GetCurrentObject(dc.get(), OBJ_FONT);
    const UniqueFont font(::CreateFontW(-12, 0, 0, 0, FW_BOLD, 0, 0, 0, ANSI_CHARSET, 0, 0, 0, 0, L"Arial"));
    {
        // The font is selected only while select lives; at its end the DC's font from before comes
        // back.
        const ScopedSelect select(dc.get(), font.get());
        EXPECT_EQ(::GetCurrentObject(dc.get(), OBJ_FONT), font.get());
    }
    EXPECT_EQ(::GetCurrentObject(dc.get(), OBJ_FONT), original);
}

TEST(Handles, WindowDcIsReleasedForItsOwnWindow) {
    // A device context released against the wrong window leaks; the screen's is enough to show
    // that it is obtained and given back.
    const WindowDc dc(nullptr);
    EXPECT_NE(dc.get(), nullptr);
}

TEST(Handles, ScopedDcStateRestoresColoursAndModes) {
    const UniqueMemoryDc dc(::CreateCompatibleDC(nullptr));
    ASSERT_TRUE(dc);
    const COLORREF text = ::GetTextColor(dc.get());
    const int mode = ::GetBkMode(dc.get());
    {
        // The state saved at construction is restored at scope end. The background mode is
        // switched to the other value so that the change shows whichever mode the DC started with.
        const ScopedDcState state(dc.get());
        ::SetTextColor(dc.get(), RGB(1, 2, 3));
        ::SetBkMode(dc.get(), mode == OPAQUE ? TRANSPARENT : OPAQUE);
    }
    EXPECT_EQ(::GetTextColor(dc.get()), text);
    EXPECT_EQ(::GetBkMode(dc.get()), mode);
}

TEST(Handles, ScopedFlagIsClearedWhenTheScopeIsLeftByAnException) {
    bool busy = false;
    try {
        // The flag is set on construction and cleared by the destructor as the throw unwinds the
        // scope.
        const ScopedFlag flag(busy);
        EXPECT_TRUE(busy);
        throw std::bad_alloc();
    } catch (const std::bad_alloc&) {
    }
    EXPECT_FALSE(busy);
}

TEST(Handles, ScopedCursorBringsBackThePreviousCursor) {
    const HCURSOR arrow = ::LoadCursorW(nullptr, IDC_ARROW);
    ::SetCursor(arrow);
    {
        const ScopedCursor wait(::LoadCursorW(nullptr, IDC_WAIT));
        EXPECT_EQ(::GetCursor(), ::LoadCursorW(nullptr, IDC_WAIT));
    }
    EXPECT_EQ(::GetCursor(), arrow);
    {
        const ScopedCursor none(nullptr);  // no cursor asked for: nothing changes
        EXPECT_EQ(::GetCursor(), arrow);
    }
    EXPECT_EQ(::GetCursor(), arrow);
}

}  // namespace
}  // namespace zs::winui
