#include "common/ui/win32/file_drop_target.h"

#include "common/ui/win32/dropped_files.h"

namespace tessaro {
namespace {

FORMATETC FileListFormat() {
  return {CF_HDROP, nullptr, DVASPECT_CONTENT, -1, TYMED_HGLOBAL};
}

// A medium a data object handed over, released when this goes.
class Medium {
 public:
  Medium() = default;
  ~Medium() {
    if (filled_) ReleaseStgMedium(&medium_);
  }
  Medium(const Medium&) = delete;
  Medium& operator=(const Medium&) = delete;

  bool Get(IDataObject& data, FORMATETC& format) {
    filled_ = SUCCEEDED(data.GetData(&format, &medium_));
    return filled_;
  }
  // The file names it holds: none unless it is global memory, as asked for.
  std::vector<std::string> FileNames() const {
    if (medium_.tymed != TYMED_HGLOBAL || !medium_.hGlobal) return {};
    void* locked = GlobalLock(medium_.hGlobal);
    if (!locked) return {};
    std::vector<std::string> names = DroppedFileNames(static_cast<HDROP>(locked));
    GlobalUnlock(medium_.hGlobal);
    return names;
  }

 private:
  STGMEDIUM medium_{};
  bool filled_ = false;
};

}  // namespace

HRESULT FileDropTarget::QueryInterface(REFIID riid, void** object) {
  if (!object) return E_POINTER;
  if (riid == __uuidof(IUnknown) || riid == __uuidof(IDropTarget)) {
    *object = static_cast<IDropTarget*>(this);
    AddRef();
    return S_OK;
  }
  *object = nullptr;
  return E_NOINTERFACE;
}

ULONG FileDropTarget::AddRef() {
  return static_cast<ULONG>(InterlockedIncrement(&references_));
}

ULONG FileDropTarget::Release() {
  const LONG left = InterlockedDecrement(&references_);
  if (left == 0) delete this;
  return static_cast<ULONG>(left);
}

// Only file lists are taken, and as copies: the files stay where they are.
HRESULT FileDropTarget::DragEnter(IDataObject* data, DWORD, POINTL, DWORD* effect) {
  FORMATETC format = FileListFormat();
  acceptable_ = data && data->QueryGetData(&format) == S_OK;
  *effect = acceptable_ ? DROPEFFECT_COPY : DROPEFFECT_NONE;
  return S_OK;
}

HRESULT FileDropTarget::DragOver(DWORD, POINTL, DWORD* effect) {
  *effect = acceptable_ ? DROPEFFECT_COPY : DROPEFFECT_NONE;
  return S_OK;
}

HRESULT FileDropTarget::DragLeave() {
  acceptable_ = false;
  return S_OK;
}

HRESULT FileDropTarget::Drop(IDataObject* data, DWORD, POINTL, DWORD* effect) {
  *effect = DROPEFFECT_NONE;
  acceptable_ = false;
  FORMATETC format = FileListFormat();
  std::vector<std::string> names;
  {
    Medium medium;
    if (data && medium.Get(*data, format)) names = medium.FileNames();
  }  // given back before the callback, which may run dialogs
  if (names.empty()) return S_OK;
  *effect = DROPEFFECT_COPY;
  if (onDrop_) onDrop_(names);
  return S_OK;
}

DropTargetRegistration::DropTargetRegistration(HWND window, FileDropTarget::DropCallback onDrop)
    : window_(window), target_(new FileDropTarget(std::move(onDrop))) {
  registered_ = SUCCEEDED(RegisterDragDrop(window_, target_));
}

DropTargetRegistration::~DropTargetRegistration() {
  if (registered_) RevokeDragDrop(window_);
  target_->Release();
}

}  // namespace tessaro
