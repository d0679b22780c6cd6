#pragma once

#include <QColor>
#include <QString>
#include <Qt>

class QLabel;
class QWidget;

// A label of the distribution screens' cells, named as its outlet so that tests and readers find it.
QLabel* makeFxLabel(QWidget* parent, const QString& objectName, int pointSize, const QColor& colour,
                    Qt::Alignment alignment = Qt::AlignLeft | Qt::AlignVCenter);
// The same look for a label of another kind.
void styleFxLabel(QLabel* label, const QString& objectName, int pointSize, const QColor& colour,
                  Qt::Alignment alignment = Qt::AlignLeft | Qt::AlignVCenter);
