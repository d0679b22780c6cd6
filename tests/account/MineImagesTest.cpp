#include "account/FunctionCell.h"
#include "platform/ui/ImageLibrary.h"

#include <gtest/gtest.h>

// The tab's own pictures come from the app's resources by the names its code asks for; the Alipay
// warning by its full-width "！", which is no file name on disk.
TEST(MineImages, EveryPictureTheTabNamesLoadsAtItsSizeInPoints)
{
    struct Named
    {
        const char* name;
        QSize size;
    };
    QList<Named> images{{"tx", {50, 50}},          {"modify", {14, 12}},   {"btn", {70, 28}},
                        {"！", {12, 12}},          {"me_bg1", {375, 667}}, {"mine_setting", {22, 22}},
                        {"mine_wallet", {32, 32}}, {"mine_like", {32, 32}}};
    for (const FunctionCell::Tile& tile : FunctionCell::tiles())
        images.append({tile.icon, {34, 34}});
    for (const Named& image : images) {
        SCOPED_TRACE(image.name);
        EXPECT_EQ(ImageLibrary::named(QString::fromUtf8(image.name)).deviceIndependentSize().toSize(),
                  image.size);
    }
}

TEST(MineImages, TheGridHasNineTilesTaggedOneToNineEachWithItsOwnIconAndTitle)
{
    QList<int> tags;
    QSet<QString> icons;
    QSet<QString> titles;
    for (const FunctionCell::Tile& tile : FunctionCell::tiles()) {
        tags << tile.tag;
        icons << QString::fromLatin1(tile.icon);
        titles << QString::fromUtf8(tile.title);
    }
    EXPECT_EQ(tags, (QList<int>{1, 2, 3, 4, 5, 6, 7, 8, 9}));
    EXPECT_EQ(icons.size(), 9);
    EXPECT_EQ(titles.size(), 9);
}
