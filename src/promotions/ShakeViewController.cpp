/*
 * Runs the shake-for-goods screen. On load it builds the page, adds the disclaimer button, starts
 * listening for motions and fetches the page's good with use 1, which shows a spinner. A finished
 * shake, when none is in progress, waits kRequestDelayMs and fetches a new good with use 0. That
 * success chains to the message request, whose success builds the overlay. shaking_ is set when a
 * request starts and cleared once the overlay shows, a request fails or the service refuses;
 * motions while it is set are ignored. dataArray_ holds only the latest good, and both view
 * builders read its first entry.
 */
#include "promotions/ShakeViewController.h"

#include "catalogue/GoodsItem.h"
#include "catalogue/GoodsOpenRule.h"
#include "kit/InvitationShare.h"
#include "kit/ShareComposer.h"
#include "kit/UIBarButtonItemExtension.h"
#include "kit/UIViewKRLayout.h"
#include "kit/secondViewController.h"
#include "platform/foundation/Log.h"
#include "platform/foundation/MainQueue.h"
#include "platform/foundation/ModelMapper.h"
#include "platform/foundation/UserDefaults.h"
#include "platform/sdk/SystemSound.h"
#include "platform/sdk/Vibration.h"
#include "platform/ui/Button.h"
#include "platform/ui/Hud.h"
#include "platform/ui/ImageLibrary.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/NavigationController.h"
#include "platform/ui/NavigationItem.h"
#include "platform/ui/OneLineLabel.h"
#include "platform/ui/TapRecognizer.h"
#include "promotions/SecondShakeView.h"
#include "promotions/ShakeStyle.h"
#include "service/JsonValue.h"
#include "service/LoginToken.h"
#include "service/ReplySuccess.h"
#include "service/ServerSettings.h"
#include "service/ServiceConfig.h"
#include "service/Times.h"
#include "service/XYNetworkAPI.h"

#include <QFile>
#include <QLabel>

namespace {
// Image shown in place of a good's picture until its address loads.
const QString kPlaceholder = QStringLiteral("shake_pic");
// The service names the rattle an MP3; it ships as WAV, the format the sound player takes.
const QString kSoundType = QStringLiteral("wav");
// Fade length passed to every product image load.
constexpr qint64 kFadeInMs = 900;
// Side of the square product picture; centred at (width - 180) / 2, so a 375-wide view puts it at
// x 97.
constexpr int kPicture = 180;

QVariantMap tokenFields()
{
    // Read fresh for each request, so a login made while the screen is open is used by the next
    // shake.
    return Times::signedFields({{QStringLiteral("token"), LoginToken::read()}});
}
} // namespace

void ShakeViewController::viewDidLoad()
{
    SuperViewController::viewDidLoad();
    setTitle(QStringLiteral("摇一摇"));
    // Must run before the first fetch returns, since initViewMethod writes into the widgets built
    // here.
    initPageView();
    setupNav();
    motion_ = new ShakeMotion(
        view(), {[this] { motionBegan(); }, [this](ShakeMotion::Subtype subtype) { motionEnded(subtype); }});
    // Sets shaking_, so shakes are ignored until the page's own good has arrived.
    getProductMethod(1);
    getShareInfoMethod();
}

void ShakeViewController::initPageView()
{
    productBg_ = new QWidget(view());
    productBg_->setObjectName(QStringLiteral("productBg"));
    // Geometry is taken once from the view as it is at load; nothing here relays it on resize.
    productBg_->setGeometry(view()->rect());
    ShakeStyle::setBackground(productBg_, ShakeStyle::kAccent);
    const int width = view()->width();
    shakeImg_ = new ImageView(ImageLibrary::named(QStringLiteral("shake_phone")), productBg_);
    shakeImg_->setObjectName(QStringLiteral("shakeImg"));
    // The phone image is 120 square and centred: width 375 gives x 127.
    shakeImg_->setGeometry((width - 120) / 2, 24, 120, 120);
    auto* hint = new QLabel(QStringLiteral("摇动手机，好货等你来拿"), productBg_);
    ShakeStyle::style(hint, QStringLiteral("shakeHint"), 14, Qt::white);
    hint->setAlignment(Qt::AlignCenter);
    hint->setGeometry(0, 150, width, 20);
    productImg_ = new ImageView(productBg_);
    productImg_->setObjectName(QStringLiteral("productImg"));
    productImg_->setGeometry((width - kPicture) / 2, 190, kPicture, kPicture);
    productImg_->setContentMode(ImageView::ContentMode::ScaleAspectFill);
    UIView::setCornerRadius(productImg_, 8);
    productTitle_ = new QLabel(productBg_);
    ShakeStyle::style(productTitle_, QStringLiteral("productTitle"), 15, Qt::white);
    productTitle_->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    productTitle_->setWordWrap(true);
    productTitle_->setGeometry(30, 384, width - 60, 42);
    price_ = new OneLineLabel(productBg_);
    ShakeStyle::style(price_, QStringLiteral("price"), 16, Qt::white);
    // Price takes the left half of the 30-inset row and rebates the right: width 375 gives 157
    // each, price 30 to 187, rebates 187 to 344.
    price_->setGeometry(30, 432, (width - 60) / 2, 24);
    rebates_ = new OneLineLabel(productBg_);
    ShakeStyle::style(rebates_, QStringLiteral("rebates"), 16, Qt::white);
    rebates_->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    rebates_->setGeometry(width / 2, 432, (width - 60) / 2, 24);
    // Long amounts shrink to fit their half rather than being cut.
    for (OneLineLabel* label : {price_, rebates_})
        label->setAdjustsFontSizeToFitWidth(true);
}

void ShakeViewController::setupNav()
{
    Button* statement = UIBarButtonItem::itemWithName(
        QStringLiteral("免责声明"), 15, this, [this] { RightBtnMethod(); }, nullptr);
    statement->setObjectName(QStringLiteral("statementButton"));
    statement->setTitleColor(Qt::black);
    statement->resize(80, 40);
    navigationItem()->setRightBarButtonItem(statement);
}

void ShakeViewController::RightBtnMethod()
{
    auto page = std::make_unique<secondViewController>();
    page->setUrl(kServiceBaseURL() + kStatementPage);
    page->setHidesBottomBarWhenPushed(true);
    // Without a navigation controller the page is released at scope end and nothing is shown.
    if (NavigationController* navigation = navigationController())
        navigation->pushViewController(std::move(page), true);
}

void ShakeViewController::getProductMethod(int use)
{
    // Set here too, so the use 1 path from viewDidLoad also blocks shakes.
    shaking_ = true;
    if (use == 1)
        Hud::progress().show();
    XYNetworkAPI::sharedManager().postResultWithParameter(
        tokenFields(), kShakeRequest,
        [this, use](const JsonValue& reply) {
            // Anything but a numeric 1 in "success" is a refusal and ends the shake.
            if (!isNumberOne(reply[QStringLiteral("success")])) {
                refused(reply);
                return;
            }
            // The list is replaced with the one good from "data"; a non-object "data" maps from an
            // empty object.
            dataArray_ = {ModelMapper::fill<ShakeModel>(reply[QStringLiteral("data")].raw().toObject())};
            if (use == 1) {
                initViewMethod();
                shaking_ = false;
            } else {
                getShakeInfoMethod();
            }
            Hud::progress().dismiss();
        },
        [this](const QString&) {
            // A failed call drops every pending request, including a chained message request, and
            // frees the next shake.
            XYNetworkAPI::cancelAllRequest();
            shaking_ = false;
        },
        this);
}

void ShakeViewController::getShakeInfoMethod()
{
    XYNetworkAPI::sharedManager().postResultWithParameter(
        tokenFields(), kShakeMessageRequest,
        [this](const JsonValue& reply) {
            if (!isNumberOne(reply[QStringLiteral("success")])) {
                refused(reply);
                return;
            }
            // A missing message reads as "" through JsonValue, so the overlay still shows with an
            // empty line.
            shakeMsg_ = reply[QStringLiteral("data")][QStringLiteral("r_message")].text();
            // The overlay is built before shaking_ clears, so a shake cannot start while it is
            // being made.
            AftershakeMethod();
            shaking_ = false;
        },
        [this](const QString&) {
            XYNetworkAPI::cancelAllRequest();
            shaking_ = false;
        },
        this);
}

void ShakeViewController::refused(const JsonValue& reply)
{
    // Shows the service's message from the reply before the pending requests are dropped.
    XYNetworkAPI::queryFinishTip(reply);
    XYNetworkAPI::cancelAllRequest();
    // The card of the shake before would read as this one's result.
    if (overlay_) {
        overlay_->hide();
        // deleteLater empties the QPointer once the widget is gone, so later checks of overlay_
        // see null.
        overlay_->deleteLater();
    }
    shaking_ = false;
}

// The share text comes with the app's one share composer.
void ShakeViewController::getShareInfoMethod()
{
    ShareComposer::fetchShareInfo(this);
}

void ShakeViewController::shareMethod()
{
    InvitationShare::present(this, QStringLiteral("摇一摇，好货天天摇出来，领券购物还能拿返利"));
}

QString ShakeViewController::rebatesText(const ShakeModel& good) const
{
    // "返", then returnfb, then the stored custom unit: returnfb "12" with unit "元" gives "返12元".
    return QStringLiteral("返%1%2").arg(
        good.returnfb, UserDefaults::standardUserDefaults().stringForKey(ServerSettings::kCustomUnit));
}

void ShakeViewController::initViewMethod()
{
    // A reply that mapped to nothing leaves the page as it was built.
    if (dataArray_.isEmpty())
        return;
    const ShakeModel good = dataArray_.first();
    // The image takes no taps until a good is set, so an empty page opens nothing.
    productImg_->setUserInteractionEnabled(true);
    // The page keeps the good it opened with; later shakes show theirs on their overlays.
    new TapRecognizer(productImg_, [this, good] { OnTapView(good); });
    productImg_->setImageWithUrl(QUrl(good.goods_img_max), ImageLibrary::named(kPlaceholder), kFadeInMs);
    productTitle_->setText(good.goods_title);
    price_->setText(QStringLiteral("价格:￥%1").arg(good.goods_price));
    rebates_->setText(rebatesText(good));
    // Shakes the phone image once the good is in place.
    UIView::kr_shake(shakeImg_);
}

void ShakeViewController::AftershakeMethod()
{
    if (dataArray_.isEmpty())
        return;
    const ShakeModel good = dataArray_.first();
    // A new result takes the place of the one before.
    if (overlay_)
        overlay_->deleteLater();
    // A child of the whole view, so it covers the page rather than productBg_.
    auto* overlay = new SecondShakeView(view());
    overlay_ = overlay;
    new TapRecognizer(overlay->shareBtnView(), [this] { shareMethod(); });
    // Tapping anywhere on the card's background opens this overlay's good, not the page's.
    new TapRecognizer(overlay->shakeBg(), [this, good] { OnTapView(good); });
    overlay->productImg()->setImageWithUrl(QUrl(good.goods_img_max), ImageLibrary::named(kPlaceholder),
                                           kFadeInMs);
    overlay->productTitle()->setText(good.goods_title);
    // Unlike the page, the overlay price carries no "价格:" prefix.
    overlay->price()->setText(QStringLiteral("￥%1").arg(good.goods_price));
    overlay->rebates()->setText(rebatesText(good));
    overlay->shakeInfo()->setText(shakeMsg_);
    overlay->show();
    // Raised so it sits above productBg_, which was added to the view first.
    overlay->raise();
    UIView::kr_showSubView(overlay);
}

void ShakeViewController::OnTapView(const ShakeModel& good)
{
    GoodsOpenRule::openGoodsItem(*this, GoodsItem::of(good));
}

void ShakeViewController::playShakeSound(const QString& name)
{
    // A missing resource means silence instead of a call to the sound player.
    if (!QFile::exists(QStringLiteral(":/sounds/%1.%2").arg(name, kSoundType)))
        return;
    SystemSound::playOnce(name, kSoundType);
}

void ShakeViewController::motionBegan()
{
    // No feedback while a request is in flight, matching the ignored motionEnded.
    if (shaking_)
        return;
    Log::write(QStringLiteral("开始摇动"));
    playShakeSound(QStringLiteral("shake"));
    Vibration::vibrate();
}

void ShakeViewController::motionEnded(ShakeMotion::Subtype subtype)
{
    // Other motion subtypes never start a request.
    if (subtype != ShakeMotion::kMotionShake || shaking_)
        return;
    // Set at once, so further motions during the 500 ms wait are ignored.
    shaking_ = true;
    MainQueue::after(kRequestDelayMs, this, [this] {
        getProductMethod(0);
        // Counted from when the request is sent, not from its reply: the result sound comes 2000
        // ms after the motion ends, whatever the service answers.
        MainQueue::after(kResultSoundDelayMs, this, [this] {
            playShakeSound(QStringLiteral("shake2"));
            Vibration::vibrate();
        });
    });
}
