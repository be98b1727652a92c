#include "tests/soak/soak_store.h"

#include <filesystem>
#include <fstream>

#include "common/base/win32/program_dir.h"
#include "common/base/win32/wide.h"
#include "common/store/clipboard_files.h"
#include "common/store/settings_operations.h"
#include "common/store/store_reading.h"
#include "common/store/win32/registry_key_tree.h"

namespace tessaro {

std::string FolderCaption(int n) {
  return "Folder " + std::to_string(n);
}

void MakeFolderTrees(const std::string& root, int folders) {
  for (int n = 1; n <= folders; ++n) {
    const std::filesystem::path folder = std::filesystem::path(ToWide(root)) / ToWide(FolderCaption(n));
    std::filesystem::create_directories(folder / L"Alpha");
    std::filesystem::create_directories(folder / L"Beta");
    std::ofstream(folder / L"Alpha" / L"inner.txt") << "inner";
    std::ofstream(folder / L"notes.txt") << "notes";
    std::ofstream(folder / L"Word.lnk");
  }
}

void SeedStore(const SoakShape& shape, const std::string& root, const std::string& noteFile) {
  RegistryKeyTree registry;
  PanelSettings s = PanelDefaults();
  s.AutoHidePanel = true;
  s.ShowPanelOnMouseMove = true;
  s.AutoHideDelay = 0;
  s.DelayCreate = true;
  s.DelayIconCreate = 5;
  s.Start_menu = s.Desktop_menu = s.Favorites_menu = s.Personal_menu = false;
  s.Recent_menu = s.Templates_menu = s.Disk_A_menu = s.Disk_B_menu = false;
  StoredLists lists;
  for (int n = 1; n <= shape.folders; ++n)
    lists.folders.push_back({FolderCaption(n), root + "\\" + FolderCaption(n)});
  const char* const programs[] = {"C:\\windows\\notepad.exe", "C:\\windows\\regedit.exe",
                                  "C:\\windows\\system32\\cmd.exe", "C:\\windows\\system32\\calc.exe"};
  for (int g = 1; g <= shape.groups; ++g) {
    StoredGroup group{"Group " + std::to_string(g), "Group " + std::to_string(g), {}};
    for (int k = 0; k < shape.links; ++k)
      group.links.push_back({"Link " + std::to_string(k), programs[k % 4]});
    lists.groups.push_back(group);
  }
  SaveAll(registry, s, lists, true, "C:\\");
  SaveLists(registry, s, lists, 0, "C:\\");
  SaveClipboardFiles(registry, {noteFile});
}

void ConfigRoundTrip() {
  RegistryKeyTree registry;
  PanelSettings settings = ConfigDefaults();
  StoredLists lists;
  {
    StoreReading reading(registry);
    reading.Settings(settings);
    reading.ClearNeedRefresh();
    reading.ConfigLists(lists);
  }
  SaveAll(registry, settings, lists, true, RunningProgramDir());
}

}  // namespace tessaro
