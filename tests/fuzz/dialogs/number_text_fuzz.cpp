// Any bytes as the text of a settings page's number field: read back with the page's rule, checked
// against a range, turned into a slider's position, stepped by the up-down arrows, and written again.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "dialogs/number_text.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    namespace d = zs::dialogs;
    if (const auto number = d::ParseEditNumber(text)) {
        (void)d::CheckRange(*number, -90.0, 90.0);
        (void)d::CheckRange(*number, 0.0, 100.0);
        (void)d::FormatFixed(*number, 2);
        (void)d::FormatSignificant(*number);
    }
    const int position = d::SliderPositionFromText(text, 0, 100);
    if (position < 0 || position > 100) {
        std::abort();
    }
    for (const d::UpDownRule& rule : {d::kMagnificationArrows, d::kShadeArrows}) {
        for (const int y : {0, 30}) {
            const std::string stepped = d::StepUpDown(text, y, 40, rule);
            const auto back = d::ParseEditNumber(stepped);
            if (!back || *back < rule.low || *back > rule.high) {
                std::abort();  // the arrows always leave a number within the rule
            }
        }
    }
    return 0;
}
