#include "core/Message.h"

#include "core/Error.h"

#include <gtest/gtest.h>

namespace kestrava::test {
namespace {

// The English of a core message is exactly the text the command line prints.
TEST(Message, EnglishFillsTheTemplateInOnePass)
{
    const Message nested(QT_TRANSLATE_NOOP("Core", "Cannot read file \"%1\". %2"),
                         std::string("%2 and %1.srml"),
                         Message(QT_TRANSLATE_NOOP("Core", "It is a folder.")));
    EXPECT_EQ(nested.text(), "Cannot read file \"%2 and %1.srml\". It is a folder.");
    EXPECT_EQ(Message(QT_TRANSLATE_NOOP("Core", "%1 of %2, 100%"), 3, std::size_t{7}).text(),
              "3 of 7, 100%");
    // A number past the arguments stays as written.
    EXPECT_EQ(Message("%1 %3", "a").text(), "a %3");
    EXPECT_EQ(Message::verbatim("50% %1").text(), "50% %1");
}

TEST(Message, ACountSaysOneOrMany)
{
    const auto files = [](long long n) {
        return Message::counted(n, "%n file", QT_TRANSLATE_N_NOOP("Core", "%n files")).text();
    };
    EXPECT_EQ(files(0), "0 files");
    EXPECT_EQ(files(1), "1 file");
    EXPECT_EQ(files(21), "21 files");
}

TEST(Message, AnErrorCarriesItsMessageAndWhatItSaysInEnglish)
{
    const Error error(QT_TRANSLATE_NOOP("Core", "There is no card %1."), 79);
    EXPECT_STREQ(error.what(), "There is no card 79.");
    EXPECT_EQ(error.message().templateText(), "There is no card %1.");
    EXPECT_TRUE(error.message().translated());
    // A plain text and a failure of the library stay as they are.
    EXPECT_FALSE(Error(std::string("plain")).message().translated());
    EXPECT_EQ(Error::of(std::runtime_error("disk full")).text(), "disk full");
    EXPECT_EQ(Error::of(error), error.message());
}

} // namespace
} // namespace kestrava::test
