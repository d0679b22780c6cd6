/*
 * Names a good's pictures in the image library and registers each one with a function that draws
 * it when first requested.
 */
#include "sandbox/goods/GoodsPictures.h"

#include "sandbox/goods/GoodsArt.h"
#include "sandbox/goods/GoodsCatalogue.h"
#include "sandbox/images/ImageLibrary.h"

namespace GoodsPictures {

QString mainName(const SampleGood& good)
{
    return QStringLiteral("goods-%1").arg(good.id);
}

QString detailName(const SampleGood& good, int n)
{
    return QStringLiteral("goods-%1-%2").arg(good.id).arg(n);
}

QStringList names(const SampleGood& good)
{
    QStringList all{mainName(good)};
    // Detail pictures are numbered from 1, so a detailPictures of zero or less gives only the main
    // name.
    for (int n = 1; n <= good.detailPictures; ++n)
        all.append(detailName(good, n));
    return all;
}

void addAll(ImageLibrary& images, const GoodsCatalogue& catalogue)
{
    for (const SampleGood& good : catalogue.goods()) {
        // The lambdas capture the good by value, so each drawing works from its own copy rather
        // than from the catalogue.
        images.add(mainName(good), [good] { return GoodsArt::mainPicture(good); });
        for (int n = 1; n <= good.detailPictures; ++n)
            images.add(detailName(good, n), [good, n] { return GoodsArt::detailPicture(good, n); });
    }
}

} // namespace GoodsPictures
