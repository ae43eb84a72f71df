// Any bytes as a settings file: loading, rewriting and reloading must neither crash nor change what
// the record reads back.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "settings/settings_record.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    zs::IniFile ini = zs::IniFile::Parse(bytes);
    zs::SettingsRecord record;
    record.LoadSettings(ini);
    record.SaveSettings(ini);
    zs::SettingsRecord again;
    again.LoadSettings(zs::IniFile::Parse(ini.Serialize()));
    if (again.Magnification != record.Magnification || again.XOffset != record.XOffset ||
        again.WaterColour != record.WaterColour) {
        __builtin_trap();
    }
    return 0;
}
