#pragma once
// List helpers: front insertion, moving to the front, removing the last element, random picks
// and numeric sorts. Stateless; random picks take one integer roll over the count from the
// source passed in (it must offer int Range(int n), uniform over 0 .. n - 1). "Default" is a
// value-initialised T (0 for numbers, empty otherwise).

#include <algorithm>
#include <type_traits>
#include <vector>

namespace hs {

class ListExtension {
 public:
  ListExtension() = delete;

  template <class T>
  static void AddToFront(std::vector<T>& list, T item) {
    list.insert(list.begin(), std::move(item));
  }

  // Only when 0 < index < count; otherwise the list is unchanged.
  template <class T>
  static void MoveItemAtIndexToFront(std::vector<T>& list, int index) {
    if (index <= 0 || static_cast<std::size_t>(index) >= list.size()) return;
    std::rotate(list.begin(), list.begin() + index, list.begin() + index + 1);
  }

  // An empty list stays empty.
  template <class T>
  static void RemoveAtEnd(std::vector<T>& list) {
    if (!list.empty()) list.pop_back();
  }

  template <class T, class Source>
  static T GetRandomItem(const std::vector<T>& list, Source& random) {
    if (list.empty()) return T{};
    return list[Pick(list, random)];
  }

  template <class T, class Source>
  static T GetAndRemoveRandomItem(std::vector<T>& list, Source& random) {
    if (list.empty()) return T{};
    const std::size_t at = Pick(list, random);
    T item = std::move(list[at]);
    list.erase(list.begin() + static_cast<std::ptrdiff_t>(at));
    return item;
  }

  // The position the removed element had; 0 (and nothing removed) for an empty list.
  template <class T, class Source>
  static int GetIndexOfRemovedRandomItem(std::vector<T>& list, Source& random) {
    if (list.empty()) return 0;
    const std::size_t at = Pick(list, random);
    list.erase(list.begin() + static_cast<std::ptrdiff_t>(at));
    return static_cast<int>(at);
  }

  // A random element, with `itemToReplace` put in its place.
  template <class T, class Source>
  static T GetAndReplaceRandomItem(std::vector<T>& list, T itemToReplace, Source& random) {
    if (list.empty()) return T{};
    const std::size_t at = Pick(list, random);
    T item = std::move(list[at]);
    list[at] = std::move(itemToReplace);
    return item;
  }

  // Numeric lists (floats, integers): ascending then reversed, and ascending. A float NaN has
  // no place in the numeric order; NaNs go to the end of either order.
  template <class T>
  static void SortHighestToLowest(std::vector<T>& list) {
    const auto numbers = SortNumbers(list);
    std::reverse(list.begin(), numbers);
  }
  template <class T>
  static void SortLowestToHighest(std::vector<T>& list) {
    SortNumbers(list);
  }

 private:
  // Sorts the numbers ascending with the NaNs after them; returns where the NaNs begin.
  template <class T>
  static typename std::vector<T>::iterator SortNumbers(std::vector<T>& list) {
    static_assert(std::is_arithmetic_v<T>, "sorts are for lists of numbers");
    auto numbers = std::partition(list.begin(), list.end(), [](T v) { return v == v; });
    std::sort(list.begin(), numbers);
    return numbers;
  }

  template <class T, class Source>
  static std::size_t Pick(const std::vector<T>& list, Source& random) {
    const int roll = random.Range(static_cast<int>(list.size()));
    return static_cast<std::size_t>(std::clamp(roll, 0, static_cast<int>(list.size()) - 1));
  }
};

}  // namespace hs
