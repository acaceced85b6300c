/*
 * Runs the whole game headlessly and checks that what a player picks on the settings popup reaches
 * the table, the sound, the texts on screen and the next start. A test starts a game, taps
 * interface nodes, and steps frames after each tap so that popups can open or close before the
 * next check. The inherited driver owns the running app, and the inherited folder is what survives
 * it: resetting the driver and starting again acts as a restart, while wiping the folder as well
 * gives a new player. References and pointers obtained through the app end with the driver, so
 * they must be fetched again after a reset.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "GameSessionTest.h"

namespace tenfold {
namespace {

// The settings in the whole game, driven through SDL's event queue as a player would.
class SettingsTest : public GameSessionTest {
protected:
    SettingsTest() : GameSessionTest("settings") {}

    // The first Settings() is the composition that also holds the languages and review popups; the
    // second is the settings popup itself.
    Popup_Settings& Settings() { return Game().Settings().Settings(); }
    UISystem& UI() { return driver->App().UI(); }
    // Opens the popup directly, without the menu. A failed ASSERT leaves just this helper, not the
    // calling test, so a test that depends on the popup may still run on and report further
    // failures.
    void OpenSettings() {
        Settings().Open();
        driver->Step(40);
        ASSERT_EQ(UI().CurrentState(), &Settings().State());
    }
    void TapNode(const UINode& node) {
        driver->Tap(driver->PointOf(node));
        driver->Step(40);
    }
    // The toggles are expected in the order of the modes, whose numbers start at 1: TwoSuits, as
    // 2, picks index 1. A mode numbered 0 would become -1, wrap to a huge index and read outside
    // the list.
    Toggle& SuitToggle(GameModes mode) {
        return Settings().SuitToggles()[std::size_t(static_cast<int>(mode) - 1)]->ThisToggle();
    }
    // Tests the condition before each step, so one that already holds costs no frame. On success
    // the condition runs once more for the return value, which means it must not have side
    // effects.
    bool StepUntil(const std::function<bool()>& done, int frames = 900) {
        for (int frame = 0; frame < frames && !done(); ++frame) {
            driver->Step();
        }
        return done();
    }
    // Steps until a deal is laid out and the board is free to play.
    void WaitForDeal() {
        // Gives the old board up to 30 frames to drop its flag, since otherwise the wait below
        // could be satisfied by the deal that is being replaced. If the flag stays up throughout,
        // the second half of the condition lets the test go on.
        ASSERT_TRUE(StepUntil([&] { return !Game().BoardInitialized().Value(); }, 30) ||
                    Game().BoardInitialized().Value());
        // An initialized board can still have its inputs locked, and a tap made then would be
        // lost, so both conditions must hold in the same frame.
        ASSERT_TRUE(StepUntil([&] { return Game().BoardInitialized().Value() && !Game().Inputs().IsInputsLocked(); }));
        driver->Step(30);
    }
    // Goes through the cards by id, from 0 to the total less one, wherever they lie on the table.
    // The set drops repeats, so its size is the number of different suits in the deal.
    std::set<CardSuit> SuitsDealt() {
        std::set<CardSuit> suits;
        for (int id = 0; id < Game().Cards().TotalCardsCount(); ++id) {
            suits.insert(Game().Cards().GetCardWithId(id)->Suit());
        }
        return suits;
    }
    std::string Title() { return driver->App().InformationPopupView().TitleView().GetText(); }
    // The same popup serves several messages, so its state name alone would not tell the suit
    // warning from the new-game question. The title is compared in the current language and
    // therefore also holds in German.
    bool MessageShown(const std::string& titleKey) {
        return UI().CurrentState()->Name() == "Popup_Information" &&
               Title() == driver->App().Localization().Localize(titleKey);
    }
    // The shown button of the information popup whose caption is this key's.
    Button* MessageButton(const std::string& key) {
        // The captions are matched in upper case, so a button showing the same words in another
        // case is not found. The result is null when nothing matches, and callers must check it or
        // be sure the message is up before they dereference it.
        const std::string caption = driver->App().Localization().Localize(key, TextCase::Upper);
        auto& popup = driver->App().InformationPopupView();
        for (const auto* pool : {&popup.AcceptButtons(), &popup.DeclineButtons()}) {
            for (const auto& button : *pool) {
                // A hidden button is passed over even if its caption matches, because a tap on it
                // could not reach anything.
                if (button->ThisButton().ActiveInHierarchy() && button->TextView().GetText() == caption) {
                    return &button->ThisButton();
                }
            }
        }
        return nullptr;
    }
    // Plays by tapping the card of a legal move and letting the game choose where it goes. The
    // final check needs a game with no earlier moves to prove anything, as the counter would
    // otherwise be above zero already.
    void PlayOneMove() {
        const auto move = LegalSingleMove();
        ASSERT_TRUE(move);
        driver->Tap(ScreenOf(*move->first));
        driver->Step(60);
        ASSERT_GT(Game().Flow().Game().Moves(), 0);
    }
    Toggle& LanguageToggle(const std::string& language) {
        for (const auto& toggle : Game().Settings().Languages().LanguageToggles()) {
            if (toggle->Language() == language) {
                return toggle->ThisToggle();
            }
        }
        // A reference has to be returned, so an unknown language records a failure and falls back
        // to the first toggle. The list must not be empty here, which means the languages popup
        // must have been opened once before.
        ADD_FAILURE() << "no toggle for " << language;
        return Game().Settings().Languages().LanguageToggles().front()->ThisToggle();
    }
    std::string SettingsTitle() {
        return TextOf(Settings().Root(), "Title");
    }
    // A missing node and a node that is not a text both give a placeholder with the name in it. A
    // comparison then fails with a readable message and no null is dereferenced.
    static std::string TextOf(Node& node, std::string_view name) {
        const auto* text = dynamic_cast<const Text*>(node.Find(name));
        return text ? text->GetText() : "<no text " + std::string(name) + ">";
    }
    // The texts on screen that spilled out of their boxes when last drawn, by their path in the scene.
    std::vector<std::string> SpilledTexts() {
        // The overflow mark comes from drawing, so step at least one frame after a change of text
        // or language before calling this.
        std::vector<std::string> found;
        CollectSpilledTexts(driver->App().MainScene().UI(), "", found);
        return found;
    }
    // Walks the tree depth first. An inactive node ends its branch, so hidden popups add nothing.
    // A text "Title" under a node "Panel" is reported with a path ending in "/Panel/Title",
    // followed by its words in quotes.
    static void CollectSpilledTexts(const Node& node, const std::string& path, std::vector<std::string>& found) {
        const std::string here = path + "/" + node.Name();
        if (!node.ActiveSelf()) {
            return;
        }
        // Empty and fully transparent texts are left out, since the player cannot see them spill.
        if (const auto* text = dynamic_cast<const Text*>(&node);
            text && !text->GetText().empty() && text->GetColor().a > 0.0f && text->OverflowedWhenDrawn()) {
            found.push_back(here + ": \"" + text->GetText() + "\"");
        }
        for (const auto& child : node.Children()) {
            CollectSpilledTexts(*child, here, found);
        }
    }
    // Reads the number from the string the statistics supply, so the figure must begin with
    // digits; std::stoi throws on anything else.
    int GamesLost(GameModes mode) {
        return std::stoi(Game().Flow().Statistics().GetStatString(mode, Stats::GamesLost));
    }
    // The stock's cards in order: the same game shows the same stock.
    std::vector<std::pair<CardValue, CardSuit>> Stock() {
        std::vector<std::pair<CardValue, CardSuit>> stock;
        for (const auto& card : Game().Cards().GetCardsInStock()) {
            stock.emplace_back(card->Value(), card->Suit());
        }
        return stock;
    }
};

// Separates the setting from the table: the choice is stored at once, but with "ok" the running
// one-suit game stays, and the two suits arrive with the next deal.
TEST_F(SettingsTest, OkKeepsTheGameOnTheTableAndTheNextDealHasTheChosenSuits) {
    StartAndWaitForBoard(Options());
    ASSERT_EQ(SuitsDealt().size(), 1u);
    PlayOneMove();
    // Taken after the move and before the settings open, so a later difference could only come
    // from the settings having touched the game.
    const auto stock = Stock();
    OpenSettings();
    EXPECT_TRUE(SuitToggle(GameModes::OneSuit).IsOn()) << "the number already chosen";
    EXPECT_EQ(UI().CurrentState(), &Settings().State()) << "showing the choice made says nothing";
    driver->Screenshot(Output("settings_720x1280.png"));

    TapNode(SuitToggle(GameModes::TwoSuits));
    ASSERT_TRUE(MessageShown("number_of_suits"));
    driver->Screenshot(Output("settings_suit_warning_720x1280.png"));
    // The setting has changed before either button is pressed. The buttons decide what happens to
    // the game on the table, not whether the choice counts.
    EXPECT_EQ(Game().Flow().SettingsGameMode().Value(), GameModes::TwoSuits);
    Button* ok = MessageButton("ok");
    ASSERT_NE(ok, nullptr);
    ASSERT_NE(MessageButton("new_deal"), nullptr);
    TapNode(*ok);
    EXPECT_EQ(UI().CurrentState(), &Settings().State()) << "back on the settings";
    EXPECT_TRUE(SuitToggle(GameModes::TwoSuits).IsOn());
    EXPECT_FALSE(SuitToggle(GameModes::OneSuit).IsOn());
    TapNode(Settings().CloseButton());
    driver->Step(60);
    EXPECT_EQ(Stock(), stock) << "the same game goes on";
    EXPECT_EQ(SuitsDealt().size(), 1u);
    EXPECT_GT(Game().Flow().Game().Moves(), 0);

    driver->PressKey(Key::N);
    driver->Step(30);
    ASSERT_TRUE(MessageShown("new_game_confirmation_title")) << "a game with moves asks before it is given up";
    Button* next = MessageButton("continue");
    ASSERT_NE(next, nullptr);
    TapNode(*next);
    // An advert may come between the confirmation and the deal. It has to be over before
    // WaitForDeal starts counting its limited frames.
    SitOutAnyInterstitial();
    WaitForDeal();
    EXPECT_EQ(SuitsDealt(), (std::set<CardSuit>{CardSuit::Spade, CardSuit::Heart}));
    // The loss belongs to the mode that was dealt, although the setting already said two suits
    // when the game was given up.
    EXPECT_EQ(GamesLost(GameModes::OneSuit), 1) << "the game given up was a one-suit game";
    EXPECT_EQ(GamesLost(GameModes::TwoSuits), 0);
}

// The other answer to the same warning: the deal happens at once, and pressing the button stands
// in for the usual question about giving up a game with moves.
TEST_F(SettingsTest, NewDealGivesTheGameUpAndDealsTheChosenSuitsAtOnce) {
    StartAndWaitForBoard(Options());
    PlayOneMove();
    OpenSettings();
    TapNode(SuitToggle(GameModes::FourSuits));
    ASSERT_TRUE(MessageShown("number_of_suits"));
    Button* deal = MessageButton("new_deal");
    ASSERT_NE(deal, nullptr);
    TapNode(*deal);
    EXPECT_FALSE(MessageShown("new_game_confirmation_title")) << "the player chose already";
    WaitForDeal();
    EXPECT_EQ(UI().CurrentState(), &driver->App().GameState()) << "every popup closed on the new deal";
    EXPECT_EQ(SuitsDealt().size(), 4u);
    EXPECT_EQ(Game().Flow().Game().Moves(), 0);
    // One loss and under the old mode, even though the setting had moved to four suits before the
    // deal.
    EXPECT_EQ(GamesLost(GameModes::OneSuit), 1);

    // Opened again, the settings show the new number without a word, and a tap on it changes nothing.
    OpenSettings();
    EXPECT_TRUE(SuitToggle(GameModes::FourSuits).IsOn());
    TapNode(SuitToggle(GameModes::FourSuits));
    EXPECT_EQ(UI().CurrentState(), &Settings().State());
    EXPECT_TRUE(SuitToggle(GameModes::FourSuits).IsOn());
    EXPECT_EQ(Game().Flow().SettingsGameMode().Value(), GameModes::FourSuits);
}

// Switches the table to two suits first, because a statistics popup that merely opened on its
// first tab would pass in a one-suit game.
TEST_F(SettingsTest, TheStatisticsOpenOnTheTabOfTheNumberOfSuitsInPlay) {
    StartAndWaitForBoard(Options());
    OpenSettings();
    TapNode(SuitToggle(GameModes::TwoSuits));
    ASSERT_TRUE(MessageShown("number_of_suits"));
    Button* deal = MessageButton("new_deal");
    ASSERT_NE(deal, nullptr);
    TapNode(*deal);
    WaitForDeal();
    ASSERT_EQ(SuitsDealt().size(), 2u);

    TapNode(Game().Bars().Top().Menu().ThisButton());
    Popup_MainMenu& menu = Game().Menu().MainMenu();
    ASSERT_EQ(UI().CurrentState(), &menu.State());
    TapNode(menu.StatisticsButton());
    ASSERT_EQ(UI().CurrentState(), &Game().StatsState());
    EXPECT_EQ(Game().Flow().StatsSuit().Value(), GameModes::TwoSuits);
    const auto& tabs = Game().Stats().Tabs();
    // The tabs follow the order of the modes, so index 1 is two suits. The selected tab is
    // recognised by being the one that cannot be pressed.
    EXPECT_FALSE(tabs[1]->ThisButton().Interactable()) << "the two-suit tab is the one shown";
    EXPECT_TRUE(tabs[0]->ThisButton().Interactable());
    driver->Screenshot(Output("statistics_two_suits_720x1280.png"));
}

TEST_F(SettingsTest, TheSwitchesChangeTheirSettingsAndKeepThemAcrossARestart) {
    StartAndWaitForBoard(Options());
    const SoundRecorder& sounds = driver->App().Audio().StartRecording();
    OpenSettings();
    SettingsComposition& settings = Game().Settings();
    // These pointers lead into the running game and are dead after the reset below, which is why
    // the second half builds its own list.
    BoolVariable* switched[] = {&settings.SoundEnabled(), &settings.MusicEnabled(), &Game().Bars().AutoHintEnabled(),
                                &Game().RightHandedMode()};
    for (BoolVariable* variable : switched) {
        ASSERT_TRUE(variable->Value()) << variable->Key();
        // The toggle is looked up by the variable it controls, so the check ties each switch to
        // its own setting and not to a position on the popup.
        UIToggle_Setting_Bool* toggle = Settings().SettingToggle(*variable);
        ASSERT_NE(toggle, nullptr) << variable->Key();
        EXPECT_TRUE(toggle->ThisToggle().IsOn()) << variable->Key();
        TapNode(toggle->ThisToggle());
        EXPECT_FALSE(variable->Value()) << variable->Key();
    }
    // SpeedToggle(false) is the normal speed and SpeedToggle(true) the fast one. They exclude each
    // other: turning the fast one on turns the normal one off.
    EXPECT_EQ(Game().AnimationSpeed().Value(), Popup_Settings::kNormalSpeed);
    EXPECT_TRUE(Settings().SpeedToggle(false).IsOn());
    TapNode(Settings().SpeedToggle(true));
    EXPECT_EQ(Game().AnimationSpeed().Value(), Popup_Settings::kFastSpeed);
    EXPECT_FALSE(Settings().SpeedToggle(false).IsOn());
    driver->Screenshot(Output("settings_switched_720x1280.png"));
    TapNode(Settings().CloseButton());

    // With the sound off a move is silent.
    driver->Step(30);
    // Compares two counts instead of expecting zero, so card sounds recorded earlier do not
    // matter. PlayOneMove itself fails if no move was made, so the silence cannot come from a tap
    // that did nothing.
    const int before = sounds.TimesPlayed("card");
    PlayOneMove();
    EXPECT_EQ(sounds.TimesPlayed("card"), before);

    // The folder is left alone between the two runs, so the values found below must have been
    // saved by the first.
    driver.reset();
    StartAndWaitForBoard(Options());
    OpenSettings();
    SettingsComposition& again = Game().Settings();
    for (BoolVariable* variable : {&again.SoundEnabled(), &again.MusicEnabled(), &Game().Bars().AutoHintEnabled(),
                                   &Game().RightHandedMode()}) {
        EXPECT_FALSE(variable->Value()) << variable->Key() << " after the restart";
        EXPECT_FALSE(Settings().SettingToggle(*variable)->ThisToggle().IsOn()) << variable->Key();
    }
    EXPECT_TRUE(Settings().SpeedToggle(true).IsOn());
    // Checked before a toggle is touched in this run, so the muting has to come from the saved
    // settings.
    EXPECT_TRUE(driver->App().Audio().IsMuted(false));
    EXPECT_TRUE(driver->App().Audio().IsMuted(true));
    // The earlier recorder went with the old app. The new one starts before the music is switched
    // on, so exactly one start must be counted.
    const SoundRecorder& later = driver->App().Audio().StartRecording();
    TapNode(Settings().SettingToggle(again.SoundEnabled())->ThisToggle());
    EXPECT_TRUE(again.SoundEnabled().Value());
    TapNode(Settings().SettingToggle(again.MusicEnabled())->ThisToggle());
    EXPECT_EQ(later.TimesPlayed("music"), 1) << "the music starts again when switched on";
}

TEST_F(SettingsTest, TheLanguageTogglesAreMadeOnceAndClosingWithoutOkKeepsTheLanguage) {
    StartAndWaitForBoard(Options());
    OpenSettings();
    Popup_Languages& languages = Game().Settings().Languages();
    EXPECT_TRUE(languages.LanguageToggles().empty()) << "made when first opened";
    TapNode(Settings().LanguageButton());
    ASSERT_EQ(UI().CurrentState(), &languages.State());
    const std::vector<std::string> available = driver->App().Localization().AvailableLanguages();
    ASSERT_EQ(languages.LanguageToggles().size(), available.size());
    // Keeps plain addresses next to the owning pointers, to tell later whether reopening reused
    // the toggles or built equal new ones.
    std::vector<const UIToggle_Language*> first;
    for (const auto& toggle : languages.LanguageToggles()) {
        first.push_back(toggle.get());
        EXPECT_EQ(toggle->ThisToggle().IsOn(), toggle->Language() == "en") << toggle->Language();
        EXPECT_TRUE(toggle->IsSubscribed());
    }
    driver->Screenshot(Output("settings_languages_720x1280.png"));
    TapNode(languages.CloseButton());
    EXPECT_EQ(UI().CurrentState(), &Settings().State());
    for (const auto& toggle : languages.LanguageToggles()) {
        // The toggles outlive the closed popup but must drop their subscriptions, and opening it
        // again must not add a second set of toggles.
        EXPECT_FALSE(toggle->IsSubscribed()) << "closed, the toggles stop listening";
    }
    TapNode(Settings().LanguageButton());
    ASSERT_EQ(languages.LanguageToggles().size(), available.size());
    for (std::size_t i = 0; i < first.size(); ++i) {
        EXPECT_EQ(languages.LanguageToggles()[i].get(), first[i]) << "opened again, the same toggles";
    }

    // German shows at once; the cross goes back to English.
    LocalizationSystem& texts = driver->App().Localization();
    TapNode(LanguageToggle("de"));
    EXPECT_EQ(texts.CurrentLanguage(), "de");
    EXPECT_EQ(SettingsTitle(), texts.Localize("settings"));
    // The line above would also pass if the key were untranslated and both sides gave the English
    // word; this one rules that out.
    EXPECT_NE(SettingsTitle(), "Settings");
    TapNode(languages.CloseButton());
    EXPECT_EQ(texts.CurrentLanguage(), "en");
    EXPECT_EQ(SettingsTitle(), "Settings");

    // Chosen with "ok", German stays, also after a restart.
    TapNode(Settings().LanguageButton());
    TapNode(LanguageToggle("de"));
    EXPECT_FALSE(LanguageToggle("en").IsOn());
    driver->Screenshot(Output("settings_languages_de_720x1280.png"));
    TapNode(languages.OkButton());
    EXPECT_EQ(texts.CurrentLanguage(), "de");
    // The caption of the language button is the chosen language's own entry, here "lang_de", in
    // upper case.
    EXPECT_EQ(TextOf(Settings().LanguageButton(), "Caption"), texts.Localize("lang_de", TextCase::Upper));
    driver->Screenshot(Output("settings_de_720x1280.png"));
    TapNode(Settings().SuitToggles()[1]->ThisToggle());
    driver->Screenshot(Output("settings_suit_warning_de_720x1280.png"));
    driver.reset();
    // Apart from the screen size the start options are those of the first run, which came up in
    // English, so German here can only come from the saved choice.
    StartAndWaitForBoard(Options(1080, 2400));
    EXPECT_EQ(driver->App().Localization().CurrentLanguage(), "de");
    OpenSettings();
    driver->Screenshot(Output("settings_de_1080x2400.png"));
    TapNode(Settings().LanguageButton());
    driver->Screenshot(Output("settings_languages_de_1080x2400.png"));
}

// Walks through the popups mainly for their pictures at 1080x2400. Three suits differ from the
// choice in force, which is what brings up the warning.
TEST_F(SettingsTest, TheSettingsScreensOnATallPhone) {
    StartAndWaitForBoard(Options(1080, 2400));
    OpenSettings();
    driver->Screenshot(Output("settings_1080x2400.png"));
    TapNode(SuitToggle(GameModes::ThreeSuits));
    ASSERT_TRUE(MessageShown("number_of_suits"));
    driver->Screenshot(Output("settings_suit_warning_1080x2400.png"));
    TapNode(*MessageButton("ok"));
    TapNode(Settings().LanguageButton());
    ASSERT_EQ(UI().CurrentState(), &Game().Settings().Languages().State());
    driver->Screenshot(Output("settings_languages_1080x2400.png"));
    TapNode(Game().Settings().Languages().OkButton());
    TapNode(Settings().CloseButton());
    Game().Settings().Review().Open();
    driver->Step(40);
    driver->Screenshot(Output("review_request_1080x2400.png"));
}

// The studio's support configuration decides whether the settings offer a way to reach it, from the menu as a
// player opens them; offered, it opens the form's message and fits the panel in the longest language too.
TEST_F(SettingsTest, TheWayToReachTheStudioShowsOnlyWhileTheSupportConfigurationOffersIt) {
    const std::string offered =
        R"({"support_message": {"isActive": true, "languages": ["en", "de"], "topics": ["bug", "idea"]}})";
    // An empty override means that no file is written and the shipped default applies. The last
    // case gives "isActive" a string where a boolean is expected, and the entry must stay hidden.
    const struct {
        std::string remoteOverride;
        const char* language;
        bool active;
    } cases[] = {
        {"", "en", false},
        {offered, "en", true},
        {offered, "de", true},
        // A record that does not read keeps the entry away, as the shipped default does.
        {R"({"support_message": {"isActive": "yes"}})", "en", false},
    };
    for (const auto& [remoteOverride, language, active] : cases) {
        SCOPED_TRACE(remoteOverride + ", " + language);
        // The order matters: the old app is destroyed before its folder is emptied, and the
        // override must be in place before the next app starts.
        driver.reset();
        std::filesystem::remove_all(folder);
        std::filesystem::create_directories(folder);
        if (!remoteOverride.empty()) {
            // The temporary stream closes at the end of this statement, so the file is complete
            // before the app can read it.
            std::ofstream(folder / "remote_config_override.json") << remoteOverride;
        }
        HeadlessOptions options = Options();
        options.systemLocales = {language};
        StartAndWaitForBoard(options);
        TapNode(Game().Bars().Top().Menu().ThisButton());
        TapNode(Game().Menu().MainMenu().SettingsButton());
        ASSERT_EQ(UI().CurrentState(), &Settings().State());
        EXPECT_EQ(Settings().ContactUsView().ActiveInHierarchy(), active);
        if (!active) {
            continue;
        }
        Vector2 row[4];
        Vector2 panel[4];
        Settings().ContactUsView().GetWorldCorners(row);
        dynamic_cast<const UINode*>(Settings().Root().Find("Panel"))->GetWorldCorners(panel);
        // Corner 0 is taken as the lower edge with y growing upwards: a row whose corner 0 lies
        // level with the panel's, or below it, fails.
        EXPECT_GT(row[0].y, panel[0].y) << "the last row lies inside the panel";
        // Comparing with an empty list, rather than asking whether it is empty, makes a failure
        // print the path and words of each spilled text.
        EXPECT_EQ(SpilledTexts(), std::vector<std::string>{});
        driver->Screenshot(Output(std::string("settings_contact_us_") + language + "_720x1280.png"));
        TapNode(Settings().ContactUsButton());
        ASSERT_TRUE(MessageShown("contact_us"));
        EXPECT_EQ(driver->App().InformationPopupView().DescriptionView().GetText(),
                  driver->App().Localization().Localize("contact_us_description"));
        EXPECT_EQ(SpilledTexts(), std::vector<std::string>{});
        driver->Screenshot(Output(std::string("settings_contact_us_message_") + language + "_720x1280.png"));
        TapNode(*MessageButton("ok"));
        EXPECT_EQ(UI().CurrentState(), &Settings().State()) << "the settings wait beneath";
    }
}

// Two screen sizes by three languages give six separate starts, each going through the same popups
// and looking for spilled texts once a popup has settled.
TEST_F(SettingsTest, EveryTextOfTheSettingsFitsInEveryLanguageOnBothPhones) {
    for (const auto& [width, height] : {std::pair{720, 1280}, std::pair{1080, 2400}}) {
        for (const std::string language : {"en", "de", "fr"}) {
            HeadlessOptions options = Options(width, height);
            options.systemLocales = {language};
            StartAndWaitForBoard(options);
            const std::string where = language + " at " + std::to_string(width) + "x" + std::to_string(height);
            const std::string suffix = "_" + language + "_" + std::to_string(width) + "x" + std::to_string(height);
            OpenSettings();
            EXPECT_EQ(SpilledTexts(), std::vector<std::string>{}) << "settings, " << where;
            // Four suits are never the choice in force on a fresh folder, so this tap reliably
            // brings up the warning and its "ok" button.
            TapNode(SuitToggle(GameModes::FourSuits));
            EXPECT_EQ(SpilledTexts(), std::vector<std::string>{}) << "suit warning, " << where;
            TapNode(*MessageButton("ok"));
            TapNode(Settings().LanguageButton());
            EXPECT_EQ(SpilledTexts(), std::vector<std::string>{}) << "languages, " << where;
            TapNode(Game().Settings().Languages().OkButton());
            TapNode(Settings().CloseButton());
            Game().Settings().Review().Open();
            driver->Step(40);
            EXPECT_EQ(SpilledTexts(), std::vector<std::string>{}) << "rate popup, " << where;
            driver->Screenshot(Output("review_request" + suffix + ".png"));
            // Without the wipe, the saved language and the four suits would carry over. The next
            // run would then ignore its own locale, and its tap on four suits would bring no
            // warning to press "ok" on.
            driver.reset();
            std::filesystem::remove_all(folder);
            std::filesystem::create_directories(folder);
        }
    }
}

}  // namespace
}  // namespace tenfold
