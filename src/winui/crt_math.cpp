// The toolchain's own atan2, sin, cos, exp and log use the x87 unit and take four to five times as
// long as the C runtime's (measured under Wine: atan2 61 against 12 ns a call); the map's outlines
// call them for every point of every frame. Defined here, linked straight into each program, these
// names are no longer taken from the toolchain's library: they call the C runtime's functions, which
// every Windows has.
#include <cmath>

namespace {

using Unary = double(__cdecl*)(double);
using Binary = double(__cdecl*)(double, double);

}  // namespace

// The import slots of msvcrt.dll's functions (its import library names them but, for these, lends
// the toolchain's versions to callers).
#if defined(__i386__)
#define ZS_IMPORT_SLOT(name) "__imp__" #name  // 32-bit C names carry a leading underscore
#else
#define ZS_IMPORT_SLOT(name) "__imp_" #name
#endif
extern "C" const Binary zsCrtAtan2 __asm__(ZS_IMPORT_SLOT(atan2));
extern "C" const Unary zsCrtSin __asm__(ZS_IMPORT_SLOT(sin));
extern "C" const Unary zsCrtCos __asm__(ZS_IMPORT_SLOT(cos));
extern "C" const Unary zsCrtExp __asm__(ZS_IMPORT_SLOT(exp));
extern "C" const Unary zsCrtLog __asm__(ZS_IMPORT_SLOT(log));

extern "C" {

double atan2(double y, double x) {
    return zsCrtAtan2(y, x);
}
double sin(double x) {
    return zsCrtSin(x);
}
double cos(double x) {
    return zsCrtCos(x);
}
double exp(double x) {
    return zsCrtExp(x);
}
double log(double x) {
    return zsCrtLog(x);
}

}  // extern "C"
