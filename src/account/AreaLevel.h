#pragma once

#include <QList>
#include <QString>
#include <QVariantMap>

class JsonValue;

// One row of the area picker, whatever its level: the name shown and stored, and the id the next
// level is asked for.
struct AreaItem
{
    QString name;
    qint32 id = 0;
};

// The three levels of the area picker (0 provinces, 1 cities, 2 districts): what each asks the
// service, its title, and its rows read from a reply's "data" through the level's model.
namespace AreaLevel {

enum Type { Province = 0, City = 1, District = 2 };

QString requestString(int type);
QString title(int type);
// Level 0 sends only "time" and "sign"; the others the chosen "id" as well, signed as its decimal text.
QVariantMap fields(int type, qint32 selectId);
// Objects mapped in order; anything else in the list is skipped.
QList<AreaItem> rows(int type, const JsonValue& data);
// The integer at the start of an id text; 0 when it does not begin with a number.
qint32 idValue(const QString& text);

} // namespace AreaLevel
