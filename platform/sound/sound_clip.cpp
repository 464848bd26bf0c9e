/*
 * Decodes a PCM WAV held in memory into a SoundClip. DecodeWav walks the RIFF chunks after the
 * 12-byte header, takes the format fields from "fmt " and stops at "data". It then checks the
 * format and the length, and resamples the frames by linear interpolation to kMixRate as
 * interleaved stereo. Mono input is written to both channels. U32 and U16 read little-endian
 * values, and each caller first checks that those bytes exist.
 */
#include "platform/sound/sound_clip.h"

#include <algorithm>

namespace kv {
namespace {

// Far longer than any effect. It bounds the decoded clip (some 10 MB) whatever the file's rate:
// a small file at a low rate grows many times over when brought to the mixer's.
constexpr uint32_t kMaxSeconds = 60;

uint32_t U32(std::string_view b, size_t at) {
    return static_cast<uint32_t>(static_cast<unsigned char>(b[at])) |
           static_cast<uint32_t>(static_cast<unsigned char>(b[at + 1])) << 8 |
           static_cast<uint32_t>(static_cast<unsigned char>(b[at + 2])) << 16 |
           static_cast<uint32_t>(static_cast<unsigned char>(b[at + 3])) << 24;
}

uint16_t U16(std::string_view b, size_t at) {
    return static_cast<uint16_t>(static_cast<unsigned char>(b[at]) |
                                 static_cast<unsigned char>(b[at + 1]) << 8);
}

bool Fail(std::string* error, const char* why) {
    if (error) *error = why;
    return false;
}

}  // namespace

bool DecodeWav(std::string_view b, SoundClip& out, std::string* error) {
    out.samples.clear();
    if (b.size() < 12 || b.substr(0, 4) != "RIFF" || b.substr(8, 4) != "WAVE")
        return Fail(error, "not a WAV file");
    int channels = 0, bits = 0;
    uint32_t rate = 0;
    std::string_view data;
    bool have_format = false, have_data = false;
    // The condition keeps the 8-byte chunk header inside the buffer. Bodies are padded to even
    // length, so a 5-byte chunk's successor starts at body + 6.
    for (size_t at = 12; at + 8 <= b.size();) {
        const std::string_view id = b.substr(at, 4);
        const uint32_t size = U32(b, at + 4);
        const size_t body = at + 8;
        const size_t available = b.size() - body;
        if (id == "fmt ") {
            if (size < 16 || size > available) return Fail(error, "damaged format chunk");
            const uint16_t tag = U16(b, body);
            channels = U16(b, body + 2);
            rate = U32(b, body + 4);
            bits = U16(b, body + 14);
            // 0xFFFE wraps plain PCM in an extended header; the sample layout is the same.
            if (tag != 1 && tag != 0xFFFE) return Fail(error, "only PCM sound is supported");
            have_format = true;
        } else if (id == "data") {
            // Some writers leave the size of the last chunk unset: take what is there.
            data = b.substr(body, std::min<size_t>(size, available));
            have_data = true;
            break;
        }
        // A chunk claiming more than remains ends the walk. This keeps body + size within the
        // buffer, so `at` cannot pass its end or wrap.
        if (size > available) break;
        at = body + size + (size & 1);
    }
    if (!have_format || !have_data) return Fail(error, "no sound data");
    if ((channels != 1 && channels != 2) || (bits != 8 && bits != 16) || rate < 1000 ||
        rate > 192000)
        return Fail(error, "unsupported sound format");
    // This is 1 to 4 bytes after the checks above, so the divisions below never divide by zero.
    const size_t frame_bytes = static_cast<size_t>(channels) * (bits / 8);
    const size_t in_frames = data.size() / frame_bytes;
    // The limit scales with the file's own rate, so at 8000 Hz at most 480000 input frames pass.
    if (in_frames > static_cast<size_t>(rate) * kMaxSeconds) return Fail(error, "sound too long");

    // 8-bit samples are unsigned around 128 and are moved to the 16-bit range: 255 gives 32512, 0
    // gives -32768.
    auto sample = [&](size_t frame, int channel) -> int {
        const size_t at = frame * frame_bytes + static_cast<size_t>(channel) * (bits / 8);
        if (bits == 8) return (static_cast<unsigned char>(data[at]) - 128) << 8;
        return static_cast<int16_t>(U16(data, at));
    };
    // An empty data chunk is a success and leaves the clip silent and empty.
    if (in_frames == 0) return true;
    // Linear interpolation to the mixer's rate.
    const size_t frames = std::max<size_t>(1, in_frames * kMixRate / rate);
    out.samples.resize(frames * 2);
    for (size_t i = 0; i < frames; ++i) {
        // At 22050 Hz, i = 3 gives pos 1.5, so f0 = 1, f1 = 2 and t = 0.5. Near the end, f1 is
        // clamped to the last frame.
        const double pos = static_cast<double>(i) * rate / kMixRate;
        const size_t f0 = std::min(static_cast<size_t>(pos), in_frames - 1);
        const size_t f1 = std::min(f0 + 1, in_frames - 1);
        const double t = pos - static_cast<double>(f0);
        for (int c = 0; c < 2; ++c) {
            const int ch = channels == 2 ? c : 0;
            const double v = sample(f0, ch) * (1 - t) + sample(f1, ch) * t;
            // v lies between two 16-bit samples, so the cast cannot overflow; it truncates toward
            // zero.
            out.samples[i * 2 + c] = static_cast<int16_t>(v);
        }
    }
    return true;
}

}  // namespace kv
