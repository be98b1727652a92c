// Link pictures kept across rebuilds: what finds a kept picture, what needs a
// fresh one, and what a rebuild's end drops.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "panel/strips/flat_but_list.h"
#include "panel/strips/link_picture_cache.h"
#include "tests/doubles/strips_world.h"

namespace tessaro {
namespace {

const LinkPictureKey kKept{"C:\\editor.exe", 16, {100, "%1"}};

std::unique_ptr<Bitmap> Picture() { return std::make_unique<HeadlessBitmap>(16, 16, kColorBlack); }

TEST(LinkPictureCacheTest, OnlyTheSamePathSizeWriteTimeAndIconLocationFindTheKeptPicture) {
  LinkPictureCache cache;
  std::unique_ptr<Bitmap> picture = Picture();
  const Bitmap* stored = picture.get();
  cache.Store(kKept, std::move(picture));
  const struct {
    const char* what;
    LinkPictureKey key;
    bool found;
  } cases[] = {
      {"unchanged", kKept, true},
      {"written since", {kKept.path, 16, {101, "%1"}}, false},
      {"another size", {kKept.path, 24, {100, "%1"}}, false},
      {"icon from elsewhere", {kKept.path, 16, {100, "C:\\viewer.exe,2"}}, false},
      {"another path", {"C:\\other.exe", 16, {100, "%1"}}, false},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(cache.Find(c.key), c.found ? stored : nullptr) << c.what;
  }
}

TEST(LinkPictureCacheTest, ARebuildsEndDropsWhatItDidNotAskFor) {
  LinkPictureCache cache;
  const LinkPictureKey other{"C:\\other.exe", 16, {5, ""}};
  const LinkPictureKey added{"C:\\added.exe", 16, {6, ""}};
  cache.Store(kKept, Picture());
  cache.Store(other, Picture());
  cache.DropUnused();  // both were stored in this round
  EXPECT_EQ(cache.size(), 2u);

  ASSERT_NE(cache.Find(kKept), nullptr);
  cache.Store(added, Picture());
  cache.DropUnused();
  EXPECT_EQ(cache.size(), 2u);
  EXPECT_EQ(cache.Find(other), nullptr);
  EXPECT_NE(cache.Find(added), nullptr);

  cache.DropUnused();  // kKept was not asked for this time
  EXPECT_EQ(cache.size(), 1u);
  cache.DropUnused();
  EXPECT_EQ(cache.size(), 0u);
}

TEST(LinkPictureCacheTest, StoringUnderAKeptKeyReplacesThePicture) {
  LinkPictureCache cache;
  cache.Store(kKept, Picture());
  std::unique_ptr<Bitmap> picture = Picture();
  const Bitmap* replacement = picture.get();
  cache.Store(kKept, std::move(picture));
  EXPECT_EQ(cache.size(), 1u);
  EXPECT_EQ(cache.Find(kKept), replacement);
}

// Through the strips: a rebuild of unchanged links draws no icon again.
class LinkPictureRebuildTest : public ::testing::Test {
 protected:
  // Creates the links of a strip afresh, as a rebuild does; answers the
  // icons asked for meanwhile.
  std::vector<std::string> Rebuild(const std::vector<std::string>& paths) {
    world.platform.log.clear();
    links = std::make_unique<TFlatButList>(world.env);
    for (const std::string& path : paths) links->AddLink("L", path);
    world.env.Pictures.DropUnused();
    return world.platform.log;
  }
  const HeadlessBitmap& Glyph(int index) {
    return dynamic_cast<const HeadlessBitmap&>(links->FindByIndex(index)->Button->glyph());
  }

  StripsWorld world;
  std::unique_ptr<TFlatButList> links;
};

TEST_F(LinkPictureRebuildTest, UnchangedLinksKeepTheirPicturesAndChangedOnesAreDrawnAgain) {
  world.platform.iconSize = 8;
  world.files.stamps["C:\\a.exe"] = {1, "%1"};
  world.files.stamps["C:\\b.txt"] = {2, "C:\\viewer.exe,0"};
  EXPECT_EQ(Rebuild({"C:\\a.exe", "C:\\b.txt", "C:\\a.exe"}),
            (std::vector<std::string>{"icon C:\\a.exe 0", "icon C:\\b.txt 0"}));
  EXPECT_EQ(world.env.Pictures.size(), 2u);

  EXPECT_TRUE(Rebuild({"C:\\a.exe", "C:\\b.txt"}).empty());
  for (int i = 0; i < 2; ++i) {
    EXPECT_EQ(Glyph(i).Width(), 16) << i;
    EXPECT_EQ(Glyph(i).Pixel(8, 8), kColorBlack) << i;
    EXPECT_EQ(Glyph(i).Pixel(0, 15), kColorWhite) << i;
  }

  world.files.stamps["C:\\a.exe"].writeTime = 3;
  world.files.stamps["C:\\b.txt"].iconLocation = "C:\\other.exe,1";
  EXPECT_EQ(Rebuild({"C:\\a.exe", "C:\\b.txt"}),
            (std::vector<std::string>{"icon C:\\a.exe 0", "icon C:\\b.txt 0"}));
  EXPECT_EQ(world.env.Pictures.size(), 2u);  // the old pictures were dropped

  world.metrics.sbIconSize = 24;
  EXPECT_EQ(Rebuild({"C:\\a.exe"}), (std::vector<std::string>{"icon C:\\a.exe 0"}));
  EXPECT_EQ(Glyph(0).Width(), 24);
  EXPECT_EQ(world.env.Pictures.size(), 1u);
}

TEST_F(LinkPictureRebuildTest, APictureWithoutStampIsDrawnAgainOnceTheFileHasOne) {
  world.platform.iconSize = 8;
  EXPECT_EQ(Rebuild({"C:\\gone.exe"}), (std::vector<std::string>{"icon C:\\gone.exe 0"}));
  EXPECT_TRUE(Rebuild({"C:\\gone.exe"}).empty());
  world.files.stamps["C:\\gone.exe"] = {7, "%1"};
  EXPECT_EQ(Rebuild({"C:\\gone.exe"}), (std::vector<std::string>{"icon C:\\gone.exe 0"}));
}

}  // namespace
}  // namespace tessaro
