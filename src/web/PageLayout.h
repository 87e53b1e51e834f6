#pragma once

#include <QMarginsF>
#include <QPageLayout>
#include <QPageSize>

namespace kestrava {

// The paper of a printed reading: A4 portrait with margins wide enough that
// the engine's shrink-to-width keeps the outermost cards and their frames whole.
inline QPageLayout readingPageLayout()
{
    return QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF(10, 10, 10, 10),
                       QPageLayout::Millimeter);
}

} // namespace kestrava
