// Feeds arbitrary bytes to the readings editor as a diary entry it opens (and
// as the spread of "Add an Existing Reading"), then sets a position and composes.
#include "core/Error.h"
#include "core/TextFile.h"
#include "core/diary/ReadingEditor.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

namespace {

// Runs one editor through its queries and edits. The number of shown positions must lie between 0
// and kEditorPositions, or the run aborts. Every shown position from 1 up is then placed, pictured
// and described, and one byte picks the selection and the edit.
void exercise(kestrava::ReadingEditor& editor, std::uint8_t choice)
{
    const int shown = editor.shownPositions();
    if (shown < 0 || shown > kestrava::kEditorPositions)
        std::abort();
    // describe gets 79 titles, the count the title-set fuzzer requires of composeTitleList.
    const std::vector<std::string> titles(79, "T");
    for (int position = 1; position <= shown; ++position) {
        (void)editor.place(position);
        (void)editor.picture(position);
        (void)editor.describe(position, titles);
    }
    (void)editor.firstEmptyPosition();
    // One byte gives both choices. For example, 85 selects 21 (85 % 32) and calls set(5, true) (85
    // % 80, low bit 1).
    editor.select(choice % 32);
    // A refused set is caught here, so compose still runs on whatever state the editor holds.
    try {
        (void)editor.set(choice % 80, (choice & 1) != 0);
    } catch (const kestrava::Error&) {
    }
    (void)editor.compose();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    // An empty input has no choice byte, so there is nothing to run.
    if (size == 0)
        return 0;
    const std::uint8_t choice = data[0];
    const std::string_view bytes(reinterpret_cast<const char*>(data) + 1, size - 1);
    const kestrava::Lines document = kestrava::splitLines(bytes);
    kestrava::ReadingEditor editor;
    // open and startFromSpread sit in separate tries on the same editor and document. A refusal by
    // open still lets startFromSpread run, on the state open left.
    try {
        editor.open("/diary/Fuzz.srml", document, "/cards/Deck");
        exercise(editor, choice);
    } catch (const kestrava::Error&) {
    }
    try {
        editor.startFromSpread(document, "/cards/Deck");
        exercise(editor, choice);
    } catch (const kestrava::Error&) {
    }
    return 0;
}
