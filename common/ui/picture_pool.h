#pragma once
// Small pictures kept together: each picture takes one slot of a page (a
// column of equal slots in one block of pixels), so a thousand glyphs share a
// few pages instead of one allocation each. Equal pictures (same size, same
// pixels) share one slot, counted by the holders of its PooledPicture; the
// slot is free again when the last holder lets go, and a page whose slots
// are all free is released.

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>

namespace tessaro {

// The pixels of one page: width x height, 32 bits each, top-down rows.
class PicturePage {
 public:
  virtual ~PicturePage() = default;
  virtual std::uint32_t* pixels() = 0;
};

// Makes a page of width x height pixels; null when there is no memory.
using PageMaker = std::function<std::unique_ptr<PicturePage>(int width, int height)>;

class PooledPicture;
struct PoolPage;

class PicturePool {
 public:
  // Pages hold slotsPerPage slots of one picture size each.
  explicit PicturePool(PageMaker maker, int slotsPerPage = 64);
  ~PicturePool();
  PicturePool(const PicturePool&) = delete;
  PicturePool& operator=(const PicturePool&) = delete;

  // The pooled picture with these width x height pixels: the one already
  // there when equal, else a copy in a free slot. Null for an empty size or
  // when no page can be made.
  std::shared_ptr<const PooledPicture> Add(const std::uint32_t* pixels, int width, int height);

  std::size_t pages() const;
  std::size_t pictures() const;

  struct State;

 private:
  std::shared_ptr<State> state_;
};

// One slot in use. Its page stays as long as the picture does, even past the pool.
class PooledPicture : public std::enable_shared_from_this<PooledPicture> {
 public:
  PooledPicture(std::shared_ptr<PicturePool::State> state, PoolPage* page, int slot, int width, int height,
                std::uint64_t hash);
  ~PooledPicture();
  PooledPicture(const PooledPicture&) = delete;
  PooledPicture& operator=(const PooledPicture&) = delete;

  int width() const { return width_; }
  int height() const { return height_; }
  // The page and where the picture starts in it: column 0, row top().
  PicturePage& page() const;
  int top() const { return slot_ * height_; }
  int slot() const { return slot_; }
  const std::uint32_t* pixels() const;
  std::uint64_t hash() const { return hash_; }

 private:
  std::shared_ptr<PicturePool::State> state_;
  PoolPage* page_;
  int slot_;
  int width_;
  int height_;
  std::uint64_t hash_;
};

}  // namespace tessaro
