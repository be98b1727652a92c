#pragma once
// The store and the files the soaked panel works on: groups of links to
// programs every Windows has, folder buttons on folders of the soak's own
// (so nothing outside it changes what they hold), delayed icon creation, and
// one clipboard note file. Also the configuration program's Apply, done on
// the same store.

#include <string>

namespace tessaro {

struct SoakShape {
  int groups = 20;
  int links = 50;  // per group
  int folders = 10;

  int Buttons() const { return groups + folders + groups * links; }
};

// Folder button n (from 1) is named FolderCaption(n), and so is its folder below the soak's root.
std::string FolderCaption(int n);

// Makes the folder below root for each folder button: two subfolders (the
// first holding a file) and two files, so its menu has a submenu to open.
void MakeFolderTrees(const std::string& root, int folders);

// Writes the whole store: links and folder buttons as shaped, the shell
// folders and floppy drives off, delayed icon creation on, an auto-hide
// delay of 0, and noteFile (which must exist) as the only clipboard file.
void SeedStore(const SoakShape& shape, const std::string& root, const std::string& noteFile);

// What the configuration program does from start to Apply: reads the
// settings and the lists and saves them all back, asking for a refresh.
void ConfigRoundTrip();

}  // namespace tessaro
