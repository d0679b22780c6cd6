#include "earnings/FXQuickView.h"

#include "earnings/XYFXMenuView.h"
#include "platform/ui/TapRecognizer.h"
#include "platform/ui/Window.h"

namespace {
constexpr int kTileHeight = 83;
constexpr int kFirstTag = 10;
} // namespace

FXQuickView::FXQuickView(const QRect& frame, std::function<void(int index)> onTapMenuView, QWidget* parent)
    : FXQuickView(frame,
                  {QStringLiteral("money"), QStringLiteral("team"), QStringLiteral("order"),
                   QStringLiteral("fx-code")},
                  {QStringLiteral("收益统计"), QStringLiteral("我的团队"), QStringLiteral("分销订单"),
                   QStringLiteral("二维码")},
                  std::move(onTapMenuView), parent)
{
}

FXQuickView::FXQuickView(const QRect& frame, QStringList imgArray, QStringList titleArray,
                         std::function<void(int index)> onTapMenuView, QWidget* parent)
    : QWidget(parent), imgArray_(std::move(imgArray)), titleArray_(std::move(titleArray)),
      onTapMenuView_(std::move(onTapMenuView))
{
    setGeometry(frame);
    addContentView();
}

void FXQuickView::addContentView()
{
    auto* firstVC = new QWidget(this);
    const int width = Window::screenSize().width();
    firstVC->setGeometry(0, 0, width, 167);
    const int count = static_cast<int>(imgArray_.size());
    for (int i = 0; i < count; ++i) {
        auto* tile = new XYFXMenuView(QRect(i * width / count, 0, width / count, kTileHeight),
                                      titleArray_.at(i), imgArray_.at(i), firstVC);
        tile->setObjectName(QStringLiteral("menuTile%1").arg(kFirstTag + i));
        new TapRecognizer(tile, [this, i] { onTapMenuView_(i); });
    }
}
