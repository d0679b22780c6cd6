/*
 * Builds the update card over the window: the constructor sizes it from a 375 by 667 design scaled
 * to the window, places it above the top edge, builds labels, notes and buttons, and shows it.
 * show adds a dimming backdrop, slides the card to a little above the centre and rocks it through
 * a tilted snapshot; one animation object each for slide and rock is kept and reused. The later
 * button slides the card off the bottom, removes it and its backdrop, then runs the removal block;
 * the update button opens the stored store address only when it is a web address and a block is
 * set.
 */
#include "app/QJVersionUpdateVIew.h"

#include "platform/foundation/UserDefaults.h"
#include "platform/ui/Backdrop.h"
#include "platform/ui/Button.h"
#include "platform/ui/ClockAnimation.h"
#include "platform/ui/TiltedSnapshot.h"
#include "platform/ui/Window.h"
#include "service/ServerSettings.h"

#include <QDesktopServices>
#include <QLabel>
#include <QPainter>
#include <QPainterPath>
#include <QScrollArea>
#include <QUrl>
#include <QVBoxLayout>
#include <QtMath>
#include <algorithm>
#include <array>

namespace {
const QColor kDark(60, 60, 60);
const QColor kGrey(174, 174, 174);
// Design size in points; scaledW and scaledH map lengths from it to the window's size.
constexpr qreal kDesignWidth = 375;
constexpr qreal kDesignHeight = 667;
constexpr int kCornerRadius = 10;

// The card is white with rounded corners; a plain widget has neither.
class CardBackground : public QWidget
{
public:
    using QWidget::QWidget;

protected:
    // Fills a rounded white rectangle over the whole widget; the card's own background is
    // transparent, so this is all that shows behind its children.
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        QPainterPath path;
        path.addRoundedRect(rect(), kCornerRadius, kCornerRadius);
        painter.fillPath(path, Qt::white);
    }
};

// The address comes from the service; anything but a web page could run or open a local file.
bool isWebAddress(const QUrl& url)
{
    const QString scheme = url.scheme().toLower();
    return scheme == QLatin1String("http") || scheme == QLatin1String("https");
}

// The card tilts right, left, right and settles upright, one key frame after another.
qreal rockAngle(qreal progress)
{
    static const std::array<qreal, 4> angles{M_PI / 64, -M_PI / 64, M_PI / 64, 0};
    // Progress is spread over the three spans between the four angles; at 0.5 the position is 1.5,
    // inside the second span.
    const qreal position = std::clamp<qreal>(progress, 0, 1) * (angles.size() - 1);
    // Capped at the last span so that progress 1 lands at its end, angle 0, instead of reading
    // past the table.
    const auto frame = std::min<std::size_t>(static_cast<std::size_t>(position), angles.size() - 2);
    const qreal within = position - static_cast<qreal>(frame);
    // Linear between key frames: at 0.5 it is midway between -π/64 and π/64, which is 0.
    return angles[frame] + (angles[frame + 1] - angles[frame]) * within;
}

QLabel* makeLabel(QWidget* parent, const QString& name, qreal pointSize, const QColor& colour)
{
    auto* label = new QLabel(parent);
    label->setObjectName(name);
    label->setAlignment(Qt::AlignCenter);
    QFont font = label->font();
    // The scaled size is used in pixels: on a 375 by 667 window, 15 design points give 15 px.
    font.setPixelSize(qRound(pointSize));
    label->setFont(font);
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, colour);
    label->setPalette(palette);
    return label;
}
} // namespace

QJVersionUpdateVIew::QJVersionUpdateVIew(Window* window, const QString& version, const QStringList& describe)
    : QWidget(window), window_(window), screen_(window->size()), DescribeArr_(describe)
{
    setObjectName(QStringLiteral("versionUpdateView"));
    // On a 375 by 667 window this is 290 by 314 (313.5 rounds up); on 320 by 568 it is 247 by 267.
    const int cw = qRound(scaledW(290));
    const int ch = qRound(scaledH(313.5));
    // Centred across and wholly above the top edge, so the slide in show brings it down into view.
    setGeometry((screen_.width() - cw) / 2, -ch, cw, ch);
    // Only the rounded card is drawn, also when the tilt draws the card as a picture of itself.
    QPalette clear = palette();
    clear.setColor(QPalette::Window, Qt::transparent);
    setPalette(clear);
    (new CardBackground(this))->lower();
    // The labels must exist before loadData sets their text.
    buildSubviews();
    loadData(version);
    show();
}

qreal QJVersionUpdateVIew::scaledW(qreal points) const
{
    // For example, on a 320-wide window 290 points become about 247.47.
    return screen_.width() * points / kDesignWidth;
}

qreal QJVersionUpdateVIew::scaledH(qreal points) const
{
    return screen_.height() * points / kDesignHeight;
}

void QJVersionUpdateVIew::loadData(const QString& version)
{
    titleLabel_->setText(QStringLiteral("软件更新提示"));
    VersionLabel_->setText(version);
}

void QJVersionUpdateVIew::buildSubviews()
{
    titleLabel_ = makeLabel(this, QStringLiteral("titleLabel"), scaledH(24), kDark);
    VersionLabel_ = makeLabel(this, QStringLiteral("VersionLabel"), scaledH(15), kGrey);
    buildDescribe();
    laterBt_ = makeButton(QStringLiteral("稍后提醒"), QStringLiteral("laterBt"));
    laterBt_->setTitleColor(kGrey);
    laterBt_->setBorderColor(kGrey);
    laterBt_->setBorderWidth(0.5);
    connect(laterBt_, &Button::clicked, this, &QJVersionUpdateVIew::removeView);
    rightNowBt_ = makeButton(QStringLiteral("立即更新"), QStringLiteral("rightNowBt"));
    rightNowBt_->setTitleColor(Qt::white);
    rightNowBt_->setBackgroundColor(QColor(96, 104, 159));
    connect(rightNowBt_, &Button::clicked, this, &QJVersionUpdateVIew::goToAppStore);
}

// The release notes, one wrapped label per line, scrolling only when they do not fit.
void QJVersionUpdateVIew::buildDescribe()
{
    describeTableView_ = new QScrollArea(this);
    describeTableView_->setObjectName(QStringLiteral("describeTableView"));
    describeTableView_->setFrameShape(QFrame::NoFrame);
    describeTableView_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    describeTableView_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    describeTableView_->setWidgetResizable(true);
    auto* rows = new QWidget;
    // The rows paint their own white background inside the scroll area.
    rows->setAutoFillBackground(true);
    rows->setPalette(QPalette(Qt::white));
    auto* layout = new QVBoxLayout(rows);
    layout->setContentsMargins(20, 0, 20, 0);
    layout->setSpacing(10);
    for (const QString& line : DescribeArr_) {
        QLabel* label = makeLabel(rows, QStringLiteral("describeLine"), scaledH(15), kDark);
        label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        label->setWordWrap(true);
        label->setText(line);
        layout->addWidget(label);
    }
    // The stretch keeps the lines at the top when they take less height than the area.
    layout->addStretch();
    describeTableView_->setWidget(rows);
}

Button* QJVersionUpdateVIew::makeButton(const QString& title, const QString& name)
{
    auto* button = new Button(this);
    button->setObjectName(name);
    button->setText(title);
    button->setCornerRadius(5);
    QFont font = button->font();
    // Two pixels above the scaled 15 points: 17 px on a 667-high window.
    font.setPixelSize(qRound(scaledH(15) + 2));
    button->setFont(font);
    return button;
}

void QJVersionUpdateVIew::resizeEvent(QResizeEvent*)
{
    const int cw = width();
    // The background follows the card's size so the rounded corners stay at its edges.
    for (QWidget* background : findChildren<CardBackground*>(Qt::FindDirectChildrenOnly))
        background->setGeometry(rect());
    // Title and version are 20 px rows 11 px apart; the notes fill the space down to scaledH(50)
    // above the bottom, where the buttons start.
    titleLabel_->setGeometry(0, 20, cw, 20);
    VersionLabel_->setGeometry(0, titleLabel_->geometry().bottom() + 11, cw, 20);
    const int tableTop = VersionLabel_->geometry().bottom() + 11;
    const int tableBottom = height() - qRound(scaledH(50));
    describeTableView_->setGeometry(0, tableTop, cw, tableBottom - tableTop);
    const int gap = qRound(scaledW(15));
    // Three gaps of scaledW(15) share the width with two buttons: on a 290-wide card each is 123
    // px, (290 − 45) / 2 = 122.5 rounded, starting at x 15 and 153.
    const int buttonWidth = qRound((cw - scaledW(45)) / 2);
    // About 38 px on a 667-high window: 50 / 1.3 = 38.46.
    const int buttonHeight = qRound(scaledH(50) / 1.3);
    laterBt_->setGeometry(gap, tableBottom, buttonWidth, buttonHeight);
    // right() is the last pixel inside the button, hence the +1 before the gap.
    rightNowBt_->setGeometry(laterBt_->geometry().right() + 1 + gap, tableBottom, buttonWidth, buttonHeight);
}

void QJVersionUpdateVIew::show()
{
    if (!window_)
        return;
    auto* backView = new Backdrop(QColor(0, 0, 0, 128));
    backView->setObjectName(QStringLiteral("backView"));
    // The backdrop is added first, so the card added after it, and then raised, lies above it.
    window_->addOverlay(backView);
    backView->QWidget::show();
    backView_ = backView;
    window_->addOverlay(this, Window::OverlayPlacement::KeepGeometry);
    QWidget::show();
    raise();
    // Target y is the centred position moved up by scaledH(50): on 375 by 667, (667 − 314) / 2 −
    // 50 = 126.5, rounded to 127.
    slideTo(qRound((screen_.height() - height()) / 2.0 - scaledH(50)), {});
    rock();
}

void QJVersionUpdateVIew::removeView()
{
    // Off the bottom edge; the clean-up below runs only if this slide finishes.
    slideTo(screen_.height(), [this] {
        if (backView_)
            backView_->deleteLater();
        hide();
        deleteLater();
        // The block runs last, after the card is scheduled for deletion; deleteLater keeps the
        // object alive until control returns to the event loop.
        if (removeUpdateViewBlock_)
            removeUpdateViewBlock_();
    });
}

void QJVersionUpdateVIew::goToAppStore()
{
    const QUrl address(getAppStroeUrlForiPhone());
    // Both a set block and an http or https address are needed; otherwise the button does nothing.
    if (GoTOAppstoreBlock_ && isWebAddress(address))
        QDesktopServices::openUrl(address);
}

QString QJVersionUpdateVIew::getAppStroeUrlForiPhone()
{
    return UserDefaults::standardUserDefaults().stringForKey(ServerSettings::kAppStoreUrl);
}

// While it rocks, a tilted picture of the card stands in its place.
void QJVersionUpdateVIew::rock()
{
    auto* tilt = new TiltedSnapshot(this);
    // Set to the first key frame before the first tick arrives.
    tilt->setAngle(rockAngle(0));
    tilt_ = tilt;
    // One animation object serves the card's whole life and is restarted on each rock.
    if (!rock_)
        rock_ = new ClockAnimation(this);
    rock_->start(
        kRockMs, ClockAnimation::Curve::Linear,
        [tilt](qreal progress) { tilt->setAngle(rockAngle(progress)); },
        [tilt](bool) { tilt->deleteLater(); });
}

void QJVersionUpdateVIew::slideTo(int y, std::function<void()> done)
{
    if (!slide_)
        slide_ = new ClockAnimation(this);
    // The slide starts from the card's current y, wherever that is.
    const int from = this->y();
    slide_->start(
        kSlideMs, ClockAnimation::Curve::Linear,
        [this, from, y](qreal progress) {
            move(x(), qRound(from + (y - from) * progress));
            if (tilt_)
                tilt_->follow();
        },
        [done](bool finished) {
            // A slide reported as not finished skips done, so its clean-up does not run.
            if (finished && done)
                done();
        });
}
