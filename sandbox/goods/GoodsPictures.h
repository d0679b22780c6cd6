#pragma once

#include <QString>
#include <QStringList>

class GoodsCatalogue;
class ImageLibrary;
struct SampleGood;

// The names of a good's pictures in the image library: "goods-10001" for the main picture and
// "goods-10001-1" onwards for the detail pictures.
namespace GoodsPictures {

QString mainName(const SampleGood& good);
QString detailName(const SampleGood& good, int n);
// The main picture, then the details.
QStringList names(const SampleGood& good);
// Adds every picture of the catalogue; each is drawn on its first request.
void addAll(ImageLibrary& images, const GoodsCatalogue& catalogue);

} // namespace GoodsPictures
