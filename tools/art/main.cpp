// tenfold-art: draws the default table, card back, card faces and placeholders into the local asset store.
// Usage: tenfold-art --assets DIR [--preview DIR] [--fonts DIR]
//        tenfold-art --win-animations FILE   (the shapes and clips of data/win_animations.json)
#include <filesystem>
#include <future>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "art/AtlasPacker.h"
#include "art/BackgroundArt.h"
#include "art/CardBackArt.h"
#include "art/CardFaceSet.h"
#include "art/ChestArt.h"
#include "art/GameOverArt.h"
#include "art/PlaceholderArt.h"
#include "art/PngFile.h"
#include "art/PreviewSheet.h"
#include "art/StarChestArt.h"
#include "art/TextRenderer.h"
#include "art/WinAnimationsArt.h"
#include "engine/Log.h"

namespace {

using namespace tenfold;
using namespace tenfold::art;
namespace fs = std::filesystem;

// Width in pixels handed to the packer for the card face atlas.
constexpr int kAtlasWidth = 2048;

struct Options {
    fs::path assets;
    fs::path preview;
    fs::path fonts = "/usr/share/fonts/truetype/dejavu";
    fs::path winAnimations;
};

// Reads flags in pairs with their values; a repeated flag keeps its last value, and an unknown one
// fails at once.
bool ParseOptions(int argc, char** argv, Options& options) {
    for (int i = 1; i + 1 < argc; i += 2) {
        const std::string_view flag = argv[i];
        if (flag == "--assets") options.assets = argv[i + 1];
        else if (flag == "--preview") options.preview = argv[i + 1];
        else if (flag == "--fonts") options.fonts = argv[i + 1];
        else if (flag == "--win-animations") options.winAnimations = argv[i + 1];
        else return false;
    }
    // An even argc means a flag without its value, which the loop passes over: "--assets DIR
    // --preview" gives argc 4 and is refused here.
    return (!options.assets.empty() || !options.winAnimations.empty()) && argc % 2 == 1;
}

// An address of the asset store is a path below its root: "CardBacks/default" is CardBacks/default.png.
fs::path AssetFile(const fs::path& root, const std::string& address, const std::string& extension) {
    // The extension is joined as text, so ".atlas.json" works as well as ".png". The address must
    // be relative, since an absolute path would replace the root.
    return root / (address + extension);
}

// Keeps the picture beside the result of saving it, because the previews reuse some canvases after
// they are written.
struct Drawn {
    Canvas canvas;
    bool saved = false;
};

// Keep the returned future: its destructor waits for the thread, so dropping it would make the
// caller draw one picture at a time. The draw functions run at the same time and must not write to
// shared state.
std::future<Drawn> DrawAndSave(Canvas (*draw)(), fs::path file) {
    // Captured by value, as the thread outlives this call's parameters.
    return std::async(std::launch::async, [draw, file] {
        Drawn drawn{draw(), false};
        drawn.saved = PngFile::Save(drawn.canvas, file);
        return drawn;
    });
}

// Uses &= rather than && so that one failed file does not stop the others from being written.
// Widths 68 and 135 are nearly the same share, about 0.094, of screens 720 and 1440 pixels wide.
bool WritePreviews(const PreviewSheet::Art& art, const fs::path& folder) {
    bool written = PngFile::Save(PreviewSheet::FaceSheet(art, 150), folder / "faces_art_half.png");
    written &= PngFile::Save(PreviewSheet::FaceSheet(art, 68), folder / "faces_720_wide.png");
    written &= PngFile::Save(PreviewSheet::FaceSheet(art, 135), folder / "faces_1440_wide.png");
    written &= PngFile::Save(PreviewSheet::Board(art, 720, 1280), folder / "board_720x1280.png");
    written &= PngFile::Save(PreviewSheet::Board(art, 1440, 3200), folder / "board_1440x3200.png");
    return written;
}

}  // namespace

// Exits with 0 on success, 1 when something could not be written and 2 on bad arguments.
int main(int argc, char** argv) {
    Options options;
    if (!ParseOptions(argc, argv, options)) {
        Log::Error("tenfold-art", "usage: tenfold-art --assets DIR [--preview DIR] [--fonts DIR] | --win-animations FILE");
        return 2;
    }
    // Runs before any drawing, so a failure here leaves the asset store untouched. Given both
    // flags, the program goes on to the art.
    if (!options.winAnimations.empty()) {
        if (!WinAnimationsArt::Save(options.winAnimations)) return 1;
        Log::Info("tenfold-art", "wrote the win animations to " + options.winAnimations.string());
        if (options.assets.empty()) return 0;
    }
    // Not empty from here on: ParseOptions requires one of the two outputs, and a run with only
    // the animations has already returned.
    const fs::path& root = options.assets;
    // Each picture is drawn and written on its own thread: most of the time goes into compressing the PNG files.
    auto background = DrawAndSave(BackgroundArt::Draw, AssetFile(root, "Backgrounds/default", ".png"));
    auto back = DrawAndSave(CardBackArt::Draw, AssetFile(root, "CardBacks/default", ".png"));
    auto foundation = DrawAndSave(PlaceholderArt::Foundation, AssetFile(root, "Board/foundation_placeholder", ".png"));
    auto pile = DrawAndSave(PlaceholderArt::Pile, AssetFile(root, "Board/pile_placeholder", ".png"));
    auto chestClosed = DrawAndSave(StarChestArt::Closed, AssetFile(root, "Progression/star_chest_closed", ".png"));
    auto chestOpen = DrawAndSave(StarChestArt::Open, AssetFile(root, "Progression/star_chest_open", ".png"));
    auto star = DrawAndSave(StarChestArt::Star, AssetFile(root, "Progression/star", ".png"));
    std::vector<std::future<Drawn>> chests;
    // Each pair deduces to the same type, a function pointer and a const char*, which lets the
    // braces form one list to loop over.
    for (const auto& [draw, address] : {std::pair{&ChestArt::BronzeClosed, "Goals/chest_bronze"},
                                        std::pair{&ChestArt::BronzeOpen, "Goals/chest_bronze_open"},
                                        std::pair{&ChestArt::SilverClosed, "Goals/chest_silver"},
                                        std::pair{&ChestArt::SilverOpen, "Goals/chest_silver_open"},
                                        std::pair{&ChestArt::GoldenClosed, "Goals/chest_golden"},
                                        std::pair{&ChestArt::GoldenOpen, "Goals/chest_golden_open"}})
        chests.push_back(DrawAndSave(draw, AssetFile(root, address, ".png")));
    using Draw = Canvas (*)();
    const std::pair<const char*, Draw> gameOverArt[] = {{"ribbon", GameOverArt::Ribbon},     {"crown", GameOverArt::Crown},
                                                        {"confetti", GameOverArt::Confetti}, {"cup", GameOverArt::Cup},
                                                        {"coin", GameOverArt::Coin},         {"xp", GameOverArt::Xp}};
    std::vector<std::future<Drawn>> gameOver;
    for (const auto& [name, draw] : gameOverArt) {
        gameOver.push_back(DrawAndSave(draw, AssetFile(root, std::string("GameOver/") + name, ".png")));
    }
    // The faces are drawn and packed on this thread while the other pictures are still in
    // progress.
    TextRenderer text(options.fonts);
    const AtlasPacker::Result faces = AtlasPacker::Pack(CardFaceSet::Draw(text), kAtlasWidth);
    // Without its fonts the renderer returns empty text, so the image is not saved then and the
    // run ends with 1.
    bool written = text.IsReady() && PngFile::Save(faces.image, AssetFile(root, "CardFaces/default", ".png"));
    written &= faces.index.Save(AssetFile(root, "CardFaces/default", ".atlas.json"));
    // A future gives up its result only once, so these four are kept in variables for both the
    // check and the previews.
    const Drawn backArt = back.get(), backgroundArt = background.get(), pileArt = pile.get(),
                foundationArt = foundation.get();
    written &= backArt.saved && backgroundArt.saved && pileArt.saved && foundationArt.saved;
    // After a failed save the remaining get() calls are skipped, but the futures still wait for
    // their threads when main returns.
    written &= chestClosed.get().saved && chestOpen.get().saved && star.get().saved;
    for (auto& chest : chests) written &= chest.get().saved;
    for (auto& picture : gameOver) written &= picture.get().saved;
    // Previews are made only once all the art is saved. The Art passed here holds references, so
    // the canvases and the atlas must live until the call returns.
    if (written && !options.preview.empty())
        written = WritePreviews({faces.image, faces.index, backArt.canvas, backgroundArt.canvas, pileArt.canvas,
                                    foundationArt.canvas},
            options.preview);
    if (!written) return 1;
    Log::Info("tenfold-art", "wrote the default art to " + root.string());
    return 0;
}
