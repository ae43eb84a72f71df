/*
 * Drives CFramePresenter against a real test window, swapping its renderer factory to inject
 * failures or to count and inspect each build. Each test calls Update and then reads the
 * presenter's state (IsUpdating, Frame, NeedsRedraw, RimRegion), the window's size, visibility and
 * cursor, the reports the fixture's reporter collected, and whether a WM_CLOSE was posted.
 * Settings changes go through the model's Apply, so the next Update sees them. A factory installed
 * later replaces the earlier one, so a test can fail first and draw real frames afterwards.
 */
#include "app/frame_presenter_win.h"

#include <gtest/gtest.h>

#include <functional>
#include <new>
#include <string>
#include <vector>

#include "geo/error.h"
#include "timezones/records.h"
#include "main_window_parts.h"
#include "test_window.h"

namespace zs {
namespace {

// One captured reporter call, copied into owned strings so it can still be checked after the call
// has returned.
struct Report {
    std::wstring text;
    std::wstring caption;
};

// Members are built in declaration order: the window, model and host exist before the presenter
// that is constructed from them.
class FramePresenterTest : public ::testing::Test {
protected:
    FramePresenterTest() {
        // The magnification is changed before Attach, so even the first frame is drawn small.
        Change([](SettingsRecord& s) { s.Magnification = 10.0; });  // small frames: quick
        presenter.Attach(window.get());
        // The recorder replaces the presenter's own way of showing errors, so each message can be
        // counted through reports.
        presenter.SetErrorReporter([this](HWND, std::wstring_view text, std::wstring_view caption) {
            reports.push_back(Report{std::wstring(text), std::wstring(caption)});
        });
    }

    // Each build counts as an attempt and then runs failure, which is meant to throw; the empty
    // pointer is returned only if it does not.
    void FailWith(std::function<void()> failure) {
        presenter.SetRendererFactory([this, failure](const FrameScene&, const RenderEnvironment&) {
            ++attempts;
            failure();
            return std::unique_ptr<CFrameRenderer>();
        });
    }

    // Attempts are counted here too, so a test can show that no build ran at all, for example
    // after a fatal error.
    void DrawRealFrames() {
        presenter.SetRendererFactory([this](const FrameScene& s, const RenderEnvironment& environment) {
            ++attempts;
            return std::make_unique<CFrameRenderer>(s, environment);
        });
    }

    // The settings as the model holds them, changed.
    void Change(const std::function<void(SettingsRecord&)>& change) {
        // Changes a copy and hands the whole record back as a LoadSettings edit, so the model
        // takes it as it takes any loaded settings.
        SettingsRecord changed = model.Settings();
        change(changed);
        model.Apply(edits::LoadSettings{changed});
    }

    // PM_REMOVE takes the WM_CLOSE off this window's queue, so a second call answers false unless
    // another close was posted.
    static bool ClosePosted(HWND window) {
        MSG message{};
        return ::PeekMessageW(&message, window, WM_CLOSE, WM_CLOSE, PM_REMOVE) != 0;
    }

    test::TestWindow window;
    ProgramModel model;
    test::FakeHost host{window.get(), model};
    const SettingsRecord& settings = model.Settings();
    CFramePresenter presenter{model, host};
    std::vector<Report> reports;
    int attempts = 0;
};

TEST_F(FramePresenterTest, AnUpdateThatRunsOutOfMemoryLeavesADefinedStateAndTheNextOneDraws) {
    // The arrow is set first, so that after an Update(true) that throws, the test can tell the
    // wait cursor was taken down again.
    const HCURSOR arrow = ::LoadCursorW(nullptr, IDC_ARROW);
    ::SetCursor(arrow);
    FailWith([] { throw std::bad_alloc(); });

    presenter.Update(true);
    EXPECT_FALSE(presenter.IsUpdating()) << "the re-entry mark stayed set";
    EXPECT_EQ(::GetCursor(), arrow) << "the wait cursor stayed up";
    EXPECT_EQ(presenter.Frame(), nullptr);
    ASSERT_EQ(reports.size(), 1u);
    EXPECT_EQ(reports[0].caption, L"Error");
    EXPECT_NE(reports[0].text.find(L"not enough memory"), std::wstring::npos);
    EXPECT_FALSE(ClosePosted(window.get())) << "the program carries on";
    // The failed update leaves no frame, so the check made a minute later still asks for a redraw.
    EXPECT_TRUE(presenter.NeedsRedraw(CurrentUtc() + 60)) << "the minute timer tries again";

    presenter.Update(true);  // fails again: no second message for the same trouble
    // Two attempts show that the second update did call the factory; only its report is held back.
    EXPECT_EQ(attempts, 2);
    EXPECT_EQ(reports.size(), 1u);

    // Once the factory draws, the frame appears and the window is shown, and success adds no
    // report of its own.
    DrawRealFrames();
    presenter.Update(true);
    ASSERT_NE(presenter.Frame(), nullptr);
    EXPECT_TRUE(::IsWindowVisible(window.get()));
    EXPECT_EQ(reports.size(), 1u);
}

TEST_F(FramePresenterTest, AnyOtherFailureIsReportedTheSameWay) {
    // The text of what() appears in the report, and the update without a wait cursor clears the
    // re-entry mark in the same way.
    FailWith([] { throw std::runtime_error("the region could not be built"); });
    presenter.Update(false);
    EXPECT_FALSE(presenter.IsUpdating());
    ASSERT_EQ(reports.size(), 1u);
    EXPECT_NE(reports[0].text.find(L"the region could not be built"), std::wstring::npos);
}

TEST_F(FramePresenterTest, ANumberedDrawingErrorClosesTheProgramAndNothingMoreIsDrawn) {
    // The report carries the exception's number, gets the fatal caption and comes with a posted
    // WM_CLOSE.
    FailWith([] { throw CZonescapeException(12); });
    presenter.Update(true);
    ASSERT_EQ(reports.size(), 1u);
    EXPECT_EQ(reports[0].caption, L"Fatal Error");
    EXPECT_EQ(reports[0].text, L"Exception: Number (12)\nZonescape will terminate!");
    EXPECT_TRUE(ClosePosted(window.get()));
    EXPECT_FALSE(presenter.IsUpdating());

    DrawRealFrames();
    presenter.Update(true);
    // Even a working factory is never called after the fatal error, and no timer check asks for a
    // frame.
    EXPECT_EQ(attempts, 1) << "an update ran after the fatal error";
    EXPECT_FALSE(presenter.NeedsRedraw(CurrentUtc() + 60));
}

TEST_F(FramePresenterTest, AnUpdateStartedDuringAnUpdateReturnsAtOnce) {
    presenter.SetRendererFactory([this](const FrameScene& s, const RenderEnvironment& environment) {
        ++attempts;
        // The inner Update returns before it builds anything, so attempts stays at 1 while the
        // outer call still produces a frame.
        presenter.Update(true);  // as from a message dispatched while drawing
        return std::make_unique<CFrameRenderer>(s, environment);
    });
    presenter.Update(true);
    EXPECT_EQ(attempts, 1);
    EXPECT_NE(presenter.Frame(), nullptr);
}

// The bitmap selected into the frame's device context; comparing these handles tells whether a
// frame made a new bitmap.
HBITMAP FrameBitmap(const CFrameRenderer* frame) {
    return static_cast<HBITMAP>(::GetCurrentObject(frame->DeviceContext(), OBJ_BITMAP));
}

TEST_F(FramePresenterTest, AFrameOfTheSameSizeDrawsIntoTheLastOnesBitmapAndAnotherSizeTakesANewOne) {
    DrawRealFrames();
    presenter.Update(true);
    ASSERT_NE(presenter.Frame(), nullptr);
    const HBITMAP first = FrameBitmap(presenter.Frame());

    Change([](SettingsRecord& s) { s.Longitude += 30.0; });  // another picture of the same size
    presenter.Update(true);
    ASSERT_NE(presenter.Frame(), nullptr);
    EXPECT_EQ(FrameBitmap(presenter.Frame()), first);

    // Going from magnification 10 to 12 changes the frame size, so a new bitmap is made and the
    // window is resized to its width.
    Change([](SettingsRecord& s) { s.Magnification = 12.0; });
    presenter.Update(true);
    ASSERT_NE(presenter.Frame(), nullptr);
    EXPECT_NE(presenter.Frame()->BitmapWidth(), 0);
    RECT rect{};
    ::GetWindowRect(window.get(), &rect);
    EXPECT_EQ(rect.right - rect.left, presenter.Frame()->BitmapWidth()) << "the window did not follow a new size";
}

TEST_F(FramePresenterTest, AWindowSizedByOthersIsFittedAgainAtTheNextUpdate) {
    DrawRealFrames();
    presenter.Update(true);
    ASSERT_NE(presenter.Frame(), nullptr);
    ::SetWindowPos(window.get(), nullptr, 0, 0, 31, 17, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
    presenter.Update(true);
    RECT rect{};
    ::GetWindowRect(window.get(), &rect);
    EXPECT_EQ(rect.right - rect.left, presenter.Frame()->BitmapWidth());
    EXPECT_EQ(rect.bottom - rect.top, presenter.Frame()->BitmapHeight());
}

TEST_F(FramePresenterTest, TheWindowStaysHiddenUntilTheFirstFrameAndTakesItsSize) {
    FailWith([] { throw std::bad_alloc(); });
    // A failed first update leaves the window hidden. The first real frame shows it at the
    // bitmap's size and at the settings' XOffset and YOffset, with a rim region.
    presenter.Update(true);
    EXPECT_FALSE(::IsWindowVisible(window.get()));
    DrawRealFrames();
    presenter.Update(true);
    ASSERT_NE(presenter.Frame(), nullptr);
    RECT rect{};
    ::GetWindowRect(window.get(), &rect);
    EXPECT_EQ(rect.right - rect.left, presenter.Frame()->BitmapWidth());
    EXPECT_EQ(rect.bottom - rect.top, presenter.Frame()->BitmapHeight());
    EXPECT_EQ(settings.XOffset, rect.left);
    EXPECT_EQ(settings.YOffset, rect.top);
    EXPECT_NE(presenter.RimRegion(), nullptr);
}

// Each frame starts from the labels of the frame before, so they stay where they are while the
// user turns the globe.
TEST_F(FramePresenterTest, EachFrameIsGivenTheLabelsOfTheFrameBefore) {
    // A single shown place seen straight on at latitude 0 and longitude 0, so the first frame has
    // exactly one label to pass on.
    LocationRecord city;
    SetText(city.Name, "Centre");
    city.Flags = kLocationShown;
    CLocations locations;
    locations.Locations.push_back(city);
    model.Apply(edits::LoadData{CTimeZones{}, locations, true});
    Change([](SettingsRecord& s) {
        s.ViewFrom = ViewFrom::FixedPosition;
        s.Latitude = 0;
        s.Longitude = 0;
        s.Magnification = 30.0;
    });
    std::vector<LabelPlacement> given;
    presenter.SetRendererFactory([&given](const FrameScene& s, const RenderEnvironment& environment) {
        // Each build's previousLabels is copied: empty for the first build, equal to the first
        // frame's Labels for the second.
        given.emplace_back(environment.previousLabels.begin(), environment.previousLabels.end());
        return std::make_unique<CFrameRenderer>(s, environment);
    });
    presenter.Update(true);
    ASSERT_NE(presenter.Frame(), nullptr);
    const LabelPlacement first = presenter.Frame()->Labels();
    ASSERT_EQ(first.size(), 1u);
    presenter.Update(true);
    ASSERT_EQ(given.size(), 2u);
    EXPECT_TRUE(given[0].empty());
    EXPECT_EQ(given[1], first);
}

TEST_F(FramePresenterTest, FramesShowTheSteppedMomentWithItsSignAndRedrawByItsMinute) {
    // Each frame's moment and sign.
    struct Seen {
        UtcSeconds time;
        std::string momentSign;
    };
    std::vector<Seen> seen;
    presenter.SetRendererFactory([&seen](const FrameScene& s, const RenderEnvironment& environment) {
        seen.push_back({s.time, environment.momentSign});
        return std::make_unique<CFrameRenderer>(s, environment);
    });
    presenter.Update(true);
    // Moves the displayed moment three steps ahead. before and after bracket the second update, so
    // its time lies between them plus the step.
    model.Apply(edits::StepMoment{3 * kHourStep});
    const UtcSeconds before = CurrentUtc();
    presenter.Update(true);
    const UtcSeconds after = CurrentUtc();
    model.Apply(edits::BackToNow{});
    presenter.Update(true);

    ASSERT_EQ(seen.size(), 3u);
    EXPECT_EQ(seen[0].momentSign, "") << "no sign at the present";
    EXPECT_GE(seen[1].time, before + 3 * kHourStep);
    EXPECT_LE(seen[1].time, after + 3 * kHourStep);
    EXPECT_EQ(seen[1].momentSign, FormatMomentSign(seen[1].time, 3 * kHourStep));
    EXPECT_EQ(seen[2].momentSign, "") << "the sign goes at once on return to the present";
    EXPECT_LE(seen[2].time, CurrentUtc());

    model.Apply(edits::StepMoment{3 * kHourStep});
    presenter.Update(true);
    ASSERT_NE(presenter.Frame(), nullptr);
    // The present is the frame's time minus the step. Redraws follow the present's minute, not the
    // moment shown, so only now + 60 asks for a frame.
    const UtcSeconds now = presenter.Frame()->FrameTime() - 3 * kHourStep;
    EXPECT_FALSE(presenter.NeedsRedraw(now)) << "three hours ahead is not another minute";
    EXPECT_TRUE(presenter.NeedsRedraw(now + 60));
}

}  // namespace
}  // namespace zs
