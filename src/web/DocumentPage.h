#pragma once

#include <QByteArray>
#include <functional>

class QWebEnginePage;

namespace kestrava {

// Generated pages are documents, not programs: JavaScript is off and nothing
// is fetched from the network, as description files may come from anywhere.
// Printed, a card's block of a report stays on one page where it fits.
void makeDocumentOnly(QWebEnginePage& page);

// Prints the page as shown (backgrounds and absolute positions kept) to PDF
// on the reading's paper and hands over the document; an empty one means the
// engine failed.
void printPageToPdf(QWebEnginePage& page, std::function<void(const QByteArray&)> done);

} // namespace kestrava
