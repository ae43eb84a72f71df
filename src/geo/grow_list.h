// A growable list of plain records for the scan conversion. Capacity starts at 1 and doubles
// (1, 2, 4, 8 ...); running out of memory raises the list's fatal error numbers instead of
// std::bad_alloc, so it reaches the user as a numbered error like every other geometry failure.
#pragma once

#include <cstddef>
#include <new>
#include <stdexcept>
#include <type_traits>
#include <vector>

#include "geo/error.h"

namespace zs {

template <typename T>
class GrowList {
    static_assert(std::is_trivially_copyable_v<T>, "GrowList holds plain records");

public:
    GrowList() {
        try {
            items_.reserve(1);
        } catch (const std::bad_alloc&) {
            RaiseError(ErrorNumber::kGrowListStorage);
        }
    }

    // Adds one element at the end and returns it.
    T& Append() {
        if (items_.size() == items_.capacity()) {
            try {
                items_.reserve(items_.capacity() * 2);
            } catch (const std::bad_alloc&) {
                RaiseError(ErrorNumber::kGrowListGrow);
            } catch (const std::length_error&) {
                RaiseError(ErrorNumber::kGrowListGrow);
            }
        }
        return items_.emplace_back();
    }

    std::size_t size() const { return items_.size(); }
    std::size_t capacity() const { return items_.capacity(); }
    bool empty() const { return items_.empty(); }
    T& operator[](std::size_t i) { return items_[i]; }
    const T& operator[](std::size_t i) const { return items_[i]; }
    T* begin() { return items_.data(); }
    T* end() { return items_.data() + items_.size(); }
    const T* begin() const { return items_.data(); }
    const T* end() const { return items_.data() + items_.size(); }

private:
    std::vector<T> items_;
};

}  // namespace zs
