#pragma once

#include <QLabel>

// The state text of a pull-to-refresh header or a load-more footer: bold, grey, centred.
class RefreshLabel : public QLabel
{
    Q_OBJECT

public:
    RefreshLabel(const QString& objectName, QWidget* parent);
};
