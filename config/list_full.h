#pragma once
// The editors' answer to an entry that does not fit: every stored list holds
// at most kMaxListEntries entries (stored_lists.h).

#include <cstddef>

#include "config/editor_env.h"

namespace tessaro {

// A warning box with message 18: the list is full.
void TellListFull(const EditorEnv& env);

// For a list of this many entries: when it is full, says so and answers true.
bool RefuseWhenFull(const EditorEnv& env, std::size_t entries);

}  // namespace tessaro
