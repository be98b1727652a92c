#pragma once
// Two sets of lists for the tests that cut a save between them: what the
// store held before, and what the save writes (with a group of no links).

#include "common/store/stored_lists.h"

namespace tessaro {

inline const StoredLists kOldLists{
    .folders = {{"Work", "C:\\Work"}, {"Music", "D:\\Music"}},
    .groups = {{"Tools", "Tools", {{"Editor", "C:\\edit.exe"}, {"Shell", "C:\\cmd.exe"}}}},
    .lastActiveGroup = 0,
};
inline const StoredLists kNewLists{
    .folders = {{"Photos", "E:\\Photos"}},
    .groups = {{"Games", "Games", {{"Chess", "D:\\chess.exe"}}}, {"Web", "Browsers", {}}},
    .lastActiveGroup = 1,
};

}  // namespace tessaro
