#pragma once

// Included first in every file of the browser build: fills in what its older C++ library
// (libc++ 13) lacks, so the game's code stays one code base.
#include <bit>
#include <version>

#if !defined(__cpp_lib_bit_cast)
namespace std {
template <class To, class From>
constexpr To bit_cast(const From& from) noexcept {
    return __builtin_bit_cast(To, from);
}
}  // namespace std
#endif
