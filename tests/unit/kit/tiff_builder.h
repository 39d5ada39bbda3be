// Little-endian TIFF files built in memory from their samples: one directory, strips
// of a given number of rows, stored uncompressed or in PackBits (each row coded on its
// own, as literal runs), so that one picture can be read both where its strips lie and
// through libtiff's decoder.
#pragma once

#include "kit_test_support.h"

#include <cstdint>
#include <map>
#include <string>
#include <vector>

namespace quillon::kit::testing {

struct TiffPicture {
    std::uint32_t width = 0;
    std::uint32_t height = 0;
    std::uint16_t bitsPerSample = 8;
    std::uint16_t samplesPerPixel = 1;
    std::uint16_t photometric = 1; // min-is-black
    bool separatePlanes = false;
    std::uint32_t rowsPerStrip = 1;
    std::uint16_t orientation = 1;
    std::vector<std::uint16_t> extraSamples;
    std::vector<std::uint16_t> colourMap; // red, then green, then blue entries
    // Each plane's rows, `rowBytes(plane)` bytes each, top row first.
    std::vector<std::string> planes;

    std::size_t rowBytes() const {
        const std::size_t samples = separatePlanes ? 1 : samplesPerPixel;
        return (std::size_t{width} * samples * bitsPerSample + 7) / 8;
    }
};

enum class TiffCoding { uncompressed = 1, packBits = 32773 };

// Literal runs of at most 128 bytes.
inline std::string packBits(const std::string& row) {
    std::string out;
    for (std::size_t at = 0; at < row.size(); at += 128) {
        const std::string piece = row.substr(at, 128);
        out += static_cast<char>(piece.size() - 1);
        out += piece;
    }
    return out;
}

inline std::string buildTiff(const TiffPicture& p, TiffCoding coding) {
    // The strips, plane after plane.
    std::vector<std::string> strips;
    const std::size_t rowBytes = p.rowBytes();
    for (const std::string& plane : p.planes) {
        for (std::uint32_t first = 0; first < p.height; first += p.rowsPerStrip) {
            std::string strip;
            for (std::uint32_t y = first; y < std::min(p.height, first + p.rowsPerStrip); ++y) {
                const std::string row = plane.substr(std::size_t{y} * rowBytes, rowBytes);
                strip += coding == TiffCoding::packBits ? packBits(row) : row;
            }
            strips.push_back(strip);
        }
    }
    // Tag, type (3 short, 4 long) and values; values of more than four bytes go after
    // the directory.
    std::map<std::uint16_t, std::pair<std::uint16_t, std::vector<std::uint32_t>>> tags;
    tags[256] = {4, {p.width}};
    tags[257] = {4, {p.height}};
    tags[258] = {3, std::vector<std::uint32_t>(p.samplesPerPixel, p.bitsPerSample)};
    tags[259] = {3, {static_cast<std::uint32_t>(coding)}};
    tags[262] = {3, {p.photometric}};
    tags[273] = {4, std::vector<std::uint32_t>(strips.size(), 0)};
    tags[274] = {3, {p.orientation}};
    tags[277] = {3, {p.samplesPerPixel}};
    tags[278] = {4, {p.rowsPerStrip}};
    std::vector<std::uint32_t> counts;
    for (const std::string& strip : strips)
        counts.push_back(static_cast<std::uint32_t>(strip.size()));
    tags[279] = {4, counts};
    tags[284] = {3, {p.separatePlanes ? 2u : 1u}};
    if (!p.colourMap.empty()) tags[320] = {3, std::vector<std::uint32_t>(p.colourMap.begin(), p.colourMap.end())};
    if (!p.extraSamples.empty())
        tags[338] = {3, std::vector<std::uint32_t>(p.extraSamples.begin(), p.extraSamples.end())};

    const std::size_t directorySize = 2 + 12 * tags.size() + 4;
    std::size_t outside = 8 + directorySize;
    std::map<std::uint16_t, std::size_t> placeOf;
    for (const auto& [tag, entry] : tags) {
        const std::size_t bytes = entry.second.size() * (entry.first == 3 ? 2 : 4);
        if (bytes > 4) {
            placeOf[tag] = outside;
            outside += bytes;
        }
    }
    std::size_t stripAt = outside;
    for (std::size_t i = 0; i < strips.size(); ++i) {
        tags[273].second[i] = static_cast<std::uint32_t>(stripAt);
        stripAt += strips[i].size();
    }

    std::string file = "II";
    putLe16(file, 42);
    putLe32(file, 8);
    putLe16(file, static_cast<std::uint32_t>(tags.size()));
    std::string values;
    for (const auto& [tag, entry] : tags) {
        const auto& [type, list] = entry;
        std::string packed;
        for (std::uint32_t v : list)
            type == 3 ? putLe16(packed, v) : putLe32(packed, v);
        putLe16(file, tag);
        putLe16(file, type);
        putLe32(file, static_cast<std::uint32_t>(list.size()));
        if (packed.size() > 4) {
            putLe32(file, static_cast<std::uint32_t>(placeOf[tag]));
            values += packed;
        } else {
            file += packed + std::string(4 - packed.size(), '\0');
        }
    }
    putLe32(file, 0);
    file += values;
    for (const std::string& strip : strips)
        file += strip;
    return file;
}

} // namespace quillon::kit::testing
