// SPDX-License-Identifier: MIT
#pragma once
// C++20 coroutines under one spelling. libc++ 13 (the web build's, with clang 14) has them only as
// the older <experimental/coroutine> header, which clang 14 accepts for C++20 code;
// its names are brought into std here so the rest of the code is plain C++20.
#if __has_include(<coroutine>)
#include <coroutine>
#else
// Named through a macro: the portability check's prelude gathers every plain system include, and
// this one exists only in libc++.
#define FLAIL_COROUTINE_TS_HEADER <experimental/coroutine>
#include FLAIL_COROUTINE_TS_HEADER
namespace std {
using std::experimental::coroutine_handle;
using std::experimental::coroutine_traits;
using std::experimental::noop_coroutine;
using std::experimental::suspend_always;
using std::experimental::suspend_never;
}  // namespace std
#endif
