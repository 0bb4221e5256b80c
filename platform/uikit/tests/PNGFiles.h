/*
 * Gives image tests a scratch folder and small helpers to write pictures, write raw bytes and read
 * them back. A test makes the folder first and keeps it in scope while it uses the files, since
 * the destructor deletes the whole tree.
 */
#pragma once

// Picture files for image tests: a temporary folder that goes away with the
// test, and PNGs written with libpng from straight (not premultiplied) RGBA.

#include <png.h>

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace platform::testing {

class TemporaryFolder {
public:
    TemporaryFolder()
    {
        std::string pattern = (std::filesystem::temp_directory_path() / "quorvane-uikit-XXXXXX").string();
        // `mkdtemp` replaces the six X characters in place with a unique ending, so it needs a
        // writable buffer.
        m_path = ::mkdtemp(pattern.data());
    }
    ~TemporaryFolder()
    {
        // The overload taking an error code does not throw for file system errors, which matters
        // in a destructor.
        std::error_code ignored;
        std::filesystem::remove_all(m_path, ignored);
    }
    // A copy would delete the same folder when it goes away, while the other object still uses it.
    TemporaryFolder(const TemporaryFolder&) = delete;
    TemporaryFolder& operator=(const TemporaryFolder&) = delete;

    [[nodiscard]] const std::filesystem::path& path() const { return m_path; }
    [[nodiscard]] std::filesystem::path operator/(const std::string& name) const { return m_path / name; }

private:
    std::filesystem::path m_path;
};

inline bool writePNG(const std::filesystem::path& path, unsigned width, unsigned height, const std::vector<std::uint8_t>& rgba)
{
    png_image image;
    // libpng's simplified interface expects a cleared structure with the version set before use.
    std::memset(&image, 0, sizeof image);
    image.version = PNG_IMAGE_VERSION;
    image.width = width;
    image.height = height;
    image.format = PNG_FORMAT_RGBA;
    // The stride of 0 means tightly packed rows, so `rgba` must hold width * height * 4 bytes.
    return png_image_write_to_file(&image, path.c_str(), 0, rgba.data(), 0, nullptr);
}

// An opaque grey picture of the given size.
inline bool writeSolidPNG(const std::filesystem::path& path, unsigned width, unsigned height)
{
    // Widening to `size_t` first keeps the product from wrapping in `unsigned`. All bytes start as
    // 128, then each fourth one, the alpha, becomes 255.
    std::vector<std::uint8_t> pixels(std::size_t { width } * height * 4, 128);
    for (std::size_t i = 3; i < pixels.size(); i += 4)
        pixels[i] = 255;
    return writePNG(path, width, height, pixels);
}

inline void writeBytes(const std::filesystem::path& path, const std::string& bytes)
{
    std::ofstream(path, std::ios::binary) << bytes;
}

inline std::string readBytes(const std::filesystem::path& path)
{
    std::string bytes(std::filesystem::file_size(path), '\0');
    std::ifstream(path, std::ios::binary).read(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    return bytes;
}

}
