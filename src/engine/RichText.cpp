/*
 * Turns marked-up text into a flat list of styled spans. The parser walks the text once from left
 * to right, handing plain stretches to Append and the inside of each bracket pair to ApplyTag.
 * Open colours sit on a stack and open bold tags in a counter; Append reads both when it adds
 * text, so a tag affects only what follows it. Tags left open last to the end of the text.
 */
#include "engine/RichText.h"

#include <cctype>

namespace tenfold {
namespace {

// Adds up base-16 digits of either case: "fF" gives 15 * 16 + 15 = 255. An empty text would give
// 0; the length check in ParseHexColor rules that out.
std::optional<int> HexByte(std::string_view text) {
    int value = 0;
    for (char digit : text) {
        value *= 16;
        if (digit >= '0' && digit <= '9') {
            value += digit - '0';
        } else if (digit >= 'a' && digit <= 'f') {
            value += digit - 'a' + 10;
        } else if (digit >= 'A' && digit <= 'F') {
            value += digit - 'A' + 10;
        } else {
            return std::nullopt;
        }
    }
    return value;
}

std::string_view Unquote(std::string_view value) {
    // A lone quote would match itself as both front and back, hence the minimum length of 2.
    if (value.size() >= 2 && (value.front() == '"' || value.front() == '\'') && value.back() == value.front()) {
        return value.substr(1, value.size() - 2);
    }
    return value;
}

class Parser {
public:
    std::vector<RichTextSpan> Run(std::string_view markup) {
        std::size_t position = 0;
        while (position < markup.size()) {
            const std::size_t open = markup.find('<', position);
            if (open == std::string_view::npos) {
                Append(markup.substr(position));
                break;
            }
            Append(markup.substr(position, open - position));
            const std::size_t close = markup.find('>', open);
            if (close == std::string_view::npos) {
                // With no closing bracket left, the rest is plain text, its '<' included.
                Append(markup.substr(open));
                break;
            }
            const std::string_view tag = markup.substr(open + 1, close - open - 1);
            if (!ApplyTag(tag)) {
                Append(markup.substr(open, close - open + 1));
            }
            position = close + 1;
        }
        return std::move(_spans);
    }

private:
    bool ApplyTag(std::string_view tag) {
        if (tag.starts_with("color=")) {
            auto color = ParseHexColor(Unquote(tag.substr(6)));
            if (!color) {
                return false;
            }
            _colors.push_back(*color);
            return true;
        }
        if (tag == "/color") {
            // A closing tag with no colour open is swallowed and changes nothing.
            if (!_colors.empty()) {
                _colors.pop_back();
            }
            return true;
        }
        if (tag == "b") {
            ++_bold;
            return true;
        }
        if (tag == "/b") {
            _bold = _bold > 0 ? _bold - 1 : 0;
            return true;
        }
        std::string_view name;
        if (tag.starts_with("sprite name=")) {
            name = Unquote(tag.substr(12));
        } else if (tag.starts_with("sprite=")) {
            name = Unquote(tag.substr(7));
        } else {
            return false;
        }
        RichTextSpan span;
        span.text = std::string(name);
        // Here the text is the sprite's name, and bold stays false even inside bold text.
        span.isSprite = true;
        span.color = Current();
        _spans.push_back(std::move(span));
        return true;
    }

    std::optional<Color> Current() const {
        return _colors.empty() ? std::nullopt : std::optional<Color>(_colors.back());
    }

    void Append(std::string_view text) {
        if (text.empty()) {
            return;
        }
        const auto color = Current();
        const bool bold = _bold > 0;
        // Text in the same style joins the span before it, so a rejected tag does not split its
        // sentence. A sprite always ends a span, since its text is a name.
        if (!_spans.empty() && !_spans.back().isSprite && _spans.back().color == color && _spans.back().bold == bold) {
            _spans.back().text += text;
            return;
        }
        _spans.push_back(RichTextSpan{std::string(text), false, color, bold});
    }

    std::vector<RichTextSpan> _spans;
    std::vector<Color> _colors;
    int _bold = 0;
};

}  // namespace

std::optional<Color> ParseHexColor(std::string_view text) {
    if (text.empty() || text.front() != '#' || (text.size() != 7 && text.size() != 9)) {
        return std::nullopt;
    }
    Color color;
    float* channels[4] = {&color.r, &color.g, &color.b, &color.a};
    // Seven characters give three rounds and nine give four, so without alpha digits the alpha
    // keeps Color's default. "#FF8000" reads 255, 128 and 0, stored as 1.0, about 0.5 and 0.0.
    for (std::size_t i = 0; i * 2 + 1 < text.size(); ++i) {
        auto byte = HexByte(text.substr(1 + i * 2, 2));
        if (!byte) {
            return std::nullopt;
        }
        *channels[i] = static_cast<float>(*byte) / 255.0f;
    }
    return color;
}

std::vector<RichTextSpan> ParseRichText(std::string_view markup) { return Parser().Run(markup); }

}  // namespace tenfold
