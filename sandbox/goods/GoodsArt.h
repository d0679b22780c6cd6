#pragma once

#include <QImage>

struct SampleGood;

// A good's pictures, 480 pixels square, drawn the same on every run: a studio shot with the shop,
// coupon and price, then close-up, colour, specification and guarantee pictures.
namespace GoodsArt {

inline constexpr int kSide = 480;

QImage mainPicture(const SampleGood& good);
// The n-th detail picture, n from 1 to the good's detailPictures.
QImage detailPicture(const SampleGood& good, int n);

} // namespace GoodsArt
