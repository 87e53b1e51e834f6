/*
 * Checks mayReplace, the question asked before a save would overwrite a path. Each case puts
 * something at the target, queues one answer in a ScriptedPrompter, then compares the returned
 * go-on flag, the recorded questions and the recorded messages. A question is expected whenever a
 * file, a folder or a link to a file stands at the path. A link whose target does not exist counts
 * as nothing there.
 */
#include "core/ReplaceQuestion.h"

#include "support/ScriptedPrompter.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

using namespace kestrava;
namespace fs = std::filesystem;

namespace {

// What each case places at page.html before the call.
enum class There { Nothing, File, Folder, LinkToFile, LinkToNothing };

struct ReplaceCase
{
    const char* name;
    There there;
    Answer answer;
    // asked means exactly one question, naming the path, is expected; goOn is the value mayReplace
    // must return.
    bool asked;
    bool goOn;
};

class MayReplace : public ::testing::TestWithParam<ReplaceCase>
{
};

TEST_P(MayReplace, AsksOnlyWhenSomethingIsThere)
{
    const ReplaceCase& c = GetParam();
    test::TempProgramFolder home;
    const fs::path target = home.root() / "page.html";
    switch (c.there) {
    case There::Nothing:
        break;
    case There::File:
        home.writeRaw("page.html", "old");
        break;
    case There::Folder:
        fs::create_directories(target);
        break;
    case There::LinkToFile:
        home.writeRaw("real.html", "old");
        // The link target is relative, so it resolves beside page.html inside the same temporary
        // folder.
        fs::create_symlink("real.html", target);
        break;
    case There::LinkToNothing:
        fs::create_symlink("missing.html", target);
        break;
    }
    test::ScriptedPrompter prompter;
    // One answer is queued in every case. Where asked is false, the test only checks that no
    // question was recorded.
    prompter.answers.push_back(c.answer);

    EXPECT_EQ(mayReplace(prompter, target), c.goOn);
    if (c.asked)
        EXPECT_EQ(prompter.questions,
                  std::vector<std::string>{target.string() + " already exists.\nDo you want "
                                                             "to replace it?"});
    else
        EXPECT_TRUE(prompter.questions.empty());
    // No case may show a message, whatever the answer.
    EXPECT_TRUE(prompter.messages.empty());
}

// The lambda turns each case's name into the suffix of the generated test name.
INSTANTIATE_TEST_SUITE_P(
    Cases, MayReplace,
    ::testing::Values(ReplaceCase{"NothingThere", There::Nothing, Answer::No, false, true},
                      ReplaceCase{"FileReplaced", There::File, Answer::Yes, true, true},
                      ReplaceCase{"FileKept", There::File, Answer::No, true, false},
                      ReplaceCase{"FileCancelled", There::File, Answer::Cancel, true, false},
                      ReplaceCase{"FolderAsked", There::Folder, Answer::Yes, true, true},
                      ReplaceCase{"LinkedFileKept", There::LinkToFile, Answer::No, true, false},
                      // The save makes the link's target: nothing is replaced.
                      ReplaceCase{"LinkToNothing", There::LinkToNothing, Answer::No, false, true}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
