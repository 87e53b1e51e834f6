/*
 * Answers --version and --help before any window exists. A bare core application lets the
 * translation load, and the text is printed to standard output. Any other first argument returns
 * no value, and the caller then goes on to open the window.
 */
#include "gui/app/CommandLineAnswers.h"

#include "gui/app/InterfaceTranslation.h"
#include "gui/app/Version.h"

#include <QCoreApplication>
#include <cstdio>
#include <cstring>

namespace kestrava {

namespace {

// The class exists only to give tr() the context kestrava::CommandLine for the usage text.
class CommandLine
{
    Q_DECLARE_TR_FUNCTIONS(kestrava::CommandLine)

public:
    static QString options()
    {
        return tr("Usage: kestrava [--journal DIR] [FILE]\n"
                  "       kestrava --version | --help\n\n"
                  "Deals tarot spreads and keeps the readings in a journal. A reading file\n"
                  "(.srml) named as FILE waits on the Card Table; when the program runs\n"
                  "already, it is brought to the front instead.\n\n"
                  "Options:\n"
                  "  --journal DIR  the journal of this run (database/ and diary/) in DIR\n"
                  "  --version      prints the version and ends\n"
                  "  -h, --help     prints these options and ends\n\n"
                  "An installed program keeps its files in ~/Kestrava, or in the folder the\n"
                  "environment variable KESTRAVA_HOME names. Qt's own options (-platform,\n"
                  "-style, ...) are taken as well.");
    }
};

} // namespace

std::optional<int> answerWithoutWindow(int argc, char* argv[], const QString& buildLanguage)
{
    if (argc < 2)
        return std::nullopt;
    // Only the first argument is examined, so "--journal DIR --version" goes on to the window.
    const char* asked = argv[1];
    const bool version = std::strcmp(asked, "--version") == 0;
    const bool help = std::strcmp(asked, "--help") == 0 || std::strcmp(asked, "-h") == 0;
    if (!version && !help)
        return std::nullopt;
    // The core application lives only inside this function, long enough for the translation to
    // load and the text to be printed.
    const QCoreApplication application(argc, argv);
    const InterfaceTranslation translation(chosenInterfaceLanguage(buildLanguage));
    const QString text = version ? versionLine() : CommandLine::options();
    std::printf("%s\n", text.toUtf8().constData());
    // A failed flush of the printed text gives exit status 1, otherwise 0.
    return std::fflush(stdout) == 0 ? 0 : 1;
}

} // namespace kestrava
