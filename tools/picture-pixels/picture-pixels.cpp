// SPDX-License-Identifier: MIT
// picture-pixels: a build step, never installed. It writes C++ source that holds PNG pictures as
// pixels ready to paint (platform/PixelPictures.h), for a picture that must show before the
// program could decode it.
// Usage: picture-pixels OUT.cpp PICTURE.png...
#include <png.h>

#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace {

struct Pixels {
    std::string Name;
    unsigned Width = 0;
    unsigned Height = 0;
    bool Alpha = false;
    std::vector<std::uint8_t> Bytes; // A, R, G, B a pixel
};

bool Read(const std::string& path, Pixels& pixels)
{
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    if (png_image_begin_read_from_file(&image, path.c_str()) == 0) {
        std::fprintf(stderr, "picture-pixels: %s: %s\n", path.c_str(), image.message);
        return false;
    }
    pixels.Name = std::filesystem::path(path).stem().string();
    pixels.Width = image.width;
    pixels.Height = image.height;
    // Alpha only where the picture has some, as Qt's reader gives it.
    pixels.Alpha = (image.format & PNG_FORMAT_FLAG_ALPHA) != 0;
    image.format = PNG_FORMAT_ARGB;
    pixels.Bytes.resize(size_t(PNG_IMAGE_SIZE(image)));
    if (png_image_finish_read(&image, nullptr, pixels.Bytes.data(), 0, nullptr) == 0) {
        std::fprintf(stderr, "picture-pixels: %s: %s\n", path.c_str(), image.message);
        png_image_free(&image);
        return false;
    }
    return true;
}

// Words 0xAARRGGBB, so the compiler lays them out in the byte order of the machine built for, as
// QImage's 32-bit formats want them.
void Write(std::ofstream& out, const Pixels& pixels, size_t index)
{
    // Pages of their own: the program gives their memory back once the picture is done with.
    out << "alignas(4096) const std::uint32_t Words" << index << "[] = {";
    const size_t count = pixels.Bytes.size() / 4;
    for (size_t i = 0; i < count; ++i) {
        const std::uint8_t* p = &pixels.Bytes[4 * i];
        const std::uint32_t word = std::uint32_t(p[0]) << 24 | std::uint32_t(p[1]) << 16 |
                                   std::uint32_t(p[2]) << 8 | std::uint32_t(p[3]);
        char text[16];
        std::snprintf(text, sizeof text, "0x%08xu,", unsigned(word));
        out << (i % 8 == 0 ? "\n    " : " ") << text;
    }
    out << "\n};\n\n";
}

} // namespace

int main(int argc, char* argv[])
{
    if (argc < 3) {
        std::fputs("usage: picture-pixels OUT.cpp PICTURE.png...\n", stderr);
        return 2;
    }
    std::vector<Pixels> pictures(size_t(argc - 2));
    for (int i = 2; i < argc; ++i) {
        if (!Read(argv[i], pictures[size_t(i - 2)]))
            return 1;
    }
    const std::string path = argv[1];
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << "// Made by picture-pixels at build time from the program's PNG pictures.\n"
           "#include \"platform/PixelPictures.h\"\n\n"
           "#include <cstdint>\n\n"
           "namespace {\n\n";
    for (size_t i = 0; i < pictures.size(); ++i)
        Write(out, pictures[i], i);
    out << "const PixelPicture Pictures[] = {\n";
    for (size_t i = 0; i < pictures.size(); ++i) {
        const Pixels& p = pictures[i];
        out << "    {\"" << p.Name << "\", " << p.Width << ", " << p.Height << ", "
            << (p.Alpha ? "true" : "false") << ", Words" << i << "},\n";
    }
    out << "};\n\n} // namespace\n\n"
           "std::span<const PixelPicture> PixelPictures() { return Pictures; }\n";
    out.close();
    if (!out) {
        std::fprintf(stderr, "picture-pixels: cannot write %s\n", path.c_str());
        std::remove(path.c_str());
        return 1;
    }
    return 0;
}
