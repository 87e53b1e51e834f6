/*
 * Turns picture files into tightly packed RGB bytes. The file is read whole first; a JPEG
 * signature sends the bytes to the core's decoder, and any other format goes to Qt's reader over
 * an in-memory buffer, with its header size checked against the pixel limit before decoding.
 * Conversion to RGB lays transparent pixels on white and copies each row without Qt's line
 * padding; the reverse conversion builds an RGB888 QImage row by row.
 */
#include "raster/PictureFile.h"

#include "core/Error.h"
#include "core/TextFile.h"

#include <QBuffer>
#include <QByteArray>
#include <QImage>
#include <QImageReader>
#include <QString>
#include <algorithm>

namespace kestrava {

namespace {

// The start-of-image marker alone makes a JPEG: whatever follows it, damaged
// or not, is judged by the core's decoder, never by QtGui's more lenient one.
bool isJpeg(std::string_view bytes)
{
    return bytes.size() >= 2 && static_cast<unsigned char>(bytes[0]) == 0xFF &&
           static_cast<unsigned char>(bytes[1]) == 0xD8;
}

} // namespace

RgbImage decodePicture(const std::filesystem::path& path)
{
    // The guarded read: a FIFO or a device among the pictures is refused unopened.
    std::string bytes;
    try {
        bytes = readFile(path);
    } catch (const Error& error) {
        // The read's own message is kept after one that names the picture.
        throw Error("Cannot open the picture " + path.string() + ". " + error.what());
    }
    if (isJpeg(bytes))
        return decodeJpegBytes(bytes, path.string());
    // The array does not copy the bytes, so the string must outlive the buffer and the reader, as
    // both locals here do.
    QByteArray data = QByteArray::fromRawData(bytes.data(), static_cast<qsizetype>(bytes.size()));
    QBuffer buffer(&data);
    QImageReader reader(&buffer);
    // Reading the header alone gives the size, so an oversized picture is refused before any
    // pixels are allocated; an unknown size skips the check and leaves the verdict to the read.
    const QSize size = reader.size();
    // The product is taken in 64 bits: 50000 by 50000 is 2.5 billion, more than an int holds.
    if (size.isValid() && static_cast<long long>(size.width()) * size.height() > kMaxPicturePixels)
        throw Error("The picture \"" + path.string() + "\" is too large.");
    const QImage image = reader.read();
    if (image.isNull())
        throw Error("The picture \"" + path.string() +
                    "\" cannot be read: " + reader.errorString().toStdString() + ".");
    return rgbPicture(image);
}

RgbImage rgbPicture(const QImage& picture)
{
    // Transparent parts lie on white, as on a printed card.
    QImage image;
    if (picture.hasAlphaChannel()) {
        QImage flat(picture.size(), QImage::Format_RGB888);
        flat.fill(Qt::white);
        QImage argb = picture.convertToFormat(QImage::Format_ARGB32);
        for (int y = 0; y < argb.height(); ++y) {
            const auto* from = reinterpret_cast<const QRgb*>(argb.constScanLine(y));
            uchar* to = flat.scanLine(y);
            for (int x = 0; x < argb.width(); ++x) {
                const int alpha = qAlpha(from[x]);
                // Example: red 0 at alpha 128 gives (0 + 255 × 127) / 255 = 127, so
                // half-transparent black turns mid-grey; alpha 255 keeps the colour and alpha 0
                // gives white.
                to[3 * x] = static_cast<uchar>((qRed(from[x]) * alpha + 255 * (255 - alpha)) / 255);
                to[3 * x + 1] =
                    static_cast<uchar>((qGreen(from[x]) * alpha + 255 * (255 - alpha)) / 255);
                to[3 * x + 2] =
                    static_cast<uchar>((qBlue(from[x]) * alpha + 255 * (255 - alpha)) / 255);
            }
        }
        image = flat;
    } else {
        image = picture.convertToFormat(QImage::Format_RGB888);
    }
    RgbImage out;
    out.width = image.width();
    out.height = image.height();
    out.rgb.reserve(static_cast<std::size_t>(out.width) * out.height * 3);
    for (int y = 0; y < image.height(); ++y) {
        const uchar* line = image.constScanLine(y);
        // Qt pads each line to four bytes, so only width × 3 are taken: a width of 5 uses 15 of
        // 16.
        out.rgb.insert(out.rgb.end(), line, line + static_cast<std::ptrdiff_t>(out.width) * 3);
    }
    return out;
}

QImage qtPicture(const RgbImage& picture)
{
    QImage image(picture.width, picture.height, QImage::Format_RGB888);
    // The bytes must hold width × height × 3 values; each row lands on its own padded scanline.
    for (int y = 0; y < picture.height; ++y)
        std::copy_n(picture.rgb.data() + static_cast<std::size_t>(y) * picture.width * 3,
                    static_cast<std::size_t>(picture.width) * 3, image.scanLine(y));
    return image;
}

} // namespace kestrava
