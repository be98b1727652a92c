#include "common/ui/picture_pool.h"

#include <algorithm>
#include <cstring>
#include <functional>
#include <unordered_map>
#include <utility>
#include <vector>

namespace tessaro {

struct PoolPage {
  std::unique_ptr<PicturePage> memory;
  int width = 0;
  int height = 0;            // of one slot
  std::vector<int> free;     // slots not in use, the lowest last
};

struct PicturePool::State {
  PageMaker maker;
  int slotsPerPage = 0;
  std::vector<std::unique_ptr<PoolPage>> pages;
  // Pictures by a hash of their size and pixels.
  std::unordered_multimap<std::uint64_t, const PooledPicture*> byPixels;
};

namespace {

std::size_t PixelCount(int width, int height) {
  return static_cast<std::size_t>(width) * static_cast<std::size_t>(height);
}

// FNV-1a over the size and the pixels.
std::uint64_t HashPicture(const std::uint32_t* pixels, int width, int height) {
  std::uint64_t hash = 14695981039346656037ull;
  const auto mix = [&](std::uint32_t value) {
    for (int shift = 0; shift < 32; shift += 8) {
      hash ^= (value >> shift) & 0xFF;
      hash *= 1099511628211ull;
    }
  };
  mix(static_cast<std::uint32_t>(width));
  mix(static_cast<std::uint32_t>(height));
  for (std::size_t i = 0; i < PixelCount(width, height); ++i) mix(pixels[i]);
  return hash;
}

}  // namespace

PicturePool::PicturePool(PageMaker maker, int slotsPerPage) : state_(std::make_shared<State>()) {
  state_->maker = std::move(maker);
  state_->slotsPerPage = std::max(1, slotsPerPage);
}

PicturePool::~PicturePool() = default;

std::shared_ptr<const PooledPicture> PicturePool::Add(const std::uint32_t* pixels, int width, int height) {
  if (width <= 0 || height <= 0 || !pixels) return nullptr;
  const std::size_t count = PixelCount(width, height);
  const std::uint64_t hash = HashPicture(pixels, width, height);
  const auto [from, to] = state_->byPixels.equal_range(hash);
  for (auto it = from; it != to; ++it) {
    const PooledPicture& known = *it->second;
    if (known.width() == width && known.height() == height &&
        std::equal(pixels, pixels + count, known.pixels())) {
      return known.shared_from_this();
    }
  }
  PoolPage* page = nullptr;
  for (const std::unique_ptr<PoolPage>& candidate : state_->pages) {
    if (candidate->width == width && candidate->height == height && !candidate->free.empty()) {
      page = candidate.get();
      break;
    }
  }
  if (!page) {
    auto made = std::make_unique<PoolPage>();
    made->memory = state_->maker(width, height * state_->slotsPerPage);
    if (!made->memory) return nullptr;
    made->width = width;
    made->height = height;
    for (int slot = state_->slotsPerPage - 1; slot >= 0; --slot) made->free.push_back(slot);
    page = made.get();
    state_->pages.push_back(std::move(made));
  }
  const int slot = page->free.back();
  page->free.pop_back();
  auto picture = std::make_shared<PooledPicture>(state_, page, slot, width, height, hash);
  std::memcpy(page->memory->pixels() + count * static_cast<std::size_t>(slot), pixels,
              count * sizeof(std::uint32_t));
  state_->byPixels.emplace(hash, picture.get());
  return picture;
}

std::size_t PicturePool::pages() const { return state_->pages.size(); }
std::size_t PicturePool::pictures() const { return state_->byPixels.size(); }

PooledPicture::PooledPicture(std::shared_ptr<PicturePool::State> state, PoolPage* page, int slot, int width,
                             int height, std::uint64_t hash)
    : state_(std::move(state)), page_(page), slot_(slot), width_(width), height_(height), hash_(hash) {}

PooledPicture::~PooledPicture() {
  const auto [from, to] = state_->byPixels.equal_range(hash_);
  for (auto it = from; it != to; ++it) {
    if (it->second == this) {
      state_->byPixels.erase(it);
      break;
    }
  }
  page_->free.push_back(slot_);
  // The lowest free slot is taken next, so pictures stay packed.
  std::sort(page_->free.begin(), page_->free.end(), std::greater<>());
  if (page_->free.size() < static_cast<std::size_t>(state_->slotsPerPage)) return;
  std::erase_if(state_->pages, [&](const std::unique_ptr<PoolPage>& page) { return page.get() == page_; });
}

PicturePage& PooledPicture::page() const { return *page_->memory; }

const std::uint32_t* PooledPicture::pixels() const {
  return page_->memory->pixels() + PixelCount(width_, height_) * static_cast<std::size_t>(slot_);
}

}  // namespace tessaro
