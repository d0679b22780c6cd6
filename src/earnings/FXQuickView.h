#pragma once

#include <QStringList>
#include <QWidget>
#include <functional>

// The distribution centre's four tiles: income, team, orders, QR code. A tap reports the tile's index.
class FXQuickView : public QWidget
{
    Q_OBJECT

public:
    FXQuickView(const QRect& frame, std::function<void(int index)> onTapMenuView, QWidget* parent);

    const QStringList& titleArray() const { return titleArray_; }

protected:
    // Other tiles in the same row.
    FXQuickView(const QRect& frame, QStringList imgArray, QStringList titleArray,
                std::function<void(int index)> onTapMenuView, QWidget* parent);

private:
    void addContentView();

    QStringList imgArray_;
    QStringList titleArray_;
    std::function<void(int)> onTapMenuView_;
};
