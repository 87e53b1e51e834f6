#pragma once

#include "core/TextFile.h"
#include "core/srml/ReadingDocument.h"
#include "support/ScriptedPrompter.h"

#include <string>

namespace kestrava::test {

// Answers from a script, No once it runs out.
struct ScriptPrompter : ScriptedPrompter
{
    ScriptPrompter() : ScriptedPrompter(Answer::No) {}
};

// A complete diary entry of n cards: card j + 1 on position j, normal, at
// places 5 + 40 × j, 5; question "Will it rain?" over two lines.
DiaryEntry diaryEntry(int cards);
// The same reading in the layout of the deal.
Lines savedReading(int cards, const std::string& person = "Anna",
                   const Lines& question = {"Will it rain?<br />"});

} // namespace kestrava::test
