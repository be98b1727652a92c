#pragma once
// A window's OLE drop target for files: drags from other programs (and the
// file managers that prefer OLE) reach a window only this way. It takes the
// system's file list format and hands the dropped names to its callback.

// clang-format off
#include <windows.h>
#include <ole2.h>
// clang-format on

#include <functional>
#include <string>
#include <vector>

namespace tessaro {

class FileDropTarget : public IDropTarget {
 public:
  using DropCallback = std::function<void(const std::vector<std::string>& names)>;

  explicit FileDropTarget(DropCallback onDrop) : onDrop_(std::move(onDrop)) {}
  virtual ~FileDropTarget() = default;

  // IUnknown
  HRESULT STDMETHODCALLTYPE QueryInterface(REFIID riid, void** object) override;
  ULONG STDMETHODCALLTYPE AddRef() override;
  ULONG STDMETHODCALLTYPE Release() override;
  // IDropTarget
  HRESULT STDMETHODCALLTYPE DragEnter(IDataObject* data, DWORD keys, POINTL point, DWORD* effect) override;
  HRESULT STDMETHODCALLTYPE DragOver(DWORD keys, POINTL point, DWORD* effect) override;
  HRESULT STDMETHODCALLTYPE DragLeave() override;
  HRESULT STDMETHODCALLTYPE Drop(IDataObject* data, DWORD keys, POINTL point, DWORD* effect) override;

 private:
  DropCallback onDrop_;
  LONG references_ = 1;
  bool acceptable_ = false;
};

// Registers a drop target for window while it lives.
class DropTargetRegistration {
 public:
  DropTargetRegistration(HWND window, FileDropTarget::DropCallback onDrop);
  ~DropTargetRegistration();
  DropTargetRegistration(const DropTargetRegistration&) = delete;
  DropTargetRegistration& operator=(const DropTargetRegistration&) = delete;

 private:
  HWND window_;
  FileDropTarget* target_;
  bool registered_;
};

}  // namespace tessaro
