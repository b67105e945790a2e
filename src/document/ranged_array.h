// A fixed-size array with a declared index range Low..High, so the document's arrays read
// with the indexes the program uses (Punkte[1] .. Punkte[100], Vielecke[0] .. Vielecke[49]).
#pragma once

#include <QtGlobal>

#include <array>
#include <stdexcept>
#include <string>

template <class T, int Low, int High>
class TArray
{
    static_assert(Low <= High, "an array needs at least one element");

public:
    static constexpr int low = Low;
    static constexpr int high = High;
    static constexpr int count = High - Low + 1;

    // True when i lies in Low..High.
    static constexpr bool contains(long long i) { return i >= Low && i <= High; }

    // Element i; i must lie in Low..High (checked in debug builds).
    T &operator[](int i)
    {
        Q_ASSERT(contains(i));
        return elements[std::size_t(i - Low)];
    }
    const T &operator[](int i) const
    {
        Q_ASSERT(contains(i));
        return elements[std::size_t(i - Low)];
    }

    // Element i; throws std::out_of_range when i lies outside Low..High.
    T &at(long long i) { return elements.at(checkedOffset(i)); }
    const T &at(long long i) const { return elements.at(checkedOffset(i)); }

    auto begin() { return elements.begin(); }
    auto end() { return elements.end(); }
    auto begin() const { return elements.begin(); }
    auto end() const { return elements.end(); }

    void fill(const T &value) { elements.fill(value); }

    bool operator==(const TArray &) const = default;

private:
    static std::size_t checkedOffset(long long i)
    {
        if (!contains(i))
            throw std::out_of_range("index " + std::to_string(i) + " outside "
                                    + std::to_string(Low) + ".." + std::to_string(High));
        return std::size_t(i - Low);
    }

    std::array<T, count> elements{};
};
