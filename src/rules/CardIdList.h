#pragma once

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <vector>

namespace tenfold {

// The ids a move carries. A run, a deal or a power-up card fits inline, so building, copying and storing moves on
// the hint search and self-play paths needs no heap; a longer list (only a damaged layout makes one) spills over.
class CardIdList {
public:
    static constexpr std::size_t InlineCapacity = 16;

    CardIdList() = default;
    CardIdList(std::initializer_list<int> ids) {
        for (int id : ids) {
            push_back(id);
        }
    }

    void push_back(int id) {
        if (_size < InlineCapacity) {
            _inline[_size] = id;
        } else {
            if (_size == InlineCapacity) {
                _overflow.assign(_inline.begin(), _inline.end());
            }
            _overflow.push_back(id);
        }
        ++_size;
    }
    void clear() {
        _size = 0;
        _overflow.clear();
    }

    std::size_t size() const { return _size; }
    bool empty() const { return _size == 0; }
    const int* begin() const { return _size > InlineCapacity ? _overflow.data() : _inline.data(); }
    const int* end() const { return begin() + _size; }
    int operator[](std::size_t i) const { return begin()[i]; }
    int front() const { return *begin(); }
    bool contains(int id) const { return std::find(begin(), end(), id) != end(); }

    bool operator==(const CardIdList& other) const { return std::equal(begin(), end(), other.begin(), other.end()); }

private:
    std::array<int, InlineCapacity> _inline{};
    std::vector<int> _overflow;
    std::size_t _size = 0;
};

}  // namespace tenfold
