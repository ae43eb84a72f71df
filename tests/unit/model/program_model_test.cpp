/*
 * Tests ProgramModel, which takes each edit through Apply, changes its settings, locations or
 * shown moment, and answers with Effects telling the window whether to save, redraw, restack, show
 * info or show a tip. The fixture hands the model a lambda that reads TestClock on every call, so
 * a test moves time just by changing clock.milliseconds. Several tests apply a series of edits to
 * one model, so each check sees the state left by the edits before it. Settings() returns a
 * reference that later edits show through.
 */
#include "model/program_model.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "clock/displayed_moment.h"
#include "location_records.h"
#include "resources/resource.h"

namespace zs {
namespace {

// A clock the test sets: milliseconds since 1970.
struct TestClock {
    // Signed, so moments before 1970 can be set; the rounding test below needs negative values.
    std::int64_t milliseconds = 0;
};

class ProgramModelTest : public ::testing::Test {
protected:
    // The extra 500 milliseconds are dropped by Now(), which gives 1'781'600'000 seconds.
    TestClock clock{1'781'600'000'500};  // 2026-06-16T08:53:20.5Z
    // The lambda captures this rather than the current value, so changes made to
    // clock.milliseconds after construction reach the model.
    ProgramModel model{[this] { return clock.milliseconds; }};
};

// Flattens Effects to words in a fixed order, each followed by a space, so a case compares against
// one string; no effects gives the empty string. The Redraw checks exclude one another, so at most
// one redraw word appears.
std::string Describe(const Effects& e) {
    std::string text;
    if (e.save) text += "save ";
    if (e.settingsOnly) text += "settings-only ";
    if (e.redraw == Redraw::WithWaitCursor) text += "redraw ";
    if (e.redraw == Redraw::WithoutWaitCursor) text += "redraw-no-cursor ";
    if (e.redraw == Redraw::Queued) text += "redraw-queued ";
    if (e.windowLevel) text += "level ";
    if (e.infoText) text += "info ";
    if (e.tip) text += "tip ";
    return text;
}

// Each kind of edit with what it asks of the window, applied to a model at the defaults (the globe,
// seen from the sun, at magnification 33).
TEST_F(ProgramModelTest, EachEditAnswersWithItsEffects) {
    // The turn cases below drag over this geometry from (100, 100): ending at (120, 100) turns the
    // view, while ending at (500, 100) gives no effect.
    const RasterGeometry kDisc = MakeRasterGeometry(200, 200, 100.0);
    dialogs::SheetOutcome accepted;
    accepted.accepted = dialogs::SheetValues{};
    dialogs::SheetOutcome acceptedWithAList;
    acceptedWithAList.accepted = dialogs::SheetValues{};
    acceptedWithAList.accepted->locations.locations.push_back(test::Place("Tartu", "Estonia"));
    dialogs::SheetOutcome cancelled;
    // A cancelled outcome holds no accepted values, only the page to reopen on.
    cancelled.activePage = 2;
    struct Case {
        const char* name;
        Edit edit;
        const char* effects;
    };
    // The cases run in order on one model. "at the largest" follows "maximise" at 100, so stepping
    // up changes nothing. The place added after the sheet put Tartu in the list still asks for a
    // save. The last turn gives nothing once "shape failed" has shown the map. An accepted sheet
    // with the same list saves settings only, while one with another list saves fully.
    const Case cases[] = {
        {"load settings", edits::LoadSettings{SettingsRecord::Defaults()}, ""},
        {"load data", edits::LoadData{}, ""},
        {"toggle shading", edits::FlipSetting{ID_TOGGLE_SHADING}, "redraw "},
        {"12/24 hours", edits::FlipSetting{ID_TOGGLE_24_HOUR}, "redraw "},
        {"not a setting", edits::FlipSetting{12345}, ""},
        {"window level", edits::SetWindowLevel{WindowLevel::Normal}, "level "},
        {"maximise", edits::SetMagnification{100.0}, "redraw "},
        {"at the largest", edits::StepMagnification{10.0}, ""},
        {"smaller", edits::StepMagnification{-10.0}, "redraw "},
        {"nudge", edits::NudgeView{ViewCentre{10.0, 20.0}, 5.0, 0.0}, "redraw "},
        {"fix the view", edits::FixView{ViewCentre{1.0, 2.0}}, ""},
        {"turn off the disc", edits::TurnView{kDisc, ViewRotation{}, {100, 100}, {500, 100}}, ""},
        {"turn", edits::TurnView{kDisc, ViewRotation{}, {100, 100}, {120, 100}}, "redraw-no-cursor "},
        {"window moved", edits::PlaceWindow{10, 20}, ""},
        {"no layered windows", edits::DropEarthShadow{}, ""},
        {"later", edits::StepMoment{kHourStep}, "redraw tip "},
        {"back to now", edits::BackToNow{}, "redraw tip "},
        {"time display click", edits::TimeDisplay{}, "info "},
        {"sheet cancelled", edits::CloseSheet{cancelled}, ""},
        {"sheet accepted, the same list", edits::CloseSheet{accepted}, "save settings-only redraw level "},
        {"sheet accepted with another list", edits::CloseSheet{acceptedWithAList}, "save redraw level "},
        {"a place taken", edits::AddOrTickPlace{test::Place("Tartu", "Estonia")}, "save redraw level "},
        {"shape failed", edits::ShowMap{}, "redraw-queued "},
        {"the map turns not", edits::TurnView{kDisc, ViewRotation{}, {100, 100}, {120, 100}}, ""},
    };
    for (const Case& c : cases) {
        // The case name is streamed into the failure message, so a mismatch names its edit.
        EXPECT_EQ(Describe(model.Apply(c.edit)), c.effects) << c.name;
    }
}

TEST_F(ProgramModelTest, EditsChangeWhatTheySayAndNothingElse) {
    model.Apply(edits::PlaceWindow{-30, 400});
    model.Apply(edits::SetWindowLevel{WindowLevel::AlwaysOnBottom});
    model.Apply(edits::FlipSetting{ID_VIEW_TYPE});
    // s is a reference, so the checks after later Apply calls see the updated record.
    const SettingsRecord& s = model.Settings();
    EXPECT_EQ(s.XOffset, -30);
    EXPECT_EQ(s.YOffset, 400);
    EXPECT_EQ(s.WindowLevel, WindowLevel::AlwaysOnBottom);
    EXPECT_EQ(s.Projection, Projection::Mercator);
    EXPECT_EQ(s.Magnification, kDefaultMagnification);
    EXPECT_TRUE(s.ViewsFromSun());

    // Nudging a view that follows the sun first fixes it where it was drawn.
    model.Apply(edits::NudgeView{ViewCentre{10.0, 20.0}, 5.0, -5.0});
    EXPECT_FALSE(s.ViewsFromSun());
    // The nudge adds its two steps to the drawn centre: latitude 10 + 5 = 15, longitude 20 - 5 =
    // 15.
    EXPECT_EQ(s.Latitude, 15.0);
    EXPECT_EQ(s.Longitude, 15.0);

    // Showing the map leaves the projection chosen earlier as Mercator.
    model.Apply(edits::ShowMap{});
    EXPECT_EQ(s.Projection, Projection::Mercator);
    // Dropping the earth shadow turns its display off by setting the field to 0.
    model.Apply(edits::DropEarthShadow{});
    EXPECT_EQ(s.DisplayEarthShadow, 0);
}

// The Time Display page's clicks take effect at once; Cancel then keeps them and changes nothing
// else but the page to reopen on, while OK stores every page over the settings.
TEST_F(ProgramModelTest, TheSheetsClicksStayAndOnlyOkStoresThePages) {
    // Copied by value, so later edits do not move the baseline.
    const SettingsRecord start = model.Settings();
    dialogs::TimeDisplayChoices choices = dialogs::TimeDisplayChoices::From(start);
    // Flips whichever seconds choice the defaults hold, so the test does not depend on that
    // default.
    choices.seconds = choices.seconds != 0 ? 0 : 1;
    model.Apply(edits::TimeDisplay{choices});
    const std::int32_t withClick = model.Settings().TimeFormat;
    EXPECT_NE(withClick, start.TimeFormat);

    dialogs::SheetOutcome cancelled;
    cancelled.activePage = 3;
    model.Apply(edits::CloseSheet{cancelled});
    EXPECT_EQ(model.Settings().TimeFormat, withClick);
    EXPECT_EQ(model.Settings().ActivePage, 3);
    EXPECT_EQ(model.Settings().DayShadePercentage, start.DayShadePercentage);

    dialogs::SheetValues values;
    values.view = dialogs::ViewValues::From(model.Settings());
    values.colours = dialogs::ColourValues::From(model.Settings());
    values.timeDisplay = dialogs::TimeDisplayChoices::From(model.Settings());
    // Only the day share is set; the night share follows as 100 - 30 = 70.
    values.view.DayShadePercentage = 30.0;
    values.locations.locations = {test::Place("Tartu", "Estonia")};
    dialogs::SheetOutcome ok;
    ok.accepted = values;
    // Applied before OK to show that storing the pages leaves the window position as it was.
    model.Apply(edits::PlaceWindow{5, 6});  // no page holds the window's place
    model.Apply(edits::CloseSheet{ok});
    EXPECT_EQ(model.Settings().DayShadePercentage, 30.0);
    EXPECT_EQ(model.Settings().NightShadePercentage, 70.0);
    EXPECT_EQ(model.Settings().XOffset, 5);
    EXPECT_EQ(model.Settings().ActivePage, 3) << "no page was reported: the last one stays";
    ASSERT_EQ(model.Locations().Locations.size(), 1u);
}

// The list is saved only while it holds the user's own: loaded, handed back changed by the sheet,
// or added to.
TEST_F(ProgramModelTest, TheLocationsBecomeTheUsersOnceTheyAreHandedBack) {
    // A model at the defaults starts with a list that is not the user's.
    EXPECT_FALSE(model.LocationsAreUsers());
    // With false as the third argument, the loaded list is not marked as the user's; the load near
    // the end passes true.
    model.Apply(edits::LoadData{CTimeZones{}, CLocations{}, false});
    EXPECT_FALSE(model.LocationsAreUsers());

    dialogs::SheetOutcome unchanged;
    unchanged.accepted = dialogs::SheetValues{};
    // Empty accepted values hand back an empty list that matches the one held, so the list stays
    // not the user's.
    model.Apply(edits::CloseSheet{unchanged});
    EXPECT_FALSE(model.LocationsAreUsers()) << "an OK that hands back the same list";

    model.Apply(edits::AddOrTickPlace{test::Place("Tartu", "Estonia")});
    EXPECT_TRUE(model.LocationsAreUsers());
    // This place differs from the one already added only in letter case, yet it is matched to it
    // rather than added.
    model.Apply(edits::AddOrTickPlace{test::Place("tartu", "estonia", false)});
    EXPECT_EQ(model.Locations().Locations.size(), 1u) << "the same place is ticked, not added";

    CLocations loaded;
    loaded.Locations = {test::Place("Paris", "France"), test::Place("Oslo", "Norway")};
    // Loading with true replaces the list with these two places and keeps it the user's.
    model.Apply(edits::LoadData{CTimeZones{}, loaded, true});
    EXPECT_TRUE(model.LocationsAreUsers());
    EXPECT_EQ(model.Locations().Locations.size(), 2u);
}

// Everyone who shows a time asks the model: the clock it was given, plus the offset stepped to.
TEST_F(ProgramModelTest, TheShownMomentIsTheClockPlusTheSteppedOffset) {
    // The fixture's 1'781'600'000'500 ms, floored to whole seconds.
    const UtcSeconds now = 1'781'600'000;
    EXPECT_EQ(model.Now(), now);
    EXPECT_EQ(model.NowMilliseconds(), clock.milliseconds);
    EXPECT_EQ(model.ShownMoment(), now);
    // Taken before any step; the checks below show that it reads the model's offset and clock each
    // time it is called.
    const MomentSource shown = model.ShownMomentSource();

    model.Apply(edits::StepMoment{kDayStep});
    model.Apply(edits::StepMoment{-kQuarterHourStep});
    EXPECT_EQ(model.ShownMoment(), now + kDayStep - kQuarterHourStep);
    EXPECT_EQ(shown(), now + kDayStep - kQuarterHourStep) << "a source handed out earlier follows the steps";
    // The sign text is built from the shown moment together with its offset from now.
    EXPECT_EQ(model.Moment().SignText(model.Now()), FormatMomentSign(now + kDayStep - kQuarterHourStep,
                                                                     kDayStep - kQuarterHourStep));

    // 61'000 ms is 61 whole seconds added to both now and the shown moment.
    clock.milliseconds += 61'000;  // the clock runs on; the offset stays
    EXPECT_EQ(shown(), now + 61 + kDayStep - kQuarterHourStep);

    // BackToNow clears the stepped offset but keeps the clock's progress.
    model.Apply(edits::BackToNow{});
    EXPECT_EQ(shown(), now + 61);
    EXPECT_TRUE(model.Moment().IsPresent());
    // The moment is no setting: the view stays where it was.
    EXPECT_EQ(model.Settings().Latitude, SettingsRecord::Defaults().Latitude);
}

TEST_F(ProgramModelTest, SecondsOfTheClockRoundTowardsThePast) {
    // Now() floors milliseconds to seconds: -1 ms gives -1 and -1001 gives -2. C++ integer
    // division, which truncates toward zero, would give 0 and -1.
    for (const auto& [milliseconds, seconds] : {std::pair<std::int64_t, UtcSeconds>{0, 0},
                                                {999, 0},
                                                {1000, 1},
                                                {-1, -1},
                                                {-1000, -1},
                                                {-1001, -2}}) {
        clock.milliseconds = milliseconds;
        EXPECT_EQ(model.Now(), seconds) << milliseconds;
    }
}

}  // namespace
}  // namespace zs
