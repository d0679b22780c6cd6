#pragma once

#include <QStringList>

class QSqlQuery;

// Runs a prepared query and reads its first column as texts, in row order; none when it fails.
QStringList firstColumnTexts(QSqlQuery& query);
