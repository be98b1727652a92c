#include "common/ui/win32/file_drop_target.h"

#include "common/ui/win32/dropped_files.h"

namespace tessaro {
namespace {

FORMATETC FileListFormat() {
  return {CF_HDROP, nullptr, DVASPECT_CONTENT, -1, TYMED_HGLOBAL};
}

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
  STGMEDIUM medium{};
  if (!data || FAILED(data->GetData(&format, &medium))) return S_OK;
  std::vector<std::string> names;
  if (void* locked = GlobalLock(medium.hGlobal)) {
    names = DroppedFileNames(static_cast<HDROP>(locked));
    GlobalUnlock(medium.hGlobal);
  }
  ReleaseStgMedium(&medium);
  *effect = DROPEFFECT_COPY;
  if (!names.empty() && onDrop_) onDrop_(names);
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
