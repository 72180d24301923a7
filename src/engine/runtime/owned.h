#pragma once

#include <memory>

namespace Engine {

namespace Detail {

template <auto Release>
struct Releaser {
    void operator()(auto* handle) const { Release(handle); }
};

} // namespace Detail

/// Owns something of a C library, and ends it with that library's function: `Owned<SDL_Surface, SDL_FreeSurface>`.
template <class T, auto Release>
using Owned = std::unique_ptr<T, Detail::Releaser<Release>>;

} // namespace Engine
