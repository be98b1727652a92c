// The OLE drop target with data objects that hand over different media: a
// file list in global memory is read; any other medium (a stream, no memory,
// a failed request) gives no drop and no copy effect; every
// medium handed over is released exactly once.

// clang-format off
#include <windows.h>
#include <ole2.h>
#include <shlobj.h>
// clang-format on

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/ui/win32/file_drop_target.h"

namespace tessaro {
namespace {

// Counts the releases of a medium that names it as its releaser.
class ReleaseCounter : public IUnknown {
 public:
  HRESULT STDMETHODCALLTYPE QueryInterface(REFIID, void** object) override {
    *object = nullptr;
    return E_NOINTERFACE;
  }
  ULONG STDMETHODCALLTYPE AddRef() override { return 2; }
  ULONG STDMETHODCALLTYPE Release() override {
    ++releases;
    return 1;
  }
  int releases = 0;
};

// Answers GetData with a prepared medium (or a failure) and nothing else.
class OneMediumData : public IDataObject {
 public:
  HRESULT STDMETHODCALLTYPE QueryInterface(REFIID riid, void** object) override {
    if (riid == __uuidof(IUnknown) || riid == __uuidof(IDataObject)) {
      *object = static_cast<IDataObject*>(this);
      return S_OK;
    }
    *object = nullptr;
    return E_NOINTERFACE;
  }
  ULONG STDMETHODCALLTYPE AddRef() override { return 2; }
  ULONG STDMETHODCALLTYPE Release() override { return 1; }
  HRESULT STDMETHODCALLTYPE GetData(FORMATETC* format, STGMEDIUM* out) override {
    requests.push_back(format->tymed);
    if (FAILED(answer)) return answer;
    *out = medium;
    return S_OK;
  }
  HRESULT STDMETHODCALLTYPE GetDataHere(FORMATETC*, STGMEDIUM*) override { return E_NOTIMPL; }
  HRESULT STDMETHODCALLTYPE QueryGetData(FORMATETC*) override { return S_OK; }
  HRESULT STDMETHODCALLTYPE GetCanonicalFormatEtc(FORMATETC*, FORMATETC*) override { return E_NOTIMPL; }
  HRESULT STDMETHODCALLTYPE SetData(FORMATETC*, STGMEDIUM*, BOOL) override { return E_NOTIMPL; }
  HRESULT STDMETHODCALLTYPE EnumFormatEtc(DWORD, IEnumFORMATETC**) override { return E_NOTIMPL; }
  HRESULT STDMETHODCALLTYPE DAdvise(FORMATETC*, DWORD, IAdviseSink*, DWORD*) override { return E_NOTIMPL; }
  HRESULT STDMETHODCALLTYPE DUnadvise(DWORD) override { return E_NOTIMPL; }
  HRESULT STDMETHODCALLTYPE EnumDAdvise(IEnumSTATDATA**) override { return E_NOTIMPL; }

  HRESULT answer = S_OK;
  STGMEDIUM medium{};
  std::vector<DWORD> requests;
};

// A DROPFILES block in moveable global memory holding names (wide).
HGLOBAL FileList(const std::vector<std::wstring>& names) {
  std::wstring list;
  for (const auto& name : names) list += name + L'\0';
  list += L'\0';
  const SIZE_T size = sizeof(DROPFILES) + list.size() * sizeof(wchar_t);
  const HGLOBAL memory = GlobalAlloc(GMEM_MOVEABLE | GMEM_ZEROINIT, size);
  auto* header = static_cast<DROPFILES*>(GlobalLock(memory));
  header->pFiles = sizeof(DROPFILES);
  header->fWide = TRUE;
  CopyMemory(header + 1, list.data(), list.size() * sizeof(wchar_t));
  GlobalUnlock(memory);
  return memory;
}

// References a COM object holds now.
ULONG References(IUnknown* object) {
  object->AddRef();
  return object->Release();
}

struct DropResult {
  std::vector<std::vector<std::string>> drops;
  DWORD effect = 0xFF;
};

DropResult DropOnto(IDataObject& data) {
  DropResult result;
  auto* target =
      new FileDropTarget([&](const std::vector<std::string>& names) { result.drops.push_back(names); });
  DWORD effect = DROPEFFECT_COPY;
  EXPECT_EQ(target->DragEnter(&data, 0, {0, 0}, &effect), S_OK);
  EXPECT_EQ(effect, static_cast<DWORD>(DROPEFFECT_COPY));
  EXPECT_EQ(target->Drop(&data, 0, {0, 0}, &result.effect), S_OK);
  target->Release();
  return result;
}

TEST(DropTargetWineTest, AFileListInGlobalMemoryIsReadAndReleasedOnce) {
  OneMediumData data;
  ReleaseCounter counter;
  const HGLOBAL memory = FileList({L"C:\\Tom & Jerry.txt", L"C:\\tools"});
  data.medium = {TYMED_HGLOBAL, {.hGlobal = memory}, &counter};
  const DropResult result = DropOnto(data);
  ASSERT_EQ(result.drops.size(), 1u);
  EXPECT_EQ(result.drops[0], (std::vector<std::string>{"C:\\Tom & Jerry.txt", "C:\\tools"}));
  EXPECT_EQ(result.effect, static_cast<DWORD>(DROPEFFECT_COPY));
  EXPECT_EQ(data.requests, std::vector<DWORD>{TYMED_HGLOBAL});
  EXPECT_EQ(counter.releases, 1);
  EXPECT_EQ(GlobalFlags(memory) & GMEM_LOCKCOUNT, 0u) << "unlocked again";
  GlobalFree(memory);
}

TEST(DropTargetWineTest, OtherMediaGiveNoDropAndAreReleasedOnce) {
  IStream* stream = nullptr;
  ASSERT_EQ(CreateStreamOnHGlobal(nullptr, TRUE, &stream), S_OK);
  const ULONG streamReferences = References(stream);
  stream->AddRef();  // the reference the medium hands over
  ReleaseCounter counter;
  const struct {
    const char* what;
    HRESULT answer;
    STGMEDIUM medium;
    int releases;
  } cases[] = {
      {"a stream instead of memory", S_OK, {TYMED_ISTREAM, {.pstm = stream}, nullptr}, 0},
      {"memory without a handle", S_OK, {TYMED_HGLOBAL, {.hGlobal = nullptr}, &counter}, 1},
      {"no data at all", DV_E_FORMATETC, {TYMED_HGLOBAL, {.hGlobal = nullptr}, &counter}, 0},
  };
  for (const auto& c : cases) {
    OneMediumData data;
    data.answer = c.answer;
    data.medium = c.medium;
    counter.releases = 0;
    const DropResult result = DropOnto(data);
    EXPECT_TRUE(result.drops.empty()) << c.what;
    EXPECT_EQ(result.effect, static_cast<DWORD>(DROPEFFECT_NONE)) << c.what;
    EXPECT_EQ(counter.releases, c.releases) << c.what;
  }
  EXPECT_EQ(References(stream), streamReferences) << "the stream's reference was given back";
  stream->Release();
}

TEST(DropTargetWineTest, NoDataObjectGivesNoDrop) {
  auto* target = new FileDropTarget([](const std::vector<std::string>&) { ADD_FAILURE() << "a drop"; });
  DWORD effect = DROPEFFECT_COPY;
  EXPECT_EQ(target->Drop(nullptr, 0, {0, 0}, &effect), S_OK);
  EXPECT_EQ(effect, static_cast<DWORD>(DROPEFFECT_NONE));
  target->Release();
}

}  // namespace
}  // namespace tessaro
