#pragma once
// Which listed note files are gone for good. A file that is missing on a
// volume that is there was deleted or moved; a file on a USB stick that is
// unplugged or on a network share that is offline only cannot be seen now
// and stays listed until its volume is back.

#include <map>
#include <string>
#include <string_view>

#include "panel/clipboard/note_files.h"

namespace tessaro {

// The root of the volume a full name lies on: "C:\" for "c:\notes\a.txt",
// "\\server\share\" for a UNC name, also when written with a "\\?\" or
// "\\?\UNC\" prefix ("/" counts as "\"). Empty for a name with no drive or
// share (relative, or rooted on the current drive), whose volume is always
// there.
std::string VolumeRoot(std::string_view name);

class GoneNotes {
 public:
  explicit GoneNotes(NoteFiles& files) : files_(files) {}

  // The file is missing and its volume is present. Each volume is asked
  // once: an offline share can take long to answer.
  bool IsGone(const std::string& name);

 private:
  NoteFiles& files_;
  std::map<std::string, bool> present_;
};

}  // namespace tessaro
