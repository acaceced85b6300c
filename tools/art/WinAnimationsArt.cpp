#include "art/WinAnimationsArt.h"

#include <cmath>
#include <cstdio>
#include <fstream>
#include <functional>
#include <numbers>

namespace tenfold::art {
namespace {

constexpr float kPi = std::numbers::pi_v<float>;
// Fine enough that the even spacing along a curve is exact to well under a reference unit.
constexpr int kOutlineSamples = 2000;

// `count` points at equal distances along a closed outline given by t in [0, 1), starting at t = 0.
std::vector<Point> EvenlyAlong(const std::function<Point(float)>& outline, int count) {
    std::vector<Point> samples;
    std::vector<float> lengths{0.0f};
    for (int i = 0; i <= kOutlineSamples; ++i) {
        samples.push_back(outline(float(i) / float(kOutlineSamples)));
        if (i > 0) {
            const Point a = samples[std::size_t(i - 1)], b = samples[std::size_t(i)];
            lengths.push_back(lengths.back() + std::hypot(b.x - a.x, b.y - a.y));
        }
    }
    std::vector<Point> points;
    std::size_t at = 0;
    for (int k = 0; k < count; ++k) {
        const float wanted = lengths.back() * float(k) / float(count);
        while (lengths[at + 1] < wanted) {
            ++at;
        }
        const float span = lengths[at + 1] - lengths[at];
        const float f = span > 0.0f ? (wanted - lengths[at]) / span : 0.0f;
        const Point a = samples[at], b = samples[at + 1];
        points.push_back({a.x + (b.x - a.x) * f, a.y + (b.y - a.y) * f});
    }
    return points;
}

std::string Number(float value, int decimals) {
    char text[32];
    std::snprintf(text, sizeof text, "%.*f", decimals, double(value));
    // No "-0.0": the same geometry always writes the same text.
    std::string result = text;
    if (result.find_first_not_of("-0.") == std::string::npos) {
        result = result.substr(result[0] == '-' ? 1 : 0);
    }
    return result;
}

std::string PointText(Point p) {
    return "[" + Number(p.x, 1) + ", " + Number(p.y, 1) + "]";
}

std::string ShapeText(const char* id, const std::vector<Point>& anchors) {
    std::string text = "    {\"id\": \"" + std::string(id) + "\", \"anchors\": [";
    for (std::size_t k = 0; k < anchors.size(); ++k) {
        text += (k == 0 ? "" : ", ") + PointText(anchors[k]);
    }
    return text + "]}";
}

std::string ClipText(const char* id, const std::vector<std::vector<WinAnimationsArt::Key>>& anchors) {
    std::string text = "    {\"id\": \"" + std::string(id) + "\", \"anchors\": [\n";
    for (std::size_t k = 0; k < anchors.size(); ++k) {
        text += "      [";
        for (std::size_t j = 0; j < anchors[k].size(); ++j) {
            const auto& key = anchors[k][j];
            text += (j == 0 ? "" : ", ") + ("[" + Number(key.time, 3) + ", " + Number(key.position.x, 1) + ", " +
                                            Number(key.position.y, 1) + "]");
        }
        text += k + 1 < anchors.size() ? "],\n" : "]\n";
    }
    return text + "    ]}";
}

}  // namespace

std::vector<Point> WinAnimationsArt::Heart() {
    // The classic heart curve, about 32 by 29 units, from the dip at its top round to the right.
    const auto outline = [](float t) {
        const float a = -2.0f * kPi * t;
        const float x = 16.0f * std::pow(std::sin(a), 3.0f);
        const float y = 13.0f * std::cos(a) - 5.0f * std::cos(2 * a) - 2.0f * std::cos(3 * a) - std::cos(4 * a);
        // 27 reference units a heart unit keeps it within 432 of the centre across, and about 470 up and down.
        return Point{-x * 27.0f, (y + 2.5f) * 27.0f};
    };
    return EvenlyAlong(outline, HeartAnchors);
}

std::vector<Point> WinAnimationsArt::Star() {
    constexpr float kOuter = 440.0f;
    constexpr float kInner = 180.0f;
    std::vector<Point> corners;
    for (int i = 0; i < 2 * StarPoints; ++i) {
        const float angle = kPi / 2.0f - kPi * float(i) / float(StarPoints);
        const float radius = i % 2 == 0 ? kOuter : kInner;
        corners.push_back({radius * std::cos(angle), radius * std::sin(angle) - 20.0f});
    }
    // A corner and the middle of the edge after it, so the cards sit on the points and along the edges.
    std::vector<Point> anchors;
    for (std::size_t i = 0; i < corners.size(); ++i) {
        const Point a = corners[i], b = corners[(i + 1) % corners.size()];
        anchors.push_back(a);
        anchors.push_back({(a.x + b.x) / 2.0f, (a.y + b.y) / 2.0f});
    }
    return anchors;
}

std::vector<std::vector<WinAnimationsArt::Key>> WinAnimationsArt::Fountain() {
    constexpr Point kSource{0.0f, -760.0f};
    constexpr float kGravity = 2600.0f;
    constexpr float kStagger = 0.045f;
    constexpr float kStep = 0.05f;
    constexpr int kFlightSteps = 36;
    std::vector<std::vector<Key>> jets;
    for (int k = 0; k < FountainJets; ++k) {
        const float side = k % 2 == 0 ? -1.0f : 1.0f;
        const float across = side * (200.0f + 50.0f * float(k));
        const float rise = 1000.0f + 140.0f * float(k % 3);
        const float up = std::sqrt(2.0f * kGravity * rise);
        const float start = kStagger * float(k);
        std::vector<Key> keys;
        if (start > 0.0f) {
            // Waits at the source until its turn.
            keys.push_back({0.0f, kSource});
        }
        for (int s = 0; s <= kFlightSteps; ++s) {
            const float t = kStep * float(s);
            keys.push_back({start + t, {kSource.x + across * t, kSource.y + up * t - 0.5f * kGravity * t * t}});
        }
        jets.push_back(std::move(keys));
    }
    return jets;
}

std::string WinAnimationsArt::Json() {
    return "{\n  \"shapes\": [\n" + ShapeText("heart", Heart()) + ",\n" + ShapeText("star", Star()) +
           "\n  ],\n  \"clips\": [\n" + ClipText("fountain", Fountain()) + "\n  ]\n}\n";
}

bool WinAnimationsArt::Save(const std::filesystem::path& file) {
    std::ofstream stream(file, std::ios::binary);
    stream << Json();
    return bool(stream);
}

}  // namespace tenfold::art
