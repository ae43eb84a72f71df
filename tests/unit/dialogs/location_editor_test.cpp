/*
 * Exercises LocationEditor, which edits a working copy of the location records against a list of
 * time zones at one fixed moment. The dialog side is modelled as plain values: ListItems builds
 * the visible items for a country filter, and ticks come back through TakeOverChecks or SetShown
 * as the shown flag. Typed text goes through ReadFields before Add or Modify change the list.
 * Delete returns an old-to-new index map that held items need before their ticks are taken over,
 * and Revert swaps in the installed location file from a folder.
 */
#include "dialogs/location_editor.h"

#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <random>

#include "timezones/data_file.h"
#include "location_records.h"
#include "temp_folder.h"

namespace zs::dialogs {
namespace {

namespace fs = std::filesystem;

using test::Place;

// Only name and bias are set. Bias is in minutes with the opposite sign to the offset shown, so
// -570 labels as UTC +9:30 and 480 as UTC -8:00.
TimeZoneRecord Zone(std::string_view name, std::int32_t bias) {
    TimeZoneRecord zone;
    SetText(zone.Name, name);
    zone.Bias = bias;
    return zone;
}

// The moment the picture shows; the zones below keep no daylight time, so any moment does.
constexpr UtcSeconds kMoment = 1798761600;  // 2027-01-01

// Indices 0, 1 and 2 are what ProposedZone returns and ZoneLabel takes; a record whose zone index
// is 3 or more names no zone here.
std::vector<TimeZoneRecord> Zones() {
    return {Zone("Cen. Australia Standard Time", -570), Zone("W. Europe Standard Time", -60),
            Zone("Pacific Standard Time", 480)};
}

// Fields that pass every check, to be spoiled one at a time.
LocationFields Typed(std::u16string city = u"Paris", std::u16string country = u"France") {
    // The order is city, country, longitude, latitude, zone, so 2.35 is the longitude; zone 1 is
    // the western European entry of Zones().
    return {std::move(city), std::move(country), u"2.35", u"48.86", 1};
}

std::vector<std::string> Names(const LocationEditor& editor) {
    std::vector<std::string> names;
    for (const LocationRecord& record : editor.Working()) {
        names.emplace_back(TextOf(record.Name));
    }
    return names;
}

// Turns items back into record-index and tick pairs, as the dialog would hand its list to
// TakeOverChecks or SetShown.
std::vector<ItemCheck> Checks(const std::vector<LocationListItem>& items) {
    std::vector<ItemCheck> checks;
    for (const LocationListItem& item : items) {
        checks.push_back({item.record, item.ticked});
    }
    return checks;
}

TEST(LocationEditorFilter, GathersCountriesIgnoringCaseAndListsThemExactly) {
    const LocationEditor editor(
        {Place("Niamey", "Niger"), Place("Lagos", "Nigeria"), Place("Paris", "France"), Place("Lyon", "france"),
         Place("Nice", "FRANCE"), Place("Abuja", "Nigeria")},
        Zones(), kMoment);
    // Countries gather without regard to case, in order of first appearance and keeping the first
    // spelling met, so "France" stands for france and FRANCE too.
    EXPECT_EQ(editor.CountryFilterEntries(), (std::vector<std::string>{"<All>", "Niger", "Nigeria", "France"}));

    struct Case {
        std::string_view filter;
        std::vector<std::string> texts;
    };
    // Filters other than "<All>" compare exactly, so "france" lists only Lyon. Under a country
    // each item is the bare city; under "<All>" it is a leading blank, then city and country.
    const Case cases[] = {
        {"France", {"Paris"}},
        {"france", {"Lyon"}},
        {"Nigeria", {"Lagos", "Abuja"}},
        {"Niger", {"Niamey"}},
        {"<all>", {}},  // "<All>" is recognised exactly
        {"", {}},
        {"<All>",
         {" Niamey, Niger", " Lagos, Nigeria", " Paris, France", " Lyon, france", " Nice, FRANCE", " Abuja, Nigeria"}},
    };
    for (const Case& c : cases) {
        std::vector<std::string> texts;
        for (const LocationListItem& item : editor.ListItems(c.filter)) {
            texts.push_back(item.text);
        }
        EXPECT_EQ(texts, c.texts) << c.filter;
    }
    // An item's record is its index in the working list; Lyon is fourth, so 3.
    EXPECT_EQ(editor.ListItems("france").front().record, 3);
    EXPECT_EQ(editor.ListItems("<All>").back().record, 5);
}

TEST(LocationEditorFilter, ItemsCarryTheRecordsFlag) {
    // The third Place argument sets the flag each item reports as ticked.
    const LocationEditor editor({Place("Paris", "France", true), Place("Lyon", "France", false)}, Zones(), kMoment);
    const std::vector<LocationListItem> items = editor.ListItems("France");
    ASSERT_EQ(items.size(), 2U);
    EXPECT_TRUE(items[0].ticked);
    EXPECT_FALSE(items[1].ticked);
}

TEST(LocationEditorFilter, LongestNamesShowWhole) {
    const std::string longest(31, 'x');
    const LocationEditor editor({Place(longest, longest)}, Zones(), kMoment);
    // Names of 31 characters in each field come out whole, with no cut in the item text.
    EXPECT_EQ(editor.ListItems("<All>").front().text, " " + longest + ", " + longest);
}

TEST(LocationEditorChecks, ATickSurvivesSwitchingTheFilterAwayAndBack) {
    LocationEditor editor({Place("Paris", "France", false), Place("Berlin", "Germany", false)}, Zones(), kMoment);
    std::vector<ItemCheck> shown = Checks(editor.ListItems("France"));
    shown[0].ticked = true;          // the user ticks Paris
    editor.TakeOverChecks(shown);    // the filter changes to Germany
    editor.TakeOverChecks(Checks(editor.ListItems("Germany")));  // and back to France
    // A tick lives only in the item until TakeOverChecks writes it into the record, so it must be
    // taken over before the filter changes; rebuilding the France list then reads it back from the
    // record.
    EXPECT_TRUE(editor.ListItems("France")[0].ticked);
    EXPECT_FALSE(editor.ListItems("Germany")[0].ticked);
}

TEST(LocationEditorChecks, ItemsThatStandForNoRecordChangeNothing) {
    LocationEditor editor({Place("Paris", "France", false)}, Zones(), kMoment);
    // -1 is before the list, 1 is just past its one record, and 1 << 40 is far beyond; each is
    // skipped rather than used as an index.
    const ItemCheck strays[] = {{-1, true}, {1, true}, {1LL << 40, true}};
    editor.TakeOverChecks(strays);
    EXPECT_EQ(editor.Working()[0].Flags, 0U);
}

TEST(LocationEditorChecks, TakeOverKeepsTheOtherFlagBits) {
    LocationRecord odd = Place("Paris", "France", true);
    odd.Flags |= 0x10;
    LocationEditor editor({odd}, Zones(), kMoment);
    const ItemCheck cleared[] = {{0, false}};
    editor.TakeOverChecks(cleared);
    // Only the shown bit follows the tick, so clearing it from 0x10 | kLocationShown leaves 0x10.
    EXPECT_EQ(editor.Working()[0].Flags, 0x10U);
}

TEST(LocationEditorChecks, DisplayAndHideMarkTheSelectedItems) {
    LocationEditor editor({Place("A", "X", false), Place("B", "X", false), Place("C", "X", true)}, Zones(), kMoment);
    std::vector<ItemCheck> items = Checks(editor.ListItems("X"));
    const std::size_t firstTwo[] = {0, 1};
    // Positions index the items vector, and an empty string means success.
    EXPECT_EQ(editor.SetShown(items, firstTwo, true), "");
    EXPECT_EQ(editor.Working()[0].Flags, kLocationShown);
    EXPECT_EQ(editor.Working()[1].Flags, kLocationShown);

    const std::size_t last[] = {2};
    EXPECT_EQ(editor.SetShown(items, last, false), "");
    // SetShown updates the passed items' ticks as well as the records, so the two stay in step.
    EXPECT_FALSE(items[2].ticked);
    EXPECT_EQ(editor.Working()[2].Flags, 0U);

    // With nothing selected the call reports kNoneSelectedText and leaves both items and records
    // as they were.
    EXPECT_EQ(editor.SetShown(items, {}, true), kNoneSelectedText);
    EXPECT_FALSE(items[2].ticked);
}

TEST(LocationEditorFields, ReadAndCheckedInOrder) {
    struct Case {
        const char* what;
        LocationFields fields;
        std::string_view error;
    };
    // Starts from fields that pass every check and spoils only what change touches, so each case
    // fails for a single reason.
    auto with = [](auto change) {
        LocationFields fields = Typed();
        change(fields);
        return fields;
    };
    // Checks run city, country, longitude, latitude, zone, and the first failure decides, so both
    // coordinates at 999 report the longitude. Coordinates must lie in -180..180 and -90..90, ends
    // included; NaN and infinities are refused.
    const Case cases[] = {
        {"all good", Typed(), ""},
        {"no city", with([](auto& f) { f.city = u""; }), kNoCityText},
        {"blank city", with([](auto& f) { f.city = u" \t "; }), kNoCityText},
        {"city before country", with([](auto& f) { f.city = f.country = u""; }), kNoCityText},
        {"no country", with([](auto& f) { f.country = u"  "; }), kNoCountryText},
        {"no longitude", with([](auto& f) { f.longitude = u""; }), kBadLongitudeText},
        {"longitude 181", with([](auto& f) { f.longitude = u"181"; }), kBadLongitudeText},
        {"longitude -180.5", with([](auto& f) { f.longitude = u"-180.5"; }), kBadLongitudeText},
        {"longitude nan", with([](auto& f) { f.longitude = u"nan"; }), kBadLongitudeText},
        {"longitude inf", with([](auto& f) { f.longitude = u"-inf"; }), kBadLongitudeText},
        {"longitude before latitude", with([](auto& f) { f.longitude = f.latitude = u"999"; }), kBadLongitudeText},
        {"latitude 181", with([](auto& f) { f.latitude = u"181"; }), kBadLatitudeText},
        // Beyond a pole would put the city on the far side of the Earth.
        {"latitude 120", with([](auto& f) { f.latitude = u"120"; }), kBadLatitudeText},
        {"latitude -90.01", with([](auto& f) { f.latitude = u"-90.01"; }), kBadLatitudeText},
        {"latitude 90", with([](auto& f) { f.latitude = u"90"; }), ""},
        {"latitude -90", with([](auto& f) { f.latitude = u"-90"; }), ""},
        {"longitude 180", with([](auto& f) { f.longitude = u"180"; }), ""},
        {"latitude blank", with([](auto& f) { f.latitude = u"   "; }), kBadLatitudeText},
        // Only 19 characters are read: blanks that fill them leave nothing.
        {"longitude past 19", with([](auto& f) { f.longitude = std::u16string(19, u' ') + u"5"; }), kBadLongitudeText},
        {"no zone", with([](auto& f) { f.zone.reset(); }), kNoZoneText},
        {"another zone", with([](auto& f) { f.zone = 2; }), ""},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(LocationEditor::ReadFields(c.fields).error, c.error) << c.what;
        // A record comes back exactly when there is no error text.
        EXPECT_EQ(LocationEditor::ReadFields(c.fields).record.has_value(), c.error.empty()) << c.what;
    }
}

TEST(LocationEditorFields, CoordinatesAreTheNumberAtTheStart) {
    struct Case {
        std::u16string typed;
        double value;
    };
    // Only the leading number counts: 12abc reads 12, 12,5 reads 12 and 1e2 reads 100. Text with
    // no number, such as abc, - or +-5, reads 0 and is accepted, unlike a blank latitude, which is
    // refused.
    const Case cases[] = {
        {u"12abc", 12.0},     {u" -33.5 ", -33.5}, {u"+151.2", 151.2}, {u"95", 95.0},
        {u"180", 180.0},      {u"-180", -180.0},   {u".5", 0.5},       {u"1e2", 100.0},
        {u"abc", 0.0},        {u"-", 0.0},         {u"+-5", 0.0},      {u"12,5", 12.0},
    };
    for (const Case& c : cases) {
        LocationFields fields = Typed();
        // The same text as a latitude where it is one (within a pole).
        const bool latitudeToo = std::abs(c.value) <= 90.0;
        // 95 is a valid longitude but no latitude, so the latitude is then fixed at 0.
        fields.latitude = latitudeToo ? c.typed : u"0";
        fields.longitude = c.typed;
        const FieldReading reading = LocationEditor::ReadFields(fields);
        // The narrowing copy serves only as a failure message, and every input in this table is
        // ASCII.
        ASSERT_TRUE(reading.record.has_value()) << std::string(c.typed.begin(), c.typed.end());
        EXPECT_DOUBLE_EQ(reading.record->Latitude, latitudeToo ? c.value : 0.0);
        EXPECT_DOUBLE_EQ(reading.record->Longitude, c.value);
    }
}

TEST(LocationEditorFields, NamesAreConvertedCutAndTrimmed) {
    struct Case {
        std::u16string typed;
        std::string stored;
    };
    // Names are trimmed, converted to single bytes, cut to 31 characters and trimmed again.
    // Letters with no single-byte form fall back to their plain letter where there is one, else to
    // '?'. 30 x, two blanks and y are cut to 30 x and a blank, then trimmed to 30 x. The surrogate
    // pair becomes one '?', leaving room for 30 z but not the '!'.
    const Case cases[] = {
        {u"  Paris  ", "Paris"},
        {u"\u0141\u00F3d\u017A", "L\xF3" "dz"},  // outside Windows-1252: the plain letters
        {u"S\u00E3o Paulo", "S\xE3o Paulo"},
        {u"\u6771\u4EAC", "??"},
        {u"Llanfairpwllgwyngyllgogerychwyrndrobwll", "Llanfairpwllgwyngyllgogerychwyr"},
        {std::u16string(40, u'n'), std::string(31, 'n')},
        {std::u16string(30, u'x') + u"  y", std::string(30, 'x')},  // cut, then the blank trimmed
        {u"\U0001F30D" + std::u16string(30, u'z') + u"!", "?" + std::string(30, 'z')},  // a pair is one
    };
    for (const Case& c : cases) {
        const FieldReading reading = LocationEditor::ReadFields(Typed(c.typed, c.typed));
        ASSERT_TRUE(reading.record.has_value());
        // The same text is typed as city and country, so both must be stored alike.
        EXPECT_EQ(TextOf(reading.record->Name), c.stored);
        EXPECT_EQ(TextOf(reading.record->Country), c.stored);
    }
}

TEST(LocationEditorFields, TheRecordIsShownInItsChosenZone) {
    const FieldReading reading = LocationEditor::ReadFields(Typed());
    ASSERT_TRUE(reading.record.has_value());
    // A record read from fields has exactly the shown flag and no other bits, and it keeps the
    // chosen zone index.
    EXPECT_EQ(reading.record->Flags, kLocationShown);
    EXPECT_EQ(reading.record->TimeZoneIndex, 1);
    EXPECT_DOUBLE_EQ(reading.record->Longitude, 2.35);
    EXPECT_DOUBLE_EQ(reading.record->Latitude, 48.86);
}

TEST(LocationEditorFields, ShownForExactlyOneSelectedRecord) {
    LocationRecord adelaide = Place("Adelaide", "Australia", true, 0);
    adelaide.Latitude = -34.93;
    adelaide.Longitude = 138.58;
    const LocationEditor editor({adelaide, Place("Nowhere", "Void", true, 7)}, Zones(), kMoment);

    const std::int64_t one[] = {0};
    // FieldsFor takes record indices; coordinates are written with three decimals, and the label
    // comes from the record's zone.
    const ShownFields shown = editor.FieldsFor(one);
    EXPECT_EQ(shown.city, "Adelaide");
    EXPECT_EQ(shown.country, "Australia");
    EXPECT_EQ(shown.latitude, "-34.930");
    EXPECT_EQ(shown.longitude, "138.580");
    EXPECT_EQ(shown.zone, 0);
    EXPECT_EQ(shown.zoneLabel, "Time Zone (UTC +9:30)");

    // A zone index that names no zone: the record shows, the zone list and label stay plain.
    const std::int64_t stray[] = {1};
    // Nowhere's zone index 7 is past the three zones, so the zone stays unset and the label
    // carries no offset, while the record's other fields still show.
    EXPECT_FALSE(editor.FieldsFor(stray).zone.has_value());
    EXPECT_EQ(editor.FieldsFor(stray).zoneLabel, "Time Zone");

    const std::int64_t two[] = {0, 1};
    const std::int64_t noRecord[] = {-1};
    // Two records, an index before the list and an empty selection each clear every field.
    for (const std::span<const std::int64_t> selection :
         {std::span<const std::int64_t>(two), std::span<const std::int64_t>(noRecord), std::span<const std::int64_t>()}) {
        const ShownFields cleared = editor.FieldsFor(selection);
        EXPECT_EQ(cleared.city, "");
        EXPECT_EQ(cleared.longitude, "");
        EXPECT_FALSE(cleared.zone.has_value());
        EXPECT_EQ(cleared.zoneLabel, "Time Zone");
    }
}

TEST(LocationEditorFields, ButtonsFollowTheFieldsAndTheSelection) {
    const LocationFields empty{u"", u"", u"", u"", std::nullopt};
    auto with = [&empty](auto change) {
        LocationFields fields = empty;
        change(fields);
        return fields;
    };
    // In these cases the first button follows a non-blank city, and the second is on only with one
    // item selected and good fields. The third is on with anything typed or a zone chosen; two
    // selected items with nothing typed turn all three off.
    const struct {
        const char* what;
        LocationFields fields;
        std::size_t selected;
        EditButtons buttons;
    } cases[] = {
        {"nothing", empty, 0, {false, false, false}},
        // After Clear, typing a city is enough to add it.
        {"a city typed", with([](auto& f) { f.city = u"Tartu"; }), 0, {true, false, true}},
        {"only blanks", with([](auto& f) { f.city = u"   "; }), 0, {false, false, false}},
        {"a country typed", with([](auto& f) { f.country = u"Estonia"; }), 0, {false, false, true}},
        {"a zone chosen", with([](auto& f) { f.zone = 1; }), 0, {false, false, true}},
        {"one item shown", Typed(), 1, {true, true, true}},
        {"two items", empty, 2, {false, false, false}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(LocationEditor::ButtonsFor(c.fields, c.selected), c.buttons) << c.what;
    }
}

TEST(LocationEditorZones, ProposesTheZoneAtTypedCoordinates) {
    const LocationEditor editor({}, Zones(), kMoment);
    const struct {
        const char* what;
        std::u16string longitude;
        std::u16string latitude;
        std::optional<std::int32_t> zone;
    } cases[] = {
        {"Adelaide", u"138.6", u"-34.93", 0},
        {"Berlin", u"13.40", u"52.52", 1},
        {"Portland, Oregon", u"-122.68", u"45.52", 2},
        {"a zone the list lacks (Tokyo)", u"139.69", u"35.69", std::nullopt},
        {"latitude missing", u"2.35", u"", std::nullopt},
        {"latitude beyond the pole", u"2.35", u"95", std::nullopt},
    };
    for (const auto& c : cases) {
        // City and country stay empty, since the proposal needs only the coordinates, which must
        // read and lie in range.
        const LocationFields fields{u"", u"", c.longitude, c.latitude, std::nullopt};
        // A zone found at the coordinates but absent from the editor's list, such as Tokyo's,
        // gives no proposal.
        EXPECT_EQ(editor.ProposedZone(fields), c.zone) << c.what;
    }
}

TEST(LocationEditorZones, EntriesAndLabels) {
    const LocationEditor editor({}, Zones(), kMoment);
    const std::vector<ZoneEntry> entries = editor.ZoneEntries();
    ASSERT_EQ(entries.size(), 3U);
    EXPECT_EQ(entries[2].name, "Pacific Standard Time");
    EXPECT_EQ(entries[2].index, 2);
    // The label turns bias into a sign, hours and two-digit minutes, so -60 gives +1:00; an index
    // past the list, or none at all, gives the plain label.
    EXPECT_EQ(editor.ZoneLabel(1), "Time Zone (UTC +1:00)");
    EXPECT_EQ(editor.ZoneLabel(2), "Time Zone (UTC -8:00)");
    EXPECT_EQ(editor.ZoneLabel(3), "Time Zone");
    EXPECT_EQ(editor.ZoneLabel(std::nullopt), "Time Zone");
}

// Lord Howe keeps +10:30 in winter and +11:00 in summer (half an hour of daylight time): the
// label tells the one in force at the moment shown, not the standard offset.
TEST(LocationEditorZones, LabelTellsTheOffsetInForceAtTheMoment) {
    TimeZoneRecord lordHowe;
    SetText(lordHowe.Name, "Lord Howe Standard Time");
    lordHowe.Bias = -630;
    // Daylight time adds DaylightBias to Bias: -630 - 30 = -660 minutes, labelled +11:00.
    lordHowe.DaylightBias = -30;
    lordHowe.StandardDate = {0, 4, 0, 1, 2, 0, 0, 0};
    lordHowe.DaylightDate = {0, 10, 0, 1, 2, 0, 0, 0};
    const struct {
        const char* iso;
        const char* label;
    } cases[] = {
        {"2026-12-15T00:00:00Z", "Time Zone (UTC +11:00)"},
        {"2027-06-15T00:00:00Z", "Time Zone (UTC +10:30)"},
    };
    for (const auto& c : cases) {
        // The moment is fixed when the editor is built, so each case needs its own editor;
        // mid-December falls in daylight time and mid-June in standard time.
        const LocationEditor editor({}, {lordHowe}, ParseIsoUtc(c.iso).value());
        EXPECT_EQ(editor.ZoneLabel(0), c.label) << c.iso;
    }
}

TEST(LocationEditorAdd, RefusesTheSamePlaceInAnyCase) {
    LocationEditor editor({Place("paris", "FRANCE")}, Zones(), kMoment);
    const EditOutcome outcome = editor.Add(Typed(u"Paris", u"France"), "<All>");
    // The match is on the stored name and country, ignoring case, and a refusal adds nothing.
    EXPECT_EQ(outcome.error, kDuplicateText);
    EXPECT_EQ(editor.Working().size(), 1U);

    // The stored form counts: "Łódź" is stored as "Lodz", so "LODZ" is the same place.
    EXPECT_EQ(editor.Add(Typed(u"\u0141\u00F3d\u017A", u"Poland"), "<All>").error, "");
    // This refusal shows that case is ignored for the accented O as well as for plain letters.
    EXPECT_EQ(editor.Add(Typed(u"L\u00D3DZ", u"poland"), "<All>").error, kDuplicateText);
}

TEST(LocationEditorAdd, AppendsAndSaysWhetherTheFilterIsRebuilt) {
    struct Case {
        std::string filter;
        std::u16string country;
        bool rebuild;
    };
    // No rebuild is needed when the filter is "<All>" in any case, unlike ListItems, or when it
    // names the new country ignoring case. An empty filter, or a country that is only a prefix of
    // the filter, needs one.
    const Case cases[] = {
        {"<All>", u"Atlantis", false},
        {"<all>", u"Atlantis", false},
        {"Germany", u"France", true},
        {"france", u"France", false},  // the same country in another case
        {"France", u"Fran", true},
        {"", u"France", true},
        // The filter is compared as far as a country goes: 31 characters.
        {std::string(31, 'q') + "tail", std::u16string(31, u'Q'), false},
    };
    for (const Case& c : cases) {
        LocationEditor editor({Place("Berlin", "Germany")}, Zones(), kMoment);
        const EditOutcome outcome = editor.Add(Typed(u"Paris", c.country), c.filter);
        EXPECT_EQ(outcome.error, "");
        EXPECT_EQ(outcome.rebuildFilter, c.rebuild) << c.filter;
        // The new record is appended, so its index is the old size, 1, and it is flagged shown.
        EXPECT_EQ(outcome.record, 1);
        ASSERT_EQ(editor.Working().size(), 2U);
        EXPECT_EQ(TextOf(editor.Working()[1].Name), "Paris");
        EXPECT_EQ(editor.Working()[1].Flags, kLocationShown);
    }
}

TEST(LocationEditorAdd, ARefusedFieldAddsNothing) {
    LocationEditor editor({Place("Berlin", "Germany")}, Zones(), kMoment);
    LocationFields fields = Typed();
    fields.latitude = u"181";
    // A bad latitude reports its text and leaves the list alone; 45 passes and appends.
    EXPECT_EQ(editor.Add(fields, "<All>").error, kBadLatitudeText);
    fields.latitude = u"-95";
    EXPECT_EQ(editor.Add(fields, "<All>").error, kBadLatitudeText);
    EXPECT_EQ(editor.Working().size(), 1U);
    fields.latitude = u"45";
    EXPECT_EQ(editor.Add(fields, "<All>").error, "");
    EXPECT_EQ(editor.Working().size(), 2U);
}

TEST(LocationEditorModify, OverwritesTheOneSelectedRecord) {
    LocationEditor editor({Place("Berlin", "Germany", false), Place("Paris", "France", false)}, Zones(), kMoment);
    const std::int64_t second[] = {1};
    // Modify replaces record 1 in place, and since the filter is still France while the record is
    // now German, the filter must be rebuilt.
    const EditOutcome outcome = editor.Modify(Typed(u"Berlin", u"Germany"), second, "France");
    EXPECT_EQ(outcome.error, "");  // no duplicate check
    EXPECT_TRUE(outcome.rebuildFilter);
    EXPECT_EQ(outcome.record, 1);
    EXPECT_EQ(Names(editor), (std::vector<std::string>{"Berlin", "Berlin"}));
    EXPECT_EQ(editor.Working()[1].Flags, kLocationShown);
    // The overwrite takes flags and zone from the typed fields rather than keeping the old
    // record's.
    EXPECT_EQ(editor.Working()[1].TimeZoneIndex, 1);
}

TEST(LocationEditorModify, NeedsGoodFieldsFirstThenOneSelection) {
    LocationEditor editor({Place("Berlin", "Germany"), Place("Paris", "France")}, Zones(), kMoment);
    const std::vector<LocationRecord> before = editor.Working();
    const std::int64_t both[] = {0, 1};
    const std::int64_t none[] = {-1};
    // Two records, none at all, or an index before the list each fail to be one selection.
    EXPECT_EQ(editor.Modify(Typed(), both, "<All>").error, kNotOneSelectedText);
    EXPECT_EQ(editor.Modify(Typed(), {}, "<All>").error, kNotOneSelectedText);
    EXPECT_EQ(editor.Modify(Typed(), none, "<All>").error, kNotOneSelectedText);
    // Field checks come first, so a missing city is reported even with two records selected.
    EXPECT_EQ(editor.Modify(Typed(u""), both, "<All>").error, kNoCityText);
    EXPECT_EQ(editor.Working(), before);
}

TEST(LocationEditorDelete, RemovesExactlyTheSelectedRecordsAndRenumbersTheRest) {
    LocationEditor editor({Place("A", "X", true), Place("B", "X", false), Place("C", "X", true),
                           Place("D", "X", false), Place("E", "X", true)},
                          Zones(), kMoment);
    std::vector<LocationListItem> items = editor.ListItems("<All>");
    items[3].ticked = true;  // D ticked, not yet taken over
    const std::int64_t selected[] = {1, 2};
    // Delete takes record indices and returns, for each old index, its new index or -1 when
    // removed; deleting B and C from A..E gives {0, -1, -1, 1, 2}.
    const std::vector<std::int64_t> newIndex = editor.Delete(selected);
    EXPECT_EQ(newIndex, (std::vector<std::int64_t>{0, -1, -1, 1, 2}));
    EXPECT_EQ(Names(editor), (std::vector<std::string>{"A", "D", "E"}));

    // The items that stay are re-labelled and still stand for, and tick, their own records.
    std::vector<ItemCheck> remaining;
    for (const LocationListItem& item : items) {
        // Items made before Delete still carry old indices, so each goes through the map and the
        // removed ones are dropped.
        const std::int64_t now = newIndex[static_cast<std::size_t>(item.record)];
        if (now >= 0) {
            EXPECT_EQ(" " + std::string(TextOf(editor.Working()[static_cast<std::size_t>(now)].Name)) + ", X",
                      item.text);
            remaining.push_back({now, item.ticked});
        }
    }
    // Taking over the remapped ticks writes D's pending tick, so A, D and E all end up shown.
    editor.TakeOverChecks(remaining);
    EXPECT_EQ(editor.Working()[0].Flags, kLocationShown);
    EXPECT_EQ(editor.Working()[1].Flags, kLocationShown);  // D
    EXPECT_EQ(editor.Working()[2].Flags, kLocationShown);
}

TEST(LocationEditorDelete, NothingSelectedDeletesNothing) {
    LocationEditor editor({Place("A", "X")}, Zones(), kMoment);
    // With no selection the returned map is empty rather than an identity map.
    EXPECT_TRUE(editor.Delete({}).empty());
    const std::int64_t stray[] = {5, -1};
    // Indices 5 and -1 name no record and are skipped, so the map keeps the one record at index 0.
    EXPECT_EQ(editor.Delete(stray), (std::vector<std::int64_t>{0}));
    EXPECT_EQ(editor.Working().size(), 1U);
}

class LocationEditorRevert : public ::testing::Test {
protected:
    // Serialises the records with WriteLocations and writes the bytes as the installed file in the
    // test folder. ASSERT_TRUE may return early here because the function returns void.
    void WriteInstalled(std::vector<LocationRecord> records) const {
        CLocations list;
        list.DataFileId = "installed";
        list.Locations = std::move(records);
        std::vector<std::uint8_t> bytes;
        ASSERT_TRUE(WriteLocations(list, bytes));
        std::ofstream file(dir / kInstalledLocationFileName, std::ios::binary);
        file.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    }

    test::TempFolder folder{"zs_dialogs_"};
    // Members initialise in declaration order, so folder exists before dir binds to its path;
    // swapping them would bind dir to a folder not yet made.
    const fs::path& dir = folder.Path();
};

TEST_F(LocationEditorRevert, ReplacesTheWorkingListWithTheInstalledOne) {
    WriteInstalled({Place("Sydney", "Australia"), Place("Oslo", "Norway", false)});
    LocationEditor editor({Place("Mine", "Home")}, Zones(), kMoment);
    // Revert replaces the whole working list, and the country filter entries are rebuilt from it.
    EXPECT_EQ(editor.Revert(dir), RevertResult::Reverted);
    EXPECT_EQ(Names(editor), (std::vector<std::string>{"Sydney", "Oslo"}));
    EXPECT_EQ(editor.CountryFilterEntries(), (std::vector<std::string>{"<All>", "Australia", "Norway"}));
}

TEST_F(LocationEditorRevert, AFailureChangesNothing) {
    LocationEditor editor({Place("Mine", "Home")}, Zones(), kMoment);
    const std::vector<LocationRecord> before = editor.Working();
    // Without the installed file in the folder, Revert fails and the working list stays as it was.
    EXPECT_EQ(RevertMessage(editor.Revert(dir)), "Failed to find Location file");
    EXPECT_EQ(editor.Working(), before);

    WriteInstalled({});
    // A file that holds no locations counts as a failed load, which also leaves the list
    // untouched.
    EXPECT_EQ(RevertMessage(editor.Revert(dir)), "Failed to load location data!");
    EXPECT_EQ(editor.Working(), before);
}

}  // namespace
}  // namespace zs::dialogs
