#pragma once
// Enhanced and Windows metafiles as pictures: played once, over white, into
// pixels at the metafile's own size on this screen.

#include <optional>
#include <string>

#include "common/ui/win32/picture_file.h"

namespace tessaro {

// Nothing when the file is no metafile (another decoder may take it); an
// empty picture for a metafile that cannot be played.
std::optional<DecodedPicture> DecodeMetafile(const std::wstring& path);

}  // namespace tessaro
