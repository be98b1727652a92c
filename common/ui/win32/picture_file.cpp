#include "common/ui/win32/picture_file.h"

// clang-format off
#include <objbase.h>
// The decoder's class and pixel-format ids are defined here, so the program
// needs no id library.
#include <initguid.h>
#include <wincodec.h>
// clang-format on
#include <wrl/client.h>

#include "common/base/win32/wide.h"
#include "common/ui/win32/metafile_picture.h"

namespace tessaro {
namespace {

using Microsoft::WRL::ComPtr;

// COM for this thread while decoding; a thread that already has it in
// another mode still works with the decoder.
class ComScope {
 public:
  ComScope() : result_(CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED)) {}
  ~ComScope() {
    if (SUCCEEDED(result_)) CoUninitialize();
  }
  ComScope(const ComScope&) = delete;
  ComScope& operator=(const ComScope&) = delete;

 private:
  HRESULT result_;
};

std::uint32_t OverWhite(std::uint32_t bgra) {
  const std::uint32_t alpha = bgra >> 24;
  std::uint32_t result = 0;
  for (int shift = 0; shift < 24; shift += 8) {
    const std::uint32_t channel = (bgra >> shift) & 0xFF;
    result |= ((channel * alpha + 255 * (255 - alpha) + 127) / 255) << shift;
  }
  return result;
}

}  // namespace

DecodedPicture DecodePictureFile(const std::string& path) {
  // No file, no decoder: starting it costs more than the rest of a start-up.
  const std::wstring widePath = ToWide(path);
  if (path.empty() || GetFileAttributesW(widePath.c_str()) == INVALID_FILE_ATTRIBUTES) return {};
  // The image decoder knows no metafiles; GDI plays them.
  if (std::optional<DecodedPicture> metafile = DecodeMetafile(widePath)) return std::move(*metafile);
  const ComScope com;
  ComPtr<IWICImagingFactory> factory;
  if (FAILED(CoCreateInstance(CLSID_WICImagingFactory, nullptr, CLSCTX_INPROC_SERVER,
                              __uuidof(IWICImagingFactory),
                              reinterpret_cast<void**>(factory.GetAddressOf())))) {
    return {};
  }
  ComPtr<IWICBitmapDecoder> decoder;
  ComPtr<IWICBitmapFrameDecode> frame;
  ComPtr<IWICFormatConverter> converter;
  if (FAILED(factory->CreateDecoderFromFilename(widePath.c_str(), nullptr, GENERIC_READ,
                                                WICDecodeMetadataCacheOnDemand, decoder.GetAddressOf())) ||
      FAILED(decoder->GetFrame(0, frame.GetAddressOf())) ||
      FAILED(factory->CreateFormatConverter(converter.GetAddressOf())) ||
      FAILED(converter->Initialize(frame.Get(), GUID_WICPixelFormat32bppBGRA, WICBitmapDitherTypeNone,
                                   nullptr, 0.0, WICBitmapPaletteTypeCustom))) {
    return {};
  }
  UINT width = 0;
  UINT height = 0;
  if (FAILED(converter->GetSize(&width, &height)) || width == 0 || height == 0 ||
      static_cast<std::uint64_t>(width) * height > kMaxPicturePixels) {
    return {};
  }
  DecodedPicture picture;
  picture.pixels.resize(static_cast<std::size_t>(width) * height);
  if (FAILED(converter->CopyPixels(nullptr, width * 4, static_cast<UINT>(picture.pixels.size() * 4),
                                   reinterpret_cast<BYTE*>(picture.pixels.data())))) {
    return {};
  }
  for (std::uint32_t& pixel : picture.pixels) pixel = OverWhite(pixel);
  picture.width = static_cast<int>(width);
  picture.height = static_cast<int>(height);
  return picture;
}

}  // namespace tessaro
