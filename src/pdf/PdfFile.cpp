/*
 * Refuses an empty printed document with an error naming the file; otherwise writes its bytes
 * through the atomic file writer.
 */
#include "pdf/PdfFile.h"

#include "core/Error.h"
#include "core/TextFile.h"

namespace kestrava {

void writePdf(const std::filesystem::path& file, const QByteArray& pdf)
{
    if (pdf.isEmpty())
        throw Error("Cannot save " + file.string() + ": the page could not be printed.");
    writeFileAtomically(file,
                        std::string_view(pdf.constData(), static_cast<std::size_t>(pdf.size())));
}

} // namespace kestrava
