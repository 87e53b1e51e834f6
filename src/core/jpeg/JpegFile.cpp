#include "core/jpeg/JpegFile.h"

#include "core/Error.h"
#include "core/TextFile.h"

#include <csetjmp>
#include <cstdio>
#include <cstdlib>

// jpeglib.h needs size_t and FILE declared before it.
#include <jpeglib.h>
// After jpeglib.h, whose configuration says which warnings jerror.h declares.
#include <jerror.h>

namespace kestrava {
namespace {

// libjpeg reports fatal errors through error_exit, which by default ends the
// process. Ours keeps the message and jumps back to the setjmp point of the
// coding function, so those functions hold no object with a destructor.
struct ErrorManager
{
    jpeg_error_mgr pub;
    std::jmp_buf jump;
    char message[JMSG_LENGTH_MAX];
    bool damaged;
};

void exitWithJump(j_common_ptr info)
{
    auto* manager = reinterpret_cast<ErrorManager*>(info->err);
    (*info->err->format_message)(info, manager->message);
    std::longjmp(manager->jump, 1);
}

// On damaged data libjpeg only warns and fills what it could not decode with
// grey; a card shown partly grey is a damaged file, so these warnings fail.
// Stray bytes before a marker and a bad colour profile leave every pixel
// decoded, as picture viewers show them, so those pass.
bool isDamage(int code)
{
    switch (code) {
    case JWRN_JPEG_EOF:
    case JWRN_HIT_MARKER:
    case JWRN_HUFF_BAD_CODE:
#if JPEG_LIB_VERSION >= 70 || defined(D_ARITH_CODING_SUPPORTED)
    case JWRN_ARITH_BAD_CODE:
#endif
    case JWRN_MUST_RESYNC:
    case JWRN_BOGUS_PROGRESSION:
    case JWRN_NOT_SEQUENTIAL:
        return true;
    default:
        return false;
    }
}

void failOnDamage(j_common_ptr info, int level)
{
    if (level < 0 && isDamage(info->err->msg_code)) {
        reinterpret_cast<ErrorManager*>(info->err)->damaged = true;
        exitWithJump(info);
    }
}

jpeg_error_mgr* installErrorManager(ErrorManager& errors)
{
    jpeg_std_error(&errors.pub);
    errors.pub.error_exit = exitWithJump;
    errors.pub.emit_message = failOnDamage;
    errors.message[0] = '\0';
    errors.damaged = false;
    return &errors.pub;
}

struct Bytes
{
    const unsigned char* data;
    unsigned long size;
};

struct Failure
{
    char message[JMSG_LENGTH_MAX];
    bool damaged;
};

void keepFailure(const ErrorManager& errors, Failure& failure)
{
    std::snprintf(failure.message, JMSG_LENGTH_MAX, "%s", errors.message);
    failure.damaged = errors.damaged;
}

// Pictures made for print carry ink (cyan, magenta, yellow, black) instead of
// light; libjpeg hands them over as ink, and decodeInk turns them into RGB.
bool carriesInk(const jpeg_decompress_struct& info)
{
    return info.jpeg_color_space == JCS_CMYK || info.jpeg_color_space == JCS_YCCK;
}

void chooseOutput(jpeg_decompress_struct& info)
{
    info.out_color_space = carriesInk(info) ? JCS_CMYK : JCS_RGB;
}

// Programs that write an Adobe marker store every ink value inverted (255 is
// no ink); the others store the ink itself.
void inkToRgb(const JSAMPLE* ink, unsigned char* rgb, JDIMENSION width, bool inverted)
{
    for (JDIMENSION x = 0; x < width; ++x, ink += 4, rgb += 3) {
        const unsigned black = inverted ? ink[3] : 255u - ink[3];
        for (int c = 0; c < 3; ++c) {
            const unsigned light = inverted ? ink[c] : 255u - ink[c];
            rgb[c] = static_cast<unsigned char>((light * black + 127) / 255);
        }
    }
}

// Reads the header only, so the pixel buffer can be allocated before the pass
// that writes into it. Returns false with the library's message on failure.
bool readSize(Bytes in, RgbImage& image, Failure& failure)
{
    jpeg_decompress_struct info;
    ErrorManager errors;
    info.err = installErrorManager(errors);
    if (setjmp(errors.jump)) {
        jpeg_destroy_decompress(&info);
        keepFailure(errors, failure);
        return false;
    }
    jpeg_create_decompress(&info);
    jpeg_mem_src(&info, in.data, in.size);
    jpeg_read_header(&info, TRUE);
    chooseOutput(info);
    jpeg_calc_output_dimensions(&info);
    image.width = static_cast<int>(info.output_width);
    image.height = static_cast<int>(info.output_height);
    jpeg_destroy_decompress(&info);
    return true;
}

// pixels has room for width x height x 3 bytes, as readSize found them.
bool readPixels(Bytes in, unsigned char* pixels, Failure& failure)
{
    jpeg_decompress_struct info;
    ErrorManager errors;
    info.err = installErrorManager(errors);
    if (setjmp(errors.jump)) {
        jpeg_destroy_decompress(&info);
        keepFailure(errors, failure);
        return false;
    }
    jpeg_create_decompress(&info);
    jpeg_mem_src(&info, in.data, in.size);
    jpeg_read_header(&info, TRUE);
    chooseOutput(info);
    jpeg_start_decompress(&info);
    const std::size_t stride = static_cast<std::size_t>(info.output_width) * 3;
    // The ink row lives in libjpeg's own pool, which jpeg_destroy frees.
    JSAMPARRAY ink = info.out_color_space == JCS_CMYK
                         ? (*info.mem->alloc_sarray)(reinterpret_cast<j_common_ptr>(&info),
                                                     JPOOL_IMAGE, info.output_width * 4, 1)
                         : nullptr;
    while (info.output_scanline < info.output_height) {
        JSAMPROW row = pixels + stride * info.output_scanline;
        if (ink) {
            jpeg_read_scanlines(&info, ink, 1);
            inkToRgb(ink[0], row, info.output_width, info.saw_Adobe_marker);
        } else {
            jpeg_read_scanlines(&info, &row, 1);
        }
    }
    jpeg_finish_decompress(&info);
    jpeg_destroy_decompress(&info);
    return true;
}

bool writePixels(const RgbImage& image, int quality, unsigned char** buffer, unsigned long* size,
                 char* message)
{
    jpeg_compress_struct info;
    ErrorManager errors;
    info.err = installErrorManager(errors);
    if (setjmp(errors.jump)) {
        jpeg_destroy_compress(&info);
        std::snprintf(message, JMSG_LENGTH_MAX, "%s", errors.message);
        return false;
    }
    jpeg_create_compress(&info);
    jpeg_mem_dest(&info, buffer, size);
    info.image_width = static_cast<JDIMENSION>(image.width);
    info.image_height = static_cast<JDIMENSION>(image.height);
    info.input_components = 3;
    info.in_color_space = JCS_RGB;
    jpeg_set_defaults(&info);
    jpeg_set_quality(&info, quality, TRUE);
    jpeg_start_compress(&info, TRUE);
    const std::size_t stride = static_cast<std::size_t>(image.width) * 3;
    // libjpeg takes non-const rows but only reads them.
    auto* pixels = const_cast<unsigned char*>(image.rgb.data());
    while (info.next_scanline < info.image_height) {
        JSAMPROW row = pixels + stride * info.next_scanline;
        jpeg_write_scanlines(&info, &row, 1);
    }
    jpeg_finish_compress(&info);
    jpeg_destroy_compress(&info);
    return true;
}

RgbImage decode(std::string_view bytes, const std::string& what)
{
    if (bytes.empty()) {
        throw Error(QT_TRANSLATE_NOOP("Core", "Cannot read the picture %1: the file is empty."),
                    what);
    }
    const Bytes in{reinterpret_cast<const unsigned char*>(bytes.data()),
                   static_cast<unsigned long>(bytes.size())};
    Failure failure;
    const auto fail = [&] {
        if (failure.damaged)
            return Error(QT_TRANSLATE_NOOP("Core", "The picture %1 is damaged: %2."), what,
                         failure.message);
        return Error(QT_TRANSLATE_NOOP("Core", "Cannot read the picture %1: %2"), what,
                     failure.message);
    };
    RgbImage image;
    if (!readSize(in, image, failure)) {
        throw fail();
    }
    if (static_cast<long long>(image.width) * image.height > kMaxPicturePixels) {
        throw Error(
            QT_TRANSLATE_NOOP("Core", "The picture %1 is too large: %2 x %3 pixels, more than %4."),
            what, image.width, image.height, kMaxPicturePixels);
    }
    image.rgb.resize(static_cast<std::size_t>(image.width) * image.height * 3);
    if (!readPixels(in, image.rgb.data(), failure)) {
        throw fail();
    }
    return image;
}

} // namespace

RgbImage decodeJpeg(const std::filesystem::path& path)
{
    std::string bytes;
    try {
        bytes = readFile(path);
    } catch (const Error&) {
        throw Error(QT_TRANSLATE_NOOP("Core", "Cannot open the picture %1."), path.string());
    }
    return decode(bytes, path.string());
}

RgbImage decodeJpegBytes(std::string_view bytes)
{
    return decode(bytes, "in memory");
}

RgbImage decodeJpegBytes(std::string_view bytes, const std::string& name)
{
    return decode(bytes, name);
}

std::string encodeJpegBytes(const RgbImage& image, int quality)
{
    if (image.width <= 0 || image.height <= 0 ||
        image.rgb.size() != static_cast<std::size_t>(image.width) * image.height * 3) {
        throw Error(
            QT_TRANSLATE_NOOP("Core", "Cannot encode a picture of %1 x %2 pixels from %3 bytes."),
            image.width, image.height, image.rgb.size());
    }
    unsigned char* buffer = nullptr;
    unsigned long size = 0;
    char message[JMSG_LENGTH_MAX];
    const bool encoded = writePixels(image, quality, &buffer, &size, message);
    std::string bytes;
    if (encoded) {
        bytes.assign(reinterpret_cast<const char*>(buffer), size);
    }
    std::free(buffer);
    if (!encoded) {
        throw Error(QT_TRANSLATE_NOOP("Core", "Cannot encode the picture: %1"), message);
    }
    return bytes;
}

void encodeJpeg(const std::filesystem::path& path, const RgbImage& image, int quality)
{
    writeFileAtomically(path, encodeJpegBytes(image, quality));
}

} // namespace kestrava
