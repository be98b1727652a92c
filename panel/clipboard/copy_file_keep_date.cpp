#include "panel/clipboard/copy_file_keep_date.h"

#include <algorithm>
#include <array>

namespace tessaro {

bool CopyFileKeepDate(NoteFiles& files, const std::string& source, const std::string& target) {
  if (source == target) return false;
  const std::unique_ptr<SourceFile> from = files.OpenExclusive(source);
  if (!from) return false;
  std::uint64_t left = from->Size();
  {
    std::unique_ptr<NoteFile> to = files.TryCreate(target);
    if (!to) return false;
    std::array<char, 2048> chunk;
    while (left > 0) {
      const auto want = static_cast<std::size_t>(std::min<std::uint64_t>(left, chunk.size()));
      const std::size_t read = from->Read(chunk.data(), want);
      if (read == 0) break;
      to->Write({chunk.data(), read});  // a failure goes to the error box
      left -= read;
    }
    to->SetModified(from->Modified());
  }  // the target is closed before it gets the attributes (read-only, say)
  return files.SetAttributes(target, from->Attributes());
}

}  // namespace tessaro
