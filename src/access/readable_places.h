// The places a frame shows as a reader is told them: each drawn marker's location with its label
// and the information window's lines for it at the frame's moment. Portable.
#pragma once

#include <optional>
#include <span>
#include <vector>

#include "access/accessible_places.h"
#include "render/frame.h"
#include "settings/settings_record.h"
#include "timezones/collections.h"
#include "timezones/zone_clock.h"

namespace zs {

// One place per marker in hits (a marker the frame did not draw, e.g. on the far side of the
// globe, is not told); here is the computer's own zone's clock when known.
std::vector<ReadablePlace> ReadablePlaces(const FrameScene& scene, const MarkerHitList& hits,
                                          std::span<const LocationRecord> locations, const CTimeZones& zones,
                                          const SettingsRecord& settings, std::optional<ZoneClock> here);

// The list a reader is told of a drawn frame: the window's name at time and the places of its
// markers with their texts at time (the scene builder's labels); here is the computer's own zone.
AccessibleList AccessibleListOfFrame(const SettingsRecord& settings, std::span<const LocationRecord> locations,
                                     const CTimeZones& zones, const MarkerHitList& hits, UtcSeconds time,
                                     const std::optional<TimeZoneRecord>& here);

}  // namespace zs
