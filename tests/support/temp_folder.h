// A folder of its own for one test, under the system's temporary folder, removed with everything
// in it when the test ends.
#pragma once

#include <filesystem>
#include <random>
#include <string>
#include <string_view>
#include <system_error>

namespace zs::test {

class TempFolder {
public:
    explicit TempFolder(std::string_view prefix) {
        std::random_device random;
        path_ = std::filesystem::temp_directory_path() /
                (std::string(prefix) + std::to_string(random()) + std::to_string(random()));
        std::filesystem::create_directories(path_);
    }
    ~TempFolder() {
        std::error_code ignored;
        std::filesystem::remove_all(path_, ignored);
    }
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    const std::filesystem::path& Path() const { return path_; }

private:
    std::filesystem::path path_;
};

}  // namespace zs::test
