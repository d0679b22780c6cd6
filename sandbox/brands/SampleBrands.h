#pragma once

#include <QColor>
#include <QJsonObject>
#include <QList>
#include <QString>

class ImageLibrary;
class SandboxContext;

// The brand sales: brands whose sale windows lie around the current time, kept relative to the
// current whole hour like the goods, so that every run shows sales that run now and sales to come.
struct SampleBrand
{
    int index = 0;
    QString name;
    QString glyph;
    QString zhe;
    QString returnbili;
    QColor from;
    QColor to;
    // Seconds from the current whole hour to the sale's start and end.
    qint64 startOffset = 0;
    qint64 endOffset = 0;

    QString dpId() const { return QString::number(index + 1); }
    qint64 startTime(qint64 now) const;
    qint64 endTime(qint64 now) const;
};

namespace SampleBrands {

// Sort 1: the sales running now; sort 2: the sales still to come. Any other sort lists none.
QList<SampleBrand> withSort(int sort, qint64 now);
// A row of "act=api&ctrl=getDp".
QJsonObject record(const SampleBrand& brand, const SandboxContext& context);
// The banner and the logo of every brand.
void addPictures(ImageLibrary& images);

} // namespace SampleBrands
