#pragma once
// The folder trees the folder menu benchmarks read: topFolders folders, each
// with 99 subfolders, and 9 files in every folder (10 top folders make
// 10,000 entries in 1,000 folders); a tree of programs for the configuration
// program's folder scan; and the bare walk they are measured against.

#include <windows.h>

#include <cwchar>
#include <string>

namespace tessaro::bench {

inline void MakeTreeFiles(const std::wstring& folder) {
  for (int i = 0; i < 9; ++i) {
    const std::wstring name = folder + L"\\Document " + std::to_wstring(i) + (i % 3 == 0 ? L".lnk" : L".txt");
    const HANDLE file = CreateFileW(name.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, 0, nullptr);
    if (file != INVALID_HANDLE_VALUE) CloseHandle(file);
  }
}

inline void MakeTree(const std::wstring& root, int topFolders) {
  CreateDirectoryW(root.c_str(), nullptr);
  for (int top = 0; top < topFolders; ++top) {
    const std::wstring topFolder = root + L"\\Folder " + std::to_wstring(top);
    CreateDirectoryW(topFolder.c_str(), nullptr);
    MakeTreeFiles(topFolder);
    for (int sub = 0; sub < 99; ++sub) {
      const std::wstring subFolder = topFolder + L"\\Sub " + std::to_wstring(sub);
      CreateDirectoryW(subFolder.c_str(), nullptr);
      MakeTreeFiles(subFolder);
    }
  }
}

// A tree of programs: topFolders folders, each with subFolders subfolders,
// and filesEach empty "Program N.exe" files in every one of those folders.
inline void MakeProgramTree(const std::wstring& root, int topFolders, int subFolders, int filesEach) {
  const auto fill = [filesEach](const std::wstring& folder) {
    CreateDirectoryW(folder.c_str(), nullptr);
    for (int i = 0; i < filesEach; ++i) {
      const std::wstring name = folder + L"\\Program " + std::to_wstring(i) + L".exe";
      const HANDLE file = CreateFileW(name.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, 0, nullptr);
      if (file != INVALID_HANDLE_VALUE) CloseHandle(file);
    }
  };
  CreateDirectoryW(root.c_str(), nullptr);
  for (int top = 0; top < topFolders; ++top) {
    const std::wstring topFolder = root + L"\\Folder " + std::to_wstring(top);
    fill(topFolder);
    for (int sub = 0; sub < subFolders; ++sub) fill(topFolder + L"\\Sub " + std::to_wstring(sub));
  }
}

// Removes a folder and everything below it.
inline void RemoveTree(const std::wstring& folder) {
  WIN32_FIND_DATAW data;
  const HANDLE find = FindFirstFileW((folder + L"\\*.*").c_str(), &data);
  if (find != INVALID_HANDLE_VALUE) {
    do {
      if (wcscmp(data.cFileName, L".") == 0 || wcscmp(data.cFileName, L"..") == 0) continue;
      const std::wstring path = folder + L"\\" + data.cFileName;
      if (data.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) {
        RemoveTree(path);
      } else {
        DeleteFileW(path.c_str());
      }
    } while (FindNextFileW(find, &data));
    FindClose(find);
  }
  RemoveDirectoryW(folder.c_str());
}

// The bare walk: every entry of every folder, nothing kept.
inline long RawWalk(const std::wstring& folder) {
  long count = 0;
  WIN32_FIND_DATAW data;
  const HANDLE find = FindFirstFileW((folder + L"\\*.*").c_str(), &data);
  if (find == INVALID_HANDLE_VALUE) return 0;
  do {
    if (wcscmp(data.cFileName, L".") == 0 || wcscmp(data.cFileName, L"..") == 0) continue;
    ++count;
    if (data.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) count += RawWalk(folder + L"\\" + data.cFileName);
  } while (FindNextFileW(find, &data));
  FindClose(find);
  return count;
}

}  // namespace tessaro::bench
