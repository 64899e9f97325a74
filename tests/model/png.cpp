/*
 * Loads a PNG through stb_image as three-channel pixels and packs each one into a TColor: red in
 * the low byte, then green, then blue.
 */
#include "png.h"

#define STB_IMAGE_IMPLEMENTATION
#define STBI_ONLY_PNG
#include <stb/stb_image.h>

namespace model::test {

TPng ReadPng(const std::string& path)
{
    TPng png;
    int channels = 0;
    stbi_uc* data = stbi_load(path.c_str(), &png.Width, &png.Height, &channels, 3);
    // An unreadable file yields the empty picture, sized zero by zero.
    if (!data) return {};
    png.Pixels.resize(static_cast<size_t>(png.Width) * static_cast<size_t>(png.Height));
    for (size_t i = 0; i < png.Pixels.size(); ++i)
        png.Pixels[i] = data[3 * i] | (TColor{data[3 * i + 1]} << 8) | (TColor{data[3 * i + 2]} << 16);
    stbi_image_free(data);
    return png;
}

} // namespace model::test
