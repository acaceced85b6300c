/*
 * Checks that a setter fills a shared text reference for as long as it lives, and that on its end
 * it clears the reference only if its own object is still there.
 */
#include <gtest/gtest.h>

#include <optional>

#include "board/TextReferenceSetter.h"
#include "engine/Text.h"

namespace tenfold {
namespace {

TEST(ReferencesTest, ASetterNamesItsObjectWhileItLivesAndLeavesANewerOwnerAlone) {
    FontLibrary fonts;
    Text first(fonts, "First");
    Text second(fonts, "Second");
    TextReference reference;
    EXPECT_EQ(reference.objectReference, nullptr);
    {
        TextReferenceSetter setter(reference, first);
        EXPECT_EQ(reference.objectReference, &first);
    }
    EXPECT_EQ(reference.objectReference, nullptr) << "cleared with its object";

    // The optional lets the older setter end while the newer one still lives, which plain nested
    // scopes could not do.
    std::optional<TextReferenceSetter> older(std::in_place, reference, first);
    {
        TextReferenceSetter newer(reference, second);
        older.reset();
        EXPECT_EQ(reference.objectReference, &second) << "the older one's end does not clear the newer one";
    }
    EXPECT_EQ(reference.objectReference, nullptr);
}

}  // namespace
}  // namespace tenfold
