#pragma once

namespace kestrava {

// Lets every drop-down field speak its own name (its accessible name, or the
// caption of the label it is the buddy of) and its text as its value; on some
// platforms Qt speaks the text as the name, so 42 title fields said nothing
// of what they are. Safe to call more than once.
void installAccessibleNames();

} // namespace kestrava
