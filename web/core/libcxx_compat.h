#pragma once

// What C++20 has that the libc++ of Debian's Emscripten does not have yet,
// given to every source of the core (the class list's CSV layer uses it).
// Gone as soon as the library has its own.

#include <memory>
#include <type_traits>

#if !defined(__cpp_lib_smart_ptr_for_overwrite)
namespace std {

template<class T, enable_if_t<is_unbounded_array_v<T>, int> = 0>
unique_ptr<T> make_unique_for_overwrite(size_t size)
{
    return unique_ptr<T>(new remove_extent_t<T>[size]);
}

} // namespace std
#endif
