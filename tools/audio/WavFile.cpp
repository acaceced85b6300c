/*
 * Turns a buffer of float samples into a 16-bit PCM WAV file and back. Save builds the whole file
 * in memory, a fixed 44-byte header followed by interleaved little-endian samples, and writes it
 * in one go. Load expects exactly that header layout, so the offsets it reads have to change
 * together with the order of the Put calls in Save.
 */
#include "audio/WavFile.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <fstream>
#include <iterator>
#include <vector>

#include "engine/Log.h"

namespace tenfold::audio {

namespace {

constexpr std::string_view kOwner = "WavFile";
constexpr std::size_t kHeaderSize = 44;

// Shifting puts the low byte first on any host: 44100 is 0xAC44 and becomes 44 AC 00 00.
void PutU32(std::vector<std::uint8_t>& out, std::uint32_t value) {
    for (int i = 0; i < 4; ++i) out.push_back(std::uint8_t(value >> (8 * i)));
}
void PutU16(std::vector<std::uint8_t>& out, std::uint16_t value) {
    out.push_back(std::uint8_t(value)), out.push_back(std::uint8_t(value >> 8));
}
void PutTag(std::vector<std::uint8_t>& out, const char* tag) { out.insert(out.end(), tag, tag + 4); }

// Checks no bounds: the four bytes from `at` must exist, which Load ensures by testing the size
// first.
std::uint32_t GetU32(const std::vector<std::uint8_t>& in, std::size_t at) {
    return std::uint32_t(in[at]) | std::uint32_t(in[at + 1]) << 8 | std::uint32_t(in[at + 2]) << 16 |
           std::uint32_t(in[at + 3]) << 24;
}
std::uint16_t GetU16(const std::vector<std::uint8_t>& in, std::size_t at) {
    return std::uint16_t(in[at] | in[at + 1] << 8);
}

}  // namespace

bool WavFile::Save(const SoundBuffer& sound, const std::filesystem::path& file) {
    const auto channels = std::uint16_t(sound.channels.size());
    const auto frames = std::uint32_t(sound.Frames());
    const std::uint32_t dataBytes = frames * channels * 2;
    std::vector<std::uint8_t> bytes;
    bytes.reserve(kHeaderSize + dataBytes);
    // The RIFF size leaves out its own tag and field: 44 - 8 = 36 header bytes plus the samples.
    PutTag(bytes, "RIFF"), PutU32(bytes, 36 + dataBytes), PutTag(bytes, "WAVE");
    PutTag(bytes, "fmt "), PutU32(bytes, 16), PutU16(bytes, 1), PutU16(bytes, channels);
    PutU32(bytes, std::uint32_t(sound.sampleRate)), PutU32(bytes, std::uint32_t(sound.sampleRate) * channels * 2);
    PutU16(bytes, std::uint16_t(channels * 2)), PutU16(bytes, 16);
    PutTag(bytes, "data"), PutU32(bytes, dataBytes);
    std::uint32_t noise = 22222;
    const auto uniform = [&noise] {
        noise = noise * 1664525u + 1013904223u;
        return float(noise >> 8) / float(1 << 24);
    };
    for (std::uint32_t frame = 0; frame < frames; ++frame)
        for (std::uint16_t c = 0; c < channels; ++c) {
            // The difference of two values from 0 up to 1 lies between -1 and 1 output steps, with
            // values near 0 the likeliest.
            const float dither = uniform() - uniform();
            const long value = std::lround(sound.channels[c][frame] * 32767.0f + dither);
            // A sample of 1.0 with a dither of 0.9 rounds to 32768, which would wrap to -32768
            // without the clamp.
            PutU16(bytes, std::uint16_t(std::int16_t(std::clamp(value, -32768L, 32767L))));
        }
    std::error_code error;
    // Passing `error` keeps a failure here from throwing; the stream then fails to open, and the
    // test after the write reports it.
    if (file.has_parent_path()) std::filesystem::create_directories(file.parent_path(), error);
    std::ofstream stream(file, std::ios::binary | std::ios::trunc);
    stream.write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
    if (!stream) Log::Error(kOwner, "cannot write " + file.string());
    return bool(stream);
}

std::optional<SoundBuffer> WavFile::Load(const std::filesystem::path& file) {
    std::ifstream stream(file, std::ios::binary);
    const std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(stream)), std::istreambuf_iterator<char>());
    if (bytes.size() < kHeaderSize || std::memcmp(bytes.data(), "RIFF", 4) != 0 ||
        std::memcmp(bytes.data() + 8, "WAVE", 4) != 0 || std::memcmp(bytes.data() + 36, "data", 4) != 0 ||
        GetU16(bytes, 20) != 1 || GetU16(bytes, 34) != 16) {
        Log::Warning(kOwner, "not a 16-bit PCM WAV file: " + file.string());
        return std::nullopt;
    }
    const int channels = GetU16(bytes, 22);
    // Takes the smaller of the stated and the actual size, so a truncated file yields the frames
    // it holds. The division below drops an incomplete last frame.
    const std::size_t dataBytes = std::min<std::size_t>(GetU32(bytes, 40), bytes.size() - kHeaderSize);
    if (channels <= 0) return std::nullopt;
    const std::size_t frames = dataBytes / (2 * std::size_t(channels));
    SoundBuffer sound(int(GetU32(bytes, 24)), channels, frames);
    for (std::size_t frame = 0; frame < frames; ++frame)
        for (int c = 0; c < channels; ++c)
            sound.channels[c][frame] =
                float(std::int16_t(GetU16(bytes, kHeaderSize + 2 * (frame * channels + c)))) / 32768.0f;
    return sound;
}

}  // namespace tenfold::audio
