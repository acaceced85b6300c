/*
 * Turns JSON text into a catalogue that playback can use without further checks. Load opens the
 * file and hands the stream to Parse, which sends the parsed tree through ReadCatalogue and on to
 * ReadShape or ReadClip for each entry. Each reader returns a Problem, and the first one found
 * ends the reading and discards everything read so far, good entries included. Only a text that
 * passes whole is kept, and then topped up with circles for the theme ids it lacks.
 */
#include "board/WinAnimationsFile.h"

#include <cmath>
#include <fstream>
#include <optional>

#include "engine/Log.h"
#include "framework/JsonRecord.h"

namespace tenfold {
namespace {


// Why the text cannot be used, or nothing when it can.
using Problem = std::optional<std::string>;

// The type is tested first because get<double> throws on a value that is not a number.
bool IsFiniteNumber(const Json& json) {
    return json.is_number() && std::isfinite(json.get<double>());
}

// The offset skips what stands before x and y: 0 for a shape's [x, y], 1 for a key's [time, x, y].
// The size has to match exactly, and is tested before the elements so that the indexing stays in
// range.
bool ReadPoint(const Json& json, std::size_t offset, Vector2& point) {
    if (!json.is_array() || json.size() != offset + 2 || !IsFiniteNumber(json[offset]) ||
        !IsFiniteNumber(json[offset + 1])) {
        return false;
    }
    point = {json[offset].get<float>(), json[offset + 1].get<float>()};
    return true;
}

// Also checks the list of anchors, so ReadShape and ReadClip can loop over it straight after. The
// id is stored before that check so the message can name the entry.
Problem ReadId(const Json& entry, std::string& id) {
    if (!entry.is_object() || !entry.contains("id") || !entry["id"].is_string() ||
        entry["id"].get<std::string>().empty()) {
        return "an entry has no id";
    }
    id = entry["id"].get<std::string>();
    if (!entry.contains("anchors") || !entry["anchors"].is_array()) {
        return id + " has no list of anchors";
    }
    return std::nullopt;
}

Problem ReadShape(const Json& entry, WinAnimationShapeDefinition& shape) {
    if (Problem problem = ReadId(entry, shape.id)) {
        return problem;
    }
    for (const Json& anchor : entry["anchors"]) {
        Vector2 point;
        if (!ReadPoint(anchor, 0, point)) {
            return "shape " + shape.id + " has an anchor that is not a point [x, y]";
        }
        shape.anchors.push_back(point);
    }
    if (shape.anchors.size() < WinAnimationsFile::MinShapeAnchors) {
        return "shape " + shape.id + " has fewer than three anchors";
    }
    return std::nullopt;
}

Problem ReadClip(const Json& entry, WinAnimationClipDefinition& clip) {
    if (Problem problem = ReadId(entry, clip.id)) {
        return problem;
    }
    for (const Json& keys : entry["anchors"]) {
        // BuildClip places each anchor at its front key, so an anchor needs at least one.
        if (!keys.is_array() || keys.empty()) {
            return "clip " + clip.id + " has an anchor without keys";
        }
        auto& anchor = clip.anchors.emplace_back();
        for (const Json& key : keys) {
            WinAnimationClipKey read;
            if (!key.is_array() || key.size() != 3 || !IsFiniteNumber(key[0]) || !ReadPoint(key, 1, read.position)) {
                return "clip " + clip.id + " has a key that is not [time, x, y]";
            }
            read.time = key[0].get<float>();
            // Equal times pass: 0, 0.5, 0.5 is accepted and gives a move of no duration, while
            // 0.5, 0.4 is refused. Without this order BuildClip would get negative durations.
            if (read.time < 0.0f || (!anchor.empty() && read.time < anchor.back().time)) {
                return "clip " + clip.id + " has keys out of time order";
            }
            anchor.push_back(read);
        }
    }
    // The handler deals cards out by the remainder of the anchor count, which must therefore not
    // be zero.
    if (clip.anchors.empty()) {
        return "clip " + clip.id + " has no anchors";
    }
    return std::nullopt;
}

// Entries are added before they are checked, so on a problem the catalogue is left half filled and
// the caller must drop it.
Problem ReadCatalogue(const Json& json, WinAnimationsCatalogue& catalogue) {
    if (!json.is_object() || !json.contains("shapes") || !json["shapes"].is_array() || !json.contains("clips") ||
        !json["clips"].is_array()) {
        return "not an object with lists of shapes and clips";
    }
    for (const Json& entry : json["shapes"]) {
        if (Problem problem = ReadShape(entry, catalogue.shapes.emplace_back())) {
            return problem;
        }
    }
    for (const Json& entry : json["clips"]) {
        if (Problem problem = ReadClip(entry, catalogue.clips.emplace_back())) {
            return problem;
        }
    }
    return std::nullopt;
}

}  // namespace

WinAnimationsCatalogue WinAnimationsFile::Load(const std::filesystem::path& file) {
    std::ifstream stream(file);
    if (!stream) {
        Log::Warning("WinAnimationsFile", file.string() + " cannot be read; the built-in circle serves every win animation");
        return WinAnimationsCatalogue::BuiltInCircle();
    }
    return Parse(stream, file.string());
}

WinAnimationsCatalogue WinAnimationsFile::Parse(std::istream& text, const std::string& source) {
    // With exceptions switched off, bad syntax comes back as a discarded value, which is tested
    // below.
    const Json json = Json::parse(text, nullptr, false);
    WinAnimationsCatalogue catalogue;
    Problem problem = json.is_discarded() ? Problem{"not JSON"} : ReadCatalogue(json, catalogue);
    if (problem) {
        Log::Warning("WinAnimationsFile", source + ": " + *problem + "; the built-in circle serves every win animation");
        return WinAnimationsCatalogue::BuiltInCircle();
    }
    const WinAnimationsCatalogue circle = WinAnimationsCatalogue::BuiltInCircle();
    for (const WinAnimationShapeDefinition& fallback : circle.shapes) {
        // Either kind is enough: an id that has only a clip gets no circle. Entries under ids
        // outside the theme list stay as they are.
        if (!catalogue.HasShape(fallback.id) && !catalogue.HasClip(fallback.id)) {
            Log::Warning("WinAnimationsFile", source + " has no win animation " + fallback.id + "; the built-in circle serves it");
            catalogue.shapes.push_back(fallback);
        }
    }
    return catalogue;
}

}  // namespace tenfold
