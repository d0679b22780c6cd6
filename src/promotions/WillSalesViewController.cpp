/*
 * Builds a static brand-preview page: a two-column grid whose header holds the banner, a rebate
 * line and a grey strip, with a custom bar and back button laid over it. viewDidLoad runs
 * addCollectionView before initView, because initView hands its header to the grid. Each scroll
 * event restarts one shared ClockAnimation, which fades the bar in and the white back button out
 * once the banner has scrolled under the bar, and back again. The data source gives a fixed
 * kItemCount of BrandSalesCell tiles with no data set.
 */
#include "promotions/WillSalesViewController.h"

#include "platform/ui/Button.h"
#include "platform/ui/ClockAnimation.h"
#include "platform/ui/CollectionView.h"
#include "platform/ui/ImageLibrary.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/NavigationController.h"
#include "platform/ui/TransformEffect.h"
#include "platform/ui/Window.h"
#include "promotions/BrandSalesCell.h"

#include <QLabel>

namespace {
// Duration of each bar and button fade.
constexpr qint64 kFadeMs = 200;

Button* imageButton(const QString& image, const QRect& frame, QWidget* parent)
{
    auto* button = new Button(parent);
    button->setImage(ImageLibrary::named(image));
    button->setGeometry(frame);
    return button;
}
} // namespace

// Its own header stands in for the navigation bar.
WillSalesViewController::WillSalesViewController() : fade_(new ClockAnimation(this))
{
    // Set in the constructor so it is in place before the page is shown.
    setPrefersNavigationBarHidden(true);
}

void WillSalesViewController::viewDidLoad()
{
    ViewController::viewDidLoad();
    view()->setAutoFillBackground(true);
    view()->setPalette(QPalette(Qt::white));
    addCollectionView();
    initView();
}

void WillSalesViewController::initView()
{
    // Sizes come from the screen, not the view, so the header and tiles assume the page fills the
    // screen width.
    const int width = Window::screenSize().width();
    // Built without a parent; the grid takes it as its header below.
    auto* headerView = new QWidget;
    headerView->resize(width, kHeaderHeight);
    auto* headImg = new ImageView(ImageLibrary::named(QStringLiteral("pprm01")), headerView);
    headImg->setContentMode(ImageView::ContentMode::ScaleAspectFill);
    // The banner fills the top 170 of the 230-high header; the rebate line sits at 175 and the
    // grey strip at 203 to 228.
    headImg->setGeometry(0, 0, width, 170);
    auto* shopRebates = new QLabel(QStringLiteral("超值SALE最高返利56%"), headerView);
    shopRebates->setObjectName(QStringLiteral("shopRebates"));
    shopRebates->setGeometry(width / 2 - 70, 175, 140, 25);
    shopRebates->setAlignment(Qt::AlignCenter);
    QPalette accent = shopRebates->palette();
    accent.setColor(QPalette::WindowText, QColor(244, 62, 121));
    shopRebates->setPalette(accent);
    auto* countDownBg = new QWidget(headerView);
    countDownBg->setGeometry(0, 203, width, 25);
    countDownBg->setAutoFillBackground(true);
    countDownBg->setPalette(QPalette(QColor(229, 229, 229)));
    collectionView_->setHeaderView(headerView);

    // A child of the view, not the grid, so it stays put while the grid scrolls.
    navView_ = new QWidget(view());
    navView_->setObjectName(QStringLiteral("navView"));
    navView_->setGeometry(0, 0, width, kBarHeight);
    navView_->setAutoFillBackground(true);
    navView_->setPalette(QPalette(Qt::white));
    navViewEffect_ = new TransformEffect(navView_);
    // The bar starts fully transparent, leaving only the banner and the white button visible.
    navViewEffect_->setAlpha(0);
    Button* back = imageButton(QStringLiteral("return"), QRect(15, 25, 30, 30), navView_);
    connect(back, &Button::clicked, this, &WillSalesViewController::LeftBtnMethod);
    titleLbl_ = new QLabel(navView_);
    titleLbl_->setObjectName(QStringLiteral("titleLbl"));
    // Vertically centred on the 64-high bar: 64 / 2 - 7 = 25, so the title spans 25 to 53.
    titleLbl_->setGeometry(width / 2 - 70, kBarHeight / 2 - 7, 140, 28);
    titleLbl_->setAlignment(Qt::AlignCenter);
    // The white button sits over the banner and uses the same back action as the bar's button.
    leftbutton_ = imageButton(QStringLiteral("return_white"), QRect(15, 30, 30, 30), view());
    leftbutton_->setObjectName(QStringLiteral("leftbutton"));
    leftbuttonEffect_ = new TransformEffect(leftbutton_);
    connect(leftbutton_, &Button::clicked, this, &WillSalesViewController::LeftBtnMethod);
    // Both were added after the grid, but raising keeps them above it whatever the order.
    navView_->raise();
    leftbutton_->raise();
}

void WillSalesViewController::addCollectionView()
{
    const int width = Window::screenSize().width();
    CollectionViewFlowLayout layout;
    // Two tiles per row: a 375-wide screen gives 182.5-wide tiles and leaves 10 between them.
    layout.itemSize = QSizeF(width / 2.0 - 5, 178);
    layout.minimumLineSpacing = 8;
    layout.minimumInteritemSpacing = 0;
    layout.sectionInset = QMarginsF(0, 5, 0, 0);
    // Matches the header built in initView, so the first row starts just below it.
    layout.headerReferenceSize = QSizeF(width, kHeaderHeight);
    collectionView_ = new CollectionView(view()->rect(), layout, view());
    collectionView_->setObjectName(QStringLiteral("willSalesGrid"));
    collectionView_->setBackgroundColor(Qt::white);
    collectionView_->registerClass<BrandSalesCell>(BrandSalesCell::kReuseIdentifier);
    collectionView_->setDataSource(this);
    connect(collectionView_, &ScrollView::didScroll, this, &WillSalesViewController::scrollViewDidScroll);
    collectionView_->reloadData();
}

void WillSalesViewController::viewDidLayoutSubviews()
{
    // The QPointer is null before viewDidLoad, so a layout pass that comes earlier does nothing.
    if (collectionView_)
        collectionView_->setGeometry(view()->rect());
}

void WillSalesViewController::LeftBtnMethod()
{
    if (NavigationController* navigation = navigationController())
        navigation->popViewController(true);
}

// The custom bar takes over once the banner has gone under it.
void WillSalesViewController::scrollViewDidScroll()
{
    // The banner counts as showing while the offset is under 230 - 64 = 166, the point where its
    // bottom meets the bar's.
    const bool overBanner = collectionView_->contentOffset().y() < kHeaderHeight - kBarHeight;
    // The title is set on the first crossing and stays set when the user scrolls back, where the
    // bar is faded out.
    if (!overBanner)
        titleLbl_->setText(kTitle);
    // Each fade starts from the current alphas, so one cut short by the next scroll event
    // continues from where it stopped.
    const qreal navFrom = navViewEffect_->alpha();
    const qreal buttonFrom = leftbuttonEffect_->alpha();
    const qreal navTo = overBanner ? 0 : 1;
    fade_->start(kFadeMs, ClockAnimation::Curve::Linear, [this, navFrom, buttonFrom, navTo](qreal progress) {
        navViewEffect_->setAlpha(navFrom + (navTo - navFrom) * progress);
        // The button heads to the opposite of the bar: crossing from bar 0 and button 1, halfway
        // both read 0.5.
        leftbuttonEffect_->setAlpha(buttonFrom + (1 - navTo - buttonFrom) * progress);
    });
}

qreal WillSalesViewController::navViewAlpha() const
{
    return navViewEffect_->alpha();
}

qreal WillSalesViewController::leftbuttonAlpha() const
{
    return leftbuttonEffect_->alpha();
}

int WillSalesViewController::collectionViewNumberOfItemsInSection(CollectionView*, int)
{
    // Section is ignored; the grid always has the same fourteen tiles.
    return kItemCount;
}

CollectionViewCell*
WillSalesViewController::collectionViewCellForItemAtIndexPath(CollectionView* collectionView, int item)
{
    // Cells are returned as their class builds them; nothing about a brand is set here.
    return collectionView->dequeueReusableCellWithReuseIdentifier(BrandSalesCell::kReuseIdentifier, item);
}
