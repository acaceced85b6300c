#pragma once

#include <utility>

#include "engine/StoredValue.h"

namespace tenfold {

// A variable kept between runs. It registers with the storage where it is declared, so declaring a value stored is
// all it takes to have it loaded and saved, and it leaves the storage when it goes, after its last change is written.
//   Stored<IntVariable> _winStreakVariable{_storage, _dispatcher, "win_streak", 0};
template <class V>
class Stored : public V {
public:
    template <class... Args>
    explicit Stored(IStoredValueRegistry& storage, Args&&... args) : V(std::forward<Args>(args)...), _storage(storage) {
        _storage.Track(*this);
    }
    Stored(const Stored&) = delete;
    Stored& operator=(const Stored&) = delete;
    ~Stored() override { _storage.Untrack(*this); }

private:
    IStoredValueRegistry& _storage;
};

}  // namespace tenfold
