#pragma once

#include <filesystem>
#include <string_view>

namespace kestrava {

// Headless: starts an offscreen application fit for the browser engine when
// none runs yet. Must come before anything else starts an application.
void ensurePdfApplication();

// Headless: loads a local page, prints it and writes the PDF, waiting for the
// engine; throws kestrava::Error on any failure.
void printFileToPdf(const std::filesystem::path& page, const std::filesystem::path& pdf);
// The same for a page held in memory; it is shown from a temporary file, so
// the files it links to are named by absolute paths.
void printHtmlToPdf(std::string_view html, const std::filesystem::path& pdf);

} // namespace kestrava
