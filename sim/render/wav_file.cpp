#include "render/wav_file.h"

#include <cerrno>
#include <cstdint>
#include <cstring>
#include <fstream>
#include <vector>

namespace sim {

namespace {

constexpr int kPcm = 1;
constexpr int kFloat = 3;
constexpr int kExtensible = 0xFFFE;

void put16(std::vector<char>& out, unsigned value) {
    out.push_back(static_cast<char>(value & 0xFF));
    out.push_back(static_cast<char>((value >> 8) & 0xFF));
}

void put32(std::vector<char>& out, std::uint32_t value) {
    put16(out, value & 0xFFFF);
    put16(out, value >> 16);
}

std::uint32_t get32(const unsigned char* at) {
    return at[0] | (at[1] << 8) | (at[2] << 16) | (static_cast<std::uint32_t>(at[3]) << 24);
}

unsigned get16(const unsigned char* at) {
    return at[0] | (at[1] << 8);
}

}  // namespace

bool writeSilentWav(const std::string& file, const WavFormat& format) {
    if (format.channels < 1 || format.channels > 64 || format.sampleRate < 1 ||
        (format.bitsPerSample != 16 && format.bitsPerSample != 24 && format.bitsPerSample != 32) ||
        format.frames < 0) {
        errno = EINVAL;
        return false;
    }
    const std::uint64_t blockAlign = static_cast<std::uint64_t>(format.channels) * (format.bitsPerSample / 8);
    const std::uint64_t dataSize = blockAlign * static_cast<std::uint64_t>(format.frames);
    // A chunk of odd size is followed by a pad byte, which the RIFF size counts.
    const std::uint64_t pad = dataSize & 1;
    if (36 + dataSize + pad > UINT32_MAX) {
        errno = EFBIG;
        return false;
    }
    std::vector<char> header;
    header.insert(header.end(), {'R', 'I', 'F', 'F'});
    put32(header, static_cast<std::uint32_t>(36 + dataSize + pad));
    header.insert(header.end(), {'W', 'A', 'V', 'E', 'f', 'm', 't', ' '});
    put32(header, 16);
    put16(header, kPcm);
    put16(header, static_cast<unsigned>(format.channels));
    put32(header, static_cast<std::uint32_t>(format.sampleRate));
    put32(header, static_cast<std::uint32_t>(format.sampleRate * blockAlign));
    put16(header, static_cast<unsigned>(blockAlign));
    put16(header, static_cast<unsigned>(format.bitsPerSample));
    header.insert(header.end(), {'d', 'a', 't', 'a'});
    put32(header, static_cast<std::uint32_t>(dataSize));

    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    if (!out || !out.write(header.data(), static_cast<std::streamsize>(header.size()))) return false;
    // Silence is zero bytes: the data is left as a hole that the file system fills with zeros, so a
    // long range costs no time to write.
    if (dataSize + pad > 0) {
        out.seekp(static_cast<std::streamoff>(header.size() + dataSize + pad - 1));
        if (!out.put('\0')) return false;
    }
    return static_cast<bool>(out.flush());
}

std::optional<WavFormat> readWavFormat(const std::string& file) {
    std::ifstream in(file, std::ios::binary);
    unsigned char riff[12];
    if (!in.read(reinterpret_cast<char*>(riff), sizeof riff) || std::memcmp(riff, "RIFF", 4) != 0 ||
        std::memcmp(riff + 8, "WAVE", 4) != 0) {
        return std::nullopt;
    }
    std::optional<WavFormat> format;
    unsigned blockAlign = 0;
    // The chunks in their order: "fmt " before "data", any others passed over (padded to even sizes).
    for (unsigned char chunk[8]; in.read(reinterpret_cast<char*>(chunk), sizeof chunk);) {
        const std::uint32_t size = get32(chunk + 4);
        if (std::memcmp(chunk, "fmt ", 4) == 0) {
            if (size < 16) return std::nullopt;
            unsigned char fmt[16];
            if (!in.read(reinterpret_cast<char*>(fmt), sizeof fmt)) return std::nullopt;
            const unsigned tag = get16(fmt);
            if (tag != kPcm && tag != kFloat && tag != kExtensible) return std::nullopt;
            format = WavFormat{};
            format->channels = static_cast<int>(get16(fmt + 2));
            format->sampleRate = static_cast<int>(get32(fmt + 4));
            blockAlign = get16(fmt + 12);
            format->bitsPerSample = static_cast<int>(get16(fmt + 14));
            if (format->channels < 1 || format->sampleRate < 1 || blockAlign == 0) return std::nullopt;
            in.seekg(static_cast<std::streamoff>(size - 16 + (size & 1)), std::ios::cur);
        } else if (std::memcmp(chunk, "data", 4) == 0) {
            if (!format) return std::nullopt;
            format->frames = size / blockAlign;
            return format;
        } else {
            in.seekg(static_cast<std::streamoff>(size + (size & 1)), std::ios::cur);
        }
    }
    return std::nullopt;
}

}  // namespace sim
