#pragma once

#include <algorithm>
#include <vector>

namespace ember {

/// A list that keeps its buffer, and the items in it, when it is cleared: for refilling again and again.
template <class T>
class BetterList {
public:
    std::vector<T> buffer;
    int size = 0;

    T& operator[](int index) { return buffer.at(index); }
    const T& operator[](int index) const { return buffer.at(index); }
    auto begin() const { return buffer.begin(); }
    auto end() const { return buffer.begin() + size; }

    void Add(T item) {
        if (size == std::ssize(buffer)) buffer.resize(std::max(2 * size, kFirstCapacity));
        buffer[size++] = std::move(item);
    }
    /// An index outside the list appends.
    void Insert(int index, T item) {
        const int place = Holds(index) ? index : size;
        Add(std::move(item));
        std::rotate(At(place), At(size - 1), At(size));
    }

    /// -1 when there is none.
    int IndexOf(const T& item) const {
        const auto place = std::find(begin(), end(), item);
        return place == end() ? -1 : place - begin();
    }
    bool Contains(const T& item) const { return IndexOf(item) >= 0; }

    bool Remove(const T& item) { return RemoveAt(IndexOf(item)); }
    bool RemoveAt(int index) {
        if (!Holds(index)) return false;
        std::shift_left(At(index), At(size--), 1);
        return true;
    }
    T Pop() { return size > 0 ? std::move(buffer[--size]) : T{}; }
    void Clear() { size = 0; }
    void Release() { *this = {}; }

    /// Trims the buffer to the list.
    const std::vector<T>& ToArray() {
        buffer.resize(size);
        return buffer;
    }
    /// `compare(a, b)` is negative when a goes first. Equal items keep their order.
    template <class Compare>
    void Sort(Compare compare) {
        std::stable_sort(At(0), At(size), [&](const T& a, const T& b) { return compare(a, b) < 0; });
    }

private:
    static constexpr int kFirstCapacity = 32;

    bool Holds(int index) const { return index >= 0 && index < size; }
    auto At(int index) { return buffer.begin() + index; }
};

}  // namespace ember
