#pragma once

#include <QPointer>
#include <QString>
#include <QStringList>
#include <QWidget>
#include <functional>

class Button;
class ClockAnimation;
class QLabel;
class QScrollArea;
class TiltedSnapshot;
class Window;

// The update card: "软件更新提示", the store version and its release notes line by line, with
// "稍后提醒" (drops the card out at the bottom) and "立即更新" (opens "AppStoreUrl"). It drops in
// from above the screen over a dimmed backdrop; every size scales with the screen.
class QJVersionUpdateVIew : public QWidget
{
    Q_OBJECT

public:
    static constexpr qint64 kSlideMs = 250;
    static constexpr qint64 kRockMs = 500;

    // Builds the card on the window and shows it.
    QJVersionUpdateVIew(Window* window, const QString& version, const QStringList& describe);

    void loadData(const QString& version);
    void show();
    void removeView();
    void goToAppStore();
    static QString getAppStroeUrlForiPhone();

    void setRemoveUpdateViewBlock(std::function<void()> block) { removeUpdateViewBlock_ = std::move(block); }
    void setGoTOAppstoreBlock(std::function<void()> block) { GoTOAppstoreBlock_ = std::move(block); }

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void buildSubviews();
    void buildDescribe();
    Button* makeButton(const QString& title, const QString& name);
    void slideTo(int y, std::function<void()> done);
    void rock();
    qreal scaledW(qreal points) const;
    qreal scaledH(qreal points) const;

    QPointer<Window> window_;
    QSize screen_;
    QLabel* titleLabel_ = nullptr;
    QLabel* VersionLabel_ = nullptr;
    QScrollArea* describeTableView_ = nullptr;
    Button* laterBt_ = nullptr;
    Button* rightNowBt_ = nullptr;
    QPointer<QWidget> backView_;
    ClockAnimation* slide_ = nullptr;
    ClockAnimation* rock_ = nullptr;
    QPointer<TiltedSnapshot> tilt_;
    QStringList DescribeArr_;
    std::function<void()> removeUpdateViewBlock_;
    std::function<void()> GoTOAppstoreBlock_;
};
