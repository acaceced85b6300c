/*
 * Builds the player's counters in the constructor's initializer list, where each Make call adds
 * the new counter to the owning list and to the list Find scans. Both lists must therefore stay
 * declared before the counter pointers in the class, or Make would push into vectors not yet
 * constructed.
 */
#include "services/Inventory.h"

namespace tenfold {

Inventory::Inventory(IStoredValueRegistry& storage, Dispatcher& dispatcher)
    : _coins(Make<Resource_HardCurrency>(storage, dispatcher, "coins", "coins", 0)),
      _stars(Make(storage, dispatcher, "stars", "stars", 0)),
      _hints(Make(storage, dispatcher, "hints", "hints", 3)),
      _magicWands(Make(storage, dispatcher, "magic_wand", "magic_wand", 1)),
      _wildCards(Make(storage, dispatcher, "wild_card", "wild_card", 1)),
      _spins(Make(storage, dispatcher, "spins", "spins", 0)) {}

template <class Kind>
Kind* Inventory::Make(IStoredValueRegistry& storage, Dispatcher& dispatcher, const std::string& id,
                      const std::string& key, int defaultValue) {
    // The icon name comes from the id, so "magic_wand" gives "icon_magic_wand".
    auto resource = std::make_unique<Kind>(storage, dispatcher, id, key, "icon_" + id, defaultValue);
    Kind* made = resource.get();
    _owned.push_back(std::move(resource));
    _all.push_back(made);
    return made;
}

Resource* Inventory::Find(const std::string& id) {
    for (Resource* resource : _all) {
        if (resource->Id() == id) {
            return resource;
        }
    }
    return nullptr;
}

}  // namespace tenfold
