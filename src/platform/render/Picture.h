#pragma once

#include <cstdint>
#include <filesystem>
#include <vector>

namespace engine {

// An RGB picture, rows top first: what a screenshot reads back and writes as a PNG.
class Picture {
public:
    Picture() = default;
    Picture(int width, int height) : width_(width), height_(height), rgb_(static_cast<std::size_t>(width * height) * 3) {}

    // Throws std::runtime_error naming the file and the reason.
    static Picture readPng(const std::filesystem::path& file);
    void writePng(const std::filesystem::path& file) const;

    int width() const { return width_; }
    int height() const { return height_; }
    std::vector<std::uint8_t>& rgb() { return rgb_; }
    const std::vector<std::uint8_t>& rgb() const { return rgb_; }
    // Pixel at column x, row y counted from the top.
    std::uint32_t pixel(int x, int y) const;
    void flipRows();

private:
    int width_ = 0;
    int height_ = 0;
    std::vector<std::uint8_t> rgb_;
};

} // namespace engine
