/*
 * Copies SDL's list of the system's preferred locales into strings, keeping its order.
 */
#include "engine/PreferredLocales.h"

#include <SDL.h>

namespace tenfold {

std::vector<std::string> PreferredLocales() {
    std::vector<std::string> locales;
    SDL_Locale* list = SDL_GetPreferredLocales();
    if (!list) {
        return locales;
    }
    // The list ends at an entry whose language is null.
    for (const SDL_Locale* locale = list; locale->language; ++locale) {
        std::string name = locale->language;
        if (locale->country) {
            name += std::string("_") + locale->country;
        }
        locales.push_back(std::move(name));
    }
    // The list is SDL's allocation, freed once its strings are copied.
    SDL_free(list);
    return locales;
}

}  // namespace tenfold
