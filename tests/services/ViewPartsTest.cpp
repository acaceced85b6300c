/*
 * Checks the parts that views are built from: variable bindings, recycled list rows, animations
 * and transitions. Time moves only when a test calls Update on its TweenManager or Dispatcher, so
 * each test can stop halfway through a motion, look at the nodes and then run past the end. Small
 * subclasses stand in for game code and record what they are told or build the tweens. The
 * transition test joins the pieces, with a state change starting a motion whose end makes the view
 * report opened or closed.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "OpenCloseView.h"

#include "engine/Canvas.h"
#include "engine/Dispatcher.h"
#include "engine/Image.h"
#include "framework/Variables.h"
#include "services/AnimationController.h"
#include "services/Anim_BaseTarget.h"
#include "services/Param_Fade.h"
#include "services/UIAnimatable.h"
#include "services/UIBehaviour.h"
#include "services/UIState.h"
#include "services/UISystem.h"
#include "services/UI_ScrollView.h"
#include "services/VariableBehaviour.h"

namespace tenfold {
namespace {

using test::OpenCloseView;

class CountingView : public VariableBehaviour<IntVariable, int> {
public:
    using VariableBehaviour::VariableBehaviour;
    void Behave() override { seen.push_back(Value()); }
    std::vector<int> seen;
};

TEST(VariableBehaviourTest, BehavesOnActivationAndOnEveryChangeWhileActive) {
    Dispatcher dispatcher;
    IntVariable level(dispatcher, "level", 1);
    Node node;
    // The node is made inactive before the view is attached, so that the first activation happens
    // under the test's eye and gives the 1.
    node.SetActive(false);
    CountingView view(node, level);
    node.SetActive(true);
    level.SetValue(2);
    dispatcher.Update();
    node.SetActive(false);
    // This change comes while the node is inactive and is not recorded. The 3 is picked up on
    // activation, and a second 3 in the list would mean the change had been heard as well.
    level.SetValue(3);
    dispatcher.Update();
    node.SetActive(true);
    EXPECT_EQ(view.seen, (std::vector<int>{1, 2, 3}));
}

class Row : public UI_ScrollRow {
public:
    // The node belongs to the content it is added to; the row just keeps a reference.
    Row(UINode& content, std::vector<std::pair<Row*, int>>& log) : _node(content.AddChild<UINode>()), _log(log) {}
    UINode& RowNode() override { return _node; }
    // Logs each binding with the row object, so a test can tell both which index was given and
    // which view received it.
    void SetIndex(int row) override { _log.emplace_back(this, row); }

private:
    UINode& _node;
    std::vector<std::pair<Row*, int>>& _log;
};

TEST(UI_ScrollViewTest, RowsAreRecycledAndToldTheirNewIndex) {
    Canvas canvas;
    auto& view = canvas.AddChild<ScrollView>();
    view.Place({0.5f, 0.5f}, {0, 0}, {800, 500});
    // Laid out before the list is built, so that the height of 500 is there to be divided by the
    // row height of 100.
    canvas.LayoutAll();
    std::vector<std::pair<Row*, int>> log;
    UI_ScrollView list(view, 100, [&](UINode& content) { return std::make_unique<Row>(content, log); });
    list.SetRowCount(1000);
    // Five rows fit; one spare on each side.
    EXPECT_EQ(list.ViewCount(), 7u);
    EXPECT_EQ(view.Content().Children().size(), 7u);
    // Drops the bindings of the first fill, leaving those caused by scrolling.
    log.clear();
    view.SetScrollOffset(250);
    // Rows 1..7 are wanted now: rows 1-6 keep their views and only row 7 is bound, to the view of row 0.
    ASSERT_EQ(log.size(), 1u);
    EXPECT_EQ(log[0].second, 7);
    std::vector<int> shown;
    for (std::size_t i = 0; i < list.ViewCount(); ++i) {
        shown.push_back(list.ShownRow(i));
    }
    // ShownRow goes by view and not by position. The view that had row 0 now has row 7, so the
    // numbers come out of order until sorted.
    std::sort(shown.begin(), shown.end());
    EXPECT_EQ(shown, (std::vector<int>{1, 2, 3, 4, 5, 6, 7}));
    // Row 7 starts 7 * 100 units below the top of the content, and down is negative.
    EXPECT_FLOAT_EQ(log[0].first->RowNode().AnchoredPosition().y, -700.0f);
    // A short list leaves the spare views unused.
    list.SetRowCount(2);
    int used = 0;
    for (std::size_t i = 0; i < list.ViewCount(); ++i) {
        // An unused view answers with a negative row, so the sum counts the views in use.
        used += list.ShownRow(i) >= 0;
    }
    EXPECT_EQ(used, 2);
}

TEST(AnimationControllerTest, PlayReportsWhileRunningAndStopLeavesTheViewAtRest) {
    TweenManager tweens;
    Node badge;
    AnimationController controller(tweens, badge, [](TweenManager& t, Node& target) {
        auto sequence = t.NewSequence();
        // Up to 1.4 and back to 1.0 takes 0.4 seconds in all. The updates below reach 0.1, still
        // playing, and then 0.5, past the end.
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
    // The second run is stopped 0.05 seconds in, with the badge partly grown, so the scale of 1
    // afterwards is the work of Stop and not of a finished sequence.
    EXPECT_NE(badge.LocalScale(), (Vector2{1, 1}));
    controller.Stop();
    EXPECT_EQ(badge.LocalScale(), (Vector2{1, 1}));
}

// A slide in from the right and out again, as a screen transition would be written.
class SlideTransition : public TransitionBase {
public:
    explicit SlideTransition(TweenManager& tweens) : _tweens(tweens) { duration = 0.5f; }
    std::shared_ptr<Tween> Activate(UIBehaviour& view) override {
        // The view is put at the right edge of its path first, so the slide starts there wherever
        // the view was left.
        view.Root().SetLocalPosition({1000, 0});
        return _tweens.Move(view.Root(), {0, 0}, duration);
    }
    std::shared_ptr<Tween> Deactivate(UIBehaviour& view) override {
        return _tweens.Move(view.Root(), {1000, 0}, duration);
    }
    // The instant forms end at the same places as the motions, so a view rests in the same spot
    // whichever was used.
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
    // Half of the 0.5 seconds has covered three quarters of the way, not half, because the motion
    // is eased: 1 - 0.5 * 0.5 = 0.75, which leaves 250 of the 1000 units.
    EXPECT_NEAR(root.LocalPosition().x, 250.0f, 1.0f);
    tweens.Update(0.3f);
    EXPECT_EQ(view.opened, 1);
    // Game has no view here; activating it serves to hide the menu's view and start the slide out.
    game.Activate();
    tweens.Update(0.25f);
    // Still on screen while it slides away.
    EXPECT_TRUE(root.ActiveSelf());
    tweens.Update(0.3f);
    EXPECT_FALSE(root.ActiveSelf());
    EXPECT_EQ(view.closed, 1);
}

// A fade step in the manner of the game's own steps.
class FadeStep : public Anim_BaseTarget {
public:
    FadeStep(TweenManager& tweens, Image* image) : Anim_BaseTarget(tweens, image), _image(image) {}
    // Steps and parameters are matched by type at run time, so any other kind of parameter is
    // turned down here and gives a null tween from Play.
    bool CheckParameter(const Param_Base& parameter) const override {
        return dynamic_cast<const Param_Fade*>(&parameter) != nullptr;
    }
    std::shared_ptr<Tween> Play(const Param_Base& parameter) override {
        const auto* fade = dynamic_cast<const Param_Fade*>(&parameter);
        if (!_image || !fade) {
            return nullptr;
        }
        return WithCommonSettings(Tweens().Tint(*_image, fade->EndColor, fade->Duration));
    }
    void ResetAnimation(const Param_Base& parameter) override {
        const auto* fade = dynamic_cast<const Param_Fade*>(&parameter);
        // An overriding parameter brings its own start colour. Otherwise the colour goes back to
        // the one SetStartValue took, so that call has to come before Play changes the image.
        _image->SetColor(fade && fade->StartValue == TweenStartPosition::Override ? fade->StartColor : _cached);
    }
    void SetStartValue() override { _cached = _image->GetColor(); }

private:
    Image* _image;
    Color _cached;
};

TEST(AnimBaseTargetTest, AStepPlaysItsParametersAndResetsToWhereItStarted) {
    TweenManager tweens;
    Image image;
    image.SetColor(Color::FromRgb(0x336699));
    FadeStep step(tweens, &image);
    Param_Fade fade;
    fade.Duration = 0.2f;
    fade.EndColor = Color::Black();
    Param_Base other;
    EXPECT_TRUE(step.CheckParameter(fade));
    EXPECT_FALSE(step.CheckParameter(other));
    EXPECT_EQ(step.Play(other), nullptr);
    // Taken while the image still has its first colour, which the reset at the end brings back
    // after the fade to black.
    step.SetStartValue();
    auto running = step.Play(fade);
    ASSERT_NE(running, nullptr);
    // The ease is not set by the step itself; it comes from WithCommonSettings.
    EXPECT_EQ(running->GetEase(), Anim_BaseTarget::kEase);
    tweens.Update(0.3f);
    EXPECT_EQ(image.GetColor(), Color::Black());
    step.ResetAnimation(fade);
    EXPECT_EQ(image.GetColor(), Color::FromRgb(0x336699));
}

TEST(UIAnimatableTest, APanelGrowsInFadingInAndShrinksOutFadingOutThenSaysSo) {
    TweenManager tweens;
    Node panel;
    UIAnimatable motion(tweens, panel);
    std::vector<std::string> heard;
    motion.Open([&] { heard.push_back("opened"); });
    // Open puts the panel in its closed pose at once, before any time passes, so it cannot flash
    // at full size.
    EXPECT_FLOAT_EQ(panel.LocalScale().x, UIAnimatable::kClosedScale);
    EXPECT_FLOAT_EQ(panel.Group()->alpha, 0.0f);
    tweens.Update(UIAnimatable::kOpenDuration / 2);
    EXPECT_TRUE(heard.empty());
    EXPECT_GT(panel.Group()->alpha, 0.0f);
    // Together with the half before it this makes one and a half opening times, well past the end,
    // yet the callback is heard once.
    tweens.Update(UIAnimatable::kOpenDuration);
    EXPECT_EQ(heard, std::vector<std::string>{"opened"});
    EXPECT_FLOAT_EQ(panel.LocalScale().x, 1.0f);
    EXPECT_FLOAT_EQ(panel.Group()->alpha, 1.0f);

    motion.Open([&] { heard.push_back("opened again"); });
    // Close comes with no update in between. It takes over from the opening, whose callback is
    // dropped and not called early.
    motion.Close([&] { heard.push_back("closed"); });
    // The extra hundredth of a second carries the update past the end of the motion, so rounding
    // cannot leave it just short.
    tweens.Update(UIAnimatable::kCloseDuration + 0.01f);
    EXPECT_EQ(heard, (std::vector<std::string>{"opened", "closed"})) << "a close replaces an opening under way";
    EXPECT_FLOAT_EQ(panel.LocalScale().x, UIAnimatable::kClosedScale);
    EXPECT_FLOAT_EQ(panel.Group()->alpha, 0.0f);
}

}  // namespace
}  // namespace tenfold
