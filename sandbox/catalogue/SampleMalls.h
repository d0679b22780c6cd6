#pragma once

#include <QColor>
#include <QJsonArray>
#include <QList>
#include <QString>

class ImageLibrary;
class SandboxContext;

// The online malls outside the marketplace that pay rebates, grouped by mall category.
struct SampleMall
{
    QString id;
    QString categoryId;
    QString name;
    QString slogan;
    QString rebate;
    QColor colour;
};

namespace SampleMalls {

// Categories as "act=api&ctrl=getmallalliancecates" lists them: scdg_fenlei_id, scdg_fenlei.
QJsonArray categoryRecords();
// The malls of the category as "act=api&ctrl=getmallalliance" lists them; none for an unknown one.
QJsonArray mallRecords(const QString& categoryId, const SandboxContext& context);
const SampleMall* byId(const QString& id);
// The mall's own page on the service's web side.
QString pageRequest(const SampleMall& mall);
QString logoName(const SampleMall& mall);
void addLogos(ImageLibrary& images);

} // namespace SampleMalls
