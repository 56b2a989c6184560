/*
 * Moves pixels between cairo surfaces, PNG and JPEG bytes and the Image type, and finds the part
 * of an image that shows. Image is the common form, four bytes a pixel with straight alpha, so
 * cairo's premultiplied pixels are converted on the way in. Encoded images are whole strings in
 * memory, and no function here touches a file.
 */
#include "tools/bake/image.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <stdexcept>

#include <cairo.h>
#include <jpeglib.h>
#include <png.h>

namespace korvana::bake {
namespace {

// Deflating harder saves a tenth of the bytes and takes four times as long.
constexpr int pngEffort = 3;

// Pixel is four bytes in the order red, green, blue, alpha, so a row can be handed over as raw
// bytes. The const is cast away because libjpeg takes rows by non-const pointer; the encoders only
// read them.
unsigned char* rowOf(const Image& image, int y) {
    return const_cast<unsigned char*>(&image.at(0, y).red);
}

} // namespace

Box visibleBox(const Image& image) {
    int left = image.width, top = image.height, right = -1, bottom = -1;
    for (int y = 0; y < image.height; ++y)
        for (int x = 0; x < image.width; ++x)
            if (image.at(x, y).alpha != 0) {
                left = std::min(left, x);
                right = std::max(right, x);
                top = std::min(top, y);
                bottom = y;
            }
    if (right < 0)
        return {};
    left = std::max(left - 1, 0);
    top = std::max(top - 1, 0);
    // Visible columns 3 to 5 of an image 10 wide give left 2 and width 5, which covers columns 2
    // to 6.
    return {left, top, std::min(right + 2, image.width) - left, std::min(bottom + 2, image.height) - top};
}

Image imageOf(cairo_surface_t* surface) {
    cairo_surface_flush(surface);
    Image image(cairo_image_surface_get_width(surface), cairo_image_surface_get_height(surface));
    const auto* source = reinterpret_cast<const std::uint32_t*>(cairo_image_surface_get_data(surface));
    for (Pixel& pixel : image.pixels) {
        const std::uint32_t argb = *source++, alpha = argb >> 24;
        // Divides the alpha back out, with rounding: a stored 64 at alpha 128 gives (64 * 255 +
        // 64) / 128 = 128. The min keeps the result within a byte.
        const auto straight = [&](int shift) {
            const std::uint32_t value = argb >> shift & 0xff;
            return std::uint8_t(alpha == 255 ? value : std::min(255u, (value * 255 + alpha / 2) / alpha));
        };
        // Clear pixels stay all zero, which also avoids a division by zero.
        if (alpha != 0)
            pixel = {straight(16), straight(8), straight(0), std::uint8_t(alpha)};
    }
    return image;
}

Image decodePng(const std::string& bytes) {
    png_image png{.version = PNG_IMAGE_VERSION};
    if (png_image_begin_read_from_memory(&png, bytes.data(), bytes.size())) {
        // Asking for this format makes libpng convert whatever the PNG holds to the layout of
        // Pixel.
        png.format = PNG_FORMAT_RGBA;
        Image image(int(png.width), int(png.height));
        if (png_image_finish_read(&png, nullptr, image.pixels.data(), 0, nullptr))
            return image;
    }
    throw std::runtime_error(std::string("damaged PNG: ") + png.message);
}

std::string encodePng(const Image& image) {
    std::string bytes;
    const auto append = [](png_structp png, png_bytep data, std::size_t size) {
        static_cast<std::string*>(png_get_io_ptr(png))->append(reinterpret_cast<char*>(data), size);
    };
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png_create_info_struct(png);
    png_set_write_fn(png, &bytes, append, [](png_structp) {});
    png_set_IHDR(png, info, image.width, image.height, 8, PNG_COLOR_TYPE_RGBA, PNG_INTERLACE_NONE,
                 PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    png_set_filter(png, 0, PNG_FILTER_UP);
    png_set_compression_level(png, pngEffort);
    png_write_info(png, info);
    for (int y = 0; y < image.height; ++y)
        png_write_row(png, rowOf(image, y));
    png_write_end(png, nullptr);
    png_destroy_write_struct(&png, &info);
    return bytes;
}

std::string encodeJpeg(const Image& image, int quality) {
    jpeg_error_mgr errors{};
    jpeg_compress_struct jpeg{};
    jpeg.err = jpeg_std_error(&errors);
    jpeg_create_compress(&jpeg);
    unsigned char* buffer = nullptr;
    unsigned long size = 0;
    jpeg_mem_dest(&jpeg, &buffer, &size);
    jpeg.image_width = image.width;
    jpeg.image_height = image.height;
    jpeg.input_components = 4;
    jpeg.in_color_space = JCS_EXT_RGBX;
    // The defaults depend on the input colour space set above and would overwrite the sampling
    // factors set below, so the order matters.
    jpeg_set_defaults(&jpeg);
    jpeg_set_quality(&jpeg, quality, TRUE);
    // Colour at full resolution keeps outlined lettering clean.
    jpeg.comp_info[0].h_samp_factor = jpeg.comp_info[0].v_samp_factor = 1;
    jpeg_start_compress(&jpeg, TRUE);
    for (int y = 0; y < image.height; ++y) {
        JSAMPROW row = rowOf(image, y);
        jpeg_write_scanlines(&jpeg, &row, 1);
    }
    jpeg_finish_compress(&jpeg);
    jpeg_destroy_compress(&jpeg);
    // libjpeg allocated the buffer with malloc and settles its size on finishing, so it is copied
    // only now and then freed here.
    std::string bytes(reinterpret_cast<char*>(buffer), size);
    std::free(buffer);
    return bytes;
}

} // namespace korvana::bake
