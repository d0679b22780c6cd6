#pragma once

#include <QColor>
#include <QJsonArray>
#include <QList>
#include <QString>

class ImageLibrary;
class SandboxContext;

// The sample catalogue's goods categories, with the pictures of their tiles.
struct SampleCategory
{
    QString id;
    QString name;
    QString title;
    QColor colour;
};

namespace SampleCategories {

// The seven categories of the find-goods block, ids "1" to "7".
const QList<SampleCategory>& all();
// The home title bar's first entry, id "0", ahead of the seven.
const SampleCategory& featured();

// Category records as "act=api&ctrl=getCates" lists them: id, category_name, title, img1, img2.
QJsonArray records(const QList<SampleCategory>& categories, const SandboxContext& context);
void addPictures(ImageLibrary& images);

} // namespace SampleCategories
