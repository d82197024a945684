// SPDX-License-Identifier: MIT
#pragma once

#include <cstdint>
#include <span>

// A picture built into the program as pixels ready to paint, made from its PNG at build time
// (tools/picture-pixels): shown without decoding, for a picture that must show before anything
// else. Each lies in pages of its own in the program file, so its memory can be given back.
struct PixelPicture {
    const char* Name; // the PNG's file name without extension
    int Width;
    int Height;
    bool Alpha;
    const std::uint32_t* Words; // 0xAARRGGBB, not premultiplied, row after row
};

// Every picture built in this way.
std::span<const PixelPicture> PixelPictures();
