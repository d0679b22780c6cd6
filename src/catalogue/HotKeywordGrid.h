#pragma once

#include <QStringList>
#include <QWidget>

// The hot keyword buttons, three to a line 37 points apart, each a third of the screen less 10
// wide. Featured keywords get their own background.
class HotKeywordGrid : public QWidget
{
    Q_OBJECT

public:
    static constexpr int kLinePitch = 37;

    // `featured` holds the indexes of the featured names; their buttons show `featuredImage`.
    HotKeywordGrid(QWidget* parent, const QStringList& names, const QString& image,
                   const QString& featuredImage = {}, const QList<int>& featured = {});

    // The height of n keywords' whole lines: a last line that is not full reaches below it.
    static int wholeLinesHeight(int count) { return kLinePitch * (count / 3); }

Q_SIGNALS:
    void keywordTapped(const QString& name);
};
