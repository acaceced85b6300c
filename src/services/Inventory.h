#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "services/Resource.h"
#include "services/Resource_HardCurrency.h"

namespace tenfold {

// The player's counters, one Resource each, keyed by their reward id.
class Inventory {
public:
    // Every counter is kept between runs.
    Inventory(IStoredValueRegistry& storage, Dispatcher& dispatcher);

    Resource_HardCurrency& Coins() { return *_coins; }
    Resource& Stars() { return *_stars; }
    Resource& Hints() { return *_hints; }
    Resource& MagicWands() { return *_magicWands; }
    Resource& WildCards() { return *_wildCards; }
    Resource& Spins() { return *_spins; }

    // nullptr for an id that is no resource.
    Resource* Find(const std::string& id);
    const std::vector<Resource*>& All() const { return _all; }

private:
    template <class Kind = Resource>
    Kind* Make(IStoredValueRegistry& storage, Dispatcher& dispatcher, const std::string& id, const std::string& key,
               int defaultValue);

    std::vector<std::unique_ptr<Resource>> _owned;
    std::vector<Resource*> _all;
    Resource_HardCurrency* _coins;
    Resource* _stars;
    Resource* _hints;
    Resource* _magicWands;
    Resource* _wildCards;
    Resource* _spins;
};

}  // namespace tenfold
