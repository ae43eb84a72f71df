// The globe's accessible object, called in-process: the places' names and markers in reading
// order, and the new times after a step of the clock. (Under Wine 8 LresultFromObject cannot
// marshal an IAccessible without its type library, so a client in another process is not tried.)
#include "access/globe_accessible_win.h"

#include <gtest/gtest.h>

#include <oleacc.h>

#include <string>
#include <vector>

#include "access/readable_places.h"
#include "clock/civil_time.h"
#include "location_records.h"
#include "scene/scene_builder.h"
#include "test_window.h"

namespace zs {
namespace {

using Microsoft::WRL::ComPtr;

VARIANT Child(long id) {
    VARIANT child{};
    child.vt = VT_I4;
    child.lVal = id;
    return child;
}

// A BSTR owned for the test.
class Text {
public:
    Text() = default;
    ~Text() { ::SysFreeString(text_); }
    Text(const Text&) = delete;
    Text& operator=(const Text&) = delete;
    BSTR* out() { return &text_; }
    std::wstring str() const { return text_ == nullptr ? std::wstring() : std::wstring(text_, ::SysStringLen(text_)); }

private:
    BSTR text_ = nullptr;
};

std::wstring NameOf(IAccessible& object, long id) {
    Text name;
    EXPECT_EQ(object.get_accName(Child(id), name.out()), S_OK) << id;
    return name.str();
}

class GlobeAccessibleTest : public ::testing::Test {
protected:
    GlobeAccessibleTest() {
        settings_.DisplayMarkers = settings_.DisplayLocations = settings_.DisplayTime = 1;
        settings_.TimeFormat = 0;
        settings_.DifferenceFromHere = 0;
        settings_.SunriseSunset = 0;
        TimeZoneRecord utc;
        SetText(utc.Name, "UTC");
        zones_.Zones.push_back(utc);
    }

    // The frame's places at time; the markers as the frame would draw them (S\xE3o Paulo south of
    // the others, Tokyo east of London on London's row).
    AccessibleList ListAt(UtcSeconds time) const {
        const FrameScene scene = BuildScene(settings_, locations_, &zones_, time);
        const MarkerHitList hits{{30, 30, 39, 39, 1}, {25, 2, 34, 11, 2}, {5, 4, 14, 13, 0}};
        return BuildAccessibleList(ReadablePlaces(scene, hits, locations_, zones_, settings_, std::nullopt), time);
    }

    SettingsRecord settings_ = SettingsRecord::Defaults();
    CTimeZones zones_;
    const std::vector<LocationRecord> locations_{test::Place("London", "United Kingdom"),
                                                 test::Place("S\xE3o Paulo", "Brazil"), test::Place("Tokyo", "Japan")};
    const UtcSeconds moment_ = *ParseIsoUtc("2026-12-16T21:08:00Z");
    test::TestWindow window_;  // client area at (10, 10) on the screen, 50 by 50
};

TEST_F(GlobeAccessibleTest, ReadsThePlacesWithTheirTimesInReadingOrderAndAfterAStepOfTheClock) {
    GlobeAccessibility accessibility(window_.get());
    accessibility.Update(ListAt(moment_));
    ComPtr<IAccessible> object;
    ASSERT_EQ(accessibility.Object().As(&object), S_OK);

    EXPECT_EQ(NameOf(*object.Get(), CHILDID_SELF), L"Zonescape: 3 cities, Wednesday 16 December 2026, 21:08 UTC");
    long count = 0;
    ASSERT_EQ(object->get_accChildCount(&count), S_OK);
    ASSERT_EQ(count, 3);
    EXPECT_EQ(NameOf(*object.Get(), 1), L"London United Kingdom (UTC +0:00) 9:08 PM");
    EXPECT_EQ(NameOf(*object.Get(), 2), L"Tokyo Japan (UTC +0:00) 9:08 PM");
    EXPECT_EQ(NameOf(*object.Get(), 3), L"S\u00E3o Paulo Brazil (UTC +0:00) 9:08 PM");

    struct Location {
        long id, left, top, width, height;
    };
    for (const Location& expected : {Location{1, 15, 14, 9, 9}, Location{2, 35, 12, 9, 9}, Location{3, 40, 40, 9, 9},
                                     Location{CHILDID_SELF, 10, 10, 50, 50}}) {
        long left = 0, top = 0, width = 0, height = 0;
        ASSERT_EQ(object->accLocation(&left, &top, &width, &height, Child(expected.id)), S_OK);
        EXPECT_EQ((std::vector<long>{left, top, width, height}),
                  (std::vector<long>{expected.left, expected.top, expected.width, expected.height}))
            << expected.id;
    }

    const AccessibleChanges changes = accessibility.Update(ListAt(moment_ + 60));
    EXPECT_EQ(changes.namesChanged, (std::vector<std::size_t>{0, 1, 2}));
    EXPECT_EQ(NameOf(*object.Get(), CHILDID_SELF), L"Zonescape: 3 cities, Wednesday 16 December 2026, 21:09 UTC");
    EXPECT_EQ(NameOf(*object.Get(), 1), L"London United Kingdom (UTC +0:00) 9:09 PM");
    EXPECT_EQ(NameOf(*object.Get(), 3), L"S\u00E3o Paulo Brazil (UTC +0:00) 9:09 PM");
}

TEST_F(GlobeAccessibleTest, RolesStatesNavigationAndHitsAnswerAsAListDoes) {
    GlobeAccessibility accessibility(window_.get());
    accessibility.Update(ListAt(moment_));
    const ComPtr<GlobeAccessible> object = accessibility.Object();

    VARIANT role{};
    ASSERT_EQ(object->get_accRole(Child(CHILDID_SELF), &role), S_OK);
    EXPECT_EQ(role.lVal, ROLE_SYSTEM_LIST);
    ASSERT_EQ(object->get_accRole(Child(2), &role), S_OK);
    EXPECT_EQ(role.lVal, ROLE_SYSTEM_LISTITEM);
    VARIANT state{};
    ASSERT_EQ(object->get_accState(Child(2), &state), S_OK);
    EXPECT_EQ(state.lVal & STATE_SYSTEM_READONLY, STATE_SYSTEM_READONLY);

    // Child ids outside 1 ... count, and children that are not numbers, are refused.
    Text name;
    EXPECT_EQ(object->get_accName(Child(4), name.out()), E_INVALIDARG);
    EXPECT_EQ(object->get_accName(Child(-3), name.out()), E_INVALIDARG);
    VARIANT text{};
    text.vt = VT_BSTR;
    EXPECT_EQ(object->get_accName(text, name.out()), E_INVALIDARG);
    IDispatch* childObject = nullptr;
    EXPECT_EQ(object->get_accChild(Child(1), &childObject), S_FALSE);
    EXPECT_EQ(childObject, nullptr);

    VARIANT to{};
    ASSERT_EQ(object->accNavigate(NAVDIR_FIRSTCHILD, Child(CHILDID_SELF), &to), S_OK);
    EXPECT_EQ(to.lVal, 1);
    ASSERT_EQ(object->accNavigate(NAVDIR_NEXT, Child(1), &to), S_OK);
    EXPECT_EQ(to.lVal, 2);
    EXPECT_EQ(object->accNavigate(NAVDIR_NEXT, Child(3), &to), S_FALSE);
    EXPECT_EQ(to.vt, VT_EMPTY);
    ASSERT_EQ(object->accNavigate(NAVDIR_LASTCHILD, Child(CHILDID_SELF), &to), S_OK);
    EXPECT_EQ(to.lVal, 3);

    VARIANT hit{};
    ASSERT_EQ(object->accHitTest(36, 13, &hit), S_OK);  // Tokyo's marker
    EXPECT_EQ(hit.lVal, 2);
    ASSERT_EQ(object->accHitTest(12, 55, &hit), S_OK);  // the globe between markers
    EXPECT_EQ(hit.lVal, CHILDID_SELF);
    EXPECT_EQ(object->accHitTest(200, 200, &hit), S_FALSE);  // off the window
}

TEST_F(GlobeAccessibleTest, AnObjectHeldPastItsWindowSaysItIsDisconnected) {
    ComPtr<GlobeAccessible> held;
    {
        GlobeAccessibility accessibility(window_.get());
        accessibility.Update(ListAt(moment_));
        held = accessibility.Object();
    }
    long count = 0;
    EXPECT_EQ(held->get_accChildCount(&count), RPC_E_DISCONNECTED);
    // The last reference is the test's own: releasing it frees the object.
    EXPECT_EQ(held->AddRef(), 2U);
    EXPECT_EQ(held->Release(), 1U);
}

TEST_F(GlobeAccessibleTest, AnswersOnlyForTheClientArea) {
    GlobeAccessibility accessibility(window_.get());
    accessibility.Update(ListAt(moment_));
    EXPECT_FALSE(accessibility.Answer(0, static_cast<LPARAM>(OBJID_WINDOW)).has_value());
    const std::optional<LRESULT> answer = accessibility.Answer(0, static_cast<LPARAM>(OBJID_CLIENT));
    ASSERT_TRUE(answer.has_value());
    // Where the system marshals the object (Windows; not a bare Wine 8 prefix) a client gets it back.
    if (*answer > 0) {
        ComPtr<IAccessible> client;
        ASSERT_EQ(::ObjectFromLresult(*answer, __uuidof(IAccessible), 0, reinterpret_cast<void**>(client.GetAddressOf())),
                  S_OK);
        EXPECT_EQ(NameOf(*client.Get(), CHILDID_SELF), L"Zonescape: 3 cities, Wednesday 16 December 2026, 21:08 UTC");
    }
}

}  // namespace
}  // namespace zs
