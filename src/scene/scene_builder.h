// The one way from what the user chose to what a frame shows: the window and zonescape-cli both
// turn the settings, the locations, their zones and a moment into a FrameScene here, so the two
// draw the same frame. Portable, no <windows.h>.
#pragma once

#include <span>
#include <string>

#include "clock/civil_time.h"
#include "render/frame.h"
#include "render/label_placement.h"
#include "render/render_options.h"
#include "settings/settings_record.h"
#include "timezones/collections.h"

namespace zs {

// What the frame takes of the settings.
RenderOptions RenderOptionsFrom(const SettingsRecord& settings);

// A location's label: its name, then its local time at time when DisplayTime is set and its zone
// exists.
std::string LabelText(const LocationRecord& location, const CTimeZones* zones, const SettingsRecord& settings,
                      UtcSeconds time);

// How important a location's label is: the installed locations' populations and capitals
// (places/location_ranks); nothing is known of a location the user made.
PlaceRank RankOf(const LocationRecord& location);

// The frame at time: the options, every shown location (Flags bit 0) with its label's text (made
// only when labels are drawn) and the rank of every location. zones may be null (labels without
// times).
FrameScene BuildScene(const SettingsRecord& settings, std::span<const LocationRecord> locations,
                      const CTimeZones* zones, UtcSeconds time);

}  // namespace zs
