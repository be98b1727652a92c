#pragma once
// A write that replaces whole sections of the store erases them and writes
// them anew; a program killed in between would lose their content. So the
// new content is first written whole below a journal key, then given its
// format mark and marked complete, and the journal is erased only once the
// sections are written. A load that finds a whole journal (complete, of this
// format, with every value its content reads present and of text type)
// writes that content into the sections again; any other journal (cut off
// while it was written or erased, or foreign) is dropped and the sections
// stay as they are. Erasing the journal takes many steps, so its complete
// mark is taken back first. After a write that ended the tree holds the
// sections and no journal.

#include <string_view>

#include "common/store/settings_store.h"

namespace tessaro {

// The records a journaled write puts into its sections.
class JournalContent {
 public:
  virtual ~JournalContent() = default;
  // Erases the content's sections and writes the records into them.
  virtual void WriteTo(SettingsStore& store) const = 0;
  // Replaces the records with the ones store holds.
  virtual void ReadFrom(SettingsStore& store) = 0;
  // A value ReadFrom reads that a whole journal may lack.
  virtual bool MayBeMissing(std::string_view ident) const = 0;
};

// Writes the content below the key (a section of the open store) and marks
// it complete. Throws TessaroError, before the sections are touched, when an
// earlier journal cannot be erased or this one written.
void WriteJournal(SettingsStore& store, std::string_view key, const JournalContent& content);
// The write has ended: the journal goes. Throws TessaroError when it cannot.
void ClearJournal(SettingsStore& store, std::string_view key);
// Finishes a write that was cut off, reading a whole journal's records into
// content and writing them into the sections; drops any other journal.
void RestoreJournal(SettingsStore& store, std::string_view key, JournalContent& content);

}  // namespace tessaro
