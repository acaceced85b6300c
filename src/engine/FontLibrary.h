#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <set>
#include <utility>

typedef struct _TTF_Font TTF_Font;

namespace tenfold {

enum class FontFace { Sans, SansBold, Serif, SerifBold };

// Opens the DejaVu fonts on demand, one handle per face and pixel size. Sizes are rounded to a few steps and at most
// kOpenFonts handles stay open, the least recently asked for closed first, so a window resized for minutes keeps the
// same few files open. A handle is good until the next Get that opens another font.
class FontLibrary {
public:
    // The folder of DejaVu's TrueType files; Debian's by default.
    explicit FontLibrary(std::filesystem::path directory = DefaultDirectory());
    FontLibrary(const FontLibrary&) = delete;
    FontLibrary& operator=(const FontLibrary&) = delete;
    ~FontLibrary();

    // nullptr when the font file cannot be opened (logged once per face).
    TTF_Font* Get(FontFace face, int pixelSize);

    static std::filesystem::path DefaultDirectory();
    static const char* FileName(FontFace face);
    // Small sizes exactly, larger ones to a step of about a twentieth of the size.
    static int RoundedSize(int pixelSize);
    std::size_t OpenFonts() const { return _fonts.size(); }

    static constexpr std::size_t kOpenFonts = 24;

private:
    struct OpenFont {
        TTF_Font* font = nullptr;
        std::uint64_t lastUse = 0;
    };
    void CloseLeastRecentlyUsed();

    std::filesystem::path _directory;
    std::map<std::pair<FontFace, int>, OpenFont> _fonts;
    std::set<FontFace> _missing;
    std::uint64_t _uses = 0;
};

}  // namespace tenfold
