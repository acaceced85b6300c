#pragma once

#include "services/UIBehaviour.h"

namespace tenfold::test {

// A view that counts the ends of its opening and closing motions.
class OpenCloseView : public UIBehaviour {
public:
    using UIBehaviour::UIBehaviour;
    void OnOpened() override { ++opened; }
    void OnClosed() override { ++closed; }
    int opened = 0;
    int closed = 0;
};

}  // namespace tenfold::test
