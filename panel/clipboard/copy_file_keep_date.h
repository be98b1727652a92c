#pragma once
// CopyFileKeepDate: copies a file, keeping its last-write time and
// attributes. The source is held exclusively during the copy, so a target
// that names the same file in another spelling cannot be created and the
// source is never truncated.

#include <string>

#include "panel/clipboard/note_files.h"

namespace tessaro {

// Answers whether the whole content was copied. Equal names (compared
// exactly) fail at once; so do a source that cannot be opened and a target
// that cannot be created. A read that fails or ends before the source's size
// fails too, and a write failure throws; either way the partial target is
// deleted. A whole copy whose date or attributes cannot be set succeeds.
bool CopyFileKeepDate(NoteFiles& files, const std::string& source, const std::string& target);

}  // namespace tessaro
