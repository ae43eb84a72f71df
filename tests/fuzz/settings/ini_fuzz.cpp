// Any bytes as a settings file: reading it, writing the settings into it and reading that back must
// never crash or read out of bounds.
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
    return 0;
}
