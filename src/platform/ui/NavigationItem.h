#pragma once

#include <QList>
#include <QObject>
#include <QPointer>
#include <QWidget>
#include <memory>

// What a screen shows in the navigation bar while it is on top: a title or a title view, left and
// right items (any widgets; BarButton gives the system's look) and whether the back button shows.
// The item adopts its widgets: they live in a holder widget that the bar takes in while the item is
// on screen, so a widget a screen has hidden stays hidden. A replaced widget is deleted later.
class NavigationItem : public QObject
{
    Q_OBJECT

public:
    explicit NavigationItem(QObject* parent = nullptr);
    ~NavigationItem() override;

    QString title() const { return title_; }
    void setTitle(const QString& title);
    QWidget* titleView() const { return titleView_; }
    void setTitleView(QWidget* view);

    QWidget* leftBarButtonItem() const;
    void setLeftBarButtonItem(QWidget* item);
    QList<QWidget*> leftBarButtonItems() const { return alive(left_); }
    // In order from the left edge inwards.
    void setLeftBarButtonItems(const QList<QWidget*>& items);
    QWidget* rightBarButtonItem() const;
    void setRightBarButtonItem(QWidget* item);
    QList<QWidget*> rightBarButtonItems() const { return alive(right_); }
    // In order from the right edge inwards.
    void setRightBarButtonItems(const QList<QWidget*>& items);

    bool hidesBackButton() const { return hidesBackButton_; }
    void setHidesBackButton(bool hides);
    // The text the back button shows on the next screen; a null text falls back to the title.
    QString backButtonTitle() const { return backButtonTitle_; }
    void setBackButtonTitle(const QString& title);

    // The holder of the item's widgets, for the navigation bar.
    QWidget* holder() const { return holder_.get(); }

Q_SIGNALS:
    void changed();

private:
    static QList<QWidget*> alive(const QList<QPointer<QWidget>>& widgets);
    void replace(QList<QPointer<QWidget>>& slot, const QList<QWidget*>& widgets);
    void adopt(QWidget* widget);
    void discard(QWidget* widget);

    std::unique_ptr<QWidget> holder_;
    QString title_;
    QString backButtonTitle_;
    QPointer<QWidget> titleView_;
    QList<QPointer<QWidget>> left_;
    QList<QPointer<QWidget>> right_;
    bool hidesBackButton_ = false;
};
