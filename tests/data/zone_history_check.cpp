// Every installed location and a fixed sample of gazetteer places, through the program's own path
// to a place's clock (places/place_clocks.h), against the C library reading the pinned tzdata
// package's zone files: the offset and local time at noon UTC of every day from today to the end
// of 2028, an hour and a second either side of every change the reference shows in that time, and
// on 1 January and 1 July of 1975, 1990, 2000, 2010 and 2020.
//
//   zs_zone_history_check DATA_DIR ZONEINFO_DIR
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <map>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "clock/civil_time.h"
#include "places/gazetteer.h"
#include "places/place_clocks.h"
#include "timezones/data_file.h"
#include "timezones/data_files.h"
#include "text/windows1252.h"
#include "timezones/zone_time.h"

namespace {

using zs::UtcSeconds;

struct Reference {
    long offsetSeconds = 0;
    zs::LocalSeconds local = 0;
};

class CLibraryZone {
public:
    CLibraryZone(const std::filesystem::path& zoneinfo, const std::string& iana) {
        const std::string tz = ":" + (zoneinfo / iana).string();
        setenv("TZ", tz.c_str(), 1);
        tzset();
    }
    Reference At(UtcSeconds t) const {
        const std::time_t tt = static_cast<std::time_t>(t);
        std::tm tm{};
        localtime_r(&tt, &tm);
        const zs::CivilTime c{tm.tm_year + 1900, tm.tm_mon + 1, tm.tm_mday, tm.tm_hour, tm.tm_min, tm.tm_sec};
        return Reference{tm.tm_gmtoff, zs::SecondsFromCivil(c)};
    }
};

// The moments each zone is checked at: the fixed ones, the days, and around each change the
// reference shows between two days (found to the second by halving).
std::vector<UtcSeconds> MomentsOf(const CLibraryZone& zone, UtcSeconds from, UtcSeconds to) {
    std::vector<UtcSeconds> moments;
    for (int year : {1975, 1990, 2000, 2010, 2020}) {
        moments.push_back(zs::SecondsFromCivil({year, 1, 1, 0, 0, 0}));
        moments.push_back(zs::SecondsFromCivil({year, 7, 1, 0, 0, 0}));
    }
    long previous = zone.At(from).offsetSeconds;
    for (UtcSeconds day = from; day <= to; day += 86400) {
        moments.push_back(day);
        const long offset = zone.At(day).offsetSeconds;
        if (offset != previous && day != from) {
            UtcSeconds lo = day - 86400;  // old offset
            UtcSeconds hi = day;          // new offset
            while (hi - lo > 1) {
                const UtcSeconds mid = lo + (hi - lo) / 2;
                (zone.At(mid).offsetSeconds == previous ? lo : hi) = mid;
            }
            for (UtcSeconds d : {-3600, -1, 0, 3600}) {
                moments.push_back(hi + d);
            }
        }
        previous = offset;
    }
    return moments;
}

struct Tally {
    long checks = 0;
    long wrong = 0;
};

void Compare(const std::string& what, const std::string& iana, const std::optional<zs::ZoneClock>& found,
             const std::filesystem::path& zoneinfo, UtcSeconds from, UtcSeconds to, Tally& tally) {
    if (!std::filesystem::is_regular_file(zoneinfo / iana)) {
        // The C library would quietly give UTC for a zone it cannot open.
        std::cout << "FAIL " << what << ": " << iana << " is not in the reference\n";
        ++tally.wrong;
        return;
    }
    if (!found || found->history == nullptr) {
        std::cout << "FAIL " << what << ": no history for " << iana << '\n';
        ++tally.wrong;
        return;
    }
    const zs::ZoneClock& clock = *found;
    const CLibraryZone zone(zoneinfo, iana);
    for (const UtcSeconds t : MomentsOf(zone, from, to)) {
        const Reference truth = zone.At(t);
        const zs::ZoneOffset ours = clock.At(t);
        const zs::LocalSeconds local = zs::LocalTimeAt(t, ours.minutes);
        ++tally.checks;
        if (-ours.minutes * 60 != truth.offsetSeconds || local != truth.local) {
            if (tally.wrong < 50) {
                std::cout << "FAIL " << what << " (" << iana << ") at " << zs::FormatIsoUtc(t) << ": offset "
                          << -ours.minutes * 60 << " s, tzdata " << truth.offsetSeconds << " s\n";
            }
            ++tally.wrong;
        }
    }
}

std::vector<std::vector<std::string>> ReadTsv(const std::filesystem::path& path) {
    std::ifstream in(path);
    std::vector<std::vector<std::string>> rows;
    std::string line;
    std::getline(in, line);  // the heading
    while (std::getline(in, line)) {
        std::vector<std::string> fields;
        std::istringstream split(line);
        std::string field;
        while (std::getline(split, field, '\t')) {
            fields.push_back(field);
        }
        rows.push_back(fields);
    }
    return rows;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::cerr << "usage: zs_zone_history_check DATA_DIR ZONEINFO_DIR\n";
        return 2;
    }
    const std::filesystem::path data = argv[1];
    // Named in full: the C library reads a relative name below its own folder.
    const std::filesystem::path zoneinfo = std::filesystem::absolute(argv[2]);
    if (!std::filesystem::is_regular_file(zoneinfo / "tzdata.zi")) {
        std::cerr << "zs_zone_history_check: no tz database in " << zoneinfo << '\n';
        return 2;
    }
    zs::CTimeZones zones;
    zs::CLocations installed;
    zs::FileSource locationFile(data / zs::kInstalledLocationFileName);
    const zs::ZoneSources sources = zs::LoadZoneSources(data);
    if (!zs::LoadTimeZones(data, zones) || !locationFile.IsOpen() || !zs::ReadLocations(locationFile, installed) ||
        !sources.histories || !sources.placeZones) {
        std::cerr << "zs_zone_history_check: the data files of " << data << " do not load\n";
        return 2;
    }
    const UtcSeconds today = zs::CurrentUtc() / 86400 * 86400 + 12 * 3600;
    const UtcSeconds end = zs::SecondsFromCivil({2028, 12, 31, 12, 0, 0});

    Tally cities;
    for (std::size_t i = 0; i < installed.Locations.size(); ++i) {
        const zs::LocationRecord& l = installed.Locations[i];
        const std::string name = zs::TextOf(l.Name).data() + std::string(", ") + std::string(zs::TextOf(l.Country));
        Compare(name, std::string(sources.placeZones->OfLocation(i)), zs::ClockOfLocation(l, zones, sources, true),
                zoneinfo, today, end, cities);
    }
    std::cout << "installed cities: " << installed.Locations.size() << ", " << cities.checks << " moments, "
              << cities.wrong << " wrong\n";

    const zs::GazetteerLoad gazetteer = zs::LoadGazetteerFile(data / "Gazetteer.dat");
    if (gazetteer.status != zs::GazetteerStatus::Ok) {
        std::cerr << "zs_zone_history_check: Gazetteer.dat does not load\n";
        return 2;
    }
    Tally places;
    const auto sample = ReadTsv(data / "gazetteer-sample.tsv");
    for (const auto& row : sample) {
        const std::size_t index = std::stoul(row.at(0));
        const zs::Place& place = gazetteer.gazetteer.places.at(index);
        if (zs::Windows1252ToUtf8(place.name) != row.at(1)) {
            std::cout << "FAIL sample row " << index << " names " << row.at(1) << ", the gazetteer " << place.name << '\n';
            ++places.wrong;
            continue;
        }
        Compare(place.name, row.at(5), zs::ClockOfPlace(index, place, zones, sources, true), zoneinfo, today, end,
                places);
    }
    std::cout << "gazetteer sample: " << sample.size() << " places, " << places.checks << " moments, " << places.wrong
              << " wrong\n";
    return cities.wrong == 0 && places.wrong == 0 && sample.size() == 2000 ? 0 : 1;
}
