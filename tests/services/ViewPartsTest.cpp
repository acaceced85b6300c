#include <gtest/gtest.h>

#include <memory>

#include "OpenCloseView.h"

#include "services/AnimationController.h"
#include "services/UIBehaviour.h"
#include "services/UIState.h"
#include "services/UISystem.h"

namespace tenfold {
namespace {

using test::OpenCloseView;

TEST(AnimationControllerTest, PlayReportsWhileRunningAndStopLeavesTheViewAtRest) {
    TweenManager tweens;
    Node badge;
    AnimationController controller(tweens, badge, [](TweenManager& t, Node& target) {
        auto sequence = t.NewSequence();
        sequence->Append(t.Scale(target, 1.4f, 0.2f)).Append(t.Scale(target, 1.0f, 0.2f));
        return sequence;
    });
    auto running = controller.Play();
    tweens.Update(0.1f);
    EXPECT_TRUE(controller.IsPlaying());
    tweens.Update(0.4f);
    EXPECT_FALSE(running->IsPlaying());
    controller.PlayButton();
    tweens.Update(0.05f);
    EXPECT_NE(badge.LocalScale(), (Vector2{1, 1}));
    controller.Stop();
    EXPECT_EQ(badge.LocalScale(), (Vector2{1, 1}));
}

// A slide in from the right and out again, as a screen transition would be written.
class SlideTransition : public TransitionBase {
public:
    explicit SlideTransition(TweenManager& tweens) : _tweens(tweens) { duration = 0.5f; }
    std::shared_ptr<Tween> Activate(UIBehaviour& view) override {
        view.Root().SetLocalPosition({1000, 0});
        return _tweens.Move(view.Root(), {0, 0}, duration);
    }
    std::shared_ptr<Tween> Deactivate(UIBehaviour& view) override {
        return _tweens.Move(view.Root(), {1000, 0}, duration);
    }
    void InstantShow(UIBehaviour& view) override { view.Root().SetLocalPosition({0, 0}); }
    void InstantHide(UIBehaviour& view) override { view.Root().SetLocalPosition({1000, 0}); }

private:
    TweenManager& _tweens;
};

TEST(TransitionTest, AViewReportsOpenedAndClosedWhenItsMotionEnds) {
    TweenManager tweens;
    UISystem ui;
    UIState menu{ui, "Menu"};
    UIState game{ui, "Game"};
    Node root;
    OpenCloseView view(ui, root, {&menu});
    SlideTransition slide(tweens);
    view.SetTransition(&slide);
    view.Enable();
    menu.Activate();
    EXPECT_TRUE(root.ActiveSelf());
    tweens.Update(0.25f);
    EXPECT_EQ(view.opened, 0);
    EXPECT_NEAR(root.LocalPosition().x, 250.0f, 1.0f);
    tweens.Update(0.3f);
    EXPECT_EQ(view.opened, 1);
    game.Activate();
    tweens.Update(0.25f);
    // Still on screen while it slides away.
    EXPECT_TRUE(root.ActiveSelf());
    tweens.Update(0.3f);
    EXPECT_FALSE(root.ActiveSelf());
    EXPECT_EQ(view.closed, 1);
}

}  // namespace
}  // namespace tenfold
