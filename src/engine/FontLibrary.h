#pragma once

#include <filesystem>
#include <map>
#include <set>
#include <utility>

typedef struct _TTF_Font TTF_Font;

namespace tenfold {

enum class FontFace { Sans, SansBold, Serif, SerifBold };

// Opens the DejaVu fonts on demand, one handle per face and pixel size, and keeps them for the run.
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

private:
    std::filesystem::path _directory;
    std::map<std::pair<FontFace, int>, TTF_Font*> _fonts;
    std::set<FontFace> _missing;
};

}  // namespace tenfold
