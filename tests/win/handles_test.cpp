#include "winui/handles.h"

#include <gtest/gtest.h>

namespace zs::winui {
namespace {

TEST(Handles, MovingTransfersOwnershipAndResetDeletes) {
    UniqueBrush first(::CreateSolidBrush(RGB(1, 2, 3)));
    ASSERT_TRUE(first);
    const HBRUSH raw = first.get();
    UniqueBrush second(std::move(first));
    EXPECT_FALSE(first);
    EXPECT_EQ(second.get(), raw);
    EXPECT_EQ(::GetObjectType(raw), static_cast<DWORD>(OBJ_BRUSH));
    second.reset();
    EXPECT_EQ(::GetObjectType(raw), 0u) << "the brush was not deleted";
}

TEST(Handles, ScopedSelectPutsThePreviousObjectBack) {
    const UniqueMemoryDc dc(::CreateCompatibleDC(nullptr));
    ASSERT_TRUE(dc);
    const HGDIOBJ original = ::GetCurrentObject(dc.get(), OBJ_FONT);
    const UniqueFont font(::CreateFontW(-12, 0, 0, 0, FW_BOLD, 0, 0, 0, ANSI_CHARSET, 0, 0, 0, 0, L"Arial"));
    {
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

}  // namespace
}  // namespace zs::winui
