#pragma once

#include "framework/core/math/seed_random.h"
#include "framework/core/namespaces.h"

#include <algorithm>
#include <iterator>
#include <ranges>
#include <type_traits>
#include <vector>

/// An empty list gives `T{}` and draws no number. Without a `random` the picks draw from the game's stream.
namespace Orvalis::Framework::Core::Extensions::ListExtensions {

/// The last element.
template <class T>
T Peek(const std::vector<T>& list) {
    return list.empty() ? T{} : list.back();
}

template <std::ranges::random_access_range List>
std::ranges::range_value_t<List> RandomFromList(const List& list, IRandom* random = nullptr) {
    if (std::ranges::empty(list))
        return {};
    return list[RandomIndex(static_cast<int>(std::ranges::size(list)), random)];
}

template <std::ranges::random_access_range List>
std::ranges::range_value_t<List> SelectRandom(const List& list, IRandom* random = nullptr) {
    return RandomFromList(list, random);
}

/// Also removes the first element that equals the pick.
template <class T>
T PickRandom(std::vector<T>& list, IRandom* random = nullptr) {
    T pick = RandomFromList(list, random);
    if (const auto first = std::find(list.begin(), list.end(), pick); first != list.end())
        list.erase(first);
    return pick;
}

template <class T>
std::vector<T>& AddUnique(std::vector<T>& list, const std::type_identity_t<T>& value) {
    if (std::find(list.begin(), list.end(), value) == list.end())
        list.push_back(value);
    return list;
}

} // namespace Orvalis::Framework::Core::Extensions::ListExtensions

namespace ArrayExtension {

/// -1 if the item is absent.
template <std::ranges::range Array, class T>
int IndexOf(const Array& array, const T& item) {
    const auto found = std::find(std::begin(array), std::end(array), item);
    return found == std::end(array) ? -1 : static_cast<int>(std::distance(std::begin(array), found));
}

template <std::ranges::range Array, class T>
bool Contains(const Array& array, const T& item) {
    return IndexOf(array, item) >= 0;
}

} // namespace ArrayExtension
