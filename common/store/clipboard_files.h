#pragma once
// The panel's clipboard file list in section Clipboard\Files: NumFiles and
// File1..FileN. Both operations open the store at kRootKeyPath.

#include <string>
#include <vector>

#include "common/store/key_tree.h"
#include "common/store/stored_lists.h"

namespace tessaro {

// At most this many entries are read, the limit of every stored list: a
// larger NumFiles with nothing behind it would otherwise read (and repeat)
// billions of names.
inline constexpr int kMaxClipboardFiles = static_cast<int>(kMaxListEntries);

// Finishes a save that was cut off, then replaces files with the stored list: each missing name repeats the
// one read before it, names are cut to 255 characters and empty ones skipped.
void LoadClipboardFiles(KeyTree& tree, std::vector<std::string>& files);
// Erases Clipboard\Files and writes the list in order, through a journal
// (journal.h) so that a kill leaves the old list or the new one.
void SaveClipboardFiles(KeyTree& tree, const std::vector<std::string>& files);

}  // namespace tessaro
