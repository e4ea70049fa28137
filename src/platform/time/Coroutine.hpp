#pragma once

// The browser build's C++ library (libc++ 13) still keeps coroutines under std::experimental;
// the compiler accepts either, so the game always writes std::coroutine_handle and friends.
#if __has_include(<coroutine>)
#include <coroutine>
#else
#include <experimental/coroutine>
namespace std {
using std::experimental::coroutine_handle;
using std::experimental::noop_coroutine;
using std::experimental::suspend_always;
using std::experimental::suspend_never;
}  // namespace std
#endif
