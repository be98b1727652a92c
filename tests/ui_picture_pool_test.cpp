// The pool of small pictures: equal pictures share a slot, slots are counted
// by their holders, freed slots are taken again and empty pages go.

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <vector>

#include "common/ui/picture_pool.h"

namespace tessaro {
namespace {

class VectorPage : public PicturePage {
 public:
  VectorPage(int width, int height) : pixels_(static_cast<std::size_t>(width) * height, 0x00FFFFFFu) {}
  std::uint32_t* pixels() override { return pixels_.data(); }

 private:
  std::vector<std::uint32_t> pixels_;
};

// A 2 x 2 picture of one colour.
std::vector<std::uint32_t> Solid(std::uint32_t color) { return std::vector<std::uint32_t>(4, color); }

struct PageSize {
  int width;
  int height;
  bool operator==(const PageSize&) const = default;
};

class PicturePoolTest : public ::testing::Test {
 protected:
  std::shared_ptr<const PooledPicture> Add(const std::vector<std::uint32_t>& pixels, int width = 2, int height = 2) {
    return pool.Add(pixels.data(), width, height);
  }

  std::vector<PageSize> made;
  bool refuse = false;
  PicturePool pool{[this](int width, int height) -> std::unique_ptr<PicturePage> {
                     made.push_back(PageSize{width, height});
                     if (refuse) return nullptr;
                     return std::make_unique<VectorPage>(width, height);
                   },
                   3};
};

TEST_F(PicturePoolTest, EqualPicturesShareOneSlotCountedByTheirHolders) {
  const std::vector<std::uint32_t> red = Solid(0xFF0000);
  std::shared_ptr<const PooledPicture> first = Add(red);
  std::shared_ptr<const PooledPicture> second = Add(red);
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(first, second);
  EXPECT_EQ(first.use_count(), 2);
  EXPECT_EQ(pool.pictures(), 1u);
  first.reset();
  EXPECT_EQ(pool.pictures(), 1u);  // second still holds it
  EXPECT_EQ(pool.pages(), 1u);
  second.reset();
  EXPECT_EQ(pool.pictures(), 0u);
  EXPECT_EQ(pool.pages(), 0u);  // the empty page is released
}

TEST_F(PicturePoolTest, PicturesThatDifferGetTheirOwnSlots) {
  const std::shared_ptr<const PooledPicture> base = Add(Solid(1));
  std::vector<std::uint32_t> onePixel = Solid(1);
  onePixel[3] = 2;
  const struct {
    const char* what;
    std::vector<std::uint32_t> pixels;
    int width, height;
  } cases[] = {
      {"another colour", Solid(2), 2, 2},
      {"one pixel differs", onePixel, 2, 2},
      {"same pixels, other shape", Solid(1), 4, 1},
  };
  for (const auto& c : cases) {
    const std::shared_ptr<const PooledPicture> other = Add(c.pixels, c.width, c.height);
    ASSERT_NE(other, nullptr) << c.what;
    EXPECT_NE(other, base) << c.what;
    EXPECT_EQ(other->width(), c.width) << c.what;
    EXPECT_EQ(std::vector<std::uint32_t>(other->pixels(), other->pixels() + 4), c.pixels) << c.what;
  }
  EXPECT_EQ(std::vector<std::uint32_t>(base->pixels(), base->pixels() + 4), Solid(1));
}

TEST_F(PicturePoolTest, SlotsFillAPageColumnThenANewPageOfTheSameSize) {
  std::vector<std::shared_ptr<const PooledPicture>> held;
  for (std::uint32_t color = 1; color <= 4; ++color) held.push_back(Add(Solid(color)));
  EXPECT_EQ(made, (std::vector<PageSize>{{2, 6}, {2, 6}}));  // 3 slots of 2 x 2 one above the other
  EXPECT_EQ(pool.pages(), 2u);
  for (int i = 0; i < 3; ++i) {
    EXPECT_EQ(held[i]->slot(), i);
    EXPECT_EQ(held[i]->top(), 2 * i);
    EXPECT_EQ(&held[i]->page(), &held[0]->page());
    // The slot's pixels lie in its rows of the page.
    EXPECT_EQ(held[i]->page().pixels() + 4 * i, held[i]->pixels());
  }
  EXPECT_NE(&held[3]->page(), &held[0]->page());
  EXPECT_EQ(held[3]->slot(), 0);
}

TEST_F(PicturePoolTest, AFreedSlotIsTakenAgainBeforeANewPage) {
  std::vector<std::shared_ptr<const PooledPicture>> held;
  for (std::uint32_t color = 1; color <= 3; ++color) held.push_back(Add(Solid(color)));
  const PicturePage* page = &held[1]->page();
  held[1].reset();
  const std::shared_ptr<const PooledPicture> next = Add(Solid(9));
  EXPECT_EQ(&next->page(), page);
  EXPECT_EQ(next->slot(), 1);
  EXPECT_EQ(made.size(), 1u);
  EXPECT_EQ(std::vector<std::uint32_t>(next->pixels(), next->pixels() + 4), Solid(9));
  // The picture that had the slot is no longer found by its pixels.
  const std::shared_ptr<const PooledPicture> again = Add(Solid(2));
  EXPECT_NE(again, next);
  EXPECT_EQ(std::vector<std::uint32_t>(again->pixels(), again->pixels() + 4), Solid(2));
}

TEST_F(PicturePoolTest, APictureOutlivesItsPool) {
  std::shared_ptr<const PooledPicture> kept;
  {
    PicturePool local([](int width, int height) { return std::make_unique<VectorPage>(width, height); });
    kept = local.Add(Solid(7).data(), 2, 2);
  }
  ASSERT_NE(kept, nullptr);
  EXPECT_EQ(kept->pixels()[3], 7u);
}

TEST_F(PicturePoolTest, NothingForAnEmptySizeOrWhenNoPageCanBeMade) {
  EXPECT_EQ(Add(Solid(1), 0, 2), nullptr);
  EXPECT_EQ(Add(Solid(1), 2, -1), nullptr);
  EXPECT_TRUE(made.empty());
  refuse = true;
  EXPECT_EQ(Add(Solid(1)), nullptr);
  EXPECT_EQ(pool.pages(), 0u);
  refuse = false;
  EXPECT_NE(Add(Solid(1)), nullptr);
}

}  // namespace
}  // namespace tessaro
