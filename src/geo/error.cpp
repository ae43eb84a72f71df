/*
 * Formats the fatal exception's message once, at construction, and throws it from RaiseError.
 */
#include "geo/error.h"

#include <cstdio>

namespace zs {

CZonescapeException::CZonescapeException(int number)
    : number_(number) {
    std::snprintf(message_.data(), message_.size(), "Exception: Number (%d)", number);
}

void RaiseError(ErrorNumber number) {
    throw CZonescapeException(number);
}

void RaiseError(int number) {
    throw CZonescapeException(number);
}

}  // namespace zs
