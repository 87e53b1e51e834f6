#pragma once

namespace kestrava {

class AppState;

// Notes the settings files and the custom titles as the program reads them at
// start; called before they are read, as the window starts.
void rememberJournalAsRead(AppState& state);

// After a restore wrote the journal's files behind the pages' backs (in this
// program, or by the command line while it runs): the stores, the folder
// lists, the settings and the titles are read again, and every page shows
// them. The preferences and the titles are taken from disk only when their
// files differ from what the program last read: the preferences are saved at
// close, so a restore that left their files alone must not undo what was
// changed since the start. An error reading the titles is thrown once
// everything else is read again.
void reloadRestoredJournal(AppState& state);

} // namespace kestrava
