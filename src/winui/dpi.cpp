/*
 * Finds the DPI of a window's monitor and system sizes and fonts at a given DPI. Each newer API is
 * looked up once, on first use, in a function-local static. When an API is missing, or returns a
 * value outside the plausible range, the next fallback is tried. The last fallback is the system
 * DPI, read from the screen device context.
 */
#include "winui/dpi.h"

#include <algorithm>

#include "winui/system_library.h"

namespace zs::winui {
namespace {

using GetDpiForWindowFunction = UINT(WINAPI*)(HWND);
using GetDpiForMonitorFunction = HRESULT(WINAPI*)(HMONITOR, int, UINT*, UINT*);
using GetSystemMetricsForDpiFunction = int(WINAPI*)(int, UINT);
using SystemParametersInfoForDpiFunction = BOOL(WINAPI*)(UINT, UINT, void*, UINT, UINT);

constexpr int kEffectiveDpi = 0;  // MDT_EFFECTIVE_DPI

// Values outside 48..960 count as no answer (0), so WindowDpi moves on to its next source.
int Plausible(UINT dpi) {
    return dpi >= 48 && dpi <= 960 ? static_cast<int>(dpi) : 0;
}

}  // namespace

int PictureScaleForDpi(int dpi) {
    // Rounds to the nearest whole scale: 120 gives 168/96 = 1 and 192 gives 240/96 = 2. The max
    // keeps a scale of at least 1 for a DPI below 48.
    return std::max(1, (dpi + kStandardDpi / 2) / kStandardDpi);
}

int SystemDpi() {
    const HDC screen = ::GetDC(nullptr);
    const int dpi = screen != nullptr ? ::GetDeviceCaps(screen, LOGPIXELSY) : 0;
    if (screen != nullptr) {
        ::ReleaseDC(nullptr, screen);
    }
    // A zero or missing value from the device context falls back to kStandardDpi.
    return dpi > 0 ? dpi : kStandardDpi;
}

int WindowDpi(HWND window) {
    if (window != nullptr) {
        // The static is initialised once, thread-safely, so user32 is searched only on the first
        // call.
        static const auto getDpiForWindow = SystemFunction<GetDpiForWindowFunction>(L"user32.dll", "GetDpiForWindow");
        if (getDpiForWindow != nullptr) {
            if (const int dpi = Plausible(getDpiForWindow(window))) {
                return dpi;
            }
        }
        // shcore is loaded only where user32 cannot answer (Windows 8.1).
        static const auto getDpiForMonitor =
            SystemFunction<GetDpiForMonitorFunction>(L"shcore.dll", "GetDpiForMonitor");
        if (getDpiForMonitor != nullptr) {
            UINT x = 0;
            UINT y = 0;
            const HMONITOR monitor = ::MonitorFromWindow(window, MONITOR_DEFAULTTONEAREST);
            // Only the vertical DPI y is used; the monitor is the nearest one, so a window off
            // every screen still gets an answer.
            if (monitor != nullptr && SUCCEEDED(getDpiForMonitor(monitor, kEffectiveDpi, &x, &y))) {
                if (const int dpi = Plausible(y)) {
                    return dpi;
                }
            }
        }
    }
    return SystemDpi();
}

int SystemMetricForDpi(int index, int dpi) {
    static const auto forDpi = SystemFunction<GetSystemMetricsForDpiFunction>(L"user32.dll", "GetSystemMetricsForDpi");
    if (forDpi != nullptr) {
        return forDpi(index, static_cast<UINT>(dpi));
    }
    // Without the per-DPI API, the system's value, which applies at the system DPI, is scaled to
    // dpi.
    return ScaleToDpi(::GetSystemMetrics(index), dpi, SystemDpi());
}

bool NonClientFontForDpi(NonClientFont which, int dpi, LOGFONTW& font) {
    NONCLIENTMETRICSW metrics{};
    metrics.cbSize = sizeof metrics;
    // The lambda reads metrics when it is called, so it is called only after one of the calls has
    // filled metrics.
    const auto chosen = [which, &metrics]() -> const LOGFONTW& {
        return which == NonClientFont::Menu ? metrics.lfMenuFont : metrics.lfMessageFont;
    };
    static const auto forDpi =
        SystemFunction<SystemParametersInfoForDpiFunction>(L"user32.dll", "SystemParametersInfoForDpi");
    if (forDpi != nullptr) {
        if (forDpi(SPI_GETNONCLIENTMETRICS, sizeof metrics, &metrics, 0, static_cast<UINT>(dpi))) {
            font = chosen();
            return true;
        }
    }
    if (!::SystemParametersInfoW(SPI_GETNONCLIENTMETRICS, sizeof metrics, &metrics, 0)) {
        return false;
    }
    font = chosen();
    // Only the height is scaled; the other LOGFONTW fields keep the system's values.
    font.lfHeight = ScaleToDpi(font.lfHeight, dpi, SystemDpi());
    return true;
}

}  // namespace zs::winui
