/*
 * Reads a picture file's bytes and decodes them into a QPixmap, turning a failed read or a failed
 * decode into a kestrava::Error that names the path.
 */
#include "gui/common/Pictures.h"

#include "core/Error.h"
#include "core/TextFile.h"

namespace kestrava {

QPixmap readPixmap(const std::filesystem::path& path)
{
    std::string bytes;
    try {
        bytes = readFile(path);
    } catch (const Error& error) {
        // The read's own reason follows the picture's name.
        throw Error("Cannot open the picture \"" + path.string() + "\". " + error.what());
    }
    QPixmap picture;
    if (!picture.loadFromData(reinterpret_cast<const uchar*>(bytes.data()),
                              static_cast<uint>(bytes.size())))
        throw Error("Cannot open the picture \"" + path.string() + "\".");
    return picture;
}

} // namespace kestrava
