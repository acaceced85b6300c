/*
 * Checks that a setter points a shared reference at its object for as long as the setter lives. At
 * its end it clears the reference only if that still names its own object, so overlapping owners
 * may end in either order.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "framework/ObjectReferenceSetter.h"

namespace tenfold {
namespace {

TEST(ObjectReferenceSetterTest, ASetterNamesItsObjectWhileItLivesAndLeavesANewerOwnerAlone) {
    std::string first = "First";
    std::string second = "Second";
    ObjectReference<std::string> reference;
    EXPECT_EQ(reference.objectReference, nullptr);
    {
        ObjectReferenceSetter<std::string> setter(reference, first);
        EXPECT_EQ(reference.objectReference, &first);
    }
    EXPECT_EQ(reference.objectReference, nullptr) << "cleared with its object";

    // Held in an optional so that it can be ended early, while the newer setter is still alive.
    std::optional<ObjectReferenceSetter<std::string>> older(std::in_place, reference, first);
    {
        ObjectReferenceSetter<std::string> newer(reference, second);
        older.reset();
        EXPECT_EQ(reference.objectReference, &second) << "the older one's end does not clear the newer one";
    }
    EXPECT_EQ(reference.objectReference, nullptr);
}

}  // namespace
}  // namespace tenfold
