/*
 * Values go through QVariant::toString(), so a NULL reads as an empty text.
 */
#include "sandbox/data/QueryColumn.h"

#include <QSqlQuery>
#include <QVariant>

QStringList firstColumnTexts(QSqlQuery& query)
{
    QStringList texts;
    if (query.exec()) {
        while (query.next())
            texts.append(query.value(0).toString());
    }
    return texts;
}
