// Reference offsets from the C library's own reading of the installed zone files, so the data
// check does not grade the generator with the generator's code.
// Input lines: "<IANA zone> <UTC seconds>". Output lines: "<offset seconds east> <isdst 0/1>".
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <iostream>
#include <sstream>
#include <string>

int main() {
    std::string line;
    std::string currentZone;
    while (std::getline(std::cin, line)) {
        std::istringstream fields(line);
        std::string zone;
        long long seconds = 0;
        if (!(fields >> zone >> seconds)) {
            std::cerr << "tz_truth: bad input line: " << line << '\n';
            return 2;
        }
        if (zone != currentZone) {
            // With TZDIR (the pinned package's zoneinfo) the file is named in full: the C library
            // would quietly give UTC for a zone it cannot open.
            const char* dir = std::getenv("TZDIR");
            const std::string file = dir != nullptr ? std::string(dir) + "/" + zone : zone;
            if (dir != nullptr && !std::filesystem::is_regular_file(file)) {
                std::cerr << "tz_truth: no zone file " << file << '\n';
                return 2;
            }
            const std::string tz = ":" + file;
            setenv("TZ", tz.c_str(), 1);
            tzset();
            currentZone = zone;
        }
        const std::time_t t = static_cast<std::time_t>(seconds);
        std::tm local{};
        if (localtime_r(&t, &local) == nullptr) {
            std::cerr << "tz_truth: no local time for " << line << '\n';
            return 2;
        }
        std::cout << local.tm_gmtoff << ' ' << (local.tm_isdst > 0 ? 1 : 0) << '\n';
    }
    return 0;
}
