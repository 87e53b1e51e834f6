/*
 * Turns core messages into interface text through the translation context "Core". An untranslated
 * message passes through as its own text. A counted one is translated with its count as the plural
 * number. Any other has its template translated and its arguments filled in, each turned into text
 * the same way.
 */
#include "gui/common/CoreText.h"

#include "gui/common/Texts.h"

#include <QCoreApplication>

namespace kestrava {

namespace {

constexpr const char* kContext = "Core";

// Replaces %1 to %9 with the argument at that place, reading one digit only: with two arguments,
// "%2 of %1" becomes args[1] " of " args[0]. %0, a %3 without a third argument and a trailing %
// stay as written.
QString filled(const QString& pattern, const QStringList& args)
{
    QString out;
    out.reserve(pattern.size());
    for (qsizetype i = 0; i < pattern.size(); ++i) {
        const QChar c = pattern.at(i);
        if (c == QLatin1Char('%') && i + 1 < pattern.size()) {
            const int index = pattern.at(i + 1).digitValue() - 1;
            if (index >= 0 && index < args.size() && pattern.at(i + 1) != QLatin1Char('0')) {
                out += args.at(index);
                ++i;
                continue;
            }
        }
        out += c;
    }
    return out;
}

} // namespace

QString coreText(std::string_view text)
{
    const std::string source(text);
    return QCoreApplication::translate(kContext, source.c_str());
}

QString coreText(const Message& message)
{
    if (!message.translated())
        return toQt(message.text());
    const std::string& source = message.templateText();
    if (message.count() >= 0) {
        const int n = static_cast<int>(message.count());
        const QString translated =
            QCoreApplication::translate(kContext, source.c_str(), nullptr, n);
        // Untranslated, the English singular and plural of the core stand.
        if (translated ==
            QString::fromStdString(source).replace(QStringLiteral("%n"), QString::number(n)))
            return toQt(message.text());
        return translated;
    }
    QStringList args;
    for (const Message& arg : message.arguments())
        args << coreText(arg);
    return filled(QCoreApplication::translate(kContext, source.c_str()), args);
}

} // namespace kestrava
