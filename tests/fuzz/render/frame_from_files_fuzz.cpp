// Any bytes as a settings file and a list of locations, used as the program uses them: the settings
// loaded (and saved back and loaded again, which must report nothing), the list read, and a frame
// drawn from both at a small screen size, through the scene the window and the CLI build. A value a user can write must never stop the drawing.
//
// Input: two bytes giving the settings part's length (little-endian), the settings file, then the
// Location.usr bytes.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <span>
#include <string_view>
#include <vector>

#include "geo/error.h"
#include "render/frame.h"
#include "render/frame_layout.h"
#include "scene/scene_builder.h"
#include "settings/settings_record.h"
#include "timezones/data_file.h"
#include "timezones/data_files.h"

namespace {

const zs::CTimeZones& Zones() {
    static const zs::CTimeZones zones = [] {
        zs::CTimeZones loaded;
        zs::LoadTimeZones(ZS_FUZZ_DATA_DIR, loaded);
        return loaded;
    }();
    return zones;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size < 2) {
        return 0;
    }
    const std::size_t iniSize = std::min<std::size_t>(data[0] | (std::size_t{data[1]} << 8), size - 2);
    const std::string_view iniBytes(reinterpret_cast<const char*>(data + 2), iniSize);
    const std::span<const std::uint8_t> listBytes(data + 2 + iniSize, size - 2 - iniSize);

    zs::IniFile ini = zs::IniFile::Parse(iniBytes);
    zs::SettingsRecord settings;
    settings.LoadSettings(ini);
    settings.SaveSettings(ini);
    zs::SettingsRecord again;
    if (!again.LoadSettings(zs::IniFile::Parse(ini.Serialize())).AllUsable()) {
        std::abort();  // the corrected file is what is saved: it must load without a word
    }

    zs::CLocations locations;
    zs::MemorySource source(listBytes);
    zs::ReadLocations(source, locations, 2000);

    const int fontHeight = std::abs(settings.TextFont.lfHeight);
    const zs::LabelFontMetrics font{fontHeight > 0 ? std::max(1, fontHeight / 2) : 6, fontHeight > 0 ? fontHeight : 13};
    const zs::FrameScene scene = zs::BuildScene(settings, locations.Locations, &Zones(), 1797336000);
    const auto layout = zs::ComputeFrameLayout(scene.options, 160, 120, font);
    if (!layout) {
        std::abort();  // every setting in range gives a frame that fits a bitmap
    }
    std::vector<std::uint8_t> pixels(static_cast<std::size_t>(zs::Raster8::StrideFor(layout->width)) *
                                     static_cast<std::size_t>(layout->height));
    const zs::Raster8 raster{layout->width, layout->height, zs::Raster8::StrideFor(layout->width), pixels.data()};
    const zs::FrameRequest request = zs::RequestFor(scene, *layout);
    try {
        zs::DrawFrame(request, raster);
    } catch (const zs::CZonescapeException& error) {
        // Only running out of memory may stop a frame; nothing the files can say.
        const int n = error.Number();
        if (n != 1 && n != 2 && n != 3 && n != 4 && n != 9 && n != 11 && n != 12 && n != 13 && n != 16 && n != 18 &&
            n != 28 && n != 29) {
            std::abort();
        }
    }
    return 0;
}
