// WAV files as the host writes and reads them: PCM in a RIFF container. The headless host renders
// no audio, so what it writes is silence of the rendered length; what it reads is the format.
#pragma once

#include <optional>
#include <string>

namespace sim {

struct WavFormat {
    int channels = 2;
    int sampleRate = 44100;
    int bitsPerSample = 24;
    long long frames = 0;

    double length() const { return sampleRate > 0 ? static_cast<double>(frames) / sampleRate : 0.0; }
};

// Writes `format.frames` frames of silence. False, with errno set by the failing call, when the file
// cannot be written or the format does not fit a RIFF file (over 4 GiB, a channel count or sample
// size out of range).
bool writeSilentWav(const std::string& file, const WavFormat& format);

// The format of a PCM or floating-point WAV file; nothing when the file cannot be read or is no WAV.
std::optional<WavFormat> readWavFormat(const std::string& file);

}  // namespace sim
