/*
 * Turns a frame's marker hits into the places a reader is told of. AccessibleListOfFrame builds
 * the scene at the given time, turns the computer's own zone into a clock (corrected for DST when
 * the settings ask), and passes both to ReadablePlaces, whose list goes to BuildAccessibleList.
 * ReadablePlaces walks the hits in order and takes, for each location, the label of the scene's
 * shown place with the same index and the information window's lines.
 */
#include "access/readable_places.h"

#include <algorithm>

#include "infowindow/hover_text.h"
#include "scene/scene_builder.h"
#include "timezones/place_text.h"

namespace zs {

std::vector<ReadablePlace> ReadablePlaces(const FrameScene& scene, const MarkerHitList& hits,
                                          std::span<const LocationRecord> locations, const CTimeZones& zones,
                                          const SettingsRecord& settings, std::optional<ZoneClock> here) {
    std::vector<ReadablePlace> places;
    places.reserve(hits.size());
    const PlaceTextSettings textSettings = PlaceTextSettingsOf(settings);
    for (const MarkerHit& hit : hits) {
        // A negative or too-large index is dropped rather than read, so the result can be shorter
        // than hits.
        if (hit.locationIndex < 0 || static_cast<std::size_t>(hit.locationIndex) >= locations.size()) {
            continue;
        }
        const LocationRecord& location = locations[static_cast<std::size_t>(hit.locationIndex)];
        ReadablePlace place;
        place.locationIndex = hit.locationIndex;
        // Linear search, first match wins; a location the scene shows no place for keeps the label
        // a new ReadablePlace starts with.
        const auto shown = std::find_if(scene.places.begin(), scene.places.end(),
                                        [&](const ShownPlace& p) { return p.locationIndex == hit.locationIndex; });
        if (shown != scene.places.end()) {
            place.label = shown->label;
        }
        // The scene's time, not the caller's, so the text matches the moment the picture shows.
        place.informationLines =
            LocationLines(location, LocationClock(location, zones, settings), here, textSettings, scene.time);
        place.marker = {hit.left, hit.top, hit.right, hit.bottom};
        places.push_back(std::move(place));
    }
    return places;
}

AccessibleList AccessibleListOfFrame(const SettingsRecord& settings, std::span<const LocationRecord> locations,
                                     const CTimeZones& zones, const MarkerHitList& hits, UtcSeconds time,
                                     const std::optional<TimeZoneRecord>& here) {
    const FrameScene scene = BuildScene(settings, locations, &zones, time);
    std::optional<ZoneClock> hereClock;
    if (here) {
        hereClock = ClockOfZone(*here, settings.CorrectForDST != 0);
    }
    return BuildAccessibleList(ReadablePlaces(scene, hits, locations, zones, settings, hereClock), time);
}

}  // namespace zs
