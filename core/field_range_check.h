#pragma once
// Checks the fields of a loaded game against the values play can give them and keeps the first
// one outside, in words that name it: the table and the record's index (none for the game
// state), the field and, in an array, the element. A refused save then tells the player which
// value is wrong instead of only that one is.

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <type_traits>

namespace kv {

class FieldRangeCheck {
  public:
    // The fields checked next are those of `table`'s record `index`.
    void At(const char* table, std::size_t index) {
        table_ = table;
        index_ = index;
        part_ = nullptr;
    }
    // The fields checked next are the game state's.
    void AtState() { At(nullptr, 0); }
    // The fields checked next are those of the record's part `part`[index] (a record kept
    // inside the record), until the next At.
    void AtPart(const char* part, std::size_t index) {
        part_ = part;
        part_index_ = index;
    }

    // `value` (a number, or an array of them, every element) lies in lo..hi.
    template <class T>
    void Between(const char* field, const T& value, std::int64_t lo, std::int64_t hi) {
        if (!fault_.empty()) return;
        std::size_t element = 0;
        std::int64_t found = 0;
        if (!Find(value, lo, hi, element, found)) Fail(field, Indexes<T>(element), found, lo, hi);
    }

    bool ok() const { return fault_.empty(); }
    // The first value found outside its range; empty while there is none.
    const std::string& fault() const { return fault_; }

  private:
    // The arrays a field may be (C arrays and std::array, nested), by their element.
    template <class T>
    struct ArrayOf {
        static constexpr std::size_t size = 0;
    };
    template <class E, std::size_t N>
    struct ArrayOf<E[N]> {
        using Element = E;
        static constexpr std::size_t size = N;
    };
    template <class E, std::size_t N>
    struct ArrayOf<std::array<E, N>> {
        using Element = E;
        static constexpr std::size_t size = N;
    };
    // The numbers a field holds.
    template <class T>
    static constexpr std::size_t Numbers() {
        if constexpr (ArrayOf<T>::size > 0)
            return ArrayOf<T>::size * Numbers<typename ArrayOf<T>::Element>();
        else
            return 1;
    }

    // Walks the elements in memory order, counting those within; false at the first outside.
    template <class T>
    static bool Find(const T& v, std::int64_t lo, std::int64_t hi, std::size_t& element,
                     std::int64_t& found) {
        if constexpr (ArrayOf<T>::size > 0) {
            for (const auto& e : v)
                if (!Find(e, lo, hi, element, found)) return false;
            return true;
        } else {
            static_assert(std::is_arithmetic_v<T>);
            const std::int64_t x = static_cast<std::int64_t>(v);
            if (x < lo || x > hi) {
                found = x;
                return false;
            }
            ++element;
            return true;
        }
    }
    // "[i][j]" of the element at `element` in memory order; empty for a number.
    template <class T>
    static std::string Indexes(std::size_t element) {
        if constexpr (ArrayOf<T>::size > 0) {
            using Row = typename ArrayOf<T>::Element;
            constexpr std::size_t per_row = Numbers<Row>();
            return "[" + std::to_string(element / per_row) + "]" + Indexes<Row>(element % per_row);
        } else {
            return {};
        }
    }
    void Fail(const char* field, const std::string& element, std::int64_t found, std::int64_t lo,
              std::int64_t hi) {
        if (table_) fault_ = std::string(table_) + "[" + std::to_string(index_) + "].";
        if (part_) fault_ += std::string(part_) + "[" + std::to_string(part_index_) + "].";
        fault_ += std::string(field) + element + " vale " + std::to_string(found) + ", fora de " +
                  std::to_string(lo) + " a " + std::to_string(hi);
    }

    const char* table_ = nullptr;
    std::size_t index_ = 0;
    const char* part_ = nullptr;
    std::size_t part_index_ = 0;
    std::string fault_;
};

// Hands each record of `table` to `check`, with `c` placed at it, up to the first fault.
template <class Table, class F>
void EachRecord(FieldRangeCheck& c, const char* name, const Table& table, F&& check) {
    for (std::size_t i = 0; i < table.size() && c.ok(); ++i) {
        c.At(name, i);
        check(table[i]);
    }
}

}  // namespace kv
